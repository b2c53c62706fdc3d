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

using namespace windowtest;
using namespace jobtest;
using namespace desuptest;
using desuperheater::FDesup;
using frame::g;

namespace {

// The unit systems of the main window's Settings menu.
constexpr int kSI = 0;
constexpr int kMetricTechnical = 1;
constexpr int kUS = 2;
constexpr int kSystems[] = {kSI, kMetricTechnical, kUS};
const char* const kSystemNames[] = {"SI", "metric-technical", "US"};

void ChooseUnits(Program& program, int unitSystem) {
    QAction* item = program.main().menuItem(QString("mnuSetUnitsItem_%1").arg(unitSystem));
    QVERIFY(item);
    item->trigger();
    QCOMPARE(int(g.giUnitSystem), unitSystem);
}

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

// A job of the window: its choices, the boxes typed (every other thermal box emptied), the dew
// temperature the typed pressure keeps (NAN: not checked) and the verdict every way: refused with
// the text of the unit system shown (SI, metric-technical, US), or rated (every refusal "") with
// the notices shown on the way.
struct Job {
    const char* name;
    const char* configuration;
    const char* series;
    const char* model;
    const char* refrigerant;
    std::vector<Typed> typed;
    double dew;
    std::array<QString, 3> refusal;
    QStringList notices;
};

const char* const kThermalBoxes[] = {"txtBrine0", "txtBrine2", "txtBrine3", "txtBrine4",
                                     "txtRef2",   "txtRef3",   "txtRef4"};

QString VersionNeeded() {
    return "It is needed the High Temperature version with the required input conditions!";
}

// The default job's secondary side (water 40 -> 45 C, 50 kW, fouling 0.43) with R407C at 20 bar
// cooled from `inlet` to 60 C, its mass flow computed.
std::vector<Typed> VapourInletJob(double inlet) {
    return {{"txtBrine0", 50000}, {"txtBrine3", 40},  {"txtBrine4", 45}, {"txtBrine5", 0.000043},
            {"txtRef0", 2000000}, {"txtRef2", inlet}, {"txtRef3", 60}};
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
        {"vapour inlet 119.996 C",
         "2",
         "QA",
         "-- ALL --",
         "R407C",
         VapourInletJob(119.996),
         NAN,
         {"", "", ""},
         {}},
        {"vapour inlet 120.004 C",
         "2",
         "QA",
         "-- ALL --",
         "R407C",
         VapourInletJob(120.004),
         NAN,
         {"", "", ""},
         {}},
        {"vapour inlet 149.996 C",
         "2",
         "QA",
         "-- ALL --",
         "R407C",
         VapourInletJob(149.996),
         NAN,
         {"", "", ""},
         {VersionNeeded()}},
        {"vapour inlet 150.004 C",
         "2",
         "QA",
         "-- ALL --",
         "R407C",
         VapourInletJob(150.004),
         NAN,
         {"", "", ""},
         {VersionNeeded()}},
        {"vapour inlet 150.006 C",
         "2",
         "QA",
         "-- ALL --",
         "R407C",
         VapourInletJob(150.006),
         NAN,
         {"Vapor inlet temperature must be lower than 120!",
          "Vapor inlet temperature must be lower than 120!",
          "Vapor inlet temperature must be lower than 248!"},
         {}},
    };
    return jobs;
}

// A window of the job's choices on the default job, its thermal boxes emptied and the job's typed
// in the unit system shown.
FDesup* OpenJob(Program& program, const Job& job, int system) {
    FDesup* w = desuptest::OpenDesup(program);
    if (!w || !Choose(w, "cboConfiguration", job.configuration) || !Choose(w, "cboSeries", job.series) ||
        !Choose(w, "cboModel", job.model) || !Choose(w, "cboRef", job.refrigerant))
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
    QVERIFY2(said == job.notices, qPrintable(all));
    QVERIFY2(w->ResultsShown() && ListedRows(w) > 0, qPrintable(all));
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
    for (size_t i = 0; i < Jobs().size(); ++i)
        for (int system : kSystems)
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
