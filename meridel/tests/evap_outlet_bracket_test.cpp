// A DX evaporator model rated at its given dew temperature whose outlet iteration swings: R449A in
// eight passes with a large pressure drop, calcium chloride 29 % from -14.5 C.  At 0.78 times the
// duty's flow the interpolated outlets jump between residuals of both signs without meeting the
// tolerance; the outlet is then halved between recorded passes of opposite residuals until a pass
// settles.  That flow rates between its neighbours at 0.74 and 0.80 times, which settle as they
// are, and each capacity is the one the brine carries by the reference tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brine_table.h"
#include "evap_fixture.h"
#include "rated_cases.h"

namespace {

using namespace evap_test;

// Calcium chloride at 29 % by mass (code 18, the fixture's concentration 29).
constexpr double kMassFraction = 0.29;
// The settled outlet lies within 0.01 K (check value 3) of its balance on a span of some 4.7 K,
// written as the mean of the two: 0.2 % of the capacity; the tables' interpolation adds 0.1 %.
constexpr double kBalanceShare = 0.005;

struct Flow {
    double factor;
    int32_t lngErr;
    double Q, Tbi, Tbo, flow;
    std::string list;
};

Flow RateAt(double factor) {
    const auto file =
        json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "dx-outlet-swings-across-its-root.json");
    const json_cases::Value& c = file["cases"]["duty"];
    std::vector<float> sngIN = c["sngIN"].floats();
    sngIN[in::kBrineFlow] = static_cast<float>(double{sngIN[in::kBrineFlow]} * factor);
    const rated_cases::Rated r = rated_cases::RateCase("MakeEvapRatingNEW", c, sngIN);
    Flow f{factor, r.lngErr, 0, sngIN[in::kBrineInletT], 0, sngIN[in::kBrineFlow], r.sErrMsg};
    if (r.lngErr == 0) {
        f.Q = r.out[out::kCalculatedQ];
        f.Tbo = r.out[out::kBrineOutletT];
    }
    return f;
}

TEST(EvapOutletBracket, AFlowWhoseOutletSwingsRatesBetweenItsNeighbours) {
    const meridel::test::BrineTable brine("MCA", kMassFraction);
    std::vector<Flow> flows;
    for (double factor : {0.74, 0.78, 0.80}) flows.push_back(RateAt(factor));
    for (const Flow& f : flows) {
        SCOPED_TRACE(f.factor);
        ASSERT_EQ(f.lngErr, 0) << f.list;
        // The brine carries the capacity from its inlet to the outlet written:
        // Q = V * rho * cp * (Tin - Tout), rho and cp at the mean from the table.
        const double Tm = (f.Tbi + f.Tbo) / 2;
        EXPECT_NEAR(f.flow * brine.at(Tm, "rho") * brine.at(Tm, "cp") * (f.Tbi - f.Tbo), f.Q,
                    kBalanceShare * f.Q);
    }
    // The capacity rises with the flow, the swinging flow's between its neighbours'.
    EXPECT_GT(flows[1].Q, flows[0].Q);
    EXPECT_GT(flows[2].Q, flows[1].Q);
}

}  // namespace
