// A value box judged on the value it keeps, in the four rating windows (condenser, desuperheater,
// evaporator, heat pump), offscreen:
//  - a value at its box's bound (or one whose text the box shows rounded beyond it, or one on a
//    bound within the half thousandth the box allows) typed in SI (or US) is taken, and so is the
//    untouched box left after a change to each unit system and after the job is opened from its
//    file in each unit system: no refusal, the focus moves on, the kept values stay bit for bit
//    (the window's job file the same);
//  - a job file holding a number beyond a box's bounds is refused whole with a message naming its
//    line, the inputs as they were, and no change of units then fails to convert it.
//  - a number the heat balance writes into a box (on one model of the window's series): a flow far
//    below the unit the box shows in SI (1 W over 5.6 K of water: 1.6E-04 m3/h, which US shows as
//    6.8E-04 gpm, a value its box takes there) is written and taken as the box is left, in every
//    unit system; a capacity above the box's largest, or an inlet temperature below its lowest,
//    is refused when the balance makes it, with a text naming the value and the box's range, and
//    nothing is written: the box, left in every unit system, shows what it kept before.
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cond_window_support.h"
#include "desup_window_support.h"
#include "evap_window_support.h"
#include "frame/program_state.h"
#include "job_test_support.h"

using namespace windowtest;
using namespace jobtest;

