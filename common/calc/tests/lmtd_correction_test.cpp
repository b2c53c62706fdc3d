#include "calc/lmtd_correction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using calc::CheckTFactor;
using calc::Get_TFactor;
using calc::Get_TFactor_RP;
using calc::GetMaxP;
using calc::GetTemperatureRatios;
using calc::TemperatureRatios;

// Temperatures with the ratios R and P: the first fluid from 10 towards the second fluid's 50.
struct Temperatures {
    double T1, T2, T3, T4;
};
Temperatures WithRatios(double R, double P) {
    const double T1 = 10.0, T3 = 50.0;
    const double T2 = T1 + P * (T3 - T1);
    return {T1, T2, T3, T3 - R * (T2 - T1)};
}

// Effectiveness of one shell pass with two tube passes at NTU and R, from the exchanger's own
// differential balance (independent of the F formula).
double P_OneShell(double NTU, double R) {
    const double S = std::sqrt(R * R + 1.0);
    const double e = std::exp(-S * NTU);
    return 2.0 / (1.0 + R + S * (1.0 + e) / (1.0 - e));
}
// Two such shells in series.
double P_TwoShells(double NTU, double R) {
    const double P1 = P_OneShell(NTU / 2.0, R);
    if (R == 1.0) return 2.0 * P1 / (1.0 + P1);
    const double y = std::pow((1.0 - R * P1) / (1.0 - P1), 2.0);
    return (y - 1.0) / (y - R);
}
// NTU a counter-current exchanger needs for the same R and P; F is its ratio to the actual NTU.
double NTU_CounterCurrent(double R, double P) {
    if (R == 1.0) return P / (1.0 - P);
    return std::log((1.0 - R * P) / (1.0 - P)) / (1.0 - R);
}

TEST(TFactor, MatchesTheRatioOfTransferUnitsToCounterCurrent) {
    struct Case {
        int16_t type;
        double NTU, R;
    };
    const Case cases[] = {
        {1, 0.5, 0.5}, {1, 1.0, 1.0}, {1, 1.5, 2.0}, {1, 2.0, 0.25},
        {3, 1.0, 0.5}, {3, 2.0, 1.0}, {3, 1.5, 2.0}, {3, 3.0, 0.8},
    };
    for (const auto& c : cases) {
        const double P = c.type == 1 ? P_OneShell(c.NTU, c.R) : P_TwoShells(c.NTU, c.R);
        const double expected = NTU_CounterCurrent(c.R, P) / c.NTU;
        const Temperatures t = WithRatios(c.R, P);
        int32_t lngErr = -1;
        std::string sErrMsg = "W0032_1_2_18/";
        const double F = Get_TFactor(c.type, t.T1, t.T2, t.T3, t.T4, lngErr, sErrMsg);
        EXPECT_NEAR(F, expected, 1e-9 * expected) << c.type << " NTU " << c.NTU << " R " << c.R;
        EXPECT_EQ(lngErr, 0);
        EXPECT_EQ(sErrMsg, "W0032_1_2_18/");
    }
}

TEST(TFactor, ChartValues) {
    // One shell pass, two tube passes: R = 1, P = 0.5 gives F = 0.802 (TEMA chart).  Two shell
    // passes, R = 1, P = 0.6: each shell has P1 = 0.6 / 1.4 = 0.4286, c = 0.75 and
    // (1/sqrt 2) ln(1.74895 / 0.53677) = 0.83529, so F = 0.8979.
    int32_t lngErr = 0;
    std::string sErrMsg;
    double P = 0.5;
    EXPECT_NEAR(Get_TFactor_RP(1, 1.0, P, lngErr, sErrMsg), 0.802, 0.001);
    P = 0.6;
    EXPECT_NEAR(Get_TFactor_RP(3, 1.0, P, lngErr, sErrMsg), 0.8979, 1e-4);
}

TEST(TFactor, SingleAndTwoTubePassArrangementsAreOne) {
    const Temperatures t = WithRatios(3.0, 0.9);  // far beyond any multi-pass limit
    for (int16_t type : {0, 2}) {
        int32_t lngErr = 0;
        std::string sErrMsg;
        EXPECT_EQ(Get_TFactor(type, t.T1, t.T2, t.T3, t.T4, lngErr, sErrMsg), 1.0);
        CheckTFactor(2, type, t.T1, t.T2, t.T3, t.T4, lngErr, sErrMsg);
        EXPECT_EQ(lngErr, 0);
        EXPECT_EQ(sErrMsg, "");
    }
}

