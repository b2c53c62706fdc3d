// A side whose fluid selection the library refused, then a method called anyway, by name: every
// rating, balance and property method that asks that side judges first that a fluid is selected
// there and blocks with the one item naming the side, before any record or property is asked.  A
// refused selection leaves the side without a fluid (never the one selected before), so the block
// comes after a valid selection followed by a refused one.  Each case runs on a thread of its own,
// whose fluid selection starts empty and ends with it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "basic/run_error.h"
#include "calc/status.h"
#include "evap_fixture.h"
#include "flood_fixture.h"
#include "hp_fixture.h"
#include "module_by_name.h"
#include "oil_heater_fixture.h"
#include "rated_cases.h"

namespace {

using rated_cases::Rated;
constexpr float kUnset = -1e35f;
constexpr int16_t kShell = 1, kTube = 2;
// A fluid code the library does not hold.
constexpr int32_t kUnknownFluid = 1234;

// Selects the unknown fluid on `side`, which the library refuses.
void Refuse(automation::Object& o, int16_t side) {
    int32_t lngErr = 0;
    std::string sErrMsg;
    o.call("SetFluid_CAS", kUnknownFluid, kUnset, side, lngErr, sErrMsg);
    EXPECT_EQ(lngErr, 1030) << sErrMsg;
}

// R134a, water 12 -> 7 C, 80 kW, dew 2 C, liquid 40 C: selected and asked as the evaporator window does.
const evap_test::Duty kDx{
    &fluid_tables::R134a(), 1, evap_test::kUnset, "Water", 80000, 12, 7, 2, 5, 40, 5, 0};

// A rating of a window whose fluids were selected, then `side` refused.
Rated RateAfterRefusal(evap_test::RatingWindow& w, int16_t side, const char* method, std::vector<float> in,
                       std::vector<float> cv) {
    Refuse(w.o, side);
    w.Rate(method, std::move(in), std::move(cv));
    return {w.lngErr, w.sErrMsg, w.sngOUT};
}

Rated Dx(const char* method, int16_t side) {
    evap_test::EvapWindow w;
    w.Select(kDx);
    return RateAfterRefusal(w, side, method, evap_test::Inputs(evap_test::Model{}, kDx),
                            evap_test::CheckValues());
}

// The heat pump of R134a at 45 kW, water 40 -> 45 C, dew 50 C; the in-tube desuperheater of its model.
Rated HeatPump(const char* method, int16_t side) {
    const hp_test::HpDuty d{&fluid_tables::R134a(), 45000, 40, 45, 50, 20, 3, 0, true};
    evap_test::EvapWindow w;
    hp_test::SelectHp(w, *d.refrigerant);
    return RateAfterRefusal(w, side, method, hp_test::HpInputs(evap_test::Model{}, d),
                            hp_test::HpCheckValues());
}

// Dowtherm Q heated by Therminol 66.
Rated OilHeater(const char* method, int16_t side) {
    oil_test::OilWindow w;
    w.Select(oil_test::kTherminol66);
    return RateAfterRefusal(w, side, method, oil_test::OilInputs(oil_test::OilDuty{oil_test::kTherminol66}),
                            oil_test::OilCheckValues());
}

// The flooded model of flood_model.h: R134a on the shell side, water in the tubes.
Rated Flooded(int16_t side) {
    flood_test::FloodModule module;
    if (!module.Open()) return {module.lngErr, module.sErrMsg, {}};
    Refuse(module.o, side);
    auto IN = flood_test::FloodInputs();
    auto CV = flood_test::FloodCheckValues();
    auto catalogue = flood_test::FloodCatalogue();
    Rated r{-1, "", {}};
    module.Rate(IN, CV, catalogue, r.out, r.lngErr, r.sErrMsg);
    return r;
}

// A property or balance method of the evaporator window's module after `side` was refused.
Rated Asked(int16_t side, const std::function<void(automation::Object&, int32_t&, std::string&)>& call) {
    evap_test::EvapWindow w;
    w.Select(kDx);
    Refuse(w.o, side);
    Rated r{-1, "", {}};
    call(w.o, r.lngErr, r.sErrMsg);
    return r;
}

struct Case {
    std::string name;
    int16_t side;  // refused
    std::function<Rated()> call;
};

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (int16_t side : {kTube, kShell}) {
        const std::string on = side == kTube ? " tube side" : " shell side";
        for (const char* method : {"MakeEvapRatingNEW", "MakeEvapRating"})
            cases.push_back({method + on, side, [=] { return Dx(method, side); }});
        for (const char* method : {"MakeCondRatingNEW", "MakeCondRating", "MakeDesupRating"})
            cases.push_back({method + on, side, [=] { return HeatPump(method, side); }});
        for (const char* method : {"MakeOilHeaterRating", "MakeOilHeaterRating_NTU"})
            cases.push_back({method + on, side, [=] { return OilHeater(method, side); }});
        cases.push_back({"MakeFloodRating" + on, side, [=] { return Flooded(side); }});
    }
    // The refrigerant's property methods ask the tube side.
    const auto refrigerant = [&](const char* name,
                                 std::function<void(automation::Object&, int32_t&, std::string&)> f) {
        cases.push_back({name, kTube, [=] { return Asked(kTube, f); }});
    };
    refrigerant("CalculateTPref", [](automation::Object& o, int32_t& e, std::string& m) {
        float p = 0;
        o.call("CalculateTPref", 2.0f, kUnset, 1.0f, p, e, m);
    });
    refrigerant("CalculateMeanRefTemperature", [](automation::Object& o, int32_t& e, std::string& m) {
        bool evap = true;
        float Tdew = 2, Tmean = 0, Tx = 0, poly = 0, Tc = 40, subc = 5;
        int32_t code = 81;
        o.call("CalculateMeanRefTemperature", evap, Tdew, Tmean, Tx, poly, code, e, m, Tc, subc);
    });
    refrigerant("CalculateInletQuality", [](automation::Object& o, int32_t& e, std::string& m) {
        float Tdew = 2, Tc = 40, subc = 5, poly = 0, X = 0;
        int32_t code = 81;
        o.call("CalculateInletQuality", Tdew, Tc, subc, poly, code, X, e, m);
    });
    refrigerant("CalculateTCbub", [](automation::Object& o, int32_t& e, std::string& m) {
        float poly = 0, Tbub = 0, subc = 0;
        int32_t code = 81;
        o.call("CalculateTCbub", 1.0e6f, 35.0f, poly, code, Tbub, subc, e, m);
    });
    refrigerant("CalculateEvaporatingFluidProperties", [](automation::Object& o, int32_t& e, std::string& m) {
        float poly = 0;
        int32_t code = 81;
        std::vector<float> res;
        o.call("CalculateEvaporatingFluidProperties", 0.0f, 5.0f, 40.0f, 5.0f, kUnset, 0.0f, 0.0f, poly, code,
               res, e, m);
    });
    refrigerant("CalculateCondensingFluidProperties", [](automation::Object& o, int32_t& e, std::string& m) {
        float poly = 0;
        int32_t code = 81;
        std::vector<float> res;
        o.call("CalculateCondensingFluidProperties", 40.0f, 5.0f, 5.0f, 3e6f, 0.0f, 0.0f, poly, code, res, e,
               m);
    });
    refrigerant("BalanceCondSide", [](automation::Object& o, int32_t& e, std::string& m) {
        int16_t iCase = 1, side = kTube;
        float dh = 0;
        o.call("BalanceCondSide", iCase, 81, 1.0e6f, 30000.0f, 0.0f, side, dh, e, m);
    });
    // The secondary fluid's on the side named.
    const auto secondary = [&](const char* name,
                               std::function<void(automation::Object&, int32_t&, std::string&)> f) {
        cases.push_back({name, kShell, [=] { return Asked(kShell, f); }});
    };
    secondary("CalculateBrineProperties", [](automation::Object& o, int32_t& e, std::string& m) {
        std::vector<float> res;
        int16_t side = kShell;
        o.call("CalculateBrineProperties", 10.0f, res, side, e, m);
    });
    secondary("Test_CAS", [](automation::Object& o, int32_t& e, std::string& m) {
        std::vector<float> res;
        float t = 10, x = 0;
        int16_t side = kShell;
        o.call("Test_CAS", t, x, res, side, e, m);
    });
    secondary("BalanceBrineSide", [](automation::Object& o, int32_t& e, std::string& m) {
        int16_t iCase = 4, side = kShell;
        float rho = 0, cp = 0;
        bool evap = true;
        o.call("BalanceBrineSide", iCase, rho, cp, 1, 12.0f, 7.0f, 0.004f, 0.0f, side, evap, e, m);
    });
    return cases;
}

