// Typed secondary-fluid states the fluid-property library holds no properties for, through the
// condenser window's heat-balance step with the real module: the window's refusal in the unit
// system it shows, never the library's error.  The limits are the fluid tables' own numbers
// (fluxen/data/brines): water freezes at 0 C and its table ends at 100 C, ethylene glycol 30 %
// freezes at -14.5757779 C.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "built_module.h"
#include "calc/status.h"
#include "condenser/check_values.h"
#include "condenser/condenser_run.h"
#include "condenser/input_checks.h"
#include "condenser/run_preparation.h"
#include "fluid_limit_support.h"
#include "frame/module_clients.h"
#include "frame/number_format.h"
#include "frame/product_rules.h"
#include "frame/program_state.h"
#include "frame/quantity_codes.h"
#include "frame/startup.h"
#include "frame/unit_conversion.h"
#include "rating/fluid_limit_refusal.h"
#include "rating/fluid_probes.h"
#include "rating/input_check.h"
#include "rating/result_record.h"
#include "rating/value_boxes.h"
#include "sample_database.h"
#include "unit_table_fixture.h"

namespace condenser {
namespace {

constexpr int16_t kSI = 0, kUS = 1;

struct Case {
    const char* what;
    float brineCode;
    const char* concentration;
    int option;  // 0 capacity, 2 flow, 4 outlet temperature
    float tin, tout, capacity, flow;
    std::array<const char*, 2> refusal;  // SI, US
};

class CondenserFluidLimits : public ratingtest::UnitTableTest {};

TEST_F(CondenserFluidLimits, BalanceBeyondTheSecondaryFluidsTableIsRefusedByTheWindow) {
    const Case cases[] = {
        // Water from -10 to -0.4 C: neither typed temperature is held, the inlet is named.
        // -10 C = 14 F, 0 C = 32 F.
        {"water below its freezing point",
         1,
         "",
         2,
         -10,
         -0.4f,
         8,
         0,
         {"The brine inlet temperature -10.00 °C is below the secondary fluid's freezing point "
          "0.00 °C: change the input data!",
          "The brine inlet temperature 14.00 °F is below the secondary fluid's freezing point "
          "32.00 °F: change the input data!"}},
        // Water warmed from 95 to 110 C (mean 102.5 C); the table ends at 100 C = 212 F.
        {"water above the table's end",
         1,
         "",
         2,
         95,
         110,
         200000,
         0,
         {"The brine outlet temperature 110.00 °C is above the highest temperature the fluid "
          "library holds for the secondary fluid, 100.00 °C: change the input data!",
          "The brine outlet temperature 230.00 °F is above the highest temperature the fluid "
          "library holds for the secondary fluid, 212.00 °F: change the input data!"}},
        // Ethylene glycol 30 % from -20 to -10 C, the capacity computed at the mean -15 C.
        // -20 C = -4 F, -14.5757779 C = 5.7636 F.
        {"glycol inlet below its freezing point",
         14,
         "30",
         0,
         -20,
         -10,
         0,
         0.01f,
         {"The brine inlet temperature -20.00 °C is below the secondary fluid's freezing point "
          "-14.58 °C: change the input data!",
          "The brine inlet temperature -4.00 °F is below the secondary fluid's freezing point 5.76 "
          "°F: change the input data!"}},
        // Water warmed from 95 C at 1 m3/h by 7 kW (rho cp about 962 x 4210 J/(m3 K) near 98 C),
        // the outlet computed: it leaves at about 101.2 C, beyond the table's end, while the mean
        // of the balance's passes, about 98.1 C, lies within it, so that the balance itself
        // computes it without failing.  With the water's properties at the mean of both ends (the
        // table linear between its rows), followed until the mean moves less than 0.1 K: 101.23 C
        // = 214.22 F.  95 C = 203 F.
        {"computed outlet beyond the table's end",
         1,
         "",
         4,
         95,
         0,
         7000,
         1.0f / 3600,
         {"The brine inlet temperature 95.00 °C and the other entered values give the brine outlet "
          "temperature 101.23 °C, above the highest temperature the fluid library holds for the "
          "secondary fluid, 100.00 °C: change the input data!",
          "The brine inlet temperature 203.00 °F and the other entered values give the brine outlet "
          "temperature 214.22 °F, above the highest temperature the fluid library holds for the "
          "secondary fluid, 212.00 °F: change the input data!"}},
        {"equal temperatures where the flow is computed",
         1,
         "",
         2,
         30,
         30,
         200000,
         0,
         {"The brine inlet and outlet temperatures are equal (30.00 °C): the flow cannot be "
          "computed without a temperature change: change the input data!",
          "The brine inlet and outlet temperatures are equal (86.00 °F): the flow cannot be "
          "computed without a temperature change: change the input data!"}},
    };
    const automation::Object module = testprogram::BuiltModule("libfolquin.so", "cSTCondOutside");
    for (const Case& c : cases)
        for (int16_t units : {kSI, kUS}) {
            SCOPED_TRACE(std::string(c.what) + (units == kSI ? " (SI)" : " (US)"));
            RunRequest request;
            CondenserInputs& in = request.inputs;
            in.brineCode = c.brineCode;
            in.sngBrineTin = c.tin;
            in.sngBrineTout = c.tout;
            in.sngCapacity = c.capacity;
            in.sngBrineFlow = c.flow;
            request.texts[kBrineBox + 1] = c.concentration;
            request.selectedOption = c.option;
            request.unitSystem = units;
            sampledb::KeptNotices kept;
            const RunVerdict v = BalanceSecondaryFluid(request, module, kept.sink());
            EXPECT_FALSE(v.ok);
            EXPECT_EQ(v.balancedOption, -1);
            ASSERT_EQ(kept.notices.size(), 1u);
            EXPECT_EQ(kept.notices[0].text, c.refusal[units == kSI ? 0 : 1]);
            EXPECT_EQ(kept.notices[0].style, 0);
        }
}

}  // namespace
}  // namespace condenser

