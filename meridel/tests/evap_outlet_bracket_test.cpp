// A DX evaporator model rated at its given dew temperature whose outlet iteration swings: R449A in
// eight passes with a large pressure drop, calcium chloride 29 % from -14.5 C.  At 0.78 times the
// duty's flow the interpolated outlets jump between residuals of both signs without meeting the
// tolerance; the outlet is then halved between recorded passes of opposite residuals until a pass
// settles.  That flow rates between its neighbours at 0.74 and 0.80 times, which settle as they
// are, and each capacity is the one the brine carries by the reference tables.  A model whose
// balance has a second root near the inlet rates on the root its neighbouring flows settle on.
#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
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
    // The saturation temperatures where evaporation starts and ends.
    double start = 0, end = 0;
};

Flow RateAt(const char* fixture, double factor) {
    const auto file = json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + fixture);
    const json_cases::Value& c = file["cases"]["duty"];
    std::vector<float> sngIN = c["sngIN"].floats();
    sngIN[in::kBrineFlow] = static_cast<float>(double{sngIN[in::kBrineFlow]} * factor);
    const rated_cases::Rated r = rated_cases::RateCase("MakeEvapRatingNEW", c, sngIN);
    Flow f{factor, r.lngErr, 0, sngIN[in::kBrineInletT], 0, sngIN[in::kBrineFlow], r.sErrMsg};
    if (r.lngErr == 0) {
        f.Q = r.out[out::kCalculatedQ];
        f.Tbo = r.out[out::kBrineOutletT];
        f.start = r.out[out::kEvapStartT];
        f.end = r.out[out::kEvapEndT];
    }
    return f;
}

// Each flow rated and carried by the brine from its inlet to the outlet written:
// Q = V * rho * cp * (Tin - Tout), rho and cp at the mean from the brine's `table` at its mass
// `fraction` (between two rows a hundredth apart where it lies between); the capacity rises with
// the flow, the middle flow's between its neighbours'.
void ExpectRatedAndCarried(const std::vector<Flow>& flows, const std::string& table, double fraction) {
    for (const Flow& f : flows) {
        SCOPED_TRACE(f.factor);
        ASSERT_EQ(f.lngErr, 0) << f.list;
        const double Tm = (f.Tbi + f.Tbo) / 2;
        const double rho = meridel::test::PropertyBetween(table, fraction, Tm, "rho");
        const double cp = meridel::test::PropertyBetween(table, fraction, Tm, "cp");
        EXPECT_NEAR(f.flow * rho * cp * (f.Tbi - f.Tbo), f.Q, kBalanceShare * f.Q);
    }
    for (std::size_t k = 1; k < flows.size(); ++k) EXPECT_GT(flows[k].Q, flows[k - 1].Q) << flows[k].factor;
}

std::vector<Flow> RateAtEach(const char* fixture, std::initializer_list<double> factors) {
    std::vector<Flow> flows;
    for (double factor : factors) flows.push_back(RateAt(fixture, factor));
    return flows;
}

TEST(EvapOutletBracket, AFlowWhoseOutletSwingsRatesBetweenItsNeighbours) {
    ExpectRatedAndCarried(RateAtEach("dx-outlet-swings-across-its-root.json", {0.74, 0.78, 0.80}), "MCA",
                          kMassFraction);
}

// R410A in two tube passes and two shell passes, sodium chloride 23 % from -1.5 C, rated at its
// given dew: the outlet's balance has a second root about 1.5 K below the inlet, where the duty
// nearly vanishes and the residual changes sign the other way (the exchanger gives less than the
// balance takes on its inlet side).  At 1.02 times the duty's flow the iteration stepped past the
// given outlet towards the inlet and settled there, 31 kW between 86 and 90 kW; a pass further from
// the inlet that gave more than its balance took says the balance lies beyond, and the outlet is
// halved between the recorded passes to the root its neighbours settle on.
TEST(EvapOutletBracket, AnOutletThatBalancesOnTheWayBackToTheInletIsPassedForTheRootBeyond) {
    // Sodium chloride at 23 % by mass (code 21, the fixture's concentration 23).
    const std::vector<Flow> flows =
        RateAtEach("dx-outlet-balance-beyond-a-second-root.json", {1.00, 1.02, 1.04});
    ExpectRatedAndCarried(flows, "MNA", 0.23);
    for (const Flow& f : flows) EXPECT_GT(f.Tbi - f.Tbo, 4.0) << f.factor;
}

// R513A in SELBAR2 140 at -19.3 C, potassium formate 41.2 % from -0.4 C, rated at its given dew:
// the outlet's residual stays negative from the inlet down to its root some 10 K below it.  The
// line through two early passes pointed back to the inlet, where every residual vanishes with the
// duty, and the iteration crept there and blocked W5537 at 0.60 to 0.78 and 0.90 to 1.00 times the
// flow while 0.80 to 0.88 rated.  The estimate now follows the residual's sign until the residuals
// bracket the root: every flow rates the state the formate carries, rising with the flow.
TEST(EvapOutletBracket, AnEstimateAgainstTheResidualsSignGivesWayToTheBalance) {
    const std::vector<Flow> flows =
        RateAtEach("dx-outlet-secant-towards-inlet.json", {0.60, 0.70, 0.78, 0.80, 0.90, 1.00});
    // Potassium formate (code 20) at 41.2 % by mass, between the table's 41 and 42 %.
    ExpectRatedAndCarried(flows, "MKF", 0.412);
    // The root lies far from the inlet, not next to it where the duty vanishes.
    for (const Flow& f : flows) EXPECT_GT(f.Tbi - f.Tbo, 8.0) << f.factor;
}

// R22 in YS 219 of eight passes at 6.3 C, sodium chloride 5.4 % from 17.6 C, rated at its given dew.
// The pressure drop of the larger duties raises the evaporation start so far that the refrigerant's
// temperature falls along the tubes, and from about 0.70 to 0.92 times the duty's flow the outlet
// that balances lies below the evaporation start.  The passes themselves take an outlet down to the
// mean of the start and the end; the iteration held its estimates above the start, where every
// balance lay below the estimate, and blocked W5537 between rated flows.  Every flow now rates the
// state the brine carries, rising with the flow, the middle ones with the outlet between the start
// and that mean.
TEST(EvapOutletBracket, AnOutletBelowAFallingEvaporationStartRates) {
    const std::vector<Flow> flows =
        RateAtEach("dx-outlet-below-falling-start.json", {0.68, 0.70, 0.80, 0.92, 0.94});
    // Sodium chloride (code 21) at 5.4 % by mass, between the table's 5 and 6 %.
    ExpectRatedAndCarried(flows, "MNA", 0.054);
    for (std::size_t k = 1; k + 1 < flows.size(); ++k) {
        SCOPED_TRACE(flows[k].factor);
        EXPECT_LT(flows[k].Tbo, flows[k].start);
        EXPECT_GT(flows[k].Tbo, (flows[k].start + flows[k].end) / 2);
    }
}

}  // namespace
