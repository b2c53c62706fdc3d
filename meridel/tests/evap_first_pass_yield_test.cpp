// The first pass of a dew-temperature search gives way to a pass at the required capacity, with
// the outlet held at its given value, where the state its outlet iteration settles on lies outside
// the vapour-velocity window on the numbers, even where the velocity is written at the limit: the
// iteration goes by the numbers.  A block of a rating at its given dew temperature comes only where
// the velocity is written beyond the limit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "evap_fixture.h"
#include "rated_cases.h"

namespace {

using namespace evap_test;

// The R717 model of the fixture with the duty's water flow, its required capacity raised to 650 kW:
// the design velocity, 8.58 m/s, lies above every lower limit below, and the model rates some
// 633 kW at its given dew temperature, so the search lowers the dew temperature.  The outlet
// iteration of the first pass counts five capacities whose velocity lies below 8.354 m/s and
// settles on one written 8.35 m/s (between 8.35 and 8.354 on the numbers).
constexpr float kRequired = 650000;

struct Case {
    float lowerLimit;  // check value 6, m/s
    // Rated at the given dew temperature only: blocks with W5574 writing the velocity 8.35.
    bool blocksAlone;
    // With the search: the first pass gives way.
    bool yields;
};

const Case kCases[] = {
    // Settled above the limit: the first pass stands.
    {8.35f, false, false},
    // Below the limit on the numbers, written at it: no block, but the first pass gives way.
    {8.354f, false, true},
    // Written below the limit: the rating alone blocks, the first pass of a search gives way.
    {8.36f, true, true},
};

TEST(EvapRatingFirstPass, GivesWayWhereItsSettledVelocityLiesBeyondTheLimitOnTheNumbers) {
    const auto file = json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "dx-capacity-with-flow.json");
    const json_cases::Value& c = file["cases"]["f1.00"];
    for (const Case& k : kCases) {
        SCOPED_TRACE(k.lowerLimit);
        std::vector<float> sngIN = c["sngIN"].floats();
        std::vector<float> checks = c["sngCheckValue"].floats();
        sngIN[in::kCapacity] = kRequired;
        checks[cv::kRefVelocityMin] = k.lowerLimit;

        sngIN[in::kSearchTdew] = 0;
        const rated_cases::Rated alone = rated_cases::RateCase("MakeEvapRatingNEW", c, sngIN, checks);
        EXPECT_EQ(alone.lngErr, k.blocksAlone ? 500000 : 0) << alone.sErrMsg;
        EXPECT_EQ(alone.sErrMsg.rfind("W5574_8.35", 0) == 0, k.blocksAlone) << alone.sErrMsg;

        sngIN[in::kSearchTdew] = 1;
        const rated_cases::Rated r = rated_cases::RateCase("MakeEvapRatingNEW", c, sngIN, checks);
        ASSERT_EQ(r.lngErr, 0) << r.sErrMsg;
        // The pass at the required capacity holds the outlet at its given 7 C; the settled state
        // of the outlet iteration lies near 5.8 C.
        EXPECT_EQ(r.out[out::kBrineOutletT] == sngIN[in::kBrineOutletT], k.yields)
            << r.out[out::kBrineOutletT];
        // Either way the search reaches the required capacity within its tolerance (%).
        const double found = r.out[out::Converged(out::kCalculatedQ)];
        EXPECT_LE(std::fabs(found - kRequired) / kRequired * 100, checks[cv::kCapacityTolerance]);
    }
}

}  // namespace
