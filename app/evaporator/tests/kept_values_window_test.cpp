// The evaporator and heat-pump window judges the values it keeps, never the texts its boxes show
// them with: each job entered three ways -- typed, opened from its job file, and shown again after
// a change of unit system -- in SI, metric-technical and US gets one verdict at CALCULATE, and no
// library text.  The boxes the window writes show their kept numbers in their display format,
// without a sign on a zero, and keep that form while untouched.  The job files go into temporary
// folders: the test writes nothing into the folder it is started from.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <array>
#include <bit>
#include <functional>
#include <utility>
#include <vector>

#include "evap_window_support.h"
#include "fouling_advice_cases.h"
#include "frame/program_state.h"
#include "job_test_support.h"

using namespace frametest;
using namespace windowtest;
using namespace jobtest;
using namespace evaptest;
using evaporator::FEvap;
using frame::g;

namespace {

constexpr const int (&kSystems)[3] = kUnitSystems;

using Typed = std::vector<std::pair<const char*, const char*>>;

// A job of the window: its choices (by default the evaporator, SELBAR-E, water and R134a), the boxes
// typed (in `typedIn`'s units, in order) and the verdict every way: refused with a text holding
// `refusal`, or ("" ) taken by the window's checks and rated.
struct JobCase {
    const char* name;
    bool heatPump = false;
    const char* series = "SELBAR-E";
    const char* brine = nullptr;  // nullptr: water
    const char* refrigerant = "R134a";
    int typedIn = kSI;
    Typed typed;
    const char* refusal = "";
    const char* circuits = nullptr;  // nullptr: the default job's
    // The refusal whole in each unit system it is shown in (SI, metric-technical, US); nullptr: any
    // text holding `refusal`.
    std::array<const char*, 3> refusalIn{};
};

// The boxes typed, in order: `first`, then `then`.
Typed Then(Typed first, const Typed& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// The capacity (kW), the secondary fluid's inlet and outlet and the dew (degrees), typed first.
Typed Duty(const char* capacity, const char* inlet, const char* outlet, const char* dew) {
    return {{"txtBrine0", capacity}, {"txtBrine3", inlet}, {"txtBrine4", outlet}, {"txtRef2", dew}};
}

// The evaporator's water 12 -> 7 C evaporating R134a at 2 C, typed first.
const Typed kChilledWater = {{"txtBrine3", "12"}, {"txtBrine4", "7"}, {"txtRef2", "2"}};

const JobCase kJobs[] = {
    // SELBAR-E, copper, R134a, water 12 -> 7 C, dew 2 C, no subcooling, superheating 4 K: the
    // liquid at 100.004 C lies beyond R134a's saturation table, which ends at 100 C (its critical
    // point is 101.06 C); its box shows it 100.00 in SI after a change of units.
    {.name = "liquid 100.004 C beyond the saturation table",
     .typed = Then(kChilledWater, {{"txtRef1", "0"}, {"txtRef5", "4"}, {"txtRef0", "100.004"}}),
     .refusal =
         "is above the highest temperature at which the fluid library holds the saturated liquid and vapour"},
    // Typed in US: dew 44.61 F = 7.00556 C below the outlet 44.62 F = 7.01111 C, both shown 7.01 in
    // degrees C; water from 54 F (12.22 C), superheating 2 F.
    {.name = "dew 44.61 F below the outlet 44.62 F",
     .typedIn = kUS,
     .typed = {{"txtBrine3", "54"},
               {"txtBrine4", "44.62"},
               {"txtRef2", "44.61"},
               {"txtRef0", "100"},
               {"txtRef1", "5"},
               {"txtRef5", "2"}}},
    // The heat pump: water 40 -> 45 C, dew 50 C, the vapour entering 0.004 K below it (both shown
    // 50.00 in SI after a change of units), and 0.001 K below.
    {.name = "heat-pump vapour 49.996 C below the dew",
     .heatPump = true,
     .typed = {{"txtBrine3", "40"}, {"txtBrine4", "45"}, {"txtRef2", "50"}, {"txtRef0", "49.996"}},
     .refusal = "DTsuph must be higher than 0!"},
    {.name = "heat-pump vapour 49.999 C below the dew",
     .heatPump = true,
     .typed = {{"txtBrine3", "40"}, {"txtBrine4", "45"}, {"txtRef2", "50"}, {"txtRef0", "49.999"}},
     .refusal = "DTsuph must be higher than 0!"},
    // A subcooling of -0.0004 K, which its box takes (within the half thousandth it allows of its bound
    // 0) and shows 0.00 once shown again: CALCULATE refuses it, before the module is asked, in every way
    // (the module blocks a subcooling below 0 however little, W5562); leaving the box says nothing.
    {.name = "subcooling just below 0",
     .typed = Then(kChilledWater, {{"txtRef0", "40"}, {"txtRef1", "-0.0004"}, {"txtRef5", "4"}}),
     .refusal = "DTsubc must be higher than 0!"},
    // Liquid 40 C, dew 2 C: a subcooling of 37.996 K stays below the difference 38 K, though its box
    // shows it 38.00 in SI after a change of units.
    {.name = "subcooling 0.004 K below the difference",
     .typed = Then(kChilledWater, {{"txtRef0", "40"}, {"txtRef1", "37.996"}, {"txtRef5", "4"}})},
    // Evaporator, YR, copper, 1 circuit, counter-current, ethylene glycol 30 %, 2 -> -3 C, 100 kW,
    // R1234ze(E), dew -10 C, no subcooling, superheating 4 K: its saturated liquid at 108 C (the
    // table's last row) gives the inlet quality (378715.364 - 186898.360) / (377247.032 -
    // 186898.360) = 1.0077, vapour.
    {.name = "liquid that enters as vapour",
     .series = "YR",
     .brine = "Ethylene glycol",
     .refrigerant = "R1234ze",
     .typed = Then(Duty("100", "2", "-3", "-10"), {{"txtRef1", "0"}, {"txtRef5", "4"}, {"txtRef0", "108"}}),
     .refusal = "gives the inlet quality 1.01 at the dew temperature"},
    // YS, copper, 2 circuits, counter-current, water 12 -> 7 C, 64.45 kW, R600a, dew 2.49166989 C,
    // liquid 35.5 C, subcooling 3 K, superheating typed 5.7050004 K (its box keeps the Single of
    // 5.705, 5.70499992): YS permits 0.6 x (12 - 2.49166989) = 5.70499849 K in Singles, which the
    // superheating passes by six Single steps, written 5.71 against 5.70 in K.  In degrees F
    // (divided by 0.5555556 in Singles) the two are 10.2689991 and 10.2689972, one seven-digit text,
    // 10.269: the refusal writes them from their exact values, four decimals more.
    {.name = "superheating a few Single steps above the permitted",
     .series = "YS",
     .refrigerant = "R600a",
     .typed = Then(Duty("64.45", "12", "7", "2.49166989"),
                   {{"txtRef0", "35.5"}, {"txtRef1", "3"}, {"txtRef5", "5.7050004"}}),
     .refusal = "The entered superheating level",
     .circuits = "2",
     .refusalIn = {"The entered superheating level (5.71 K) is higher than the maximum permitted 5.70 K: "
                   "change the input data!",
                   "The entered superheating level (5.71 K) is higher than the maximum permitted 5.70 K: "
                   "change the input data!",
                   "The entered superheating level (10.268999 °F) is higher than the maximum permitted "
                   "10.268997 °F: change the input data!"}},
};

// A window of the job's application, series, secondary fluid (30 % of a mixture) and refrigerant on
// the default job (copper, 1 circuit, counter-current, 100 kW).
FEvap* OpenJobWindow(Program& program, const JobCase& c) {
    FEvap* w = OpenWindow(program);
    if (!w || (c.heatPump && !Choose(w, "cboApp", "Condenser (Heat Pump)")) ||
        !Choose(w, "cboSeries", c.series) || (c.circuits && !Choose(w, "cboNC", c.circuits)) ||
        (c.brine && (!Choose(w, "cboBrine", c.brine) || !Type(w, "txtBrine1", "30"))) ||
        !Choose(w, "cboRef", c.refrigerant))
        return nullptr;
    return w;
}

// CALCULATE: the texts of the boxes it showed.
QStringList CalculateSaying(Program& program, FEvap* w) {
    const size_t before = program.sink.boxes().size();
    Click(w, "cmdCalculate");
    return frametest::Messages(program.sink, before);
}

// One verdict: refused with the job's words (in the unit system shown), or taken and rated; never a
// library text.
void CheckVerdict(const JobCase& c, FEvap* w, const QStringList& said, const QString& way) {
    const QString all = way + ": " + said.join(" | ");
    for (const QString& text : said)
        QVERIFY2(!text.contains("Error") && !text.contains("FLUXEN") && !text.contains("CalculateRPP"),
                 qPrintable(all));
    if (*c.refusal) {
        QVERIFY2(!said.isEmpty() && said.last().contains(c.refusal), qPrintable(all));
        if (const char* whole = c.refusalIn.at(static_cast<size_t>(g.giUnitSystem)))
            QCOMPARE(said.last(), QString(whole));
        QVERIFY2(w->Results().empty() || w->Results().front().sModel.empty(), qPrintable(all));
    } else {
        QVERIFY2(w->Calculated() && !w->Results().empty() && !w->Results().front().sModel.empty(),
                 qPrintable(all));
    }
}

}  // namespace

class KeptValuesWindowTest : public QObject {
    Q_OBJECT
    // The folder the test runs in, and the one it was started from.
    QTemporaryDir startFolder_;
    QString startedIn_;

