// Single-phase tube-side coefficient of saturated vapour, called by name.
#include <gtest/gtest.h>

#include <cmath>

#include "tube_test_support.h"

namespace {

using namespace tube_test;

// Hand calculation: saturated vapour at the state, Reynolds number on d (methods 0 and 1) or on
// the equivalent diameter of the enhanced tube (method 2), entrance length 200 DBase.
double Expected(const Saturation& s, int m, double G, double DBase, double d, double Si) {
    const double mu = s.mu_v / 1000.0, k = s.k_v, cp = s.cp_v;
    const double Pr = mu * cp / k;
    const double L = 200.0 * DBase;
    if (m == 0) {
        const double Re = d * G / mu;
        const double alpha = 0.023 * std::pow(Re, 0.8) * std::pow(Pr, 0.4) * k / d;
        return Si > 0 ? alpha * kPi * d / Si : alpha;
    }
    if (m == 1) {
        const auto laminar = [&](double Re) {
            const double Nu2 = 1.615 * std::cbrt(Re * Pr * d / L);
            return std::cbrt(std::pow(3.66, 3) + std::pow(0.7, 3) + std::pow(Nu2 - 0.7, 3));
        };
        const auto turbulent = [&](double Re) {
            const double f = std::pow(1.82 * std::log10(Re) - 1.64, -2.0);
            return (f / 8.0) * (Re - 1000.0) * Pr /
                   (1.0 + 12.7 * std::sqrt(f / 8.0) * (std::pow(Pr, 2.0 / 3.0) - 1.0)) *
                   (1.0 + std::pow(d / L, 2.0 / 3.0));
        };
        const double Re = d * G / mu;
        double Nu;
        if (Re < 2000)
            Nu = laminar(Re);
        else if (Re > 3000)
            Nu = turbulent(Re);
        else
            Nu = laminar(2000) + (turbulent(3000) - laminar(2000)) * (Re - 2000.0) / 1000.0;
        const double alpha = Nu * k / d;
        return Si > 0 ? alpha * kPi * d / Si : alpha;
    }
    const double dm = d + (DBase - d) * 2.0 / 3.0;
    const double Re = dm * G / mu;
    const double F = 0.308 * std::pow(Re, -0.33) / 2.0;
    const double Nu = F * (Re - 1000.0) * Pr / (1.0 + 12.7 * std::sqrt(F) * (std::pow(Pr, 0.666) - 1.0));
    const double alpha = Nu * k / dm;
    return Si > 0 ? alpha * kPi * dm / Si : alpha * dm / d;
}

struct Case {
    const Saturation* state;
    int m;
    double G, DBase, d, Si;
    std::string warnings;
};

TEST(TubeSinglePhase, CoefficientOfSaturatedVapour) {
    const Case cases[] = {
        {&kR134a_0, 0, 300, 0.0095, 0.0085, 0.030, ""},    // Dittus-Boelter on the inner surface
        {&kR407C_0, 0, 300, 0.0095, 0.0085, 0.0, ""},      // ... on the nominal surface
        {&kR407C_0, 1, 150, 0.0095, 0.0085, 0.0, ""},      // Gnielinski, turbulent
        {&kR134a_0, 1, 2.0, 0.0095, 0.0085, 0.030, ""},    // laminar (Re 1585)
        {&kR134a_0, 1, 3.15475, 0.0095, 0.0085, 0.0, ""},  // transition (Re 2500)
        {&kR134a_0, 2, 300, 0.0095, 0.0089, 0.035, ""},    // enhanced tube on the inner surface
        {&kR407C_0, 2, 200, 0.0095, 0.0089, 0.0, ""},      // ... scaled to d
        {&kR134a_0, 0, 10, 0.0095, 0.0085, 0.030, "W0505_7924.6_10000_18/"},  // Re 7925
        {&kR134a_0, 2, 2.5, 0.0095, 0.0089, 0.035, "W0507_2167.6_2300_18/"},  // Re 2168
    };
    for (const auto& c : cases) {
        WithModule(*c.state, [&](automation::Object& calc) {
            const Call r = CallByName(
                calc, "CalculateALFAIsuph",
                {0, c.state->Tdew, c.G, 0, c.DBase, c.d, c.Si, static_cast<double>(c.m)}, 1, "W0032_1_2_18/");
            EXPECT_EQ(r.lngErr, 0);
            EXPECT_EQ(r.sErrMsg, "W0032_1_2_18/" + c.warnings);
            ExpectRelative(r.out[0], Expected(*c.state, c.m, c.G, c.DBase, c.d, c.Si));
        });
    }
}

TEST(TubeSinglePhase, TransitionEndsMeetTheNeighbouringRanges) {
    // At Re 2000 and 3000 the interpolation reproduces the laminar and the turbulent values.
    const double mu = kR134a_0.mu_v / 1000.0, d = 0.0085;
    for (double Re : {2000.0, 3000.0}) {
        WithModule(kR134a_0, [&](automation::Object& calc) {
            const double G = Re * mu / d;
            const Call r = CallByName(calc, "CalculateALFAIsuph", {0, 0, G, 0, 0.0095, d, 0, 1}, 1);
            ExpectRelative(r.out[0], Expected(kR134a_0, 1, G, 0.0095, d, 0), 1e-7);
        });
    }
}

TEST(TubeSinglePhase, SmallSurfaceRoundsToNominal) {
    // A surface that rounds to 0 at three decimals means "the nominal surface".
    WithModule(kR134a_0, [&](automation::Object& calc) {
        const Call r = CallByName(calc, "CalculateALFAIsuph", {0, 0, 300, 0, 0.0095, 0.0085, 0.0004, 0}, 1);
        ExpectRelative(r.out[0], Expected(kR134a_0, 0, 300, 0.0095, 0.0085, 0));
    });
}

TEST(TubeSinglePhase, Failures) {
    WithModule(kR134a_0, [&](automation::Object& calc) {
        // an unknown method blocks; the result slot is left alone
        Call r = CallByName(calc, "CalculateALFAIsuph", {0, 0, 300, 0, 0.0095, 0.0085, 0.03, 3}, 1,
                            "W0032_1_2_18/");
        EXPECT_EQ(r.lngErr, 500000);
        EXPECT_EQ(r.sErrMsg, "W5506_3.0_-1E+35_18/");
        EXPECT_EQ(r.out[0], -7.0);
        // a zero diameter is no tube: the method refuses it before any correlation
        r = CallByName(calc, "CalculateALFAIsuph", {0, 0, 300, 0, 0.0095, 0.0, 0.03, 0}, 1);
        EXPECT_EQ(r.lngErr, 5);
        EXPECT_EQ(r.sErrMsg, "Invalid procedure call or argument\r\nCalculateALFAIsuph");
        EXPECT_EQ(r.out[0], -7.0);
        // too short an input array
        r = CallByName(calc, "CalculateALFAIsuph", {0, 0, 300, 0, 0.0095, 0.0085, 0.03}, 1);
        EXPECT_EQ(r.lngErr, 9);
        EXPECT_EQ(r.sErrMsg, "Subscript out of range\r\nCalculateALFAIsuph");
    });
}

}  // namespace