class RefusedFluid : public ::testing::TestWithParam<Case> {};

TEST_P(RefusedFluid, BlocksNamingTheSideBeforeAnyQuestion) {
    const Case& c = GetParam();
    const auto [lngErr, sErrMsg] = module_test::StatusOnOwnThread(c.call);
    EXPECT_EQ(lngErr, calc::kBlocking) << sErrMsg;
    EXPECT_EQ(sErrMsg, module_test::NoFluidItem(c.side));
}

INSTANTIATE_TEST_SUITE_P(EveryMethod, RefusedFluid, ::testing::ValuesIn(Cases()), module_test::NameOfCase());

// A side that holds another fluid than the code the method names there: a selection an earlier call
// made, which the library keeps (a run with the user-defined fluid selects nothing on the shell side,
// so that a library fluid's code named by name finds the last run's secondary fluid there).  The
// method blocks before any record or property is asked, naming the slot (or argument) of the code, the
// code and, as its range, the code of the fluid the side holds (codes of CODES.md: 1 water, 14
// ethylene glycol, 19 potassium acetate, 10001 sea water, 53 R600a, 81 R134a).  Potassium acetate's
// table ends at 40 C: a heat pump warming "water" from 40 to 45 C asked it beyond its table.
struct OtherFluidCase {
    std::string name;
    std::function<Rated()> call;
    std::string item;  // "" the rating rates
};

