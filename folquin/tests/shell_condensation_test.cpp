// Shell-side condensation on a low-finned 19 mm tube: the fin model, the Nusselt film, the
// vapour-side resistance of a gliding refrigerant and their combination, each against the formulas
// written out here, with the saturated states of R134a, R449A and R407C at 40 degrees C taken from
// the reference tables.
#include <gtest/gtest.h>

#include <cmath>

#include "alfae.h"
#include "automation/create_object.h"
#include "declare.h"
#include "math_library_test.h"
#include "refrigerant_records.h"

namespace {

using namespace fluid_tables;
using folquin::tPhysProps;
using folquin_test::CondensingRecord;
using folquin_test::R449A;

constexpr double kPi = 3.1415926, g = 9.81;

void ExpectRelative(double actual, double expected, double tolerance, const std::string& what) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * tolerance) << what;
}

// A low-finned copper tube of 19.05 mm over the fins, 26 fins per inch, 1.4 mm high, 0.3 mm
// thick at half height, flanks inclined by 0.05 rad.
struct Tube {
    double Dt = 0.01905, h = 0.0014, t = 0.0003, p = 0.0254 / 26, theta = 0.05, lambdaF = 380;
    double Db() const { return Dt - 2 * h; }
    double tt() const { return t - h * std::tan(theta); }
    double tr() const { return t + h * std::tan(theta); }
    // External surface per metre: both flanks, the tip band and the root between fins per pitch.
    double Ae() const {
        const double flanks = kPi / 2 * (Dt * Dt - Db() * Db()) / std::cos(theta);
        return (flanks + kPi * Dt * tt() + kPi * Db() * (p - tr())) / p;
    }
    folquin::tFin record() const {
        folquin::tFin f;
        f.Dbase = Db();
        f.Dtip = Dt;
        f.FinH = h;
        f.FinTh = t;
        f.FinPitch = p;
        f.Theta = theta;
        return f;
    }
};

// Nusselt's film on a smooth horizontal tube of diameter D.
double Nusselt(const tPhysProps& r, double dT, double D) {
    const double k = r.KLiqSat;
    return 0.725 * std::pow(k * k * k * r.RhoLiqSat * (r.RhoLiqSat - r.RhoVapSat) * g * r.AuxValue /
                                (r.MuLiqSat * dT * D),
                            0.25);
}

double FloodingAngle(double st, double theta, double h, double Dt, double sigma, double rhoL) {
    double X;
    if ((1 - std::sin(theta)) * st / std::cos(theta) > 2 * h)
        X = 4 * sigma / (rhoL * g * Dt * st) * (st / h) / (std::pow(st / (2 * h), 2) + 1);
    else
        X = 4 * sigma * std::cos(theta) / (rhoL * g * Dt * st);
    return X > 2 ? 0 : std::acos(X - 1);
}

