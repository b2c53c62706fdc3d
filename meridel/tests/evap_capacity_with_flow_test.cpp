// A DX evaporator model rated at its given dew temperature with more secondary-fluid flow than
// its duty needs (the arrays of one R717 model, water 12 C in, the flow 1.00 to 1.40 times the
// duty's in steps of 0.01): the outlet iteration settles on a state whose refrigerant flow carries
// the capacity it rates, so every flow rates and the capacity rises with the flow.  Every expected
// number comes from the reference tables, worked out by hand below, not from the module.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "brine_table.h"
#include "evap_fixture.h"
#include "rated_cases.h"

namespace {

using namespace evap_test;

// R717 from its tables, linear between rows (temperatures the 32-bit values of the arrays):
// - dew pressure at 1.167908 C: 448,329.8 Pa, saturated vapour density 3.601606 kg/m3;
// - vapour at that pressure and 1.167908 + 3.993869 = 5.161777 C: 1,473,731.4 J/kg (between the
//   isobars 426,638 and 465,568 Pa);
// - liquid at 33.110580 - 5.022142 = 28.088439 C under the bubble pressure of 33.110580 C,
//   1,278,286 Pa: 332,407.3 J/kg.
// Each kilogram of refrigerant takes 1,473,731.4 - 332,407.3 = 1,141,324.1 J.
constexpr double kRefrigerantDh = 1141324.1;
constexpr double kDewDensity = 3.601606;
// The vapour's flow area: 686 tubes in two passes, 343 tubes of 8.269755 mm bore.
constexpr double kBore = 0.00826975515423585;
constexpr double kPassArea = 343 * 3.1415926 / 4 * kBore * kBore;

// A settled outlet iteration stops within 0.05 K of its balance (check value 3) on a water span
// of some 6.2 K: the capacity that sized the refrigerant flow and the one rated agree within
// 0.05 / 6.2 = 0.8 %; the tables' interpolation adds at most 0.2 %.
constexpr double kRefrigerantShare = 0.01;
// The outlet written is the mean of the last assumed outlet and its balance's, 0.025 K at most
// from the balance: 0.4 % of the span, the water's properties at the mean 0.1 %.
constexpr double kWaterShare = 0.005;

// The flows, in hundredths of the duty's flow (the fixture's case f1.00).
constexpr int kFirstFlow = 100, kLastFlow = 140;

// The capacities (kW, written to 0.1) of flows whose outlet iteration settled before its first
// pass was made again whatever its residual: that retry belongs only to an iteration that does not
// settle otherwise, so they keep them, bit for bit.  (1.05, 1.10 and 1.15 times the flow settled
// there too, after the line through two passes of one residual sign had pointed back towards the
// inlet; the estimate now follows the residual's sign and they settle nearer their balance.)
struct Kept {
    int flow;
    double kW;
};
constexpr Kept kKept[] = {{100, 633.0}, {118, 760.5}, {119, 769.0}, {120, 776.2}};
// The flows that blocked before: an independent re-computation, whose first pass is made again
// wherever its balance does not carry its sizing capacity, rates them at these capacities.
constexpr Kept kRecomputed[] = {{121, 783.4}, {140, 901.2}};

struct Rating {
    int percent;
    int32_t lngErr;
    double Q, Tbo, massFlow, velocity, flow;
    std::string list;
};

std::vector<Rating> RateAll(const char* method) {
    const auto file = json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "dx-capacity-with-flow.json");
    const json_cases::Value& c = file["cases"]["f1.00"];
    const std::vector<float> duty = c["sngIN"].floats();
    std::vector<Rating> ratings;
    for (int percent = kFirstFlow; percent <= kLastFlow; ++percent) {
        std::vector<float> sngIN = duty;
        sngIN[in::kBrineFlow] = static_cast<float>(double{duty[in::kBrineFlow]} * percent / 100);
        const rated_cases::Rated r = rated_cases::RateCase(method, c, sngIN);
        Rating k{percent, r.lngErr, 0, 0, 0, 0, sngIN[in::kBrineFlow], r.sErrMsg};
        if (r.lngErr == 0) {
            k.Q = r.out[out::kCalculatedQ];
            k.Tbo = r.out[out::kBrineOutletT];
            k.massFlow = r.out[out::kRefMassFlow];
            k.velocity = r.out[out::kRefVapourVelocity];
        }
        ratings.push_back(k);
    }
    return ratings;
}

