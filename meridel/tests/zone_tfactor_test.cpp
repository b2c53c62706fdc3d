#include "zone_tfactor.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/lmtd_correction.h"

namespace {

// One shell pass with an even number of tube passes (arrangement 1) by its closed form:
// F = [ln((1 - RP) / (1 - P)) / (1 - R)] / [(1 / S) ln((2 - (R + 1 - S) P) / (2 - (R + 1 + S) P))].
double OneShellF(double R, double P) {
    const double S = std::sqrt(R * R + 1);
    return std::log((1 - R * P) / (1 - P)) / (1 - R) /
           (std::log((2 - (R + 1 - S) * P) / (2 - (R + 1 + S) * P)) / S);
}

// A zone whose secondary fluid keeps its temperature (span 0, or below 0.0001 of the inlet
// difference) has F = 1, its limit for every R, in both multi-pass arrangements; the direct
// calculation fails there and keeps failing.
TEST(ZoneTFactor, VanishingSecondaryFluidSpanGivesOne) {
    const struct {
        const char* name;
        double T1, T2, T3, T4;
    } cases[] = {
        {"no span", 5, 5, -1, -3},
        {"span of 1E-5 K over 6 K", 5, 5 - 1e-5, -1, -3},
        {"span of 1E-5 K, refrigerant without change", 5, 5 - 1e-5, -1, -1},
    };
    for (int16_t type : {int16_t{1}, int16_t{3}}) {
        for (const auto& c : cases) {
            int32_t lngErr = -1;
            std::string sErrMsg = "W0032_1_2_18/";
            EXPECT_EQ(meridel::ZoneTFactor(type, c.T1, c.T2, c.T3, c.T4, lngErr, sErrMsg), 1.0) << c.name;
            EXPECT_EQ(lngErr, 0) << c.name;
            EXPECT_EQ(sErrMsg, "W0032_1_2_18/") << c.name;
            meridel::CheckZoneTFactor(2, type, c.T1, c.T2, c.T3, c.T4, lngErr, sErrMsg);
            EXPECT_EQ(lngErr, 0) << c.name;
            EXPECT_EQ(sErrMsg, "W0032_1_2_18/") << c.name;
            int32_t direct = 0;
            std::string list;
            calc::Get_TFactor(type, c.T1, c.T2, c.T3, c.T4, direct, list);
            EXPECT_NE(direct, 0) << c.name;
        }
    }
}

// Any other zone keeps the classical factor: 12 -> 7 C against a refrigerant from 2 to 0 C,
// R = (2 - 0) / (7 - 12) = -0.4, P = (7 - 12) / (2 - 12) = 0.5.
TEST(ZoneTFactor, OtherZonesKeepTheClassicalFactor) {
    int32_t lngErr = 0;
    std::string sErrMsg;
    EXPECT_NEAR(meridel::ZoneTFactor(1, 12, 7, 2, 0, lngErr, sErrMsg), OneShellF(-0.4, 0.5), 1e-12);
    EXPECT_EQ(lngErr, 0);
    EXPECT_NEAR(meridel::ZoneTFactor(0, 12, 7, 2, 0, lngErr, sErrMsg), 1.0, 0);
}

}  // namespace
