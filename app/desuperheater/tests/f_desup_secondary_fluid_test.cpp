// The desuperheater window judges its secondary fluid as every window does: the ends of its balance,
// typed or computed, against what the fluid library holds, and the fouling factor it keeps against
// the minimum suggested.  Each job typed, shown again after a change of unit system and opened from
// its job file, in SI, metric-technical and US, gets one verdict and no library text.
#include <QtTest>
#include <array>
#include <vector>

#include "desup_kept_jobs.h"
#include "fouling_advice_cases.h"
#include "test_program.h"

using namespace desupjobs;
using frametest::kUnitSystems;

namespace {

// The refusal of a water outlet the balance computes beyond water's table (0 to 100 C,
// fluxen/data/brines/Water.csv; 32 to 212 F) from the inlet `celsius` (`fahrenheit`): the outlet
// computed, `outletC` (`outletF`), and the table's end it passes.
std::array<QString, 3> OutletBeyondWater(const char* celsius, const char* fahrenheit, const char* outletC,
                                         const char* outletF) {
    auto text = [](const char* inlet, const char* outlet, const char* end, const char* unit) {
        return QString(
                   "The brine inlet temperature %1 %4 and the other entered values give the brine outlet "
                   "temperature %2 %4, above the highest temperature the fluid library holds for the "
                   "secondary fluid, %3 %4: change the input data!")
            .arg(inlet, outlet, end, unit);
    };
    return {text(celsius, outletC, "100.00", "°C"), text(celsius, outletC, "100.00", "°C"),
            text(fahrenheit, outletF, "212.00", "°F")};
}

// R407C at 20 bar cooled from 135 to 112 C at 2.5 kg/s heats water entering at 80 C at `flow` m3/h,
// its outlet computed.  The vapour table's isobars of 1982479.79 and 2131823.71 Pa
// (fluxen/data/refrigerants/R407C.vap.csv), linear in temperature and pressure, give h(135 C) =
// 525.309 and h(112 C) = 499.937 kJ/kg at 20 bar: 63.43 kW.  Water at 90 C (965.31 kg/m3, 4205 J/(kg
// K)) takes it with 63430 / (965.31 x 4205 x flow / 3600) K: 21.6 K at 2.6 m3/h, 24.5 K at 2.3, 28.1
// K at 2.0; every outlet lies beyond the table's end at 100 C.  With the water's properties at the
// mean of both ends, the mean followed until it moves less than 0.1 K (the table linear between its
// rows): 101.64 C (214.96 F) at 2.6 m3/h, 104.48 C (220.07 F) at 2.3, 108.18 C (226.72 F) at 2.0.
Job R407CWaterJob(const char* name, double flow, const char* outletC, const char* outletF) {
    return {name,
            "2",
            "QA",
            "-- ALL --",
            "R407C",
            {{"txtBrine2", flow / 3600},
             {"txtBrine3", 80},
             {"txtBrine5", 0.000043},
             {"txtRef0", 2000000},
             {"txtRef2", 135},
             {"txtRef3", 112},
             {"txtRef4", 2.5}},
            NAN,
            OutletBeyondWater("80.00", "176.00", outletC, outletF),
            {}};
}

// The fouling factor typed into the tube-side box of the default job's water with R407C at 20 bar
// cooled from 100 to 60 C.
Job FoulingJob(const foulingtest::FoulingCase& c) {
    std::vector<Typed> typed = VapourInletJob(100);
    for (Typed& t : typed)
        if (QString(t.box) == "txtBrine5") t.value = c.factor;
    std::array<QStringList, 3> notices;
    for (int system : kUnitSystems)
        if (c.advised) notices[static_cast<size_t>(system)] = {foulingtest::Advice("tube", system)};
    return {c.name, "2", "QA", "-- ALL --", "R407C", typed, NAN, {"", "", ""}, notices};
}

const std::vector<Job>& Jobs() {
    static const std::vector<Job> jobs = [] {
        std::vector<Job> j = {
            R407CWaterJob("water outlet 101.64 C at 2.6 m3/h", 2.6, "101.64", "214.96"),
            R407CWaterJob("water outlet 104.48 C at 2.3 m3/h", 2.3, "104.48", "220.07"),
            R407CWaterJob("water outlet 108.18 C at 2.0 m3/h", 2.0, "108.18", "226.72"),
            // R&D, VKA: R407C at 20 bar cooled from 119 to 107 C at 5 kg/s, h(119 C) = 507.668 and
            // h(107 C) = 494.398 kJ/kg (as above): 66.35 kW, which raises water entering at 85 C at
            // 3.6 m3/h by 66351 / (965.31 x 4205 x 0.001) = 16.3 K, beyond 100 C: refused before
            // any model is rated.  With the water's properties at the mean as above, 101.370 C =
            // 214.466 F, within 6 mK of the edge between the °F texts 214.46 and 214.47; the
            // library's own interpolation of the tables puts it 3 mK lower, 214.46 F.
            {"R&D, VKA: water outlet 101.37 C at 3.6 m3/h",
             "2",
             "VKA",
             "-- ALL --",
             "R407C",
             {{"txtBrine2", 3.6 / 3600},
              {"txtBrine3", 85},
              {"txtBrine5", 0.000043},
              {"txtRef0", 2000000},
              {"txtRef2", 119},
              {"txtRef3", 107},
              {"txtRef4", 5}},
             NAN,
             OutletBeyondWater("85.00", "185.00", "101.37", "214.46"),
             {}},
        };
        for (const foulingtest::FoulingCase& c : foulingtest::kFoulingCases) j.push_back(FoulingJob(c));
        return j;
    }();
    return jobs;
}

}  // namespace

// The table's test, its slots those of JobTableTest.
struct FDesupSecondaryFluidTest : JobTableTest {
    FDesupSecondaryFluidTest() : JobTableTest(Jobs()) {}
};

QTEST_MAIN(FDesupSecondaryFluidTest)