TEST(TFactor, ReachableMaximum) {
    const double s2 = std::sqrt(2.0);
    EXPECT_NEAR(calc::GetMaxP(1, 1.0), 2.0 / (2.0 + s2), 1e-15);
    EXPECT_NEAR(calc::GetMaxP(3, 1.0), 4.0 / (4.0 + s2), 1e-15);  // about 0.739
    EXPECT_EQ(calc::GetMaxP(3, 0.0), 1.0);
    // Two shells reach what one shell reaches at P1max, run twice in series.
    const double R = 0.5, P1 = calc::GetMaxP(1, R);
    const double y = std::pow((1.0 - R * P1) / (1.0 - P1), 2.0);
    EXPECT_NEAR(calc::GetMaxP(3, R), (y - 1.0) / (y - R), 1e-12);
}

TEST(TFactor, PBeyondTheMaximumIsEvaluatedJustInside) {
    for (int16_t type : {1, 3}) {
        const double R = 0.8, Pmax = calc::GetMaxP(type, R);
        for (double P0 : {Pmax, Pmax + 0.05}) {
            double P = P0, Pinside = Pmax - 0.0001;
            int32_t lngErr = 0;
            std::string sErrMsg;
            const double F = Get_TFactor_RP(type, R, P, lngErr, sErrMsg);
            EXPECT_DOUBLE_EQ(P, Pmax - 0.0001);
            EXPECT_DOUBLE_EQ(F, Get_TFactor_RP(type, R, Pinside, lngErr, sErrMsg));
            EXPECT_GT(F, 0.0);
        }
    }
}

// F falls as P nears the reachable maximum and keeps its value just inside it from there on: it
// never rises again with P, so a capacity worked out with it does not jump where P meets the clamp.
TEST(TFactor, NeverRisesAsPNearsAndPassesTheMaximum) {
    for (int16_t type : {1, 3}) {
        for (double R : {0.2, 0.8, 0.9996, 0.9999, 1.0, 1.0001, 1.0004, 1.0006, 2.5}) {
            const double Pmax = calc::GetMaxP(type, R);
            double previous = 2.0;
            for (int j = 0; j <= 400; ++j) {
                double P = Pmax - 0.0003 + j * 1e-6;
                int32_t lngErr = 0;
                std::string sErrMsg;
                const double F = Get_TFactor_RP(type, R, P, lngErr, sErrMsg);
                ASSERT_EQ(lngErr, 0) << sErrMsg;
                EXPECT_LE(F, previous) << "type " << type << " R " << R << " at Pmax " << j * 1e-6 - 0.0003;
                previous = F;
            }
            // Beyond the clamp F is the one just inside the asymptote.
            double inside = Pmax - 0.0001;
            int32_t lngErr = 0;
            std::string sErrMsg;
            EXPECT_DOUBLE_EQ(previous, Get_TFactor_RP(type, R, inside, lngErr, sErrMsg));
        }
    }
}

TEST(TFactor, RatioOfOneWithinRounding) {
    // R within the rounding of 1 takes the balanced form and agrees with the general form
    // just outside it.
    int32_t lngErr = 0;
    std::string sErrMsg;
    double P = 0.4, P2 = 0.4;
    const double atOne = Get_TFactor_RP(1, 1.0000004, P, lngErr, sErrMsg);
    const double general = Get_TFactor_RP(1, 1.000001, P2, lngErr, sErrMsg);
    EXPECT_NEAR(atOne, general, 1e-6);
}

TEST(TFactor, Failures) {
    struct Case {
        int16_t type;
        double T1, T2, T3, T4;
        int32_t lngErr;
        std::string sErrMsg;
    };
    const Case cases[] = {
        {4, 10, 20, 50, 40, 500000, "W5001_4_-1E+35_18/"},
        {-1, 10, 20, 50, 40, 500000, "W5001_-1_-1E+35_18/"},
        // A first fluid that changes against equal inlet temperatures has no P.
        {1, 10, 20, 10, 5, 11, "Division by zero\r\nGet_TFactor"},
    };
    for (const auto& c : cases) {
        int32_t lngErr = 0;
        std::string sErrMsg = "W0032_1_2_18/";
        EXPECT_EQ(Get_TFactor(c.type, c.T1, c.T2, c.T3, c.T4, lngErr, sErrMsg), 0.0);
        EXPECT_EQ(lngErr, c.lngErr);
        EXPECT_EQ(sErrMsg, c.sErrMsg);
    }
}

