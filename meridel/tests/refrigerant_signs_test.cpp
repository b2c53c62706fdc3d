// The signs of the superheat and the subcooling, called by name in every rating that takes one: a
// vapour below its dew temperature or a liquid above its bubble temperature is refused before the
// rating asks the fluid library for any refrigerant state, however little below 0 the value lies,
// and the item writes the value apart from its limit 0; 0 passes, and a value entered is rated and
// echoed as entered.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "basic/run_error.h"
#include "calc/status.h"
#include "evap_fixture.h"
#include "flood_fixture.h"
#include "hp_fixture.h"
#include "json_cases.h"
#include "module_by_name.h"
#include "negative_signs.h"
#include "rated_cases.h"

namespace {

using rated_cases::Rated;

// R134a, water 12 -> 7 C, 80 kW, dew 2 C, liquid 40 C.
const evap_test::Duty kDx{
    &fluid_tables::R134a(), 1, evap_test::kUnset, "Water", 80000, 12, 7, 2, 5, 40, 5, 0};

// A DX rating of kDx with one input slot set.
Rated RateDx(const char* method, int slot, float value) {
    evap_test::EvapWindow w;
    w.Select(kDx);
    auto s = evap_test::Inputs(evap_test::Model{}, kDx);
    s[static_cast<std::size_t>(slot)] = value;
    w.Rate(method, s, evap_test::CheckValues());
    return {w.lngErr, w.sErrMsg, w.sngOUT};
}

// The first case of the R717 DX model of dx-capacity-with-flow.json with one input slot set.
Rated RateDxFixture(int slot, float value) {
    const auto file = json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "dx-capacity-with-flow.json");
    Rated r{-1, "", {}};
    bool first = true;
    file["cases"].ForEachMember([&](const std::string&, const json_cases::Value& c) {
        if (!first) return;
        first = false;
        auto s = c["sngIN"].floats();
        s[static_cast<std::size_t>(slot)] = value;
        r = rated_cases::RateCase("MakeEvapRatingNEW", c, s);
    });
    return r;
}

// The heat pump of R134a at 45 kW, water 40 -> 45 C, dew 50 C, with the dew search on or off.
Rated RateHp(const char* method, bool search, int slot, float value) {
    hp_test::HpDuty d{&fluid_tables::R134a(), 45000, 40, 45, 50, 20, 3, search ? 1.0f : 0.0f, true};
    auto s = hp_test::HpInputs(evap_test::Model{}, d);
    s[static_cast<std::size_t>(slot)] = value;
    evap_test::EvapWindow w;
    hp_test::SelectHp(w, *d.refrigerant);
    w.Rate(method, s, hp_test::HpCheckValues());
    return {w.lngErr, w.sErrMsg, w.sngOUT};
}

// The flooded model of flood_model.h with its subcooling set.
Rated RateFlood(float subcooling) {
    flood_test::FloodModule module;
    if (!module.Open()) return {module.lngErr, module.sErrMsg, {}};
    auto IN = flood_test::FloodInputs();
    auto CV = flood_test::FloodCheckValues();
    auto catalogue = flood_test::FloodCatalogue();
    IN[flood_test::in::kSubcooling] = subcooling;
    Rated r{-1, "", {}};
    module.Rate(IN, CV, catalogue, r.out, r.lngErr, r.sErrMsg);
    return r;
}

// One value a rating takes the sign of: the code it blocks with, the slot it echoes the value in,
// and the rating with the value set.
struct SignCase {
    std::string name;
    const char* code;
    int echo;
    std::function<Rated(float)> rate;
};

