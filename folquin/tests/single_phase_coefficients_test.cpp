// Single-phase coefficients against the formulas written out here: Kern's shell-side coefficient
// of a desuperheater and the flooded subcooling zone, with R134a gas and liquid from the reference
// tables, and the four tube-side correlations with water from the tables (a stand-in library
// answers from them, so the wall-temperature corrections are checked too).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "alfae_single_phase.h"
#include "alfai.h"
#include "automation/create_object.h"
#include "declare.h"
#include "fluid_library_double.h"
#include "math_library_test.h"
#include "refrigerant_records.h"

namespace {

using namespace fluid_tables;
using folquin::tPhysProps;
using folquin_test::kR134aIsobar;
using Row = folquin_test::TableRow;

constexpr double kPi = 3.1415926;

void ExpectRelative(double actual, double expected, double tolerance, const std::string& what) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * tolerance) << what;
}

// The desuperheater record of R134a gas from about 85 to about 45 degrees C on the isobar.
tPhysProps DesuperheaterRecord() {
    const Row in("R134a.vap.csv", kR134aIsobar, 85), out("R134a.vap.csv", kR134aIsobar, 45);
    tPhysProps r;
    r.RhoIn = in.rho, r.MuIn = in.mu, r.CpIn = in.cp, r.KIn = in.k;
    r.RhoVapSat = out.rho, r.MuVapSat = out.mu, r.CpVapSat = out.cp, r.KVapSat = out.k;
    return r;
}

// Kern's equivalent diameter of the triangular (1, 4) and square (2, 3) layouts.
double EquivalentDiameter(int layout, double P, double D) {
    if (layout == 2 || layout == 3) return 4 * (P * P - kPi * D * D / 4) / (kPi * D);
    return 4 * (P * P * std::sqrt(3.0) / 4 - kPi * D * D / 8) / (kPi * D / 2);
}

// Kern's coefficient with the bundle factor of the tube metres N L, on the envelope pi D.
double Kern(const tPhysProps& r, int layout, double P, double D, double Ds, double B, double m, double NL,
            double* ReOut = nullptr) {
    const double De = EquivalentDiameter(layout, P, D);
    const double mu = (r.MuVapSat + r.MuIn) / 2, k = (r.KVapSat + r.KIn) / 2, cp = (r.CpVapSat + r.CpIn) / 2;
    const double Gs = m / ((P - D) * Ds * B / P);
    const double Re = De * Gs / mu;
    if (ReOut) *ReOut = Re;
    const double J = NL > 295.2  ? 1.99
                     : NL > 43.2 ? -0.3331 * std::log(NL) + 3.8827
                     : NL > 16.8 ? 5.382 - 0.06439 * NL
                                 : 4.3;
    return 0.36 * (k / De) * std::pow(Re, 0.55) * std::pow(mu * cp / k, 0.333) * J;
}

TEST(Desuperheating, KernOnTheExternalSurface) {
    const tPhysProps props = DesuperheaterRecord();
    struct Case {
        int layout;
        double tubes, length, massFlow;
    };
    const Case cases[] = {
        {1, 80, 2, 0.8},    // 160 tube metres: the logarithmic bundle factor
        {2, 200, 2, 1.5},   // 400: the constant 1.99
        {3, 20, 1.5, 0.3},  // 30: the straight line
        {4, 10, 1, 0.3},    // 10: the constant 4.3
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("layout " + std::to_string(c.layout));
        folquin::tOptions options;
        options.TubeLayout = c.layout;
        options.FlagALFAE = 1;
        folquin::tTube tube;
        tube.SextM = 0.204;
        tube.LTUBE = c.length;
        tube.FinE.Dtip = 0.01905;
        tube.FinE.Dbase = 0.01625;
        folquin::tShell shell;
        shell.DINT = 0.3;
        shell.TubePitch = 0.024;
        shell.NTUBES = c.tubes;
        shell.BaffleSpacing = 0.25;
        int32_t lngErr = -1;
        std::string sErrMsg;
        const double alpha =
            folquin::CalculateALFAEdesup(options, props, c.massFlow, tube, shell, lngErr, sErrMsg);
        ASSERT_EQ(lngErr, 0) << sErrMsg;
        EXPECT_EQ(sErrMsg, "");
        const double expected =
            Kern(props, c.layout, 0.024, 0.01905, 0.3, 0.25, c.massFlow, c.tubes * c.length) * kPi * 0.01905 /
            0.204;
        ExpectRelative(alpha, expected, 1e-9, "Kern");
    }
}

