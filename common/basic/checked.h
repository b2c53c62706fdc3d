// Checked arithmetic for calculations whose failures must reach an error handler as the run-time
// errors a BASIC program raises, instead of leaving NaN or infinity in the results.  All inline:
// they sit in the hot loops of the ratings.
#pragma once

#include <cmath>
#include <concepts>
#include <type_traits>
#include <utility>
#include <vector>

#include "run_error.h"

namespace basic {

// x itself when finite; a NaN or infinite result raises Overflow.
template <std::floating_point T>
inline T Checked(T x) {
    if (!std::isfinite(x)) [[unlikely]]
        raise(err::Overflow);
    return x;
}

// a / b: Single when both are Single, Double otherwise.  A zero divisor raises Division by zero,
// except 0 / 0, which is an invalid operation and raises Overflow as the classic runtime does; a
// result that is not finite raises Overflow.
template <class A, class B>
requires std::is_arithmetic_v<A> && std::is_arithmetic_v<B>
inline auto Div(A a, B b) {
    using R = std::conditional_t<std::is_same_v<A, float> && std::is_same_v<B, float>, float, double>;
    const R numerator = static_cast<R>(a);
    const R denominator = static_cast<R>(b);
    if (denominator == 0) [[unlikely]]
        raise(numerator == 0 || std::isnan(numerator) ? err::Overflow : err::DivisionByZero);
    return Checked(numerator / denominator);
}

// Square root; a negative argument is an invalid call.
inline double Sqrt(double x) {
    if (!(x >= 0)) [[unlikely]]
        raise(err::InvalidCall);
    return std::sqrt(x);
}

// Natural logarithm; an argument of zero or less is an invalid call.
inline double Log(double x) {
    if (!(x > 0)) [[unlikely]]
        raise(err::InvalidCall);
    return Checked(std::log(x));
}

// e^x; a result beyond the Double range raises Overflow.
inline double Exp(double x) {
    return Checked(std::exp(x));
}

// a ^ b: a negative base with a fractional exponent and zero to a negative power are invalid
// calls; a result beyond the Double range raises Overflow.
inline double Pow(double a, double b) {
    if ((a < 0 && b != std::trunc(b)) || (a == 0 && b < 0)) [[unlikely]]
        raise(err::InvalidCall);
    const double r = std::pow(a, b);
    if (std::isnan(r)) [[unlikely]]
        raise(err::InvalidCall);
    return Checked(r);
}

// x narrowed to a Single; a value beyond the Single range raises Overflow (tiny values become
// zero or subnormal, as the conversion rounds them).
inline float ToSingle(double x) {
    // Half a Single step above the largest Single: from here on the rounding gives infinity.
    constexpr double limit = 0x1.ffffffp127;
    if (!(std::fabs(x) < limit)) [[unlikely]]
        raise(err::Overflow);
    return static_cast<float>(x);
}

// Element `index` of v; an index outside the vector raises Subscript out of range.
template <class T, std::integral I>
inline T& At(std::vector<T>& v, I index) {
    if (std::cmp_less(index, 0) || std::cmp_greater_equal(index, v.size())) [[unlikely]]
        raise(err::Subscript);
    return v[static_cast<std::size_t>(index)];
}

template <class T, std::integral I>
inline const T& At(const std::vector<T>& v, I index) {
    if (std::cmp_less(index, 0) || std::cmp_greater_equal(index, v.size())) [[unlikely]]
        raise(err::Subscript);
    return v[static_cast<std::size_t>(index)];
}

}  // namespace basic
