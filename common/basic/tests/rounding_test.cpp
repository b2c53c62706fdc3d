#include "basic/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "basic/run_error.h"
#include "error_of.h"

namespace basic {
namespace {

using test::errorOf;

TEST(Round, HalvesGoToTheEvenNeighbour) {
    const struct {
        double x;
        int digits;
        double expected;
    } cases[] = {
        {2.5, 0, 2},        {3.5, 0, 4},          {0.5, 0, 0},       {1.5, 0, 2},      {-2.5, 0, -2},
        {-3.5, 0, -4},      {2.4999, 0, 2},       {-2.6, 0, -3},     {0.125, 2, 0.12}, {0.375, 2, 0.38},
        {-0.125, 2, -0.12}, {12.3456, 3, 12.346}, {-0.004, 2, 0},    {7.5, 0, 8},      {1234.5, 0, 1234},
        {0.0004999, 3, 0},  {0.0006, 3, 0.001},   {1e308, 5, 1e308},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(Round(c.x, c.digits), c.expected) << "Round(" << c.x << ", " << c.digits << ")";
    }
}

TEST(Round, NegativeDigitCountIsAnInvalidCall) {
    EXPECT_EQ(errorOf([] { Round(1.5, -1); }), err::InvalidCall);
}

TEST(IntegerConversion, HalvesToEvenAndOverflowOutsideTheRange) {
    constexpr int32_t overflow = -1;  // marks a case that must raise Overflow
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double x;
        int32_t cint;
        int32_t clng;
    } cases[] = {
        {2.5, 2, 2},
        {3.5, 4, 4},
        {-2.5, -2, -2},
        {-0.5, 0, 0},
        {0.51, 1, 1},
        {32767.49, 32767, 32767},
        {32767.5, overflow, 32768},
        {-32768.5, -32768, -32768},
        {-32768.51, overflow, -32769},
        {2147483647.49, overflow, 2147483647},
        {2147483647.5, overflow, overflow},
        {-2147483648.5, overflow, INT32_MIN},
        {-2147483649.0, overflow, overflow},
        {nan, overflow, overflow},
        // whole numbers: themselves, up to the ends of the range
        {1004, 1004, 1004},
        {-0.0, 0, 0},
        {2147483647.0, overflow, 2147483647},
        {-2147483648.0, overflow, INT32_MIN},
        {2147483648.0, overflow, overflow},
        {1e10, overflow, overflow},
    };
    for (const auto& c : cases) {
        if (c.cint == overflow) {
            EXPECT_EQ(errorOf([&] { CInt(c.x); }), err::Overflow) << "CInt(" << c.x << ")";
        } else {
            EXPECT_EQ(CInt(c.x), c.cint) << "CInt(" << c.x << ")";
        }
        if (c.clng == overflow) {
            EXPECT_EQ(errorOf([&] { CLng(c.x); }), err::Overflow) << "CLng(" << c.x << ")";
        } else {
            EXPECT_EQ(CLng(c.x), c.clng) << "CLng(" << c.x << ")";
        }
    }
}

TEST(IntAndFix, FloorAgainstTruncation) {
    const struct {
        double x;
        double intValue;
        double fixValue;
    } cases[] = {
        {2.7, 2, 2}, {-2.7, -3, -2}, {-2.5, -3, -2}, {-0.1, -1, 0}, {3, 3, 3}, {-3, -3, -3}, {0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Int(c.x), c.intValue) << "Int(" << c.x << ")";
        EXPECT_EQ(Fix(c.x), c.fixValue) << "Fix(" << c.x << ")";
    }
}

}  // namespace
}  // namespace basic