TEST(Desuperheating, BundleFactorEdgesWarningsAndFailures) {
    const tPhysProps props = DesuperheaterRecord();
    folquin::tOptions options;
    options.TubeLayout = 1;
    options.FlagALFAE = 1;
    folquin::tShell shell;
    shell.DINT = 0.3;
    shell.TubePitch = 0.024;
    shell.BaffleSpacing = 0.25;
    int32_t lngErr = -1;
    std::string sErrMsg;
    // The bundle factor at the joints of its pieces (tube metres = tube count with tubes of 1 m).
    for (double NL : {295.21, 295.2, 43.21, 43.2, 16.81, 16.8}) {
        shell.NTUBES = NL;
        double D = 0;
        const double alpha =
            folquin::Get_ALFAEdesup_KERN(1.0, options, shell, 0.8, props, 0.01905, D, lngErr, sErrMsg);
        ASSERT_EQ(lngErr, 0) << sErrMsg;
        EXPECT_EQ(D, 0.01905);
        ExpectRelative(alpha, Kern(props, 1, 0.024, 0.01905, 0.3, 0.25, 0.8, NL), 1e-9,
                       "tube metres " + std::to_string(NL));
    }
    // A slow gas is told, and rated all the same.
    shell.NTUBES = 80;
    double D = 0, Re = 0;
    const double slow =
        folquin::Get_ALFAEdesup_KERN(2.0, options, shell, 0.005, props, 0.01905, D, lngErr, sErrMsg);
    const double expected = Kern(props, 1, 0.024, 0.01905, 0.3, 0.25, 0.005, 160, &Re);
    ASSERT_LT(Re, 2000);
    ExpectRelative(slow, expected, 1e-9, "slow gas");
    ASSERT_EQ(sErrMsg.substr(0, 6), "W0100_");
    EXPECT_NEAR(std::stod(sErrMsg.substr(6)), Re, 0.05);
    EXPECT_EQ(sErrMsg.substr(sErrMsg.find('_', 6)), "_2000_18/");
    // The range of the correlation is judged on the Reynolds number as the items write it, to a
    // tenth: 1999.96 is written 2000, the range's end, and 1000000.04 is written 1000000; each a
    // step further is written apart and told.  Re is proportional to the mass flow.
    struct RangeCase {
        double Re;
        std::string item;
    };
    for (const RangeCase& c :
         {RangeCase{1999.96, ""}, RangeCase{1999.94, "W0100_1999.9_2000_18/"}, RangeCase{1000000.04, ""},
          RangeCase{1000000.06, "W0101_1000000.1_1000000_18/"}}) {
        sErrMsg.clear();
        folquin::Get_ALFAEdesup_KERN(2.0, options, shell, 0.005 * c.Re / Re, props, 0.01905, D, lngErr,
                                     sErrMsg);
        ASSERT_EQ(lngErr, 0) << sErrMsg;
        EXPECT_EQ(sErrMsg, c.item) << c.Re;
    }

    // An unknown layout or method ends with the unset coefficient and the list restarted.
    folquin::tTube tube;
    tube.SextM = 0.204;
    tube.LTUBE = 2;
    tube.FinE.Dtip = 0.01905;
    struct Case {
        double layout, flag;
        std::string expected;
    };
    for (const Case& c : {Case{5, 1, "W5100_5_-1E+35_18/"}, Case{1, 2, "W5007_2.0_-1E+35_18/"}}) {
        options.TubeLayout = c.layout;
        options.FlagALFAE = c.flag;
        sErrMsg = "W0100_1_2_18/";
        EXPECT_EQ(folquin::CalculateALFAEdesup(options, props, 0.8, tube, shell, lngErr, sErrMsg), -1e35f);
        EXPECT_EQ(lngErr, 500000);
        EXPECT_EQ(sErrMsg, c.expected);
    }
}

