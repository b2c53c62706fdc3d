// Items that restate a number the result list shows or the user typed: written with the digits
// that give back the Single holding it, judged as their fixed decimals write them.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "calc/plain_limit.h"
#include "calc/shown_limit.h"
#include "calc/status.h"

namespace {

// The number a field of an item reads back as, the way the windows read it (a 32-bit float).
float FieldReadBack(const std::string& item, int field) {
    size_t start = 0;
    for (int i = 0; i < field; ++i) start = item.find('_', start) + 1;
    return static_cast<float>(std::stod(item.substr(start, item.find('_', start) - start)));
}

TEST(Restated, WritesTheDigitsOfItsSingle) {
    struct Case {
        const char* what;
        calc::WarningValue value, limit;
        std::string expected;
    };
    const Case cases[] = {
        // the velocity of the list (7.4069119 m/s held as the Single 7.406912), not its 7.41
        {"velocity below its limit", calc::Restated2(7.4069119), calc::Fixed2(8.0),
         "W0575_7.406912_8.00_16/"},
        {"a Single velocity", calc::Restated2(0.3256f), calc::Fixed2(0.4f), "W0575_0.3256_0.40_16/"},
        // the approach of typed temperatures: 44.62 and 44.61 F held in C, (44.62 - 44.61) / 1.8 K
        {"approach of typed temperatures", calc::Restated2(static_cast<double>(7.0111113f) - 7.0055556f),
         calc::Fixed2(2.0f), "W0575_0.0055556297_2.00_16/"},
        // a pressure drop of 2334.97 Pa, which one decimal wrote 2335.0 (2.34 kPa for 2.33)
        {"pressure drop of one decimal", calc::Restated(2334.97, 1), calc::Fixed(15000.0, 1),
         "W0575_2334.97_15000.0_16/"},
        // a Single that seven digits do not give back gets the digits that do
        {"eight digits", calc::Restated2(std::nextafter(100.0f, 200.0f)), calc::Fixed2(101.0),
         "W0575_100.00001_101.00_16/"},
        // a zero keeps no sign
        {"negative zero", calc::Restated2(-0.0), calc::Fixed2(1.0), "W0575_0_1.00_16/"},
        // a limit the value's own digits show alike is told apart, the value left as held
        {"alike a limit", calc::Restated2(0.4f), calc::Fixed2(0.3996), "W0575_0.4_0.3996_16/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(calc::AddWarning("", "W0575", c.value, c.limit, 16), c.expected) << c.what;
}

// Whatever the number, the value field reads back as the very Single that holds it.
TEST(Restated, ReadsBackAsItsSingle) {
    std::mt19937_64 draw(2024121);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < 20000; ++i) {
        const double v = std::pow(10.0, -3.0 + 9.0 * unit(draw)) * (draw() % 2 ? 1 : -1);
        const std::string item = calc::AddWarning("", "W0037", calc::Restated2(v), calc::Fixed2(1e7), 16);
        ASSERT_EQ(FieldReadBack(item, 1), static_cast<float>(v)) << item;
    }
}

// A restated value gets the verdict its fixed decimals give (Beyond, BlockBeyond, the plain
// limits): drawn pairs of both forms around the distance that decides, at 0 to 3 decimals.
TEST(Restated, JudgedAsItsFixedDecimals) {
    std::mt19937_64 draw(99173);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int beyond = 0, at = 0;
    for (int i = 0; i < 40000; ++i) {
        const int decimals = static_cast<int>(draw() % 4);
        const double limit = std::pow(10.0, -2.0 + 6.0 * unit(draw));
        const double value = limit + (unit(draw) * 3.0 - 1.5) * std::pow(10.0, -decimals);
        const bool single = draw() % 2;
        const calc::WrittenNumber fixed =
            single ? calc::Fixed(static_cast<float>(value), decimals) : calc::Fixed(value, decimals);
        const calc::WrittenNumber restated =
            single ? calc::Restated(static_cast<float>(value), decimals) : calc::Restated(value, decimals);
        const calc::WrittenNumber shownLimit = calc::Fixed(limit, decimals);
        const bool expected = calc::WarningValue(fixed).text() != calc::WarningValue(shownLimit).text();
        ASSERT_EQ(calc::Beyond(true, restated, shownLimit), expected) << value << " " << limit;
        ASSERT_EQ(calc::BeyondPlainLimit(true, restated, limit), calc::BeyondPlainLimit(true, fixed, limit))
            << value << " " << limit;
        int32_t lngErr = 0;
        std::string list;
        ASSERT_EQ(calc::BlockBeyond(true, lngErr, list, "W5023", restated, shownLimit, 16), expected);
        (expected ? beyond : at) += 1;
    }
    EXPECT_GT(beyond, 10000);
    EXPECT_GT(at, 5000);
}

}  // namespace
