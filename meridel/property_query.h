// Property queries of the module: the one helper through which every routine asks the
// fluid-property library, and the switch between the library and the built-in refrigerant
// routines of the fluids on the polynomial list.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "calc/brine_table_end.h"
#include "calc/status.h"
#include "calc/table_end.h"

namespace meridel {

// A temperature, pressure or quality that is not given, as the library expects it.
inline constexpr double kNotGiven = calc::kUnset;

// Property `lngProperty` of the fluid on side `iSide` (1 shell, 2 tube) at T, P, X (T, P and X
// go to the library as 32-bit floats; kNotGiven where not given).  Viscosities come back in
// mPa s as the library gives them.  A library failure is raised to the caller's handler, and so
// is a result that is not a finite number.
double GP(int32_t lngProperty, double T, double P, double X, int16_t iSide);
// The same query for a state that may lie beyond the fluid's tables (a pressure below their
// lowest one): nothing when the library refuses the state as an invalid property; any other
// failure is raised as by GP.  Inline: the zones ask it several times a pass, where a call of its
// own around GP's costs.
inline std::optional<double> GPIfGiven(int32_t lngProperty, double T, double P, double X, int16_t iSide) {
    return calc::IfAnswered([&] { return GP(lngProperty, T, P, X, iSide); });
}
// True when the library gives the shell-side fluid's density at T.
bool ShellFluidAnswers(double T);
// The hot end of the shell-side fluid's table (degrees C): its upper temperature limit, which the
// library keeps with the fluid's data.
double ShellFluidTableEnd();
// The secondary fluid selected on side iSide as the library answers about its table: its liquid
// density held at T, its freezing point, its table's hottest row.
calc::SecondaryFluidTable SecondaryFluidOn(int16_t iSide);
// The ratings' codes of a secondary-fluid temperature their own balance computed beyond the table:
// heated beyond its hottest row, cooled to its freezing point.
inline constexpr calc::ComputedEndCodes kComputedBrineEndCodes{"W5585", "W5569"};

// False only when the built-in routines are asked for (sngPoly > 0) and the fluid is one of
// those they know; true otherwise: the properties then come from the library.
bool IsFluidOutsideList(float sngPoly, int32_t lngCode);

// The built-in saturation routines of the fluids on the polynomial list: liquid enthalpy at a
// pressure or a temperature, vapour enthalpy at a pressure, dew and bubble temperature at a
// pressure.  They answer from the fluid selected on the side (the refrigerant: side 2, or side 1
// in the flooded evaporator), so that the polynomial option gives the same numbers as the
// library; lngCode names the fluid the caller means.  Each clears lngErr and reports a failure
// through the status pair under its own name, returning 0.
double HLIQ_P(int32_t lngCode, double dblP, int32_t& lngErr, std::string& sErrMsg, int16_t iSide = 2);
double HLIQ_T(int32_t lngCode, double dblT, int32_t& lngErr, std::string& sErrMsg, int16_t iSide = 2);
double HVAP_P(int32_t lngCode, double dblP, int32_t& lngErr, std::string& sErrMsg, int16_t iSide = 2);
double TDEW_P(int32_t lngCode, double dblP, int32_t& lngErr, std::string& sErrMsg, int16_t iSide = 2);
double TBUB_P(int32_t lngCode, double dblP, int32_t& lngErr, std::string& sErrMsg, int16_t iSide = 2);

// The dew temperature of the tube-side refrigerant (side 2) at a pressure: from the library, or
// from the built-in routines above when gboUseFluidLib is false (0 with lngErr set when one of them
// fails).  Saturation states at a pressure a drop leaves: SaturatedAfterDrop (in_tube_zones.h).
double TubeDewTemperature(int32_t lngCode, double dblP, int32_t& lngErr, std::string& sErrMsg);

}  // namespace meridel
