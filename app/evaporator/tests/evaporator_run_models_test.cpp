// DX evaporator series runs on window inputs where one model's own rating reaches a state it
// cannot rate (its evaporation start near the secondary-fluid inlet, a zone without a
// secondary-fluid temperature change, an outlet estimate at the freezing point, a dew
// temperature the search raises above the liquid line, a superheat that leaves no temperature
// difference): that model blocks with a code outside the window's stop list whose text exists,
// and the run goes on to the last model of the series.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "calc/status.h"
#include "evaporator/evaporator_tables.h"
#include "evaporator/input_checks_e.h"
#include "evaporator/run_preparation_e.h"
#include "frame/warning_texts.h"
#include "rating/result_status.h"
#include "rating/warning_classes.h"
#include "replay_support.h"
#include "series_run_support.h"
#include "unit_table_fixture.h"

namespace evaporator {
namespace {

// A window case: the choices and the values as a user types them (SI units; the search of the
// dew temperature on, as the window starts), and the model the case is about with the code it
// blocks with ("" rated).
struct WindowCase {
    const char* what;
    const char* series;
    const char* circuits;
    const char* passes;  // "-" from the database
    float brineCode;
    const char* concentration;
    float refrigerantCode;
    const char* refrigerant;
    float capacity, tin, tout, fouling;
    float liquid, subcooling, tdew, superheat;
    bool rnd;
    const char* lastModel;  // the series' last model for these circuits
    const char* model;
    const char* code;
    float oil = 0, oilViscosity = 0.001f;  // the oil frame: % by mass, Pa s
};

// The window's checks judge their limits at the decimals of the units table: the runs of the window's
// inputs have one.
class EvaporatorRunModels : public ratingtest::UnitTableTest {};

// The inputs as the window hands them to the run: the mode's check values with the series' own,
// the vapour velocity of the series, the flow from the heat balance.
EvaporatorInputs WindowInputs(const WindowCase& c, const automation::Object& module) {
    EvaporatorInputs in = evaptest::Inputs(true, module);
    evaptest::TypedConditions(c, in);
    in.corrIndex = 1;
    in.rndMode = c.rnd;
    in.sngOilValue = {c.oil, c.oilViscosity};
    std::vector<float> cv = in.sngCheckValue;
    float velocity = 1;
    std::string message;
    CheckSeriesVSTMin(velocity, in.sSeries, c.tdew, c.tout, c.rnd, 0, message);
    cv[6] *= velocity;
    AssignSeriesCheckValues(evaptest::Products(), in.sSeries, cv, {});
    in.sngCheckValue = cv;
    int32_t lngErr = 0;
    std::string sErrMsg;
    EXPECT_TRUE(CalculateThermalBalance(module, 2, in, in.sngBrineDensity, lngErr, sErrMsg)) << sErrMsg;
    return in;
}

// The codes of a warning list "code_value_limit_kind/...".
std::vector<std::string> Codes(const std::string& list) {
    std::vector<std::string> codes;
    for (size_t start = 0; start < list.size();) {
        size_t end = list.find('/', start);
        if (end == std::string::npos) end = list.size();
        codes.push_back(list.substr(start, list.find('_', start) - start));
        start = end + 1;
    }
    return codes;
}

bool IsStopCode(const std::string& code) {
    const auto& stop = EvaporatorStopCodes();
    return std::find(stop.begin(), stop.end(), code) != stop.end();
}

// The blocking codes (W5) of a list.
std::vector<std::string> BlockingCodes(const std::string& list) {
    std::vector<std::string> codes;
    for (const std::string& code : Codes(list))
        if (code.rfind("W5", 0) == 0) codes.push_back(code);
    return codes;
}

// The run, with the case's R&D setting, reaches the series' last model and does not fail.
void ExpectRunReachesTheLastModel(const WindowCase& c, const evaptest::SeriesRun& run) {
    EXPECT_FALSE(run.result.failed);
    EXPECT_EQ(run.visited.empty() ? std::string() : run.visited.back(), c.lastModel);
}

// In R&D, where every record is kept: each model is rated, or blocked by W5 codes none of which
// is in the stop list; the case's model has its code.
void ExpectEveryModelRatedOrBlocked(const WindowCase& c, const evaptest::SeriesRun& run) {
    ExpectRunReachesTheLastModel(c, run);
    bool found = false;
    for (const auto& r : run.result.records) {
        SCOPED_TRACE(r.sModel + " " + std::to_string(r.lngErrCode) + " " + r.sErrText);
        EXPECT_NE(r.iStatus, rating::status::kStop);
        EXPECT_TRUE(r.lngErrCode == 0 || r.lngErrCode == calc::kBlocking);
        const std::vector<std::string> blocking = BlockingCodes(r.sErrText);
        EXPECT_EQ(blocking.empty(), r.lngErrCode == 0);
        for (const std::string& code : blocking) EXPECT_FALSE(IsStopCode(code)) << code;
        if (r.sModel != c.model) continue;
        found = true;
        EXPECT_EQ(blocking.empty() ? std::string() : blocking.back(), c.code);
    }
    EXPECT_TRUE(found) << c.model;
}

// clang-format off
const WindowCase kCases[] = {
    // The evaporation starts just below the secondary-fluid inlet, the outlet's margin above it
    // reaches the inlet in a try of the first pass: the search goes on from there and ends where
    // the superheat no longer fits (W0539 before W5545), or where the end has no temperature
    // difference left at the outlet (W5503).
    {"evaporation start just below the inlet, R290", "SELBAR2", "2", "-", 18, "4.5", 52, "R290",
     58835, 7.1f, 6.1f, 6.6e-05f, 59.9f, 0.6f, -3, 5.8f, false, "SELBAR2 280", "SELBAR2 200", "W5545"},
    {"evaporation start just below the inlet, R1233zd(E)", "YR", "2", "-", 21, "16.3", 5127, "R1233zd(E)",
     149492, 15.1f, 13.1f, 7.2e-05f, 35.6f, 9.1f, 7, 4, true, "YR-210", "YR-210", "W5503"},
    // The secondary fluid's span over the evaporating zone vanishes: F is 1 and the rating goes on.
    {"zone without a secondary-fluid span, R407F", "SELBAR2", "1", "-", 17, "57.5", 1008, "R407F",
     8344, -7.9f, -12, 7.1e-05f, 36.8f, 7.4f, -16, 3.2f, false, "SELBAR2 100", "SELBAR2 70", ""},
    {"zone without a secondary-fluid span, R404A", "SELBAR3", "2", "8", 14, "17", 1001, "R404A",
     195510.7f, 8, 3, 7.9e-05f, 35.5f, 4.1f, -3, 1.9f, true, "SELBAR3 420", "SELBAR3 420", "W5503"},
    // The evaporation starts above the inlet at the given dew temperature 2.6 C, which the search
    // raises until the capacity is met.
    {"evaporation start above the inlet at the starting dew temperature, R600a", "YR", "2", "-", 1, "", 53, "R600a",
     84487, 14.7f, 13, 7.2e-05f, 39, 5.6f, 2.6f, 3.3f, true, "YR-210", "YR-150", ""},
    // The balance of a pass with far more duty than required puts the estimate of the secondary
    // fluid's mean temperature at its freezing point.
    {"mean estimate at the freezing point, water", "YR", "2", "-", 1, "", 5121, "R449A",
     200600, 13.7f, 3.9f, 4.3e-05f, 20.6f, 6.8f, -5.5f, 2.1f, true, "YR-210", "YR-210", "W5569"},
    // The search raises the dew temperature above the 13.6 C of the liquid entering the valve.
    {"dew temperature searched above the liquid line, R1270", "SELBAR3", "2", "-", 21, "21.3", 58, "R1270",
     27500, 19.3f, 16.9f, 4.3e-05f, 21.3f, 7.7f, 7.2f, 2.5f, true, "SELBAR3 420", "SELBAR3 160", "W5581"},
    // Superheat equal to the difference between the water inlet and the dew temperature (YR's
    // superheat factor is 1): 12 - 2.5 = 9.5, 12 - 4 = 8, 10 - 3 = 7.
    {"superheat 9.5 K at its limit", "YR", "1", "-", 1, "", 81, "R134a",
     171800, 12, 7, 4.3e-05f, 35.5f, 3, 2.5f, 9.5f, true, "YR-110", "YR-110", "W5580"},
    {"superheat 8 K at its limit", "YR", "1", "-", 1, "", 81, "R134a",
     171800, 12, 7, 4.3e-05f, 35.5f, 3, 4, 8, true, "YR-110", "YR-50", "W5580"},
    {"superheat 7 K at its limit", "YR", "1", "-", 1, "", 81, "R134a",
     171800, 10, 7, 4.3e-05f, 35.5f, 3, 3, 7, true, "YR-110", "YR-75", "W5580"},
    // Oil in the refrigerant: the search lowers its dew temperature below the refrigerant's
    // tables (-70 C) to start the evaporation below the secondary fluid.
    {"oil, search below the tables, R1233zd(E)", "GLAVION", "1", "-", 18, "23.7", 5127, "R1233zd(E)",
     6083, -13.2f, -16.5f, 7.4e-05f, 42.8f, 0.5f, -26.2f, 6.4f, false, "GLAVION 180_", "GLAVION 40_", "W5582",
     13.4f, 0.326f},
    {"oil, search below the tables, R134a", "GLAVION", "1", "-", 16, "57", 81, "R134a",
     62947, -21, -25.2f, 2e-05f, 51, 3.7f, -27.9f, 1.5f, false, "GLAVION 180_", "GLAVION 90_", "W5582",
     16.1f, 0.504f},
    // The search finds the capacity above the highest dew temperature allowed (15 C) for the two
    // largest models only: they block, and the run does not end at the first of them.
    {"dew temperature found above the window, R449A", "YS", "2", "-", 15, "35.4", 5121, "R449A",
     52546, 20.3f, 17.1f, 4.5e-05f, 47.2f, 3.6f, 13.5f, 1.2f, true, "YS 273-_", "YS 219L-_", "W5584"},
    // An outlet estimate of the iteration puts the mean water temperature of the evaporating zone
    // below 0 C, where water has no properties: the model blocks with that estimate.
    {"zone mean estimate below freezing, water, R455A", "SELBAR2", "2", "-", 1, "", 5158, "R455A",
     20205, 9.4f, 3.9f, 7.2e-05f, 37, 8.7f, -5.2f, 8.6f, false, "SELBAR2 280", "SELBAR2 100", "W5569"},
    // The liquid entering the valve at 160 - 5 = 155 C holds more heat than the saturated vapour at
    // the dew pressure of 5.5 C (a quality of 1.025 on the tables, meridel/tests/
    // evap_superheating_zone_test.cpp): the model blocks with W5588, never with W5581.
    {"liquid entering the valve hotter than the saturated vapour, R1233zd(E)", "YR", "1", "-", 18, "27.4", 5127,
     "R1233zd(E)", 1109, 7.6f, 7.5f, 0.0005f, 160, 5, 5.5f, 0.9f, true, "YR-110", "YR-110", "W5588"},
    // Oil in the refrigerant with an oil viscosity of 0 (the box's lower bound): the liquid of oil
    // and refrigerant has no viscosity, and each model blocks where it would rate the evaporation.
    {"oil viscosity 0 with oil, R454B", "YS", "2", "-", 20, "0", 5143, "R454B",
     30809, 23, 17.2f, 0.0005f, 29.8f, 9.7f, 3.1f, 1.4f, true, "YS 273-_", "YS 168-_", "W5590", 10.34f, 0},
    // Eight refrigerant passes of a refrigerant entering the valve near its critical point: the
    // model's tube-side pressure drop puts the start of evaporation where the refrigerant's tables
    // end, and that model blocks.
    {"evaporation start beyond the tables, R1234yf, 8 passes", "GLAVION", "1", "8", 20, "41", 5118, "R1234yf",
     1104, 2.6f, 2.5f, 2e-05f, 91.1f, 0, -17.4f, 0.7f, true, "GLAVION 180_", "GLAVION 60_", "W5591", 7.45f, 0.531f},
};
// clang-format on

TEST_F(EvaporatorRunModels, EveryModelIsRatedOrBlockedAndTheRunReachesTheLast) {
    const automation::Object module = evaptest::Module();
    for (const WindowCase& c : kCases) {
        SCOPED_TRACE(c.what);
        EvaporatorInputs in = WindowInputs(c, module);
        ExpectRunReachesTheLastModel(c, evaptest::SeriesRun(in, module));
        in.rndMode = true;
        ExpectEveryModelRatedOrBlocked(c, evaptest::SeriesRun(in, module));
    }
}

// A user's database with carbon-steel (CS) rows of the YS series, whose tubes of 12.7 mm are
// wider than the baffle hole of 10.2 mm the run writes for carbon-steel tubes: every model blocks
// with W5544, the hole and the tube diameter, a code outside the stop list whose text exists, and
// the run reaches the series' last model.
TEST_F(EvaporatorRunModels, CarbonSteelTubesWiderThanTheirBaffleHoleBlockAndTheRunGoesOn) {
    const sampledb::ChangedSample changed(
        {"CREATE TEMP TABLE cs AS SELECT * FROM E_Models WHERE Series = 'YS'",
         "UPDATE cs SET TubeMaterial = 'CS'", "INSERT INTO E_Models SELECT * FROM cs"});
    // clang-format off
    const WindowCase c{"carbon-steel tubes, R507", "YS", "2", "-", 14, "10", 80, "R507",
                       64921.9f, 13.47f, 7.56f, 1.23e-05f, 31.49f, 5.57f, 1.902f, 3.41f, true,
                       "YS 273-_", "YS 168-_", "W5544"};
    // clang-format on
    const automation::Object module = evaptest::Module();
    EvaporatorInputs in = WindowInputs(c, module);
    in.sTubeMaterial = "CS";
    sampledb::KeptNotices kept;
    std::vector<std::string> visited;
    EvaporatorRunHooks hooks;
    hooks.notify = kept.sink();
    hooks.progress = [&visited](const std::string& model) { visited.push_back(model); };
    const EvaporatorRunResult result = RunEvaporatorSeries(in, module, changed.db(), hooks);
    EXPECT_FALSE(result.failed);
    EXPECT_EQ(visited.empty() ? std::string() : visited.back(), c.lastModel);
    EXPECT_EQ(result.records.size(), visited.size());
    for (const auto& r : result.records) {
        SCOPED_TRACE(r.sModel);
        EXPECT_NE(r.iStatus, rating::status::kStop);
        EXPECT_EQ(r.lngErrCode, calc::kBlocking);
        EXPECT_EQ(r.sErrText, "W5544_0.0102_0.0127_11");
        // the code's text from the database (this program loads no unit files to fill its values)
        ASSERT_EQ(r.sWarnings.size(), 1u);
        EXPECT_TRUE(r.sWarnings[0].starts_with("[W5544]Baffle hole diameter")) << r.sWarnings[0];
    }
}

// The values the blocks of the search and of the evaporation start name, against numbers apart
// from the rating: the liquid entering the valve at 21.3 - 7.7 = 13.6 C, below its bubble point
// wherever R1270, a single substance, has its dew temperature above 13.6 C; the refrigerant
// tables' lowest temperature -70 C (fluxen/data/refrigerants); the evaporator's highest dew
// temperature 15 C (data/checks/echk.txt); a text without values where none is named.
TEST_F(EvaporatorRunModels, BlocksOfTheSearchNameTrueValues) {
    const automation::Object module = evaptest::Module();
    constexpr double kUnnamed = -1e35, kTablesLowestT = -70, kHighestDew = 15;
    for (const WindowCase& c : kCases) {
        const std::string code = c.code;
        if (code != "W5581" && code != "W5582" && code != "W5584" && code != "W5591") continue;
        SCOPED_TRACE(c.what);
        EvaporatorInputs in = WindowInputs(c, module);
        in.rndMode = true;
        const evaptest::SeriesRun run(in, module);
        const auto r = std::find_if(run.result.records.begin(), run.result.records.end(),
                                    [&](const frame::tResultRecord& x) { return x.sModel == c.model; });
        ASSERT_NE(r, run.result.records.end());
        const size_t at = r->sErrText.find(code + "_");
        ASSERT_NE(at, std::string::npos) << r->sErrText;
        const std::vector<std::string> item =
            frame::SplitText(r->sErrText.substr(at, r->sErrText.find('/', at) - at), '_');
        ASSERT_EQ(item.size(), 4u) << r->sErrText;
        const double value = std::stod(item[1]), limit = std::stod(item[2]);
        if (code == "W5581") {
            EXPECT_NEAR(limit, c.liquid - c.subcooling, 1e-5);
            EXPECT_GT(value, c.liquid - c.subcooling);
            EXPECT_EQ(item[3], "1");
        } else if (code == "W5582") {
            EXPECT_LT(value, kTablesLowestT);
            EXPECT_EQ(limit, kUnnamed);
        } else if (code == "W5584") {
            EXPECT_EQ(limit, kHighestDew);
            EXPECT_GT(value, kHighestDew);
        } else {
            EXPECT_EQ(value, kUnnamed);
            EXPECT_EQ(limit, kUnnamed);
        }
    }
}

// Co-current flow in two refrigerant passes with the R&D choices of the window: the superheating
// zone's end at the model's own estimate of the secondary-fluid outlet lies below the freezing
// point, where the fluid has no properties: that model blocks and the run goes on.
TEST_F(EvaporatorRunModels, ACoCurrentOutletEstimateBelowFreezingBlocksTheModelOnly) {
    const automation::Object module = evaptest::Module();
    // clang-format off
    const WindowCase c = {"co-current outlet estimate below freezing, R452B", "YR", "2", "2", 19, "0", 5131,
                          "R452B", 66317, 16.9f, 10.8f, 2.3e-05f, 52.8f, 0.4f, 0.6f, 0.4f, true, "YR-210",
                          "YR-150", "W5569"};
    // clang-format on
    EvaporatorInputs in = WindowInputs(c, module);
    in.flowIndex = 1;
    in.corrIndex = 2;
    in.dpModelIndex = 1;
    in.excludeLowTCorrection = true;
    in.sngRefValue[ref::kTstart] = -0.3154127f;
    in.sngRefValue[ref::kTmean] = 0.1422937f;
    in.sngRefValue[ref::kFouling] = 2e-06f;
    ExpectEveryModelRatedOrBlocked(c, evaptest::SeriesRun(in, module));
}

// At the given dew temperature (no search) the models whose evaporation starts at or just below
// the inlet in a try are judged by the balance the outlet's range gives, not by the input check's
// W5563: SELBAR2 200, whose try's evaporation start reached the inlet, rates on that balance; YR-210,
// whose range holds none, blocks as an outlet iteration that cannot go on (only the outlet's margin
// reaches the inlet).
TEST_F(EvaporatorRunModels, AtTheGivenDewTemperatureTheOutletMarginBlocksTheModelOnly) {
    const automation::Object module = evaptest::Module();
    for (WindowCase c : {kCases[0], kCases[1]}) {
        SCOPED_TRACE(c.what);
        const bool selbar = std::string(c.series) == "SELBAR2";
        c.code = selbar ? "" : "W5537";
        if (selbar) c.model = "SELBAR2 200";
        EvaporatorInputs in = WindowInputs(c, module);
        in.chkResult = false;
        in.rndMode = true;
        ExpectEveryModelRatedOrBlocked(c, evaptest::SeriesRun(in, module));
    }
}

}  // namespace
}  // namespace evaporator