// Code `code` with concentration `concentration` selected on `side` after the window's selection.
void Reselect(automation::Object& o, int32_t code, float concentration, int16_t side) {
    int32_t lngErr = 0;
    std::string sErrMsg;
    o.call("SetFluid_CAS", code, concentration, side, lngErr, sErrMsg);
    EXPECT_EQ(lngErr, 0) << sErrMsg;
}

// The DX or heat-pump rating `method` after `code` was selected on `side`, slot `slot` set to `named`.
Rated RatedWithSideHolding(const char* method, bool heatPump, int32_t code, float concentration, int16_t side,
                           int slot, float named) {
    const hp_test::HpDuty hp{&fluid_tables::R134a(), 45000, 40, 45, 50, 20, 3, 0, true};
    evap_test::EvapWindow w;
    if (heatPump)
        hp_test::SelectHp(w, *hp.refrigerant);
    else
        w.Select(kDx);
    Reselect(w.o, code, concentration, side);
    std::vector<float> in =
        heatPump ? hp_test::HpInputs(evap_test::Model{}, hp) : evap_test::Inputs(evap_test::Model{}, kDx);
    in[static_cast<size_t>(slot)] = named;
    w.Rate(method, in, heatPump ? hp_test::HpCheckValues() : evap_test::CheckValues());
    return {w.lngErr, w.sErrMsg, w.sngOUT};
}

