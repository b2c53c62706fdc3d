// A DX model whose tubes leave no wet region in front of the dry-out: in a zone of the rating the
// dry-out inception quality lies below the narrowest wet range (0.01 of quality), so the steps of
// the wet region would start at a negative quality, where the flow-boiling coefficient has no
// value.  The model blocks with the inception quality and that range, instead of ending the
// series run with a run-time error.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "evap_fixture.h"
#include "rated_cases.h"

namespace {

using namespace evap_test;

TEST(DryOutWithoutWetRange, BlocksTheModelWithTheInceptionQuality) {
    const auto c = json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "dx-viscous-user-fluid.json");
    const rated_cases::Rated r = rated_cases::RateCase("MakeEvapRatingNEW", c);
    ASSERT_EQ(r.lngErr, 500000) << r.sErrMsg;
    ASSERT_EQ(r.sErrMsg.rfind("W5592_", 0), 0u) << r.sErrMsg;
    const size_t a = r.sErrMsg.find('_'), b = r.sErrMsg.find('_', a + 1);
    const double inception = std::strtod(r.sErrMsg.substr(a + 1, b - a - 1).c_str(), nullptr);
    EXPECT_EQ(r.sErrMsg.substr(b + 1), "0.010_18/");
    // A quality, positive and below the wet range it leaves no room for.
    EXPECT_GT(inception, 0.0);
    EXPECT_LT(inception, 0.01);
}

}  // namespace
