/*
 * Checks the correction polynomials against hand-computed values, first each factor function
 * alone, then the series-level functions that combine them, and last the K value. Inputs are
 * picked at the ends of the fitted ranges, beyond them and at the neutral points where a factor
 * must be exactly 1. The shared constants tie the groups together, so a changed coefficient shows
 * up both in the direct tests and in the series test.
 */
#include "condenser/correction_polynomials.h"

#include <gtest/gtest.h>

#include "basic/run_error.h"

namespace condenser {
namespace {

// Hand values of the fitted polynomials, worked out from their coefficients.
constexpr double kSingleAt751 = 0.4288327198;
constexpr double kSingleAt18 = 1.0722901904;
constexpr double kMultiAt4 = 1.0065016;
constexpr double kMultiAt6 = 1.0659556;
constexpr double kMultiAt1 = 1.07067235;
constexpr double kTemperatureAt10 = 0.85311883;
constexpr double kTemperatureAt20 = 0.91911928;

TEST(CorrectionPolynomials, SinglePassFactorClampsAndIsOneAtThreeKelvin) {
    EXPECT_EQ(GetSinglePassFactor(3), 1.0);
    EXPECT_EQ(GetSinglePassFactor(3.00004), 1.0);  // rounds to 3
    // 7.51 and 1.8 are the ends of the range: 10 gives the value at 7.51, and 1 gives the value at
    // 1.8.
    EXPECT_NEAR(GetSinglePassFactor(7.51), kSingleAt751, 1e-9);
    EXPECT_NEAR(GetSinglePassFactor(10), kSingleAt751, 1e-9);
    EXPECT_NEAR(GetSinglePassFactor(1.8), kSingleAt18, 1e-9);
    EXPECT_NEAR(GetSinglePassFactor(1), kSingleAt18, 1e-9);
}

TEST(CorrectionPolynomials, MultiPassFactorRunsBackToOneTwoKelvinAwayFromFive) {
    struct Case {
        double s, d, expected;
    };
    // At d = 5 the polynomial applies in full, and its deviation from 1 shrinks linearly to
    // nothing at 3 and 7. For s = 4, d = 6 keeps half of it: (1.0065016 + 1) / 2 = 1.0032508. At d
    // = 9 the factor stays at 1 instead of crossing it. The last two rows show s held between 1
    // and 6.
    const Case cases[] = {
        {4, 5, kMultiAt4},
        {4, 6, (kMultiAt4 + 1) / 2},
        {4, 4, (kMultiAt4 + 1) / 2},
        {4, 7, 1},
        {4, 3, 1},
        {4, 9, 1},
        {3, 5, 1},
        {8, 5, kMultiAt6},
        {0.5, 5, kMultiAt1},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(GetMultiPassFactor(c.s, c.d), c.expected, 1e-9) << c.s << " " << c.d;
}

TEST(CorrectionPolynomials, TemperatureFactor) {
    EXPECT_EQ(GetTemperatureFactor(30), 1.0);
    EXPECT_EQ(GetTemperatureFactor(29.99996), 1.0);
    EXPECT_EQ(GetTemperatureFactor(45), 1.0);
    EXPECT_NEAR(GetTemperatureFactor(10), kTemperatureAt10, 1e-9);
    EXPECT_NEAR(GetTemperatureFactor(5), kTemperatureAt10, 1e-9);
    EXPECT_NEAR(GetTemperatureFactor(20), kTemperatureAt20, 1e-9);
}

TEST(CorrectionPolynomials, SeriesFactorsOnlyForQAAndQB) {
    // Starting at zero proves that both outputs are written, even for a series that gets no
    // correction.
    float pass = 0, temperature = 0;
    GetCorrectionQAQB("VKA", "2P", 4, 20, 25, pass, temperature);
    EXPECT_EQ(pass, 1.0f);
    EXPECT_EQ(temperature, 1.0f);
    // The pass factor sees the difference 25 - 20 = 5, so the multi-pass value is undamped, while
    // 20 selects the temperature factor.
    GetCorrectionQAQB("QB", "2P", 4, 20, 25, pass, temperature);
    EXPECT_FLOAT_EQ(pass, static_cast<float>(kMultiAt4));
    EXPECT_FLOAT_EQ(temperature, static_cast<float>(kTemperatureAt20));
    GetCorrectionQAQB("QA", "1P", 10, 30, 35, pass, temperature);
    EXPECT_FLOAT_EQ(pass, static_cast<float>(kSingleAt751));
    EXPECT_EQ(temperature, 1.0f);
    // Only the exact one-pass spellings take the one-pass polynomial.
    EXPECT_FLOAT_EQ(GetPassFactor("1p", 10, 5), static_cast<float>(kMultiAt6));
}

TEST(CorrectionPolynomials, KValue) {
    EXPECT_EQ(CalculateKValue(-1, 10, 40, 30), -999.0f);
    EXPECT_EQ(CalculateKValue(0, 10, 40, 30), 0.0f);
    // 50000 / (10 * (40 - 30)) = 500. Equal temperatures would make the divisor zero, hence the
    // exception below; a negative first argument yields the marker -999 instead of throwing.
    EXPECT_FLOAT_EQ(CalculateKValue(50000, 10, 40, 30), 500.0f);
    EXPECT_THROW(CalculateKValue(1000, 10, 30, 30), basic::RunError);
}

}  // namespace
}  // namespace condenser
