// The one rating call of the evaporator application: whatever the rating raises comes back in the
// status pair, in both modes, so that a run stores the model as a failed record.
#include "evaporator/rating_call.h"

#include <gtest/gtest.h>

#include <limits>

#include "evaporator/rating_slots.h"
#include "replay_support.h"

namespace evaporator {
namespace {

TEST(RatingCall, FailuresComeBackInTheStatusPair) {
    automation::Object module = evaptest::Module();
    struct Case {
        const char* what;
        bool boEvaporator;
        size_t inSize;
        float poison;
        int32_t lngErr;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        // The evaporator rating raises; the heat-pump rating answers through its pair: both
        // end as Overflow (6) for a number that is not finite, Subscript (9) for a short array.
        {"evaporator, NaN refused", true, slot::bounds::kIn + 1, nan, 6},
        {"heat pump, NaN refused", false, slot::bounds::kIn + 1, nan, 6},
        {"evaporator, short input array", true, 20, 0, 9},
    };
    for (const Case& c : cases) {
        std::vector<float> sngIN(c.inSize, 0.0f);
        if (c.poison != 0 || std::isnan(c.poison)) sngIN[11] = c.poison;
        std::vector<float> cv(slot::bounds::kCheckValue + 1, 0.0f);
        std::vector<float> sngOUT(slot::bounds::kOut + 1, 0.0f);
        int32_t lngErr = 0;
        std::string sErrMsg;
        EXPECT_NO_THROW(CallRating(module, c.boEvaporator, sngIN, cv, sngOUT, lngErr, sErrMsg)) << c.what;
        EXPECT_EQ(lngErr, c.lngErr) << c.what << ": " << sErrMsg;
        EXPECT_FALSE(sErrMsg.empty()) << c.what;
    }
}

}  // namespace
}  // namespace evaporator
