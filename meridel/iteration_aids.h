// Small steps the ratings share: presetting arrays and records, the superheat check, clamps of iterated
// temperatures, the next guess of an iteration from its history and the echo of the inputs into the result
// array.  The terminal temperature differences are the public method cSTEvapInside::CalculateDT.
//
// The tube-layout rule of the Bell-Delaware methods, Check_Geometry_Angle, is in shell_geometry.h.
//
// Temperatures in degrees C, differences in K.  These steps arm no error handler: an arithmetic fault (a
// division by zero, an index outside a history) is raised to the calling rating as a basic::RunError.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "basic/checked.h"
#include "calc/arrays.h"
#include "calc/bracket_search.h"
#include "calc/first_pass_remake.h"
#include "ref_phys_props.h"

namespace meridel {

using calc::FillSingleArray;

// Echoes the slots first..last of `from` into `to` from slot toFirst on, each through the checked
// conversion to a 32-bit float: a slot that is not a finite number raises Overflow.
void CopySlots(const std::vector<float>& from, int first, int last, std::vector<float>& to, int toFirst);

// Marks the five fields that carry a user-defined secondary fluid (freezing point, density,
// viscosity, specific heat, conductivity) as unset; every other field is left alone.
void InitPropertyRecord(tRefPhysProps& record);

// The superheat may not exceed factor times the difference between the secondary fluid at the
// end where the vapour leaves (inlet in counter-current flow, outlet in co-current) and the dew
// temperature.  Beyond it W0539 is appended and the result is true.
bool CheckMaxCapacity(bool counterCurrent, double Tdew, double Ti, double Tu, double superheat, double factor,
                      std::string& sErrMsg);

// An estimate at or below its limit (the counter-current or the co-current one) is moved back
// above it by a twentieth of the violation.
double KeepAboveLimit(bool counterCurrent, double estimate, double limitCounterCurrent,
                      double limitCoCurrent);

// When the refrigerant at the start of evaporation is not colder than the secondary fluid facing
// it (the outlet in counter-current flow, the inlet in co-current), the dew-temperature estimate
// is lowered by twice the difference and withinLimit becomes false.
double LowerTemperatureEstimate(bool counterCurrent, double estimate, double Tstart, double Ti, double Tu,
                                bool& withinLimit);

// The outlet's whole range rated at fixed steps where an outlet iteration did not settle (the DX
// evaporator, the heat-pump condenser): this many equal steps (the ends left out), each outlet
// rated at most kRangeScanRatings times until its residual settles.  A halving of an outlet's
// bracket ends at kClosedOutletBracket (K), the residual jumping there rather than passing through
// zero, or after kMaxOutletHalvings halvings.
inline constexpr int kRangeScanSteps = 16;
inline constexpr int kRangeScanRatings = 8;
inline constexpr double kClosedOutletBracket = 1e-5;
inline constexpr int kMaxOutletHalvings = 60;

// Histories of an iteration and the interpolation in their best bracket.
using calc::InterpolateBestBracket;
using calc::PassHistory;

// The next guess of an iteration whose residual is r(k) = c(k) - g(k) (calculated minus guessed).
// One pass: a damped step (0.75 of the residual with damping and a glide above 1 K, else half).
// Later: interpolation between the smallest non-negative and the largest negative residual,
// which also moves the calculated value; without a bracket a secant through the last two passes
// while |r(n)| > 0.1, else a quarter step.  A secant through two equal guesses has no slope:
// the quarter step is taken instead.
void InterpolateZeroResidual(int16_t n, const PassHistory& c, const PassHistory& g, const PassHistory& r,
                             double& calculated, double& guess, bool damping, double glide);

// Where the quarter step creeps (the residual, of one sign within the secant's reach and not yet
// within `tolerance`, shrank by less than a tenth a quarter step along the last step) and its
// steps would not reach the tolerance within `passesLeft` passes, the estimate at which they would
// stop, reached in one step along the last step's line (at most 64 quarter steps): `guess`
// otherwise.
double CreepEndInOneStep(int16_t n, const PassHistory& g, const PassHistory& r, double guess,
                         double tolerance, int passesLeft);

// The first pass of an outlet iteration and the capacity its balance carries.
using calc::DutyAtOutlet;
using calc::FirstPassRemake;
using calc::SizedAtItsBalance;

// Echoes the inputs of a rating into its result array (131 to 202).  dxOrder true puts the
// refrigerant connections (sngIN 37, 38) into sngOUT 144, 145 as the DX ratings do; false swaps
// them, as the condenser, desuperheater and oil-heater ratings do.  Copied through CopySlots.
void CopyInputToOutput(bool dxOrder, const std::vector<float>& sngIN, std::vector<float>& sngOUT);

}  // namespace meridel
