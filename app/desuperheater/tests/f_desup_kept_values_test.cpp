// The desuperheater window judges the values it keeps, never the texts its boxes show them with:
// each job entered three ways -- typed, shown again after a change of unit system (to each other
// system and back), and opened from the window's own job file -- in SI, metric-technical and US
// gets one verdict at CALCULATE, and no library text.
#include <QtTest>
#include <array>
#include <cmath>
#include <vector>

#include "desup_kept_jobs.h"
#include "desup_window_support.h"
#include "test_program.h"

using namespace desupjobs;

namespace {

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

// Water 41.375 m3/h from 33.2 to 36.53 C, fouling 0.65; R1234ze(E) at 8.30 bar leaving at 51.3 C,
// 2.002 kg/s; the capacity and the vapour inlet computed.
std::vector<Typed> R1234zeJob() {
    return {{"txtBrine2", 41.375 / 3600}, {"txtBrine3", 33.2}, {"txtBrine4", 36.53}, {"txtBrine5", 0.000065},
            {"txtRef0", 830000},          {"txtRef3", 51.3},   {"txtRef4", 2.002}};
}

// A job of QA with R407C at the inlet pressure p (Pa): water 30 -> 40 C, 50 kW, fouling 0.43, the
// vapour cooled from 115 to 100 C, its mass flow computed; refused with `refusal`.
Job PressureCase(const char* name, double p, const std::array<QString, 3>& refusal) {
    return {name,
            "2",
            "QA",
            "-- ALL --",
            "R407C",
            {{"txtBrine0", 50000},
             {"txtBrine3", 30},
             {"txtBrine4", 40},
             {"txtBrine5", 0.000043},
             {"txtRef0", p},
             {"txtRef2", 115},
             {"txtRef3", 100}},
            NAN,
            refusal,
            {}};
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
        PressureCase("R407C at 45 bar", 4500000,
                     {"The inlet pressure 45.00 bar is above the highest pressure at which the fluid "
                      "library holds the refrigerant's vapour, 44.07 bar: change the input data!",
                      "The inlet pressure 45.89 kgf/cm² is above the highest pressure at which the fluid "
                      "library holds the refrigerant's vapour, 44.94 kgf/cm²: change the input data!",
                      "The inlet pressure 652.7 psi is above the highest pressure at which the fluid "
                      "library holds the refrigerant's vapour, 639.2 psi: change the input data!"}),
        // R407C at 0.12 bar, below the dew pressure of its saturation table's first row, 14200.9512 Pa
        // at -70 C (fluxen/data/refrigerants/R407C.sat.csv): 0.14201 bar, 0.14481 kgf/cm2 (14200.9512 /
        // 98066.5), 2.0597 psi (14200.9512 / 6894.757), each written towards the held side at the
        // digits shown; 0.12 bar = 0.122 kgf/cm2 = 1.740 psi.  The box is left with the same refusal,
        // never the library's error.
        PressureCase(
            "R407C at 0.12 bar", 12000,
            {"The inlet pressure 0.120 bar is below the lowest pressure at which the fluid library holds the "
             "refrigerant's vapour, 0.143 bar: change the input data!",
             "The inlet pressure 0.122 kgf/cm² is below the lowest pressure at which the fluid library holds "
             "the refrigerant's vapour, 0.145 kgf/cm²: change the input data!",
             "The inlet pressure 1.74 psi is below the lowest pressure at which the fluid library holds the "
             "refrigerant's vapour, 2.06 psi: change the input data!"}),
    };
    return jobs;
}

}  // namespace

class FDesupKeptValuesTest : public JobTableTest {
    Q_OBJECT
  public:
    FDesupKeptValuesTest() : JobTableTest(Jobs()) {}

  private slots:
    void dewFromTheKeptPressure();
};

// The dew the window keeps comes from the inlet pressure it keeps, never from the text its box shows
// it with: R407C at 20.0004 bar typed in SI (its dew line runs from 1987768.66 Pa at 50 C to
// 2012445.56 Pa at 50.5 C, fluxen/data/refrigerants/R407C.sat.csv: 50.2486 C), shown in US as 290.1
// psi (2000169 Pa read back, a dew 0.0026 K higher), gets the same dew when another refrigerant and
// R407C again are chosen there.
void FDesupKeptValuesTest::dewFromTheKeptPressure() {
    frametest::Program program(true, frametest::kSI);
    QVERIFY(program.ready());
    desuperheater::FDesup* w = desuptest::OpenDesup(program);
    QVERIFY(w);
    QVERIFY(windowtest::Choose(w, "cboRef", "R407C"));
    QVERIFY(windowtest::Type(w, "txtRef0", "20.0004"));
    const float dew = w->Values().sngDewTemp;
    QVERIFY2(std::abs(dew - 50.2486f) < 0.05f, qPrintable(QString::number(dew, 'f', 5)));
    frametest::ChooseUnits(program, frametest::kUS);
    QCOMPARE(windowtest::Box(w, "txtRef0")->text(), QString("290.1"));
    QVERIFY(windowtest::Choose(w, "cboRef", "R134a"));
    QVERIFY(windowtest::Choose(w, "cboRef", "R407C"));
    QCOMPARE(w->Values().sngDewTemp, dew);
    QCOMPARE(program.sink.unscripted, 0);
}

QTEST_MAIN(FDesupKeptValuesTest)
#include "f_desup_kept_values_test.moc"
