// Limit items of the desuperheater ratings by name, at their limits: a value that its item would
// write equal to the limit (a few float steps or less than half the item's last digit beyond it)
// passes, and a value written apart from it raises the item with the two texts apart.  The model is
// QA 323-20 of the sample catalogue, four passes, copper-nickel: 80 tubes of 14.5 mm inside, 20 a
// pass, with the velocity limits of its tube (0.6, 1.0, 3.0, 3.5 m/s).
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "desup_fixture.h"
#include "module_by_name.h"

namespace {

using namespace desup_test;

constexpr double kPi = 3.1415926;  // as the module takes it
constexpr float kTubeBore = 0.0145f;
constexpr int kTubesPerPass = 20;

// R448A at 12.53 bar cooled from 139.998 to 93 C, ethylene glycol 42 % warmed from 8.1 to 87.8 C,
// 589,486 W.
const Point kR448A{"R448A_MEG42", 5120, "R448A", 1.253e6, 589486, 139.998f, 93, 8.1f, 87.8f, 14, "MEG", 42};

// The secondary-fluid flow whose velocity in the 20 tubes of a pass is v.
float FlowAt(double v) {
    return static_cast<float>(v * kPi / 4 * kTubeBore * kTubeBore * kTubesPerPass);
}

// The velocity of a flow in the 20 tubes of a pass, as the module works it out from its inputs.
double VelocityOf(float flow) {
    return flow / (static_cast<double>(kTubeBore) * kTubeBore * kPi / 4 * kTubesPerPass);
}

// sngIN as the window fills it for QA 323-20 (tube length 2 m) or QA 323-215 (2.15 m): the catalogue
// row of the model, four baffles below 2.4 m, the point's flows from the reference tables.
std::vector<float> QA323Inputs(float tubeLength, const Point& pt = kR448A) {
    const Model m{.refPasses = 1,
                  .tubePasses = 4,
                  .tubes = 80,
                  .length = tubeLength,
                  .refInletNozzle = 0.068f,
                  .refOutletNozzle = 0.037f,
                  .shellDiameter = 0.323f - 2 * 0.008f,
                  .brineNozzle = 0.086f};
    std::vector<float> in = Inputs(m, pt, GasIsobar(pt.refrigerant, pt.p));
    in[I::kRefInletP] = static_cast<float>(pt.p);
    in[I::kTubesAligned] = 7;
    in[I::kTubeDeadLength] = 0.05f;
    in[I::kWallConductivity] = 45;
    in[I::kBrineNozzleRatio] = 0.5f;
    in[I::kTubePitch] = 0.0238f;
    in[I::kSextM] = 0.16f;
    in[I::kDEbase] = 0.0165f;
    in[I::kDEtip] = 0.01905f;
    in[I::kFinHE] = 0.001275f;
    in[I::kFinThE] = 0.0003f;
    in[I::kFinAngle] = 0;
    in[I::kFinPitch] = 0.001337f;
    in[I::kSintM] = 0.04555f;
    in[I::kDIbase] = kTubeBore;
    in[I::kDItip] = kTubeBore;
    for (int k = 0; k < I::kTubesPerPassCount; ++k) in[I::kTubesPerPass + k] = kTubesPerPass;
    return in;
}

// A copy of the values with some slots changed.
std::vector<float> With(std::vector<float> v, std::initializer_list<std::pair<int, float>> changes) {
    for (const auto& [slot, value] : changes) v[static_cast<std::size_t>(slot)] = value;
    return v;
}
std::vector<float> With(std::vector<float> v, int slot, float value) {
    return With(std::move(v), {{slot, value}});
}

// The stored desuperheater check values with the velocity limits of the model's tube, the design
// pressure of a standard series and the highest vapour inlet of 140 C.
std::vector<float> QA323CheckValues() {
    return With(CheckValues(), {{CV::kVelocityMinBlock, 0.6f},
                                {CV::kVelocityMinWarn, 1.0f},
                                {CV::kVelocityMaxWarn, 3.0f},
                                {CV::kVelocityMaxBlock, 3.5f},
                                {CV::kDesignPressure, 2.9e6f},
                                {CV::kRefInletTMax, 140}});
}

class DesupLimitItems : public module_test::ModuleByName {
  protected:
    DesupLimitItems() : ModuleByName("libfolquin.so", "cSTCondOutside") {}

    // A rating of the point's fluids (the secondary fluid of code 9999 brings its own properties).
    void Rate(const char* method, std::vector<float> in, std::vector<float> cv, const Point& pt = kR448A) {
        Select(pt.refCode, 1);
        if (pt.brineCode != kUserFluid) Select(pt.brineCode, 2, pt.concentration);
        out.assign(bounds::kOut + 1, 0.0f);
        sErrMsg.clear();
        o.call(method, in, cv, out, lngErr, sErrMsg);
    }

