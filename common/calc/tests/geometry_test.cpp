#include "calc/geometry.h"

#include <gtest/gtest.h>

#include "basic/tests/error_of.h"

namespace {

using basic::test::errorOf;

TEST(GetPitchArea, ByLayout) {
    struct Case {
        double layout;
        double expected;
    };
    const double P = 0.025;
    const Case cases[] = {
        {1, P * P * 0.907},
        {2, P * P * 0.785},
        {3, P * P * 0.785},
        {4, P * P * 0.907},
        {2.0004, P * P * 0.785},  // rounds to 2 at three decimals
        {2.0006, 0},              // rounds to 2.001: not a layout
        {0, 0},
        {5, 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(calc::GetPitchArea(P, c.layout), c.expected) << c.layout;
}

TEST(CalculateExchangeArea, EffectiveLengthTimesTubesTimesSurface) {
    struct Tube {
        double dblLT = 3.0;  // tube length
        double dblDL = 0.1;  // length inside the tube sheets
    };
    // (3.0 - 0.1) m x 120 tubes x 0.05 m2/m
    EXPECT_NEAR(calc::CalculateExchangeArea(120, Tube{}, 0.05), 17.4, 1e-12);
}

TEST(CheckEffectiveTubeLength, BlocksWithoutAnEffectiveLength) {
    struct Case {
        double tube, dead;
        std::string list;  // empty: passes, the status pair untouched
    };
    const Case cases[] = {
        {2.0, 0.05, ""},
        {2.0, 1.999, ""},
        {2.0, 2.0, "W5510_2_2_14/"},
        {2.0, 3.0, "W5510_3_2_14/"},
        {0.0, 0.0, "W5510_0_0_14/"},
        {2.0f, 0.1f, ""},
        {1.2f, 1.3f, "W5510_1.3_1.2_14/"},  // 32-bit inputs read back as they were typed
    };
    for (const auto& c : cases) {
        int32_t lngErr = 0;
        std::string sErrMsg = "W0032_1_2_18/";
        const bool blocked = calc::CheckEffectiveTubeLength(c.tube, c.dead, lngErr, sErrMsg);
        EXPECT_EQ(blocked, !c.list.empty()) << c.tube << " " << c.dead;
        EXPECT_EQ(lngErr, c.list.empty() ? 0 : 500000);
        EXPECT_EQ(sErrMsg, c.list.empty() ? "W0032_1_2_18/" : c.list);
    }
}

TEST(CalculateKmean, DutyOverAreaAndDifference) {
    struct Case {
        double duty, area, dtm;
        double expected;
        int32_t lngErr;
        std::string sErrMsg;
    };
    const Case cases[] = {
        {10000, 17.4, 5, 10000 / 87.0, 0, "W0032_1_2_18/"},
        {10000, 0, 5, 0, 11, "Division by zero\r\nCalculateKmean"},
        {10000, 17.4, 0, 0, 11, "Division by zero\r\nCalculateKmean"},
    };
    for (const auto& c : cases) {
        int32_t lngErr = 123;
        std::string sErrMsg = "W0032_1_2_18/";
        EXPECT_DOUBLE_EQ(calc::CalculateKmean(c.duty, c.area, c.dtm, lngErr, sErrMsg), c.expected);
        EXPECT_EQ(lngErr, c.lngErr);
        EXPECT_EQ(sErrMsg, c.sErrMsg);
    }
}

TEST(FindTableInterval, BracketsTheValue) {
    const std::vector<double> t{0, 10, 100, 1000};
    struct Case {
        double x;
        int16_t nearest, lower, upper;
    };
    const Case cases[] = {
        {50, 1, 1, 2},        // nearer to 10
        {55, 2, 1, 2},        // halfway: the upper entry
        {10.00004, 1, 1, 1},  // an entry within four decimals
        {9.99996, 1, 0, 1},   // just below an entry the interval before it is found first
        {10.0001, 1, 1, 2},   // just beyond four decimals: bracketed
        {0, 0, 0, 0},        {1000, 3, 3, 3},
    };
    for (const auto& c : cases) {
        int16_t nearest = -1, lower = -1, upper = -1;
        calc::FindTableInterval(c.x, t, nearest, lower, upper);
        EXPECT_EQ(nearest, c.nearest) << c.x;
        EXPECT_EQ(lower, c.lower) << c.x;
        EXPECT_EQ(upper, c.upper) << c.x;
    }
}

TEST(FindTableInterval, ValueOutsideTheTableIsASubscriptFailure) {
    const std::vector<double> t{0, 10, 100, 1000};
    int16_t nearest = 0, lower = 0, upper = 0;
    for (double x : {-1.0, 1000.001, 5000.0})
        EXPECT_EQ(errorOf([&] { calc::FindTableInterval(x, t, nearest, lower, upper); }), 9) << x;
}

}  // namespace
