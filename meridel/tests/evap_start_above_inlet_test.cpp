// DX evaporator models whose refrigerant starts evaporating at or just below the temperature at
// which the secondary fluid enters (a large tube-side pressure drop at a small inlet temperature
// difference), with the arrays the evaporator window sends: the brine iteration has no
// temperature difference left to hold the outlet above the evaporation start, and the model
// blocks (the temperature cross W5536, or W5563 for an outlet not below the inlet) instead of
// going on with a negative duty.
#include <gtest/gtest.h>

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

// A case of the fixtures rated with its search switch as sent (the search of the dew temperature)
// and at the given dew temperature: each blocks, the list holding only `code` with two
// temperatures (kind 1).  The two items, and the secondary-fluid inlet of the case.
struct Blocks {
    std::vector<Item> items;
    float inlet = 0;
};

Blocks ExpectBlocked(const char* file, const std::string& code) {
    const auto c = json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + file);
    const std::vector<float> sent = c["sngIN"].floats();
    Blocks blocks;
    blocks.inlet = sent[in::kBrineInletT];
    for (float search : {sent[in::kSearchTdew], 0.0f}) {
        SCOPED_TRACE(std::string(file) + " search " + std::to_string(search));
        std::vector<float> s = sent;
        s[in::kSearchTdew] = search;
        const rated_cases::Rated r = rated_cases::RateCase("MakeEvapRatingNEW", c, s);
        EXPECT_EQ(r.lngErr, 500000) << r.sErrMsg;
        const Item item = OnlyItem(r.sErrMsg);
        EXPECT_EQ(item.code, code) << r.sErrMsg;
        EXPECT_EQ(item.kind, "1") << r.sErrMsg;
        blocks.items.push_back(item);
    }
    return blocks;
}

// The temperature cross: the refrigerant temperature at or above the secondary-fluid inlet.
Blocks ExpectTemperatureCross(const char* file) {
    const Blocks blocks = ExpectBlocked(file, "W5536");
    for (const Item& item : blocks.items) {
        EXPECT_EQ(static_cast<float>(item.limit), blocks.inlet);
        EXPECT_GE(item.value, item.limit);
    }
    return blocks;
}

// SELBAR3 320, R404A at -3 C dew, ethylene glycol 17 % entering at 8 C: the evaporation starts at
// T_0 = 8.37 C after the model's tube-side pressure drop, and the step after the interpolation of
// the outlet would set a duty of Q_Y x 0.99 x (8 - 8.37) / (8 - T_bc,Y) < 0.
TEST(EvapRatingStartAboveInlet, OutletStepBlocksWithTheTemperatureCross) {
    for (const Item& item : ExpectTemperatureCross("dx-start-above-brine-inlet.json").items)
        EXPECT_NEAR(item.value, 8.37, 0.01);
}

// YR-150, R600a at 2.6 C dew, water entering at 14.7 C: in a try of the first pass the outlet is
// kept above an evaporation start above the inlet, and the try's duty (T_bi - T_bo) x Q / (T_bi -
// T_s) would be negative.
TEST(EvapRatingStartAboveInlet, TryOfTheFirstPassBlocksWithTheTemperatureCross) {
    EXPECT_EQ(ExpectTemperatureCross("dx-outlet-held-above-inlet.json").items.size(), 2u);
}

// YR-210, R1233zd(E) at 7 C dew, the fluid entering at 15.1 C: in a try of the first pass the
// evaporation starts just below the inlet, and the outlet kept above it with its margin lies above
// the inlet: the inlet is not above that outlet, and the try's duty would be negative.
TEST(EvapRatingStartAboveInlet, OutletMarginAboveTheInletBlocks) {
    const Blocks blocks = ExpectBlocked("dx-outlet-margin-above-inlet.json", "W5563");
    for (const Item& item : blocks.items) {
        EXPECT_EQ(static_cast<float>(item.value), blocks.inlet);
        EXPECT_GT(item.limit, item.value);
    }
}

}  // namespace