// The fin model written out: flooding angle, retained fractions, drainage length, the iteration
// on the tip, flank and retained-fin differences, the heat per fin pitch on the root envelope.
// The limits phi -> 0 of S and tan(phi / 2) / phi are h and 1/2.
double FinModel(const tPhysProps& r, const Tube& tube, double dT, double& phi, int& passes) {
    const double sigma = r.Prop11, rhoL = r.RhoLiqSat, dRho = r.RhoLiqSat - r.RhoVapSat;
    const double h = tube.h, Dt = tube.Dt, Db = tube.Db(), lf = tube.lambdaF, tt = tube.tt();
    const double st = tube.p - tt, sr = tube.p - tube.tr();
    phi = FloodingAngle(st, tube.theta, h, Dt, sigma, rhoL);
    const double P = 0.874 + 0.001991 * phi - 0.02642 * phi * phi + 0.00553 * std::pow(phi, 3) -
                     0.001363 * std::pow(phi, 4);
    const double half = phi == 0 ? 0.5 : std::tan(phi / 2) / phi;
    const double Cf = std::min(1.0, 2 * sigma * half / (rhoL * g * Db * h));
    const double Cr = std::min(1.0, 4 * sigma * half / (rhoL * g * Db * sr));
    const double S = phi == 0 ? h : phi <= kPi / 2 ? phi * h / std::sin(phi) : phi * h / (2 - std::sin(phi));
    const auto K = [&](double x) { return std::pow(r.KLiqSat * x, 3) * rhoL * r.AuxValue / r.MuLiqSat; };
    double dTt = dT, dTf = dT, dTw = dT, qt = 0, qf = 0, qr = 0, qw = 0;
    bool frozen = false;
    for (passes = 1;; ++passes) {
        qt = std::pow(K(dTt) * (0.143 * sigma / std::pow(tt, 3) + 0.281 * dRho * g / Dt), 0.25);
        qf = std::pow(K(dTf) * (0.143 * sigma / std::pow(h, 3) + 0.791 * dRho * g / S), 0.25);
        qr =
            2.96 * std::pow(K(dT) * (0.143 * sigma / std::pow(sr, 3) + std::pow(P, 3) * dRho * g / Db), 0.25);
        if (!frozen) qw = std::pow(K(dTw) * (0.143 * sigma / std::pow(tt, 3) + 0.281 * dRho * g / Dt), 0.25);
        const double at = qt / dTt, af = qf / dTf;
        const double m = std::sqrt(2 * af / (lf * tt)), x = at / (m * lf), mh = m * h;
        const double dTt2 = dT / (std::cosh(mh) + x * std::sinh(mh));
        const double dTf2 =
            dT / mh * (std::sinh(mh) + x * (std::cosh(mh) - 1)) / (std::cosh(mh) + x * std::sinh(mh));
        double dTw2 = dT - qw * h / lf;
        if (dTw2 < 0) {
            dTw2 = dT;
            qw = 0;
            frozen = true;
        }
        const bool done =
            std::fabs(dTt - dTt2) <= 0.01 && std::fabs(dTf - dTf2) <= 0.01 && std::fabs(dTw - dTw2) <= 0.01;
        if (done || passes == 51) break;
        dTt = dTt2;
        dTf = dTf2;
        dTw = dTw2;
    }
    const double Q = phi * ((Dt * Dt - Db * Db) / 2 * (1 - Cf) * qf + tt * Dt * qt) +
                     phi * (1 - Cr) * Db * sr * qr + (kPi - phi) * Dt * tt * qw;
    return Q / (kPi * Dt * tube.p * dT) * (Dt / Db);
}

// The vapour-side resistance of the glide: the sensible share over the vapour coefficient, times
// the bundle factor of the fill (Dt / Ds)^2 N.
double BellResistance(const tPhysProps& r, double m, double Ds, double N, const Tube& tube, int flagBell) {
    if (r.Prop19 < 1) return 0;
    const double Z = (r.Tdew - r.Tbub) * 0.5 * r.CpVapSat / (r.hVapSat - r.hLiqSat);
    const double Pr = r.MuVapSat * r.CpVapSat / r.KVapSat;
    const double A = kPi * (Ds * Ds - N * tube.Dt * tube.Dt) / 4;
    const double Dh = 4 * A / (kPi * (N * tube.Dt + Ds));
    double alphaV;
    if (flagBell == 0) {
        const double Re = 0.5 * m / A * Dh / r.MuVapSat;
        alphaV = 0.023 * r.KVapSat / Dh * std::pow(Re, 0.8) * std::pow(Pr, 0.4);
    } else {
        const double Dr = tube.Db(), s = tube.p - tube.t, Re = Dr * 0.5 * m / (r.MuVapSat * A);
        alphaV = 0.134 * r.KVapSat / Dr * std::pow(Re, 0.68) * std::pow(Pr, 0.33) *
                 std::pow(tube.h / s, -0.2) * std::pow(tube.t / s, -0.12);
    }
    const double x = std::pow(tube.Dt / Ds, 2) * N;
    const double F = x < 0.17 ? 0.55 : x < 0.34 ? 2.3529 * x + 0.15 : x <= 0.45 ? 0.4545 * x + 0.7955 : 1.0;
    return F * Z / alphaV;
}

class ShellCondensation : public folquin_test::MathLibraryTest {
  protected:
    int32_t lngErr = -1;
    std::string sErrMsg;
    const Tube tube{};
};

