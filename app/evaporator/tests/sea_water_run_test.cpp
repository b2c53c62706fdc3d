// A DX evaporator cooling sea water close to its freezing point, rated over a whole series on the
// sample database: the walls of the smaller models fall below 0 C, where sea water is still
// liquid, so every model is rated and the freezing-point items name sea water's freezing point.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "calc/fluid_selection.h"
#include "evaporator/evaporator_run.h"
#include "evaporator/thermal_balance_e.h"
#include "frame/program_state.h"
#include "rating/warning_classes.h"
#include "replay_support.h"
#include "sample_database.h"
#include "series_run_support.h"

namespace evaporator {
namespace {

// Sea water of 3.5 % salt freezes at -1.912874 C: the UNESCO formula at practical salinity
// 35 x 35 / 35.16504 = 34.83573, (-0.0575 + 1.710523E-3 x 34.83573^0.5 - 2.154996E-4 x 34.83573)
// x 34.83573.  The warning items give it with two decimals.
const std::string kSeaWaterFreezing = "-1.91";

// The items of a warning text ("W0571_-3.10_-1.91_1/W0575_...") that carry `code`, each as its
// fields after the code.
std::vector<std::vector<std::string>> Items(const std::string& text, const std::string& code) {
    std::vector<std::vector<std::string>> items;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('/', start), text.size());
        const std::string item = text.substr(start, end - start);
        if (item.rfind(code + "_", 0) == 0) {
            std::vector<std::string> fields;
            for (std::size_t p = code.size() + 1; p <= item.size();) {
                const std::size_t q = std::min(item.find('_', p), item.size());
                fields.push_back(item.substr(p, q - p));
                p = q + 1;
            }
            items.push_back(fields);
        }
        start = end + 1;
    }
    return items;
}

// SELBAR-E, one circuit, R134a at -3 C dew, sea water from 6 to 2 C: the series' five models.
TEST(SeaWaterRun, WallsBelowZeroAreRatedAndTheRunReachesTheLastModel) {
    const struct {
        float capacity;
        const char* code;  // the freezing-point item some model carries
        bool below;        // W0571: the wall at or below the freezing point; W0570: within 1 K above
    } cases[] = {{20000, "W0571", true}, {40000, "W0570", false}};
    automation::Object module = evaptest::Module();
    const frame::ProductDatabase& db = sampledb::SampleDatabase();
    frame::g.gdbProducts = std::shared_ptr<frame::ProductDatabase>(const_cast<frame::ProductDatabase*>(&db),
                                                                   [](frame::ProductDatabase*) {});
    for (const auto& c : cases) {
        EvaporatorInputs in;
        in.sSeries = "SELBAR-E";
        in.sNC = "1";
        in.sTubeMaterial = "CU";
        in.brineCode = calc::kSeaWater;
        in.refrigerantCode = 81;
        in.sRefrigerant = "R134a";
        in.sngCapacity = c.capacity;
        in.sngBrineFouling = 0.000043f;
        in.sngBrineTin = 6;
        in.sngBrineTout = 2;
        in.sngRefValue = {40, 3, -3, 0, 0, 5, 0};
        // The check values of data/checks/echk.txt, lines 0 to 19.
        in.sngCheckValue = {0.00002f, 0.0005f, 0.5f, 0.01f, 0.01f, 10,   2,    20,   0.6f, -999, -30, 15, 2,
                            -10,      -30,     20,   10,    -999,  -999, -999, -999, 0,    0,    0,   0,  0};
        in.rndMode = true;
        int32_t lngErr = 0;
        std::string sErrMsg;
        evaptest::WindowUnits();
        ASSERT_TRUE(CalculateThermalBalance(module, 2, in, in.sngBrineDensity, lngErr, sErrMsg)) << sErrMsg;

        sampledb::KeptNotices kept;
        EvaporatorRunHooks hooks;
        hooks.notify = kept.sink();
        int rated = 0;
        hooks.beforeRating = [&rated](const std::vector<float>&, const std::vector<float>&) { ++rated; };
        const EvaporatorRunResult run = RunEvaporatorSeries(in, module, db, hooks);

        EXPECT_FALSE(run.failed) << c.capacity;
        EXPECT_EQ(rated, 5) << c.capacity;
        ASSERT_EQ(run.records.size(), 5u) << c.capacity;
        EXPECT_EQ(run.records.back().sModel, "SELBAR-E 260") << c.capacity;
        for (const auto& n : kept.notices)
            EXPECT_EQ(n.text.find("End of calculation"), std::string::npos) << c.capacity << ": " << n.text;
        int items = 0;
        for (const frame::tResultRecord& r : run.records) {
            EXPECT_NE(r.iStatus, rating::status::kStop) << r.sModel << ": " << r.sErrText;
            EXPECT_TRUE(r.lngErrCode == 0 || r.lngErrCode == 500000) << r.sModel << ": " << r.lngErrCode;
            for (const auto& f : Items(r.sErrText, c.code)) {
                ++items;
                ASSERT_EQ(f.size(), 3u) << r.sErrText;
                const double wall = std::atof(f[0].c_str());
                if (c.below) {
                    EXPECT_EQ(f[1], kSeaWaterFreezing) << r.sErrText;
                    EXPECT_LE(wall, -1.91) << r.sErrText;
                } else {
                    EXPECT_EQ(f[1], "-0.91") << r.sErrText;  // one kelvin above the freezing point
                    EXPECT_GT(wall, -1.91) << r.sErrText;
                    EXPECT_LT(wall, -0.91) << r.sErrText;
                }
            }
        }
        EXPECT_GT(items, 0) << c.capacity << " kW: no " << c.code;
    }
}

}  // namespace
}  // namespace evaporator
