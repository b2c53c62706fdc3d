// Geometry and flow routines at the edges of their rules: layout codes, tubes per pass, the shown
// tube velocity, and the condensate level and flooded segment at the bottom of the shell.
#include <gtest/gtest.h>

#include <cmath>

#include "automation/create_object.h"
#include "declare.h"
#include "geometry.h"
#include "math_library_test.h"

namespace {

constexpr double kPi = 3.1415926;

TEST(TubePitches, LayoutCodes) {
    struct Case {
        double layout, horizontal, vertical;
        std::string item;
    };
    const Case cases[] = {
        {1, 0.024, 0.024 * 0.866, ""},
        {1.0004, 0.024, 0.024 * 0.866, ""},  // within half a thousandth of 1
        {2, 0.024, 0.024, ""},
        {3, 0.024 * 1.414, 0.024 * 0.707, ""},
        {4, 0.024 * 1.732, 0.024 * 0.5, ""},
        {1.01, -1, -1, "W5024_1.0_-1E+35_18/"},
        {0, -1, -1, "W5024_0.0_-1E+35_18/"},
    };
    for (const auto& c : cases) {
        int32_t lngErr = -1;
        std::string list = "W0100_1_2_18/";
        EXPECT_EQ(folquin::Get_HTubePitch(c.layout, 0.024, lngErr, list), c.horizontal) << c.layout;
        EXPECT_EQ(lngErr, c.item.empty() ? 0 : 500000);
        EXPECT_EQ(list, c.item.empty() ? "W0100_1_2_18/" : c.item);
        list.clear();
        EXPECT_EQ(folquin::Get_VTubePitch(c.layout, 0.024, lngErr, list), c.vertical) << c.layout;
        EXPECT_EQ(lngErr, 0);
        EXPECT_EQ(list, "");  // no item from the vertical pitch
    }
    // Kern's equivalent diameter compares the layout at two decimals.
    int32_t lngErr = -1;
    std::string list;
    const double P = 0.024, D = 0.01905;
    EXPECT_DOUBLE_EQ(folquin::Get_DE_KERN(2.004, P, D, lngErr, list),
                     4 * (P * P - kPi * D * D / 4) / (kPi * D));
    EXPECT_DOUBLE_EQ(folquin::Get_DE_KERN(4, P, D, lngErr, list),
                     4 * (P * P * std::sqrt(3.0) / 4 - kPi * D * D / 8) / (kPi * D / 2));
    EXPECT_EQ(folquin::Get_DE_KERN(2.5, P, D, lngErr, list), 0);
    EXPECT_EQ(list, "W5100_2.5_-1E+35_18/");
}

TEST(FlowArrangement, CodesAndFactors) {
    struct Case {
        double tubePasses, refPasses;
        int16_t code;
    };
    for (const Case& c : {Case{1, 1, 0}, Case{2, 1, 1}, Case{4, 1, 1}, Case{0.5, 1, 0}, Case{2, 2, 2},
                          Case{4, 2, 3}, Case{1, 2, 0}, Case{2, 3, -1}}) {
        EXPECT_EQ(folquin::GetFlowArrangement(c.tubePasses, c.refPasses), c.code)
            << c.tubePasses << " " << c.refPasses;
    }
    EXPECT_FALSE(folquin::IsCounterCurrentFlow(1, 0));
    EXPECT_TRUE(folquin::IsCounterCurrentFlow(1, 1));
    EXPECT_TRUE(folquin::IsCounterCurrentFlow(2, 0));
    EXPECT_EQ(folquin::GetNozzleConfigFactor(2), 0.85);
    EXPECT_EQ(folquin::GetNozzleConfigFactor(4.004), 0.85);
    EXPECT_EQ(folquin::GetNozzleConfigFactor(3), 1);
}

TEST(TubesPerPass, NarrowestWidestAndFlows) {
    struct Case {
        double N, n;
        folquin::PassCounts c;
        double narrowest, widest;
    };
    const Case cases[] = {
        {40, 2, {22, 18, 0, 0}, 18, 22},  {40, 2, {0, 0, 0, 0}, 20, 20},  // no counts: the mean pass
        {40, 2, {20, 0, 0, 0}, 20, 20},                                   // the second count missing
        {60, 3, {22, 18, 20, 0}, 18, 22}, {80, 4, {18, 22, 19, 21}, 18, 22},
        {40, 1, {22, 18, 0, 0}, 40, 40},  // one pass: the tube count
    };
    const double d = 0.016, A = d * d * kPi / 4;
    for (const auto& c : cases) {
        EXPECT_EQ(folquin::GetNarrowestPassTubes(c.N, c.n, c.c), c.narrowest) << c.N << " " << c.n;
        EXPECT_EQ(folquin::GetWidestPassTubes(c.N, c.n, c.c), c.widest) << c.N << " " << c.n;
        EXPECT_NEAR(folquin::GetFlowFromVelocity(1.5, c.N, c.c, c.n, d), A * c.widest * 1.5, 1e-15);
        const double F0 = A * c.N / c.n * 2;
        EXPECT_NEAR(folquin::GetMaxTubeVelocityFlow(d, c.N, c.n, 2, c.c),
                    c.n == 1 ? F0 : std::min(F0, A * c.narrowest * 2), 1e-15);
    }
    // The shown velocity: the mean one with passes of equal width, else the straight line through
    // (nmax vlo, vlo) and (nmin vhi, vhi) at the mean velocity times N / n.
    const double V = 0.01, u = V / (A * 20);
    EXPECT_NEAR(folquin::GetTubeVelocityMultiPass(V, 40, 20, 20, 2, d, 0.5, 2), u, 1e-15);
    EXPECT_NEAR(folquin::GetTubeVelocityMultiPass(V, 40, 18, 22, 2, d, 0.5, 2),
                0.5 + (u * 20 - 22 * 0.5) * (2 - 0.5) / (18 * 2 - 22 * 0.5), 1e-12);
    // At the flows where the widest pass runs at vlo and the narrowest at vhi the line gives them.
    EXPECT_NEAR(folquin::GetTubeVelocityMultiPass(A * 22 * 0.5, 40, 18, 22, 2, d, 0.5, 2), 0.5, 1e-12);
    EXPECT_NEAR(folquin::GetTubeVelocityMultiPass(A * 18 * 2, 40, 18, 22, 2, d, 0.5, 2), 2, 1e-12);
}

class FloodedSegment : public folquin_test::MathLibraryTest {
  protected:
    int32_t lngErr = -1;
    std::string list;
};

TEST_F(FloodedSegment, SegmentAngleAndLevel) {
    folquin::tShell shell;
    shell.DINT = 0.3;
    double angle = 0, area = 0;
    for (double h : {0.05, 0.15, 0.3}) {
        folquin::InitializeSubcParameters(h, shell, angle, area, lngErr, list);
        ASSERT_EQ(lngErr, 0) << list;
        const double expectedAngle = 2 * std::acos(1 - h / 0.15);
        EXPECT_NEAR(angle, expectedAngle, 1e-15);
        EXPECT_NEAR(area, 0.15 * 0.15 / 2 * (expectedAngle - std::sin(expectedAngle)), 1e-15);
    }
    EXPECT_NEAR(area, std::acos(-1.0) * 0.15 * 0.15, 1e-15);  // the full circle at h = Ds
    // Above the shell the arc cosine has no value: a failure under the routine's name.
    folquin::InitializeSubcParameters(0.31, shell, angle, area, lngErr, list);
    EXPECT_GT(lngErr, 0);
    EXPECT_NE(list.find("\r\nInitializeSubcParameters"), std::string::npos);

    // The central angle of a segment from its area: a = 3.12 is within 1 % of pi.
    const double D = 0.02;
    EXPECT_EQ(folquin::CalculateAngleFl(3.12 * D * D / 8, D, lngErr, list), kPi);
    for (double t : {0.8, 2.0, 4.0, 5.5}) {
        const double a = t - std::sin(t);
        const double found = folquin::CalculateAngleFl(a * D * D / 8, D, lngErr, list);
        ASSERT_EQ(lngErr, 0);
        EXPECT_LT(std::fabs(std::sin(found) - (found - a)), 0.011 * std::fabs(std::sin(found))) << t;
        EXPECT_NEAR(found, t, 0.05) << t;
    }
}

TEST_F(FloodedSegment, CondensateLevel) {
    const std::vector<double> rows{10, 12, 14};
    const double D = 0.019, HL1 = 0.03, pitch = 0.0208;
    // 22 tubes flood rows 0 and 1 entirely: the level stands just below the top of row 1.
    const double full = folquin::CalculateLiquidHeight(rows, 22, D, HL1, pitch, lngErr, list);
    ASSERT_EQ(lngErr, 0) << list;
    EXPECT_LT(full, HL1 + pitch + D / 2);
    EXPECT_GT(full, HL1 + pitch + D / 2 - 0.02 * D);
    // 15 tubes: row 1 holds 5 of its 12; the segment of 5/12 of a tube's section sets the level.
    const double part = folquin::CalculateLiquidHeight(rows, 15, D, HL1, pitch, lngErr, list);
    ASSERT_EQ(lngErr, 0);
    const double t = folquin::CalculateAngleFl(5.0 / 12 * kPi / 4 * D * D, D, lngErr, list);
    EXPECT_NEAR(part, HL1 + pitch - D / 2 + D / 2 * (1 - std::cos(t / 2)), 1e-15);
    EXPECT_LT(part, HL1 + pitch);  // less than half a tube flooded
    // More tubes than the rows hold: row 0 with nothing flooded, the bottom of the lowest row.
    const double none = folquin::CalculateLiquidHeight(rows, 40, D, HL1, pitch, lngErr, list);
    ASSERT_EQ(lngErr, 0);
    EXPECT_NEAR(none, HL1 - D / 2, 0.01 * D);
}

}  // namespace