std::vector<OtherFluidCase> OtherFluidCases() {
    namespace hin = meridel::slots::hp_in;
    namespace din = meridel::slots::evap_in;
    constexpr float kPotassiumAcetate25 = 25, kGlycol30 = 30;
    std::vector<OtherFluidCase> cases;
    for (const char* method : {"MakeCondRatingNEW", "MakeCondRating"}) {
        const std::string m = method;
        cases.push_back(
            {m + " water named, water held",
             [=] { return RatedWithSideHolding(method, true, 1, kUnset, kShell, hin::kWaterCode, 1); }, ""});
        cases.push_back({m + " water named, potassium acetate held",
                         [=] {
                             return RatedWithSideHolding(method, true, 19, kPotassiumAcetate25, kShell,
                                                         hin::kWaterCode, 1);
                         },
                         "W5594_1_19_18_19_1_at least_at most/"});
        cases.push_back(
            {m + " sea water named, water held",
             [=] { return RatedWithSideHolding(method, true, 1, kUnset, kShell, hin::kWaterCode, 10001); },
             "W5594_10001_1_18_1_1_at least_at most/"});
        cases.push_back(
            {m + " R134a named, R600a held",
             [=] { return RatedWithSideHolding(method, true, 53, kUnset, kTube, hin::kRefrigerantCode, 81); },
             "W5594_81_53_18_53_8_at least_at most/"});
    }
    for (const char* method : {"MakeEvapRatingNEW", "MakeEvapRating"}) {
        const std::string m = method;
        cases.push_back(
            {m + " water named, ethylene glycol held",
             [=] { return RatedWithSideHolding(method, false, 14, kGlycol30, kShell, din::kBrineCode, 1); },
             "W5594_1_14_18_14_1_at least_at most/"});
        cases.push_back({m + " R134a named, R600a held",
                         [=] {
                             return RatedWithSideHolding(method, false, 53, kUnset, kTube,
                                                         din::kRefrigerantCode, 81);
                         },
                         "W5594_81_53_18_53_8_at least_at most/"});
    }
    // The secondary fluid's balance by name: the code is its argument 3.
    cases.push_back({"BalanceBrineSide water named, potassium acetate held",
                     [] {
                         evap_test::EvapWindow w;
                         w.Select(kDx);
                         Reselect(w.o, 19, kPotassiumAcetate25, kShell);
                         Rated r{-1, "", {}};
                         int16_t iCase = 4, side = kShell;
                         float rho = 0, cp = 0;
                         bool evap = true;
                         w.o.call("BalanceBrineSide", iCase, rho, cp, 1, 12.0f, 7.0f, 0.004f, 0.0f, side,
                                  evap, r.lngErr, r.sErrMsg);
                         return r;
                     },
                     "W5594_1_19_18_19_3_at least_at most/"});
    return cases;
}

class OtherFluidOnTheSide : public ::testing::TestWithParam<OtherFluidCase> {};

TEST_P(OtherFluidOnTheSide, BlocksNamingTheCodeAndTheFluidHeld) {
    const OtherFluidCase& c = GetParam();
    const auto [lngErr, sErrMsg] = module_test::StatusOnOwnThread(c.call);
    module_test::ExpectBlockedWith(lngErr, sErrMsg, c.item);
}

INSTANTIATE_TEST_SUITE_P(EveryMethod, OtherFluidOnTheSide, ::testing::ValuesIn(OtherFluidCases()),
                         module_test::NameOfCase());

// The selection made again after a refusal is taken: the DX rating rates.
TEST(RefusedFluidSelectedAgain, RatesAsBefore) {
    std::thread([] {
        evap_test::EvapWindow w;
        w.Select(kDx);
        Refuse(w.o, kShell);
        w.Select(kDx);
        w.Rate("MakeEvapRatingNEW", evap_test::Inputs(evap_test::Model{}, kDx), evap_test::CheckValues());
        EXPECT_EQ(w.lngErr, 0) << w.sErrMsg;
    }).join();
}

}  // namespace
