// Tube-side friction pressure drops called by name: two-phase (smooth and enhanced tubes, both
// roughness constants) and superheated vapour (smooth and enhanced friction factors).
#include <gtest/gtest.h>

#include <cmath>

#include "tube_test_support.h"

namespace {

using namespace tube_test;
using std::pow;

struct TwoPhase {
    const Saturation* s;
    bool twoPhaseNozzles;
    int m;
    double L, G, xin, xout, n, d, h, beta, kf;
};

double Expected(const TwoPhase& c) {
    return HandTwoPhaseFriction(*c.s, c.twoPhaseNozzles, c.m != 0, c.L, c.G, c.xin, c.xout, c.n, c.d, c.h,
                                c.beta, c.kf);
}

std::vector<double> Inputs(const TwoPhase& c) {
    // properties computed afresh; inlet quality straight from the inputs (no pressure rise)
    return {0,
            c.twoPhaseNozzles ? 1.0 : 0.0,
            static_cast<double>(c.m),
            c.L,
            c.G,
            c.s->Tdew,
            5,
            40,
            5,
            c.xin,
            c.xout,
            0,
            0,
            c.n,
            c.d,
            c.h,
            c.beta,
            c.kf};
}

TEST(TubeTwoPhaseFriction, MatchesTheHandCalculation) {
    const TwoPhase cases[] = {
        {&kR134a_0, true, 0, 3.0, 200, 0.2, 1.0, 5, 0.0085, 0, 0, 1.0},           // smooth
        {&kR407C_0, true, 1, 2.5, 250, 0.25, 0.95, 4, 0.0089, 0.0002, 18, 1.1},   // enhanced, blend, 0.3
        {&kR134a_40, false, 1, 4.0, 300, 0.9, 0.05, 6, 0.0089, 0.0002, 18, 1.0},  // condensing, 0.18
        {&kR134a_0, true, 0, 3.0, 30, 0.2, 0.8, 3, 0.0085, 0, 0, 1.0},  // liquid alone laminar (Re 957)
    };
    for (const auto& c : cases) {
        WithModule(*c.s, [&](automation::Object& calc) {
            const Call r = CallByName(calc, "CalculateDPTUBE2ph", Inputs(c), 1, "W0032_1_2_18/");
            EXPECT_EQ(r.lngErr, 0) << r.sErrMsg;
            EXPECT_EQ(r.sErrMsg, "W0032_1_2_18/");
            ExpectRelative(r.out[0], Expected(c));
        });
    }
}

TEST(TubeTwoPhaseFriction, NonZeroFirstSlotKeepsTheModuleRecord) {
    // With slot 0 not 0 the properties (and the inlet quality) of the previous call stay.
    const TwoPhase first{&kR134a_0, true, 0, 3.0, 200, 0.2, 1.0, 5, 0.0085, 0, 0, 1.0};
    TwoPhase other = first;
    other.xin = 0.4;
    WithModule(kR134a_0, [&](automation::Object& calc) {
        const Call a = CallByName(calc, "CalculateDPTUBE2ph", Inputs(first), 1);
        std::vector<double> in = Inputs(other);
        in[0] = 1;
        const Call kept = CallByName(calc, "CalculateDPTUBE2ph", in, 1);
        in[0] = 0;
        const Call fresh = CallByName(calc, "CalculateDPTUBE2ph", in, 1);
        EXPECT_EQ(kept.lngErr, 0);
        EXPECT_EQ(kept.out[0], a.out[0]);
        ExpectRelative(fresh.out[0], Expected(other));
    });
}

TEST(TubeTwoPhaseFriction, Failures) {
    const TwoPhase c{&kR134a_0, true, 0, 3.0, 200, 0.2, 1.0, 5, 0.0085, 0, 0, 1.0};
    WithModule(kR134a_0, [&](automation::Object& calc) {
        std::vector<double> in = Inputs(c);
        in[2] = 2;  // no such method
        Call r = CallByName(calc, "CalculateDPTUBE2ph", in, 1, "W0032_1_2_18/");
        ExpectBlocked(r, "W5508_2.0_-1E+35_18/");
        in = Inputs(c);
        in[13] = 2.5;  // friction steps not a whole number
        r = CallByName(calc, "CalculateDPTUBE2ph", in, 1);
        EXPECT_EQ(r.lngErr, 5);
        EXPECT_EQ(r.sErrMsg, "Invalid procedure call or argument\r\nGet_DP2ph_Cavallini");
        in = Inputs(c);
        in[2] = 1;  // enhanced without fins: no possible tube for the rough-tube factor, refused at once
        r = CallByName(calc, "CalculateDPTUBE2ph", in, 1);
        EXPECT_EQ(r.lngErr, 5);
        EXPECT_EQ(r.sErrMsg, "Invalid procedure call or argument\r\nCalculateDPTUBE2ph");
    });
}

struct Vapour {
    const Saturation* s;
    int m;
    double L, d, DBase, G;
};

TEST(TubeVapourFriction, MatchesTheHandCalculation) {
    const Vapour cases[] = {
        {&kR134a_0, 0, 3.0, 0.0085, 0.0095, 2.5},    // laminar, Re 1981
        {&kR134a_0, 0, 3.0, 0.0085, 0.0095, 20.0},   // Blasius, Re 15850
        {&kR407C_0, 0, 2.0, 0.0085, 0.0095, 150.0},  // beyond Re 20000
        {&kR407C_0, 1, 2.0, 0.0089, 0.0095, 150.0},  // enhanced on the equivalent diameter
    };
    for (const auto& c : cases) {
        const double rho = c.s->rho_v, mu = c.s->mu_v / 1000.0;
        const double de = c.m == 0 ? c.d : c.d + (c.DBase - c.d) * 2.0 / 3.0;
        const double Re = de * c.G / mu;
        double f;
        if (c.m == 1)
            f = 0.308 * pow(Re, -0.33);
        else if (Re <= 2320)
            f = 64.0 / Re / 4.0;
        else if (Re <= 20000)
            f = 0.3164 / pow(Re, 0.25) / 4.0;
        else
            f = (0.0054 + 0.3964 / pow(Re, 0.3)) / 4.0;
        const double dp = 4.0 * f * (c.L / de) * c.G * c.G / (2.0 * rho);
        WithModule(*c.s, [&](automation::Object& calc) {
            for (double meanSwitch : {0.0, 1.0}) {  // superheated and saturated vapour agree here
                const Call r = CallByName(calc, "CalculateDPTUBEsuph",
                                          {0, meanSwitch, static_cast<double>(c.m), c.L, c.d, c.DBase,
                                           c.s->Tdew, 5, 40, 5, 0.2, 0, 0, c.G, 81},
                                          3, "W0032_1_2_18/");
                EXPECT_EQ(r.lngErr, 0) << r.sErrMsg;
                EXPECT_EQ(r.sErrMsg, "W0032_1_2_18/");
                ExpectRelative(r.out[0], dp);
                ExpectRelative(r.out[1], f);
                ExpectRelative(r.out[2], Re);
            }
        });
    }
}

TEST(TubeVapourFriction, NoLengthAndUnknownMethod) {
    WithModule(kR134a_0, [&](automation::Object& calc) {
        Call r = CallByName(calc, "CalculateDPTUBEsuph",
                            {0, 0, 0, 0.0004, 0.0085, 0.0095, 0, 5, 40, 5, 0.2, 0, 0, 20, 81}, 3);
        EXPECT_EQ(r.lngErr, 0);
        EXPECT_EQ(r.out, (std::vector<double>{0, 0, 0}));
        r = CallByName(calc, "CalculateDPTUBEsuph",
                       {0, 0, 2, 3, 0.0085, 0.0095, 0, 5, 40, 5, 0.2, 0, 0, 20, 81}, 3, "W0032_1_2_18/");
        EXPECT_EQ(r.lngErr, 500000);
        EXPECT_EQ(r.sErrMsg, "W5507_2.0_-1E+35_18/");
        EXPECT_EQ(r.out, (std::vector<double>{-7, -7, -7}));
    });
}

}  // namespace
