// The rating steps shared by the evaporator ratings: terminal differences by name through the
// module file, the next-guess rules and clamps called directly.  Expected values are worked out
// by hand from the straight lines and differences the steps stand for.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "automation/create_object.h"
#include "basic/run_error.h"
#include "calc/settled_outlet.h"
#include "flood_support.h"
#include "iteration_aids.h"
#include "meridel/evap_rating_slots.h"
#include "pass_history.h"

namespace {

using namespace meridel;

const std::string kModule = std::string(PROGRAM_DIR) + "libmeridel.so";
constexpr double kUnset = -1e35;

TEST(CalculateDT, TerminalDifferencesByName) {
    automation::Object o = automation::CreateObjectFromDll(kModule, "cSTEvapInside");
    struct Case {
        bool counterCurrent;
        double Tdew, Tu, Tstart, Ti;
        double DT1, DT2;  // by hand
        int32_t lngErr;
        std::string sErrMsg;  // after a list "W0032_1_2_18/" was passed in
    };
    const std::string earlier = "W0032_1_2_18/";
    const Case cases[] = {
        // counter-current: inlet faces the dew point, outlet the start of evaporation
        {true, 2.0, 7.0, 0.5, 12.0, 10.0, 6.5, 0, earlier},
        // co-current: inlet faces the start of evaporation, outlet the dew point
        {false, 2.0, 7.0, 0.5, 12.0, 11.5, 5.0, 0, earlier},
        // both differences negative, or one of them zero: no cross
        {true, 15.0, 7.0, 14.0, 12.0, -3.0, -7.0, 0, earlier},
        {false, 7.0, 7.0, 0.5, 12.0, 11.5, 0.0, 0, earlier},
        // a cross blocks with a fresh list naming the difference that is not positive
        {true, 13.0, 7.0, 4.0, 12.0, -1.0, 3.0, 500000, "W5504_-1.00_-1E+35_0/"},
        {false, 8.5, 7.0, 0.5, 12.0, 11.5, -1.5, 500000, "W5503_-1.50_-1E+35_0/"},
        // a cross however small: 1E-200 K either way, whose product would underflow to 0
        {true, 1e-200, 1e-200, 0.0, 0.0, -1e-200, 1e-200, 500000, "W5504_0.00_-1E+35_0/"},
    };
    for (Case c : cases) {
        SCOPED_TRACE(std::to_string(c.Tdew) + (c.counterCurrent ? " counter" : " co"));
        double DT1 = 99, DT2 = 99;
        int32_t lngErr = -1;
        std::string sErrMsg = earlier;
        o.call("CalculateDT", c.counterCurrent, c.Tdew, c.Tu, c.Tstart, c.Ti, DT1, DT2, lngErr, sErrMsg);
        EXPECT_DOUBLE_EQ(DT1, c.DT1);
        EXPECT_DOUBLE_EQ(DT2, c.DT2);
        EXPECT_EQ(lngErr, c.lngErr);
        EXPECT_EQ(sErrMsg, c.sErrMsg);
    }
}

using calc_test::H;

TEST(InterpolateZeroResidual, NextGuess) {
    struct Case {
        const char* what;
        PassHistory c, g;
        bool damping;
        double glide;
        double guess, calculated;  // by hand; calculated 5.0 means left alone
    };
    const Case cases[] = {
        {"first pass, plain mean", H({14}), H({10}), false, 5.0, 12.0, 5.0},
        {"first pass, damped for a glide above 1 K", H({14}), H({10}), true, 1.5, 13.0, 5.0},
        {"first pass, glide of exactly 1 K is not damped", H({14}), H({10}), true, 1.0, 12.0, 5.0},
        // residuals +2 at 10 and -1 at 13: the line through them is zero at 12
        {"bracket", H({12, 12}), H({10, 13}), true, 0.0, 12.0, 12.0},
        // residuals 4 at 10 and 3 at 12, slope -0.5: zero at 18
        {"secant", H({14, 15}), H({10, 12}), true, 0.0, 18.0, 5.0},
        // |r| = 0.08 is near enough for a quarter step
        {"quarter step", H({10.05, 11.08}), H({10, 11}), true, 0.0, 11.02, 5.0},
        // two equal guesses have no secant: the quarter step of 3 K is taken
        {"equal guesses", H({12, 13}), H({10, 10}), true, 0.0, 10.75, 5.0},
        // equal residuals at two guesses give a zero slope: quarter step as well
        {"flat residual", H({12, 14}), H({10, 12}), true, 0.0, 12.5, 5.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PassHistory r{0.0};
        for (std::size_t k = 1; k < c.c.size(); ++k) r.push_back(c.c[k] - c.g[k]);
        const auto n = static_cast<int16_t>(r.size() - 1);
        double calculated = 5.0, guess = -99.0;
        InterpolateZeroResidual(n, c.c, c.g, r, calculated, guess, c.damping, c.glide);
        EXPECT_NEAR(guess, c.guess, 1e-12);
        EXPECT_NEAR(calculated, c.calculated, 1e-12);
        EXPECT_TRUE(std::isfinite(guess));
    }
}

TEST(InterpolateZeroResidual, HistoryShorterThanThePassCountIsASubscriptError) {
    double calculated = 0, guess = 0;
    try {
        InterpolateZeroResidual(3, H({1, 2}), H({1, 2}), H({0, 0}), calculated, guess, true, 0);
        ADD_FAILURE();
    } catch (const basic::RunError& e) {
        EXPECT_EQ(e.number(), 9);
    }
}

// A history x, r and the estimate a rule gives from it (99 where it falls back).
struct EstimateCase {
    const char* what;
    PassHistory x, r;
    double expected;
};

TEST(InterpolateBestBracket, BestResidualsOfPassTwoOn) {
    const EstimateCase cases[] = {
        {"one pass", H({1}), H({-1}), 99},
        // the only negative residual is that of pass 1, which never counts
        {"pass 1 ignored", H({1, 2, 3}), H({-1, 2, 1}), 99},
        // best pair: +1 at 3 and -3 at 7; zero at 3 + 4 x 1/4 = 4
        {"bracket", H({0, 2, 3, 7, 9}), H({-0.1, 2, 1, -3, -5}), 4.0},
        // ties keep the earlier pass: +1 at 3 (not at 5), -1 at 4: zero at 3.5
        {"ties", H({0, 3, 4, 5}), H({0, 1, -1, 1}), 3.5},
    };
    for (const EstimateCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(InterpolateBestBracket(static_cast<int16_t>(c.x.size() - 1), c.x, c.r, 99),
                         c.expected);
    }
}

TEST(SecantToZero, LineThroughTheLastTwoPasses) {
    const EstimateCase cases[] = {
        // both residuals positive and falling: (45.07, 4) and (45.06, 3) reach 0 at 45.06 - 3 x 0.01
        {"one side, extrapolated", H({48, 45.07, 45.06}), H({50, 4, 3}), 45.03},
        // a bracket of the last two is interpolated alike: +2 at 1, -2 at 3 -> 2
        {"across zero", H({9, 1, 3}), H({9, 2, -2}), 2.0},
        // equal residuals give the line no slope: the fallback
        {"no slope", H({1, 2, 3}), H({5, 1, 1}), 99},
    };
    for (const EstimateCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(calc::SecantToZero(static_cast<int16_t>(c.x.size() - 1), c.x, c.r, 99), c.expected, 1e-9);
    }
}

// Half way between the x of the best bracket of passes 2 on: +1 at 3 and -3 at 7 give 5 (pass 1's
// -0.1 never counts); the earlier of equal residuals: +1 at 3, -1 at 4 give 3.5.
TEST(HalvedBestBracket, HalfWayBetweenTheBestResidualsOfPassTwoOn) {
    EXPECT_DOUBLE_EQ(calc::HalvedBestBracket(4, H({0, 2, 3, 7}), H({-0.1, 2, 1, -3})), 5.0);
    EXPECT_DOUBLE_EQ(calc::HalvedBestBracket(4, H({0, 3, 4, 5}), H({0, 1, -1, 1})), 3.5);
}

TEST(HalvedLatestBracket, HalfWayBetweenTheLatestPassesOnEitherSide) {
    // Passes at x 2, 3 and 2.5 with residuals 2, -1 and 5: the latest at or above 0 is the third,
    // though the first lies nearer 0 (the best bracket would halve 2 and 3 at 2.5 again).
    EXPECT_DOUBLE_EQ(calc::HalvedLatestBracket(3, H({2, 3, 2.5}), H({2, -1, 5})).value(), 2.75);
    // A residual of 0 counts with those above; no pass below leaves no bracket.
    EXPECT_FALSE(calc::HalvedLatestBracket(2, H({2, 3}), H({1, 0})).has_value());
    EXPECT_DOUBLE_EQ(calc::HalvedLatestBracket(2, H({2, 3}), H({-1, 0})).value(), 2.5);
}

// A search whose estimate fell at or below its limit, where the residual is known to lie below 0,
// goes on half way between the limit (or a negative pass above it) and the nearest pass at or above
// 0; nothing where no pass lies at or above 0 above the limit.
TEST(HalvedAboveLimit, HalfWayBetweenTheLimitAndTheNearestPassAtOrAboveZero) {
    const EstimateCase cases[] = {
        // every pass above the capacity: half way between the limit 40 and the lowest, 44 -> 42
        {"from the limit", H({48, 46, 44}), H({9, 4, 2}), 42},
        // a negative pass at 43 lies between the limit and 44: half way from it -> 43.5
        {"from a negative pass", H({48, 43, 44}), H({9, -1, 2}), 43.5},
        // a negative pass above the nearest non-negative one is no lower end: (40 + 44) / 2
        {"negative above", H({48, 44, 46}), H({9, 0, -1}), 42},
        // a non-negative pass at or below the limit does not count: (40 + 48) / 2
        {"at the limit", H({48, 40, 39}), H({9, 1, 1}), 44},
        // no pass at or above 0 above the limit: none
        {"all below", H({48, 46}), H({-9, -4}), 99},
    };
    for (const EstimateCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<double> next =
            calc::HalvedAboveLimit(static_cast<int16_t>(c.x.size() - 1), c.x, c.r, 40);
        EXPECT_DOUBLE_EQ(next.value_or(99), c.expected);
    }
}

// A pass's secondary-fluid balance takes the capacity it rated from the inlet to its balance
// outlet; at another outlet the same flow carries that capacity scaled by the outlet's share of the
// span, Q * (To - Ti) / (Tb - Ti).
TEST(PassBalance, DutyAtOutletAndTheCapacityItCarries) {
    // Water cooled from 12 C: 600 kW to 6 C; at 7 C the flow carries 600 * 5 / 6 = 500 kW.
    EXPECT_DOUBLE_EQ(DutyAtOutlet(12, 7, 6, 600000), 500000);
    // Water heated from 30 C: 80 kW to 35 C; at 34 C it carries 80 * 4 / 5 = 64 kW.
    EXPECT_DOUBLE_EQ(DutyAtOutlet(30, 34, 35, 80000), 64000);

    struct Case {
        double inlet, outlet, balance, rated, sized;
        bool carried;
    };
    // Tolerance 0.05 K on the outlet: the balance carries the sized capacity at
    // Ti + (Tb - Ti) * sized / rated.
    const Case cases[] = {
        // Sized 500 kW carried to 12 - 6 * 500 / 600 = 7.00 C: the assumed outlet.
        {12, 7, 6, 600000, 500000, true},
        // 511 kW would be carried to 12 - 6 * 511 / 600 = 6.89 C, 0.11 K from 7 C.
        {12, 7, 6, 600000, 511000, false},
        // 504 kW: to 6.96 C, 0.04 K from 7 C, within the tolerance.
        {12, 7, 6, 600000, 504000, true},
        // 505 kW: to 6.95 C, 0.05 K from 7 C, at the tolerance: not within it.
        {12, 7, 6, 600000, 505000.01, false},
        // Heating: 64 kW carried to 30 + 5 * 64 / 80 = 34 C, the assumed outlet; 70 kW to 34.375 C.
        {30, 34, 35, 80000, 64000, true},
        {30, 34, 35, 80000, 70000, false},
        // A balance at the inlet carries the sized capacity only with the outlet at the inlet.
        {12, 7, 12, 0, 500000, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SizedAtItsBalance(c.inlet, c.outlet, c.balance, c.rated, c.sized, 0.05), c.carried)
            << c.sized << " " << c.outlet;
}

// A settled outlet: the residual (balance - outlet) within the tolerance, the outlet told apart from
// the inlet at that tolerance, and the residual within a tenth of the outlet's span, so that the
// balance carries 90 to 110 % of the duty at the assumed outlet.  Tolerance 0.05 K.
TEST(PassBalance, ASettledOutletIsCarriedByItsBalance) {
    struct Case {
        const char* what;
        double inlet, outlet, balance;
        bool settled;
    };
    const Case cases[] = {
        {"brine 0 -> -4 C, balance -3.96: 0.04 K of a 4 K span", 0, -4, -3.96, true},
        {"brine 0 -> -4 C, balance -3.949: 0.051 K, beyond the tolerance", 0, -4, -3.949, false},
        {"water heated 30 -> 35 C, balance 34.97", 30, 35, 34.97, true},
        {"a residual of either sign", 0, -2, -2.04, true},
        // A span of 0.4 K: 0.039 K is within 0.04 K, a tenth of it; 0.041 K is not.
        {"span 0.4 K, residual 0.039 K", 0, -0.4, -0.361, true},
        {"span 0.4 K, residual 0.041 K", 0, -0.4, -0.359, false},
        // The state of DX model M18 at 1.68 times its flow: outlet -0.056177 C, its balance
        // -0.024301 C from 0 C; 0.0319 K is within 0.05 K, but the balance carries
        // 0.024301 / 0.056177 = 43 % of the duty at the assumed outlet.
        {"an outlet next to the inlet, 43 % carried", 0, -0.056177, -0.024301, false},
        // Creeping on, -0.00566 C with its balance at -0.00510 C: 90 % carried, but the outlet
        // lies within 0.05 K of the inlet, a duty zero within the tolerance.
        {"an outlet within the tolerance of the inlet", 0, -0.00566, -0.00510, false},
        // The residual changed sign next to the inlet: -0.004562 C against -0.007006 C.
        {"a change of sign next to the inlet", 0, -0.004562, -0.007006, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(calc::SettledOutlet(c.inlet, c.outlet, c.balance, 0.05), c.settled);
    }
    // The last pass of an iteration at its end is judged with twice the tolerance on the residual,
    // the same span rule: 0.08 K of a 4 K span stands, 0.03 K of a 0.2 K span does not.
    EXPECT_TRUE(calc::CarriedByBalance(0, -4, -3.92, 0.05));
    EXPECT_FALSE(calc::CarriedByBalance(0, -0.2, -0.17, 0.05));
    EXPECT_FALSE(calc::CarriedByBalance(0, -0.04, -0.039, 0.05));
}

TEST(TemperatureClamps, KeepAboveLimitAndLowerEstimate) {
    // counter-current limit 2, co-current limit 5
    EXPECT_DOUBLE_EQ(KeepAboveLimit(true, 3.0, 2.0, 5.0), 3.0);
    EXPECT_DOUBLE_EQ(KeepAboveLimit(true, 2.0, 2.0, 5.0), 2.0);
    EXPECT_DOUBLE_EQ(KeepAboveLimit(false, 3.0, 2.0, 5.0), 5.1);

    bool within = false;
    // counter-current: the start of evaporation faces the outlet (7)
    EXPECT_DOUBLE_EQ(LowerTemperatureEstimate(true, 4.0, 6.0, 12.0, 7.0, within), 4.0);
    EXPECT_TRUE(within);
    EXPECT_DOUBLE_EQ(LowerTemperatureEstimate(true, 4.0, 7.5, 12.0, 7.0, within), 3.0);
    EXPECT_FALSE(within);
    // co-current: it faces the inlet (12); equal temperatures count as crossed
    EXPECT_DOUBLE_EQ(LowerTemperatureEstimate(false, 4.0, 7.5, 12.0, 7.0, within), 4.0);
    EXPECT_TRUE(within);
    EXPECT_DOUBLE_EQ(LowerTemperatureEstimate(false, 4.0, 12.0, 12.0, 7.0, within), 4.0);
    EXPECT_FALSE(within);
}

TEST(CheckMaxCapacity, SuperheatAgainstTheAvailableDifference) {
    // factor 0.8; counter-current: 0.8 x (12 - 2) = 8; co-current: 0.8 x (7 - 2) = 4
    std::string list = "W0032_1_2_18/";
    EXPECT_FALSE(CheckMaxCapacity(true, 2.0, 12.0, 7.0, 8.0, 0.8, list));
    EXPECT_EQ(list, "W0032_1_2_18/");
    // 4.004 K against 4 K: beyond on the numbers, so an iteration stops, but written 4.00 at the
    // limit, so no item.
    EXPECT_TRUE(CheckMaxCapacity(false, 2.0, 12.0, 7.0, 4.004, 0.8, list));
    EXPECT_EQ(list, "W0032_1_2_18/");
    EXPECT_TRUE(CheckMaxCapacity(false, 2.0, 12.0, 7.0, 5.0, 0.8, list));
    EXPECT_EQ(list, "W0032_1_2_18/W0539_5_4.00_0/");
}

TEST(CopyInputToOutput, EchoesTheInputs) {
    std::vector<float> in(102), out(221, -1e35f);
    for (int i = 0; i < 102; ++i) in[i] = static_cast<float>(1000 + i);
    CopyInputToOutput(true, in, out);
    EXPECT_EQ(out[131], 1099);
    EXPECT_EQ(out[132], 1100);
    EXPECT_EQ(out[133], -1e35f);
    EXPECT_EQ(out[134], 1025);
    EXPECT_EQ(out[142], 1033);
    EXPECT_EQ(out[143], 1035);
    EXPECT_EQ(out[144], 1037);
    EXPECT_EQ(out[145], 1038);
    EXPECT_EQ(out[148], 1041);
    EXPECT_EQ(out[149], 1043);
    EXPECT_EQ(out[152], 1046);
    EXPECT_EQ(out[153], 1048);
    EXPECT_EQ(out[181], 1076);
    EXPECT_EQ(out[182], 1078);
    EXPECT_EQ(out[202], 1098);
    EXPECT_EQ(out[203], -1e35f);
    CopyInputToOutput(false, in, out);
    EXPECT_EQ(out[144], 1038);
    EXPECT_EQ(out[145], 1037);
}

TEST(CopyInputToOutput, ANonFiniteInputSlotRaisesOverflow) {
    // Slot 40 is echoed by the DX and by the flooded copy; the unset marker is a number.
    const float inf = std::numeric_limits<float>::infinity();
    const std::function<void(std::vector<float>&, std::vector<float>&)> copies[] = {
        [](auto& in, auto& out) { CopyInputToOutput(true, in, out); },
        [](auto& in, auto& out) { CopyFloodInputToOutput(in, out); }};
    for (const auto& copy : copies) {
        for (float bad : {inf, -inf, std::numeric_limits<float>::quiet_NaN()}) {
            std::vector<float> in(125, 1.0f), out(221, 0.0f);
            in[40] = bad;
            try {
                copy(in, out);
                ADD_FAILURE() << bad << " echoed";
            } catch (const basic::RunError& e) {
                EXPECT_EQ(e.number(), 6);
            }
        }
        std::vector<float> in(125, static_cast<float>(kUnset)), out(221, 0.0f);
        EXPECT_NO_THROW(copy(in, out));
    }
}

TEST(PresetSteps, FillAndUserFluidFields) {
    std::vector<float> out(5, 3.0f);
    FillSingleArray(out, kUnset);
    for (float v : out) EXPECT_EQ(v, -1e35f);

    tRefPhysProps rec;
    rec.dblRhoDew = 7.0;
    InitPropertyRecord(rec);
    EXPECT_EQ(rec.dblRhoLiq, static_cast<double>(-1e35f));
    EXPECT_EQ(rec.dblTFreeze, static_cast<double>(-1e35f));
    EXPECT_EQ(rec.dblRhoDew, 7.0);
}

// The converged block of the DX rating: shifted by 59, except the freezing point (none), the mass
// flow and flux (129, 130) and the trailing slots 205, 209 and 211.
namespace out = meridel::slots::evap_out;
static_assert(out::Converged(out::kSuphQ) == 73 && out::Converged(out::kBrineMu) == 128);
static_assert(out::Converged(out::kBrineTFreeze) == -1);
static_assert(out::Converged(out::kRefMassFlow) == 129 && out::Converged(out::kRefMassFlux) == 130);
static_assert(out::Converged(out::kEvapEndT) == 205 && out::Converged(out::kRefVapourVelocity) == 209 &&
              out::Converged(out::kPdew) == 211);

}  // namespace
