#include "rounding.h"

#include <cmath>

#include "run_error.h"

namespace basic {

namespace {

// Nearest whole number, halves to the even neighbour.  v - trunc(v) is exact, so a value
// that is a true half in binary is recognised as one.
double roundHalfEven(double v) {
    const double whole = std::trunc(v);
    const double fraction = std::fabs(v - whole);
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) {
        return whole + std::copysign(1.0, v);
    }
    return whole;
}

}  // namespace

double Round(double x, int digits) {
    if (digits < 0) raise(err::InvalidCall);
    if (digits == 0) return roundHalfEven(x);
    const double scale = std::pow(10.0, digits);
    const double scaled = x * scale;
    // Beyond the scaled range the value has no digits left to round.
    if (!std::isfinite(scaled)) return x;
    return roundHalfEven(scaled) / scale;
}

int16_t CInt(double x) {
    const double r = roundHalfEven(x);
    if (!(r >= INT16_MIN && r <= INT16_MAX)) raise(err::Overflow);
    return static_cast<int16_t>(r);
}

int32_t CLng(double x) {
    // A whole number in the range (a fluid code, a count) is its own result: no rounding to do.
    if (x >= INT32_MIN && x <= INT32_MAX) {
        const auto whole = static_cast<int32_t>(x);
        if (whole == x) return whole;
    }
    const double r = roundHalfEven(x);
    if (!(r >= INT32_MIN && r <= INT32_MAX)) raise(err::Overflow);
    return static_cast<int32_t>(r);
}

double Int(double x) {
    return std::floor(x);
}

double Fix(double x) {
    return std::trunc(x);
}

}  // namespace basic