// Where the first fluid keeps its temperature, or changes it by a P that counts as 0 (below
// 0.0001 in size), F is 1, the limit of the closed forms at P -> 0 for every R: at R = 0 they give
// ln(1 / (1 - P)) / ln(2 / (2 - 2P)) = 1 for every P, and F(R, P) = F(1 / R, R P) takes a vanishing
// span (R -> infinity at a fixed R P) to R = 0.  Nothing is beyond the reachable P there.
TEST(TFactor, PCountedAsZeroOrAVanishingSpanGivesOne) {
    struct Case {
        const char* name;
        double T1, T2, T3, T4;
    };
    const Case cases[] = {
        {"no span, R would divide by zero", 10, 10, 50, 40},
        {"no span, no difference either", 10, 10, 10, 5},
        {"no span on either fluid", 30, 30, 40, 40},
        {"1 mK over 40 K: P 0.000025, R 10000", 10, 10.001, 50, 40},
        {"1 mK over 40 K, second fluid without change (R 0)", 10, 10.001, 50, 50},
        {"1 mK over 20 K with a second span of 0.002 K (R about 1)", 10, 10.001, 30, 29.998},
        {"brine cooled by 0.01 mK over 6 K (R -200000)", 5, 5 - 1e-5, -1, -3},
        {"brine cooled by 0.01 mK, refrigerant without change", 5, 5 - 1e-5, -1, -1},
        {"water 30 -> 30.0009 against 40 C", 30, 30.0009, 40, 40},
        {"a span far below the ratios' rule (1E-300 K)", 20, 20 + 1e-300, 60, 10},
    };
    for (int16_t type : {int16_t{1}, int16_t{3}}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", arrangement " + std::to_string(type));
            const TemperatureRatios r = GetTemperatureRatios(c.T1, c.T2, c.T3, c.T4);
            EXPECT_EQ(r.P, 0.0);
            int32_t lngErr = -1;
            std::string sErrMsg = "W0032_1_2_18/";
            EXPECT_EQ(Get_TFactor(type, c.T1, c.T2, c.T3, c.T4, lngErr, sErrMsg), 1.0);
            EXPECT_EQ(lngErr, 0);
            EXPECT_EQ(sErrMsg, "W0032_1_2_18/");
            for (int16_t severity : {int16_t{1}, int16_t{2}}) {
                lngErr = -1;
                CheckTFactor(severity, type, c.T1, c.T2, c.T3, c.T4, lngErr, sErrMsg);
                EXPECT_EQ(lngErr, 0);
                EXPECT_EQ(sErrMsg, "W0032_1_2_18/");
            }
        }
    }
    // An unknown arrangement is told as such, whatever the span.
    int32_t lngErr = 0;
    std::string sErrMsg;
    EXPECT_EQ(Get_TFactor(5, 10, 10, 50, 40, lngErr, sErrMsg), 0.0);
    EXPECT_EQ(lngErr, 500000);
    EXPECT_EQ(sErrMsg, "W5001_5_-1E+35_18/");
}

// F of R and P given directly: a P below 0.0001 in size gives 1 for every R, also for an R that
// would put P beyond the reachable maximum; from 0.0001 on the closed form holds, within a few
// parts in 10000 of 1 there (its first-order term is of the order of P).
TEST(TFactor, RatiosGivenDirectlyAtTheRuleOfP) {
    const double ratios[] = {0.0, 0.5, 1.0, 1.0000004, 2.0, 50.0, 1e6, -0.4};
    for (int16_t type : {int16_t{1}, int16_t{3}}) {
        for (double R : ratios) {
            for (double P0 : {0.0, 0.00005, -0.00009, 0.0000999}) {
                SCOPED_TRACE("arrangement " + std::to_string(type) + " R " + std::to_string(R) + " P " +
                             std::to_string(P0));
                int32_t lngErr = -1;
                std::string sErrMsg;
                double P = P0;
                EXPECT_EQ(Get_TFactor_RP(type, R, P, lngErr, sErrMsg), 1.0);
                EXPECT_EQ(lngErr, 0);
                EXPECT_EQ(P, P0);  // nothing clamped
            }
        }
    }
    // P = 0.0001 itself, within the reach of R = 0.5 and 1: the closed form just below 1.
    for (int16_t type : {int16_t{1}, int16_t{3}}) {
        for (double R : {0.5, 1.0}) {
            int32_t lngErr = -1;
            std::string sErrMsg;
            double P = 0.0001;
            const double F = Get_TFactor_RP(type, R, P, lngErr, sErrMsg);
            EXPECT_EQ(lngErr, 0);
            EXPECT_LT(F, 1.0);
            EXPECT_NEAR(F, 1.0, 5e-4);
        }
    }
}