namespace condenser {
namespace {

// Three unit systems of the small table: SI, US, and one in degrees C (as metric-technical).
constexpr int16_t kDegreesC = 2;

// The condenser window, 1P, QA, copper, water, 200 kW, subcooling 3 K, up to its steps before the
// heat balance, with the dew and vapour inlet temperatures typed in the unit system given.
struct CondenserSteps {
    RunRequest request;
    automation::Object module = testprogram::BuiltModule("libfolquin.so", "cSTCondOutside");

    CondenserSteps(const char* refrigerant, float refCode, float tin, float tout, int16_t units) {
        CondenserInputs& in = request.inputs;
        in.sCfgCode = "1P";
        in.sTubeMaterial = "CU";
        in.sSeries = "QA";
        in.brineCode = 1;
        in.refrigerantCode = refCode;
        in.sRefrigerant = refrigerant;
        in.sngCapacity = 200000;
        in.sngBrineTin = tin;
        in.sngBrineTout = tout;
        in.sngBrineFouling = 0.0001f;
        in.sngSubcooling = 3;
        in.corrIndex = 0;
        request.sBrine = "Water";
        request.modelCount = 8;
        request.resultTicked = true;
        request.selectedOption = 2;
        request.unitSystem = units;
        for (size_t box : {0, 3, 4, 5, 6, 7, 8}) request.required[box] = true;
        // The program's stored condenser check values (data/checks/cchk.txt).
        request.storedCheckValues = {3000, -999, -999, -999, -999, 0.00002f, 0.0005f, 20,
                                     65,   -999, 120,  0.8f, 0.5f, 0.01f,    0.01f,   1,
                                     3,    3.5f, -999, -999, -999, 120};
    }
    // A value in the modules' units as a user types it in the unit system shown.
    std::string typed(float value, int16_t quantity) const {
        return frame::LocalNumberText(frame::UnitCoversion(value, -1, request.unitSystem, quantity));
    }
    // A fouling factor as its box shows it.
    std::string foulingText(float factor) const {
        int16_t unitError = 0;
        return rating::ShownText(
            factor, rating::DefinitionOf(frame::kFoulingFactor, std::nullopt, std::nullopt, true),
            request.unitSystem, unitError);
    }
    // The boxes as typed: capacity, concentration, flow, inlet, outlet, fouling; vapour inlet, dew
    // temperature, subcooling, refrigerant fouling; the window keeps what it reads from them.
    void type(const std::string& dew, const std::string& vapour) {
        CondenserInputs& in = request.inputs;
        request.texts = {typed(in.sngCapacity, frame::kCapacity),
                         "",
                         "",
                         typed(in.sngBrineTin, frame::kTemperature),
                         typed(in.sngBrineTout, frame::kTemperature),
                         foulingText(in.sngBrineFouling),
                         vapour,
                         dew,
                         typed(in.sngSubcooling, frame::kTemperatureDifference),
                         "0",
                         "",
                         ""};
        in.sngRefTin = ratingtest::KeptTemperature(vapour, request.unitSystem);
        in.sngTdew = ratingtest::KeptTemperature(dew, request.unitSystem);
    }
};

// The run of every model of the series with the boxes typed, after the window's steps.
struct CondenserRun {
    sampledb::KeptNotices kept;
    bool ran = false;
    CondenserRunResult result;