// Both DX ratings go through the same outlet iteration.
class EvapRatingCapacityWithFlow : public testing::TestWithParam<const char*> {
  protected:
    static void SetUpTestSuite() {
        ratings_ = new std::map<std::string, std::vector<Rating>>;
        for (const char* method : {"MakeEvapRatingNEW", "MakeEvapRating"})
            (*ratings_)[method] = RateAll(method);
    }
    static void TearDownTestSuite() {
        delete ratings_;
        ratings_ = nullptr;
    }
    static const std::vector<Rating>& ratings() { return ratings_->at(GetParam()); }

  private:
    static inline std::map<std::string, std::vector<Rating>>* ratings_ = nullptr;
};

TEST_P(EvapRatingCapacityWithFlow, EveryFlowRatesAStateBothSidesCarry) {
    ASSERT_EQ(ratings().size(), std::size_t{kLastFlow - kFirstFlow + 1});
    const meridel::test::BrineTable water("Water", 0);
    for (const Rating& r : ratings()) {
        SCOPED_TRACE(r.percent);
        // No block, by a non-convergence code or any other.
        ASSERT_EQ(r.lngErr, 0) << r.list;
        EXPECT_EQ(r.list.find("W55"), std::string::npos) << r.list;
        // The refrigerant flow carries the capacity rated.
        EXPECT_NEAR(r.massFlow * kRefrigerantDh, r.Q, kRefrigerantShare * r.Q);
        // The water carries it from 12 C to the outlet written: Q = V * rho * cp * (12 - Tbo),
        // rho and cp at the mean from the water table.
        const double Tm = (12.0 + r.Tbo) / 2;
        EXPECT_NEAR(r.flow * water.at(Tm, "rho") * water.at(Tm, "cp") * (12.0 - r.Tbo), r.Q,
                    kWaterShare * r.Q);
        // The vapour velocity is the one of that refrigerant flow, some 8.4 m/s and more: none is
        // below the 8 m/s of the low-velocity warning.
        const double v = r.Q / kRefrigerantDh / kPassArea / kDewDensity;
        EXPECT_NEAR(r.velocity, v, kRefrigerantShare * v);
        EXPECT_EQ(r.list.find("W0575"), std::string::npos) << r.list;
    }
}

TEST_P(EvapRatingCapacityWithFlow, TheCapacityRisesWithTheFlow) {
    ASSERT_EQ(ratings().size(), std::size_t{kLastFlow - kFirstFlow + 1});
    for (std::size_t k = 1; k < ratings().size(); ++k) {
        SCOPED_TRACE(ratings()[k].percent);
        EXPECT_GT(ratings()[k].flow, ratings()[k - 1].flow);
        EXPECT_GT(ratings()[k].Q, ratings()[k - 1].Q);
    }
}

INSTANTIATE_TEST_SUITE_P(, EvapRatingCapacityWithFlow, testing::Values("MakeEvapRatingNEW", "MakeEvapRating"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

// The flows that rated before in MakeEvapRatingNEW.
using EvapRatingCapacityWithFlowBefore = EvapRatingCapacityWithFlow;

TEST_P(EvapRatingCapacityWithFlowBefore, TheFlowsThatRatedBeforeKeepTheirCapacities) {
    for (const Kept& kept : kKept) {
        const Rating& r = ratings().at(static_cast<std::size_t>(kept.flow - kFirstFlow));
        SCOPED_TRACE(r.percent);
        EXPECT_EQ(std::round(r.Q / 100) / 10, kept.kW);
    }
    for (const Kept& kept : kRecomputed) {
        const Rating& r = ratings().at(static_cast<std::size_t>(kept.flow - kFirstFlow));
        SCOPED_TRACE(r.percent);
        EXPECT_EQ(std::round(r.Q / 100) / 10, kept.kW);
    }
}

INSTANTIATE_TEST_SUITE_P(, EvapRatingCapacityWithFlowBefore, testing::Values("MakeEvapRatingNEW"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
