// Tube-side pressure drop: CalculateDPTUBE by name against a hand calculation from the formulas
// written here, and the loss-coefficient tables at their edges.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "calc/status.h"
#include "dp_tube.h"
#include "fluid_tables.h"
#include "module_by_name.h"

namespace {

using namespace fluid_tables;

constexpr double kPi = 3.1415926;

void ExpectRelative(double actual, double expected, double tolerance, const char* what) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * tolerance) << what;
}

// Water at 30 degrees C, between the rows 29.5 and 30.5 of the table.
struct Water30 {
    double rho, mu;
    Water30() {
        const Table water(kTables + "brines/Water.csv");
        rho = water.at("T", 30, "rho");
        mu = water.at("T", 30, "mu") / 1000;
    }
};

// Fanning friction factors of the four methods, from their formulas.
double Friction(int method, double Re, double Ns, double e, double D, double beta) {
    switch (method) {
        case 0:
            return (Re <= 2320    ? 64 / Re
                    : Re <= 20000 ? 0.3164 / std::pow(Re, 0.25)
                                  : 0.0054 + 0.3964 / std::pow(Re, 0.3)) /
                   4;
        case 1: {
            const double eD = e / D;
            const double f6 = 0.108 * std::pow(Re, -0.283) * std::pow(Ns, 0.221) * std::pow(eD, 0.785) *
                              std::pow(beta, 0.78);
            double x = std::sqrt(2 * f6), previous = 2 * x * x, y = previous;
            const double B =
                4.762 * std::pow(Re * eD, 0.2138) * std::pow(Ns, -0.1096) * std::pow(beta, -0.297);
            const double A = -2.5 * std::log(2 * eD) - 3.75;
            for (int pass = 1; pass <= 101; ++pass) {
                x = 1 / (std::pow(x, 0.2138) * B + A);
                y = 2 * x * x;
                const bool done = std::fabs(y - previous) / previous < 0.01;
                previous = y;
                if (done) break;
            }
            return y / 4;
        }
        case 2:
            return 2.662 * std::pow(Re, -0.375) / 4;
        default: {
            const double L = std::log(Re);
            return std::exp(-30.216294 + 6.566 * L - 0.5398 * L * L + 0.014513 * L * L * L);
        }
    }
}

// Contraction coefficient of turbulent flow.
double Kc(double s) {
    return 1.888 * s * s * s * s - 2.868 * s * s * s + 0.812 * s * s - 0.412 * s + 0.58;
}

class TubePressureDrop : public module_test::ModuleByName {
  protected:
    TubePressureDrop() : ModuleByName("libfolquin.so", "cSTCondOutside") {}
};

