// Inversion of the log-mean temperature difference for a refrigerant temperature, as the
// in-tube condenser ratings use it to choose their next estimate, and the exponential weighting
// every inversion of a log mean in the modules shares.
#pragma once

#include <cmath>

#include "basic/checked.h"

namespace calc {

// (e^x p - q) / (e^x - 1): the temperature an inverted log mean gives, p and q being the
// temperatures it lies between as x runs from +infinity to -infinity.  Where e^x p leaves the
// Double range the form is at its limit p (it differs from p by (p - q) / (e^x - 1), far below
// p's last digit), so a log mean asked much smaller than its span gives that end instead of an
// overflow.  A 0 / 0 is raised as Div raises it.
inline double ExpWeighted(double x, double p, double q) {
    const double E = std::exp(x);
    const double n = E * p - q;
    if (x > 0 && !std::isfinite(n)) [[unlikely]]
        return p;
    return basic::Div(n, E - 1.0);
}

// The refrigerant temperature TR must take, with the difference TR - TS kept, for the log-mean
// temperature difference between the refrigerant and a secondary fluid warmed from Ti to Tu
// to equal A / B.  In counter-current flow TR faces the secondary-fluid outlet, otherwise its
// inlet.  With equal terminal differences (the exponential factor 1) the answer is the
// secondary-fluid temperature at that end plus A / B.  No error handler: a zero B or an
// overflow is raised to the calling rating.
double GetInletTempExp(double A, double B, double Ti, double Tu, double TR, double TS, bool counterCurrent);

// Below this size of the exponent the factor E = exp(x) is taken as 1: the closed form then
// divides by (nearly) zero and the limit of equal terminal differences is exact to O(x).
inline constexpr double kEqualEndsExponent = 1e-9;

}  // namespace calc