// The subcooled liquid flowing along the flooded tubes of the bottom segment of the shell.
TEST(Subcooling, FloodedSegmentCoefficientAndVelocity) {
    const Row liquid("R134a.liq.csv", kR134aIsobar, 35);
    ASSERT_EQ(liquid.T, 35);
    folquin::gtRefProps = tPhysProps{};
    folquin::gtRefProps.RhoLiqOut = liquid.rho;
    folquin::gtRefProps.MuLiqOut = liquid.mu;
    folquin::gtRefProps.CpLiqOut = liquid.cp;
    folquin::gtRefProps.KLiqOut = liquid.k;
    folquin::tFin fin;
    fin.Dtip = 0.01905;
    fin.FinH = 0.0014;
    fin.FinTh = 0.0003;
    fin.FinPitch = 0.0254 / 26;
    folquin::tShell shell;
    shell.DINT = 0.3;
    const double R = 0.15, level = 0.05, m = 0.9;
    const double beta = 2 * std::acos(1 - level / R), Aseg = R * R / 2 * (beta - std::sin(beta));
    for (double Nl : {0.0, 6.0}) {
        const double A = Aseg - Nl * kPi * 0.01905 * 0.01905 / 4;
        const double Dh = 4 * A / (0.3 * beta / 2 + kPi * 0.01905 * Nl);
        const double Re = m / A * Dh / liquid.mu, Pr = liquid.cp * liquid.mu / liquid.k;
        const double expected = 0.134 * std::pow(fin.FinPitch / fin.FinH, 0.2) *
                                std::pow(fin.FinPitch / fin.FinTh, 0.1134) * 0.2 * (liquid.k / 0.01905) *
                                std::pow(Re, 0.8) * std::pow(Pr, 0.333);
        double v = -1;
        int32_t lngErr = -1;
        std::string sErrMsg;
        const double alpha = folquin::CalculateALFAEsubc(m, beta, Aseg, Nl, fin, shell, v, lngErr, sErrMsg);
        ASSERT_EQ(lngErr, 0) << sErrMsg;
        ExpectRelative(alpha, expected, 1e-9, "coefficient, " + std::to_string(Nl) + " tubes");
        ExpectRelative(v, m / A / liquid.rho, 1e-12, "velocity");
    }
    // Tubes that fill the whole segment, or more than it, leave no cross-section: a failure under
    // the routine's name, coefficient 0.
    for (double filled : {3 * kPi * 0.01905 * 0.01905 / 4, 0.0}) {
        double v = 0;
        int32_t lngErr = -1;
        std::string sErrMsg;
        EXPECT_EQ(folquin::CalculateALFAEsubc(m, beta, filled, 3, fin, shell, v, lngErr, sErrMsg), 0);
        EXPECT_GT(lngErr, 0);
        EXPECT_NE(sErrMsg.find("\r\nCalculateALFAEsubc"), std::string::npos) << sErrMsg;
    }
}

// ---- Tube side -------------------------------------------------------------------------------

// Water from the reference table, linear between its rows.
struct Water {
    Table table{kTables + "brines/Water.csv"};
    double rho(double T) const { return table.at("T", T, "rho"); }
    double cp(double T) const { return table.at("T", T, "cp"); }
    double k(double T) const { return table.at("T", T, "k"); }
    double mu(double T) const { return table.at("T", T, "mu") / 1000; }
    double Pr(double T) const { return mu(T) * cp(T) / k(T); }
};