  private slots:
    // The test runs in an empty folder of its own ...
    void initTestCase() {
        QVERIFY2(startFolder_.isValid(), qPrintable(startFolder_.errorString()));
        startedIn_ = QDir::currentPath();
        QVERIFY(QDir::setCurrent(startFolder_.path()));
    }
    // ... which it leaves empty.
    void cleanupTestCase() {
        const QStringList written =
            QDir(startFolder_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        QDir::setCurrent(startedIn_);
        QVERIFY2(written.isEmpty(), qPrintable("written into the start folder: " + written.join(", ")));
    }
    void oneVerdictEveryWay_data() {
        QTest::addColumn<int>("job");
        for (size_t i = 0; i < std::size(kJobs); ++i) QTest::newRow(kJobs[i].name) << int(i);
    }
    void oneVerdictEveryWay();
    void foulingAdviceEveryWay_data() {
        QTest::addColumn<int>("fouling");
        QTest::addColumn<int>("typedIn");
        for (size_t i = 0; i < std::size(foulingtest::kFoulingCases); ++i)
            for (int units : kSystems)
                QTest::addRow("%s, typed in system %d", foulingtest::kFoulingCases[i].name, units)
                    << int(i) << units;
    }
    void foulingAdviceEveryWay();
    void noSignOnAZero();
    void untouchedBoxesKeepTheirForm();
};

namespace {

// The job typed, shown in each unit system and again as typed, then opened from its job file (`name`
// in a temporary folder) in each unit system, CALCULATE judged by `judge` each way with the texts of the
// boxes it showed.
using Judge = std::function<void(FEvap*, const QStringList&, const QString& way)>;
void JudgeEveryWay(const JobCase& c, const std::string& name, const Judge& judge) {
    const QTemporaryDir folder;
    QVERIFY2(folder.isValid(), qPrintable(folder.errorString()));
    const std::string file = folder.filePath(QString::fromStdString(name)).toStdString();
    {
        // Typed, then shown in each unit system.
        Program program(true, c.typedIn);
        QVERIFY(program.ready());
        FEvap* w = OpenJobWindow(program, c);
        QVERIFY(w);
        for (const auto& [box, text] : c.typed) QVERIFY2(Type(w, box, text), box);
        judge(w, CalculateSaying(program, w), "typed");
        if (QTest::currentTestFailed()) return;
        QVERIFY(w->Export2File(file));
        for (int units : kSystems) {
            ChooseUnits(program, units);
            judge(w, CalculateSaying(program, w), QString("shown in unit system %1").arg(units));
            if (QTest::currentTestFailed()) return;
        }
        ChooseUnits(program, c.typedIn);
        judge(w, CalculateSaying(program, w), "shown again as typed");
        frametest::SaveScreenshot(w->parentWidget(),
                                  "evap_kept_" + QString(QTest::currentDataTag()).replace(' ', '_'));
    }
    for (int units : kSystems) {
        // Opened from the job file.
        Program program(true, units);
        QVERIFY(program.ready());
        FEvap* w = OpenWindow(program);
        QVERIFY(w);
        ImportByButton(program.sink, w, file);
        const QString opened = frametest::Messages(program.sink).join(" | ");
        QVERIFY2(!opened.contains("Error") && !opened.contains("FLUXEN"), qPrintable(opened));
        judge(w, CalculateSaying(program, w), QString("opened in unit system %1").arg(units));
        if (QTest::currentTestFailed()) return;
    }
}

}  // namespace

void KeptValuesWindowTest::oneVerdictEveryWay() {
    QFETCH(int, job);
    const JobCase& c = kJobs[job];
    JudgeEveryWay(
        c, "kept_" + std::to_string(job) + ".cal",
        [&c](FEvap* w, const QStringList& said, const QString& way) { CheckVerdict(c, w, said, way); });
}

// The shell-side fouling factor typed in each unit system into the evaporator's job (water 12 -> 7
// C, R134a, dew 2 C, liquid 40 C, subcooling 3 K, superheating 4 K): advised where it is written
// below the minimum in SI, in the words of the unit system shown, and rated.
void KeptValuesWindowTest::foulingAdviceEveryWay() {
    QFETCH(int, fouling);
    QFETCH(int, typedIn);
    const foulingtest::FoulingCase& f = foulingtest::kFoulingCases[fouling];
    // In degrees F: 53.6 -> 44.6 F, dew 35.6 F, liquid 104 F, subcooling 5.4 F, superheating 7.2 F.
    const Typed job = typedIn == kUS
                          ? Typed{{"txtBrine3", "53.6"}, {"txtBrine4", "44.6"}, {"txtRef2", "35.6"},
                                  {"txtRef0", "104"},    {"txtRef1", "5.4"},    {"txtRef5", "7.2"}}
                          : Then(kChilledWater, {{"txtRef0", "40"}, {"txtRef1", "3"}, {"txtRef5", "4"}});
    JobCase c{.name = f.name, .typedIn = typedIn, .typed = job};
    const QByteArray typed = foulingtest::TypedFouling(f.factor, typedIn).toLatin1();
    c.typed.push_back({"txtBrine5", typed.constData()});
    JudgeEveryWay(c, "fouling_" + std::to_string(fouling) + ".cal",
                  [&](FEvap* w, const QStringList& said, const QString& way) {
                      CheckVerdict(c, w, said, way);
                      QStringList advice;
                      for (const QString& text : said)
                          if (text.contains("fouling factor")) advice.push_back(text);
                      const QStringList expected =
                          f.advised ? QStringList{foulingtest::Advice("shell", g.giUnitSystem)}
                                    : QStringList{};
                      QVERIFY2(advice == expected, qPrintable(way + ": " + said.join(" | ")));
                  });
}

// A dew temperature of -0.004 C: its box, after US and back, and the start and mean temperatures
// the window writes show the zero they round to without a sign.
void KeptValuesWindowTest::noSignOnAZero() {
    Program program(true, kSI);
    QVERIFY(program.ready());
    FEvap* w = OpenWindow(program);
    QVERIFY(w);
    QVERIFY(Choose(w, "cboRef", "R134a"));
    for (const auto& [box, text] : Typed{{"txtRef0", "40"}, {"txtRef1", "3"}, {"txtRef2", "-0.004"}})
        QVERIFY2(Type(w, box, text), box);
    // R134a evaporates at one temperature: the start and the mean lie at the dew temperature, within
    // 0.005 K below 0 C.
    for (const char* box : {"txtRef3", "txtRef4"}) {
        QVERIFY2(std::abs(ShownNumber(w, box)) < 0.005, qPrintable(Box(w, box)->text()));
        QCOMPARE(Box(w, box)->text(), QString("0.00"));
    }
    ChooseUnits(program, kUS);
    QCOMPARE(Box(w, "txtRef2")->text(), QString("31.99"));
    ChooseUnits(program, kSI);
    for (const char* box : {"txtRef2", "txtRef3", "txtRef4"}) QCOMPARE(Box(w, box)->text(), QString("0.00"));
    QCOMPARE(w->Values().sngRefValue[2], -0.004f);
    frametest::SaveScreenshot(w->parentWidget(), "evap_no_sign_on_a_zero");
}

// The boxes the window writes keep their form while untouched: the default job's superheating shows
// "5.00", and neither a visit to its box nor an edit of another box makes it "5"; a liquid
// temperature kept at 45.255 C shows "45.26" after US and back, and a visit to its box rewrites it
// with its own value, which leaves the box as it was and the kept number unchanged.
void KeptValuesWindowTest::untouchedBoxesKeepTheirForm() {
    Program program(true, kSI);
    QVERIFY(program.ready());
    FEvap* w = OpenWindow(program);
    QVERIFY(w);
    QVERIFY(frametest::ActivateAgain(&program.main()));
    QLineEdit* superheat = Box(w, "txtRef5");
    QCOMPARE(superheat->text(), QString("5.00"));
    auto visit = [](QLineEdit* box) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        QCOMPARE(QApplication::focusWidget(), box);
        QTest::keyClick(box, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != box);
    };
    visit(superheat);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(superheat->text(), QString("5.00"));
    QVERIFY(Type(w, "txtRef1", "2"));
    visit(Box(w, "txtRef1"));
    if (QTest::currentTestFailed()) return;
    QCOMPARE(superheat->text(), QString("5.00"));
    QCOMPARE(w->Values().sngRefValue[5], 5.0f);

    QLineEdit* liquid = Box(w, "txtRef0");
    QVERIFY(Type(w, "txtRef0", "45.255"));
    const float kept = w->Values().sngRefValue[0];
    QCOMPARE(kept, 45.255f);
    ChooseUnits(program, kUS);
    ChooseUnits(program, kSI);
    QCOMPARE(liquid->text(), QString("45.26"));
    visit(liquid);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(liquid->text(), QString("45.26"));
    QCOMPARE(std::bit_cast<uint32_t>(w->Values().sngRefValue[0]), std::bit_cast<uint32_t>(kept));
}

QTEST_MAIN(KeptValuesWindowTest)
#include "kept_values_window_test.moc"
