// The leading significant decimal digits of a binary floating-point number, the common ground of
// the general number text and of the pattern formatting.
#pragma once

#include <string>
#include <string_view>

namespace basic::detail {

// A finite number written as digits[0].digits[1]digits[2]... x 10^exponent, with trailing zeros
// dropped; zero has no digits.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// The digits of a number that to_chars wrote in scientific form ("-d.ddde+XX", "de-XX").
DecimalDigits scientificDigits(std::string_view text);

// x (finite) correctly rounded to `significant` significant digits (1 to 17).
DecimalDigits decimalDigits(double x, int significant);

// Keeps the first `keep` digits, rounding the rest half away from zero (a carry may raise the
// exponent).  keep <= 0 rounds at a position above the first digit.
void roundHalfAwayFromZero(DecimalDigits& d, int keep);

}  // namespace basic::detail
