// A DX evaporator model whose refrigerant starts evaporating warmer than the secondary fluid
// enters (a large tube-side pressure drop at a small inlet temperature difference), with the
// arrays the evaporator window sends: the outlet step of the brine iteration has no temperature
// difference left to hold the outlet above the evaporation start, and the model blocks with the
// temperature cross W5536 instead of going on with a negative duty.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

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

// The search of the dew temperature (as the window sends it) and the rating at the given dew
// temperature both meet the step with the evaporation start T_0 = 8.37 C above the inlet 8 C
// (R404A at -3 C dew after the model's tube-side pressure drop).
TEST(EvapRatingStartAboveInlet, BlocksWithTheTemperatureCross) {
    const auto c = json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "dx-start-above-brine-inlet.json");
    const std::vector<float> sent = c["sngIN"].floats();
    const float inlet = sent[in::kBrineInletT];
    ASSERT_EQ(inlet, 8.0f);
    for (float search : {1.0f, 0.0f}) {
        SCOPED_TRACE(search);
        std::vector<float> s = sent;
        s[in::kSearchTdew] = search;
        const rated_cases::Rated r = rated_cases::RateCase("MakeEvapRatingNEW", c, s);
        EXPECT_EQ(r.lngErr, 500000) << r.sErrMsg;
        const Item item = OnlyItem(r.sErrMsg);
        EXPECT_EQ(item.code, "W5536") << r.sErrMsg;
        EXPECT_EQ(item.kind, "1") << r.sErrMsg;
        EXPECT_EQ(item.limit, 8.0) << r.sErrMsg;
        EXPECT_GE(item.value, item.limit) << r.sErrMsg;
        EXPECT_NEAR(item.value, 8.37, 0.01) << r.sErrMsg;
    }
}

}  // namespace