// Gnielinski's mean Nusselt number of a smooth tube: laminar below Re 2000, turbulent above 3000,
// the straight line between in between.
double NuLaminar(double Re, double Pr, double D, double L) {
    return std::cbrt(std::pow(3.66, 3) + std::pow(0.7, 3) +
                     std::pow(1.615 * std::cbrt(Re * Pr * D / L) - 0.7, 3));
}
double NuTurbulent(double Re, double Pr, double D, double L) {
    const double xi = std::pow(1.82 * std::log10(Re) - 1.64, -2);
    return (1 + std::pow(D / L, 2.0 / 3)) * (xi / 8) * (Re - 1000) * Pr /
           (1 + 12.7 * std::sqrt(xi / 8) * (std::pow(Pr, 2.0 / 3) - 1));
}
double Gnielinski(double Re, double Pr, double D, double L) {
    if (Re < 2000) return NuLaminar(Re, Pr, D, L);
    if (Re > 3000) return NuTurbulent(Re, Pr, D, L);
    return NuLaminar(2000, Pr, D, L) +
           (NuTurbulent(3000, Pr, D, L) - NuLaminar(2000, Pr, D, L)) * (Re - 2000) / 1000;
}

class TubeSide : public folquin_test::MathLibraryTest {
  protected:
    void SetUp() override {
        MathLibraryTest::SetUp();
        // The library's water is the table's.
        calculator = std::make_shared<meridel::test::RecordingCalculator>([this](const auto& q, int) {
            EXPECT_EQ(q.iSide, 2);
            EXPECT_EQ(q.P, -1e35f);
            switch (q.property) {
                case 2:
                    return water.rho(q.T);
                case 4:
                    return water.k(q.T);
                case 6:
                    return water.cp(q.T);
                case 8:
                    return water.mu(q.T) * 1000;
            }
            ADD_FAILURE() << "property " << q.property;
            return 0.0;
        });
        folquin::gCalc = calculator;
    }
    void TearDown() override {
        folquin::gCalc.reset();
        MathLibraryTest::TearDown();
    }
    // The volume flow that gives the Reynolds number Re in Nt / Np tubes of diameter D.
    static double FlowFor(double Re, double rho, double mu, double D, double Nt, double Np) {
        return Re * mu / (rho * D) * (kPi * D * D / 4) * (Nt / Np);
    }

    // A fluid of water's density, conductivity and heat capacity at every temperature, whose
    // viscosity (mPa s) is `wall` at the wall temperature 5 C and `bulk` elsewhere: the Prandtl
    // ratio of bulk and wall is bulk / wall.
    static std::shared_ptr<meridel::test::RecordingCalculator> ViscosityRatioFluid(double bulk, double wall) {
        return std::make_shared<meridel::test::RecordingCalculator>([bulk, wall](const auto& q, int) {
            switch (q.property) {
                case 2:
                    return 1000.0;
                case 4:
                    return 0.6;
                case 6:
                    return 4180.0;
                default:
                    return q.T == 5.0f ? wall : bulk;
            }
        });
    }

    Water water;
    std::shared_ptr<meridel::test::RecordingCalculator> calculator;
    int32_t lngErr = -1;
    std::string sErrMsg;
    // 100 tubes of 16.5 mm at the rib root in 2 passes, 2.9 m long; ribs 0.5 mm high, 30 starts,
    // 40 degrees.
    const double D = 0.0165, Nt = 100, Np = 2, L = 2.9, Ai = 0.065, Tb = 30, Tw = 35;
};

