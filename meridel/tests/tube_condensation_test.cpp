// Condensation coefficient inside the tubes, called by name: Cavallini's smooth-tube regimes,
// the micro-fin model and Kedzierski-Goncalves, pure refrigerant and a gliding blend.
#include <gtest/gtest.h>

#include <cmath>

#include "tube_test_support.h"

namespace {

using namespace tube_test;
using std::pow;
using std::sqrt;

struct Case {
    const Saturation* s;
    int method;  // 0 Cavallini smooth, 1 Kedzierski, 2 Cavallini micro-fin
    const Tube* tube;
    double xa, xb, xloc, n, G, dT;
    std::string warnings;
};

// Annular film coefficient (Cavallini) at quality x and mass flux G.
double HandAnnular(const Saturation& s, double x, double G, double d) {
    const double rho_l = s.rho_l, rho_v = s.rho_v, mu_l = s.mu_l / 1000.0, mu_v = s.mu_v / 1000.0;
    const auto f = [](double Re) { return Re > 2000 ? 0.046 * pow(Re, -0.2) : 16.0 / Re; };
    const double fLO = f(G * d / mu_l), fGO = f(G * d / mu_v);
    const double We = G * G * d / (s.sigma * rho_v);
    const double E = pow(1.0 - x, 2) + x * x * rho_l * fGO / (rho_v * fLO);
    const double H = pow(rho_l / rho_v, 0.3278) * pow(mu_v / mu_l, -1.181) * pow(1.0 - mu_v / mu_l, 3.477);
    const double phi2 = E + 1.262 * pow(x, 0.6978) * H / pow(We, 0.1458);
    const double tau = 2.0 * fLO * G * G * phi2 / (rho_l * d) * d / 4.0;
    const double ReL = (1.0 - x) * G * d / mu_l;
    const double dPlus = ReL > 1145 ? 0.0504 * pow(ReL, 0.875) : sqrt(ReL / 2.0);
    const double Pr = mu_l * s.cp_l / s.k_l;
    double Tplus;
    if (dPlus <= 5)
        Tplus = dPlus * Pr;
    else if (dPlus < 30)
        Tplus = 5.0 * (Pr + std::log(1.0 + Pr * (dPlus / 5.0 - 1.0)));
    else
        Tplus = 5.0 * (Pr + std::log(1.0 + 5.0 * Pr) + 0.495 * std::log(dPlus / 30.0));
    return rho_l * s.cp_l * sqrt(tau / rho_l) / Tplus;
}

// Stratified coefficient blended towards the annular one.
double HandStratified(const Saturation& s, double alphaA, double alphaLO, double JG, double x, double dT,
                      double d) {
    const double rho_l = s.rho_l, rho_v = s.rho_v, mu_l = s.mu_l / 1000.0;
    const double eps = x / (x + pow(rho_v / rho_l, 0.66) * (1.0 - x));
    const double theta = std::acos(2.0 * eps - 1.0) / kPi;
    const double alphaS =
        theta * pow(1.0 - x, 0.8) * alphaLO +
        0.725 / (1.0 + 0.82 * pow((1.0 - x) / x, 0.268)) *
            pow(pow(s.k_l, 3) * rho_l * (rho_l - rho_v) * kG * s.h_fg() / (mu_l * d * dT), 0.25);
    return alphaS + (alphaA - alphaS) * JG / 2.5;
}

double HandLocal(const Case& c, double x) {
    const Saturation& s = *c.s;
    const Tube& t = *c.tube;
    const double d = t.DTip, G = c.G;
    const double rho_l = s.rho_l, rho_v = s.rho_v, mu_l = s.mu_l / 1000.0, mu_v = s.mu_v / 1000.0;
    const double Pr = s.cp_l * mu_l / s.k_l;
    if (c.method == 0) {
        const double scale = sqrt(kG * d * rho_v * (rho_l - rho_v));
        const double JG = x * G / scale;
        const double Xtt = pow(mu_l / mu_v, 0.1) * pow(rho_v / rho_l, 0.5) * pow((1.0 - x) / x, 0.9);
        const double alphaLO = 0.023 * pow(G * d / mu_l, 0.8) * pow(Pr, 0.4) * s.k_l / d;
        if (JG > 2.5) return HandAnnular(s, x, G, d);
        if (Xtt < 1.6)
            return HandStratified(s, HandAnnular(s, x, 2.5 * scale / x, d), alphaLO, JG, x, c.dT, d);
        const double R = pow(rho_v / rho_l, 0.5556) * pow(mu_l / mu_v, 0.1111);
        const double x16 = R / (R + 1.686);
        const double a16 =
            HandStratified(s, HandAnnular(s, x16, 2.5 * scale / x16, d), alphaLO, JG * x16 / x, x16, c.dT, d);
        return alphaLO + (a16 - alphaLO) * x / x16;
    }
    if (c.method == 1) {  // Kedzierski-Goncalves on the hydraulic diameter
        const double dm = (t.DBase + d) / 2.0;
        const double Dh = 4.0 * (kPi * dm * dm / 4.0) / t.Si;
        const double pr = s.pdew / s.pcrit;
        const double Ja = s.cp_l * c.dT / s.h_fg();
        const double Sv = (rho_l / rho_v - 1.0) / (rho_l / rho_v * x + 1.0 - x);
        const double Nu = 2.256 * pow(Dh * G / mu_l, 0.303) * pow(Ja, -0.232 * x) * pow(Pr, 0.393) *
                          pow(pr, -0.578 * x * x) * pow(-std::log10(pr), -0.474 * x * x) * pow(Sv, 2.531 * x);
        return t.Si / (kPi * d) * Nu * s.k_l / Dh;
    }
    const double e = t.finH / d;
    const double a = t.type == 3 ? 2.1 : (e >= 0.04 ? 1.4 : 2.0);
    const double b = t.type == 1 && e >= 0.04 ? -0.08 : -0.26;
    const double dm = (t.DBase + t.DTip) / 2.0;
    const double massFlow = G * kPi * dm * dm / 4.0;
    const double ReEq = (sqrt(rho_l / rho_v) * x + (1.0 - x)) * 4.0 * massFlow / (kPi * d * mu_l);
    const double Fr = pow(G / rho_v, 2) / (kG * d);
    const double Bo = d * rho_l * kG * t.finH * kPi / (8.0 * s.sigma * t.starts);
    const double Rx =
        (2.0 * t.finH * t.starts * (1.0 - std::sin(t.apex)) / (kPi * d * std::cos(t.apex)) + 1.0) /
        std::cos(t.helix * kPi / 180.0);
    return 0.05 * pow(ReEq, 0.8) * pow(Pr, 0.333) * s.k_l / d * pow(Rx, a) * pow(Bo * Fr, b);
}

// Mean over the midpoints of n equal steps from xa down to xb, each with Bell's resistance and
// referred to the inner surface.
double Expected(const Case& c) {
    const Saturation& s = *c.s;
    const double d = c.tube->DTip;
    const auto referred = [&](double x) {
        const double alphaVx = pow(x, 0.8) * HandDittusBoelter(s, c.G, d);
        const double R = s.glide() >= 1 ? s.cp_v * x * (s.glide() / s.h_fg()) / alphaVx : 0.0;
        return 1.0 / (1.0 / HandLocal(c, x) + R) * kPi * d / c.tube->Si;
    };
    if (c.xloc >= 0) return referred(c.xloc);
    double S = 0.0;
    for (int k = 1; k <= c.n; ++k) S += referred(c.xa - (k - 0.5) * (c.xa - c.xb) / c.n) / c.n;
    return S;
}

std::vector<double> Inputs(const Case& c) {
    std::vector<double> in{
        81, c.s->Tdew, c.s->Tdew - c.dT, c.xloc, 0, c.xa, c.xb, 0, 0, 0, static_cast<double>(c.method)};
    c.tube->appendTo(in);
    in.insert(in.end(), {c.n, 0, c.G, 0});
    return in;
}

TEST(TubeCondensation, LocalAndMeanCoefficients) {
    const Case cases[] = {
        // smooth: annular at 0.875 and 0.625, stratified at 0.375 and 0.125
        {&kR134a_40, 0, &kSmooth, 1, 0, -1, 4, 400, 5, ""},
        // smooth, gliding blend: annular, stratified, and slug flow at 0.1
        {&kR407C_40, 0, &kSmooth, 1, 0, -1, 5, 250, 4, ""},
        {&kR134a_40, 0, &kSmooth, 1, 0, 0.1, 4, 400, 5, ""},    // local value in slug flow
        {&kR134a_40, 0, &kSmooth, 1, 0, 0.3, 2.5, 400, 5, ""},  // a step count no loop uses
        // micro-fin, type 1 with h/d below 0.04 and type 3 (the blend's liquid Prandtl number is
        // below the fitted range)
        {&kR134a_40, 2, &kFinType1, 0.9, 0.1, -1, 4, 300, 5, ""},
        {&kR407C_40, 2, &kFinType3, 1, 0, -1, 5, 300, 5, "W0552_2.70_-1E+35_18/"},
        // Kedzierski-Goncalves
        {&kR134a_40, 1, &kFinType1, 0.95, 0.05, -1, 3, 300, 6, ""},
        {&kR407C_40, 1, &kFinType1, 1, 0, 0.5, 3, 200, 4, ""},
    };
    for (const auto& c : cases) {
        WithModule(*c.s, [&](automation::Object& calc) {
            const Call r = CallByName(calc, "CalculateALFAIcon", Inputs(c), 1, "W0032_1_2_18/");
            EXPECT_EQ(r.lngErr, 0) << r.sErrMsg;
            EXPECT_EQ(r.sErrMsg, "W0032_1_2_18/" + c.warnings);
            ExpectRelative(r.out[0], Expected(c));
        });
    }
}

// The micro-fin correlation's liquid Prandtl range, 3 to 6.5, judged as W0552 writes the number (two
// decimals): a number written as an end is within the range.  The liquid's specific heat is set to
// give the Prandtl number cp mu / k.
TEST(TubeCondensation, LiquidPrandtlWrittenAtAnEndOfItsRangePasses) {
    const std::pair<double, std::string> cases[] = {
        {2.996, ""},
        {2.994, "W0552_2.99_-1E+35_18/"},
        {6.504, ""},
        {6.506, "W0552_6.51_-1E+35_18/"},
    };
    for (const auto& row : cases) {
        const double Pr = row.first;
        const std::string warnings = row.second;
        Saturation s = kR134a_40;
        s.cp_l = Pr * s.k_l / (s.mu_l / 1000.0);
        const Case c{&s, 2, &kFinType1, 0.9, 0.1, -1, 4, 300, 5, warnings};
        WithModule(s, [&](automation::Object& calc) {
            const Call r = CallByName(calc, "CalculateALFAIcon", Inputs(c), 1);
            EXPECT_EQ(r.lngErr, 0) << Pr;
            EXPECT_EQ(r.sErrMsg, warnings) << Pr;
        });
    }
}

TEST(TubeCondensation, ValidityWarningsShowTheTestedLimits) {
    Saturation dense = kR134a_40;
    dense.pcrit = dense.pdew / 0.8;   // reduced pressure 0.8
    dense.rho_l = 3.5 * dense.rho_v;  // density ratio 3.5
    const Tube narrow{0, 0.0029, 0.0029, 0, 0, 0, 0, 0.0100};
    const Case c{&dense, 0, &narrow, 1, 0, 0.5, 1, 400, 5, ""};
    WithModule(dense, [&](automation::Object& calc) {
        const Call r = CallByName(calc, "CalculateALFAIcon", Inputs(c), 1);
        EXPECT_EQ(r.lngErr, 0);
        EXPECT_EQ(r.sErrMsg, "W0547_2.90_3_11/W0548_0.800_0.74_18/W0549_3.50_4_18/");
        ExpectRelative(r.out[0], Expected(c));
    });
}

TEST(TubeCondensation, Failures) {
    const Case smooth{&kR134a_40, 0, &kSmooth, 1, 0, -1, 4, 400, 5, ""};
    const Tube type2{2, 0.0095, 0.0089, 18, 0.0002, 60, 0.35, 0.0450};
    const Case finType2{&kR134a_40, 2, &type2, 1, 0, -1, 4, 300, 5, ""};
    WithModule(kR134a_40, [&](automation::Object& calc) {
        std::vector<double> in = Inputs(smooth);
        in[10] = 3;  // no such method
        Call r = CallByName(calc, "CalculateALFAIcon", in, 1, "W0032_1_2_18/");
        ExpectBlocked(r, "W5505_3.0_-1E+35_18/");
        r = CallByName(calc, "CalculateALFAIcon", Inputs(finType2), 1);  // no such micro-fin surface
        EXPECT_EQ(r.lngErr, 500000);
        EXPECT_EQ(r.sErrMsg, "W5532_2_-1E+35_18/");
        in = Inputs(smooth);
        in[19] = 1.5;  // quality steps not a whole number
        r = CallByName(calc, "CalculateALFAIcon", in, 1);
        EXPECT_EQ(r.lngErr, 5);
        EXPECT_EQ(r.sErrMsg, "Invalid procedure call or argument\r\nGet_AverageAlfaCon");
    });
    // Kedzierski needs log10 of a reduced pressure below 1: at the critical pressure the failure
    // is an ordinary error with its text
    Saturation critical = kR134a_40;
    critical.pcrit = critical.pdew;
    const Case kedzierski{&critical, 1, &kFinType1, 1, 0, 0.5, 1, 300, 5, ""};
    WithModule(critical, [&](automation::Object& calc) {
        const Call r = CallByName(calc, "CalculateALFAIcon", Inputs(kedzierski), 1);
        EXPECT_EQ(r.lngErr, 5);
        EXPECT_EQ(r.sErrMsg, "Invalid procedure call or argument\r\nGet_ALFAIcon_Rippled_Kedzierski");
    });
}

}  // namespace
