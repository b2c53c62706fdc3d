// The cases of a closed-form inversion that gives the refrigerant temperature at which the log-mean
// temperature difference is a required A / B, and their check: the log-mean difference worked out
// again at the result.  Shared by the condensing (calc) and the evaporating (meridel) inversion.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

namespace lmtd_test {

// Log-mean of two terminal differences of the same sign.
inline double Lmtd(double d1, double d2) {
    return d1 == d2 ? d1 : (d1 - d2) / std::log(d1 / d2);
}

// Required difference A / B; secondary fluid in at Ti, out at Tu; refrigerant ends TR and TS (the
// result replaces TR, the span TR - TS is kept); counter- or co-current flow.
struct Case {
    const char* name;
    double A, B, Ti, Tu, TR, TS;
    bool counterCurrent;
};

// For each case the result T of invert(A, B, Ti, Tu, TR, TS, counterCurrent) gives A / B as
// lmtdAt(case, T).
template <std::size_t N, class Invert, class LmtdAt>
void ExpectRequiredLogMean(const Case (&cases)[N], Invert invert, LmtdAt lmtdAt) {
    for (const auto& c : cases) {
        const double T = invert(c.A, c.B, c.Ti, c.Tu, c.TR, c.TS, c.counterCurrent);
        EXPECT_NEAR(lmtdAt(c, T), c.A / c.B, 1e-9) << c.name;
    }
}

}  // namespace lmtd_test
