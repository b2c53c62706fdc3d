#include "calc/slot_domain.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using calc::End;
using calc::SlotDomain;

// A count of at least 1, a flow above 0, a quality from 0 to 1 and a temperature from -40 to 100 °C
// in slots 1 to 4; slot 0 is not judged.
constexpr std::array<SlotDomain, 4> kTable{{
    {1, 1, calc::kNoUpperEnd, End::Closed, End::Closed, calc::kind::kNumber},
    {2, 0, calc::kNoUpperEnd, End::Open, End::Closed, 40},
    {3, 0, 1, End::Closed, End::Closed, calc::kind::kNumber},
    {4, -40, 100, End::Closed, End::Closed, calc::kind::kTemperature},
}};

std::vector<float> Within() {
    return {-5, 2, 0.25f, 0.5f, 20};
}

struct Case {
    const char* name;
    int slot;
    float value;
    std::string expected;  // the list, "" where the table passes
};

constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(SlotDomain, BlocksTheFirstSlotOutsideItsRangeAndPassesItsEnds) {
    const std::string largest = "3.40282346638529E+38";
    const Case cases[] = {
        {"a count at its lowest", 1, 1, ""},
        {"a count of 0", 1, 0, "W5594_0_1_18_" + largest + "_1_at least_at most/"},
        {"a flow just above 0", 2, std::numeric_limits<float>::denorm_min(), ""},
        {"a flow of 0", 2, 0, "W5594_0_0_40_" + largest + "_2_above_at most/"},
        {"a flow below 0", 2, -0.001f, "W5594_-0.001_0_40_" + largest + "_2_above_at most/"},
        {"a quality of 1", 3, 1, ""},
        {"a quality of 0", 3, 0, ""},
        {"a quality above 1", 3, 1.0001f, "W5594_1.0001_0_18_1_3_at least_at most/"},
        {"a quality of 1.5", 3, 1.5f, "W5594_1.5_0_18_1_3_at least_at most/"},
        {"a temperature at the top", 4, 100, ""},
        {"a temperature above the top", 4, 100.01f, "W5594_100.01_-40_1_100_4_at least_at most/"},
        {"a temperature at the bottom", 4, -40, ""},
        {"a temperature below the bottom", 4, -40.01f, "W5594_-40.01_-40_1_100_4_at least_at most/"},
        // Values that are no finite number are left to the method's own arithmetic.
        {"NaN", 4, std::numeric_limits<float>::quiet_NaN(), ""},
        {"+inf", 4, kInf, ""},
        {"-inf", 1, -kInf, ""},
        // Slot 0 is in no row.
        {"a slot not in the table", 0, -1e30f, ""},
    };
    for (const Case& c : cases) {
        std::vector<float> in = Within();
        in[static_cast<size_t>(c.slot)] = c.value;
        int32_t lngErr = 7;
        std::string sErrMsg = "W0010_1_2_18/";
        const bool blocked = calc::BlockOutsideDomains(kTable, in, lngErr, sErrMsg);
        EXPECT_EQ(blocked, !c.expected.empty()) << c.name;
        EXPECT_EQ(lngErr, c.expected.empty() ? 7 : calc::kBlocking) << c.name;
        EXPECT_EQ(sErrMsg, c.expected.empty() ? "W0010_1_2_18/" : c.expected) << c.name;
    }
}

TEST(SlotDomain, JudgesInTheTablesOrder) {
    std::vector<float> in = Within();
    in[4] = 200;
    in[1] = 0;
    int32_t lngErr = 0;
    std::string sErrMsg;
    EXPECT_TRUE(calc::BlockOutsideDomains(kTable, in, lngErr, sErrMsg));
    EXPECT_EQ(sErrMsg.substr(0, 8), "W5594_0_");
    // The array ends before slot 4: its row is not judged.
    in = {0, 1, 1, 0.5f};
    sErrMsg.clear();
    lngErr = 0;
    EXPECT_FALSE(calc::BlockOutsideDomains(kTable, in, lngErr, sErrMsg));
    EXPECT_EQ(lngErr, 0);
}

// A value one Single step beyond its end is written apart from the end, with the digits that give
// back its Single.
TEST(SlotDomain, AValueNextToItsEndIsWrittenApartFromIt) {
    for (const float end : {100.0f, -40.0f}) {
        const float beyond = std::nextafter(end, end > 0 ? kInf : -kInf);
        const std::string item = calc::OutsideDomainItem(kTable[3], beyond);
        const std::string value = item.substr(6, item.find('_', 6) - 6);
        EXPECT_NE(value, end > 0 ? "100" : "-40") << item;
        EXPECT_EQ(std::stof(value), beyond) << item;
    }
}

}  // namespace

TEST(SlotDomain, AComputedEndIsWrittenTowardTheInsideAtItsShownDigits) {
    using calc::End;
    // (0.445 - (0.43 - 0.019)) / 2 lies a little above 0.017, which its 15 digits would show: the
    // lower end is written one unit of the 15th digit higher, and closed.
    const double lower = (0.445 - (0.43 - 0.019)) / 2;
    ASSERT_GT(lower, 0.017);
    const calc::SlotDomain d{3, lower, 0.2225, End::Open, End::Open, calc::kind::kDiameter};
    const calc::SlotDomain shown = calc::ShownInward(d);
    EXPECT_EQ(shown.lower, 0.0170000000000001);
    EXPECT_EQ(shown.lowerEnd, End::Closed);
    EXPECT_EQ(shown.upper, 0.2225);
    EXPECT_EQ(shown.upperEnd, End::Open);
    // 0.1 + 0.2 lies above 0.3, which is inside an upper end; 0.3 as an upper end stays.
    const calc::SlotDomain upper = calc::ShownInward({3, 0, 0.1 + 0.2, End::Closed, End::Open});
    EXPECT_EQ(upper.upper, 0.3);
    EXPECT_EQ(upper.upperEnd, End::Closed);
    // An end below its text moves down: 0.3 - 1E-16 reads 0.3 back, above it.
    const calc::SlotDomain below = calc::ShownInward({3, 0, std::nextafter(0.3, 0.0)});
    EXPECT_EQ(below.upper, 0.299999999999999);
    // The largest value a slot holds, and ends that are whole, stay.
    const calc::SlotDomain open = calc::ShownInward({3, 1, calc::kNoUpperEnd, End::Open, End::Closed});
    EXPECT_EQ(open.lower, 1);
    EXPECT_EQ(open.lowerEnd, End::Open);
    EXPECT_EQ(open.upper, calc::kNoUpperEnd);
    // A Double judged outside the end itself is written apart from the end shown.
    ASSERT_TRUE(calc::OutsideDomain(d, 0.017));
    int32_t lngErr = 0;
    std::string sErrMsg;
    calc::BlockOutsideDomainAsGiven(shown, 0.017, lngErr, sErrMsg);
    EXPECT_EQ(lngErr, calc::kBlocking);
    EXPECT_EQ(sErrMsg, "W5594_0.017_0.0170000000000001_11_0.2225_3_at least_below/");
}
