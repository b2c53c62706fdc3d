#include "number_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "decimal_digits.h"

namespace basic {

namespace {

std::string nonFiniteText(double x) {
    if (std::isinf(x)) return x < 0 ? "-1.#INF" : "1.#INF";
    return std::signbit(x) ? "-1.#IND" : "1.#QNAN";
}

std::string exponentText(int exponent) {
    std::string text = exponent < 0 ? "E-" : "E+";
    const std::string digits = std::to_string(std::abs(exponent));
    if (digits.size() < 2) text += '0';
    return text + digits;
}

// The general text with up to `significant` digits, in fixed notation for a decimal exponent
// below `fixedBelow` (and from -4).
std::string generalText(double x, int significant, int fixedBelow) {
    if (!std::isfinite(x)) return nonFiniteText(x);
    const detail::DecimalDigits d = detail::decimalDigits(x, significant);
    if (d.digits.empty()) return "0";

    std::string text = d.negative ? "-" : "";
    const int count = static_cast<int>(d.digits.size());
    const int e = d.exponent;
    if (e < -4 || e >= fixedBelow) {
        text += d.digits[0];
        if (count > 1) text += '.' + d.digits.substr(1);
        return text + exponentText(e);
    }
    if (e < 0) return text + "0." + std::string(-e - 1, '0') + d.digits;
    if (count <= e + 1) return text + d.digits + std::string(e + 1 - count, '0');
    return text + d.digits.substr(0, e + 1) + '.' + d.digits.substr(e + 1);
}

}  // namespace

std::string SingleText(float x) {
    return generalText(x, 7, 7);
}

std::string SingleText(float x, int extraDigits) {
    return generalText(x, 7 + extraDigits, 7);
}

std::string SingleTextReadBack(float x) {
    std::string text = SingleText(x);
    if (!std::isfinite(x)) return text;
    // Read back as a file's reader reads it: the decimal text as a Double, then as a Single.  The
    // text is this function's own plain form ("-0.001", "1.234568E+08"), which the standard
    // conversion reads as the reader does.
    auto readBack = [](const std::string& t) {
        double d = 0;
        const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), d);
        return error == std::errc{} && end == t.data() + t.size() ? static_cast<float>(d)
                                                                  : std::numeric_limits<float>::quiet_NaN();
    };
    for (int extra = 1; readBack(text) != x && extra <= 2; ++extra) text = SingleText(x, extra);
    return text;
}

std::string DoubleText(double x) {
    return generalText(x, 15, 15);
}

bool IsNonFiniteText(std::string_view text) {
    for (const double x :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN()})
        if (text == nonFiniteText(x)) return true;
    return false;
}

std::string WithoutSignOfZero(std::string text) {
    if (!text.empty() && text[0] == '-') {
        const size_t exponent = text.find_first_of("Ee");
        if (text.find_first_of("123456789") >= exponent) text.erase(0, 1);
    }
    return text;
}

}  // namespace basic