TEST_F(TubeSide, EveryTubeKindAgainstTheFormulas) {
    folquin::tFin finI;
    finI.Dbase = D;
    finI.FinH = 0.0005;
    finI.Nstart = 30;
    finI.Alfa = 40;
    tPhysProps library;  // density unset: the library's water
    library.RhoLiqSat = library.CpLiqSat = library.KLiqSat = library.MuLiqSat = -1e35;
    tPhysProps user;  // the user's own fluid: the water of 30 degrees C without wall corrections
    user.RhoLiqSat = water.rho(Tb), user.CpLiqSat = water.cp(Tb), user.KLiqSat = water.k(Tb);
    user.MuLiqSat = water.mu(Tb);
    struct Case {
        int kind;
        double Re;
        bool userFluid;
    };
    const Case cases[] = {{0, 1500, false}, {0, 2500, false},  {0, 20000, false}, {0, 20000, true},
                          {1, 8000, false}, {1, 30000, false}, {1, 30000, true},  {2, 15000, false},
                          {2, 15000, true}, {3, 15000, false}, {3, 15000, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " Re " + std::to_string(c.Re) +
                     (c.userFluid ? " user's fluid" : ""));
        const double rho = water.rho(Tb), mu = water.mu(Tb), k = water.k(Tb), Pr = water.Pr(Tb);
        const double muWall = c.userFluid ? mu : water.mu(Tw);
        const double V = FlowFor(c.Re, rho, mu, D, Nt, Np);
        const double Re = rho * V / (kPi * D * D / 4 * (Nt / Np)) * D / mu;
        const double viscosity = std::pow(mu / muWall, 0.14);
        double alpha = 0;
        switch (c.kind) {
            case 0: {
                const double PrWall = c.userFluid ? Pr : water.Pr(Tw);
                alpha = Gnielinski(Re, Pr, D, L) * std::pow(Pr / PrWall, 0.11) * k / D;
                break;
            }
            case 1: {
                const double j = 0.00933 * std::pow(Re, -0.181) * std::pow(30, 0.285) *
                                 std::pow(0.0005 / D, 0.323) * std::pow(40, 0.505);
                alpha = j * Re * std::pow(Pr, Re <= 10000 ? 0.35 : 0.4) * k / D * viscosity;
                break;
            }
            case 2:
                alpha = 0.07 * std::pow(Re, 0.8) * std::cbrt(Pr) * k / D * viscosity;
                break;
            case 3:
                alpha = 0.1 * std::pow(Re, 0.76) * std::pow(Pr, 0.35) * k / D * viscosity;
                break;
        }
        calculator->queries.clear();
        double v = -1;
        const double alphaI = folquin::CalculateALFAI(c.kind, Ai, V, Nt, Np, Tb, Tw, finI, L,
                                                      c.userFluid ? user : library, v, lngErr, sErrMsg);
        ASSERT_EQ(lngErr, 0) << sErrMsg;
        EXPECT_EQ(sErrMsg, "");
        ExpectRelative(alphaI, alpha * kPi * D / Ai, 1e-9, "coefficient on the internal surface");
        ExpectRelative(v, V / (kPi * D * D / 4 * (Nt / Np)), 1e-12, "velocity");
        EXPECT_EQ(calculator->queries.empty(), c.userFluid);
    }
    // Tube kind 4, like any other unknown kind, is refused; the velocity is not written.
    double v = -1;
    sErrMsg = "W0030_1_2_18/";
    EXPECT_EQ(folquin::CalculateALFAI(4, Ai, 0.01, Nt, Np, Tb, Tw, finI, L, user, v, lngErr, sErrMsg),
              -1e35f);
    EXPECT_EQ(lngErr, 500000);
    EXPECT_EQ(sErrMsg, "W5006_4.0_-1E+35_18/");
    EXPECT_EQ(v, -1);
}

