// A direct-expansion rating of a nearly azeotropic blend whose inlet quality is small: water
// 12 -> 7 C at a dew temperature of 2 C, liquid at 12 C subcooled by 5 K.  The two-phase
// temperature at that quality lies within a millikelvin of the bubble point, where the liquid
// is the saturated liquid: the rating completes.  The arrays are those of the evaporator window
// (index 0 unused; sngIN(22) = -1: the inlet quality from the liquid temperature and the
// subcooling).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "evap_fixture.h"

namespace {

using namespace evap_test;
constexpr float U = kUnset;

const std::vector<float> kInputs = {
    U,
    1,
    U,
    U,
    U,
    U,
    U,
    U,
    5132,
    U,
    U,
    80000,
    12,
    7,
    0.0038141396999991596,
    4.4e-05,
    0,
    U,
    2,
    5,
    12,
    5,
    -1,
    0,
    U,
    1,
    1,
    0,
    0,
    0,
    0,
    0,
    1,
    0,
    U,
    0,
    U,
    0.028,
    0.054,
    0.078,
    0.078,
    0.5,
    U,
    4,
    1,
    0.26,
    0.015875,
    U,
    1,
    0,
    380,
    2,
    0.05,
    0.0127,
    0.03989822602,
    0.0127,
    0.0127,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0.0111,
    0.034871677860000005,
    0.0111,
    0.0111,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    U,
    0.257,
    0.0131,
    0.065,
    9,
    0.2,
    0.05,
    0.175,
    0.2,
    0.05,
    0.016,
    0.005,
    0.245,
    160,
    30,
    1,
    1,
    1,
    1,
    1,
    3,
    1.5,
    1,
    1,
    U,
};
const std::vector<float> kCheckValues = {
    4.4e-05, 0.00035, 1, 0.05, 0.05, 10, 2, 15, 0.8, 1, -40, 20, 2, 0, -30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
};

TEST(EvapRatingNearBubble, SmallInletQualityOfNearAzeotropicBlendsRates) {
    const struct {
        const char* name;
        int32_t code;
    } blends[] = {{"R513A", 5132}, {"R507A", 80}, {"R410A", 1005}, {"R404A", 1001}};
    for (const auto& b : blends) {
        EvapWindow w;
        int16_t tube = 2, shell = 1;
        w.o.call("SetFluid_CAS", b.code, kUnset, tube, w.lngErr, w.sErrMsg);
        ASSERT_EQ(w.lngErr, 0) << w.sErrMsg;
        w.o.call("SetFluid_CAS", int32_t{1}, kUnset, shell, w.lngErr, w.sErrMsg);
        ASSERT_EQ(w.lngErr, 0) << w.sErrMsg;
        std::vector<float> inputs = kInputs;
        inputs[in::kRefrigerantCode] = static_cast<float>(b.code);
        w.Rate("MakeEvapRatingNEW", inputs, kCheckValues);
        EXPECT_EQ(w.lngErr, 0) << b.name << ": " << w.sErrMsg;
        const float x = w.sngOUT[out::kInletQuality];
        EXPECT_TRUE(x >= 0 && x < 0.15f) << b.name << ": inlet quality " << x;
    }
}

}  // namespace
