// The Wills-Johnston shell-side pressure drop rates one shell pass only.  GLAVION and YR models
// carry two shell passes in their records, so under that pressure drop each of them blocks with
// W5525; the shell passes are the model's own, so the series run goes on and reaches the series'
// last model in both modes of the window.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "evaporator/evaporator_run.h"
#include "evaporator/run_preparation_e.h"
#include "evaporator/thermal_balance_e.h"
#include "frame/number_format.h"
#include "rating/warning_classes.h"
#include "replay_support.h"
#include "sample_database.h"
#include "series_run_support.h"

namespace evaporator {
namespace {

// Ethylene glycol (code 14) in one circuit; the refrigerant boxes 0 to 2 hold the liquid (or
// vapour) temperature, the subcooling and the dew temperature.
struct Case {
    const char* what;
    bool evaporator;
    const char* series;
    int flowIndex;
    int corrIndex;
    const char* passes;
    float refrigerantCode;
    const char* refrigerant;
    const char* concentration;
    float capacity, tin, tout, fouling;
    float liquid, subcooling, tdew, superheat;
    std::vector<std::string> models;  // the series' models of the mode with one circuit, in order
    const char* circuits = "1";
    float brineCode = 14;
};

// The inputs as the window settles them before its run: the mean refrigerant temperatures, the
// flow from the heat balance, the series' check values and the refrigerant selected.
EvaporatorInputs Settled(const Case& c, const automation::Object& module, const frame::ProductDatabase& db) {
    EvaporatorInputs in;
    in.boEvaporator = c.evaporator;
    evaptest::TypedConditions(c, in);
    in.sTubeMaterial = "CU";
    in.flowIndex = c.flowIndex;
    in.dpModelIndex = 2;  // Wills-Johnston
    in.corrIndex = c.corrIndex;
    in.rndMode = true;
    const std::vector<float>& table = c.evaporator ? evaptest::kEvapTable : evaptest::kHPTable;
    in.sngCheckValue.assign(26, 0.0f);
    std::copy(table.begin(), table.end(), in.sngCheckValue.begin());

    int32_t lngErr = 0;
    std::string sErrMsg;
    const MeanRefTemperatures mean = CalculateMeanRefTemperatures(
        module, c.evaporator, c.refrigerantCode, {c.liquid, c.subcooling, c.tdew}, 0, lngErr, sErrMsg);
    EXPECT_EQ(mean.outcome, MeanRefTemperatures::Computed) << c.what << ": " << sErrMsg;
    in.sngRefValue[ref::kTstart] = mean.tstart;
    in.sngRefValue[ref::kTmean] = mean.tmean;
    evaptest::WindowUnits();
    EXPECT_TRUE(CalculateThermalBalance(module, 2, in, in.sngBrineDensity, lngErr, sErrMsg))
        << c.what << ": " << sErrMsg;
    EXPECT_TRUE(SelectRunRefrigerant(module, c.refrigerantCode, lngErr, sErrMsg).has_value()) << c.what;
    sampledb::KeptNotices seriesNotices;
    AssignSeriesCheckValues(db, in.sSeries, in.sngCheckValue, seriesNotices.sink());
    return in;
}

TEST(ShellPassesRun, ModelsOfTwoShellPassesBlockAndTheRunReachesTheLastModel) {
    const Case cases[] = {
        {"DX evaporator",
         true,
         "GLAVION",
         1,
         1,
         "-",
         5121,
         "R449A",
         "60",
         59705,
         -5.8f,
         -7.8f,
         0.000025f,
         48.1f,
         6.3f,
         -22.5f,
         0.4f,
         {"GLAVION 40_", "GLAVION 60_", "GLAVION 90_", "GLAVION 130_", "GLAVION 180_"}},
        {"heat pump",
         false,
         "YR",
         1,
         3,
         "8",
         58,
         "R1270",
         "28.4",
         107251,
         44.7f,
         50.9f,
         0.00002f,
         113.1f,
         0,
         65,
         0,
         {"YR-50", "YR-75", "YR-110"}},
    };
    automation::Object module = evaptest::Module();
    const frame::ProductDatabase& db = evaptest::Products();
    for (const Case& c : cases) {
        const EvaporatorInputs in = Settled(c, module, db);
        sampledb::KeptNotices kept;
        EvaporatorRunHooks hooks;
        hooks.notify = kept.sink();
        std::vector<std::string> reached;
        hooks.progress = [&reached](const std::string& model) { reached.push_back(model); };
        const EvaporatorRunResult run = RunEvaporatorSeries(in, module, db, hooks);

        EXPECT_FALSE(run.failed) << c.what;
        EXPECT_EQ(reached, c.models) << c.what;
        for (const auto& n : kept.notices)
            EXPECT_EQ(n.text.find("End of calculation"), std::string::npos) << c.what << ": " << n.text;
        int twoPasses = 0;
        for (const frame::tResultRecord& r : run.records) {
            if (r.sModel.empty()) continue;
            EXPECT_NE(r.iStatus, rating::status::kStop) << c.what << " " << r.sModel << ": " << r.sErrText;
            EXPECT_TRUE(r.lngErrCode == 0 || r.lngErrCode == calc::kBlocking)
                << r.sModel << ": " << r.lngErrCode;
            // The one item names the model's two shell passes.
            if (r.sErrText.rfind("W5525", 0) == 0) {
                EXPECT_EQ(r.sErrText, "W5525_2_-1E+35_18") << c.what << " " << r.sModel;
                EXPECT_EQ(r.iStatus, rating::status::kBlocked) << c.what << " " << r.sModel;
                ++twoPasses;
            }
        }
        EXPECT_GT(twoPasses, 0) << c.what << ": no model reached the Wills-Johnston pressure drop";
    }
}

}  // namespace
}  // namespace evaporator
