// Refrigerant states beyond the fluid library's tables, called by name at the limits: the liquid
// entering a DX evaporator's valve below its bubble point at the dew pressure (no inlet quality),
// that liquid below the liquid table's coldest temperature or between the end of the saturation
// table and the critical point, and the vapour entering a heat-pump condenser or a desuperheater
// hotter than the vapour table holds under its pressure.  Each blocks with its item before the
// rating asks the library for the state, never with the library's invalid-property failure; one
// step inside the limit passes that check.  The limits are read from the reference tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "brine_table.h"
#include "calc/status.h"
#include "evap_fixture.h"
#include "hp_fixture.h"
#include "limit_item_support.h"

namespace {

using evap_test::kUnset;

constexpr int32_t kBlocked = 500000;

using meridel::test::ItemNumber;
using meridel::test::ItemOf;

struct Rated {
    int32_t lngErr;
    std::string sErrMsg;
};

// R134a, water 12 -> 7 C, 80 kW, dew 2 C: the DX rating by name with the liquid temperature and
// the subcooling given.
Rated RateDx(const char* method, float liquid, float subcooling) {
    const evap_test::Duty d{
        &fluid_tables::R134a(), 1, kUnset, "Water", 80000, 12, 7, 2, 5, liquid, subcooling, 0};
    evap_test::EvapWindow w;
    int16_t tube = 2, shell = 1;
    w.o.call("SetFluid_CAS", d.refrigerant->code, kUnset, tube, w.lngErr, w.sErrMsg);
    w.o.call("SetFluid_CAS", d.brineCode, d.concentration, shell, w.lngErr, w.sErrMsg);
    w.Rate(method, evap_test::Inputs(evap_test::Model{}, d), evap_test::CheckValues());
    return {w.lngErr, w.sErrMsg};
}

const char* const kDxMethods[] = {"MakeEvapRatingNEW", "MakeEvapRating"};

// A liquid fed 5 K above the dew temperature (the least the evaporator takes) and subcooled by 5 K
// enters the valve at the dew temperature, the bubble point of a pure fluid at the dew pressure:
// a written step more subcooling leaves it below the bubble point.
TEST(HeldStates, DxLiquidBelowTheBubblePointAtTheDewPressureBlocksWithoutInletQuality) {
    const auto& f = fluid_tables::R134a();
    const float dew = 2, liquid = dew + 5, subcooling = 5.01f;
    // The tables: the pure fluid's bubble point at the dew pressure is the dew temperature.
    const double bubble = f.TBubble(f.pDew(dew));
    ASSERT_NEAR(bubble, dew, 1e-3);
    ASSERT_LT(liquid - subcooling, bubble);
    ASSERT_GT(liquid - 4.99f, bubble);
    for (const char* method : kDxMethods) {
        SCOPED_TRACE(method);
        const Rated r = RateDx(method, liquid, subcooling);
        EXPECT_NE(r.lngErr, calc::kPropertyNotHeld) << r.sErrMsg;
        EXPECT_EQ(r.lngErr, kBlocked) << r.sErrMsg;
        const std::string item = ItemOf(r.sErrMsg, "W5581");
        ASSERT_FALSE(item.empty()) << r.sErrMsg;
        EXPECT_NEAR(ItemNumber(item, 1), dew, 1e-6);
        EXPECT_NEAR(ItemNumber(item, 2), liquid - subcooling, 1e-4);
        // One step less subcooling: the liquid enters above the bubble point, as a mixture.
        const Rated inside = RateDx(method, liquid, 4.99f);
        EXPECT_NE(inside.lngErr, calc::kPropertyNotHeld) << inside.sErrMsg;
        EXPECT_EQ(ItemOf(inside.sErrMsg, "W5581"), "") << inside.sErrMsg;
    }
}

// The subcooled liquid entering the valve beyond the liquid table: colder than its first
// temperature (too much subcooling, W5022), or between the end of the saturation table and the
// critical point on an isobar above the liquid table's top (too little, W5009).  The item's limit
// is the subcooling that reaches the table's end.
TEST(HeldStates, DxSubcooledLiquidBeyondTheLiquidTableBlocksWithTheSubcoolingLimit) {
    const auto& f = fluid_tables::R134a();
    const double coldest = f.number("T_min_table");
    const double lastSaturated = f.sat.rows().back()[f.sat.column("T")];
    ASSERT_GT(f.pBubble(lastSaturated), f.number("p_max_table"));  // above the liquid table's top isobar
    const float liquid = 7, hot = static_cast<float>(lastSaturated) + 0.5f;
    struct Case {
        const char* name;
        float liquid, subcooling;
        const char* code;
        double limit;  // the subcooling at the table's end
    };
    const Case cases[] = {
        {"below the coldest liquid", liquid, liquid - static_cast<float>(coldest) + 0.01f, "W5022",
         liquid - coldest},
        {"beyond the saturation table", hot, 0, "W5009", hot - lastSaturated},
        {"a step short of the saturation table's end", hot, 0.49f, "W5009", hot - lastSaturated},
    };
    for (const char* method : kDxMethods)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(method) + ": " + c.name);
            const Rated r = RateDx(method, c.liquid, c.subcooling);
            EXPECT_NE(r.lngErr, calc::kPropertyNotHeld) << r.sErrMsg;
            EXPECT_EQ(r.lngErr, kBlocked) << r.sErrMsg;
            const std::string item = ItemOf(r.sErrMsg, c.code);
            ASSERT_FALSE(item.empty()) << r.sErrMsg;
            EXPECT_NEAR(ItemNumber(item, 1), c.subcooling, 0.005);
            EXPECT_NEAR(ItemNumber(item, 2), c.limit, 0.006);
        }
    // One step inside either end: the library holds the liquid and no subcooling item is written.
    for (const char* method : kDxMethods) {
        SCOPED_TRACE(method);
        for (const Rated& r : {RateDx(method, liquid, liquid - static_cast<float>(coldest) - 0.01f),
                               RateDx(method, hot, 0.51f)}) {
            EXPECT_NE(r.lngErr, calc::kPropertyNotHeld) << r.sErrMsg;
            EXPECT_EQ(ItemOf(r.sErrMsg, "W5022"), "") << r.sErrMsg;
            EXPECT_EQ(ItemOf(r.sErrMsg, "W5009"), "") << r.sErrMsg;
        }
    }
}

