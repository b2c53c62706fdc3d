#include "number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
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

// The general text of a number's decimal digits, in fixed notation for a decimal exponent below
// `fixedBelow` (and from -4).
std::string digitsText(const detail::DecimalDigits& d, int fixedBelow) {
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

// The general text with up to `significant` digits, in fixed notation for a decimal exponent
// below `fixedBelow` (and from -4).
std::string generalText(double x, int significant, int fixedBelow) {
    if (!std::isfinite(x)) return nonFiniteText(x);
    return digitsText(detail::decimalDigits(x, significant), fixedBelow);
}

// The text read back as a file's reader reads it: the decimal text as a Double, then as a Single.
// The text is this file's own plain form ("-0.001", "1.234568E+08"), which the standard
// conversion reads as the reader does.
float readBack(const std::string& t) {
    double d = 0;
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), d);
    return error == std::errc{} && end == t.data() + t.size() ? static_cast<float>(d)
                                                              : std::numeric_limits<float>::quiet_NaN();
}

// 10^k for the decimal exponents a normal Single's seventh digit takes (-44 to 32), by repeated
// multiplication: within a few parts in 1e15, which the comparison below leaves room for.
constexpr int kLowestPower = -44;
constexpr auto kPowersOfTen = [] {
    std::array<double, 77> powers{};
    double p = 1;
    for (int k = 0; k > kLowestPower; --k) p /= 10;
    for (double& power : powers) {
        power = p;
        p *= 10;
    }
    return powers;
}();

// The digits SingleTextReadBack settles on, found without rounding at seven, eight and nine
// digits in turn: the shortest digits that give back a normal Single (to_chars) are the ones the
// nearest 7-digit text gives where they have seven digits or more; with fewer, they are that text
// only where no other 7-digit number lies nearer, which holds when half the Single's step is below
// half a unit of the seventh digit (a shortest text of one digit "1" may lie in the decade above
// the number: judged the long way).  Nothing where the long way must decide.
std::optional<detail::DecimalDigits> shortestReadBackDigits(float x) {
    if (!std::isnormal(x)) return std::nullopt;
    std::array<char, 32> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::scientific);
    detail::DecimalDigits d = detail::scientificDigits(
        std::string_view(buffer.data(), static_cast<size_t>(result.ptr - buffer.data())));
    constexpr size_t kSingleDigits = 7;
    if (d.digits.size() >= kSingleDigits) return d;
    if (d.digits == "1") return std::nullopt;
    int binaryExponent = 0;
    std::frexp(x, &binaryExponent);
    const double halfStep = std::ldexp(1.0, binaryExponent - 25);
    const double halfSeventhDigit = 0.5 * kPowersOfTen[d.exponent - 6 - kLowestPower];
    if (!(halfStep < halfSeventhDigit * (1 - 1e-9))) return std::nullopt;
    return d;
}

}  // namespace

std::string SingleText(float x) {
    return generalText(x, 7, 7);
}

std::string SingleText(float x, int extraDigits) {
    return generalText(x, 7 + extraDigits, 7);
}

std::string SingleTextReadBack(float x) {
    if (const auto shortest = shortestReadBackDigits(x)) {
        std::string text = digitsText(*shortest, 7);
        if (readBack(text) == x) return text;
    }
    std::string text = SingleText(x);
    if (!std::isfinite(x)) return text;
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