TEST(CheckTFactor, BeyondTheMaximumWarnsFirstAndBlocksLater) {
    const double R = 1.0;
    const Temperatures beyond = WithRatios(R, 0.6);  // above 0.586 for one shell pass
    const Temperatures within = WithRatios(R, 0.55);
    struct Case {
        int16_t severity;
        Temperatures t;
        int32_t lngErr;
        std::string sErrMsg;
    };
    const Case cases[] = {
        {1, beyond, 0, "W0032_1_2_18/W0803_0.600_0.586_18/"},  // appended behind earlier warnings
        {0, beyond, 0, "W0032_1_2_18/W0803_0.600_0.586_18/"},
        {2, beyond, 500000, "W5802_0.600_0.586_18/"},
        {3, within, 0, "W0032_1_2_18/"},
    };
    for (const auto& c : cases) {
        int32_t lngErr = -1;
        std::string sErrMsg = "W0032_1_2_18/";
        CheckTFactor(c.severity, 1, c.t.T1, c.t.T2, c.t.T3, c.t.T4, lngErr, sErrMsg);
        EXPECT_EQ(lngErr, c.lngErr) << c.severity;
        EXPECT_EQ(sErrMsg, c.sErrMsg) << c.severity;
    }
}

// Water warmed by 0.1 K (13.3 -> 13.4 C) by gas cooled from 106.2 to 13.0 C, one shell pass:
// R = 93.2 / 0.1 = 932, P = 0.1 / 92.9 = 0.0010764, beyond the largest P of
// 2 / (R + 1 + sqrt(R^2 + 1)) = 2 / 1865.000536 = 0.0010724.  Both read 0.001 with three
// decimals and 0.0011 with four: told apart with five, each goes on to the digits
// (four more decimals at most) of its own seven digits.
TEST(CheckTFactor, ParametersShownAlikeGetTheDecimalsThatTellThemApart) {
    for (int16_t severity : {1, 2}) {
        int32_t lngErr = 0;
        std::string sErrMsg;
        CheckTFactor(severity, 1, 13.3, 13.4, 106.2, 13.0, lngErr, sErrMsg);
        EXPECT_EQ(sErrMsg, std::string(severity == 1 ? "W0803" : "W5802") + "_0.0010764_0.0010724_18/");
    }
}

// A parameter on the largest P of its arrangement, a few last bits of a Double above it (as a
// rating's effectiveness on its asymptote leaves it): the temperatures cross there (F is 0), so it
// warns and blocks as beyond it, with the two values a 32-bit float shows equal.
TEST(CheckTFactor, ParameterOnTheLimitWarnsAndBlocks) {
    const double R = 1.0, Pmax = GetMaxP(1, R);  // 2 / (2 + sqrt 2) = 0.5858
    const Temperatures t = WithRatios(R, Pmax * (1 + 1e-12));
    const TemperatureRatios r = GetTemperatureRatios(t.T1, t.T2, t.T3, t.T4);
    ASSERT_GT(r.P, GetMaxP(1, r.R));
    for (int16_t severity : {1, 2}) {
        int32_t lngErr = 0;
        std::string sErrMsg;
        CheckTFactor(severity, 1, t.T1, t.T2, t.T3, t.T4, lngErr, sErrMsg);
        EXPECT_EQ(lngErr, severity == 1 ? 0 : 500000);
        EXPECT_EQ(sErrMsg, std::string(severity == 1 ? "W0803" : "W5802") + "_0.586_0.586_18/");
    }
}

TEST(CheckTFactor, TwoShellPassesAndUnknownArrangement) {
    const Temperatures t = WithRatios(1.0, 0.75);  // above 0.739
    int32_t lngErr = 0;
    std::string sErrMsg;
    CheckTFactor(2, 3, t.T1, t.T2, t.T3, t.T4, lngErr, sErrMsg);
    EXPECT_EQ(lngErr, 500000);
    EXPECT_EQ(sErrMsg, "W5802_0.750_0.739_18/");
    sErrMsg = "W0032_1_2_18/";
    CheckTFactor(1, 7, t.T1, t.T2, t.T3, t.T4, lngErr, sErrMsg);
    EXPECT_EQ(lngErr, 500000);
    EXPECT_EQ(sErrMsg, "W5001_7_-1E+35_18/");
}

}  // namespace

