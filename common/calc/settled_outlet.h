// Whether the outlet iteration of a secondary fluid has settled on a state its balance carries.
//
// A pass assumes the fluid's `outlet`; its balance takes the duty the pass rated from the fluid's
// `inlet` to `balance`; the residual is balance - outlet.  Next to the inlet every residual vanishes
// with the duty: an outlet there rates a duty near zero, whose balance lies next to the inlet as
// well, so a residual within the tolerance in kelvin says nothing about a state.  An iteration that
// creeps towards the inlet meets its tolerance there, with or without a change of the residual's
// sign on the way, while the balance carries only some 40 to 75 % of the duty the assumed outlet
// takes.  A settled outlet is told apart from the inlet at the iteration's tolerance (its duty is
// not zero within it), and its residual lies within the tolerance and within a tenth of the
// outlet's span from the inlet (the balance carries 90 to 110 % of the duty at the assumed outlet).
#pragma once

#include <cmath>

namespace calc {

// The largest residual of a settled outlet, as a share of the outlet's span from the inlet.
inline constexpr double kSettledShareOfSpan = 0.1;

// The state of a pass carried by its balance: the outlet's span from the inlet beyond
// `tolerance` (K) and the residual within kSettledShareOfSpan of that span.
inline bool CarriedByBalance(double inlet, double outlet, double balance, double tolerance) {
    const double span = std::fabs(outlet - inlet);
    return span > tolerance && std::fabs(balance - outlet) < kSettledShareOfSpan * span;
}

// The residual within `tolerance` (K) and the state carried by its balance.
inline bool SettledOutlet(double inlet, double outlet, double balance, double tolerance) {
    return std::fabs(balance - outlet) < tolerance && CarriedByBalance(inlet, outlet, balance, tolerance);
}

}  // namespace calc
