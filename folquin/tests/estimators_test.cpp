// The estimators of the condenser iterations: bracket searches with their tie rules, the stop,
// the limit and the damped estimate, against values worked out by hand.
#include <gtest/gtest.h>

#include <initializer_list>

#include "estimators.h"
#include "pass_history.h"

namespace {

using calc_test::H;
using folquin::PassHistory;

TEST(BisectBestBracket, MeansOverTheBestBracket) {
    struct Case {
        const char* name;
        PassHistory A, B, R;
        double u, v;  // expected; u stays 99 where it is not set
    };
    const Case cases[] = {
        {"first pass sets only v", H({10}), H({20}), H({3}), 99, 15},
        {"smallest positive and largest negative", H({1, 2, 3, 4}), H({10, 20, 30, 40}), H({5, -4, 2, -1}),
         3.5, 35},
        // zero residuals at passes 2 and 3 count as positive, the earlier wins
        {"ties keep the earlier pass", H({1, 2, 3, 4}), H({10, 20, 30, 40}), H({6, 0, 0, -3}), 3, 30},
        {"no bracket: secant of B", H({1, 2}), H({10, 20}), H({4, 2}), 99, 30},
        {"no bracket, equal residuals: the first-pass rule at n", H({1, 2}), H({10, 20}), H({2, 2}), 99, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double u = 99, v = 99;
        folquin::BisectBestBracket(static_cast<int16_t>(c.R.size() - 1), c.A, c.B, c.R, u, v);
        EXPECT_DOUBLE_EQ(u, c.u);
        EXPECT_DOUBLE_EQ(v, c.v);
    }
}

TEST(InterpolateBestBracket, PassOneNeverCounts) {
    struct Case {
        const char* name;
        PassHistory X, R;
        double last, expected;
    };
    const Case cases[] = {
        {"one pass: mean with the last value", H({10}), H({-1}), 20, 15},
        {"bracket of passes 2 and 4", H({0, 10, 11, 12}), H({9, 3, 5, -1}), 0, (1 * 10 + 3 * 12) / 4.0},
        {"ties keep the earlier pass", H({0, 10, 11, 12}), H({9, 0, 0, -2}), 0, 10},
        {"positive only at pass 1: no bracket", H({10, 11, 12}), H({2, -1, -3}), 20, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(
            folquin::InterpolateBestBracket(static_cast<int16_t>(c.R.size() - 1), c.X, c.R, c.last),
            c.expected);
    }
}

TEST(IsIterationDone, CrossingEndOfTheFlow) {
    EXPECT_FALSE(folquin::IsIterationDone(1, true, 40, 45, 38));  // never on the first pass
    EXPECT_TRUE(folquin::IsIterationDone(2, true, 40, 40, 38));   // dew reached in counter-current flow
    EXPECT_FALSE(folquin::IsIterationDone(2, true, 40, 39.9, 38));
    EXPECT_TRUE(folquin::IsIterationDone(2, false, 40, 38, 38));  // bubble in co-current flow
    EXPECT_FALSE(folquin::IsIterationDone(2, false, 40, 37.9, 38));
}

TEST(KeepBelowLimit, MirroredOrHalvedBelowTheLimit) {
    EXPECT_DOUBLE_EQ(folquin::KeepBelowLimit(true, 44, 30, 40, 38), 38);  // 4 above: 2 below
    EXPECT_DOUBLE_EQ(folquin::KeepBelowLimit(true, 40, 30, 40, 38), 40);  // at the limit: the limit
    EXPECT_DOUBLE_EQ(folquin::KeepBelowLimit(true, 39, 30, 40, 38), 39);
    EXPECT_DOUBLE_EQ(folquin::KeepBelowLimit(false, 39, 30, 40, 38), 34);  // the middle of 30 and 38
    EXPECT_DOUBLE_EQ(folquin::KeepBelowLimit(false, 37, 30, 40, 38), 37);
}

TEST(GetDampedEstimate, MeanUnlessAHistoryTurnsOver) {
    EXPECT_DOUBLE_EQ(folquin::GetDampedEstimate(2, H({1, 2}), H({5, 4}), 6), 4);
    EXPECT_DOUBLE_EQ(folquin::GetDampedEstimate(3, H({1, 2, 3}), H({5, 4, 3}), 7), 5);
    EXPECT_DOUBLE_EQ(folquin::GetDampedEstimate(3, H({1, 4, 2}), H({5, 4, 3}), 7), 2.5);  // X turned
    EXPECT_DOUBLE_EQ(folquin::GetDampedEstimate(3, H({1, 2, 3}), H({5, 4, 6}), 7), 2);    // P turned
}

}  // namespace
