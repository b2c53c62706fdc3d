// The desuperheater window judges the values it keeps, never the texts its boxes show them with:
// each job entered three ways -- typed, shown again after a change of unit system (to each other
// system and back), and opened from the window's own job file -- in SI, metric-technical and US
// gets one verdict at CALCULATE, and no library text.
#include <QAction>
#include <QTemporaryDir>
#include <QtTest>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "desup_window_support.h"
#include "frame/program_state.h"
#include "job_test_support.h"
#include "rating/result_record.h"
#include "test_support.h"

using namespace frametest;
using namespace windowtest;
using namespace jobtest;
using namespace desuptest;
using desuperheater::FDesup;
using frame::g;

namespace {

constexpr const int (&kSystems)[3] = kUnitSystems;
const char* const kSystemNames[] = {"SI", "metric-technical", "US"};

// A value typed into a box, in the modules' units: degrees C, Pa, W, m3/s, kg/s, m2 K/W.
struct Typed {
    const char* box;
    double value;
};

// The text a user types for a value in a unit system: the value in the system's unit of the box,
// by the units table's published factors (data/units.txt), to six decimals without trailing
// zeros.  The fouling boxes show the factor times 10000.
QString TypedText(const Typed& t, int system) {
    const QString box(t.box);
    const size_t s = static_cast<size_t>(system);
    double shown = t.value;
    if (box == "txtBrine3" || box == "txtBrine4" || box == "txtRef2" || box == "txtRef3") {
        if (system == kUS) shown = t.value * 1.8 + 32;
    } else if (box == "txtBrine0") {  // kW, kcal/h, Btu/h
        shown = t.value / std::array<double, 3>{1000, 1.163, 0.2930711}[s];
    } else if (box == "txtBrine2") {  // m3/h, m3/h, gpm
        shown = t.value / std::array<double, 3>{1 / 3600.0, 1 / 3600.0, 0.00006309020}[s];
    } else if (box == "txtRef0") {  // bar, kgf/cm2, psi
        shown = t.value / std::array<double, 3>{100000, 98066.5, 6894.757}[s];
    } else if (box == "txtRef4") {  // kg/s, kg/h, lb/h
        shown = t.value / std::array<double, 3>{1, 1 / 3600.0, 0.0001259979}[s];
    } else if (box == "txtBrine5" || box == "txtRef5") {  // m2 K/W, h m2 C/kcal, h ft2 F/Btu
        shown = t.value * 1e4 / std::array<double, 3>{1, 0.8598452, 0.1761102}[s];
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", shown);
    QString written(text);
    while (written.endsWith('0')) written.chop(1);
    if (written.endsWith('.')) written.chop(1);
    return written;
}

// A job of the window, in copper tubes, counter-current: its choices, the boxes typed (every other
// thermal box emptied), the dew temperature the typed pressure keeps (NAN: not checked) and the
// verdict every way: refused with the text of the unit system shown (SI, metric-technical, US), or
// rated (every refusal "") with the notices shown on the way (of each system; "{inlet}" stands for
// the text the vapour inlet box shows) and, where the balance computes it, the vapour inlet
// temperature within a tolerance (NAN: typed).
struct Job {
    const char* name;
    const char* configuration;
    const char* series;
    const char* model;
    const char* refrigerant;
    std::vector<Typed> typed;
    double dew;
    std::array<QString, 3> refusal;
    std::array<QStringList, 3> notices;
    double vapourInlet = NAN, inletTolerance = 0;
};

const char* const kThermalBoxes[] = {"txtBrine0", "txtBrine2", "txtBrine3", "txtBrine4",
                                     "txtRef2",   "txtRef3",   "txtRef4"};

// The same notices in every unit system.
std::array<QStringList, 3> Everywhere(const QStringList& notices) {
    return {notices, notices, notices};
}

QStringList VersionNeeded() {
    return {"It is needed the High Temperature version with the required input conditions!"};
}

// No version of the series approved at the vapour inlet, and every model blocked by its limit, in
// degrees C and F.
std::array<QStringList, 3> NotApprovedAbove(const char* celsius, const char* fahrenheit) {
    auto notices = [](const QString& limit, const char* unit) {
        return QStringList{
            "This series is not approved at the required input conditions with R1234ze!",
            QString("[W5021]Refrigerant inlet temperature {inlet} %2 is above the maximum %1 %2."
                    "\r\nEnd of calculation")
                .arg(limit, unit)};
    };
    return {notices(celsius, "°C"), notices(celsius, "°C"), notices(fahrenheit, "°F")};
}

// The default job's secondary side (water 40 -> 45 C, 50 kW, fouling 0.43) with R407C at 20 bar
// cooled from `inlet` to 60 C, its mass flow computed.
std::vector<Typed> VapourInletJob(double inlet) {
    return {{"txtBrine0", 50000}, {"txtBrine3", 40},  {"txtBrine4", 45}, {"txtBrine5", 0.000043},
            {"txtRef0", 2000000}, {"txtRef2", inlet}, {"txtRef3", 60}};
}

// Water 41.375 m3/h from 33.2 to 36.53 C, fouling 0.65; R1234ze(E) at 8.30 bar leaving at 51.3 C,
// 2.002 kg/s; the capacity and the vapour inlet computed.
std::vector<Typed> R1234zeJob() {
    return {{"txtBrine2", 41.375 / 3600}, {"txtBrine3", 33.2}, {"txtBrine4", 36.53}, {"txtBrine5", 0.000065},
            {"txtRef0", 830000},          {"txtRef3", 51.3},   {"txtRef4", 2.002}};
}

// A job of QA with R407C at 20 bar (VapourInletJob), its verdict as in Job.
Job VapourInletCase(const char* name, double inlet, const std::array<QString, 3>& refusal,
                    const std::array<QStringList, 3>& notices) {
    return {name, "2", "QA", "-- ALL --", "R407C", VapourInletJob(inlet), NAN, refusal, notices};
}

const std::vector<Job>& Jobs() {
    static const std::vector<Job> jobs = {
        // R407C's dew line (fluxen/data/refrigerants/R407C.sat.csv) runs from 1987768.66 Pa at 50
        // C to 2012445.56 Pa at 50.5 C: the dew 50.002 C lies at 1987768.66 + 0.004 x 24676.90 =
        // 1987867.37 Pa.  The vapour leaves at 50.0025 C, gas 0.0005 K above the dew, though in
        // degrees F both boxes show 122.00 (49.99999 C) and in degrees C 50.00, which a judge of the
        // texts would refuse; 5.0025 K above the water's outlet 45 C.
        {"vapour outlet 50.0025 C against the dew 50.002 C",
         "2",
         "QA",
         "-- ALL --",
         "R407C",
         {{"txtBrine0", 50000},
          {"txtBrine3", 40},
          {"txtBrine4", 45},
          {"txtBrine5", 0.000043},
          {"txtRef0", 1987867.37},
          {"txtRef2", 85},
          {"txtRef3", 50.0025}},
         50.002,
         {"", "", ""},
         {}},
        // QA takes a vapour inlet up to 120 C in its standard version and up to 150 C in its High
        // Temperature version; a value written equal to its limit (two decimals) is at it.
        VapourInletCase("vapour inlet 119.996 C", 119.996, {"", "", ""}, {}),
        VapourInletCase("vapour inlet 120.004 C", 120.004, {"", "", ""}, {}),
        VapourInletCase("vapour inlet 149.996 C", 149.996, {"", "", ""}, Everywhere(VersionNeeded())),
        VapourInletCase("vapour inlet 150.004 C", 150.004, {"", "", ""}, Everywhere(VersionNeeded())),
        VapourInletCase("vapour inlet 150.006 C", 150.006,
                        {"Vapor inlet temperature must be lower than 120!",
                         "Vapor inlet temperature must be lower than 120!",
                         "Vapor inlet temperature must be lower than 248!"},
                        {}),
        // R1234ze(E) at 8.3 bar leaving at 51.3 C takes 159.00 kW from water (41.375 m3/h, 33.2 ->
        // 36.53 C, 994.078 kg/m3 and 4179.27 J/(kg K) at the mean, fluxen/data/brines/Water.csv) at
        // 2.002 kg/s: 79.42 kJ/kg above the gas at 51.3 C.  The vapour table's isobars of 796534 and
        // 864159 Pa give, linear in pressure, h(51.3 C) = 420.34 kJ/kg and the inlet enthalpy 499.76
        // kJ/kg at 126.70 C, inside the table (its isobars end at 145.92 to 145.98 C); the balance
        // ends within 0.1 % of that enthalpy, 0.47 K at the gas's 1.07 kJ/(kg K).  That inlet lies
        // above the series' standard limit (LUMAR 110 C = 230 F, QA 120 C = 248 F): QA's High
        // Temperature version takes it, as it takes the inlet typed; LUMAR has none, and each of its
        // models is blocked by its limit.  The first run and every later one alike.
        {"R1234ze(E) vapour inlet found by the balance, LUMAR",
         "2",
         "LUMAR",
         "-- ALL --",
         "R1234ze",
         R1234zeJob(),
         NAN,
         {"", "", ""},
         NotApprovedAbove("110", "230"),
         126.70,
         0.47},
        {"R1234ze(E) vapour inlet found by the balance, QA",
         "2",
         "QA",
         "-- ALL --",
         "R1234ze",
         R1234zeJob(),
         NAN,
         {"", "", ""},
         Everywhere(VersionNeeded()),
         126.70,
         0.47},
        // The same state with the vapour inlet typed, the mass flow computed.
        {"R1234ze(E) vapour inlet typed, QA",
         "2",
         "QA",
         "-- ALL --",
         "R1234ze",
         {{"txtBrine2", 41.375 / 3600},
          {"txtBrine3", 33.2},
          {"txtBrine4", 36.53},
          {"txtBrine5", 0.000065},
          {"txtRef0", 830000},
          {"txtRef2", 126.70},
          {"txtRef3", 51.3}},
         NAN,
         {"", "", ""},
         Everywhere(VersionNeeded())},
        // R507 at 8.91 bar (dew 11.81 C) cooled from 135 to 11.814 C, water -3 -> 3.5 C taking
        // 114.926 kW: the balance asks water at the mean 0.25 C only, a rating from its inlet on,
        // below the freezing point from which the library holds water, 0 C (fluxen/data/brines/
        // Water.info).  -3 C = 26.60 F, 0 C = 32.00 F.
        {"R507 with water entering at -3 C",
         "4",
         "QA",
         "-- ALL --",
         "R507",
         {{"txtBrine0", 114926},
          {"txtBrine3", -3},
          {"txtBrine4", 3.5},
          {"txtBrine5", 0.000422},
          {"txtRef0", 891000},
          {"txtRef2", 135},
          {"txtRef3", 11.814},
          {"txtRef5", 0.000136}},
         NAN,
         {"The brine inlet temperature -3.00 °C is below the secondary fluid's freezing point 0.00 °C: "
          "change the input data!",
          "The brine inlet temperature -3.00 °C is below the secondary fluid's freezing point 0.00 °C: "
          "change the input data!",
          "The brine inlet temperature 26.60 °F is below the secondary fluid's freezing point 32.00 °F: "
          "change the input data!"},
         {}},
        // R407C at 45 bar, above its vapour table's top isobar, 4407339.28 Pa (0.95 of the critical
        // pressure, fluxen/data/refrigerants/R407C.info): 44.07 bar, 44.94 kgf/cm2 (4407339.28 /
        // 98066.5 = 44.942), 639.2 psi (4407339.28 / 6894.757 = 639.23), written towards the held
        // side; 45 bar = 45.89 kgf/cm2 = 652.7 psi.
        {"R407C at 45 bar",
         "2",
         "QA",
         "-- ALL --",
         "R407C",
         {{"txtBrine0", 50000},
          {"txtBrine3", 30},
          {"txtBrine4", 40},
          {"txtBrine5", 0.000043},
          {"txtRef0", 4500000},
          {"txtRef2", 115},
          {"txtRef3", 100}},
         NAN,
         {"The inlet pressure 45.00 bar is above the highest pressure at which the fluid library holds the "
          "refrigerant's vapour, 44.07 bar: change the input data!",
          "The inlet pressure 45.89 kgf/cm² is above the highest pressure at which the fluid library holds "
          "the refrigerant's vapour, 44.94 kgf/cm²: change the input data!",
          "The inlet pressure 652.7 psi is above the highest pressure at which the fluid library holds the "
          "refrigerant's vapour, 639.2 psi: change the input data!"},
         {}},
    };
    return jobs;
}

// A window of the job's choices on the default job, its thermal boxes emptied and the job's typed
// in the unit system shown.
FDesup* OpenJob(Program& program, const Job& job, int system) {
    FDesup* w = desuptest::OpenDesup(program);
    if (!w || !Choose(w, "cboConfiguration", job.configuration) || !Choose(w, "cboTubeMat", "CU") ||
        !Choose(w, "cboSeries", job.series) || !Choose(w, "cboModel", job.model) ||
        !Choose(w, "cboFlow", "Counter-current") || !Choose(w, "cboRef", job.refrigerant))
        return nullptr;
    for (const char* box : kThermalBoxes)
        if (!Empty(w, box)) return nullptr;
    for (const Typed& t : job.typed)
        if (!Type(w, t.box, TypedText(t, system))) return nullptr;
    return w;
}

// CALCULATE and the one verdict: refused with the job's words in the unit system shown, or rated
// with every model rated or blocked by a code; never a library text, never an error box.
void CalculateAndJudge(Program& program, FDesup* w, const Job& job, const QString& way) {
    const size_t before = program.sink.boxes().size();
    Click(w, "cmdCalculate");
    const QStringList said = frametest::Messages(program.sink, before);
    const QString all = way + ": " + said.join(" | ");
    for (const QString& text : said)
        QVERIFY2(!text.contains("Error") && !text.contains("FLUXEN"), qPrintable(all));
    if (!std::isnan(job.dew))
        QVERIFY2(std::abs(w->Values().sngDewTemp - job.dew) < 2e-4,
                 qPrintable(way + QString(": the dew kept %1").arg(w->Values().sngDewTemp, 0, 'f', 5)));
    const QString& refusal = job.refusal[static_cast<size_t>(g.giUnitSystem)];
    if (!refusal.isEmpty()) {
        QVERIFY2(!said.isEmpty() && said.last() == refusal, qPrintable(all));
        QVERIFY2(!w->ResultsShown() && ListedRows(w) == 0, qPrintable(all));
        return;
    }
    // "{inlet}": the vapour inlet as the box shows it, or one display step (0.01) away where the
    // run's item carries it rounded in degrees C and the window converts that to degrees F.
    const QStringList& notices = job.notices[static_cast<size_t>(g.giUnitSystem)];
    QVERIFY2(said.size() == notices.size(), qPrintable(all));
    for (qsizetype i = 0; i < said.size(); ++i) {
        const qsizetype at = notices[i].indexOf("{inlet}");
        if (at < 0) {
            QVERIFY2(said[i] == notices[i], qPrintable(all));
            continue;
        }
        const QString tail = notices[i].mid(at + 7);
        QVERIFY2(said[i].startsWith(notices[i].left(at)) && said[i].endsWith(tail), qPrintable(all));
        const QString number = said[i].mid(at, said[i].size() - at - tail.size());
        QVERIFY2(std::abs(number.toDouble() - ShownNumber(w, "txtRef2")) < 0.0101,
                 qPrintable(all + " / the inlet box " + Box(w, "txtRef2")->text()));
    }
    QVERIFY2(w->ResultsShown() && ListedRows(w) > 0, qPrintable(all));
    if (!std::isnan(job.vapourInlet))
        QVERIFY2(std::abs(w->Values().sngVaporTin - job.vapourInlet) < job.inletTolerance,
                 qPrintable(way + QString(": the vapour inlet %1").arg(w->Values().sngVaporTin)));
    for (const frame::tResultRecord& r : w->Results()) {
        QVERIFY2(rating::IsWarningList(r.lngErrCode),
                 qPrintable(way + ": " + QString::fromStdString(r.sModel + " " + r.sErrText)));
        QVERIFY2(r.sErrText.find("FLUXEN") == std::string::npos, qPrintable(way));
    }
}

}  // namespace

class FDesupKeptValuesTest : public QObject {
    Q_OBJECT
  private slots:
    void oneVerdictEveryWay_data();
    void oneVerdictEveryWay();
};

void FDesupKeptValuesTest::oneVerdictEveryWay_data() {
    QTest::addColumn<int>("job");
    QTest::addColumn<int>("typedIn");
    size_t row = 0;
    for (size_t i = 0; i < Jobs().size(); ++i)
        for (int system : kSystems)
            if (frametest::RowInPart(row++))
                QTest::addRow("%s, typed in %s", Jobs()[i].name, kSystemNames[system]) << int(i) << system;
}

void FDesupKeptValuesTest::oneVerdictEveryWay() {
    QFETCH(int, job);
    QFETCH(int, typedIn);
    const Job& c = Jobs()[static_cast<size_t>(job)];
    const QTemporaryDir folder;
    QVERIFY2(folder.isValid(), qPrintable(folder.errorString()));
    const std::string file = folder.filePath("kept.cal").toStdString();

    Program program(true, typedIn);
    QVERIFY(program.ready());
    FDesup* w = OpenJob(program, c, typedIn);
    QVERIFY(w);
    // The job as typed; a run fills the boxes of the values its balance computes.
    QVERIFY(w->Export2File(file));
    CalculateAndJudge(program, w, c, "typed");
    if (QTest::currentTestFailed()) return;
    frametest::SaveScreenshot(w->parentWidget(),
                              "desup_kept_" + QString(QTest::currentDataTag()).replace(' ', '_'));
    for (int units : kSystems) {
        if (units == typedIn) continue;
        ChooseUnits(program, units);
        CalculateAndJudge(program, w, c, QString("shown in ") + kSystemNames[units]);
        if (QTest::currentTestFailed()) return;
        ChooseUnits(program, typedIn);
        CalculateAndJudge(program, w, c, QString("shown in ") + kSystemNames[units] + " and back");
        if (QTest::currentTestFailed()) return;
    }
    for (int units : kSystems) {
        ChooseUnits(program, units);
        FDesup* opened = desuptest::OpenDesup(program);
        QVERIFY(opened);
        const size_t before = program.sink.boxes().size();
        ImportByButton(program.sink, opened, file);
        const QString said = frametest::Messages(program.sink, before).join(" | ");
        QVERIFY2(!said.contains("Error") && !said.contains("FLUXEN"), qPrintable(said));
        CalculateAndJudge(program, opened, c, QString("opened in ") + kSystemNames[units]);
        if (QTest::currentTestFailed()) return;
    }
    QCOMPARE(program.sink.unscripted, 0);
}

QTEST_MAIN(FDesupKeptValuesTest)
#include "f_desup_kept_values_test.moc"