TEST_F(TubePressureDrop, EveryPartByNameAgainstTheFormulas) {
    const Water30 water;
    // A bundle of 120 internally ribbed tubes, 16.5 mm at the rib root, 3 m long, in a
    // triangular layout of 22.5 mm pitch; nozzles of 100 mm.
    double V = 0.02, Nt = 120, layout = 1, D = 0.0165, Ns = 30, e = 0.0005, beta = 40, L = 3;
    double x = D / 0.0225, Din = 0.1, Dout = 0.1, FFenh = 1.1, SN = 0.3, FBEND = 1.5, corr = 1.05, T = 30;
    for (int method = 0; method <= 3; ++method) {
        for (double Np : {1.0, 4.0}) {
            SCOPED_TRACE("method " + std::to_string(method) + ", passes " + std::to_string(Np));
            double flag = method, rho = water.rho, mu = water.mu;
            std::vector<double> out(13, -7.0);
            sErrMsg = "W0032_1_2_18/";
            o.call("CalculateDPTUBE", V, Nt, Np, T, layout, flag, D, Ns, e, beta, L, x, Din, Dout, rho, mu,
                   FFenh, SN, FBEND, corr, out[0], out[1], out[2], out[3], out[4], out[5], out[6], out[7],
                   out[8], out[9], out[10], out[11], out[12], lngErr, sErrMsg);
            ASSERT_EQ(lngErr, 0) << sErrMsg;
            EXPECT_EQ(rho, water.rho);  // inputs stay as given
            EXPECT_EQ(mu, water.mu);

            const double G = water.rho * V / (kPi * D * D / 4 * (Nt / Np));
            const double Re = G * D / water.mu, v = G / water.rho;
            const double f = Friction(method, Re, Ns, e, D, beta) * FFenh;
            const double distributed = (v * water.rho) * (v * water.rho) / water.rho * 2 * f * (L / D) * Np;
            const double sigma = x * x * 0.907;
            ASSERT_GT(Re, 4000);  // the turbulent forms of both coefficients
            const double Kin = Kc(sigma) + 1 - sigma * sigma,
                         Kout = sigma * sigma + (1 - sigma) * (1 - sigma) - 1;
            const double concentrated = (v * v * Kout * water.rho / 2 + v * v * Kin * water.rho / 2) * Np;
            const double bend = v * v * water.rho * FBEND / 2 * (Np - 1);
            const double Gn = water.rho * V / (kPi * Din * Din / 4);
            const double ReN = Gn * Din / water.mu, vN = Gn / water.rho;
            ASSERT_GT(ReN, 4000);
            const double nozzleIn = vN * vN * water.rho * (SN * SN + (1 - SN) * (1 - SN) - 1) / 2;
            const double nozzleOut = vN * vN * water.rho * (1 - SN * SN + Kc(SN)) / 2;
            const double total = (distributed + concentrated + nozzleIn + nozzleOut + bend) * corr;

            const double expected[] = {v,        Re,        f,           vN,           ReN,  vN,   ReN,
                                       nozzleIn, nozzleOut, distributed, concentrated, bend, total};
            const char* names[] = {"tube velocity",  "tube Reynolds",   "friction factor", "inlet velocity",
                                   "inlet Reynolds", "outlet velocity", "outlet Reynolds", "inlet nozzle",
                                   "outlet nozzle",  "distributed",     "concentrated",    "bends",
                                   "total"};
            for (int i = 0; i < 13; ++i) {
                if (expected[i] == 0) {
                    EXPECT_EQ(out[i], 0) << names[i];
                } else {
                    ExpectRelative(out[i], expected[i], 1e-9, names[i]);
                }
            }
            if (method == 1) {
                EXPECT_EQ(sErrMsg, "W0032_1_2_18/");  // Webb's ranges hold
            }
        }
    }
}

TEST_F(TubePressureDrop, LibraryWaterAndAnUnknownMethod) {
    Select(1, 2);
    const Water30 water;
    double V = 0.02, Nt = 120, Np = 2, T = 30, layout = 2, flag = 0, D = 0.0165, zero = 0, L = 3, x = 0.7;
    double Din = 0.1, Dout = 0.1, rho = -1e35, mu = -1e35, FFenh = 1, SN = 0.3, FBEND = 1.5, corr = 1;
    std::vector<double> out(13, -7.0);
    const auto call = [&] {
        o.call("CalculateDPTUBE", V, Nt, Np, T, layout, flag, D, zero, zero, zero, L, x, Din, Dout, rho, mu,
               FFenh, SN, FBEND, corr, out[0], out[1], out[2], out[3], out[4], out[5], out[6], out[7], out[8],
               out[9], out[10], out[11], out[12], lngErr, sErrMsg);
    };
    call();
    ASSERT_EQ(lngErr, 0) << sErrMsg;
    EXPECT_EQ(rho, -1e35);  // the caller's unset density stays unset for the next point
    const double G = water.rho * V / (kPi * D * D / 4 * (Nt / Np));
    ExpectRelative(out[0], G / water.rho, 1e-4, "velocity from the library's density");
    ExpectRelative(out[1], G * D / water.mu, 2e-3, "Reynolds number from the library's viscosity");

    flag = 4;
    out.assign(13, -7.0);
    sErrMsg = "W0032_1_2_18/";
    call();
    EXPECT_EQ(lngErr, 500000);
    EXPECT_EQ(sErrMsg, "W5002_4.0_-1E+35_18/");
    for (int i = 0; i < 13; ++i) EXPECT_EQ(out[i], -7.0) << i;  // judged before anything is computed
}