TEST_F(ShellCondensation, FinModelAgainstTheFormulasAndAgainstNusseltOnTheRoot) {
    for (const Refrigerant* f : {&R134a(), &R449A(), &R407C()}) {
        folquin::gtRefProps = CondensingRecord(*f, 40);
        const tPhysProps& r = folquin::gtRefProps;
        for (double dT = 1; dT <= 6; dT += 1) {
            SCOPED_TRACE(f->name + ", film difference " + std::to_string(dT));
            double phiHand = 0, phi = kPi;
            int passes = 0;
            const double expected = FinModel(r, tube, dT, phiHand, passes);
            ASSERT_LT(passes, 51);
            ASSERT_GT(phiHand, kPi / 2);  // a low fin drains most of the circumference
            const double alpha = folquin::Get_ALFAE_FF(dT, tube.h, tube.t, tube.theta, tube.p, tube.Dt,
                                                       tube.Db(), tube.lambdaF, phi, lngErr, sErrMsg);
            ASSERT_EQ(lngErr, 0) << sErrMsg;
            EXPECT_EQ(sErrMsg, "");
            ExpectRelative(alpha, expected, 1e-9, "fin model");
            ExpectRelative(phi, phiHand, 1e-12, "flooding angle");
            // Surface tension pulls the film off the fins: on the same root envelope the finned tube
            // condenses several times what a smooth tube of the root diameter does.
            const double ratio = alpha / Nusselt(r, dT, tube.Db());
            EXPECT_GE(ratio, 3);
            EXPECT_LE(ratio, 10);
            // Method 2: the smooth film on the root scaled to the finned surface, plus the addend.
            for (double add : {0.0, 11000.0}) {
                ExpectRelative(folquin::Get_ALFAE_XT(dT, tube.Db(), tube.Ae(), add, lngErr, sErrMsg),
                               Nusselt(r, dT, tube.Db()) * tube.Ae() / (kPi * tube.Db()) + add, 1e-12,
                               "Nusselt film");
            }
        }
    }
}

// The coefficient on the external surface: the film in series with the glide resistance, or 0.6
// times the film for the refrigerants with a fixed share, whatever their glide.
TEST_F(ShellCondensation, CombinedCoefficientOnTheExternalSurface) {
    struct Case {
        const Refrigerant* fluid;
        double flagALFAE, flagBell, dT;
    };
    const Case cases[] = {
        {&R134a(), 1, 0, 3},      // no glide: the film alone
        {&R134a(), 2, 0, 3},      //
        {&R449A(), 1, 0, 3},      // glide of several kelvin: Dittus-Boelter vapour coefficient
        {&R449A(), 1, 1, 1.5},    // and the finned-bundle one
        {&R449A(), 2, 1, 5},      //
        {&R407C(), 1, 0, 3},      // code 1004: 0.6 times the film, the resistance still returned
        {&R407C(), 2, 1, 2},      //
        {&R134a(), 1.0004, 0, 3}  // rounds to method 1
    };
    const double m = 1.2, Ds = 0.3, N = 80, add = 11000;  // fill (Dt / Ds)^2 N = 0.32
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fluid->name + " method " + std::to_string(c.flagALFAE) + " Bell " +
                     std::to_string(c.flagBell));
        folquin::gtRefProps = CondensingRecord(*c.fluid, 40);
        const tPhysProps& r = folquin::gtRefProps;
        double phi = 0;
        int passes = 0;
        const double film = std::round(c.flagALFAE) == 1
                                ? FinModel(r, tube, c.dT, phi, passes)
                                : Nusselt(r, c.dT, tube.Db()) * tube.Ae() / (kPi * tube.Db()) + add;
        const double R = BellResistance(r, m, Ds, N, tube, static_cast<int>(c.flagBell));
        const double E = tube.Ae() / (kPi * tube.Db());
        const double alpha = c.fluid->code == 1004 ? 0.6 * film : 1 / (1 / film + R / E);
        folquin::tOptions options;
        options.FlagALFAE = c.flagALFAE;
        options.FlagBell = c.flagBell;
        double Rgl = -1;
        const double alphaE = folquin::CalculateALFAE(options, m, c.dT, tube.record(), tube.lambdaF, Ds, N,
                                                      tube.Ae(), add, Rgl, lngErr, sErrMsg);
        ASSERT_EQ(lngErr, 0) << sErrMsg;
        ExpectRelative(alphaE, alpha * kPi * tube.Db() / tube.Ae(), 1e-9, "coefficient");
        if (c.fluid->blend()) {
            ASSERT_GT(r.Prop19, 3);
            ASSERT_GT(R, 0);
            ExpectRelative(Rgl, R, 1e-9, "glide resistance");
        } else {
            EXPECT_EQ(Rgl, 0);
        }
    }
}

