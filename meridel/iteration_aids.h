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

// The outlet iterations of the secondary fluid (DX evaporator, heat-pump condenser, desuperheater)
// rate each pass at a capacity that sizes its refrigerant side; the pass's secondary-fluid balance
// takes the capacity it rated, `rated`, from `inlet` to `balance`.
//
// The capacity that balance carries with the fluid's outlet at `outlet` (the fluid's properties
// those of the pass): `rated` scaled by the outlet's share of the balance's span.
inline double DutyAtOutlet(double inlet, double outlet, double balance, double rated) {
    return basic::Div((outlet - inlet) * rated, balance - inlet);
}

// Whether `sized`, the capacity that sized the refrigerant side of the pass, is the one that balance
// carries at the pass's assumed `outlet`, within `tolerance` (K) on that outlet: only such a pass's
// residual belongs to a state of the fluid's flow.  The outlet at which the balance carries `sized`
// lies at inlet + (balance - inlet) * sized / rated; its distance from `outlet` is compared times
// `rated`, so that no capacity divides.  With the balance at the inlet the sized capacity is carried
// only by an outlet at the inlet.
inline bool SizedAtItsBalance(double inlet, double outlet, double balance, double rated, double sized,
                              double tolerance) {
    return std::fabs((outlet - inlet) * rated - (balance - inlet) * sized) < tolerance * std::fabs(rated);
}

// The first pass of an outlet iteration sizes the refrigerant side at the required capacity, which
// the secondary fluid's flow need not carry: the residual of such a pass belongs to no state of that
// flow.  Each iteration's first attempt keeps its own rule for that pass (the DX evaporator makes it
// again at its balance's capacity where its residual meets the test, the heat-pump condenser takes
// it as it is), so that every iteration that settles stays as it is.  An attempt that ends without
// settling, whose first pass its balance did not carry and which did not make that pass again, is
// made once more from the start, its first pass made again at the capacity its balance carries at
// the same outlet (DutyAtOutlet) whatever its residual.  One object serves both attempts.
class FirstPassRemake {
  public:
    // The first pass of an attempt, sized at `sized` and rated at `rated`, its balance taking the
    // fluid from `inlet` to `balance` for the assumed `outlet`; `firstAttemptRule`: whether the
    // iteration's own rule would make it again on the first attempt.  Whether it is made again now:
    // on the first attempt where that rule holds, on the retry wherever, and only where its balance
    // does not carry `sized` within `tolerance` (K) on the outlet; at most once per attempt.
    bool Remake(bool firstAttemptRule, double inlet, double outlet, double balance, double rated,
                double sized, double tolerance) {
        if (remade_) return false;
        first_ = {inlet, outlet, balance, rated, sized, tolerance};
        recorded_ = true;
        if (!firstAttemptRule && !retry_) return false;
        remade_ = !Carried();
        return remade_;
    }
    // After an attempt ended without settling: whether the iteration is made again from the start
    // as the retry; false on the retry itself, without a first pass, after a first pass made
    // again, or where the first pass's balance carried its sizing capacity.
    bool RetryAfterUnsettled() {
        if (!recorded_ || retry_ || remade_ || Carried()) return false;
        retry_ = true;
        return true;
    }
    bool Retrying() const { return retry_; }

  private:
    struct Pass {
        double inlet, outlet, balance, rated, sized, tolerance;
    };
    bool Carried() const {
        return SizedAtItsBalance(first_.inlet, first_.outlet, first_.balance, first_.rated, first_.sized,
                                 first_.tolerance);
    }

    Pass first_{};
    bool recorded_ = false, retry_ = false, remade_ = false;
};

// Echoes the inputs of a rating into its result array (131 to 202).  dxOrder true puts the
// refrigerant connections (sngIN 37, 38) into sngOUT 144, 145 as the DX ratings do; false swaps
// them, as the condenser, desuperheater and oil-heater ratings do.  Copied through CopySlots.
void CopyInputToOutput(bool dxOrder, const std::vector<float>& sngIN, std::vector<float>& sngOUT);

}  // namespace meridel
