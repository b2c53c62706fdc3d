#include "calc/temperature_inversion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "basic/run_error.h"
#include "log_mean_cases.h"

namespace {

using lmtd_test::Case;
using lmtd_test::Lmtd;

// The refrigerant (condensing, warmer) keeps its own span TR - TS; the result T replaces TR.
// In counter-current flow TR faces the secondary-fluid outlet, otherwise its inlet.
double LmtdAt(const Case& c, double T) {
    const double TSnew = T - (c.TR - c.TS);
    return c.counterCurrent ? Lmtd(T - c.Tu, TSnew - c.Ti) : Lmtd(T - c.Ti, TSnew - c.Tu);
}

TEST(GetInletTempExp, ReachesTheRequiredLogMeanDifference) {
    const Case cases[] = {
        {"counter-current", 80000, 10000, 25, 30, 40, 38, true},
        {"co-current", 80000, 10000, 25, 30, 40, 38, false},
        {"counter-current, refrigerant span wider", 36000, 6000, 20, 24, 45, 37, true},
        {"co-current, no refrigerant span", 12000, 1000, 10, 16, 30, 30, false},
    };
    lmtd_test::ExpectRequiredLogMean(cases, calc::GetInletTempExp, LmtdAt);
}

TEST(GetInletTempExp, HandWorkedCounterCurrent) {
    // a = 8, Ti = 25, Tu = 30, TR - TS = 2: E = exp((5 - 2) / 8) = 1.4549914146,
    // T = (2 + 25 - 30 E) / (1 - E) = 36.593531...
    const double E = std::exp(3.0 / 8.0);
    EXPECT_NEAR(calc::GetInletTempExp(80000, 10000, 25, 30, 40, 38, true), (27.0 - 30.0 * E) / (1.0 - E),
                1e-12);
    EXPECT_NEAR(calc::GetInletTempExp(80000, 10000, 25, 30, 40, 38, true), 36.593531, 1e-6);
}

TEST(GetInletTempExp, EqualTerminalDifferencesGiveTheLimit) {
    // Secondary-fluid span equal to the refrigerant span (counter-current) or its negative
    // (co-current): both ends differ by the required 8 K.
    EXPECT_DOUBLE_EQ(calc::GetInletTempExp(80000, 10000, 25, 30, 40, 35, true), 30 + 8);
    EXPECT_DOUBLE_EQ(calc::GetInletTempExp(80000, 10000, 25, 30, 35, 40, false), 25 + 8);
    // Just beside the limit the closed form agrees with it.
    EXPECT_NEAR(calc::GetInletTempExp(80000, 10000, 25, 30, 40, 35 + 1e-6, true), 38, 1e-6);
}

// A log mean asked far smaller than the span it lies across: the answer is the end the form tends
// to, where its exponential leaves the Double range (the secondary fluid warmed from 35.7 to
// 75.9 C across a log mean of 0.05 K: x = 40.2 / 0.05 = 804), never an overflow; the same form,
// exact, on either side of the range.
TEST(ExpWeighted, FarBeyondTheDoubleRangeGivesTheEndItTendsTo) {
    struct Far {
        double x, p, q, expected;
    } const cases[] = {
        {804, 75.9, 76.4, 75.9},   // e^x itself beyond the range
        {705, 1e10, 30, 1e10},     // e^x in the range, e^x p beyond it
        {800, 0, 30, 0},           // e^x p not a number (infinity times 0)
        {-804, 75.9, 76.4, 76.4},  // e^x = 0: the other end
        {-705, 1e10, 30, 30},
    };
    for (const Far& c : cases) EXPECT_EQ(calc::ExpWeighted(c.x, c.p, c.q), c.expected) << c.x << " " << c.p;
    // In the range: (e^2 * 75.9 - 30) / (e^2 - 1) = (560.82936 - 30) / 6.3890561 = 83.08416
    const double E = 7.38905609893065;
    EXPECT_NEAR(calc::ExpWeighted(2, 75.9, 30), (E * 75.9 - 30) / (E - 1), 1e-12);
    EXPECT_NEAR(calc::ExpWeighted(2, 75.9, 30), 83.08416, 1e-5);
}

// The condenser's dew estimate for a log mean of 154.4 / 3090.9 = 0.05 K with the water warmed from
// 35.7 to 75.9 C (dew and bubble 76.4 C): the dew temperature at the water outlet, not an overflow.
TEST(GetInletTempExp, LogMeanFarBelowTheSpanGivesTheOutlet) {
    EXPECT_EQ(calc::GetInletTempExp(154.383224, 3090.88109, 35.7, 75.9, 76.4, 76.4, true), 75.9);
    EXPECT_EQ(calc::GetInletTempExp(154.383224, 3090.88109, 35.7, 75.9, 76.4, 76.4, false), 75.9);
}

TEST(GetInletTempExp, FailuresReachTheCaller) {
    EXPECT_THROW(calc::GetInletTempExp(80000, 0, 25, 30, 40, 38, true), basic::RunError);
}

}  // namespace
