#include "alfai_single_phase.h"

#include <cmath>

#include "basic/checked.h"
#include "basic/format.h"
#include "basic/rounding.h"
#include "calc/geometry.h"
#include "calc/plain_limit.h"
#include "calc/smooth_tube.h"
#include "calc/status.h"
#include "declare.h"
#include "input_domains.h"
#include "property_query.h"
#include "st_evap_inside.h"

namespace meridel {

using basic::Div;
using basic::Pow;

// Kept out of line: inlined into the single-phase coefficient, its guarded body costs more to set
// up there than the call.
[[gnu::noinline]] double Get_ALFAIG_Smooth_DittusBoelter(double k, double d, double Re, double Pr,
                                                         int32_t& lngErr, std::string& sErrMsg) {
    double alpha = 0.0;
    calc::Guarded("Get_ALFAIG_Smooth_DittusBoelter", lngErr, sErrMsg, [&] {
        calc::WarnBeyondPlainLimit(Re < 10000, sErrMsg, "W0505", calc::Fixed(Re, 1), int16_t{10000}, 18);
        alpha = 0.023 * Pow(Re, 0.8) * Pow(Pr, 0.4) * Div(k, d);
    });
    return lngErr > 0 ? 0.0 : alpha;
}

double Get_ALFAIG_Smooth_Gnielinski(double k, double d, double Re, double Pr, double L, int32_t& lngErr,
                                    std::string& sErrMsg) {
    double alpha = 0.0;
    calc::Guarded("Get_ALFAIG_Smooth_Gnielinski", lngErr, sErrMsg, [&] {
        const double Nu = calc::GnielinskiNusselt(Re, Pr, d, L, &Log10);
        alpha = Nu * Div(k, d);
    });
    return lngErr > 0 ? 0.0 : alpha;
}

double Get_ALFAIG_Rippled_Gnielinski(double k, double d, double Re, double Pr, std::string& sErrMsg) {
    calc::WarnBeyondPlainLimit(Re < 2300, sErrMsg, "W0507", calc::Fixed(Re, 1), int16_t{2300}, 18);
    const double F = 0.308 * Pow(Re, -0.33) / 2.0;
    const double Nu = Div(F * (Re - 1000.0) * Pr, 1.0 + 12.7 * basic::Sqrt(F) * (Pow(Pr, 0.666) - 1.0));
    return Nu * Div(k, d);
}

double Calculate_ALFAIsuph(double m, double G, double /*rho*/, double cp, double k, double mu, double d,
                           const tTubeSurface& inner, double Si, double L, int32_t& lngErr,
                           std::string& sErrMsg) {
    double alpha = 0.0;
    calc::Guarded("Calculate_ALFAIsuph", lngErr, sErrMsg, [&] {
        const double Pr = Div(mu * cp, k);
        const bool perSurface = basic::Round(Si, 3) > 0;
        if (IsSwitch(m, 0) || IsSwitch(m, 1)) {
            const double Re = Div(d * G, mu);
            alpha = IsSwitch(m, 0) ? Get_ALFAIG_Smooth_DittusBoelter(k, d, Re, Pr, lngErr, sErrMsg)
                                   : Get_ALFAIG_Smooth_Gnielinski(k, d, Re, Pr, L, lngErr, sErrMsg);
            if (lngErr > 0) return;
            if (perSurface) alpha = Div(alpha * kPi * d, Si);
        } else if (IsSwitch(m, 2)) {
            const double dm = GetMeanValue(2, 1, d, inner.dblDBase);
            const double Re = Div(dm * G, mu);
            alpha = Get_ALFAIG_Rippled_Gnielinski(k, dm, Re, Pr, sErrMsg);
            alpha = perSurface ? Div(alpha * kPi * dm, Si) : Div(alpha * dm, d);
        } else {
            calc::Block(lngErr, sErrMsg, "W5506", calc::Fixed(m, 1), calc::kUnset, 18);
        }
    });
    return lngErr > 0 ? 0.0 : alpha;
}

}  // namespace meridel

using namespace meridel;

void cSTEvapInside::CalculateALFAIsuph(Doubles& dblIN, Doubles& dblOUT, int32_t& lngErr,
                                       std::string& sErrMsg) {
    calc::Guarded("CalculateALFAIsuph", lngErr, sErrMsg, [&] {
        // The base diameter gives the tube length as well.
        calc::RequirePositiveGeometry({basic::At(dblIN, 4), basic::At(dblIN, 5)});
        if (BlockVapourCoefficientOutsideDomains(dblIN, lngErr, sErrMsg)) return;
        const double T = basic::At(dblIN, 1);
        const double G = basic::At(dblIN, 2);
        tTubeSurface inner;
        inner.dblDBase = basic::At(dblIN, 4);
        const double L = 200.0 * inner.dblDBase;
        const double d = basic::At(dblIN, 5);
        const double Si = basic::At(dblIN, 6);
        const double m = basic::At(dblIN, 7);
        // Saturated vapour at T on the tube side.
        const double P = GP(0, T, kNotGiven, 1, 2);
        const double rho = GP(3, kNotGiven, P, 1, 2);
        const double mu = GP(9, kNotGiven, P, 1, 2) / 1000.0;
        const double k = GP(5, kNotGiven, P, 1, 2);
        const double cp = GP(7, kNotGiven, P, 1, 2);
        const double alpha = Calculate_ALFAIsuph(m, G, rho, cp, k, mu, d, inner, Si, L, lngErr, sErrMsg);
        if (lngErr <= 0) basic::At(dblOUT, 0) = alpha;
    });
}
