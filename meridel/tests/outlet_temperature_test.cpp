#include <gtest/gtest.h>

#include <cmath>

#include "balances.h"
#include "basic/run_error.h"
#include "log_mean_cases.h"

namespace {

using lmtd_test::Case;
using lmtd_test::Lmtd;

// The refrigerant (evaporating, colder) keeps its span TR - TS; the result T replaces TR.  In
// counter-current flow TR faces the secondary-fluid inlet, otherwise its outlet.
double LmtdAt(const Case& c, double T) {
    const double TSnew = T - (c.TR - c.TS);
    return c.counterCurrent ? Lmtd(c.Ti - T, c.Tu - TSnew) : Lmtd(c.Tu - T, c.Ti - TSnew);
}

TEST(GetOutletTempExp, ReachesTheRequiredLogMeanDifference) {
    const Case cases[] = {
        {"counter-current, superheated outlet", 30000, 5000, 12, 7, 2, 0, true},
        {"co-current", 30000, 5000, 12, 7, 0, 2, false},
        {"counter-current, no refrigerant span", 40000, 10000, 12, 7, 2, 2, true},
        {"co-current, no refrigerant span", 15000, 5000, 12, 7, 1, 1, false},
    };
    lmtd_test::ExpectRequiredLogMean(cases, meridel::GetOutletTempExp, LmtdAt);
}

TEST(GetOutletTempExp, HandWorkedCounterCurrent) {
    // a = 6, Ti = 12, Tu = 7, TR - TS = 2: E = exp((5 - 2) / 6) = 1.6487212707,
    // T = (E (2 + 7) - 12) / (E - 1) = 4.3755178...
    const double E = std::exp(0.5);
    EXPECT_NEAR(meridel::GetOutletTempExp(30000, 5000, 12, 7, 2, 0, true), (9 * E - 12) / (E - 1), 1e-12);
    EXPECT_NEAR(meridel::GetOutletTempExp(30000, 5000, 12, 7, 2, 0, true), 4.3755178, 1e-7);
}

TEST(GetOutletTempExp, EqualTerminalDifferencesGiveTheLimit) {
    // Both streams change by 5 K: each end differs by the required 6 K.
    EXPECT_DOUBLE_EQ(meridel::GetOutletTempExp(30000, 5000, 12, 7, 5, 0, true), 12 - 6);
    EXPECT_DOUBLE_EQ(meridel::GetOutletTempExp(30000, 5000, 12, 7, 0, 5, false), 7 - 6);
    EXPECT_NEAR(meridel::GetOutletTempExp(30000, 5000, 12, 7, 5, 1e-6, true), 6, 1e-6);
}

TEST(GetOutletTempExp, NeverBelowMinus50) {
    // A required difference of 80 K puts the refrigerant far below -50.
    EXPECT_EQ(meridel::GetOutletTempExp(80, 1, 12, 7, 2, 0, true), -50);
    EXPECT_EQ(meridel::GetOutletTempExp(80, 1, 12, 7, 5, 0, true), -50);  // also at the limit
}

TEST(GetOutletTempExp, FailuresReachTheCaller) {
    EXPECT_THROW(meridel::GetOutletTempExp(30000, 0, 12, 7, 2, 0, true), basic::RunError);
}

}  // namespace
