#include "calc/temperature_inversion.h"

#include <cmath>

#include "basic/checked.h"

namespace calc {

double GetInletTempExp(double A, double B, double Ti, double Tu, double TR, double TS, bool counterCurrent) {
    const double a = basic::Div(A, B);
    if (counterCurrent) {
        const double x = basic::Div((Tu - Ti) - (TR - TS), a);
        if (std::fabs(x) < kEqualEndsExponent) return basic::Checked(Tu + a);
        return ExpWeighted(x, Tu, TR - TS + Ti);
    }
    const double x = basic::Div((TR - TS) + (Tu - Ti), a);
    if (std::fabs(x) < kEqualEndsExponent) return basic::Checked(Ti + a);
    return ExpWeighted(x, TR - TS + Tu, Ti);
}

}  // namespace calc