// A geometry that cannot exist is refused before anything is computed: a tube or pass count, a
// diameter or the tube length that is not above 0 ends the call with Invalid procedure call (5)
// under the method's name, every output as it was.  A tube of -3 m once answered a negative drop,
// -120 tubes a negative velocity.
TEST_F(TubePressureDrop, ImpossibleGeometryIsRefused) {
    Select(1, 2);
    struct Case {
        const char* name;
        int argument;  // position among the inputs below
        double value;
    };
    const Case cases[] = {
        {"tube length -3 m", 10, -3}, {"tube length 0", 10, 0},
        {"-120 tubes", 1, -120},      {"no tubes", 1, 0},
        {"no passes", 2, 0},          {"-2 passes", 2, -2},
        {"base diameter 0", 6, 0},    {"base diameter -0.0165", 6, -0.0165},
        {"inlet nozzle 0", 12, 0},    {"outlet nozzle -0.1", 13, -0.1},
    };
    for (const Case& c : cases) {
        double in[] = {0.02, 120, 2,   30,  2,     0,     0.0165, 0,   0,   0,
                       3,    0.7, 0.1, 0.1, -1e35, -1e35, 1,      0.3, 1.5, 1};
        in[c.argument] = c.value;
        std::vector<double> out(13, -7.0);
        int32_t lngErr = -1;
        std::string sErrMsg = "W0032_1_2_18/";
        o.call("CalculateDPTUBE", in[0], in[1], in[2], in[3], in[4], in[5], in[6], in[7], in[8], in[9],
               in[10], in[11], in[12], in[13], in[14], in[15], in[16], in[17], in[18], in[19], out[0], out[1],
               out[2], out[3], out[4], out[5], out[6], out[7], out[8], out[9], out[10], out[11], out[12],
               lngErr, sErrMsg);
        EXPECT_EQ(lngErr, 5) << c.name;
        EXPECT_NE(sErrMsg.find("CalculateDPTUBE"), std::string::npos) << c.name << " " << sErrMsg;
        for (int i = 0; i < 13; ++i) EXPECT_EQ(out[i], -7.0) << c.name << " " << i;
    }
}

// Loss coefficients at the edges of their tables; expected values from the tables as printed.
TEST(LossCoefficients, TableEdges) {
    struct Case {
        bool expansion;
        double Re, sigma, expected;
        std::string warning;
    };
    const Case cases[] = {
        {true, 4000, 0.35, 0.65 * 0.65, ""},                          // turbulent: (1 - sigma)^2
        {true, 3999, 0.35, 0.563 + 999 * (0.49 - 0.563) / 1000, ""},  // row 0.3 (0.35 - 0.3 is smaller)
        {true, 100, 0.35, 1.188, ""},                                 // a grid point
        {true, 10, 0.05, 3, ""},                                      // Re 20, sigma 0.1
        {true, 500, 0.7, 0.396, "W0028_0.7_0.6_18/"},                 // sigma held at 0.6
        {false, 2000, 0.45, Kc(0.45), ""},                            // turbulent: the quartic
        {false, 2000, 1.0, 0, ""},                                    // no contraction at all
        {false, 1999, 0.45, 0.573 + 999 * (0.35 - 0.573) / 1000 - 0.1,
         ""},                                                          // row 0.6 (0.6 - 0.45 is smaller)
        {false, 100, 0.45, 83.04 * std::pow(100, -0.9032) - 0.1, ""},  // the power law up to Re 100
        {false, 101, 0.45, 1.297 + (0.8 - 1.297) / 100 - 0.1, ""},     // the table above it
        {false, 5, 0.99, 9.9969 * std::pow(10, -0.774) - 0.1, "W0029_0.99_0.95_18/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.expansion ? "Ke" : "Kc") + " Re " + std::to_string(c.Re) + " sigma " +
                     std::to_string(c.sigma));
        int32_t lngErr = -1;
        std::string sErrMsg;
        const double K = c.expansion ? folquin::Get_KE(c.Re, c.sigma, lngErr, sErrMsg)
                                     : folquin::Get_KEout(c.Re, c.sigma, lngErr, sErrMsg);
        EXPECT_EQ(lngErr, 0);
        EXPECT_NEAR(K, c.expected, 1e-12);
        EXPECT_EQ(sErrMsg, c.warning);
    }
}

