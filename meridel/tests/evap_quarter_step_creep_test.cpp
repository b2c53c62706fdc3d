// An outlet iteration whose quarter steps creep: the balance follows the assumed outlet so closely
// that each quarter step shrinks the residual by less than a tenth, and 41 passes never reach the
// tolerance.  The end the quarter steps would reach is taken in one step along the last step's line
// where they could not reach it in the passes left; elsewhere the iteration is as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "brine_table.h"
#include "evap_fixture.h"
#include "iteration_aids.h"
#include "rated_cases.h"

namespace {

using namespace evap_test;
using meridel::CreepEndInOneStep;
using meridel::PassHistory;

constexpr double kTolerance = 0.01;

// A pass whose balance moves with the assumed outlet g by `follow` K/K about the root 5 C:
// residual r(g) = (follow - 1) (g - 5).
double Residual(double follow, double g) {
    return (follow - 1.0) * (g - 5.0);
}

// The outlet the quarter steps g + r(g) / 4 stop at, from g, and the passes they take: the first
// residual below the tolerance.
struct QuarterSteps {
    double end;
    int passes;
};
QuarterSteps WalkQuarterSteps(double follow, double g) {
    int passes = 0;
    while (!(std::fabs(Residual(follow, g)) < kTolerance)) {
        g += 0.25 * Residual(follow, g);
        ++passes;
    }
    return {g, passes};
}

// Histories of two passes, the second a quarter step from the first (index 0 unused).
struct TwoPasses {
    PassHistory g, r;
};
TwoPasses QuarterStepFrom(double follow, double g1) {
    const double g2 = g1 + 0.25 * Residual(follow, g1);
    return {{0, g1, g2}, {0, Residual(follow, g1), Residual(follow, g2)}};
}

TEST(CreepEndInOneStep, TheQuarterStepsEndWhereTheyCannotReachIt) {
    // follow 0.92: the quarter step shrinks the residual by 2 % a pass.  From 0.049 K the quarter
    // steps take ln(0.01 / 0.049) / ln(0.98) = 79 passes: with one pass fewer left, the one step
    // lands where they stop, a residual between 0.98 and 1 times the tolerance, on the side they
    // come from.
    for (const double follow : {0.92, 0.8, 0.65}) {
        SCOPED_TRACE(follow);
        for (const double g1 : {5.0 - 0.05 / (1.0 - follow), 5.0 + 0.09 / (1.0 - follow)}) {
            const TwoPasses h = QuarterStepFrom(follow, g1);
            const QuarterSteps walked = WalkQuarterSteps(follow, h.g[2]);
            const double shrink = 1.0 - 0.25 * (1.0 - follow);
            ASSERT_GT(walked.passes, 2);
            const double one = CreepEndInOneStep(2, h.g, h.r, -99.0, kTolerance, walked.passes - 1);
            const double rOne = Residual(follow, one), rWalked = Residual(follow, walked.end);
            EXPECT_GT(rOne * h.r[2], 0.0);
            EXPECT_LT(std::fabs(rOne), kTolerance);
            EXPECT_GE(std::fabs(rOne), shrink * kTolerance * (1 - 1e-9));
            EXPECT_NEAR(one, walked.end, (1.0 - shrink) * kTolerance / (1.0 - follow));
            EXPECT_GE(std::fabs(rWalked), shrink * kTolerance * (1 - 1e-9));
        }
    }
}

TEST(CreepEndInOneStep, EveryOtherHistoryKeepsItsGuess) {
    struct Case {
        const char* what;
        PassHistory g, r;
        int passesLeft;
    };
    const TwoPasses slow = QuarterStepFrom(0.92, 5.0 - 0.05 / 0.08);
    const Case cases[] = {
        {"enough passes left: 80 quarter steps in 80", slow.g, slow.r, 80},
        {"the residual grows along the step", {0, 1.0, 1.01}, {0, 0.04, 0.041}, 1},
        {"the residual does not change", {0, 1.0, 1.01}, {0, 0.04, 0.04}, 1},
        {"a quarter step that shrinks it by a fifth", {0, 1.0, 1.01}, {0, 0.04, 0.032}, 1},
        {"the residual changed sign", {0, 1.0, 1.01}, {0, 0.04, -0.005 - 0.03}, 1},
        {"beyond the secant's reach", {0, 1.0, 1.01}, {0, 0.2, 0.1999}, 1},
        {"within the tolerance", {0, 1.0, 1.01}, {0, 0.0101, 0.0099}, 1},
        {"a step against the residual", {0, 1.01, 1.0}, {0, 0.04, 0.0399}, 1},
        {"a step of nothing", {0, 1.0, 1.0}, {0, 0.04, 0.0399}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CreepEndInOneStep(2, c.g, c.r, -99.0, kTolerance, c.passesLeft), -99.0);
    }
    // One pass has no step to judge.
    EXPECT_EQ(CreepEndInOneStep(1, {0, 1.0}, {0, 0.04}, -99.0, kTolerance, 1), -99.0);
}

TEST(CreepEndInOneStep, AFlatResidualMovesAtMostSixtyFourQuarterSteps) {
    // A residual of 0.05 K shrinking by 10^-6 K over a step of 0.0125 K: its line meets the
    // tolerance some 500 K away; the step stops at 64 quarter steps of the last residual.
    const PassHistory g = {0, 1.0, 1.0125}, r = {0, 0.050001, 0.05};
    EXPECT_DOUBLE_EQ(CreepEndInOneStep(2, g, r, -99.0, kTolerance, 39), 1.0125 + 64 * 0.25 * 0.05);
}

// The model of the fixture: R600a in the tubes, propylene glycol 37 % from 16.9 C; at 0.60 to 0.84
// times its flow the outlet iteration blocked W5537 after 41 creeping passes.
class EvapQuarterStepCreep : public testing::TestWithParam<const char*> {};

TEST_P(EvapQuarterStepCreep, EveryFlowRatesAStateTheBrineCarries) {
    const auto file = json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "dx-quarter-steps-creep.json");
    const json_cases::Value& c = file["cases"]["f1.00"];
    const std::vector<float> duty = c["sngIN"].floats();
    const meridel::test::BrineTable glycol("MPG", 0.37);
    constexpr double kInlet = 16.9;
    double previous = 0;
    for (int percent = 60; percent <= 84; percent += 4) {
        SCOPED_TRACE(percent);
        std::vector<float> sngIN = duty;
        const double flow = static_cast<float>(double{duty[in::kBrineFlow]} * percent / 100);
        sngIN[in::kBrineFlow] = static_cast<float>(flow);
        const rated_cases::Rated r = rated_cases::RateCase(GetParam(), c, sngIN);
        ASSERT_EQ(r.lngErr, 0) << r.sErrMsg;
        EXPECT_EQ(r.sErrMsg.find("W55"), std::string::npos) << r.sErrMsg;
        const double Q = r.out[out::kCalculatedQ], Tbo = r.out[out::kBrineOutletT];
        // The glycol carries the capacity from its inlet to the outlet written: Q = V rho cp
        // (16.9 - Tbo), rho and cp at the mean from the table.  The outlet settles within 0.01 K
        // of its balance and is written half way, on a span of about 1 K: 1 %.
        const double Tm = (kInlet + Tbo) / 2;
        EXPECT_NEAR(flow * glycol.at(Tm, "rho") * glycol.at(Tm, "cp") * (kInlet - Tbo), Q, 0.01 * Q);
        // More flow, more capacity.
        EXPECT_GT(Q, previous);
        previous = Q;
    }
}

INSTANTIATE_TEST_SUITE_P(BothDxMethods, EvapQuarterStepCreep,
                         testing::Values("MakeEvapRatingNEW", "MakeEvapRating"));

}  // namespace
