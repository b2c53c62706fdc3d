#include "basic/parse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "basic/run_error.h"
#include "error_of.h"

namespace basic {
namespace {

using test::errorOf;

TEST(ParseDouble, AcceptsDecimalNumbersWithBlanksAround) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"1.5", 1.5},      {" -2.5E+3 ", -2500}, {"+.5", 0.5},
        {"5.", 5},         {"1e-3", 0.001},      {"\t7\r\n", 7},
        {"-1E+35", -1e35}, {"007", 7},           {"0.0000", 0},
        {"1E-400", 0},     {"4.3E-05", 4.3e-5},  {"1.79769313486231E+308", 1.79769313486231e308},
    };
    for (const auto& c : cases) {
        double value = -99;
        EXPECT_TRUE(ParseDouble(c.text, value)) << c.text;
        EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
}

TEST(ParseDouble, RejectsAnythingElseAndLeavesTheResultAlone) {
    for (const char* text :
         {"",   "  ",  "abc",   "1,5", "1.5x", "1.5 2", "- 5",  "E5",  ".",     "-",
          "1e", "1e+", "1.2.3", "inf", "nan",  "0x10",  "&H10", "1D3", "1E400", "-1E400"}) {
        double value = -99;
        EXPECT_FALSE(ParseDouble(text, value)) << text;
        EXPECT_EQ(value, -99) << text;
    }
}

// The largest Single is (2 - 2^-23) * 2^127 = 3.40282347E+38; from half a step above it,
// 3.40282357E+38, a narrowed value would be infinite.
TEST(ParseSingle, ReadsWhatASingleHoldsAndRefusesTheRest) {
    const struct {
        const char* text;
        float value;
    } held[] = {
        {"1.5", 1.5f},
        {" -0.25 ", -0.25f},
        {"3.402823E+38", 3.402823e38f},
        {"3.4028235E+38", 3.40282347e38f},
        {"-3.4028235E+38", -3.40282347e38f},
        {"1E-50", 0.0f},
        {"1e-45", 1.40129846e-45f},  // the smallest subnormal Single
    };
    for (const auto& c : held) {
        float value = -99;
        EXPECT_TRUE(ParseSingle(c.text, value)) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    for (const char* text :
         {"3.4028236E+38", "-3.4028236E+38", "1e39", "0,1e39", "-1E+39", "1E400", "abc", ""}) {
        float value = -99;
        EXPECT_FALSE(ParseSingle(text, value)) << text;
        EXPECT_EQ(value, -99) << text;
    }
}

TEST(Val, ReadsTheLongestNumberAtTheStart) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"  -12abc", -12}, {"1 2 3", 123}, {" 1615 198th Street N.E.", 1615198},
        {"\t\n7", 7},      {"1.5.3", 1.5}, {"12,5", 12},
        {"+5", 5},         {".5", 0.5},    {"- 5", -5},
        {"1e3", 1000},     {"1D2", 100},   {"2.5E-1x", 0.25},
        {"1e", 1},         {"1e+", 1},     {"-1E+35", -1e35},
        {"1E-400", 0},     {"abc", 0},     {"", 0},
        {"-", 0},          {".", 0},       {"&HFF", 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << c.text;
}

TEST(Val, NumberBeyondTheDoubleRangeOverflows) {
    EXPECT_EQ(errorOf([] { Val("1E400"); }), err::Overflow);
}

TEST(ToDouble, ConvertsOrRaisesTheRuntimeErrors) {
    EXPECT_DOUBLE_EQ(ToDouble(" 12.25 "), 12.25);
    const struct {
        std::string text;
        int32_t error;
    } cases[] = {
        {"", err::TypeMismatch},
        {"abc", err::TypeMismatch},
        {"1,5", err::TypeMismatch},
        {"12 kW", err::TypeMismatch},
        {"1E400", err::Overflow},
        {"-1E400", err::Overflow},
        {"1" + std::string(400, '0'), err::Overflow},
    };
    for (const auto& c : cases) EXPECT_EQ(errorOf([&] { ToDouble(c.text); }), c.error) << c.text;
}

}  // namespace
}  // namespace basic
