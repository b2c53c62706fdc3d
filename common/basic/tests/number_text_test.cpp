#include "basic/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace basic {
namespace {

TEST(SingleText, SevenSignificantDigitsAndExponentForm) {
    const struct {
        float x;
        const char* text;
    } cases[] = {
        {0.0f, "0"},
        {-0.0f, "0"},
        {1.0f, "1"},
        {-12.5f, "-12.5"},
        {100.0f, "100"},
        {0.1f, "0.1"},  // not 0.100000001
        {0.5f, "0.5"},
        {293.15f, "293.15"},
        {1.0f / 3.0f, "0.3333333"},
        {2.0f / 3.0f, "0.6666667"},
        {1234567.0f, "1234567"},
        {9999999.0f, "9999999"},
        {1e7f, "1E+07"},
        {123456789.0f, "1.234568E+08"},
        {-1e35f, "-1E+35"},  // the unset marker
        {0.0001f, "0.0001"},
        {0.00012345678f, "0.0001234568"},
        {0.000099999999f, "0.0001"},  // rounds up into fixed notation
        {4.3e-5f, "4.3E-05"},
        {1.5e-7f, "1.5E-07"},
        {std::numeric_limits<float>::max(), "3.402823E+38"},
        {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
    };
    for (const auto& c : cases) EXPECT_EQ(SingleText(c.x), c.text);
}

TEST(DoubleText, FifteenSignificantDigitsAndExponentForm) {
    const struct {
        double x;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {42.0, "42"},
        {-123.456, "-123.456"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {static_cast<double>(0.1f), "0.100000001490116"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E+15"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {-1e35, "-1E+35"},
        {1e100, "1E+100"},
        {0.0001, "0.0001"},
        {4.3e-5, "4.3E-05"},
        {-2.5e-300, "-2.5E-300"},
        {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
    };
    for (const auto& c : cases) EXPECT_EQ(DoubleText(c.x), c.text);
}

TEST(NumberText, NonFiniteValuesGetTheRuntimeTexts) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(DoubleText(inf), "1.#INF");
    EXPECT_EQ(DoubleText(-inf), "-1.#INF");
    EXPECT_EQ(SingleText(-std::numeric_limits<float>::infinity()), "-1.#INF");
    EXPECT_EQ(DoubleText(std::numeric_limits<double>::quiet_NaN()), "1.#QNAN");
    EXPECT_EQ(DoubleText(-std::numeric_limits<double>::quiet_NaN()), "-1.#IND");
}

}  // namespace
}  // namespace basic

// A Single that seven digits do not give back is written with the fewest digits that do; one they
// give back keeps its seven-digit text.
TEST(SingleTextReadBack, GivesBackTheVerySingle) {
    const float nextAbove100 = std::nextafter(100.0f, 200.0f);  // 100.0000076...
    EXPECT_EQ(basic::SingleText(nextAbove100), "100");
    EXPECT_EQ(basic::SingleTextReadBack(nextAbove100), "100.00001");
    EXPECT_EQ(basic::SingleTextReadBack(100.004f), "100.004");
    EXPECT_EQ(basic::SingleTextReadBack(0.1f), "0.1");
    EXPECT_EQ(basic::SingleTextReadBack(-0.004f), "-0.004");
    EXPECT_EQ(basic::SingleText(16777216.0f), "1.677722E+07");
    EXPECT_EQ(basic::SingleTextReadBack(16777216.0f), "1.6777216E+07");
    // 1/3 as a Single is 0.3333333432674407958984375: eight digits read back as another Single.
    EXPECT_EQ(basic::SingleTextReadBack(1.0f / 3.0f), "0.33333334");
    // Over many Singles of the magnitudes a job holds, the text reads back exactly.
    for (float x = -50.0f; x < 150.0f; x = std::nextafter(x + 0.0137f, 1000.0f)) {
        const float back = static_cast<float>(std::stod(basic::SingleTextReadBack(x)));
        ASSERT_EQ(back, x) << basic::SingleTextReadBack(x);
    }
}

// The text is the one the rule itself gives, written out here the long way: the 7-digit text where
// it reads back as the very Single, else the 8-digit one, else the 9-digit one.  Every sign and
// binade of the normal Singles is drawn, with the decades' ends (where the seventh digit's unit is
// close to the Single's step) walked Single by Single.
TEST(SingleTextReadBack, TheDigitsOfTheLongWay) {
    const auto longWay = [](float x) {
        std::string text = basic::SingleText(x);
        for (int extra = 1; extra <= 2 && static_cast<float>(std::stod(text)) != x; ++extra)
            text = basic::SingleText(x, extra);
        return text;
    };
    std::vector<float> drawn;
    uint32_t state = 12345;
    for (int i = 0; i < 200000; ++i) {
        state = state * 1664525u + 1013904223u;
        const uint32_t bits = (state & 0x807FFFFFu) | ((1u + (state >> 8) % 253u) << 23);
        float x;
        std::memcpy(&x, &bits, sizeof x);
        drawn.push_back(x);
    }
    for (float decade = 1e-37f; decade < 1e38f; decade *= 10) {
        float x = std::nextafter(decade * 0.8f, 0.0f);
        for (int i = 0; i < 400; ++i, x = std::nextafter(x * 1.0003f, std::numeric_limits<float>::max()))
            drawn.push_back(x);
        x = decade;
        for (int i = 0; i < 300; ++i) {
            drawn.push_back(x);
            drawn.push_back(-x);
            x = std::nextafter(x, 0.0f);
        }
    }
    for (float x : {8.388608f, 8.3886085f, 9.999999f, 9.9999995f, 1.0000001f, 123456.75f, 1234567.5f})
        drawn.push_back(x);
    for (const float x : drawn) ASSERT_EQ(basic::SingleTextReadBack(x), longWay(x)) << std::hexfloat << x;
}
