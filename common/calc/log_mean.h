// The logarithmic mean of two terminal temperature differences, which both modules' mean
// differences take once they have judged the signs of the pair their own way.
#pragma once

#include <cmath>
#include <limits>

#include "basic/checked.h"

namespace calc {

// Closeness of two terminal differences below which the log mean is the first one (K).
inline constexpr double kEqualTerminalDifferences = 0.01;

// Whether two terminal differences have opposite signs (the streams' temperatures cross), judged on
// the signs themselves: their product underflows to 0 for differences as small as 1E-200.  A zero or
// a NaN difference has no sign here.
[[gnu::always_inline]] inline bool OppositeSigns(double a, double b) {
    return (a < 0 && b > 0) || (a > 0 && b < 0);
}

// (a - b) / ln(a / b) of two differences of 0 or more; a when they lie within 0.01 K of each
// other.  A zero difference beside another one gives 0, the limit of the mean; a ratio of the two
// beyond the Double range is taken as the difference of their logarithms.  A NaN or infinite
// difference raises Overflow.
inline double LogMean(double a, double b) {
    if (std::fabs(a - b) <= kEqualTerminalDifferences) return a;
    const double ratio = a / b;
    if (ratio > 0 && ratio <= std::numeric_limits<double>::max()) [[likely]]
        return basic::Checked((a - b) / std::log(ratio));
    return basic::Checked((a - b) / (std::log(a) - std::log(b)));
}

}  // namespace calc