    std::vector<float> out;
};

constexpr const char* kBothRatings[] = {"MakeRatingDesuperheater_NTU", "MakeRatingDesuperheater"};

// The values of the item of `code` in a list "code_value_limit_kind/...".
std::vector<std::string> ItemValues(const std::string& list, const std::string& code) {
    const std::size_t at = list.find(code + "_");
    if (at == std::string::npos) return {};
    const std::size_t first = at + code.size() + 1, second = list.find('_', first) + 1;
    return {list.substr(first, second - 1 - first), list.substr(second, list.find('_', second) - second)};
}

// The window's balance of the R448A point gives a secondary-fluid flow whose velocity in QA 323-20
// and QA 323-215 lies about 4E-7 m/s below the lowest velocity 0.6 m/s (0.60000002 as a 32-bit
// float); the flow here is the one of that velocity.  Written 0.60 as the limit, it is at the
// limit, and neither model blocks with W5023.  Both ratings go on to the gas connections of the
// catalogue (68 and 37 mm), which cannot carry the gas: 11.9 kg/s, 589,486 W over the enthalpy
// difference of the table's isobar, leave the 37 mm outlet at 38.9 kg/m3 and about 285 m/s against
// the 35 m/s allowed.
TEST_F(DesupLimitItems, VelocityAHairBelowTheLowestIsAtIt) {
    for (float length : {2.0f, 2.15f}) {
        std::vector<float> in = QA323Inputs(length);
        in[I::kBrineFlow] = FlowAt(0.6f - 4e-7);
        ASSERT_NEAR(VelocityOf(in[I::kBrineFlow]), 0.6f - 4e-7, 5e-8);  // half a float step of the flow
        for (const char* method : kBothRatings) {
            SCOPED_TRACE("tubes of " + std::to_string(length) + " m, " + method);
            Rate(method, in, QA323CheckValues());
            EXPECT_EQ(sErrMsg.find("W5023"), std::string::npos) << sErrMsg;
            EXPECT_EQ(lngErr, 500000);
            const std::vector<std::string> gas = ItemValues(sErrMsg, "W5608");
            ASSERT_EQ(gas.size(), 2u) << sErrMsg;
            EXPECT_GT(std::stod(gas[0]), 35) << sErrMsg;
        }
    }
}

// With gas connections of 150 mm typed for the model (R&D), the rating at 4E-7 m/s below the
// lowest velocity rates, warned of a velocity below 1.0 m/s; so does 0.5951 m/s, 0.60 at two
// decimals; 0.5949 m/s, 0.59 at two decimals, blocks.
TEST_F(DesupLimitItems, SecondaryFluidVelocityAtTheLowestLimit) {
    struct Case {
        const char* what;
        double velocity;
        const char* item;  // nullptr: rates
    };
    const Case cases[] = {
        {"4E-7 below the limit", 0.6f - 4e-7, nullptr},
        {"0.5951 m/s", 0.5951, nullptr},
        {"0.5949 m/s", 0.5949, "W5023_0.5949_0.60_16/"},
    };
    for (const auto& c : cases) {
        std::vector<float> in = QA323Inputs(2.0f);
        in[I::kRefInletNozzle] = in[I::kRefOutletNozzle] = 0.15f;
        in[I::kBrineFlow] = FlowAt(c.velocity);
        ASSERT_NEAR(VelocityOf(in[I::kBrineFlow]), c.velocity, 5e-8);  // half a float step of the flow
        for (const char* method : kBothRatings) {
            SCOPED_TRACE(std::string(c.what) + ", " + method);
            Rate(method, in, QA323CheckValues());
            if (c.item) {
                EXPECT_EQ(lngErr, 500000);
                EXPECT_EQ(sErrMsg, c.item);
                continue;
            }
            EXPECT_EQ(lngErr, 0) << sErrMsg;
            // The item restates the velocity as the module holds it, the limit with two decimals.
            const std::vector<std::string> values = ItemValues(sErrMsg, "W0037");
            ASSERT_EQ(values.size(), 2u) << sErrMsg;
            EXPECT_NEAR(std::stod(values[0]), c.velocity, 1e-7) << sErrMsg;
            EXPECT_EQ(values[1], "1.00") << sErrMsg;
        }
    }
}

// A user-defined secondary fluid of 995 kg/m3 makes the tube Reynolds number a hand calculation:
// Re = rho v d / mu with the velocity v in the 20 tubes of a pass.  The thick fluid (3 mPa s) meets
// Re 3000 at 0.62 m/s, the thin one (0.8 mPa s) Re 20000 at 1.11 m/s, both within the velocity
// limits.
constexpr float kUserRho = 995, kThick = 0.003f, kThin = 0.0008f;

double ReynoldsOf(float flow, float mu) {
    return static_cast<double>(kUserRho) * VelocityOf(flow) * kTubeBore / mu;
}

float FlowAtReynolds(double Re, float mu) {
    return FlowAt(Re * mu / (static_cast<double>(kUserRho) * kTubeBore));
}

// The user's fluid at a Reynolds number, with gas connections of 150 mm typed for the model.
std::vector<float> UserFluidInputs(double Re, float mu) {
    Point pt = kR448A;
    pt.brineCode = kUserFluid;
    std::vector<float> in = QA323Inputs(2.0f, pt);
    in[I::kUserCp] = 3500;
    in[I::kUserLambda] = 0.45f;
    in[I::kUserRho] = kUserRho;
    in[I::kUserMu] = mu;
    in[I::kUserTFreeze] = -25;
    in[I::kBrineFlow] = FlowAtReynolds(Re, mu);
    in[I::kRefInletNozzle] = in[I::kRefOutletNozzle] = 0.15f;
    return in;
}

// One item in each of the forms the items write: two decimals (W5023 above), a tenth (W5020, the
// tube Reynolds number against the lowest, 3000.0; W0027, against the lowest of the ribbed-tube
// friction correlation, 20000 as a whole number), the seven digits of a 32-bit float (W5549, the
// flow against a given maximum of 0.002 m3/s, 0.606 m/s) and the scientific form (W5018, the
// fouling factor against its maximum 5.0E-04).  Each a float step, or less than half its last
// written digit, beyond its limit: no item, and the rating rates; further beyond: the item with its
// texts apart.
TEST_F(DesupLimitItems, EachFormOfItemAtItsLimit) {
    Point user = kR448A;
    user.brineCode = kUserFluid;
    const float maxFlow = 0.002f, maxFouling = 0.0005f;
    for (double Re : {2999.96, 2999.94})
        ASSERT_NEAR(ReynoldsOf(FlowAtReynolds(Re, kThick), kThick), Re, 1e-3);
    for (double Re : {19999.96, 19999.94})
        ASSERT_NEAR(ReynoldsOf(FlowAtReynolds(Re, kThin), kThin), Re, 1e-3);
    ASSERT_GT(VelocityOf(FlowAtReynolds(2999.94, kThick)), 0.61);
    const std::vector<float> cv = QA323CheckValues(), in = UserFluidInputs(12000, kThin);
    const std::vector<float> cvMax = With(cv, CV::kBrineFlowMax, maxFlow);
    // The thin fluid with the ribbed-tube friction correlation, and the flow or the fouling changed.
    const auto ribbed = [](double Re) { return With(UserFluidInputs(Re, kThin), I::kTubeDpMethod, 2); };
    const auto flow = [&in](float f) { return With(in, I::kBrineFlow, f); };
    const auto fouling = [&in](float f) { return With(in, I::kBrineFouling, f); };
    struct Case {
        const char* what;
        std::vector<float> in;
        std::vector<float> cv;
        const char* code;
        std::vector<std::string> values;  // empty: no item of the code
    };
    const Case cases[] = {
        {"Re 2999.96, written 3000.0", UserFluidInputs(2999.96, kThick), cv, "W5020", {}},
        {"Re 2999.94", UserFluidInputs(2999.94, kThick), cv, "W5020", {"2999.9", "3000.0"}},
        {"Re 19999.96, written 20000.0", ribbed(19999.96), cv, "W0027", {}},
        {"Re 19999.94", ribbed(19999.94), cv, "W0027", {"19999.9", "20000"}},
        {"flow a float step above the maximum", flow(std::nextafter(maxFlow, 1.0f)), cvMax, "W5549", {}},
        {"flow 0.5 % above the maximum", flow(0.00201f), cvMax, "W5549", {"0.00201", "0.002"}},
        {"fouling a float step above the maximum",
         fouling(std::nextafter(maxFouling, 1.0f)),
         cv,
         "W5018",
         {}},
        {"fouling 0.2 % above the maximum", fouling(0.000501f), cv, "W5018", {"5.01E-04", "5.0E-04"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Rate("MakeRatingDesuperheater_NTU", c.in, c.cv, user);
        const std::vector<std::string> values = ItemValues(sErrMsg, c.code);
        EXPECT_EQ(values, c.values) << sErrMsg;
        if (c.values.empty()) {
            EXPECT_EQ(lngErr, 0) << sErrMsg;  // at its limit the rating goes on and rates
            continue;
        }
        // A W5 item blocks alone, a W0 item is one of the warnings of a rating that goes on.
        const bool blocks = std::string(c.code).starts_with("W5");
        EXPECT_EQ(lngErr, blocks ? 500000 : 0) << sErrMsg;
        if (blocks) {
            EXPECT_TRUE(sErrMsg.starts_with(c.code)) << sErrMsg;
        }
    }
}

}  // namespace