TEST_F(ShellCondensation, GlideThresholdAndMethodFlags) {
    folquin::gtRefProps = CondensingRecord(R449A(), 40);
    const double m = 1.2, Ds = 0.3, N = 80;
    folquin::tOptions options;
    options.FlagALFAE = 2;
    double Rgl = -1, Z = -1, alphaV = 0;
    // A glide of exactly 1 K gets the resistance, one just below it none (alphaV stays unset).
    folquin::gtRefProps.Prop19 = 1.0;
    EXPECT_GT(folquin::Get_TResistance_BELL(m, Ds, N, tube.Dt, tube.p, tube.h, tube.t, 0, Z, alphaV, lngErr,
                                            sErrMsg),
              0);
    EXPECT_GT(Z, 0);
    folquin::gtRefProps.Prop19 = 0.999;
    EXPECT_EQ(folquin::Get_TResistance_BELL(m, Ds, N, tube.Dt, tube.p, tube.h, tube.t, 2, Z, alphaV, lngErr,
                                            sErrMsg),
              0);
    EXPECT_EQ(lngErr, 0);
    EXPECT_EQ(Z, 0);
    EXPECT_EQ(alphaV, -1e35f);
    EXPECT_EQ(sErrMsg, "");  // no glide: the flag is not even examined

    struct Case {
        double flagALFAE, flagBell;
        std::string expected;
    };
    const Case cases[] = {
        {1.5, 0, "W5007_1.5_-1E+35_18/"},
        {0, 0, "W5007_0.0_-1E+35_18/"},
        {2, 2, "W5003_2.0_-1E+35_18/"},
    };
    folquin::gtRefProps.Prop19 = 4;
    for (const auto& c : cases) {
        options.FlagALFAE = c.flagALFAE;
        options.FlagBell = c.flagBell;
        sErrMsg = "W0010_-1E+35_-1E+35_18/";
        Rgl = -1;
        EXPECT_EQ(folquin::CalculateALFAE(options, m, 3, tube.record(), tube.lambdaF, Ds, N, tube.Ae(), 0,
                                          Rgl, lngErr, sErrMsg),
                  -1e35f);
        EXPECT_EQ(lngErr, 500000);
        EXPECT_EQ(sErrMsg, c.expected);
        EXPECT_EQ(Rgl, 0);
    }
}

// The bundle factor at the joints of its pieces, and the row factor.
TEST(BellResistanceFactor, PiecesAndJoints) {
    struct Case {
        double fill, F;
    };
    const Case cases[] = {{0.1, 0.55},
                          {0.17, 2.3529 * 0.17 + 0.15},
                          {0.3, 2.3529 * 0.3 + 0.15},
                          {0.34, 0.4545 * 0.34 + 0.7955},
                          {0.45, 0.4545 * 0.45 + 0.7955},
                          {0.4500001, 1.0}};
    for (const auto& c : cases) {
        // Dt = Ds makes the fill the tube count itself.
        EXPECT_NEAR(folquin::GetBellResistanceFactor(2.0, 1.0, c.fill, 1.0), 2 * c.F, 1e-15) << c.fill;
    }
    EXPECT_NEAR(2.3529 * 0.17 + 0.15, 0.55, 1e-4);  // the pieces meet
    EXPECT_NEAR(2.3529 * 0.34 + 0.15, 0.4545 * 0.34 + 0.7955, 1e-4);
    EXPECT_NEAR(0.4545 * 0.45 + 0.7955, 1.0, 1e-4);

    int32_t lngErr = -1;
    std::string sErrMsg;
    double f = 0;
    EXPECT_NEAR(folquin::Get_ALFAE_MeanOnTubes(2000, 8, -1.0 / 6, f, lngErr, sErrMsg),
                2000 * std::pow(8, -1.0 / 6), 1e-9);
    EXPECT_NEAR(f, std::pow(8, -1.0 / 6), 1e-15);
    EXPECT_EQ(lngErr, 0);
}

