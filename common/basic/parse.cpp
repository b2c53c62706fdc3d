#include "parse.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "run_error.h"

namespace basic {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

enum class Style { Strict, Val };

// The decimal number at the start of a text.
struct Scan {
    std::string text;        // canonical form for from_chars: "-", digits, ".", digits, "e", exponent
    std::size_t end = 0;     // just past the last character of the number
    bool hasDigits = false;  // at least one mantissa digit
    bool negative = false;
    long magnitude = 0;  // decimal exponent of the leading non-zero digit, when there is one
};

Scan scanNumber(std::string_view s, Style style) {
    Scan r;
    std::size_t i = 0;
    const auto skipInnerBlanks = [&](std::size_t& k) {
        if (style != Style::Val) return;
        while (k < s.size() && (s[k] == ' ' || s[k] == '\t' || s[k] == '\n')) ++k;
    };
    const auto take = [&](std::size_t& k) {
        ++k;
        skipInnerBlanks(k);
    };

    skipInnerBlanks(i);
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        r.negative = s[i] == '-';
        take(i);
    }
    std::string integer, fraction;
    for (; i < s.size() && isDigit(s[i]); take(i)) integer += s[i];
    if (i < s.size() && s[i] == '.') {
        take(i);
        for (; i < s.size() && isDigit(s[i]); take(i)) fraction += s[i];
    }
    r.hasDigits = !integer.empty() || !fraction.empty();
    if (!r.hasDigits) return r;
    r.end = i;

    const auto firstInteger = integer.find_first_not_of('0');
    const auto firstFraction = fraction.find_first_not_of('0');
    if (firstInteger != std::string::npos) {
        r.magnitude = static_cast<long>(integer.size() - firstInteger) - 1;
    } else if (firstFraction != std::string::npos) {
        r.magnitude = -static_cast<long>(firstFraction) - 1;
    }

    // Appended piece by piece to an empty text: GCC 12 with optimisation warns of an overlap
    // (-Wrestrict) in the operator+ of a literal and a string, and in the assignment of a literal.
    if (r.negative) r.text += '-';
    r.text += integer.empty() ? std::string_view("0") : std::string_view(integer);
    if (!fraction.empty()) r.text += '.' + fraction;

    // An exponent belongs to the number only when it has digits.
    const bool marker =
        i < s.size() && (s[i] == 'E' || s[i] == 'e' || (style == Style::Val && (s[i] == 'D' || s[i] == 'd')));
    if (!marker) return r;
    std::size_t k = i;
    take(k);
    std::string exponent;
    if (k < s.size() && (s[k] == '+' || s[k] == '-')) {
        if (s[k] == '-') exponent += '-';
        take(k);
    }
    long value = 0;
    const std::size_t signLength = exponent.size();
    for (; k < s.size() && isDigit(s[k]); take(k)) {
        exponent += s[k];
        value = std::min(value * 10 + (s[k] - '0'), 100000L);
    }
    if (exponent.size() == signLength) return r;
    r.text += 'e' + exponent;
    r.magnitude += signLength ? -value : value;
    r.end = k;
    return r;
}

enum class Conversion { Ok, Overflow };

Conversion convert(const Scan& scan, double& out) {
    double value = 0;
    const auto result = std::from_chars(scan.text.data(), scan.text.data() + scan.text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        if (scan.magnitude > 0) return Conversion::Overflow;
        value = scan.negative ? -0.0 : 0.0;
    }
    out = value;
    return Conversion::Ok;
}

enum class Outcome { Ok, NotANumber, Overflow };

Outcome parseWhole(std::string_view text, double& out) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    const Scan scan = scanNumber(text, Style::Strict);
    if (!scan.hasDigits || scan.end != text.size()) return Outcome::NotANumber;
    return convert(scan, out) == Conversion::Ok ? Outcome::Ok : Outcome::Overflow;
}

}  // namespace

bool ParseDouble(std::string_view text, double& out) {
    return parseWhole(text, out) == Outcome::Ok;
}

bool FitsSingle(double x) {
    // The same limit as ToSingle's.
    return std::fabs(x) < 0x1.ffffffp127;
}

bool ParseSingle(std::string_view text, float& out) {
    double value = 0;
    if (!ParseDouble(text, value) || !FitsSingle(value)) return false;
    out = static_cast<float>(value);
    return true;
}

double Val(std::string_view text) {
    const Scan scan = scanNumber(text, Style::Val);
    double value = 0;
    if (scan.hasDigits && convert(scan, value) == Conversion::Overflow) raise(err::Overflow);
    return value;
}

double ToDouble(std::string_view text) {
    double value = 0;
    switch (parseWhole(text, value)) {
        case Outcome::Ok:
            return value;
        case Outcome::NotANumber:
            raise(err::TypeMismatch);
        case Outcome::Overflow:
            raise(err::Overflow);
    }
    raise(err::TypeMismatch);
}

}  // namespace basic
