#include "basic/texts_apart.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

// Apart at sight only where two plain decimals must be two numbers.
TEST(ReadApartAtSight, OnlyPlainDecimalsOfTheSameDecimals) {
    // The two texts, the significant digits, the decimal point and the verdict.
    using Case = std::tuple<const char*, const char*, int, char, bool>;
    const Case cases[] = {
        {"12.50", "12.51", 6, '.', true},
        {"12,50", "12,51", 6, ',', true},
        {"12,50", "12,51", 6, '.', false},  // not plain decimals with that point
        {"12.50", "12.5", 6, '.', false},   // other decimals: 12.5 either way
        {"15", "15.000", 6, '.', false},
        {"8.22", "15", 6, '.', true},  // other decimals, other numbers
        {"0.39", "0.4", 6, '.', true},
        {"-0.5", "0.5", 6, '.', true},
        {"12.50", "12.50", 6, '.', false},      // the same text
        {"-0.00", "0.00", 6, '.', false},       // a zero with a sign reads as the zero
        {"1234567", "1234568", 6, '.', false},  // seven digits: a Single may hold them as one
        {"1234567", "1234568", 15, '.', true},
        {"012.5", "12.6", 6, '.', false},       // a leading zero is no plain decimal
        {"1.5E+03", "1.6E+03", 6, '.', false},  // an exponent is read, not seen
        {"12.", "13.", 6, '.', false},
    };
    for (const auto& [a, b, digits, point, apart] : cases)
        EXPECT_EQ(basic::ReadApartAtSight(a, b, digits, point), apart) << a << " " << b;
}

}  // namespace
