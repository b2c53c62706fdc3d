/*
 * Computes tube friction and heat transfer independently of each other, choosing the correlation
 * by Re; only the friction side runs its arithmetic inside Guarded.
 */
#include "calc/smooth_tube.h"

#include "basic/checked.h"
#include "calc/status.h"

namespace calc {

using basic::Div;
using basic::Pow;

double Get_FF_SMOOTH(double Re, int32_t& lngErr, std::string& sErrMsg, const char* procedure) {
    double f = 0.0;
    Guarded(procedure, lngErr, sErrMsg, [&] {
        double darcy;
        // The branches do not meet at 2320: darcy steps from about 0.0276 to 0.0456 just above it.
        if (Re <= 2320)
            darcy = Div(64.0, Re);
        else if (Re <= 20000)
            darcy = Div(0.3164, Pow(Re, 0.25));
        else
            darcy = 0.0054 + Div(0.3964, Pow(Re, 0.3));
        f = darcy / 4.0;
    });
    return lngErr > 0 ? 0.0 : f;
}

namespace {

// Developing laminar flow at constant wall temperature.
double NuLaminar(double Re, double Pr, double d, double L) {
    const double Nu2 = 1.615 * Pow(Div(Re * Pr * d, L), 1.0 / 3.0);
    // For a very long tube Nu2 tends to 0, the 0.7 terms cancel and the result tends to 3.66.
    return Pow(Pow(3.66, 3) + Pow(0.7, 3) + Pow(Nu2 - 0.7, 3), 1.0 / 3.0);
}

// Turbulent flow with the friction factor of Konakov and the entrance term.
double NuTurbulent(double Re, double Pr, double d, double L, double (*log10)(double)) {
    // A Darcy-type factor, hence the division by 8 below; Re 10000 gives 5.64^-2, about 0.0314.
    const double xi = Pow(1.82 * log10(Re) - 1.64, -2.0);
    return Div((xi / 8.0) * (Re - 1000.0) * Pr,
               1.0 + 12.7 * basic::Sqrt(xi / 8.0) * (Pow(Pr, 2.0 / 3.0) - 1.0)) *
           (1.0 + Pow(Div(d, L), 2.0 / 3.0));
}

}  // namespace

double GnielinskiNusselt(double Re, double Pr, double d, double L, double (*log10)(double)) {
    if (Re < 2000) return NuLaminar(Re, Pr, d, L);
    if (Re > 3000) return NuTurbulent(Re, Pr, d, L, log10);
    const double lower = NuLaminar(2000.0, Pr, d, L);
    const double upper = NuTurbulent(3000.0, Pr, d, L, log10);
    // Both ends are taken at fixed Re, so the line meets its neighbours without a jump; Re 2500
    // gives their mean.
    return lower + (upper - lower) * (Re - 2000.0) / 1000.0;
}

}  // namespace calc
