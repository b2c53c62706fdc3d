// Empirical correction factors of the DX evaporator ratings at the nodes and edges of their
// tables, against values worked out by hand from the fitted curves.
#include <gtest/gtest.h>

#include <cmath>

#include "evaporator_corrections.h"

namespace {

using namespace meridel;
using std::pow;

constexpr double kTol = 1e-12;

tShellPitch Shell(double D) {
    tShellPitch p;
    p.dblDShell = D;
    return p;
}

TEST(LowTempCorrection, CurvesAtTheirEdges) {
    EXPECT_DOUBLE_EQ(GetLowTempCorrection10(0.5), 1.2833);  // below 1 counts as 1
    EXPECT_NEAR(GetLowTempCorrection10(100), 1.2833 * pow(100, -0.0639), kTol);
    EXPECT_NEAR(GetLowTempCorrection20(38.9), 1.2434 - 0.0063 * 38.9, kTol);
    EXPECT_EQ(GetLowTempCorrection20(39), 1.0);
    EXPECT_EQ(GetLowTempCorrection30(529.9), 1.0);
    EXPECT_NEAR(GetLowTempCorrection30(530), 14.101 * pow(530, -0.425), kTol);
    EXPECT_NEAR(GetLowTempCorrection40(57.9), 1.1632, kTol);
    EXPECT_NEAR(GetLowTempCorrection40(58),
                -1.3626e-9 * pow(58, 3) + 1.8126e-6 * 58 * 58 - 0.00097208 * 58 + 1.1808, kTol);
    // beyond 1200 every curve stays at its value there
    for (auto curve :
         {&GetLowTempCorrection10, &GetLowTempCorrection20, &GetLowTempCorrection30, &GetLowTempCorrection40})
        EXPECT_EQ(curve(5000), curve(1200));
}

TEST(LowTempCorrection, LinearInTemperatureBetweenTheCurves) {
    // 100 tubes of 2 m in a 0.3 m shell: X = 18.
    const tShellPitch shell = Shell(0.3);
    const double c10 = 1.2833 * pow(18, -0.0639), c20 = 1.2434 - 0.0063 * 18, c30 = 1.3363 - 0.0087 * 18,
                 c40 = 1.3114 - 0.0038 * 18;
    struct Case {
        double T, expected;
    };
    const Case cases[] = {{-4, 1.0},  {-5, 1.0},  {-7.5, (1.0 + c10) / 2}, {-10, c10}, {-15, (c10 + c20) / 2},
                          {-20, c20}, {-30, c30}, {-35, (c30 + c40) / 2},  {-40, c40}, {-55, c40}};
    for (const auto& c : cases) {
        float out = 0.0f;
        EXPECT_NEAR(GetLowTempCorrection(100, 2.0, shell, c.T, -1.0f, out), c.expected, 1e-12) << c.T;
        EXPECT_EQ(out, 1.0f);
    }
    float out = 0.0f;
    EXPECT_EQ(GetLowTempCorrection(100, 2.0, shell, -30, 0.0f, out), 1.0);  // switched off
}

TEST(FluidCorrection, QualityRowsAndLengthColumns) {
    struct Case {
        float sw;
        int32_t code;
        double x, L, expected;
    };
    const Case cases[] = {
        {1, 81, 0.32, 2.65, 0.823},  // 0.865 + (0.76 - 0.865) * 0.4
        {1, 81, 0.40, 2.0, 0.74},     {1, 81, 0.40, 3.5, 1.0},
        {1, 81, 0.30, 2.9, 0.89},     {1, 81, 0.275, 3.15, 0.9725},  // half way in both directions
        {1, 81, 0.25, 2.0, 1.0},      {1, 79, 0.40, 2.0, 1.0},       // a refrigerant outside the list
        {0.004f, 81, 0.40, 2.0, 1.0},                                // the switch rounds to 0
    };
    for (const auto& c : cases)
        EXPECT_NEAR(GetEvapCorrectionByFluid(c.sw, c.code, c.x, 0, c.L), c.expected, kTol)
            << c.x << " " << c.L;
}

TEST(CapacityFactor, AmmoniaLawAndOtherRefrigerants) {
    struct Case {
        double G, ratio, T;
        int32_t code;
        double expected;
    };
    const double justBelow = -7.000001;
    const Case cases[] = {
        // code 48: the fitted jump at -7 C is kept
        {100, 1, justBelow, 48, 0.0013 * justBelow * justBelow + 0.0533 * justBelow + 1.312},
        {100, 1, -7, 48, 0.0015 * -7 + 0.7787},
        {100, 1, -45, 48, 0.7187},
        {100, 1, -30, 48, 0.0015 * -30 + 0.7787},
        // other codes
        {100, 1, -3, 79, 1.0},
        {200, 1, -5.25, 79, 1.0},                                // g >= 165: y = 1
        {50, 1, -5.25, 79, (1.0 + (0.0055 * 50 + 0.275)) / 2},   // half way from -3.5 to -7
        {100, 1.2, -15, 79, 0.95 * (0.003472 * 120 + 0.42708)},  // Z half way from -10 to -20
        {100, 0.5, -25, 79, 0.9 * (0.0055 * 50 + 0.275)},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(GetEvapCapacityFactor(c.G, c.ratio, c.T, c.code), c.expected, kTol)
            << c.T << " " << c.code;
}

TEST(MassFluxFactor, CurveWarningsAndLimits) {
    const auto y3 = [](double G) {
        const double Y = std::min(G, 200.0);
        return 1.267696 - 0.003338661 * Y + 5.37669e-6 * Y * Y;
    };
    struct Case {
        double G, Tm;
        double expected;
        int32_t lngErr;
        std::string sErrMsg;
    };
    const std::string before = "W0032_1_2_18/";
    const Case cases[] = {
        {100, -12, 1.476389 - 0.005994753 * 100 + 1.380873e-5 * 1e4, 0, before},
        {50, -10.5, 1.233514 - 0.0002602004 * 50 - 1.992393e-5 * 2500, 0, before + "W0800_50_80_39/"},
        {200, -11, y3(200), 0, before + "W0801_200_165_39/"},
        {240, -11, y3(200), 0, before + "W0801_240_165_39/"},
        {120, -5.25, (1.0 + 1.476389 - 0.005994753 * 120 + 1.380873e-5 * 14400) / 2, 0, before},
        {30, -12, -1e35f, 500000, "W5800_30_35_39/"},
        {260, -12, -1e35f, 500000, "W5801_260_250_39/"},
        {30, 1, 1.0, 0, before},  // above 0 C: no factor and no check
        // judged as the items write the mass flux, with one decimal against the whole limits:
        // 34.96 written 35.0 is at the lowest 35 and takes the low curve, 79.96 (80.0) takes it
        // without a warning, 165.04 (165.0) the high curve without one, 250.04 (250.0) is at the highest
        {34.96, -12, 1.233514 - 0.0002602004 * 34.96 - 1.992393e-5 * 34.96 * 34.96, 0,
         before + "W0800_34.96_80_39/"},
        {34.94, -12, -1e35f, 500000, "W5800_34.94_35_39/"},
        {79.96, -12, 1.233514 - 0.0002602004 * 79.96 - 1.992393e-5 * 79.96 * 79.96, 0, before},
        {165.04, -12, y3(165.04), 0, before},
        {250.04, -12, y3(250.04), 0, before + "W0801_250.04_165_39/"},
        {250.06, -12, -1e35f, 500000, "W5801_250.06_250_39/"},
    };
    for (const auto& c : cases) {
        int32_t lngErr = -1;
        std::string sErrMsg = before;
        const double f = GetMassFluxFactor(c.G, c.Tm, 79, -1.0f, lngErr, sErrMsg);
        EXPECT_NEAR(f, c.expected, std::fabs(c.expected) * 1e-12) << c.G;
        EXPECT_EQ(lngErr, c.lngErr);
        EXPECT_EQ(sErrMsg, c.sErrMsg);
    }
}

TEST(SizeCorrection, RangeAndCurve) {
    // X = tubes x length x D^2 with D = 1: the tube count times the length
    const tShellPitch shell = Shell(1.0);
    const auto poly = [](double X) {
        return 0.95 *
               (7.3478e-13 * pow(X, 4) - 2.8109e-9 * pow(X, 3) + 3.5855e-6 * X * X - 0.0015194 * X + 0.98252);
    };
    EXPECT_EQ(GetSizeCorrection(34, 1, shell, -1.0f), 1.0);
    EXPECT_NEAR(GetSizeCorrection(36, 1, shell, -1.0f), 0.975, kTol);
    EXPECT_NEAR(GetSizeCorrection(38, 1, shell, -1.0f), 0.95, kTol);
    EXPECT_NEAR(GetSizeCorrection(250, 2, shell, -1.0f), poly(500), kTol);
    EXPECT_EQ(GetSizeCorrection(1200, 1, shell, -1.0f), 1.0);
    EXPECT_EQ(GetSizeCorrection(250, 2, shell, 0.0f), 1.0);
}

TEST(LinearDerating, ByConcentration) {
    int32_t lngErr = 0;
    std::string sErrMsg;
    EXPECT_NEAR(ApplyLinearDerating(2.0, 19.0f, lngErr, sErrMsg), 1.82, kTol);
    EXPECT_NEAR(ApplyLinearDerating(2.0, 0.0f, lngErr, sErrMsg), 2.0, kTol);
    EXPECT_NEAR(ApplyLinearDerating(2.0, 38.0f, lngErr, sErrMsg), 1.64, kTol);
    EXPECT_NEAR(ApplyLinearDerating(2.0, 60.0f, lngErr, sErrMsg), 1.64, kTol);
}

TEST(HeatFluxCorrection, SetsPlateauAndLimits) {
    const double upper = static_cast<double>(17.4f);
    struct Case {
        float q;
        double factor;
        float selector;
        int32_t code;
        double expected;
        int32_t lngErr;
        std::string sErrMsg;
    };
    const std::string before = "W0032_1_2_18/";
    const Case cases[] = {
        {5, 1.13, 1, 79, -0.00141649 * 25 + 0.0711261 * 5 + 0.4874713, 0,
         before},  // plateau factor: plain curve
        {15, 1.13, 1, 79, 1.13, 0, before},
        {20, 1.13, 1, 79, 1.13 - 0.020385103 * (20 - upper), 0, before},
        {20, 2.26, 1, 79, 2.0 * (1.13 - 0.020385103 * (20 - upper)), 0, before},  // factor twice the plateau
        {11.8f, 1.015, 1, 5023, 1.015, 0, before},                                // set B
        {5, 1.074, 1, 5131, -0.001005488 * 25 + 0.05048848 * 5 + 0.6179045, 0, before},  // set C
        {3, 1.13, 1, 79, -0.00141649 * 9 + 0.0711261 * 3 + 0.4874713, 0, before},
        {30, 1.13, 1, 79, 1.13 - 0.020385103 * (30 - upper), 0, before},
        {2.9f, 1.13, 1, 79, 0.0, 500000, "W5578_2.90_3.00_46/"},
        // 2.996 and 30.004 are written 3.00 and 30.00: at the limits, on the curve
        {2.996f, 1.13, 1, 79, -0.00141649 * 2.996f * 2.996f + 0.0711261 * 2.996f + 0.4874713, 0, before},
        {30.004f, 1.13, 1, 79, 1.13 - 0.020385103 * (30.004f - upper), 0, before},
        {30.5f, 1.13, 1, 79, 0.0, 500000, "W5579_30.50_30.00_46/"},
        {50, 0.9, 1, 81, 0.9, 0, before},     // a refrigerant of the list keeps its factor
        {50, 0.9, 0.5f, 79, 1.0, 0, before},  // selector below 1: no correction
    };
    for (const auto& c : cases) {
        int32_t lngErr = -1;
        std::string sErrMsg = before;
        EXPECT_NEAR(CalculateK_Corr(c.q, c.factor, c.selector, c.code, lngErr, sErrMsg), c.expected, 1e-9)
            << c.q;
        EXPECT_EQ(lngErr, c.lngErr);
        EXPECT_EQ(sErrMsg, c.sErrMsg);
    }
}

}  // namespace
