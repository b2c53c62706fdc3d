// A DX evaporator model rated at its given dew temperature with more secondary-fluid flow than
// its duty needs (the arrays of one R717 model, water 12 C in, the flow 1.00 to 1.20 times the
// duty's): the outlet iteration settles on a state whose refrigerant flow carries the capacity it
// rates, so the capacity rises with the flow.  Every expected number comes from the reference
// tables, worked out by hand below, not from the module.
#include <gtest/gtest.h>

#include <cmath>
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

struct Rating {
    std::string name;
    double Q, Tbo, massFlow, velocity, flow;
    std::string list;
};

std::vector<Rating> RateAll() {
    const auto file = json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "dx-capacity-with-flow.json");
    std::vector<Rating> ratings;
    file["cases"].ForEachMember([&](const std::string& name, const json_cases::Value& c) {
        const std::vector<float> sent = c["sngIN"].floats();
        const rated_cases::Rated r = rated_cases::RateCase("MakeEvapRatingNEW", c);
        EXPECT_EQ(r.lngErr, 0) << name << " " << r.sErrMsg;
        if (r.out.empty()) return;
        ratings.push_back({name, r.out[out::kCalculatedQ], r.out[out::kBrineOutletT],
                           r.out[out::kRefMassFlow], r.out[out::kRefVapourVelocity], sent[in::kBrineFlow],
                           r.sErrMsg});
    });
    return ratings;
}

TEST(EvapRatingCapacityWithFlow, EveryFlowRatesAStateBothSidesCarry) {
    const std::vector<Rating> ratings = RateAll();
    ASSERT_EQ(ratings.size(), 5u);
    const meridel::test::BrineTable water("Water", 0);
    for (const Rating& r : ratings) {
        SCOPED_TRACE(r.name);
        // The refrigerant flow carries the capacity rated.
        EXPECT_NEAR(r.massFlow * kRefrigerantDh, r.Q, kRefrigerantShare * r.Q);
        // The water carries it from 12 C to the outlet written.
        const double Tm = (12.0 + r.Tbo) / 2;
        EXPECT_NEAR(r.flow * water.at(Tm, "rho") * water.at(Tm, "cp") * (12.0 - r.Tbo), r.Q,
                    kWaterShare * r.Q);
        // The vapour velocity is the one of that refrigerant flow, some 8.4 to 10.3 m/s: none is
        // below the 8 m/s of the low-velocity warning.
        const double v = r.Q / kRefrigerantDh / kPassArea / kDewDensity;
        EXPECT_NEAR(r.velocity, v, kRefrigerantShare * v);
        EXPECT_EQ(r.list.find("W0575"), std::string::npos) << r.list;
    }
}

TEST(EvapRatingCapacityWithFlow, TheCapacityRisesWithTheFlow) {
    const std::vector<Rating> ratings = RateAll();
    ASSERT_EQ(ratings.size(), 5u);
    for (std::size_t k = 1; k < ratings.size(); ++k) {
        SCOPED_TRACE(ratings[k].name);
        EXPECT_GT(ratings[k].flow, ratings[k - 1].flow);
        EXPECT_GT(ratings[k].Q, ratings[k - 1].Q);
    }
}

}  // namespace
