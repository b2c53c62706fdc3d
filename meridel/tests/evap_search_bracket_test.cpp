// The DX dew-temperature search whose capacity does not rise with the dew temperature inside its
// bracket: the bracket interpolation keeps the cycles of the smallest deviations, and a cycle farther
// from the capacity asked for left the bracket as it was, so the interpolation proposed the dew
// temperature it had just rated to the search's last cycle (W5545).  The bracket of the latest cycles
// is halved instead, as in the heat pump's search.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brine_table.h"
#include "evap_fixture.h"
#include "rated_cases.h"

namespace {

using namespace evap_test;

class EvapSearchBracket : public testing::TestWithParam<const char*> {};

// meridel/tests/fixtures/dx-search-bracket-not-rising.json with its capacity and flow scaled
// together: 0.76 times blocked W5545 after 22 cycles at -1.43 C (6.4 % above the capacity asked
// for), 0.74 and 0.78 times rated.  Every flow from 0.72 to 0.80 times rates within twice the
// search's tolerance of the capacity asked for, which the glycol carries between its entered ends
// (its table between 19 and 20 %).
TEST_P(EvapSearchBracket, EveryFlowRatesTheCapacityAskedFor) {
    const auto file =
        json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "dx-search-bracket-not-rising.json");
    const json_cases::Value& c = file["cases"]["f1.00"];
    const std::vector<float> base = c["sngIN"].floats();
    const double tolerance = c["sngCheckValue"].floats()[cv::kCapacityTolerance] / 100;
    for (int percent = 72; percent <= 80; percent += 2) {
        SCOPED_TRACE(std::to_string(percent) + " %");
        std::vector<float> in = base;
        const double flow = double{base[in::kBrineFlow]} * percent / 100;
        const double asked = double{base[in::kCapacity]} * percent / 100;
        in[in::kBrineFlow] = static_cast<float>(flow);
        in[in::kCapacity] = static_cast<float>(asked);
        const rated_cases::Rated r = rated_cases::RateCase(GetParam(), c, in);
        ASSERT_EQ(r.lngErr, 0) << r.sErrMsg;
        EXPECT_EQ(r.sErrMsg.find("W55"), std::string::npos) << r.sErrMsg;
        EXPECT_NEAR(r.out[out::Converged(out::kCalculatedQ)], asked, 2 * tolerance * asked);
        const double Tin = base[in::kBrineInletT], Tout = base[in::kBrineOutletT];
        const double Tm = (Tin + Tout) / 2;
        const auto property = [&](const char* y) {
            return meridel::test::PropertyBetween("MEG", 0.191, Tm, y);
        };
        EXPECT_NEAR(flow * property("rho") * property("cp") * (Tin - Tout), asked, 0.002 * asked);
    }
}

INSTANTIATE_TEST_SUITE_P(BothDxMethods, EvapSearchBracket,
                         testing::Values("MakeEvapRatingNEW", "MakeEvapRating"));

}  // namespace