namespace {

using CondProgram = condtest::CondenserProgram;
using frametest::ChooseUnits;
using frametest::kMetricTechnical;
using frametest::kSI;
using frametest::kUS;

rating::RatingWindow* Condenser(CondProgram& program) {
    return program.openCondenser();
}

rating::RatingWindow* Desuperheater(CondProgram& program) {
    desuperheater::FDesup* w = desuptest::OpenDesup(program);
    program.sink.log.clear();
    return w && Choose(w, "cboRef", "R32") ? w : nullptr;
}

rating::RatingWindow* Evaporator(CondProgram& program, bool heatPump) {
    evaporator::FEvap* w = evaptest::OpenWindow(program);
    if (!w || (heatPump && !Choose(w, "cboApp", "Condenser (Heat Pump)")) ||
        !Choose(w, "cboSeries", "SELBAR-E") || !Choose(w, "cboTubeMat", "CU") ||
        !Choose(w, "cboRef", "R134a"))
        return nullptr;
    return w;
}

rating::RatingWindow* DX(CondProgram& program) {
    return Evaporator(program, false);
}
rating::RatingWindow* HeatPump(CondProgram& program) {
    return Evaporator(program, true);
}

// The window of a menu item as the menu opens it: fresh, at the size its first fit gives it.
template <class Window>
rating::RatingWindow* AsOpened(CondProgram& program, const char* item) {
    desuperheater::RegisterDesupWindows();
    evaporator::RegisterEvaporatorWindows();
    return program.open<Window>(item);
}
rating::RatingWindow* FreshCondenser(CondProgram& program) {
    return AsOpened<condenser::FCond>(program, "mnuApplicationCondRating");
}
rating::RatingWindow* FreshDesuperheater(CondProgram& program) {
    return AsOpened<desuperheater::FDesup>(program, "mnuApplicationDesupRating");
}
rating::RatingWindow* FreshEvaporator(CondProgram& program) {
    return AsOpened<evaporator::FEvap>(program, "mnuApplicationEvapRating");
}

// A box typed (in SI unless the case says otherwise) with a value at its bound, or one whose text
// in another unit system reads back beyond the bound.
struct BoundCase {
    const char* name;
    std::function<rating::RatingWindow*(CondProgram&)> open;
    const char* box;
    const char* typed;
    int typedIn = kSI;
};

// The fouling boxes take at most 5E-4 m2K/W (shown times 10000: 5.815 in h m2 C/kcal, shown
// "5.82"); the condenser's refrigerant side 3.44E-4; the desuperheater's inlet pressure 48 bar
// (48.9465 kgf/cm2, shown "48.95"; 696.18 psi, shown "696.2"); the capacity 5500 kW, where 5498 kW
// is 18,759,676 Btu/h, shown "1.88E+07", which reads back 5,509.8 kW.  A difference typed
// -0.0004 K lies on the bound 0 within the half thousandth the box allows, and is -0.00072 F in
// US; a vapour typed 31.99 F in US (whose boxes take 0 F and up) is -0.0056 C, shown "-0.01" in SI
// (whose boxes take 0 C and up).
const BoundCase kBoundCases[] = {
    {"evaporator shell-side fouling", DX, "txtBrine5", "5"},
    {"evaporator refrigerant-side fouling", DX, "txtRef6", "5"},
    {"heat-pump shell-side fouling", HeatPump, "txtBrine5", "5"},
    {"condenser water-side fouling", Condenser, "txtBrine5", "5"},
    {"condenser refrigerant-side fouling", Condenser, "txtRef3", "3.44"},
    {"condenser capacity", Condenser, "txtBrine0", "5498"},
    {"desuperheater water-side fouling", Desuperheater, "txtBrine5", "5"},
    {"desuperheater inlet pressure", Desuperheater, "txtRef0", "48"},
    {"desuperheater capacity", Desuperheater, "txtBrine0", "5498"},
    {"evaporator superheat just below 0 K", DX, "txtRef5", "-0.0004"},
    {"evaporator subcooling just below 0 K", DX, "txtRef1", "-0.0004"},
    {"condenser subcooling just below 0 K", Condenser, "txtRef2", "-0.0004"},
    {"condenser vapour inlet typed just below 32 F", Condenser, "txtRef0", "31.99", kUS},
    {"desuperheater vapour inlet typed just below 32 F", Desuperheater, "txtRef2", "31.99", kUS},
    {"desuperheater vapour outlet typed just below 32 F", Desuperheater, "txtRef3", "31.99", kUS},
};

constexpr std::pair<const char*, int> kUnits[] = {
    {"SI", kSI}, {"metric-technical", kMetricTechnical}, {"US", kUS}};

// The lines of a job file whose number is replaced, and the file written.
void WriteWithLine(const std::string& job, size_t line, const std::string& text, const std::string& file) {
    std::vector<std::string> lines = CrLfLines(job);
    QVERIFY(line >= 1 && line <= lines.size());
    lines[line - 1] = text;
    WriteAll(file, Joined(lines));
}

// A job file with a number beyond a box's bounds on one line (from 1).
struct BeyondCase {
    const char* name;
    std::function<rating::RatingWindow*(CondProgram&)> open;
    size_t line;
};

const BeyondCase kBeyondCases[] = {
    {"evaporator refrigerant-side fouling", DX, 29},
    {"condenser dew", Condenser, 24},
    {"desuperheater inlet pressure", Desuperheater, 17},
};

// A job file (exported by the window, the secondary fluid's two code lines set to `brine` where
// given) holding `text` on one number line (from 1).  Every number a box is given through a file
// is judged as the box judges it: a concentration on the fluid's range (ethylene glycol, code 14:
// 0 to 60 %, the window's list), a shown box without bounds on what every unit system can show
// (3.4028235E+38 C is 6.1E+38 F; a fouling factor's box shows it times 10000).
struct LineCase {
    const char* name;
    std::function<rating::RatingWindow*(CondProgram&)> open;
    size_t line;
    const char* text;
    std::vector<size_t> brineLines;
};

std::vector<LineCase> LineCases() {
    std::vector<LineCase> cases;
    // Desuperheater (d_default.dat's layout): concentration 10, brine codes 3 and 15.
    for (const char* text : {"-0.001", "-1", "119.99999", "100.000015", "99999", "-99999", "1E+30", "-1E+30",
                             "3.4028235E+38", "-3.4028235E+38"})
        cases.push_back({"desuperheater concentration", Desuperheater, 10, text, {3, 15}});
    cases.push_back({"condenser concentration", Condenser, 16, "60.001", {3, 21}});
    cases.push_back({"evaporator concentration", DX, 16, "-0.01", {21}});
    cases.push_back({"desuperheater dew temperature", Desuperheater, 18, "3.4028235E+38", {}});
    cases.push_back({"desuperheater refrigerant-side fouling", Desuperheater, 22, "3.4028235E+38", {}});
    cases.push_back(
        {"desuperheater refrigerant-side fouling, negative", Desuperheater, 22, "-3.4028235E+38", {}});
    cases.push_back({"evaporator liquid temperature", DX, 26, "3.4028235E+38", {}});
    cases.push_back({"evaporator vapour temperature", DX, 27, "-3.4028235E+38", {}});
    return cases;
}

// The text of a refused line: "Line <n> of the file holds <value> <unit>, which its box does not take
// (<message> <bound> <unit>). Importing data is not possible!".
struct RefusedLineText {
    QString value, bound;
};
std::optional<RefusedLineText> SplitRefusal(const QString& said, size_t line) {
    const QString head = QString("Line %1 of the file holds ").arg(line);
    const QString middle = ", which its box does not take (";
    const QString tail = "). Importing data is not possible!";
    const auto at = said.indexOf(middle);
    if (!said.startsWith(head) || at < 0 || !said.endsWith(tail)) return std::nullopt;
    return RefusedLineText{said.mid(head.size(), at - head.size()),
                           said.mid(at + middle.size(), said.size() - tail.size() - at - middle.size())};
}

// The case's window opened and its box typed and left in the unit system it is typed in: taken,
// no message, the focus moved on.
void TypeAtItsBound(CondProgram& program, const BoundCase& c, rating::RatingWindow*& w, QLineEdit*& box) {
    w = OpenActive(program, c.open);
    QVERIFY(w);
    box = Box(w, c.box);
    QVERIFY(box && box->isEnabled());
    frametest::TypeKeys(box, c.typed);
    QTest::keyClick(box, Qt::Key_Tab);
    QVERIFY2(QApplication::focusWidget() != box, qPrintable(Messages(program.sink).join(" | ")));
    QVERIFY2(Messages(program.sink).isEmpty(), qPrintable(Messages(program.sink).join(" | ")));
}

// A file refused whole after its import: one message naming the line, its value and the box's
// bound in one unit (the same label after both), the inputs as they were (the same file
// exported), and no change of units afterwards fails to convert a box.
void CheckRefusedWhole(CondProgram& program, rating::RatingWindow* w, size_t line, const std::string& before,
                       const std::string& folder) {
    const QStringList said = Messages(program.sink);
    QVERIFY2(said.size() == 1, qPrintable(said.join(" | ")));
    const std::optional<RefusedLineText> refused = SplitRefusal(said[0], line);
    QVERIFY2(refused, qPrintable(said[0]));
    const QString label = refused->value.section(' ', 1);
    QVERIFY2(!label.isEmpty() && refused->bound.endsWith(" " + label), qPrintable(said[0]));
    QVERIFY2(refused->bound.startsWith("Input value must be "), qPrintable(said[0]));
    QVERIFY(!w->Importing());
    COMPARE_FILES(Exported(w, folder + "after.cal"), before);
    program.sink.log.clear();
    for (const auto& [name, other] : kUnits) ChooseUnits(program, other);
    QVERIFY2(Messages(program.sink).isEmpty(), qPrintable(Messages(program.sink).join(" | ")));
}

// The program ready, the window `open` gives, its messages cleared, and its job file as exported
// (before.cal) in a fresh jobs folder.
void OpenAndExport(CondProgram& program, const std::function<rating::RatingWindow*(CondProgram&)>& open,
                   rating::RatingWindow*& w, std::string& folder, std::string& before) {
    QVERIFY(program.ready());
    w = open(program);
    QVERIFY(w);
    program.sink.log.clear();
    folder = JobsFolder();
    before = Exported(w, folder + "before.cal");
}

// The job file `job` with `text` on one line (from 1), written as beyond.cal and imported.
void ImportWithLine(CondProgram& program, rating::RatingWindow* w, const std::string& job, size_t line,
                    const std::string& text, const std::string& folder) {
    WriteWithLine(job, line, text, folder + "beyond.cal");
    if (QTest::currentTestFailed()) return;
    ImportByButton(program.sink, w, folder + "beyond.cal");
}

// The box's text replaced by `text` typed, then the box left with Tab.
void TypeOverAndLeave(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    frametest::TypeKeys(box, text.toStdString().c_str());
    QTest::keyClick(box, Qt::Key_Tab);
}

// The case typed at its bound (TypeAtItsBound), then shown in `units`: the text the box shows.
void TypeAtItsBoundAndShowIn(CondProgram& program, const BoundCase& c, int units, rating::RatingWindow*& w,
                             QLineEdit*& box, QString& shown) {
    TypeAtItsBound(program, c, w, box);
    if (QTest::currentTestFailed()) return;
    ChooseUnits(program, units);
    QVERIFY(frametest::ActivateAgain(&program.main()));
    shown = box->text();
}

// The rows of a table of cases, each in every unit system: its index and the unit system.
template <class Case, size_t N>
void AddRowsInEveryUnitSystem(const Case (&cases)[N]) {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("units");
    for (size_t i = 0; i < N; ++i)
        for (const auto& [name, units] : kUnits)
            QTest::addRow("%s, %s", cases[i].name, name) << int(i) << units;
}

// The current row's case and unit system, as AddRowsInEveryUnitSystem added them.
template <class Case>
struct Row {
    const Case& c;
    int units;
};
template <class Case, size_t N>
Row<Case> FetchRow(const Case (&cases)[N]) {
    QFETCH(int, index);
    QFETCH(int, units);
    return {cases[index], units};
}

// The window `open` gives on the first model of the series (a run rates that model only).
std::function<rating::RatingWindow*(CondProgram&)> OnFirstModel(
    std::function<rating::RatingWindow*(CondProgram&)> open, const char* series) {
    return [open = std::move(open), series](CondProgram& program) -> rating::RatingWindow* {
        rating::RatingWindow* w = open(program);
        return w && ActiveOnModel(program, w, series, nullptr) ? w : nullptr;
    };
}

rating::RatingWindow* CondenserOnGlycol(CondProgram& program) {
    rating::RatingWindow* w = OnFirstModel(Condenser, "QA")(program);
    return w && Choose(w, "cboBrine", "Ethylene glycol") && Type(w, "txtBrine1", "30") ? w : nullptr;
}

using Typed = std::vector<std::pair<const char*, const char*>>;

// A balance made by CALCULATE (in SI) that computes the box `computed`, chosen by the option button
// `option` (nullptr: the window computes what is left empty), from the boxes typed.  `refused`
// starts the text that refuses the value (nullptr: the value is written and taken).  `shownBy`
// is the option that makes the computed box one the user can type into again.
struct BalanceCase {
    const char* name;
    std::function<rating::RatingWindow*(CondProgram&)> open;
    const char* option;
    Typed typed;
    const char* computed;
    const char* shownBy;
    const char* refused;
};

// Water 29.4 -> 35 C at 855 m3/h carries about 5,530 kW (the condenser's boxes take at most
// 5,500 kW); at 975 m3/h over 40 -> 45 C about 5,640 kW; at 535 m3/h over 12 -> 7 C (or 40 -> 45 C,
// the heat pump condensing at 50 C) about 3,100 kW (the evaporator's and the heat pump's boxes take
// at most 3,000 kW).  Ethylene glycol 30 % (cp
// about 3.7 kJ/kg K) leaving at -5 C with 100 kW at 15.5 m3/h enters about 6 K colder, below the condenser's
// lowest -10 C.
const BalanceCase kBalanceCases[] = {
    {"condenser flow far below the unit shown",
     OnFirstModel(Condenser, "QA"),
     "optBrine2",
     {{"txtBrine0", "0.001"}},
     "txtBrine2",
     "optBrine0",
     nullptr},
    {"condenser capacity above the largest",
     OnFirstModel(Condenser, "QA"),
     "optBrine0",
     {{"txtBrine2", "855"}},
     "txtBrine0",
     "optBrine2",
     "The heat balance gives the capacity "},
    {"condenser inlet below the lowest",
     CondenserOnGlycol,
     "optBrine3",
     {{"txtBrine0", "100"}, {"txtBrine2", "15.5"}, {"txtBrine4", "-5"}},
     "txtBrine3",
     "optBrine2",
     "The heat balance gives the brine inlet temperature "},
    {"evaporator capacity above the largest",
     OnFirstModel(DX, "SELBAR-E"),
     "optBrine0",
     {{"txtBrine2", "535"}},
     "txtBrine0",
     "optBrine2",
     "The heat balance gives the capacity "},
    {"heat-pump capacity above the largest",
     OnFirstModel(HeatPump, "SELBAR-E"),
     "optBrine0",
     {{"txtBrine2", "535"}, {"txtBrine3", "40"}, {"txtBrine4", "45"}, {"txtRef0", "70"}, {"txtRef2", "50"}},
     "txtBrine0",
     "optBrine2",
     "The heat balance gives the capacity "},
    {"desuperheater capacity above the largest",
     OnFirstModel(Desuperheater, "QA"),
     nullptr,
     {{"txtBrine0", ""}, {"txtBrine2", "975"}},
     "txtBrine0",
     nullptr,
     "The heat balance gives the capacity "},
};

void ClickOption(QWidget* w, const char* name) {
    QRadioButton* option = w->findChild<QRadioButton*>(name);
    QVERIFY2(option, name);
    option->click();
}

}  // namespace

class BoxBoundsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { desuperheater::RegisterDesupWindows(); }

    void keptValueAtItsBoundIsTakenEveryWay_data() { AddRowsInEveryUnitSystem(kBoundCases); }
    void keptValueAtItsBoundIsTakenEveryWay() {
        const auto [c, units] = FetchRow(kBoundCases);
        CondProgram program(true, c.typedIn);
        rating::RatingWindow* w = nullptr;
        QLineEdit* box = nullptr;
        TypeAtItsBound(program, c, w, box);
        if (QTest::currentTestFailed()) return;
        const std::string folder = JobsFolder();
        const std::string kept = Exported(w, folder + "typed.cal");

        // Re-shown in the unit system and left untouched.
        ChooseUnits(program, units);
        QVERIFY(frametest::ActivateAgain(&program.main()));
        const QString shown = box->text();
        frametest::SaveScreenshot(w->parentWidget(),
                                  "box_bounds_" + QString(QTest::currentDataTag()).replace(' ', '_'));
        QVERIFY2(VisitedAndLeft(box), qPrintable(shown + ": " + Messages(program.sink).join(" | ")));
        QVERIFY2(Messages(program.sink).isEmpty(),
                 qPrintable(shown + ": " + Messages(program.sink).join(" | ")));
        COMPARE_FILES(Exported(w, folder + "reshown.cal"), kept);

        // Opened from its file in the unit system and left untouched.
        rating::RatingWindow* second = OpenActive(program, c.open);
        QVERIFY(second);
        ImportByButton(program.sink, second, folder + "typed.cal");
        // The window's advice on a high fouling factor may come; no refusal, no failed conversion.
        for (const QString& said : Messages(program.sink))
            QVERIFY2(!said.startsWith("Input value") && !said.contains("Error") && !said.contains("Line "),
                     qPrintable(said));
        program.sink.log.clear();
        QLineEdit* opened = Box(second, c.box);
        QVERIFY2(VisitedAndLeft(opened), qPrintable(shown + ": " + Messages(program.sink).join(" | ")));
        QVERIFY2(Messages(program.sink).isEmpty(), qPrintable(Messages(program.sink).join(" | ")));
        COMPARE_FILES(Exported(second, folder + "opened.cal"), kept);
    }

    // The file refused whole: one message naming the line, the inputs as they were (the same file
    // exported), and a change of units after it converts every box.
    void numberBeyondABoxIsRefusedWhole_data() { AddRowsInEveryUnitSystem(kBeyondCases); }
    void numberBeyondABoxIsRefusedWhole() {
        const auto [c, units] = FetchRow(kBeyondCases);
        CondProgram program(true, units);
        rating::RatingWindow* w = nullptr;
        std::string folder, before;
        OpenAndExport(program, c.open, w, folder, before);
        if (QTest::currentTestFailed()) return;
        ImportWithLine(program, w, before, c.line, "3.4028235E+38", folder);
        if (QTest::currentTestFailed()) return;
        CheckRefusedWhole(program, w, c.line, before, folder);
    }

    void numberTheBalanceWritesReadsBackWithinItsBox_data() {
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < std::size(kBalanceCases); ++i)
            QTest::addRow("%s", kBalanceCases[i].name) << int(i);
    }
    void numberTheBalanceWritesReadsBackWithinItsBox() {
        QFETCH(int, index);
        const BalanceCase& c = kBalanceCases[index];
        CondProgram program(true, kSI);
        rating::RatingWindow* w = OpenActive(program, c.open);
        QVERIFY(w);
        if (c.option) ClickOption(w, c.option);
        for (const auto& [name, text] : c.typed) QVERIFY2(*text ? Type(w, name, text) : Empty(w, name), name);
        QLineEdit* box = Box(w, c.computed);
        const QString before = box->text();
        program.sink.log.clear();
        Click(w, "cmdCalculate");
        const QStringList said = Messages(program.sink);
        if (c.refused) {
            QVERIFY2(!said.isEmpty() && said[0].startsWith(c.refused), qPrintable(said.join(" | ")));
            QVERIFY2(said[0].contains(", which its box does not take (Input value must be ") &&
                         said[0].endsWith("): change the input data!"),
                     qPrintable(said[0]));
            QCOMPARE(box->text(), before);
        } else {
            // The run may warn about the model; no box refuses anything.
            for (const QString& text : said) QVERIFY2(!text.startsWith("Input value"), qPrintable(text));
            QVERIFY2(!box->text().isEmpty() && box->text() != before, qPrintable(box->text()));
        }
        if (c.shownBy) ClickOption(w, c.shownBy);
        QVERIFY(box->isEnabled());
        frametest::SaveScreenshot(w->parentWidget(),
                                  "box_bounds_balance_" + QString(QTest::currentDataTag()).replace(' ', '_'));
        // The box as the balance left it, shown and left untouched in every unit system.
        for (const auto& [units, code] : kUnits) {
            program.sink.log.clear();
            ChooseUnits(program, code);
            QVERIFY(frametest::ActivateAgain(&program.main()));
            const QString shown = box->text();
            QVERIFY2(VisitedAndLeft(box),
                     qPrintable(QString(units) + " '" + shown + "': " + Messages(program.sink).join(" | ")));
            QVERIFY2(Messages(program.sink).isEmpty(),
                     qPrintable(QString(units) + " '" + shown + "': " + Messages(program.sink).join(" | ")));
        }
    }

    // The text a box shows of a value at its bound, typed back in every unit system, is taken: no
    // refusal, the focus moves on.
    void shownTextTypedBackIsTaken_data() { AddRowsInEveryUnitSystem(kBoundCases); }
    void shownTextTypedBackIsTaken() {
        const auto [c, units] = FetchRow(kBoundCases);
        CondProgram program(true, c.typedIn);
        rating::RatingWindow* w = nullptr;
        QLineEdit* box = nullptr;
        QString shown;
        TypeAtItsBoundAndShowIn(program, c, units, w, box, shown);
        if (QTest::currentTestFailed()) return;
        program.sink.log.clear();
        box->setFocus();
        box->selectAll();
        frametest::TypeKeys(box, shown.toStdString().c_str());
        QCOMPARE(box->text(), shown);
        QTest::keyClick(box, Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() != box,
                 qPrintable(shown + ": " + Messages(program.sink).join(" | ")));
        QVERIFY2(Messages(program.sink).isEmpty(),
                 qPrintable(shown + ": " + Messages(program.sink).join(" | ")));
    }

    // The bound a refusal names, typed back in the unit system shown, gets the verdict its text
    // says: "lower (higher) than or equal to" a bound that is taken, "lower (higher) than" one that is
    // refused with the same text.
    void boundOfARefusalTypedBackGetsItsVerdict_data() { AddRowsInEveryUnitSystem(kBoundCases); }
    void boundOfARefusalTypedBackGetsItsVerdict() {
        const auto [c, units] = FetchRow(kBoundCases);
        CondProgram program(true, units);
        rating::RatingWindow* w = OpenActive(program, c.open);
        QVERIFY(w);
        QLineEdit* box = Box(w, c.box);
        QVERIFY(box && box->isEnabled());
        for (const char* beyond : {"1E+30", "-1E+30"}) {
            program.sink.log.clear();
            TypeOverAndLeave(box, beyond);
            const QStringList said = Messages(program.sink);
            QVERIFY2(said.size() == 1 && said[0].startsWith("Input value must be "),
                     qPrintable(said.join(" | ")));
            const QString bound = said[0].section(' ', -1);
            const bool inclusive = said[0].contains(" or equal to ");
            program.sink.log.clear();
            TypeOverAndLeave(box, bound);
            const QStringList again = Messages(program.sink);
            if (inclusive) {
                // The box takes it (what the window's other checks say of the value is theirs).
                for (const QString& text : again)
                    QVERIFY2(!text.startsWith("Input value"), qPrintable(said[0] + ": " + again.join(" | ")));
            } else {
                QCOMPARE(again, said);
            }
        }
    }

    // Every number line of a job file judged as its box: the file refused whole with one message
    // naming the line, its value and the box's bound in one unit with its label, the inputs as they
    // were, and no change of units afterwards fails.
    void everyNumberLineIsJudgedAsItsBox_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("units");
        const std::vector<LineCase> cases = LineCases();
        for (size_t i = 0; i < cases.size(); ++i)
            for (const auto& [name, units] : kUnits)
                QTest::addRow("%s %s, %s", cases[i].name, cases[i].text, name) << int(i) << units;
    }
    void everyNumberLineIsJudgedAsItsBox() {
        QFETCH(int, index);
        QFETCH(int, units);
        const LineCase c = LineCases()[static_cast<size_t>(index)];
        CondProgram program(true, units);
        rating::RatingWindow* w = nullptr;
        std::string folder, before;
        OpenAndExport(program, c.open, w, folder, before);
        if (QTest::currentTestFailed()) return;
        std::string job = before;
        for (size_t line : c.brineLines) {
            WriteWithLine(job, line, "14", folder + "glycol.cal");
            job = ReadAll(folder + "glycol.cal");
        }
        ImportWithLine(program, w, job, c.line, c.text, folder);
        if (QTest::currentTestFailed()) return;
        CheckRefusedWhole(program, w, c.line, before, folder);
    }

    // The refusal's numbers from the line's value and the box's bound by hand: the condenser's dew
    // (at most 160 C) given 165 C is 329 F (165 x 1.8 + 32) against 320 F; the evaporator's
    // refrigerant-side fouling (at most 5E-4 m2K/W) given 0.001 m2K/W is 1.163E-03 h m2 C/kcal
    // (1 kcal/h = 1.163 W) against 5.815E-04, written 5.81E-04 so that it reads back within.
    void refusedLineNamesItsNumbersInTheUnitShown_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("units");
        QTest::addColumn<QString>("expected");
        QTest::newRow("condenser dew, US")
            << 0 << int(kUS)
            << "Line 24 of the file holds 329.00 °F, which its box does not take "
               "(Input value must be lower than or equal to 320.0 °F). Importing "
               "data is not possible!";
        QTest::newRow("condenser dew, SI")
            << 0 << int(kSI)
            << "Line 24 of the file holds 165.00 °C, which its box does not take "
               "(Input value must be lower than or equal to 160.0 °C). Importing "
               "data is not possible!";
        QTest::newRow("evaporator fouling, metric-technical")
            << 1 << int(kMetricTechnical)
            << "Line 29 of the file holds 1.16E-03 h·m²·°C/kcal, which its box does not take (Input value "
               "must "
               "be lower than or equal to 5.81E-04 h·m²·°C/kcal). Importing data is not possible!";
        QTest::newRow("evaporator fouling, SI")
            << 1 << int(kSI)
            << "Line 29 of the file holds 1.00E-03 m²·K/W, which its box does not take (Input value must be "
               "lower than or equal to 5.00E-04 m²·K/W). Importing data is not possible!";
    }
    void refusedLineNamesItsNumbersInTheUnitShown() {
        QFETCH(int, which);
        QFETCH(int, units);
        QFETCH(QString, expected);
        CondProgram program(true, units);
        rating::RatingWindow* w = nullptr;
        std::string folder, before;
        OpenAndExport(program, which == 0 ? Condenser : DX, w, folder, before);
        if (QTest::currentTestFailed()) return;
        ImportWithLine(program, w, before, which == 0 ? 24 : 29, which == 0 ? "165" : "0.001", folder);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(Messages(program.sink), QStringList(expected));
    }

    // A window keeps its place and size, and every box its own, through every change of units (the
    // greyed nominal-capacity list is widest in US: "272971-3923962 Btu/h"): maximised, and fresh as
    // the menu opens it, at the size of its first fit.
    void windowKeepsItsGeometryAcrossUnits_data() {
        QTest::addColumn<int>("which");
        QTest::newRow("condenser") << 0;
        QTest::newRow("desuperheater") << 1;
        QTest::newRow("evaporator") << 2;
        QTest::newRow("heat pump") << 3;
        QTest::newRow("fresh condenser") << 4;
        QTest::newRow("fresh desuperheater") << 5;
        QTest::newRow("fresh evaporator") << 6;
    }
    void windowKeepsItsGeometryAcrossUnits() {
        QFETCH(int, which);
        const std::function<rating::RatingWindow*(CondProgram&)> opens[] = {
            Condenser, Desuperheater, DX, HeatPump, FreshCondenser, FreshDesuperheater, FreshEvaporator};
        CondProgram program(true, kSI);
        QVERIFY(program.ready());
        rating::RatingWindow* w = OpenActive(program, opens[which]);
        QVERIFY(w);
        const auto geometry = [w] {
            QStringList rects;
            const QRect outer = w->parentWidget() ? w->parentWidget()->geometry() : w->geometry();
            rects << QString("window %1 %2 %3 %4")
                         .arg(outer.x())
                         .arg(outer.y())
                         .arg(outer.width())
                         .arg(outer.height());
            for (QLineEdit* child : w->findChildren<QLineEdit*>()) {
                if (!child->isVisible() || child->objectName().isEmpty()) continue;
                const QPoint at = child->mapTo(w, QPoint(0, 0));
                rects << QString("%1 %2 %3 %4 %5")
                             .arg(child->objectName())
                             .arg(at.x())
                             .arg(at.y())
                             .arg(child->width())
                             .arg(child->height());
            }
            return rects;
        };
        QApplication::processEvents();
        const QStringList before = geometry();
        for (const auto& [name, units] : {kUnits[2], kUnits[1], kUnits[0], kUnits[2]}) {
            ChooseUnits(program, units);
            QVERIFY(frametest::ActivateAgain(&program.main()));
            QApplication::processEvents();
            const QStringList after = geometry();
            for (qsizetype i = 0; i < std::min(before.size(), after.size()); ++i)
                QVERIFY2(before[i] == after[i],
                         qPrintable(QString(name) + ": " + before[i] + " -> " + after[i]));
            QCOMPARE(after.size(), before.size());
        }
        frametest::SaveScreenshot(
            w->parentWidget(), "geometry_across_units_" + QString(QTest::currentDataTag()).replace(' ', '_'));
    }
};

QTEST_MAIN(BoxBoundsTest)
#include "box_bounds_test.moc"