namespace {

// The textbook closed forms of F (Bowman, Mueller and Nagle), written out here apart from the
// routine: one shell pass with an even number of tube passes, and two shell passes with four or
// more, both for R other than 1.
double TextbookF_OneShell(double R, double P) {
    const double S = std::sqrt(R * R + 1.0);
    const double numerator = S * std::log((1.0 - P) / (1.0 - R * P)) / (R - 1.0);
    return numerator / std::log((2.0 - P * (R + 1.0 - S)) / (2.0 - P * (R + 1.0 + S)));
}
double TextbookF_TwoShells(double R, double P) {
    const double S = std::sqrt(R * R + 1.0);
    const double numerator = S / (2.0 * (R - 1.0)) * std::log((1.0 - P) / (1.0 - R * P));
    const double a = 2.0 / P - 1.0 - R + 2.0 / P * std::sqrt((1.0 - P) * (1.0 - R * P));
    return numerator / std::log((a + S) / (a - S));
}

TEST(TFactor, AgreesWithTheTextbookClosedForms) {
    struct Case {
        int16_t type;
        double R, P;
    };
    const Case cases[] = {{1, 0.5, 0.6}, {1, 2.0, 0.3}, {1, 0.25, 0.8}, {3, 0.5, 0.75},
                          {3, 2.0, 0.4}, {3, 4.0, 0.2}, {3, 1.2, 0.6}};
    for (const auto& c : cases) {
        int32_t lngErr = 0;
        std::string sErrMsg;
        double P = c.P;
        const double expected = c.type == 1 ? TextbookF_OneShell(c.R, c.P) : TextbookF_TwoShells(c.R, c.P);
        EXPECT_NEAR(Get_TFactor_RP(c.type, c.R, P, lngErr, sErrMsg), expected, 1e-9)
            << c.type << " R " << c.R << " P " << c.P;
        EXPECT_EQ(lngErr, 0);
    }
}

TEST(TFactor, TwoShellsJustAboveRatioOneAtTheirLimit) {
    // R = 1.00044 counts as 1 at three digits: the limit of two shells is 4 / (4 + sqrt 2) and P
    // evaluates at 0.738696, whose balanced one-shell P1 = P / (2 - P) = 0.585661 lies beyond
    // the one-shell asymptote of the true R, 2 / (R + 1 + S) = 0.585657.  F is taken just inside
    // that asymptote, as the clamp of P does at the limit of two shells.
    const double R = 1.00044;
    const double S = std::sqrt(R * R + 1.0);
    const double P1max = 2.0 / (R + 1.0 + S);
    ASSERT_NEAR(P1max, 0.585657, 1e-6);
    {
        int32_t lngErr = 0;
        std::string sErrMsg;
        double P = 0.74;
        Get_TFactor_RP(3, R, P, lngErr, sErrMsg);
        EXPECT_NEAR(P / (2.0 - P), 0.585661, 1e-6);
    }
    for (double P0 : {0.74, 0.738696, 0.7387}) {
        int32_t lngErr = 0;
        std::string sErrMsg;
        double P = P0;
        const double F = Get_TFactor_RP(3, R, P, lngErr, sErrMsg);
        EXPECT_EQ(lngErr, 0) << P0 << " " << sErrMsg;
        EXPECT_GT(P / (2.0 - P), P1max);
        // The one shell's F at P1 just inside its asymptote is the F of both shells in series.
        EXPECT_NEAR(F, TextbookF_OneShell(R, P1max - 0.0001), 1e-3 * F) << P0;
        EXPECT_GT(F, 0.0);
        EXPECT_LE(F, 1.0);
    }
}

TEST(TFactor, FiniteAndAtMostOneForEveryRatioTheClampLetsThrough) {
    // A dense scan of R around 1 and across the range, each with P from 0.001 to beyond the limit.
    std::vector<double> ratios;
    for (int i = -2000; i <= 2000; ++i) ratios.push_back(1.0 + i * 1e-6);
    for (int i = -500; i <= 500; ++i) ratios.push_back(1.0 + i * 1e-4);
    for (int i = 0; i <= 400; ++i) ratios.push_back(std::pow(10.0, -3.0 + i * 0.01));
    int failures = 0;
    for (int16_t type : {1, 3}) {
        for (double R : ratios) {
            const double Pmax = calc::GetMaxP(type, R);
            for (int j = 1; j <= 200; ++j) {
                double P = std::min(0.001 + (Pmax + 0.001) * j / 200.0, Pmax + 0.001);
                int32_t lngErr = 0;
                std::string sErrMsg;
                const double F = Get_TFactor_RP(type, R, P, lngErr, sErrMsg);
                if (lngErr == 0 && std::isfinite(F) && F > 0.0 && F <= 1.0) continue;
                if (++failures <= 5)
                    ADD_FAILURE() << "type " << type << " R " << R << " P " << P << " F " << F << " "
                                  << sErrMsg;
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

}  // namespace
