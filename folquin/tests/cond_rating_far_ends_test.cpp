// The condenser ratings by name where an estimate leaves what the library or a Double holds: a tube
// wall hotter than the end of the brine's table (the wall's film properties are asked at that end,
// as the desuperheater asks them), and a dew-temperature search whose required outlet lies 0.5 K
// below the dew with a flow far larger than the capacity needs (the log mean it asks is some
// 0.05 K across a 40 K span: the next estimate is the outlet end, not an overflow).  Each rates or
// blocks by a code in both methods, never with a library failure or a run-time error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brine_table.h"
#include "calc/status.h"
#include "cond_model.h"
#include "module_by_name.h"

namespace {

namespace out = folquin::tCondRatingSlots::out;

constexpr int32_t kBlocked = 500000;
constexpr int32_t kCalciumChloride = 18;
// The balance against the table at the brine's mean, as in the flow scans' test.
constexpr double kBrineShare = 0.006;

class CondenserFarEnds : public module_test::ModuleByName {
  protected:
    CondenserFarEnds() : ModuleByName("libfolquin.so", "cSTCondOutside") {}

    std::vector<float> Rate(const char* method, std::vector<float> x, std::vector<float> c) {
        std::vector<float> sngOUT(out::kSurfaceMargin + 1, 0.0f);
        lngErr = -1;
        sErrMsg.clear();
        o.call(method, x, c, sngOUT, lngErr, sErrMsg);
        return sngOUT;
    }
};

// Calcium chloride brine at 20 %, whose table ends at 40 C, warmed from 30 to 35 C by R134a
// condensing at 50 C: the wall of the condensing zone lies beyond 40 C.  The rating carries its
// capacity from the inlet to the outlet it writes, by the brine's table.
TEST_F(CondenserFarEnds, WallBeyondTheBrineTableIsAskedAtTheTableEnd) {
    const meridel::test::BrineTable brine("MCA", 0.20);
    ASSERT_EQ(brine.hottest(), 40);
    cond_test::Duty d;
    d.Tdew = 50;
    d.find = false;
    d.flow = static_cast<float>(d.capacity / (brine.at(32.5, "rho") * brine.at(32.5, "cp") * (d.To - d.Ti)));
    std::vector<float> x = cond_test::Inputs(cond_test::ModelOf(100), d);
    x[cond_test::in::kBrineCode] = kCalciumChloride;
    for (const char* method : {"MakeRatingNEW", "MakeRating"}) {
        SCOPED_TRACE(method);
        Select(81, 1);
        Select(kCalciumChloride, 2, 20);
        const std::vector<float> sngOUT = Rate(method, x, cond_test::CheckValues());
        ASSERT_EQ(lngErr, 0) << sErrMsg;
        const double Tout = sngOUT[out::kBrineOutletT];
        const double Q = sngOUT[out::kCalculatedCapacity];
        const double Tm = (d.Ti + Tout) / 2;
        ASSERT_GT(Tout, d.Ti + 1);
        EXPECT_NEAR(d.flow * brine.at(Tm, "rho") * brine.at(Tm, "cp") * (Tout - d.Ti), Q, kBrineShare * Q);
    }
}

// The by-name draw that overflowed: 9.07 kW asked of water at 0.0218 m3/s entering at 35.7 C, its
// outlet required at 75.9 C, R134a at a dew of 76.4 C with the dew searched for.
TEST_F(CondenserFarEnds, OutletBelowTheDewWithAFlowFarBeyondTheCapacity) {
    // R134a, capacity, water in and out, flow, dew, superheat, subcooling; the dew searched for.
    const cond_test::Duty d{81, 9072.33f, 35.7f, 75.9f, 0.02184443f, 76.4f, 37.3f, 14.7f};
    std::vector<float> c = cond_test::CheckValues();
    c[cond_test::cv::kTdewMax] = 90;
    const std::vector<float> x = cond_test::Inputs(cond_test::ModelOf(100), d);
    for (const char* method : {"MakeRatingNEW", "MakeRating"}) {
        SCOPED_TRACE(method);
        Select(81, 1);
        Select(1, 2);
        Rate(method, x, c);
        EXPECT_TRUE(lngErr == 0 || lngErr == kBlocked) << lngErr << " " << sErrMsg;
        EXPECT_EQ(sErrMsg.find("Overflow"), std::string::npos) << sErrMsg;
    }
}

}  // namespace
