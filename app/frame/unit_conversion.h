// Conversion of a value of one physical quantity between columns of the units table: column -1
// holds the calculation modules' units, column k the units of unit system k.
#pragma once

#include <cstdint>
#include <optional>

namespace frame {

// The unit system of column 0, SI: the one whose numbers a job file keeps and the modules' texts
// are written in.
inline constexpr int16_t kSIUnits = 0;

// The unset marker of the input and result arrays; a value at or below kUnsetThreshold counts as
// unset and is never converted.
inline constexpr float kUnsetValue = -1E35f;
inline constexpr float kUnsetThreshold = -5E34f;

// `value` of quantity `quantity` in the units of column `fromColumn`, in the units of `toColumn`.
// Temperature (quantity 1) goes through kelvin by the letter C, K or F in the unit labels; every
// other quantity by factor(from) * value / factor(to).
// An unset value comes back as kUnsetValue without a message.  A temperature label without C, K
// or F sets errorFlag to 1, shows "Temperature conversion: quantity 1 not known!" and gives
// kUnsetValue.  A column or quantity outside the table, a target factor of 0 or a result beyond
// the 32-bit range shows "Error in units conversion - quantity <q>" and gives 0; errorFlag stays.
float UnitCoversion(float value, int16_t fromColumn, int16_t toColumn, int16_t quantity, int16_t& errorFlag);
// The same for callers that do not look at the flag.
float UnitCoversion(float value, int16_t fromColumn, int16_t toColumn, int16_t quantity);

// The same 32-bit conversion without a message: nothing where UnitCoversion would show one.
std::optional<float> QuietUnitConversion(float value, int16_t fromColumn, int16_t toColumn, int16_t quantity);

// The same conversion at double precision, for texts that must tell apart two values the 32-bit
// conversion brings together; NaN where the table gives no conversion.  Shows no message.
double ExactUnitConversion(double value, int16_t fromColumn, int16_t toColumn, int16_t quantity);

}  // namespace frame