std::vector<SignCase> Cases() {
    namespace in = evap_test::in;
    namespace out = evap_test::out;
    namespace hin = hp_test::hin;
    namespace hout = hp_test::hout;
    std::vector<SignCase> cases;
    for (const char* method : {"MakeEvapRatingNEW", "MakeEvapRating"}) {
        cases.push_back({std::string(method) + " superheat", "W5010", out::kSuperheat,
                         [=](float v) { return RateDx(method, in::kSuperheat, v); }});
        cases.push_back({std::string(method) + " subcooling", "W5562", out::kSubcooling,
                         [=](float v) { return RateDx(method, in::kSubcooling, v); }});
    }
    cases.push_back({"MakeEvapRatingNEW R717 fixture superheat", "W5010", out::kSuperheat,
                     [](float v) { return RateDxFixture(in::kSuperheat, v); }});
    cases.push_back({"MakeEvapRatingNEW R717 fixture subcooling", "W5562", out::kSubcooling,
                     [](float v) { return RateDxFixture(in::kSubcooling, v); }});
    cases.push_back({"MakeFloodRating subcooling", "W5562", flood_test::out::kSubcooling, RateFlood});
    for (const char* method : {"MakeCondRatingNEW", "MakeCondRating"})
        for (bool search : {true, false}) {
            const std::string name = std::string(method) + (search ? " search" : " fixed dew");
            cases.push_back({name + " superheat", "W5010", hout::kInletSuperheat,
                             [=](float v) { return RateHp(method, search, hin::kInletSuperheat, v); }});
            cases.push_back({name + " subcooling", "W5562", hout::kSubcooling,
                             [=](float v) { return RateHp(method, search, hin::kCondSubcooling, v); }});
        }
    return cases;
}

class RefrigerantSign : public ::testing::TestWithParam<SignCase> {};

// Below 0 the rating blocks with the one item of the sign, whatever it would have asked the library
// afterwards; 0.001 to 0.006 K below 0 are the values a two-decimal item once wrote "0.00" or
// "-0.01".
TEST_P(RefrigerantSign, AnyNegativeValueBlocksBeforeTheLibraryIsAsked) {
    const SignCase& c = GetParam();
    for (const auto& n : sign_cases::kNegatives) {
        SCOPED_TRACE(n.value);
        const Rated r = c.rate(n.value);
        EXPECT_EQ(r.lngErr, calc::kBlocking) << r.sErrMsg;
        EXPECT_EQ(r.sErrMsg, c.code + std::string(n.item));
    }
}

// At 0 and just above it the sign check passes: the rating goes on to its own verdict without a
// library failure, and a rating that finishes echoes the value entered, not one rounded to its
// item's decimals.
TEST_P(RefrigerantSign, ZeroAndAboveRateAsEntered) {
    const SignCase& c = GetParam();
    for (float value : {0.0f, 0.004f}) {
        SCOPED_TRACE(value);
        const Rated r = c.rate(value);
        EXPECT_FALSE(calc::IsFluidLibraryFailure(r.lngErr)) << r.sErrMsg;
        EXPECT_EQ(r.sErrMsg.find(c.code), std::string::npos) << r.sErrMsg;
        ASSERT_EQ(r.lngErr, 0) << r.sErrMsg;
        EXPECT_EQ(r.out.at(static_cast<std::size_t>(c.echo)), value);
    }
}

// The rating's outcome as a caller by name sees it: the status pair, or the error raised by a rating
// that arms no handler of its own (the DX and flooded evaporators).
Rated Outcome(const SignCase& c, float value) {
    try {
        return c.rate(value);
    } catch (const basic::RunError& e) {
        return {e.number(), e.description(), {}};
    }
}

// Minus infinity reaches the rating by name and blocks with the sign's item, as any negative value;
// NaN and plus infinity are refused before the rating runs, with Overflow.
TEST_P(RefrigerantSign, MinusInfinityBlocksOtherNonFiniteNumbersOverflow) {
    const SignCase& c = GetParam();
    const Rated blocked = Outcome(c, sign_cases::kMinusInfinity);
    EXPECT_EQ(blocked.lngErr, calc::kBlocking) << blocked.sErrMsg;
    EXPECT_EQ(blocked.sErrMsg, c.code + std::string(sign_cases::kMinusInfinityItem));
    for (float value : sign_cases::kRefusedAsOverflow) {
        SCOPED_TRACE(value);
        const Rated r = Outcome(c, value);
        EXPECT_EQ(r.lngErr, sign_cases::kOverflow) << r.sErrMsg;
        EXPECT_EQ(r.sErrMsg.substr(0, 8), "Overflow") << r.sErrMsg;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRating, RefrigerantSign, ::testing::ValuesIn(Cases()),
                         module_test::NameOfCase());

}  // namespace