TEST(FrictionFactors, RangeEdgesAndWarnings) {
    int32_t lngErr = -1;
    std::string sErrMsg;
    EXPECT_DOUBLE_EQ(folquin::Get_FF_SMOOTH(2320, lngErr, sErrMsg), 64.0 / 2320 / 4);
    EXPECT_DOUBLE_EQ(folquin::Get_FF_SMOOTH(20000, lngErr, sErrMsg), 0.3164 / std::pow(20000, 0.25) / 4);
    EXPECT_DOUBLE_EQ(folquin::Get_FF_SMOOTH(20001, lngErr, sErrMsg),
                     (0.0054 + 0.3964 / std::pow(20001, 0.3)) / 4);
    EXPECT_EQ(sErrMsg, "");
    // Out of their ranges the ribbed-tube correlations warn and still answer.
    EXPECT_NEAR(folquin::Get_FF_RIPPLED_CSL(19999, lngErr, sErrMsg), 2.662 * std::pow(19999, -0.375) / 4,
                1e-15);
    EXPECT_EQ(sErrMsg, "W0027_19999.0_20000_18/");
    // The Reynolds number is written to a tenth: 19999.96 is written 20000.0, the lowest of the
    // range, and is not below it; 19999.94 is written 19999.9 and is.
    for (const auto& [Re, item] :
         std::vector<std::pair<double, std::string>>{{19999.96, ""}, {19999.94, "W0027_19999.9_20000_18/"}}) {
        sErrMsg.clear();
        folquin::Get_FF_RIPPLED_CSL(Re, lngErr, sErrMsg);
        EXPECT_EQ(sErrMsg, item) << Re;
    }
    sErrMsg.clear();
    folquin::Get_FF_RIPPLED_Webb9(4000, 30, 0.0003, 0.0165, 50, lngErr, sErrMsg);
    EXPECT_EQ(sErrMsg, "W0025_50.0_-1E+35_37/W0026_0.018_-1E+35_18/W0027_4000.0_5000_18/");
    EXPECT_EQ(lngErr, 0);
    // The range ends as the items write the values (e / D with D = 1): an end written alike is
    // within the range, a value written beyond it is not.
    struct RangeCase {
        double beta, e;
        std::string items;
    };
    const RangeCase ranges[] = {
        {24.96, 0.0236, ""},
        {45.04, 0.0414, ""},
        {24.94, 0.0234, "W0025_24.9_-1E+35_37/W0026_0.023_-1E+35_18/"},
        {45.06, 0.0416, "W0025_45.1_-1E+35_37/W0026_0.042_-1E+35_18/"},
    };
    for (const auto& c : ranges) {
        sErrMsg.clear();
        folquin::Get_FF_RIPPLED_Webb6(6000, 30, c.e, 1, c.beta, lngErr, sErrMsg);
        EXPECT_EQ(lngErr, 0) << c.beta;
        EXPECT_EQ(sErrMsg, c.items) << c.beta;
    }
    // A Reynolds number of 0 is a division by zero, reported under the routine's name.
    EXPECT_EQ(folquin::Get_FF_SMOOTH(0, lngErr, sErrMsg), 0);
    EXPECT_EQ(lngErr, 11);
    EXPECT_EQ(sErrMsg, "Division by zero\r\nGet_FF_SMOOTH");
}

// A failure of the bends (a loss coefficient too large to multiply) ends the drop through its own
// status pair under the bends' name; the total stays unset.
TEST(TubePressureDropParts, BendFailureReachesTheCaller) {
    folquin::tOptions options;
    options.TubeLayout = 1;
    folquin::tFin finI;
    finI.Dbase = 0.0165;
    folquin::tNozzles nozzles;
    nozzles.Din = nozzles.Dout = 0.1;
    folquin::tTubeDP dp;
    dp.FBEND = 1e308;
    double rho = 995.6, mu = 0.0008, v = 0, Re = 0;
    int32_t lngErr = -1;
    std::string sErrMsg = "W0032_1_2_18/";
    folquin::Get_DPTUBE(0.02, 120, 4, 30, options, finI, 3, 0.7, nozzles, rho, mu, v, Re, dp, lngErr,
                        sErrMsg);
    EXPECT_EQ(lngErr, 6);
    EXPECT_EQ(sErrMsg, "Overflow\r\nGet_DPbend");
    EXPECT_GT(dp.DPConcentrated, 0);  // written before the bends
    EXPECT_EQ(dp.DPBend, -1e35f);
    EXPECT_EQ(dp.DPTotal, -1e35f);
}

}  // namespace
