/*
 * Turns numbers into the text the windows show and reads typed numbers back. Formatting takes the
 * given pattern, or one chosen by magnitude, and then swaps the point for the user's separator
 * held in the program state. Reading accepts a point or a comma whatever that separator is. The
 * comparison texts build on both: two numbers are formatted, read back, and given more decimals
 * until they read as different or the limit is reached.
 */
#include "frame/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "basic/format_shown.h"
#include "basic/number_text.h"
#include "basic/parse.h"
#include "basic/run_error.h"
#include "basic/texts_apart.h"
#include "frame/message.h"
#include "frame/program_state.h"

namespace frame {

namespace {

// The pattern of the automatic choice for a value whose general text is `text` ("." decimal).
std::string AutomaticPattern(const std::string& text) {
    if (text.find('E') != std::string::npos) return "0.00E+00";
    // Without a point `mark` is npos and substr takes the whole text: "1500" gives the integer
    // part "1500" and an empty fraction.
    const size_t mark = text.find('.');
    std::string integerPart = text.substr(0, mark);
    const std::string fraction = mark == std::string::npos ? std::string() : text.substr(mark + 1);
    // A text such as ".5" or "-.5" has no digit before the point; a zero is put in so that the
    // integer part is always a number.
    if (integerPart.empty()) integerPart = "0";
    if (integerPart == "-") integerPart = "-0";
    // Fixed notation of a Single has at most 7 integer digits: it fits a 32-bit integer.
    const long whole = std::labs(std::strtol(integerPart.c_str(), nullptr, 10));
    // The sign is gone by now, so "-123.4" counts three digits and gets "0.0".
    const size_t digits = std::to_string(whole).size();
    if (digits >= 4) return "0";
    if (digits == 3) return "0.0";
    if (whole != 0) return "0.00";
    // Below 1 the zeros after the point decide: 0.25 has the fraction "25" and gets "0.000", 0.05
    // has "05" and gets the exponent form. Zero has an empty fraction, which counts no zeros, and
    // so gets "0.000".
    return CountLeadingZeros(fraction) == 0 ? "0.000" : "0.00E+00";
}

void ReportFormatError(const basic::ErrorInfo& error, const std::string& shownValue,
                       const std::string& pattern) {
    std::string text = std::to_string(error.number) + " - " + error.description;
    // The value and the pattern are added for a type mismatch only; other errors show just number
    // and description.
    if (error.number == basic::err::TypeMismatch)
        text += std::string(kCrLf) + "vIn=" + shownValue + " ; sFormat=" + pattern;
    ShowMessage(1, text, "ERROR", {}, {}, {}, "FormatNumber");
}

template <class T>
std::string FormatValue(T value, const std::string& pattern) {
    std::string chosen = pattern;
    try {
        // The choice rests on the seven-digit Single text even for a Double: 0.09999999999 reads
        // as 0.1 there and gets "0.000", not the exponent form. `pattern` itself stays as given,
        // because the error box quotes the caller's pattern.
        if (chosen.empty()) chosen = AutomaticPattern(basic::SingleText(static_cast<float>(value)));
        return WithDecimalSeparator(basic::FormatShown(value, chosen));
    } catch (const std::exception&) {
        ReportFormatError(basic::currentErrorInfo(), basic::DoubleText(static_cast<double>(value)), pattern);
        return {};
    }
}

}  // namespace

std::string FormatNumber(float value, const std::string& pattern) {
    return FormatValue(value, pattern);
}

std::string FormatNumber(double value, const std::string& pattern) {
    return FormatValue(value, pattern);
}

std::string FormatNumber(const std::string& value, const std::string& pattern) {
    double number = 0;
    if (!ParseLocalNumber(value, number)) {
        // There is no number to quote yet, so the box shows the text as it came in.
        ReportFormatError({basic::err::TypeMismatch, basic::errorDescription(basic::err::TypeMismatch)},
                          value, pattern);
        return {};
    }
    return FormatValue(number, pattern);
}

std::string MagnitudePattern(float value) {
    return AutomaticPattern(basic::SingleText(value));
}

// The zeros go in at the end of the decimals, in front of an exponent if there is one. With
// `extra` 2, "0.00E+00" has its E at index 4 and becomes "0.0000E+00"; "0" has no point, so ".00"
// is added. Zero or a negative `extra` changes nothing.
std::string WidenedPattern(std::string pattern, int extra) {
    if (extra <= 0) return pattern;
    const size_t exponent = pattern.find_first_of("Ee");
    const size_t end = exponent == std::string::npos ? pattern.size() : exponent;
    const size_t point = pattern.find('.');
    const std::string zeros(static_cast<size_t>(extra), '0');
    pattern.insert(end, point == std::string::npos || point > end ? "." + zeros : zeros);
    return pattern;
}

namespace {

template <class T>
std::string Widened(T value, const std::string& pattern, int extra) {
    if (extra == 0) return FormatNumber(value, pattern);
    // The automatic pattern has to be settled before widening: an empty pattern widened by 1 would
    // become ".0", which is no longer empty and would keep FormatNumber from choosing by
    // magnitude.
    return FormatNumber(
        value,
        WidenedPattern(pattern.empty() ? MagnitudePattern(static_cast<float>(value)) : pattern, extra));
}

}  // namespace

std::string FormatWidened(float value, const std::string& pattern, int extra) {
    return Widened(value, pattern, extra);
}

std::string FormatWidened(double value, const std::string& pattern, int extra) {
    return Widened(value, pattern, extra);
}

int ExtraDecimalsForDigits(double value, const std::string& pattern, int digits) {
    // The logarithm below needs a finite number other than zero.
    if (value == 0 || !std::isfinite(value)) return 0;
    const std::string chosen = pattern.empty() ? MagnitudePattern(static_cast<float>(value)) : pattern;
    const size_t exponent = chosen.find_first_of("Ee");
    const size_t end = exponent == std::string::npos ? chosen.size() : exponent;
    const size_t point = chosen.find('.');
    const int decimals = point == std::string::npos || point > end ? 0 : static_cast<int>(end - point - 1);
    // The place of the first significant digit: 0 for the units, 1 for the tenths ...
    const int first =
        exponent == std::string::npos ? -static_cast<int>(std::floor(std::log10(std::fabs(value)))) : 0;
    // For 10.269 in "0.00" with 9 digits, `first` is -1 and `decimals` 2, so 9 - 1 - 1 - 2 gives 5
    // more: seven decimals after two integer digits. In exponent form `first` is 0, as the
    // mantissa has one digit before its point. A pattern that already writes enough digits would
    // give a negative count, hence the lower bound of 0.
    return std::max(0, digits - 1 + first - decimals);
}

std::array<std::string, 2> TextsApart(double value, double other, const NumberText& text, int most) {
    // Texts seen to read apart are not read back: two plain decimals of up to 15 digits.
    constexpr int kDoubleDigits = 15;
    const std::string& separator = g.gsDecimalSeparator;
    // The check at sight takes a single character; an empty or longer separator falls back to the
    // point.
    const char point = separator.size() == 1 ? separator[0] : '.';
    const auto readAlike = [point](const std::array<std::string, 2>& texts) {
        if (basic::ReadApartAtSight(texts[0], texts[1], kDoubleDigits, point)) return false;
        double a = 0, b = 0;
        // A text that cannot be read as a number, such as the "" of a failed format, counts as not
        // alike, so it asks for no further decimals.
        return ParseLocalNumber(texts[0], a) && ParseLocalNumber(texts[1], b) && a == b;
    };
    std::array<std::string, 2> texts =
        value == other ? std::array{text(value, 0), text(other, 0)}
                       : basic::WidenedUntilApart(
                             [&](int extra) {
                                 return std::array{text(value, extra), text(other, extra)};
                             },
                             readAlike, most)
                             .texts;
    // A value its decimals show as zero is shown as the zero, without a sign.
    for (std::string& t : texts) t = basic::WithoutSignOfZero(std::move(t));
    return texts;
}

std::array<std::string, 2> TextsApart(float value, float other, const std::string& pattern) {
    // Every text of a Single is made from its own seven digits: two Singles those digits write
    // alike are written from their exact values, which more decimals tell apart.
    if (value == other || basic::SingleText(value) != basic::SingleText(other))
        return TextsApart(value, other, [&](double number, int extra) {
            // The number came from a Single, so casting it back loses nothing and selects the
            // Single overload.
            return FormatWidened(static_cast<float>(number), pattern, extra);
        });
    const double larger =
        std::max(std::fabs(static_cast<double>(value)), std::fabs(static_cast<double>(other)));
    // Small values in a fixed pattern need more than the usual limit: 0.00012 in "0.00" gives 9 -
    // 1 + 4 - 2, that is 10 more decimals.
    const int most =
        std::max(kMostExtraDecimals, ExtraDecimalsForDigits(larger, pattern, kSingleApartDigits));
    return TextsApart(
        value, other, [&](double number, int extra) { return FormatWidened(number, pattern, extra); }, most);
}

int16_t CountLeadingZeros(const std::string& text) {
    const size_t first = text.find_first_not_of('0');
    return first == std::string::npos ? 0 : static_cast<int16_t>(first);
}

std::string WithDecimalSeparator(std::string text) {
    // An empty separator counts as the point. The result is built up piece by piece, so a
    // separator longer than one character fits too.
    const std::string& separator = g.gsDecimalSeparator.empty() ? std::string(".") : g.gsDecimalSeparator;
    if (separator == ".") return text;
    std::string out;
    for (char c : text) {
        if (c == '.')
            out += separator;
        else
            out += c;
    }
    return out;
}

std::string LocalNumberText(float value) {
    return WithDecimalSeparator(basic::SingleText(value));
}

std::string WithFileSeparator(std::string text) {
    const std::string& separator = g.gsDecimalSeparator;
    if (separator.empty() || separator == ".") return text;
    // The search goes on one character further, just past the point that was put in.
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, at + 1))
        text.replace(at, separator.size(), ".");
    return text;
}

std::string WithPointDecimal(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

std::string LocalNumberText(double value) {
    return WithDecimalSeparator(basic::DoubleText(value));
}

bool ParseLocalNumber(const std::string& text, double& value) {
    std::string normal = text;
    std::replace(normal.begin(), normal.end(), ',', '.');
    // Both marks are points by now, so "1.234,5" has two and is refused. A lone comma is always
    // the decimal mark: "1,234" reads as 1.234.
    if (std::count(normal.begin(), normal.end(), '.') > 1) return false;
    return basic::ParseDouble(normal, value);
}

double LocalNumber(const std::string& text) {
    double value = 0;
    // Shows no box itself, unlike FormatNumber for a text; the caller has to handle the raised
    // error.
    if (!ParseLocalNumber(text, value)) basic::raise(basic::err::TypeMismatch);
    return value;
}

}  // namespace frame
