// A side whose fluid selection the library refused, then a method called anyway, by name: every
// rating, balance and property method that asks that side judges first that a fluid is selected
// there and blocks with the one item naming the side, before any record or property is asked.  A
// refused selection leaves the side without a fluid (never the one selected before).  Each case
// runs on a thread of its own, whose fluid selection starts empty and ends with it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "automation/create_object.h"
#include "basic/run_error.h"
#include "calc/status.h"
#include "cond_model.h"
#include "desup_fixture.h"
#include "module_by_name.h"

namespace {

constexpr float kUnset = -1e35f;
// The refrigerant condenses on the shell side, the secondary fluid flows in the tubes.
constexpr int16_t kShell = 1, kTube = 2;
constexpr int32_t kR134a = 81, kWater = 1;
// A fluid code the library does not hold.
constexpr int32_t kUnknownFluid = 1234;

struct Outcome {
    int32_t lngErr = -1;
    std::string sErrMsg;
};

// The condenser window's module object with R134a and water selected, then `code` at
// `concentration` selected on `side`, the library's answer in `r`.
automation::Object WindowModuleThen(int32_t code, float concentration, int16_t side, Outcome& r) {
    automation::Object o =
        automation::CreateObjectFromDll(std::string(PROGRAM_DIR) + "libfolquin.so", "cSTCondOutside");
    o.call("SetWorkingFolder_CAS", std::string(PROGRAM_DIR) + "veltrop/", r.lngErr, r.sErrMsg);
    for (auto [fluid, s] : {std::pair<int32_t, int16_t>{kR134a, kShell}, {kWater, kTube}}) {
        o.call("SetFluid_CAS", fluid, kUnset, s, r.lngErr, r.sErrMsg);
        EXPECT_EQ(r.lngErr, 0) << r.sErrMsg;
    }
    o.call("SetFluid_CAS", code, concentration, side, r.lngErr, r.sErrMsg);
    return o;
}

// The window's module object, then the unknown fluid on `side`, which the library refuses; then `call`.
Outcome AfterRefusal(int16_t side,
                     const std::function<void(automation::Object&, int32_t&, std::string&)>& call) {
    Outcome r;
    automation::Object o = WindowModuleThen(kUnknownFluid, kUnset, side, r);
    EXPECT_EQ(r.lngErr, 1030) << r.sErrMsg;
    r = {};
    call(o, r.lngErr, r.sErrMsg);
    return r;
}

using Call = std::function<void(automation::Object&, int32_t&, std::string&)>;

// A rating of arrays `in` and `cv`.
Call Rating(const char* method, std::vector<float> in, std::vector<float> cv) {
    return [=](automation::Object& o, int32_t& e, std::string& m) {
        std::vector<float> x = in, c = cv, out(300, 0.0f);
        o.call(method, x, c, out, e, m);
    };
}

struct Case {
    std::string name;
    int16_t side;  // refused
    Call call;
};

std::vector<Case> Cases() {
    std::vector<Case> cases;
    std::vector<float> condenser = cond_test::Inputs(cond_test::ModelOf(100), cond_test::Duty{});
    condenser[cond_test::in::kBrineFlow] = 0.0143f;  // 300 kW from 30 to 35 C
    const desup_test::GasIsobar gas(desup_test::kR134a.refrigerant, desup_test::kR134a.p);
    const std::vector<float> desup = desup_test::Inputs(desup_test::Model{}, desup_test::kR134a, gas);
    for (int16_t side : {kShell, kTube}) {
        const std::string on = side == kShell ? " shell side" : " tube side";
        for (const char* method : {"MakeRatingNEW", "MakeRating"})
            cases.push_back({method + on, side, Rating(method, condenser, cond_test::CheckValues())});
        for (const char* method : {"MakeRatingDesuperheater_NTU", "MakeRatingDesuperheater"})
            cases.push_back({method + on, side, Rating(method, desup, desup_test::CheckValues())});
        // The desuperheater's balance: the capacity from the secondary fluid (JT 1), the gas's
        // outlet from its inlet (JR 3); each case asks its own side.
        cases.push_back(
            {"BalanceBrineSideDesup" + on, side, [side](automation::Object& o, int32_t& e, std::string& m) {
                 int16_t JT = side == kTube ? 1 : 0, JB = 0, JR = side == kShell ? 3 : 0, sideB = kTube,
                         sideR = kShell;
                 float rho = 0, cp = 0, Ti = 85, Tu = 55, M = 1.0f, P = 1.02e6f, X = 0, Y = 0, Z = 0;
                 o.call("BalanceBrineSideDesup", JT, JB, JR, rho, cp, kWater, 30.0f, 35.0f, 0.0014f, 30000.0f,
                        Ti, Tu, M, P, X, Y, Z, sideB, sideR, e, m);
             }});
    }
    // The refrigerant's property methods ask the shell side.
    cases.push_back(
        {"CalculateMeanCondensingTemperature", kShell, [](automation::Object& o, int32_t& e, std::string& m) {
             float Tdew = 40, P = 0, Tmean = 0, Tbub = 0;
             o.call("CalculateMeanCondensingTemperature", Tdew, P, Tmean, Tbub, e, m);
         }});
    cases.push_back({"Test_CAS", kShell, [](automation::Object& o, int32_t& e, std::string& m) {
                         float t = 40, x = 1;
                         std::vector<float> res;
                         o.call("Test_CAS", t, x, res, e, m);
                     }});
    cases.push_back({"CheckTdrop", kShell, [](automation::Object& o, int32_t& e, std::string& m) {
                         double Pin = 1.0e6, Pout = 0.9e6;
                         std::string warning = "W0000";
                         o.call("CheckTdrop", Pin, Pout, warning, e, m);
                     }});
    cases.push_back({"CalculateTPref", kShell, [](automation::Object& o, int32_t& e, std::string& m) {
                         float p = 0;
                         o.call("CalculateTPref", 40.0f, kUnset, 1.0f, p, e, m);
                     }});
    cases.push_back(
        {"CalculateCondensingFluidProperties", kShell, [](automation::Object& o, int32_t& e, std::string& m) {
             std::vector<float> res;
             o.call("CalculateCondensingFluidProperties", 40.0f, 5.0f, 5.0f, 3e6f, res, e, m);
         }});
    // The secondary fluid's, in the tubes.
    cases.push_back(
        {"CalculateBrineProperties", kTube, [](automation::Object& o, int32_t& e, std::string& m) {
             std::vector<float> res;
             o.call("CalculateBrineProperties", 30.0f, res, e, m);
         }});
    // The tube-side pressure drop without a density given asks the library at its temperature.
    cases.push_back({"CalculateDPTUBE", kTube, [](automation::Object& o, int32_t& e, std::string& m) {
                         double in[20] = {0.02, 120, 2,   30,  1,     0,     0.0165, 0,   0,   0,
                                          3,    0.7, 0.1, 0.1, -1e35, -1e35, 1,      0.3, 1.5, 1};
                         double out[13] = {};
                         o.call("CalculateDPTUBE", in[0], in[1], in[2], in[3], in[4], in[5], in[6], in[7],
                                in[8], in[9], in[10], in[11], in[12], in[13], in[14], in[15], in[16], in[17],
                                in[18], in[19], out[0], out[1], out[2], out[3], out[4], out[5], out[6],
                                out[7], out[8], out[9], out[10], out[11], out[12], e, m);
                     }});
    cases.push_back({"BalanceBrineSide", kTube, [](automation::Object& o, int32_t& e, std::string& m) {
                         int16_t iCase = 4, side = kTube;
                         float rho = 0, cp = 0;
                         o.call("BalanceBrineSide", iCase, rho, cp, kWater, 30.0f, 35.0f, 0.0143f, 0.0f, side,
                                e, m);
                     }});
    return cases;
}

class RefusedFluid : public ::testing::TestWithParam<Case> {};

TEST_P(RefusedFluid, BlocksNamingTheSideBeforeAnyQuestion) {
    const Case& c = GetParam();
    const auto [lngErr, sErrMsg] =
        module_test::StatusOnOwnThread([&] { return AfterRefusal(c.side, c.call); });
    EXPECT_EQ(lngErr, calc::kBlocking) << sErrMsg;
    EXPECT_EQ(sErrMsg, module_test::NoFluidItem(c.side));
}

INSTANTIATE_TEST_SUITE_P(EveryMethod, RefusedFluid, ::testing::ValuesIn(Cases()), module_test::NameOfCase());

// A side that holds another fluid than the code the method names there, selected by an earlier call
// and kept by the library: the method blocks before any record or property is asked, naming the slot
// (or argument) of the code, the code and, as its range, the code of the fluid the side holds (codes of
// CODES.md: 1 water, 19 potassium acetate, 53 R600a, 81 R134a).
struct OtherFluidCase {
    std::string name;
    int32_t code;  // selected after the window's R134a and water
    float concentration;
    int16_t side;
    Call call;
    std::string item;  // "" no block of the fluid's code
};

Outcome AfterSelection(const OtherFluidCase& c) {
    Outcome r;
    automation::Object o = WindowModuleThen(c.code, c.concentration, c.side, r);
    EXPECT_EQ(r.lngErr, 0) << r.sErrMsg;
    r = {};
    c.call(o, r.lngErr, r.sErrMsg);
    return r;
}

std::vector<OtherFluidCase> OtherFluidCases() {
    constexpr int32_t kPotassiumAcetate = 19, kR600a = 53;
    constexpr float kPercent = 25;
    std::vector<float> condenser = cond_test::Inputs(cond_test::ModelOf(100), cond_test::Duty{});
    condenser[cond_test::in::kBrineFlow] = 0.0143f;  // 300 kW from 30 to 35 C
    const desup_test::GasIsobar gas(desup_test::kR134a.refrigerant, desup_test::kR134a.p);
    const std::vector<float> desup = desup_test::Inputs(desup_test::Model{}, desup_test::kR134a, gas);
    std::vector<OtherFluidCase> cases;
    const auto add = [&](const std::string& method, const Call& call, const std::string& brineItem,
                         const std::string& refrigerantItem) {
        cases.push_back({method + " water named, potassium acetate held", kPotassiumAcetate, kPercent, kTube,
                         call, brineItem});
        cases.push_back({method + " R134a named, R600a held", kR600a, kUnset, kShell, call, refrigerantItem});
    };
    for (const char* method : {"MakeRatingNEW", "MakeRating"})
        add(method, Rating(method, condenser, cond_test::CheckValues()),
            "W5594_1_19_18_19_1_at least_at most/", "W5594_81_53_18_53_8_at least_at most/");
    for (const char* method : {"MakeRatingDesuperheater_NTU", "MakeRatingDesuperheater"})
        add(method, Rating(method, desup, desup_test::CheckValues()), "W5594_1_19_18_19_1_at least_at most/",
            "W5594_81_53_18_53_8_at least_at most/");
    // The balances: the code is BalanceBrineSide's argument 3, BalanceBrineSideDesup's 5; the latter's
    // gas side names no code and is not compared.
    cases.push_back(
        {"BalanceBrineSide water named, potassium acetate held", kPotassiumAcetate, kPercent, kTube,
         [](automation::Object& o, int32_t& e, std::string& m) {
             int16_t iCase = 4, side = kTube;
             float rho = 0, cp = 0;
             o.call("BalanceBrineSide", iCase, rho, cp, kWater, 30.0f, 35.0f, 0.0143f, 0.0f, side, e, m);
         },
         "W5594_1_19_18_19_3_at least_at most/"});
    for (int16_t JT : {1, 2}) {
        const bool brine = JT == 1;
        cases.push_back({std::string("BalanceBrineSideDesup ") + (brine ? "water named" : "the gas") +
                             ", potassium acetate held",
                         kPotassiumAcetate, kPercent, kTube,
                         [JT](automation::Object& o, int32_t& e, std::string& m) {
                             int16_t jt = JT, JB = 0, JR = 0, sideB = kTube, sideR = kShell;
                             float rho = 0, cp = 0, Ti = 85, Tu = 55, M = 1.0f, P = 1.02e6f, X = 0, Y = 0,
                                   Z = 0;
                             o.call("BalanceBrineSideDesup", jt, JB, JR, rho, cp, kWater, 30.0f, 35.0f,
                                    0.0014f, 30000.0f, Ti, Tu, M, P, X, Y, Z, sideB, sideR, e, m);
                         },
                         brine ? "W5594_1_19_18_19_5_at least_at most/" : ""});
    }
    return cases;
}

class OtherFluidOnTheSide : public ::testing::TestWithParam<OtherFluidCase> {};

TEST_P(OtherFluidOnTheSide, BlocksNamingTheCodeAndTheFluidHeld) {
    const OtherFluidCase& c = GetParam();
    const auto [lngErr, sErrMsg] = module_test::StatusOnOwnThread([&] { return AfterSelection(c); });
    module_test::ExpectBlockedWith(lngErr, sErrMsg, c.item);
}

INSTANTIATE_TEST_SUITE_P(EveryMethod, OtherFluidOnTheSide, ::testing::ValuesIn(OtherFluidCases()),
                         module_test::NameOfCase());

}  // namespace
