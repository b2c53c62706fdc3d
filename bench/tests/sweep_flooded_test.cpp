// The flooded evaporator the rating sweep makes of a DX model's arrays: the DX run's values in
// the flooded slots, the secondary fluid's tubes and passes from its velocity, the catalogue's law
// through the dew temperature at the duty and the capacity window about the duty, worked out by
// hand from the arrays below.
#include <gtest/gtest.h>

#include <cmath>

#include "evaporator/rating_slots.h"
#include "sweep_flooded.h"
#pragma push_macro("slots")
#undef slots
#include "flood_model.h"
#pragma pop_macro("slots")

namespace {

namespace dx = evaporator::slot::in;
namespace dxcv = evaporator::slot::cv;
namespace in = flood_test::in;
namespace cv = flood_test::cv;

constexpr float kUnset = -1e35f;

// A DX model's arrays: R134a, water 12 to 7 C at 300 kW, dew 2 C, liquid at 35 C subcooled 3 K,
// 200 tubes of 16 mm inside, 3 m long, in a 0.6 m shell, and the DX series' window of dew
// temperatures, approach and mean temperature.
sweep::RatedArrays DxArrays(float flow) {
    sweep::RatedArrays a{"M", std::vector<float>(dx::kReferenceRefrigerantFactor + 1, kUnset),
                         std::vector<float>(dxcv::kCorrectionChoice + 1, kUnset)};
    auto set = [&a](int slot, float v) { a.sngIN[static_cast<size_t>(slot)] = v; };
    set(dx::kBrineCode, 1);
    set(dx::kRefrigerantCode, 81);
    set(dx::kCapacity, 300000);
    set(dx::kBrineInletT, 12);
    set(dx::kBrineOutletT, 7);
    set(dx::kBrineFlow, flow);
    set(dx::kTdew, 2);
    set(dx::kLiquidTbub, 35);
    set(dx::kSubcooling, 3);
    set(dx::kShellDiameter, 0.6f);
    set(dx::kTubeLength, 3);
    set(dx::kTubeDeadLength, 0.05f);
    set(dx::kDIend, 0.016f);
    set(dx::kTubeCount, 200);
    a.sngCheckValue[dxcv::kTdewMin] = -30;
    a.sngCheckValue[dxcv::kTdewMax] = 15;
    a.sngCheckValue[dxcv::kApproachMin] = 1.5f;
    a.sngCheckValue[dxcv::kMeanTMin] = -20;
    return a;
}

TEST(FloodedFromDx, TheDxRunsValuesTubesByVelocityAndACatalogueThroughTheDewAtTheDuty) {
    // One pass through all 200 tubes of 16 mm (2.0106e-4 m2 each, 0.040212 m2 in all):
    // 0.0143 m3/s at 0.3556 m/s, in 1, 2, 4, 6 or 8 passes 0.356, 0.711, 1.422, 2.134, 2.845 m/s:
    // four passes come nearest 1.5 m/s.  0.09 m3/s at 2.238 m/s in one pass is faster than that:
    // one pass of ceil(0.09 / 2.0106e-4 / 1.5) = ceil(298.4) = 299 tubes.
    const struct {
        float flow;
        float tubes, passes;
    } cases[] = {{0.0143f, 200, 4}, {0.09f, 299, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flow);
        sweep::Draws draws(1);
        const sweep::FloodedArrays f = sweep::FloodedFromDx(DxArrays(c.flow), false, draws);
        ASSERT_EQ(f.sngIN.size(), flood_test::FloodInputs().size());
        ASSERT_EQ(f.sngCheckValue.size(), flood_test::FloodCheckValues().size());
        const std::vector<float>& IN = f.sngIN;
        const std::vector<float>& CV = f.sngCheckValue;
        EXPECT_EQ(IN[in::kTubeCount], c.tubes);
        EXPECT_EQ(IN[in::kTubePasses], c.passes);
        EXPECT_EQ(IN[in::kShellPasses], 1);
        const std::pair<int, float> taken[] = {{in::kBrineCode, 1},     {in::kRefrigerantCode, 81},
                                               {in::kCapacity, 300000}, {in::kBrineInletT, 12},
                                               {in::kBrineOutletT, 7},  {in::kBrineFlow, c.flow},
                                               {in::kTdew, 2},          {in::kLiquidTbub, 35},
                                               {in::kSubcooling, 3},    {in::kShellDiameter, 0.6f},
                                               {in::kTubeLength, 3},    {in::kTubeInnerDiameter, 0.016f}};
        for (auto [slot, value] : taken) EXPECT_EQ(IN[static_cast<size_t>(slot)], value) << "sngIN " << slot;
        // The duty of 300 kW inside the module's window: 0.8 x 300 kW to 1.2 x 300 kW.
        EXPECT_FLOAT_EQ(CV[cv::kCatalogueQLow], 300);
        EXPECT_FLOAT_EQ(CV[cv::kCatalogueQHigh], 300);
        EXPECT_FLOAT_EQ(CV[cv::kTdewMin], -30);
        EXPECT_FLOAT_EQ(CV[cv::kTdewMax], 15);
        EXPECT_FLOAT_EQ(CV[cv::kApproachMin], 1.5f);
        EXPECT_FLOAT_EQ(CV[cv::kMeanTMin], -20);
        // One catalogue point at the run's range (5 K) and inlet whose law V = Q m / 1000 + q gives
        // the dew temperature at 300 kW: 2 C.
        ASSERT_EQ(f.dtl.size(), 1u);
        EXPECT_FLOAT_EQ(f.dtl[0], 5);
        EXPECT_FLOAT_EQ(f.tlie[0], 12);
        EXPECT_NEAR(300000.0 * f.m[0] / 1000 + f.q[0], 2.0, 1e-5);
    }
}

}  // namespace