// R134a heat pump at 45 kW, water 40 -> 45 C, dew 50 C, with the largest inlet temperature of the
// check values above every table, so that the vapour table's end is what the inlet meets.
Rated RateHp(const char* method, float find, float superheat) {
    hp_test::HpDuty d{&fluid_tables::R134a(), 45000, 40, 45, 50, superheat, 3, find, true};
    auto checks = hp_test::HpCheckValues();
    checks[hp_test::hcv::kInletTMax] = 400;
    evap_test::EvapWindow w;
    hp_test::SelectHp(w, *d.refrigerant);
    w.Rate(method, hp_test::HpInputs(evap_test::Model{}, d), checks);
    return {w.lngErr, w.sErrMsg};
}

TEST(HeldStates, HeatPumpVapourInletBeyondTheVapourTableBlocksWithTheHottestVapourHeld) {
    const auto& f = fluid_tables::R134a();
    const float dew = 50;
    const auto [low, high] = f.hottestVapourAround(f.pDew(dew));
    ASSERT_GT(low, dew + 100);
    for (const char* method : {"MakeCondRatingNEW", "MakeCondRating"})
        for (float find : {0.0f, 1.0f}) {
            SCOPED_TRACE(std::string(method) + (find != 0 ? " with the dew search" : ""));
            const float beyond = static_cast<float>(high) - dew + 0.01f;
            const Rated r = RateHp(method, find, beyond);
            EXPECT_NE(r.lngErr, calc::kPropertyNotHeld) << r.sErrMsg;
            EXPECT_EQ(r.lngErr, kBlocked) << r.sErrMsg;
            const std::string item = ItemOf(r.sErrMsg, "W5021");
            ASSERT_FALSE(item.empty()) << r.sErrMsg;
            EXPECT_NEAR(ItemNumber(item, 1), dew + beyond, 0.005);
            EXPECT_GE(ItemNumber(item, 2), low - 0.005);
            EXPECT_LE(ItemNumber(item, 2), high + 0.005);
            // A step inside the coldest end the table may have there: held, no inlet item.
            const Rated inside = RateHp(method, find, static_cast<float>(low) - dew - 0.01f);
            EXPECT_NE(inside.lngErr, calc::kPropertyNotHeld) << inside.sErrMsg;
            EXPECT_EQ(ItemOf(inside.sErrMsg, "W5021"), "") << inside.sErrMsg;
        }
}

}  // namespace

