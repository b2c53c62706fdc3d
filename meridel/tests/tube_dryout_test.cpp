// Dry-out qualities of evaporation in a tube, called by name.
#include <gtest/gtest.h>

#include <cmath>

#include "tube_test_support.h"

namespace {

using namespace tube_test;

struct Case {
    const Saturation* state;
    double G, q, flag, DBase, DTip;
};

std::vector<double> Expected(const Case& c) {
    const double d = c.flag == 0 ? c.DTip : c.DTip + (c.DBase - c.DTip) * 2.0 / 3.0;
    const DryOut r = HandDryOut(*c.state, c.G, c.q, d, c.flag != 0);
    return {r.xdi, r.xde, r.Re, r.Bo, r.We, r.Fr};
}

TEST(TubeDryout, QualitiesAndGroups) {
    const Case cases[] = {
        // smooth bore: inception at the smaller of C and D, completion at the 1.01 cap
        {&kR134a_0, 200, 8000, 0, 0.0095, 0.0085},
        // smooth bore: both at B
        {&kR407C_0, 400, 30000, 0, 0.0095, 0.0085},
        // smooth bore: both at A
        {&kR134a_0, 600, 5000, 0, 0.0095, 0.0085},
        // enhanced bores on the equivalent diameter: caps 0.92 / 1.0 and the power laws
        {&kR134a_0, 250, 10000, 1, 0.0095, 0.0089},
        {&kR407C_0, 100, 40000, 1, 0.0095, 0.0089},
    };
    for (const auto& c : cases) {
        WithModule(*c.state, [&](automation::Object& calc) {
            const Call r =
                CallByName(calc, "CalculateDryoutQuality",
                           {0, c.state->Tdew, c.G, c.q, c.flag, c.DBase, c.DTip}, 6, "W0032_1_2_18/");
            EXPECT_EQ(r.lngErr, 0);
            EXPECT_EQ(r.sErrMsg, "W0032_1_2_18/");
            const std::vector<double> expected = Expected(c);
            for (int i = 0; i < 6; ++i) ExpectRelative(r.out[i], expected[i]);
        });
    }
}

TEST(TubeDryout, Failures) {
    WithModule(kR134a_0, [&](automation::Object& calc) {
        // No flow: the mass flux (slot 2, kind 39) outside its domain, above 0, before anything is asked.
        Call r = CallByName(calc, "CalculateDryoutQuality", {0, 0, 0, 8000, 0, 0.0095, 0.0085}, 6);
        EXPECT_EQ(r.lngErr, 500000);
        EXPECT_EQ(r.sErrMsg, "W5594_0_0_39_3.40282346638529E+38_2_above_at most/");
        // No heat flux likewise (slot 3).
        r = CallByName(calc, "CalculateDryoutQuality", {0, 0, 200, -1, 0, 0.0095, 0.0085}, 6);
        EXPECT_EQ(r.lngErr, 500000);
        EXPECT_EQ(r.sErrMsg, "W5594_-1_0_18_3.40282346638529E+38_3_above_at most/");
        r = CallByName(calc, "CalculateDryoutQuality", {0, 0, 200, 8000, 0, 0.0095, 0.0085},
                       5);  // slot 5 missing
        EXPECT_EQ(r.lngErr, 9);
        EXPECT_EQ(r.sErrMsg, "Subscript out of range\r\nCalculateDryoutQuality");
    });
}

}  // namespace
