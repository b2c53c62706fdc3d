// The one helper through which every routine of the module asks the fluid-property library, and
// the math library's functions as the correlations call them.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "calc/brine_table_end.h"
#include "calc/status.h"

namespace folquin {

// A temperature, pressure or quality that is not given, as the library expects it.
inline constexpr double kNotGiven = calc::kUnset;

// Fluid slots: the refrigerant condenses on the shell side, the water or brine flows in the tubes.
inline constexpr int16_t kRefrigerantSide = 1;
inline constexpr int16_t kTubeSide = 2;

// Property codes of the library.
namespace prop {
inline constexpr int32_t SatPressure = 0, SatTemperature = 1, RhoLiq = 2, RhoVap = 3, KLiq = 4, KVap = 5,
                         CpLiq = 6, CpVap = 7, MuLiq = 8, MuVap = 9, LatentHeat = 10, SurfaceTension = 11,
                         HLiq = 12, HVap = 13, MolarMass = 16, Plimit = 17, Tlimit = 18, Glide = 19,
                         FreezingPoint = 20;
}

// Property `code` of the fluid in slot iSide at T, P, X (each narrowed to a 32-bit float;
// kNotGiven where not given).  Viscosities come back in mPa s as the library gives them.  A
// library failure is raised to the caller's handler, and so is a result that is not a finite
// number.
double GP(int32_t code, double T, double P, double X, int16_t iSide);

// GP where the library holds the state asked, nothing where it refuses it (its invalid-property
// failure); any other failure is raised as GP raises it.
std::optional<double> GPIfGiven(int32_t code, double T, double P, double X, int16_t iSide);

// GPIfGiven of the refrigerant (fluid slot 1).
inline std::optional<double> AskRefrigerant(int32_t code, double T, double P, double X) {
    return GPIfGiven(code, T, P, X, kRefrigerantSide);
}

// Viscosity (code 8 or 9) in Pa s.
double Viscosity(int32_t code, double T, double P, double X, int16_t iSide);

// The hot end of the table of the tube-side fluid (degrees C): its upper temperature limit, which
// the library keeps with the fluid's data.
double TubeSideTableEnd();

// The secondary fluid selected on side iSide as the library answers about its table: its liquid
// density held at T, its freezing point, its table's hottest row.
calc::SecondaryFluidTable SecondaryFluidOn(int16_t iSide);

// The math library's functions; a failure is raised to the caller's handler.
double Cosh(double x);
double Sinh(double x);
double ACos(double x);
double Log10(double x);
// c[0] + c[1] x + ... + c[n] x^n.
double EvaluatePolynomium(double x, std::vector<double> coefficients);

}  // namespace folquin