// A heat pump heating calcium chloride brine (20 %), whose table ends at 40 C, from 30 C: the
// rating asks the brine at the mean of the entered ends, which an outlet a written step beyond
// 50 C takes past the table's end.  It blocks with W5585, the outlet and the table's end, not with
// the library's failure; a step inside, the entered ends are held.
TEST(HeldStates, HeatPumpBrineMeanBeyondItsTableBlocksWithTheTablesEnd) {
    const double end = meridel::test::BrineTable("MCA", 0.2).hottest();
    constexpr float inlet = 30;
    const float outlets[] = {static_cast<float>(2 * end) - inlet + 0.01f,
                             static_cast<float>(2 * end) - inlet - 0.01f};
    for (const char* method : {"MakeCondRatingNEW", "MakeCondRating"})
        for (float find : {0.0f, 1.0f})
            for (float outlet : outlets) {
                SCOPED_TRACE(std::string(method) + (find != 0 ? " with the dew search" : "") + " to " +
                             std::to_string(outlet));
                hp_test::HpDuty d{&fluid_tables::R134a(), 45000, inlet, outlet, 60, 20, 3, find, true};
                auto s = hp_test::HpInputs(evap_test::Model{}, d);
                s[hp_test::hin::kWaterCode] = 18;
                s[hp_test::hin::kBrineConcentration] = 20;
                const meridel::test::BrineTable brine("MCA", 0.2);
                const double mean = std::min((inlet + outlet) / 2.0, end);
                s[hp_test::hin::kWaterFlow] = static_cast<float>(
                    d.capacity / (brine.at(mean, "rho") * brine.at(mean, "cp") * (outlet - inlet)));
                evap_test::EvapWindow w;
                int16_t tube = 2, shell = 1;
                w.o.call("SetFluid_CAS", d.refrigerant->code, kUnset, tube, w.lngErr, w.sErrMsg);
                w.o.call("SetFluid_CAS", int32_t{18}, 20.0f, shell, w.lngErr, w.sErrMsg);
                w.Rate(method, s, hp_test::HpCheckValues());
                EXPECT_NE(w.lngErr, calc::kPropertyNotHeld) << w.sErrMsg;
                const std::string item = ItemOf(w.sErrMsg, "W5585");
                if (outlet < 2 * end - inlet) {
                    // The entered ends are held: no item names the entered outlet (one the
                    // iteration reaches beyond it is the model's own).
                    EXPECT_FALSE(!item.empty() && std::fabs(ItemNumber(item, 1) - outlet) < 0.005)
                        << w.sErrMsg;
                    continue;
                }
                EXPECT_EQ(w.lngErr, kBlocked) << w.sErrMsg;
                ASSERT_FALSE(item.empty()) << w.sErrMsg;
                EXPECT_NEAR(ItemNumber(item, 1), outlet, 0.005);
                EXPECT_NEAR(ItemNumber(item, 2), end, 0.005);
            }
}

// The in-tube desuperheater of R134a vapour at the dew pressure of 40 C (on an isobar of the
// vapour table, whose hottest row is the end there), cooled to 50 C, water warmed from 30 C: the
// vapour entering a written step beyond the end blocks with W5021 and the end; a step inside is
// held.
TEST(HeldStates, DesuperheaterVapourInletBeyondTheVapourTableBlocksWithTheHottestVapourHeld) {
    namespace din = meridel::slots::desup_in;
    const auto& f = fluid_tables::R134a();
    const fluid_tables::Table vap(fluid_tables::kTables + "refrigerants/R134a.vap.csv");
    const double p = f.pDew(40);
    double isobar = 0, end = 0;  // the table's isobar nearest to p, and its hottest row
    for (const auto& row : vap.rows())
        if (std::fabs(row[vap.column("p")] - p) < std::fabs(isobar - p)) isobar = row[vap.column("p")];
    for (const auto& row : vap.rows())
        if (row[vap.column("p")] == isobar) end = std::max(end, row[vap.column("T")]);
    ASSERT_NEAR(isobar, p, 0.01 * p);
    for (const double inlet : {end + 0.01, end - 0.01}) {
        SCOPED_TRACE(inlet);
        hp_test::Model m;
        m.tubeCount = 60;
        m.tubeLength = 1.0f;
        m.refPasses = 2;
        const hp_test::HpDuty d{&f, 30000, 30, 40, 40, 50, 3, 0, false};
        std::vector<float> s = hp_test::HpInputs(m, d);
        s[din::kRefInletT] = static_cast<float>(inlet);
        s[din::kRefOutletT] = 50;
        s[din::kRefInletP] = static_cast<float>(isobar);
        evap_test::EvapWindow w;
        hp_test::SelectHp(w, f);
        w.Rate("MakeDesupRating", s, hp_test::HpCheckValues());
        EXPECT_NE(w.lngErr, calc::kPropertyNotHeld) << w.sErrMsg;
        const std::string item = ItemOf(w.sErrMsg, "W5021");
        if (inlet < end) {
            EXPECT_EQ(item, "") << w.sErrMsg;
            continue;
        }
        EXPECT_EQ(w.lngErr, kBlocked) << w.sErrMsg;
        ASSERT_FALSE(item.empty()) << w.sErrMsg;
        EXPECT_NEAR(ItemNumber(item, 1), inlet, 0.005);
        EXPECT_NEAR(ItemNumber(item, 2), end, 0.006);
    }
}
