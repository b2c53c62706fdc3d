// Text to number with "." as decimal separator whatever the process locale.
#pragma once

#include <string_view>

namespace basic {

// The whole text as a decimal number: blanks (space, tab, CR, LF) around it, an optional sign,
// digits with an optional ".", an optional exponent "E"/"e" with optional sign.  False when the
// text is anything else or too large for a Double; a value too small for one reads as zero.
bool ParseDouble(std::string_view text, double& out);

// True when x narrowed to a Single is finite: below half a Single step above the largest Single
// (about 3.4E+38), from where on the rounding gives infinity.  False for NaN.
bool FitsSingle(double x);

// The whole text as a number a Single holds: as ParseDouble, and false as well for a value whose
// Single would be infinite (beyond about 3.4E+38); a value too small for a Single reads as zero.
bool ParseSingle(std::string_view text, float& out);

// BASIC's Val: the longest number at the start of the text, 0 when there is none.  Spaces, tabs
// and line feeds are ignored anywhere ("1 2 3" reads 123); "D" is an exponent marker like "E";
// an exponent marker without digits ends the number.  A number too large for a Double raises
// Overflow.  The "&H"/"&O" radix prefixes are not read (they give 0).
double Val(std::string_view text);

// CDbl of a text: as ParseDouble, raising Type mismatch for a text that is not a number and
// Overflow for one too large for a Double.
double ToDouble(std::string_view text);

}  // namespace basic