// A gap between the fins so narrow that the condensate fills it all round (X above 2, no drained
// angle): every retained fraction and the drainage length take their limits, the coefficient is
// that of the fin tips alone, finite, and it joins the value of a nearly flooded tube.
TEST_F(ShellCondensation, FullyFloodedFin) {
    folquin::gtRefProps = CondensingRecord(R134a(), 40);
    const tPhysProps& r = folquin::gtRefProps;
    Tube fine;
    fine.theta = 0;
    const double gap = 0.00005;
    fine.p = fine.t + gap;
    const double X = 4 * r.Prop11 / (r.RhoLiqSat * g * fine.Dt * gap);
    ASSERT_GT(X, 2);
    for (double dT : {1.0, 4.0}) {
        double phi = kPi, phiHand = -1;
        int passes = 0;
        const double alpha = folquin::Get_ALFAE_FF(dT, fine.h, fine.t, fine.theta, fine.p, fine.Dt, fine.Db(),
                                                   fine.lambdaF, phi, lngErr, sErrMsg);
        ASSERT_EQ(lngErr, 0) << sErrMsg;
        EXPECT_EQ(phi, 0);
        ASSERT_TRUE(std::isfinite(alpha));
        ExpectRelative(alpha, FinModel(r, fine, dT, phiHand, passes), 1e-9, "flooded fin model");
        // Across X = 2 the coefficient is continuous: a gap just too narrow to drain, and one that
        // drains a sliver at the top.
        double across[2];
        for (int side = 0; side < 2; ++side) {
            Tube t = fine;
            t.p = fine.t + 4 * r.Prop11 / (r.RhoLiqSat * g * fine.Dt * (side == 0 ? 2 + 1e-9 : 2 - 1e-9));
            across[side] =
                folquin::Get_ALFAE_FF(dT, t.h, t.t, 0, t.p, t.Dt, t.Db(), t.lambdaF, phi, lngErr, sErrMsg);
            ASSERT_EQ(lngErr, 0) << sErrMsg;
            if (side == 0) {
                EXPECT_EQ(phi, 0);
            } else {
                EXPECT_GT(phi, 0);
                EXPECT_LT(phi, 1e-3);
            }
        }
        ExpectRelative(across[1], across[0], 1e-3, "across X = 2");
    }
    EXPECT_EQ(sErrMsg, "");
    // The flooding angle at its ends: X above 2 none, X = 0 (no surface tension) the half circle.
    EXPECT_EQ(folquin::Get_FloodingAngle(gap, 0, fine.h, fine.Dt, r.Prop11, r.RhoLiqSat, lngErr, sErrMsg), 0);
    EXPECT_NEAR(folquin::Get_FloodingAngle(gap, 0, fine.h, fine.Dt, 0, r.RhoLiqSat, lngErr, sErrMsg),
                std::acos(-1.0), 1e-15);
}

// The two forms of the retention number: a gap wider than twice the fin height (with its flank
// slope) takes the first, a narrower gap the second.
TEST_F(ShellCondensation, FloodingAngleForms) {
    const tPhysProps r = CondensingRecord(fluid_tables::R134a(), 40);
    const double sigma = r.Prop11, rho = r.RhoLiqSat, Dt = 0.01905;
    struct Case {
        double st, theta, h, X;
    };
    const Case cases[] = {
        {0.003, 0.05, 0.001, 4 * sigma / (rho * g * Dt * 0.003) * (0.003 / 0.001) / (std::pow(1.5, 2) + 1)},
        {0.002, 0.05, 0.001, 4 * sigma * std::cos(0.05) / (rho * g * Dt * 0.002)},  // 1.9 mm < 2 mm
        {0.0007, 0.0, 0.0014, 4 * sigma / (rho * g * Dt * 0.0007)},
    };
    for (const auto& c : cases) {
        ASSERT_LT(c.X, 2);
        EXPECT_NEAR(folquin::Get_FloodingAngle(c.st, c.theta, c.h, Dt, sigma, rho, lngErr, sErrMsg),
                    std::acos(c.X - 1), 1e-12)
            << c.st;
        EXPECT_EQ(lngErr, 0);
    }
}

// A film difference of 0 divides 0 by 0 in the fin model (an overflow, as the arithmetic reports
// it): the failure names the fin model and the combined coefficient stays unset.
TEST_F(ShellCondensation, FailureOfTheFilmEndsTheCoefficient) {
    folquin::gtRefProps = CondensingRecord(fluid_tables::R134a(), 40);
    folquin::tOptions options;
    options.FlagALFAE = 1;
    double Rgl = -1;
    EXPECT_EQ(folquin::CalculateALFAE(options, 1, 0, tube.record(), tube.lambdaF, 0.3, 80, tube.Ae(), 0, Rgl,
                                      lngErr, sErrMsg),
              -1e35f);
    EXPECT_EQ(lngErr, 6);
    EXPECT_EQ(sErrMsg, "Overflow\r\nGet_ALFAE_FF");
    EXPECT_EQ(Rgl, 0);
}

}  // namespace
