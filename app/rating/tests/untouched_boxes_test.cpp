// A value box left untouched changes nothing, in the four rating windows (condenser,
// desuperheater, evaporator, heat pump), driven offscreen by keys and clicks as a user drives them:
//  - a value typed in SI whose box shows it rounded after a change of units to US and back is kept
//    bit for bit through a click into its box and Tab, in US and in SI, and CALCULATE rates what it
//    rated before;
//  - a refusal a typed value brings as its box is left comes once: leaving the other boxes, Enter
//    in one of them and a click on a list bring no second one; a new value typed brings it again.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>
#include <bit>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "cond_window_support.h"
#include "desup_window_support.h"
#include "evap_window_support.h"
#include "frame/program_state.h"

using namespace windowtest;
using frame::g;

namespace {

using CondProgram = condtest::CondenserProgram;
using Typed = std::vector<std::pair<const char*, const char*>>;

using frametest::ChooseUnits;
using frametest::kSI;
using frametest::kUS;

// Types into each box as a user does (its text replaced by keys) and leaves it with Tab.
void TypeAndTab(QWidget* w, const Typed& typed) {
    for (const auto& [name, text] : typed) {
        QLineEdit* box = Box(w, name);
        QVERIFY2(box && box->isVisible() && box->isEnabled(), name);
        frametest::TypeKeys(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() != box, name);
    }
}

// What a run rated: each record's model, status and output values, the values compared by their
// bits.
struct Rated {
    std::string model;
    int16_t status;
    std::vector<uint32_t> results;
    bool operator==(const Rated&) const = default;
};
std::vector<Rated> RatedRecords(const rating::RatingWindow* w) {
    std::vector<Rated> rated;
    for (const frame::tResultRecord& r : w->Results()) {
        Rated one{r.sModel, r.iStatus, {}};
        for (float v : r.sngResults) one.results.push_back(std::bit_cast<uint32_t>(v));
        rated.push_back(std::move(one));
    }
    return rated;
}

// A CALCULATE: the records it listed and the boxes it showed.
struct Run {
    std::vector<Rated> rated;
    QStringList said;
};
Run Calculate(CondProgram& program, rating::RatingWindow* w) {
    const size_t before = program.sink.boxes().size();
    Click(w, "cmdCalculate");
    return {RatedRecords(w), frametest::Messages(program.sink, before)};
}

// A window with a value typed in SI that its box shows rounded after US and back.
struct RoundTripCase {
    const char* name;
    // The window opened with its choices made (nullptr: it could not be prepared), and the inputs
    // typed before the box's value.
    std::function<rating::RatingWindow*(CondProgram&)> open;
    Typed inputs;
    const char* box;
    const char* typed;
    const char* shownAfter;                            // in SI after US and back
    bool rates;                                        // CALCULATE lists models (else the modules block them)
    std::function<float(rating::RatingWindow*)> kept;  // the value the box keeps (modules' units)
    double expected;                                   // the typed value in the modules' units
};

rating::RatingWindow* Desuperheater(CondProgram& program) {
    desuperheater::FDesup* w = desuptest::OpenDesup(program);
    if (!w || !Choose(w, "cboConfiguration", "4") || !Choose(w, "cboSeries", "QA") ||
        !Choose(w, "cboTubeMat", "CU") || !Choose(w, "cboRef", "R134a") ||
        !Choose(w, "cboBrine", "Ethylene glycol"))
        return nullptr;
    return w;
}

rating::RatingWindow* DesuperheaterVKA(CondProgram& program) {
    desuperheater::FDesup* w = desuptest::OpenDesup(program);
    if (!w || !Choose(w, "cboSeries", "VKA") || !Choose(w, "cboModel", Combo(w, "cboModel")->itemText(1)))
        return nullptr;
    return w;
}

rating::RatingWindow* Evaporator(CondProgram& program, bool heatPump) {
    evaporator::FEvap* w = evaptest::Open(program);
    if (!w || (heatPump && !Choose(w, "cboApp", "Condenser (Heat Pump)")) ||
        !Choose(w, "cboSeries", "SELBAR-E") || !Choose(w, "cboRef", "R407C"))
        return nullptr;
    return w;
}

// The secondary fluid's fouling factor a window keeps (m2 K/W).
float KeptFouling(rating::RatingWindow* w) {
    if (auto* c = qobject_cast<condenser::FCond*>(w)) return c->Values().msngBrineFouling;
    if (auto* d = qobject_cast<desuperheater::FDesup*>(w)) return d->Values().sngBrineFouling;
    return static_cast<evaporator::FEvap*>(w)->Values().sngBrineFouling;
}

const Typed kDesuperheaterInputs = {{"txtBrine1", "30"}, {"txtBrine0", "50"}, {"txtBrine3", "0"},
                                    {"txtRef0", "3.5"},  {"txtRef2", "30"},   {"txtRef3", "8.3"}};
float kDesuperheaterOutlet(rating::RatingWindow* w) {
    return static_cast<desuperheater::FDesup*>(w)->Values().sngBrineTout;
}

const RoundTripCase kRoundTrips[] = {
    // 4P, QA, copper, R134a, ethylene glycol 30 %, 50 kW, 3.5 bar, vapour 30 -> 8.3 C, fluid 0 ->
    // 3.305 C: an approach of 8.3 - 3.305 = 4.995 K passes the 5 K of the balance check at its two
    // decimals (the modules then block each model), 8.3 - 3.31 = 4.99 K does not.
    {"desuperheater outlet at the approach", Desuperheater, kDesuperheaterInputs, "txtBrine4", "3.305",
     "3.31", false, kDesuperheaterOutlet, 3.305},
    // VKA at the window's default inputs (water 40 -> 45 C, 50 kW, R407C 20 bar, 85 -> 60 C), which
    // rate: the outlet 45.005 C shown 45.01.
    {"desuperheater outlet",
     DesuperheaterVKA,
     {},
     "txtBrine4",
     "45.005",
     "45.01",
     true,
     kDesuperheaterOutlet,
     45.005},
    {"heat-pump capacity",
     [](CondProgram& p) { return Evaporator(p, true); },
     {{"txtBrine3", "40"}, {"txtBrine4", "45"}, {"txtRef0", "70"}, {"txtRef2", "50"}},
     "txtBrine0",
     "230.232",
     "230.2",
     true,
     [](rating::RatingWindow* w) { return static_cast<evaporator::FEvap*>(w)->Values().sngCapacity; },
     230232},
    {"evaporator liquid temperature",
     [](CondProgram& p) { return Evaporator(p, false); },
     {},
     "txtRef0",
     "45.255",
     "45.26",
     true,
     [](rating::RatingWindow* w) { return static_cast<evaporator::FEvap*>(w)->Values().sngRefValue[0]; },
     45.255},
    {"condenser water inlet",
     [](CondProgram& p) -> rating::RatingWindow* { return p.openCondenser(); },
     {},
     "txtBrine3",
     "29.405",
     "29.41",
     true,
     [](rating::RatingWindow* w) { return static_cast<condenser::FCond*>(w)->Values().msngBrineTin; },
     29.405},
};

}  // namespace

class UntouchedBoxesTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { desuperheater::RegisterDesupWindows(); }

    void untouchedBoxKeepsItsValueThroughAChangeOfUnits_data() {
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < std::size(kRoundTrips); ++i) QTest::newRow(kRoundTrips[i].name) << int(i);
    }
    void untouchedBoxKeepsItsValueThroughAChangeOfUnits() {
        QFETCH(int, index);
        const RoundTripCase& c = kRoundTrips[index];
        CondProgram program(true, kSI);
        rating::RatingWindow* w = OpenActive(program, c.open);
        QVERIFY(w);
        QLineEdit* box = Box(w, c.box);
        QVERIFY(box);

        TypeAndTab(w, c.inputs);
        TypeAndTab(w, {{c.box, c.typed}});
        if (QTest::currentTestFailed()) return;
        const float kept = c.kept(w);
        QVERIFY2(std::abs(kept - c.expected) <= 1e-6 * c.expected, qPrintable(QString::number(kept, 'g', 9)));
        const Run run = Calculate(program, w);
        QVERIFY2(w->Calculated() && (ListedRows(w) > 0) == c.rates && !w->Results().empty(),
                 qPrintable("CALCULATE said: " + run.said.join(" | ")));

        ChooseUnits(program, kUS);
        VisitAndTab(box);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(std::bit_cast<uint32_t>(c.kept(w)), std::bit_cast<uint32_t>(kept));
        ChooseUnits(program, kSI);
        QCOMPARE(box->text(), QString(c.shownAfter));
        VisitAndTab(box);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(box->text(), QString(c.shownAfter));
        QCOMPARE(std::bit_cast<uint32_t>(c.kept(w)), std::bit_cast<uint32_t>(kept));
        frametest::SaveScreenshot(w->parentWidget(),
                                  QString("untouched_box_") + c.box + "_" + QString::number(index));
        const Run again = Calculate(program, w);
        QCOMPARE(again.said, run.said);
        QVERIFY(again.rated == run.rated);

        // Typed again, the shown text is a value of its own.
        TypeAndTab(w, {{c.box, c.shownAfter}});
        if (QTest::currentTestFailed()) return;
        QVERIFY(c.kept(w) != kept);
    }

    // Evaporator, SELBAR-E, R134a, water 12 -> 7 C, dew 2 C: a liquid at 101 C with no subcooling
    // lies beyond the saturation table of R134a (critical point 101.06 C), which the window's
    // mean-temperature step refuses as the subcooling box is left.  Enter in that box, a click on
    // the refrigerant list and a visit to each refrigerant box bring no second refusal; a new
    // liquid temperature typed brings it again.  With the boxes answered in place, and with each box
    // taking the focus from the window as the screen's boxes do (the window made active again
    // after each gesture).
    void refusalComesOncePerTypedValue_data() {
        QTest::addColumn<bool>("takesFocus");
        QTest::newRow("answered in place") << false;
        QTest::newRow("taking the focus") << true;
    }
    void refusalComesOncePerTypedValue() {
        QFETCH(bool, takesFocus);
        CondProgram program(true, kSI);
        QVERIFY(program.ready());
        rating::RatingWindow* w = Evaporator(program, false);
        QVERIFY(w);
        QVERIFY(Choose(w, "cboRef", "R134a"));
        QVERIFY(frametest::ActivateAgain(&program.main()));
        TypeAndTab(w, {{"txtBrine3", "12"}, {"txtBrine4", "7"}, {"txtRef2", "2"}});
        if (QTest::currentTestFailed()) return;
        program.sink.takesFocus = takesFocus;
        auto settle = [&] { QVERIFY(frametest::ActivateAgain(&program.main())); };
        const size_t before = program.sink.boxes().size();
        TypeAndTab(w, {{"txtRef0", "101"}, {"txtRef1", "0"}});
        settle();
        if (QTest::currentTestFailed()) return;
        QCOMPARE(program.sink.boxes().size(), before + 1);

        QLineEdit* subcooling = Box(w, "txtRef1");
        QTest::mouseClick(subcooling, Qt::LeftButton, {}, QPoint(5, subcooling->height() / 2));
        settle();
        QVERIFY2(program.sink.boxes().size() == before + 1,
                 qPrintable(frametest::Messages(program.sink, before).join(" | ")));
        QCOMPARE(QApplication::focusWidget(), subcooling);
        QTest::keyClick(subcooling, Qt::Key_Return);
        settle();
        QVERIFY(QApplication::focusWidget() != subcooling);
        QComboBox* list = Combo(w, "cboRef");
        QTest::mouseClick(list, Qt::LeftButton);
        list->hidePopup();
        settle();
        for (const char* name : {"txtRef0", "txtRef1", "txtRef2"}) {
            VisitAndTab(Box(w, name));
            settle();
            if (QTest::currentTestFailed()) return;
        }
        QVERIFY2(program.sink.boxes().size() == before + 1,
                 qPrintable(frametest::Messages(program.sink, before).join(" | ")));

        TypeAndTab(w, {{"txtRef0", "101.5"}});
        settle();
        QCOMPARE(program.sink.boxes().size(), before + 2);
        program.sink.takesFocus = false;
        frametest::SaveScreenshot(w->parentWidget(), "refusal_once_evaporator");
    }

    // The hot-outlet advice of the shared secondary-fluid check: an outlet of 65 C typed brings the
    // factor 0.65 with its box; the user types 0.5 instead; a visit to the untouched outlet box
    // brings no second advice and leaves the 0.5 typed.
    void adviceComesOncePerTypedValue_data() {
        QTest::addColumn<int>("window");
        QTest::newRow("condenser") << 0;
        QTest::newRow("desuperheater") << 1;
        QTest::newRow("heat pump") << 2;
    }
    void adviceComesOncePerTypedValue() {
        QFETCH(int, window);
        CondProgram program(true, kSI);
        QVERIFY(program.ready());
        rating::RatingWindow* w = window == 0   ? program.openCondenser()
                                  : window == 1 ? DesuperheaterVKA(program)
                                                : Evaporator(program, true);
        QVERIFY(w);
        QVERIFY(frametest::ActivateAgain(&program.main()));
        const size_t before = program.sink.boxes().size();
        TypeAndTab(w, {{"txtBrine4", "65"}});
        if (QTest::currentTestFailed()) return;
        QCOMPARE(program.sink.boxes().size(), before + 1);
        QVERIFY(frametest::LastBox(program.sink).startsWith("If the secondary fluid outlet temperature"));
        QCOMPARE(Box(w, "txtBrine5")->text(), QString("0.65"));
        TypeAndTab(w, {{"txtBrine5", "0.5"}});
        VisitAndTab(Box(w, "txtBrine4"));
        if (QTest::currentTestFailed()) return;
        QVERIFY2(program.sink.boxes().size() == before + 1,
                 qPrintable(frametest::Messages(program.sink, before).join(" | ")));
        QCOMPARE(Box(w, "txtBrine5")->text(), QString("0.5"));
        QVERIFY2(std::abs(KeptFouling(w) - 0.00005) < 1e-11, qPrintable(QString::number(KeptFouling(w))));
    }
};

QTEST_MAIN(UntouchedBoxesTest)
#include "untouched_boxes_test.moc"
