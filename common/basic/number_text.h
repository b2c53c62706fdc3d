// The general number text of a 32-bit and a 64-bit float, as the classic BASIC runtime writes a
// number converted to a string, always with "." as decimal separator (files and warning lists
// never depend on the locale; showing a number to the user is the windows' business).
//
// Up to 7 (Single) or 15 (Double) significant digits, trailing zeros and a bare "." dropped.
// Fixed notation when the rounded value has a decimal exponent from -4 to 6 (Single) or to 14
// (Double), otherwise d.dddE+nn with at least two exponent digits:
//   -1E35f -> "-1E+35", 0.1f -> "0.1", 4.3E-5f -> "4.3E-05", 123456789.0f -> "1.234568E+08".
// Zero of either sign is "0"; infinities and NaN get the runtime's texts "1.#INF", "-1.#INF",
// "1.#QNAN" and "-1.#IND".
#pragma once

#include <string>
#include <string_view>

namespace basic {

std::string SingleText(float x);
std::string DoubleText(double x);
// A Single's text with `extraDigits` more significant digits (nine in all tell every two Singles
// apart), in the notation of its own 7-digit text's exponent range.
std::string SingleText(float x, int extraDigits);
// SingleText where it reads back as the same Single; otherwise the fewest further digits (eight or
// nine) that do, so that a file holding the text gives back the very number that was kept.
std::string SingleTextReadBack(float x);

// Whether the text is one of the runtime's texts of a number that is not finite ("1.#INF",
// "-1.#INF", "1.#QNAN", "-1.#IND"), as SingleText and DoubleText write them.
bool IsNonFiniteText(std::string_view text);

// A number's text without the minus sign of a zero: a negative value that rounds to zero in its
// pattern ("-0.00", "-0.0E+00"), and a negative zero, read as the zero they show.
std::string WithoutSignOfZero(std::string text);

}  // namespace basic
