// Evaporation coefficient inside the tubes, called by name: local values and the mean over the
// evaporation with its dry-out region, smooth and micro-fin tubes, pure refrigerant and a
// gliding blend, with and without oil.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "tube_test_support.h"

namespace {

using namespace tube_test;
using std::pow;

struct Case {
    const Saturation* s;
    int method;  // 0 Gungor-Winterton, 1 Cavallini
    const Tube* tube;
    double xin, xloc, n, G, q, oilPercent, muOil;
};

// Local coefficient of the refrigerant-oil liquid at quality x, on the nominal surface.
double HandLocal(const Case& c, double x) {
    const Saturation& s = *c.s;
    const double d = c.tube->DTip, w = c.oilPercent / 100.0;
    const double rho_l = s.rho_l, rho_v = s.rho_v, mu_v = s.mu_v / 1000.0;
    double mu = s.mu_l / 1000.0;
    if (w > 0) {
        const double a = w / (1.0 - x);
        mu = pow(c.muOil, a) * pow(mu, 1.0 - a);
    }
    const double Pr_l = s.cp_l * mu / s.k_l;
    if (c.method == 0) {  // Gungor-Winterton
        const double Fr_l = c.G * c.G / (rho_l * rho_l * kG * d);
        const double E2 = Fr_l < 0.05 ? pow(Fr_l, 0.1 - 2.0 * Fr_l) : 1.0;
        const double Bo = c.q / (c.G * s.h_fg());
        const double E =
            (1.0 + 3000.0 * pow(Bo, 0.86) + 1.12 * pow(x / (1.0 - x), 0.75) * pow(rho_l / rho_v, 0.41)) * E2;
        return E * 0.023 * pow((1.0 - x) * c.G * d / mu, 0.8) * pow(Pr_l, 0.4) * s.k_l / d;
    }
    // Cavallini: nucleate boiling damped by the glide, plus convection
    const double pr = s.pdew / s.pcrit;
    const double Xtt = std::min(1.0, pow((1.0 - x) / x, 0.9) * pow(rho_v / rho_l, 0.5) * pow(mu / mu_v, 0.1));
    const double NB = 55.0 * pow(pr, 0.12) * pow(-std::log10(pr), -0.55) * pow(s.M, -0.5) * pow(c.q, 0.67) *
                      1.36 * pow(Xtt, 0.36) * pow(0.01 / d, 0.38);
    const double Fgl = std::max(std::exp(-0.027 * s.glide()), 0.1);
    const Tube& t = *c.tube;
    const double Fr_v = pow(c.G / rho_v, 2) / (kG * d);
    const double Bo_h = rho_l * kG * t.finH * kPi * d / (8.0 * s.sigma * t.starts);
    const double Rx =
        (2.0 * t.finH * t.starts * (1.0 - std::sin(t.apex)) / (kPi * d * std::cos(t.apex)) + 1.0) /
        std::cos(t.helix * kPi / 180.0);
    const double N_LO = 0.023 * pow(c.G * d / mu, 0.8) * pow(Pr_l, 0.333);
    const double Fx = pow((1.0 - x) + 2.63 * x * pow(rho_l / rho_v, 0.5), 0.8);
    const double CV = pow(Rx, 2.14) * (s.k_l / d) * Fx * N_LO * pow(Bo_h * Fr_v, c.G >= 500 ? -0.21 : -0.15) *
                      pow(0.01 / d, 0.59) * pow(100.0 / c.G, 0.36);
    return NB * Fgl + CV;
}

// The local coefficient with Bell's resistance, referred to the inner surface.
double HandReferred(const Case& c, double x) {
    const Saturation& s = *c.s;
    const double d = c.tube->DTip;
    const double alphaVx = pow(x, 0.8) * HandDittusBoelter(s, c.G, d);
    const double R = s.glide() >= 1 ? s.cp_v * x * (s.glide() / s.h_fg()) / alphaVx : 0.0;
    return 1.0 / (1.0 / HandLocal(c, x) + R) * kPi * d / c.tube->Si;
}

double Expected(const Case& c) {
    const double w = c.oilPercent / 100.0;
    if (c.xloc >= 0) return HandReferred(c, c.xloc / (1.0 + w));
    // wet region from the inlet to the dry-out inception in n steps
    const double dm =
        c.tube->type == 0 ? c.tube->DTip : c.tube->DTip + (c.tube->DBase - c.tube->DTip) * 2.0 / 3.0;
    const DryOut dry = HandDryOut(*c.s, c.G, c.q, dm, c.tube->type != 0);
    const double xa = c.xin, xb = dry.xdi, xe = std::min(dry.xde, 1.0);
    double S = 0.0, last = 0.0;
    for (int k = 1; k <= c.n; ++k) {
        last = HandReferred(c, (xa + k * (xb - xa) / c.n) / (1.0 + w));
        S += last / c.n;
    }
    // dry-out region: linear from the last wet value down to the vapour value at xe
    const double alphaV = HandDittusBoelter(*c.s, c.G, c.tube->DTip) * kPi * c.tube->DTip / c.tube->Si;
    const double dryMean = (xe - xb) / (1.0 - xb) * (last + alphaV) / 2.0 + (1.0 - xe) / (1.0 - xb) * alphaV;
    return ((xb - xa) * S + (1.0 - xb) * dryMean) / (1.0 - xa);
}

std::vector<double> Inputs(const Case& c, int method) {
    // inlet at quality xin straight from the inputs (no pressure rise), gas coefficient Dittus-Boelter
    std::vector<double> in{81, c.s->Tdew, 5, 40, 5, c.xin, 0, 0, c.xloc, 0, static_cast<double>(method)};
    c.tube->appendTo(in);
    in.insert(in.end(), {c.n, 0, c.G, c.q, c.oilPercent, c.muOil});
    return in;
}

TEST(TubeEvaporation, LocalAndMeanCoefficients) {
    const Case cases[] = {
        {&kR134a_0, 0, &kSmooth, 0.2, 0.4, 10, 200, 8000, 0, 0},   // local, pure, smooth
        {&kR134a_0, 0, &kSmooth, 0.2, 0.4, 2.5, 200, 8000, 0, 0},  // local: no loop uses the count
        {&kR134a_0, 0, &kSmooth, 0.2, 0.4, 0, 200, 8000, 0, 0},
        {&kR407C_0, 0, &kSmooth, 0.2, 0.3, 10, 250, 12000, 5, 0.03},   // local with oil at 0.3 / 1.05
        {&kR134a_0, 0, &kSmooth, 0.2, -1, 4, 200, 8000, 0, 0},         // mean, smooth
        {&kR407C_0, 1, &kFinType1, 0.25, -1, 5, 180, 10000, 2, 0.03},  // mean, micro-fin, blend, oil
        {&kR134a_0, 1, &kFinType1, 0.15, 0.5, 1, 300, 15000, 0, 0},    // local, micro-fin, pure
    };
    for (const auto& c : cases) {
        WithModule(*c.s, [&](automation::Object& calc) {
            const Call r = CallByName(calc, "CalculateALFAIvap", Inputs(c, c.method), 1, "W0032_1_2_18/");
            EXPECT_EQ(r.lngErr, 0) << r.sErrMsg;
            EXPECT_EQ(r.sErrMsg, "W0032_1_2_18/");
            ExpectRelative(r.out[0], Expected(c));
        });
    }
}

TEST(TubeEvaporation, InletBeyondTheDryOutInceptionIsHeldBelowIt) {
    // Inlet quality 0.95 above the inception quality 0.92 of the micro-fin tube: the wet region
    // is kept 0.01 wide and the warning says by how much the inlet was moved.
    const Case c{&kR134a_0, 1, &kFinType1, 0.95, -1, 1, 250, 10000, 0, 0};
    const double dm = 0.0089 + 0.0006 * 2.0 / 3.0;
    const DryOut dry = HandDryOut(kR134a_0, c.G, c.q, dm, true);
    ASSERT_EQ(dry.xdi, 0.92);
    WithModule(kR134a_0, [&](automation::Object& calc) {
        const Call r = CallByName(calc, "CalculateALFAIvap", Inputs(c, 1), 1);
        EXPECT_EQ(r.lngErr, 0);
        EXPECT_EQ(r.sErrMsg, "W0509_0.950_0.910_18/");
        // the mean as for an inlet at 0.91
        Case held = c;
        held.xin = 0.91;
        ExpectRelative(r.out[0], Expected(held));
    });
}

TEST(TubeEvaporation, HeldInletGivesTheSameMeanWhateverTheStepCount) {
    // R134a at 0 C in a smooth 9.5 mm tube, 200 kg/(m2 s), 10 kW/m2, inlet quality 0.95 above the
    // dry-out inception: the wet region is held 0.01 wide in front of the inception and integrated
    // in steps of at least 0.001 (at most 10), followed by the dry-out region, whatever number of
    // steps is asked for.
    const Tube tube{0, 0.0095, 0.0095, 0, 0, 0, 0, 0.029845};
    const DryOut dry = HandDryOut(kR134a_0, 200, 10000, 0.0095, false);
    ASSERT_LT(dry.xdi, 0.95);
    char held[8];
    std::snprintf(held, sizeof held, "%.3f", dry.xdi - 0.01);
    double reference = 0;
    for (double n : {100.0, 1.0, 5.0, 20.0, 21.0, 50.0}) {
        SCOPED_TRACE(n);
        const Case c{&kR134a_0, 0, &tube, 0.95, -1, n, 200, 10000, 0, 0};
        WithModule(kR134a_0, [&](automation::Object& calc) {
            const Call r = CallByName(calc, "CalculateALFAIvap", Inputs(c, 0), 1);
            EXPECT_EQ(r.lngErr, 0) << r.sErrMsg;
            EXPECT_EQ(r.sErrMsg, std::string("W0509_0.950_") + held + "_18/");
            Case integrated = c;
            integrated.xin = dry.xdi - 0.01;
            integrated.n = std::min(n, 10.0);
            ExpectRelative(r.out[0], Expected(integrated));
            if (n == 100) reference = r.out[0];
            EXPECT_NEAR(r.out[0], reference, 0.01 * reference);
        });
    }
}

TEST(TubeEvaporation, NarrowWetRangeGivesOneLocalValue) {
    // From 0.916 to the inception quality 0.92 in 10 steps: a step of 0.0004 rounds to nothing,
    // so the coefficient is the local one at the end of the first step, without the dry-out blend.
    const Case c{&kR134a_0, 1, &kFinType1, 0.916, -1, 10, 250, 10000, 0, 0};
    WithModule(kR134a_0, [&](automation::Object& calc) {
        const Call r = CallByName(calc, "CalculateALFAIvap", Inputs(c, 1), 1);
        EXPECT_EQ(r.lngErr, 0);
        EXPECT_EQ(r.sErrMsg, "");
        ExpectRelative(r.out[0], HandReferred(c, 0.916 + 0.0004));
    });
}

TEST(TubeEvaporation, Failures) {
    const Case c{&kR134a_0, 0, &kSmooth, 0.2, -1, 4, 200, 8000, 0, 0};
    WithModule(kR134a_0, [&](automation::Object& calc) {
        // an evaporation method other than 0 and 1 blocks
        Call r = CallByName(calc, "CalculateALFAIvap", Inputs(c, 2), 1, "W0032_1_2_18/");
        EXPECT_EQ(r.lngErr, 500000);
        EXPECT_EQ(r.sErrMsg, "W5505_2.0_-1E+35_18/");
        EXPECT_EQ(r.out[0], -7.0);
        // a number of quality steps that is not a whole number of at least 1 is refused at once
        for (double n : {2.5, 0.0, -3.0}) {
            std::vector<double> in = Inputs(c, 0);
            in[19] = n;
            r = CallByName(calc, "CalculateALFAIvap", in, 1);
            EXPECT_EQ(r.lngErr, 5);
            EXPECT_EQ(r.sErrMsg, "Invalid procedure call or argument\r\nGet_AverageAlfaVap");
            EXPECT_EQ(r.out[0], -7.0);
        }
        // no inner surface per metre: no possible tube, refused before anything is computed
        std::vector<double> in = Inputs(c, 0);
        in[18] = 0;
        r = CallByName(calc, "CalculateALFAIvap", in, 1);
        EXPECT_EQ(r.lngErr, 5);
        EXPECT_EQ(r.sErrMsg, "Invalid procedure call or argument\r\nCalculateALFAIvap");
    });
}

TEST(TubeEvaporation, OilWithoutViscosityBlocks) {
    // Oil in the refrigerant (5 % by mass) with an oil viscosity of 0 or less leaves the liquid of
    // oil and refrigerant no viscosity: both methods, local and mean, block with the viscosity
    // given (a dynamic viscosity, kind 5) instead of dividing by it.
    struct OilCase {
        int method;
        const Tube* tube;
        double xloc, muOil;
        const char* list;
    };
    const OilCase cases[] = {
        {0, &kSmooth, 0.4, 0, "W5590_0_-1E+35_5/"},
        {0, &kSmooth, -1, 0, "W5590_0_-1E+35_5/"},
        {1, &kFinType1, -1, 0, "W5590_0_-1E+35_5/"},
        {1, &kFinType1, 0.4, -0.002, "W5590_-0.002_-1E+35_5/"},
    };
    for (const OilCase& o : cases) {
        SCOPED_TRACE(o.list);
        const Case c{&kR407C_0, o.method, o.tube, 0.2, o.xloc, 5, 250, 12000, 5, o.muOil};
        WithModule(*c.s, [&](automation::Object& calc) {
            const Call r = CallByName(calc, "CalculateALFAIvap", Inputs(c, o.method), 1, "W0032_1_2_18/");
            EXPECT_EQ(r.lngErr, 500000);
            EXPECT_EQ(r.sErrMsg, o.list);
        });
    }
}

TEST(TubeEvaporation, OilShareRoundingToNothingNeedsNoViscosity) {
    // 0.04 % of oil is a mass fraction of 0.0004, nothing to three decimals: the liquid is the
    // refrigerant's alone and the oil viscosity of 0 is not used.
    const Case c{&kR134a_0, 0, &kSmooth, 0.2, 0.4, 10, 200, 8000, 0.04, 0};
    WithModule(kR134a_0, [&](automation::Object& calc) {
        const Call r = CallByName(calc, "CalculateALFAIvap", Inputs(c, 0), 1);
        EXPECT_EQ(r.lngErr, 0) << r.sErrMsg;
        Case pure = c;
        pure.oilPercent = 0;
        // the local quality is still referred to the oil-free flow: 0.4 / 1.0004
        ExpectRelative(r.out[0], HandReferred(pure, 0.4 / 1.0004));
    });
}

TEST(TubeEvaporation, ReducedPressureOfOneFailsThroughTheHandler) {
    // Cooper's term needs log10 of a reduced pressure below 1: at the critical pressure the
    // failure comes back as an ordinary error with its text, never as a bare 500000.
    Saturation critical = kR134a_0;
    critical.pcrit = critical.pdew;
    const Case c{&critical, 1, &kFinType1, 0.2, 0.4, 1, 200, 8000, 0, 0};
    WithModule(critical, [&](automation::Object& calc) {
        const Call r = CallByName(calc, "CalculateALFAIvap", Inputs(c, 1), 1);
        EXPECT_EQ(r.lngErr, 5);
        EXPECT_EQ(r.sErrMsg, "Invalid procedure call or argument\r\nGet_AlfaNB_Rippled_Cavallini");
    });
}

}  // namespace
