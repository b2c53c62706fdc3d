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

TEST(GetInletTempExp, FailuresReachTheCaller) {
    EXPECT_THROW(calc::GetInletTempExp(80000, 0, 25, 30, 40, 38, true), basic::RunError);
}

}  // namespace
