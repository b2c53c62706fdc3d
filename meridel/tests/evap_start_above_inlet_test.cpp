// DX evaporator models whose refrigerant starts evaporating at or just below the temperature at
// which the secondary fluid enters (a large tube-side pressure drop at a small inlet temperature
// difference), with the arrays the evaporator window sends: where the brine iteration has no
// temperature difference left to hold the outlet above the evaporation start and no outlet of its
// range balances, the model blocks (W5537 where a try's outlet margin reaches the inlet) instead of
// going on with a negative duty; an outlet step whose start lies below the inlet keeps a positive
// duty and rates; with the search of the dew temperature the search goes on from there.  (Where an
// outlet of the range balances, the rating finds it: evap_outlet_range_test.cpp.)
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "evap_fixture.h"
#include "rated_cases.h"

namespace {

using namespace evap_test;

// The fields of a list holding one item "code_value_limit_kind/".
struct Item {
    std::string code;
    double value = 0, limit = 0;
    std::string kind;
};

Item OnlyItem(const std::string& list) {
    Item item;
    const size_t a = list.find('_'), b = list.find('_', a + 1), c = list.find('_', b + 1);
    if (c == std::string::npos || list.back() != '/' || list.find('/') != list.size() - 1) return item;
    item.code = list.substr(0, a);
    item.value = std::strtod(list.substr(a + 1, b - a - 1).c_str(), nullptr);
    item.limit = std::strtod(list.substr(b + 1, c - b - 1).c_str(), nullptr);
    item.kind = list.substr(c + 1, list.size() - c - 2);
    return item;
}

// A case of the fixtures rated at its given dew temperature (no search): it blocks, the list
// holding only `code`.  The item, and the secondary-fluid inlet of the case.
struct Blocks {
    std::vector<Item> items;
    float inlet = 0;
};

Blocks ExpectBlocked(const char* file, const std::string& code, const std::string& kind = "1") {
    const auto c = json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + file);
    const std::vector<float> sent = c["sngIN"].floats();
    Blocks blocks;
    blocks.inlet = sent[in::kBrineInletT];
    SCOPED_TRACE(file);
    std::vector<float> s = sent;
    s[in::kSearchTdew] = 0;
    const rated_cases::Rated r = rated_cases::RateCase("MakeEvapRatingNEW", c, s);
    EXPECT_EQ(r.lngErr, 500000) << r.sErrMsg;
    const Item item = OnlyItem(r.sErrMsg);
    EXPECT_EQ(item.code, code) << r.sErrMsg;
    EXPECT_EQ(item.kind, kind) << r.sErrMsg;
    blocks.items.push_back(item);
    return blocks;
}

// YR-210, R1233zd(E) at 7 C dew, the fluid entering at 15.1 C: in a try of the first pass the
// evaporation starts just below the inlet, and the outlet kept above it with its margin lies above
// the inlet.  The inputs are right (the inlet 15.1 C is above the outlet 13.1 C entered): the
// model's outlet iteration cannot go on, and the code is not the input check's.
TEST(EvapRatingStartAboveInlet, OutletMarginAboveTheInletBlocksAsAnOutletIterationThatCannotGoOn) {
    const Blocks blocks = ExpectBlocked("dx-outlet-margin-above-inlet.json", "W5537", "18");
    for (const Item& item : blocks.items) {
        EXPECT_EQ(static_cast<float>(item.value), -1E35f);
        EXPECT_EQ(static_cast<float>(item.limit), -1E35f);
    }
}

// The same model with 2.1 K superheat and 4 K subcooling: in a pass of the outlet iteration the
// evaporation starts less than the outlet's margin of 0.01 K below the inlet.  The outlet step
// still has a positive duty there, and the model rates at its given dew temperature: the fluid
// leaves below its inlet and the duty equals the heat of either side, re-computed here from the
// tables (ethylene glycol 17 % at the mean 6.07 C: 1023.34 kg/m3, 3924.2 J/(kg K); R404A liquid at
// 35.5 - 4 = 31.5 C: 246,388.6 J/kg; vapour at the dew pressure of -3 C, 544,967 Pa, and
// -3 + 2.1 = -0.9 C: 366,361 J/kg).  The outlet written lies within the outlet tolerance (check
// value 3) of the one the duty's balance gives; the refrigerant's flow is the one the pass's tries
// sized, at a duty within a few tenths of a per cent of the pass's.
TEST(EvapRatingStartAboveInlet, StartWithinTheOutletMarginBelowTheInletRates) {
    const auto c = json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "dx-start-above-brine-inlet.json");
    std::vector<float> s = c["sngIN"].floats();
    s[in::kSuperheat] = 2.1f;
    s[in::kSubcooling] = 4.0f;
    s[in::kSearchTdew] = 0;
    const rated_cases::Rated r = rated_cases::RateCase("MakeEvapRatingNEW", c, s);
    ASSERT_EQ(r.lngErr, 0) << r.sErrMsg;
    const double Tbi = s[in::kBrineInletT], Tbo = r.out[out::kBrineOutletT];
    const double Q = r.out[out::kCalculatedQ];
    const double tolerance = c["sngCheckValue"].floats()[cv::kOutletTTolerance];
    const double heatPerKelvin = s[in::kBrineFlow] * 1023.34 * 3924.2;
    EXPECT_LT(Tbo, Tbi);
    EXPECT_GT(Q, 0);
    EXPECT_NEAR(Q, heatPerKelvin * (Tbi - Tbo), heatPerKelvin * tolerance);
    EXPECT_NEAR(Q, r.out[out::kRefMassFlow] * (366361.0 - 246388.6), 0.005 * Q);
}

// With the search of the dew temperature, the given dew temperature is only where the search
// starts: a first pass that blocks there hands over to the search, whose own end decides.  YR-150
// meets its 84.5 kW at a dew temperature of about 9.35 C (a re-computation outside the module;
// the capacity tolerance leaves the search a band of about 0.1 K around it).
TEST(EvapRatingStartAboveInlet, TheSearchGoesOnFromAFirstPassThatBlocks) {
    for (const char* file : {"dx-start-above-brine-inlet.json", "dx-outlet-held-above-inlet.json",
                             "dx-outlet-margin-above-inlet.json"}) {
        SCOPED_TRACE(file);
        const auto c = json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + file);
        const std::vector<float> sent = c["sngIN"].floats();
        ASSERT_GT(sent[in::kSearchTdew], 0);
        const rated_cases::Rated r = rated_cases::RateCase("MakeEvapRatingNEW", c);
        const std::string code = r.sErrMsg.substr(0, 5);
        EXPECT_NE(code, "W5536") << r.sErrMsg;
        EXPECT_NE(code, "W5537") << r.sErrMsg;
    }
    const auto c = json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "dx-outlet-held-above-inlet.json");
    const rated_cases::Rated r = rated_cases::RateCase("MakeEvapRatingNEW", c);
    EXPECT_EQ(r.lngErr, 0) << r.sErrMsg;
    EXPECT_NEAR(r.out[out::Converged(out::kTdew)], 9.35, 0.1);
    // The capacity found against the 84,487 W required, within the capacity tolerance (%).
    const float tolerance = c["sngCheckValue"].floats()[meridel::slots::evap_cv::kCapacityTolerance];
    EXPECT_LE(std::fabs(r.out[out::Converged(out::kCalculatedQ)] - 84487.0f) / 84487.0f * 100, tolerance);
}

}  // namespace