    explicit CondenserRun(CondenserSteps& s) {
        const frame::ProductDatabase& db = sampledb::SampleDatabase();
        RunRequest& request = s.request;
        CondenserInputs& in = request.inputs;
        auto settle = [&](const RunVerdict& v) {
            in.sngCheckValue = v.sngCheckValue;
            in.sVersion = v.sVersion;
            request.sVersionMsg = v.sVersionMsg;
            if (v.balancedOption == 2) in.sngBrineFlow = v.balancedValue;
            return v.ok;
        };
        const RunVerdict before = CheckBeforeBalance(request, s.module, db, kept.sink());
        if (!settle(before) || !settle(BalanceSecondaryFluid(request, s.module, kept.sink())) ||
            !settle(CheckAfterBalance(request, before.p, s.module, db, kept.sink())))
            return;
        ran = true;
        CondenserRunHooks hooks;
        hooks.notify = kept.sink();
        result = RunCondenserSeries(in, s.module, db, hooks);
    }
};

class CondenserRefrigerantLimits : public ratingtest::UnitTableTest {};

// Typed condensing temperatures near the critical point, beyond the states the rating asks of the
// fluid library: the window's own refusal naming the highest temperature at which the library
// holds them, as the window shows temperatures, and a rating at that limit meets no library
// failure.  The limits from the tables (fluxen/data/refrigerants): the vapour table ends at its
// top isobar, 0.95 p_crit, whose dew temperature lies below the saturation table's last row:
// R134a 3856312.56 Pa, between the rows 98.5 C (3852064 Pa) and 99 C (3884530 Pa), at 98.532 C
// (209.357 F); R410A 4656169.27 Pa at 68.956 C (156.120 F: 156.12 F is written 68.96 C in SI, beyond
// it, so the US limit reads 156.11 F); R407C 4407339.28 Pa at 84.441 C
// (183.994 F).  R1234yf at the dew 85 C (2788089 Pa): its isobars of 2.746 and 2.921 MPa end at
// 136.454 C and 136.040 C, which give 136.448 C (277.607 F) at the dew pressure.
TEST_F(CondenserRefrigerantLimits, BeyondTheTablesIsRefusedNamingALimitThatRates) {
    struct Case {
        const char* refrigerant;
        float refCode, tin, tout, dew, vapour;
        bool dewRefused;
        // The refused value and the limit: SI (and the system in degrees C, which shows the same), US.
        std::array<const char*, 2> typed, limit;
    };
    const Case cases[] = {
        {"R134a", 81, 80, 85, 99.5f, 110, true, {"99.50", "211.10"}, {"98.53", "209.35"}},
        {"R410A", 1005, 50, 55, 70, 90, true, {"70.00", "158.00"}, {"68.95", "156.11"}},
        {"R407C", 1004, 60, 65, 85, 110, true, {"85.00", "185.00"}, {"84.44", "183.99"}},
        // R455A's top isobar, 4371809 Pa, lies above its last saturation row, 84.5 C at 4367651 Pa:
        // the saturated liquid and vapour end there (184.10 F), below the vapour's end.
        {"R455A", 5158, 74.52f, 79.52f, 85.3f, 89.52f, true, {"85.30", "185.54"}, {"84.50", "184.10"}},
        {"R1234yf", 5118, 60, 65, 85, 140, false, {"140.00", "284.00"}, {"136.44", "277.60"}},
    };
    const std::array<const char*, 3> unit = {"°C", "°F", "°C"};
    for (const Case& c : cases)
        for (int16_t units : {kSI, kUS, kDegreesC}) {
            SCOPED_TRACE(std::string(c.refrigerant) + " in unit system " + std::to_string(units));
            const size_t u = static_cast<size_t>(units);
            const size_t column = units == kUS ? 1 : 0;
            CondenserSteps steps(c.refrigerant, c.refCode, c.tin, c.tout, units);
            steps.type(steps.typed(c.dew, frame::kTemperature), steps.typed(c.vapour, frame::kTemperature));
            sampledb::KeptNotices kept;
            const RunVerdict v =
                CheckBeforeBalance(steps.request, steps.module, sampledb::SampleDatabase(), kept.sink());
            EXPECT_FALSE(v.ok);
            EXPECT_EQ(v.focusBox, kRefBox + (c.dewRefused ? 1 : 0));
            std::string said;
            for (const auto& n : kept.notices) said += n.text + "\n";
            ASSERT_EQ(kept.notices.size(), 1u) << said;
            const std::string limitWords =
                c.dewRefused ? "dew temperature at which the fluid library holds the saturated liquid and "
                               "vapour of the refrigerant and its vapour at the dew pressure, "
                             : "temperature at which the fluid library holds the refrigerant's vapour at the "
                               "dew pressure, ";
            EXPECT_EQ(kept.notices[0].text,
                      std::string("The ") +
                          (c.dewRefused ? "dew temperature " : "vapour inlet temperature ") +
                          c.typed[column] + " " + unit[u] + " is above the highest " + limitWords +
                          c.limit[column] + " " + unit[u] + ": change the input data!");

            // Typed as the limit reads, every model is rated or blocked by a check: no library failure.
            // R&D mode lets the run go on where the conditions need a version the series lacks.
            steps.request.inputs.rndMode = true;
            if (c.dewRefused)
                steps.type(c.limit[column], steps.typed(c.vapour, frame::kTemperature));
            else
                steps.type(steps.typed(c.dew, frame::kTemperature), c.limit[column]);
            CondenserRun run(steps);
            ASSERT_TRUE(run.ran) << (run.kept.notices.empty() ? "" : run.kept.notices[0].text);
            ASSERT_FALSE(run.result.records.empty());
            for (const frame::tResultRecord& r : run.result.records)
                EXPECT_TRUE(rating::IsWarningList(r.lngErrCode)) << r.sModel << ": " << r.sErrText;

            // A last decimal beyond the limit is refused again.
            char beyond[32];
            std::snprintf(beyond, sizeof beyond, "%.2f", std::stod(c.limit[column]) + 0.01);
            if (c.dewRefused)
                steps.type(beyond, steps.typed(c.vapour, frame::kTemperature));
            else
                steps.type(steps.typed(c.dew, frame::kTemperature), beyond);
            sampledb::KeptNotices again;
            EXPECT_FALSE(
                CheckBeforeBalance(steps.request, steps.module, sampledb::SampleDatabase(), again.sink()).ok)
                << beyond;
        }
}

// The dew temperature typed from 5 K below the last row of each refrigerant's saturation table to
// 1 K beyond its critical point, with the vapour 10 K above it (at most 120 C, the window's limit of the
// standard version): the window either takes it and every model of the series meets no library failure, or
// refuses it with its own text, and the limit that text names rates in the same way.  Water 10 -> 15 C, so
// that the window's checks take every dew here.
TEST_F(CondenserRefrigerantLimits, EveryDewNearTheCriticalPointRatesOrIsRefusedWithALimitThatRates) {
    // No text of the steps or the run is the library's, and no model failed.
    auto expectNoLibraryText = [](const CondenserRun& run) {
        ratingtest::ExpectNoLibraryText(run.kept.texts(), run.result.records);
    };
    for (const ratingtest::NearCritical& f : ratingtest::kNearCritical)
        for (float dew = f.lastRow - 5; dew <= f.critical + 1; dew += 0.25f) {
            SCOPED_TRACE(std::string(f.name) + " dew " + std::to_string(dew));
            CondenserSteps steps(f.name, f.code, 10, 15, kSI);
            steps.request.inputs.rndMode = true;
            const std::string vapour = steps.typed(std::min(dew + 10, 120.0f), frame::kTemperature);
            steps.type(steps.typed(dew, frame::kTemperature), vapour);
            const CondenserRun run(steps);
            expectNoLibraryText(run);
            if (run.ran) continue;
            ASSERT_FALSE(run.kept.notices.empty());
            const std::string limit = ratingtest::NamedLimit(run.kept.notices.back().text);
            ASSERT_FALSE(limit.empty()) << run.kept.notices.back().text;
            steps.type(limit, vapour);
            const CondenserRun atLimit(steps);
            EXPECT_TRUE(atLimit.ran) << (atLimit.kept.notices.empty() ? ""
                                                                      : atLimit.kept.notices.back().text);
            expectNoLibraryText(atLimit);
        }
}

// The refrigerants of the condenser window's list, as the program's data file gives them.
std::vector<frame::tFluidEntry> CondenserRefrigerants() {
    return ratingtest::ProgramFluidList("r_con.dat");
}

// Every refrigerant of the condenser window's list at the limits its refusals name: the dew
// temperature typed beyond every table (250 C) names the highest dew temperature, the vapour inlet
// typed beyond every table at the dew 40 C names the hottest vapour.  Typed as the limit reads, the
// window takes it and every model of the series is rated or blocked by a check (R&D mode, so that
// no version rule stops the run); a last decimal beyond it is refused by the window's own text.  A
// limit above the highest vapour inlet every version takes (the standard version's 120 C) is typed
// at that bound instead (the dew with the vapour), which the window must take.
TEST_F(CondenserRefrigerantLimits, EveryRefrigerantOfTheListAtItsNamedLimitsRatesAndBeyondIsRefused) {
    const std::vector<frame::tFluidEntry> refrigerants = CondenserRefrigerants();
    ASSERT_GE(refrigerants.size(), 20u);
    for (const frame::tFluidEntry& r : refrigerants)
        for (int16_t units : {kSI, kUS, kDegreesC}) {
            SCOPED_TRACE(r.sName + " in unit system " + std::to_string(units));
            CondenserSteps steps(r.sName.c_str(), r.sngCode, 10, 15, units);
            steps.request.inputs.rndMode = true;
            const std::string dew40 = steps.typed(40, frame::kTemperature);
            steps.type(dew40, steps.typed(50, frame::kTemperature));
            sampledb::KeptNotices plain;
            const RunVerdict at40 =
                CheckBeforeBalance(steps.request, steps.module, sampledb::SampleDatabase(), plain.sink());
            // Ammonia takes no copper tube, and every condenser of the product data has copper tubes:
            // the window refuses it before any temperature.
            if (!frame::IsTubeMaterialAllowed("CU", r.sngCode)) {
                EXPECT_FALSE(at40.ok);
                ASSERT_EQ(plain.notices.size(), 1u);
                EXPECT_EQ(plain.notices[0].text.rfind("The selected refrigerant is not compatible", 0), 0u);
                continue;
            }
            ASSERT_TRUE(at40.ok) << (plain.notices.empty() ? "" : plain.notices.back().text);
            const float maxVapourInlet = at40.sngCheckValue[check::kMaxVapourInlet];
            const frame::FolquinClient folquin(steps.module);
            const rating::CondensingAt held =
                rating::CondensingStatesOf(folquin, 3, at40.sngCheckValue[check::kDesignPressure]);
            struct Limit {
                bool dew;
                std::string named;
            };
            const Limit limits[] = {
                {true, ratingtest::NamedLimit(rating::CondensingRefusal({250, 260}, held, units).text)},
                {false, ratingtest::NamedLimit(rating::CondensingRefusal({40, 250}, held, units).text)}};
            for (const Limit& l : limits) {
                SCOPED_TRACE(std::string(l.dew ? "dew " : "vapour inlet ") + l.named);
                ASSERT_FALSE(l.named.empty());
                const double named = std::stod(l.named);
                // The highest vapour inlet every version takes (the standard version's bound).
                const double bound =
                    std::floor(frame::UnitCoversion(maxVapourInlet, -1, units, frame::kTemperature) * 100) /
                    100;
                const bool aboveBound = named > bound;
                auto written = [](double t) {
                    char text[32];
                    std::snprintf(text, sizeof text, "%.2f", t);
                    return std::string(text);
                };
                // The dew limit with the vapour 10 K (18 F) above it, as far as the bound allows.
                const std::string vapour = written(std::min(named + (units == kUS ? 18 : 10), bound));
                auto typeAt = [&](const std::string& t) {
                    if (l.dew)
                        steps.type(t, vapour);
                    else
                        steps.type(dew40, t);
                };
                const std::string text = written(std::min(named, bound));
                typeAt(text);
                const CondenserRun run(steps);
                ratingtest::ExpectNoLibraryText(run.kept.texts());
                ASSERT_TRUE(run.ran) << (run.kept.notices.empty() ? "" : run.kept.notices.back().text);
                ASSERT_FALSE(run.result.records.empty());
                for (const frame::tResultRecord& record : run.result.records)
                    EXPECT_TRUE(rating::IsWarningList(record.lngErrCode))
                        << record.sModel << ": " << record.sErrText;
                if (aboveBound) continue;
                const std::string beyondText = written(named + 0.01);
                typeAt(beyondText);
                sampledb::KeptNotices beyond;
                EXPECT_FALSE(
                    CheckBeforeBalance(steps.request, steps.module, sampledb::SampleDatabase(), beyond.sink())
                        .ok)
                    << beyondText;
                ASSERT_EQ(beyond.notices.size(), 1u) << beyondText;
                ratingtest::ExpectNoLibraryText(beyond.texts());
                EXPECT_NE(beyond.notices[0].text.find(l.dew ? "The dew temperature "
                                                            : "The vapour inlet temperature "),
                          std::string::npos)
                    << beyond.notices[0].text;
            }
        }
}

}  // namespace
}  // namespace condenser