// The smooth-tube number is continuous where the transition line meets the laminar and the
// turbulent numbers.
TEST_F(TubeSide, GnielinskiContinuousAtTheEndsOfTheTransition) {
    const double rho = water.rho(Tb), cp = water.cp(Tb), k = water.k(Tb), mu = water.mu(Tb);
    const auto alphaAt = [&](double Re) {
        double v = 0;
        const double alpha = folquin::Get_ALFAI_S(FlowFor(Re, rho, mu, D, Nt, Np), Nt, Np, Tb, Tb, D, L, rho,
                                                  cp, k, mu, v, lngErr, sErrMsg);
        EXPECT_EQ(lngErr, 0) << sErrMsg;
        return alpha;
    };
    for (double Re : {2000.0, 3000.0}) {
        const double below = alphaAt(Re * (1 - 1e-10)), at = alphaAt(Re), above = alphaAt(Re * (1 + 1e-10));
        ExpectRelative(below, at, 1e-8, "below " + std::to_string(Re));
        ExpectRelative(above, at, 1e-8, "above " + std::to_string(Re));
    }
    const double Pr = mu * cp / k;
    ExpectRelative(alphaAt(2000), NuLaminar(2000, Pr, D, L) * k / D, 1e-9, "laminar end");
    ExpectRelative(alphaAt(3000), NuTurbulent(3000, Pr, D, L) * k / D, 1e-9, "turbulent end");
    EXPECT_TRUE(calculator->queries.empty());
}

TEST_F(TubeSide, RangeWarningsInformOnly) {
    const double rho = water.rho(Tb), cp = water.cp(Tb), k = water.k(Tb), mu = water.mu(Tb);
    struct Case {
        double beta, e, D;
        std::string expected;
    };
    // e / D exactly 0.024 and 0.041 with D = 1.
    const Case cases[] = {
        {25, 0.03, 1, ""},
        {45, 0.024, 1, ""},
        {40, 0.041, 1, ""},
        {24.9, 0.03, 1, "W0020_24.9_-1E+35_37/"},
        // 0.0239 and 0.0412 are written 0.024 and 0.041, the ends of the range
        {45.1, 0.0239, 1, "W0020_45.1_-1E+35_37/"},
        {40, 0.0412, 1, ""},
        // judged as the items write the values: an end written alike is within the range
        {24.96, 0.0236, 1, ""},
        {45.04, 0.0414, 1, ""},
        {24.94, 0.0234, 1, "W0020_24.9_-1E+35_37/W0021_0.023_-1E+35_18/"},
        {45.06, 0.0416, 1, "W0020_45.1_-1E+35_37/W0021_0.042_-1E+35_18/"},
    };
    for (const auto& c : cases) {
        double v = 0;
        sErrMsg.clear();
        const double alpha = folquin::Get_ALFAI_R(0.01, Nt, Np, Tb, Tb, c.D, 30, c.e, c.beta, rho, cp, k, mu,
                                                  v, lngErr, sErrMsg);
        EXPECT_EQ(lngErr, 0);
        EXPECT_GT(alpha, 0);
        EXPECT_EQ(sErrMsg, c.expected) << c.beta << " " << c.e;
    }
    // The Prandtl ratio of the smooth tube, that of the bulk's and the wall's viscosities (mPa s),
    // the wall at 5 C, judged as W0030 writes it, to three decimals: a wall fluid 25 times as
    // viscous (0.04) is told, the coefficient computed; ratios of 10.0004 and 0.09996 are written
    // 10.000 and 0.100, the ends of the range 0.1 to 10, and told nothing; 10.0006 and 0.0994 are
    // written beyond them.
    const struct {
        double bulk, wall;
        std::string expected;
    } ratios[] = {
        {0.8, 20, "W0030_0.040_-1E+35_18/"},
        {0.800032, 0.08, ""},
        {0.0079968, 0.08, ""},
        {0.800048, 0.08, "W0030_10.001_-1E+35_18/"},
        {0.007952, 0.08, "W0030_0.099_-1E+35_18/"},
    };
    for (const auto& r : ratios) {
        folquin::gCalc = ViscosityRatioFluid(r.bulk, r.wall);
        double v = 0;
        sErrMsg.clear();
        EXPECT_GT(folquin::Get_ALFAI_S(0.01, Nt, Np, Tb, 5, D, L, -1, 0, 0, 0, v, lngErr, sErrMsg), 0);
        EXPECT_EQ(lngErr, 0);
        EXPECT_EQ(sErrMsg, r.expected) << r.bulk / r.wall;
    }
}

}  // namespace
