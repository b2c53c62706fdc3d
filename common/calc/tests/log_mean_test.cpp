#include "calc/log_mean.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "basic/run_error.h"

namespace {

// The log mean of two differences of 0 or more, against values worked out by hand (a subnormal
// 1E-320 is held to about 5 parts in 10000, so its mean to about 1 in a million): the mean lies
// between the two and tends to 0 as one of them does; where their ratio leaves the Double range the
// logarithms are taken apart, ln a - ln b.
TEST(LogMean, EveryPairOfDifferencesOfZeroOrMore) {
    const double ln10 = std::log(10.0);
    struct Case {
        const char* name;
        double a, b, expected, tolerance;
    };
    const Case cases[] = {
        {"equal", 7, 7, 7, 0},
        {"within 0.01: the first", 4, 4.01, 4, 0},
        {"within 0.01 of 0: the first", 0.004, 0, 0.004, 0},
        {"20 and 5: 15 / ln 4", 20, 5, 15 / std::log(4.0), 1e-12},
        {"5 and 20: the same", 5, 20, 15 / std::log(4.0), 1e-12},
        {"1 mK and 10 K: 9.999 / ln 10000", 0.001, 10, 9.999 / (4 * ln10), 1e-12},
        {"a zero beside 5: the limit 0", 0, 5, 0, 0},
        {"5 beside a zero", 5, 0, 0, 0},
        {"a subnormal beside 5: ratio beyond the range", 5, 1e-320, 5 / (std::log(5.0) + 320 * ln10), 1e-8},
        {"5 beside a subnormal: a subnormal ratio", 1e-320, 5, 5 / (std::log(5.0) + 320 * ln10), 1e-8},
        {"1E300 and 1E-300: 1E300 / (600 ln 10)", 1e300, 1e-300, 1e300 / (600 * ln10), 1e285},
        {"the largest Double and its half: (max / 2) / ln 2", DBL_MAX, DBL_MAX / 2,
         DBL_MAX / 2 / std::log(2.0), 1e295},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double m = calc::LogMean(c.a, c.b);
        EXPECT_NEAR(m, c.expected, c.tolerance);
        EXPECT_GE(m, std::fmin(c.a, c.b));
        EXPECT_LE(m, std::fmax(c.a, c.b));
    }
}

TEST(LogMean, ANaNOrInfiniteDifferenceRaisesOverflow) {
    const double inf = INFINITY;
    const double pairs[][2] = {{std::nan(""), 5}, {5, std::nan("")}, {inf, 5},
                               {5, inf},          {inf, inf},        {0, inf}};
    for (const auto& p : pairs) {
        SCOPED_TRACE(std::to_string(p[0]) + " " + std::to_string(p[1]));
        try {
            calc::LogMean(p[0], p[1]);
            ADD_FAILURE() << "no failure raised";
        } catch (const basic::RunError& e) {
            EXPECT_EQ(e.number(), basic::err::Overflow);
        }
    }
}

}  // namespace

TEST(LogMean, OppositeSignsJudgedOnTheSignsThemselves) {
    const double kTiny = 1e-200, kInf = std::numeric_limits<double>::infinity();
    struct Case {
        double a, b;
        bool opposite;
    };
    const Case cases[] = {
        {5, -1, true},       {-1, 5, true},  {-kTiny, kTiny, true},     {kTiny, -kTiny, true},
        {-kInf, kInf, true}, {5, 1, false},  {-5, -1, false},           {0, 5, false},
        {-0.0, 5, false},    {0, -5, false}, {std::nan(""), -5, false},
    };
    for (const Case& c : cases) EXPECT_EQ(calc::OppositeSigns(c.a, c.b), c.opposite) << c.a << " " << c.b;
}
