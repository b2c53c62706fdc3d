#include "format.h"
#include "format_shown.h"

#include <cmath>
#include <optional>

#include "decimal_digits.h"
#include "number_text.h"
#include "run_error.h"

namespace basic {

namespace {

struct Pattern {
    int minIntegerDigits = 0;  // "0" placeholders before the decimal point
    bool point = false;
    int requiredDecimals = 0;
    int optionalDecimals = 0;
    bool scientific = false;
    bool exponentPlus = false;  // "E+": sign always; "E-": only when negative
    int exponentDigits = 0;
};

std::optional<Pattern> parsePattern(std::string_view text) {
    Pattern p;
    std::size_t i = 0;
    std::size_t integerPlaceholders = 0;
    for (; i < text.size() && (text[i] == '0' || text[i] == '#'); ++i, ++integerPlaceholders) {
        if (text[i] == '0') ++p.minIntegerDigits;
    }
    if (i < text.size() && text[i] == '.') {
        p.point = true;
        for (++i; i < text.size() && text[i] == '0'; ++i) ++p.requiredDecimals;
        for (; i < text.size() && text[i] == '#'; ++i) ++p.optionalDecimals;
    }
    if (integerPlaceholders + p.requiredDecimals + p.optionalDecimals == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        if (text.substr(0, integerPlaceholders) != "0") return std::nullopt;
        if (++i == text.size() || (text[i] != '+' && text[i] != '-')) return std::nullopt;
        p.scientific = true;
        p.exponentPlus = text[i] == '+';
        for (++i; i < text.size() && text[i] == '0'; ++i) ++p.exponentDigits;
        if (p.exponentDigits == 0) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;
    return p;
}

// The digits of d at the decimal places the pattern shows, without trailing zeros in the optional ones.
std::string decimalsText(const detail::DecimalDigits& d, const Pattern& p) {
    std::string text;
    for (int place = 1; place <= p.requiredDecimals + p.optionalDecimals; ++place) {
        const int index = d.exponent + place;
        text += index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[index] : '0';
    }
    while (static_cast<int>(text.size()) > p.requiredDecimals && text.back() == '0') text.pop_back();
    return text;
}

std::string fixedText(detail::DecimalDigits d, const Pattern& p) {
    const int decimals = p.requiredDecimals + p.optionalDecimals;
    detail::roundHalfAwayFromZero(d, d.exponent + 1 + decimals);

    std::string integer;
    if (!d.digits.empty() && d.exponent >= 0) {
        integer = d.digits.substr(0, d.exponent + 1);
        integer.append(d.exponent + 1 - integer.size(), '0');
    }
    if (static_cast<int>(integer.size()) < p.minIntegerDigits) {
        integer.insert(0, p.minIntegerDigits - integer.size(), '0');
    }
    return p.point ? integer + '.' + decimalsText(d, p) : integer;
}

std::string scientificText(detail::DecimalDigits d, const Pattern& p) {
    detail::roundHalfAwayFromZero(d, 1 + p.requiredDecimals + p.optionalDecimals);
    const int exponent = d.exponent;
    std::string text(1, d.digits.empty() ? '0' : d.digits[0]);
    // The decimals of the mantissa are those of d shifted to exponent 0.
    d.exponent = 0;
    if (p.point) text += '.' + decimalsText(d, p);

    text += 'E';
    if (exponent < 0) {
        text += '-';
    } else if (p.exponentPlus) {
        text += '+';
    }
    std::string digits = std::to_string(std::abs(exponent));
    if (static_cast<int>(digits.size()) < p.exponentDigits) {
        digits.insert(0, p.exponentDigits - digits.size(), '0');
    }
    return text + digits;
}

std::string formatDigits(double x, int significant, std::string_view pattern) {
    const std::optional<Pattern> p = parsePattern(pattern);
    if (!p) raise(err::InvalidCall);
    if (!std::isfinite(x)) return DoubleText(x);
    const detail::DecimalDigits d = detail::decimalDigits(x, significant);
    const std::string text = p->scientific ? scientificText(d, *p) : fixedText(d, *p);
    return x < 0 ? '-' + text : text;
}

}  // namespace

std::string Format(double x, std::string_view pattern) {
    if (pattern.empty()) return DoubleText(x);
    return formatDigits(x, 15, pattern);
}

std::string Format(float x, std::string_view pattern) {
    if (pattern.empty()) return SingleText(x);
    return formatDigits(x, 7, pattern);
}

std::string FormatShown(double x, std::string_view pattern) {
    return WithoutSignOfZero(Format(x, pattern));
}

std::string FormatShown(float x, std::string_view pattern) {
    return WithoutSignOfZero(Format(x, pattern));
}

}  // namespace basic
