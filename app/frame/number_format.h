// Numbers as the user sees them: FormatNumber with a display pattern or the automatic pattern
// chosen by magnitude, the plain number text with the user's decimal separator, and the reading
// of a number typed in a box.  Files and warning lists keep "." (common/basic); only the windows
// show the user's separator.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace frame {

// The value with the pattern ("0.00", "0.00E+00" ...) and the user's decimal separator; an empty
// pattern chooses one by magnitude: 1000 and above "0", 100 to 1000 "0.0", 1 to 100 "0.00",
// 0.1 to 1 and 0 "0.000", below 0.1 "0.00E+00"; a value whose general text is in exponent form
// "0.00E+00".  A failure shows its box (style 1, "ERROR") and gives "".
std::string FormatNumber(float value, const std::string& pattern);
std::string FormatNumber(double value, const std::string& pattern);
// A number given as text ("." or "," as decimal mark); text that is not a number is a type
// mismatch with its box.
std::string FormatNumber(const std::string& value, const std::string& pattern);
// The pattern the empty pattern chooses for the value, for a file that writes it with ".".
std::string MagnitudePattern(float value);

// A display pattern with `extra` more decimals: "0.00" gives "0.000", "0" gives "0.0",
// "0.00E+00" gives "0.000E+00".
std::string WidenedPattern(std::string pattern, int extra);
// FormatNumber in the pattern (or the automatic one) with `extra` more decimals; a Double with
// its own fifteen digits.
std::string FormatWidened(float value, const std::string& pattern, int extra);
std::string FormatWidened(double value, const std::string& pattern, int extra);

// The most decimals added to tell apart two numbers shown alike: a 32-bit float's digits.
inline constexpr int kMostExtraDecimals = 7;
// The significant digits that tell any two 32-bit floats apart.
inline constexpr int kSingleApartDigits = 9;

// The more decimals by which the pattern (the automatic one where it is empty) writes `digits`
// significant digits of the value: its decimals, or its mantissa's in exponent form; 0 for a zero
// or a value that is no finite number.
int ExtraDecimalsForDigits(double value, const std::string& pattern, int digits);

// The text of a number with `extra` more decimals than it usually has.
using NumberText = std::function<std::string(double number, int extra)>;
// The texts of a value and the value it is compared with: the one step by which every text of the
// windows that compares two values writes them.  Two different numbers whose texts read as one
// number ("0.40" and "0.40", "-0.0" and "0.0") get the fewest more decimals that tell them apart
// (at most `most`), so that a text comparing them never says "below", "above", "lower" or "higher"
// between two numbers it shows equal; a number shown as zero has no sign.
std::array<std::string, 2> TextsApart(double value, double other, const NumberText& text,
                                      int most = kMostExtraDecimals);
// The same with FormatNumber in a display pattern widened as needed.  Two Singles whose own
// seven-digit texts are one (10.2690001 and 10.2689972) are written from their exact values, with
// up to the decimals of nine significant digits, which tell any two Singles apart.
std::array<std::string, 2> TextsApart(float value, float other, const std::string& pattern);

// Number of "0" characters in front of the first other character; 0 for "" and for "000".
int16_t CountLeadingZeros(const std::string& text);

// The general number text of a 32-bit and a 64-bit float (up to 7 or 15 significant digits, no
// thousands separator) with the user's decimal separator.
std::string LocalNumberText(float value);
std::string LocalNumberText(double value);
// "." in a number text replaced by the user's decimal separator.
std::string WithDecimalSeparator(std::string text);
// The user's decimal separator in a number text replaced by "." (the files' separator).
std::string WithFileSeparator(std::string text);
// A number text written with either decimal mark ("." or ",") with "." in its place: a text
// formatted for the user, read back whatever the separator is set to now.
std::string WithPointDecimal(std::string text);

// A number as typed in a box: optional sign, digits with one decimal mark ("." or ","),
// optional exponent; no thousands separator.  False for anything else.
bool ParseLocalNumber(const std::string& text, double& value);
// The number such a text stands for; a text that is not one raises Type mismatch.
double LocalNumber(const std::string& text);

}  // namespace frame
