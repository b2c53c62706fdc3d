#include "calc/lmtd_correction.h"

#include <cmath>

#include "basic/checked.h"
#include "basic/rounding.h"
#include "calc/geometry.h"
#include "calc/status.h"

namespace calc {

using basic::Div;
using basic::Log;
using basic::Round;
using basic::Sqrt;

int16_t GetFlowArrangement(double shellPasses, double tubePasses) {
    if (IsCode(shellPasses, 1)) {
        if (IsCode(tubePasses, 1)) return 0;
        return Round(tubePasses - 1, 3) > 0 ? 1 : 0;
    }
    if (IsCode(shellPasses, 2)) {
        if (IsCode(tubePasses, 2)) return 2;
        return Round(tubePasses - 2, 3) > 0 ? 3 : 0;
    }
    return -1;
}

namespace {

double S_of(double R) {
    return Sqrt(R * R + 1.0);
}

bool KnownArrangement(int16_t type) {
    return type >= 0 && type <= 3;
}

// Below this size P counts as 0: the first fluid hardly changes against the inlet difference.
constexpr double kNegligibleRatio = 0.0001;
// How far inside the asymptote of the F curves a P at or beyond the reachable maximum is evaluated.
constexpr double kInsideAsymptote = 0.0001;

// F of one shell pass with an even number of tube passes at R and P (classical closed form);
// `unityDigits` is the rounding at which R counts as 1.
double OneShellF(double R, double P, int unityDigits) {
    const double S = S_of(R);
    double c;
    if (Round(R - 1.0, unityDigits) == 0)
        c = Div(P, 1.0 - P);
    else
        c = Div(Log(Div(1.0 - R * P, 1.0 - P)), 1.0 - R);
    const double denominator = Div(1.0, S) * Log(Div(2.0 - (R + 1.0 - S) * P, 2.0 - (R + 1.0 + S) * P));
    return Div(c, denominator);
}

}  // namespace

TemperatureRatios GetTemperatureRatios(double T1, double T2, double T3, double T4) {
    TemperatureRatios r;
    // A first fluid that keeps its temperature, or changes it by a P that counts as 0, has R = 0
    // and P = 0: at P = 0 every R gives the same F, and R itself would be a division by zero or
    // out of range.
    const double span = T2 - T1;
    if (span == 0) return r;
    r.P = Div(span, T3 - T1);
    if (std::fabs(r.P) < kNegligibleRatio) {
        r.P = 0.0;
        return r;
    }
    r.R = Div(T3 - T4, span);
    if (std::fabs(r.R) < kNegligibleRatio) r.R = 0.0;
    return r;
}

double GetMaxP(int16_t type, double R) {
    const double S = S_of(R);
    if (type == 1) return Div(2.0, R + 1.0 + S);
    // type 3: two shells in series, each at its own one-shell maximum
    if (Round(R, 3) == 0) return 1.0;
    if (Round(R - 1.0, 3) == 0) return Div(4.0, std::sqrt(2.0) + 4.0);
    const double g = Div(S - R + 1.0, S + R - 1.0);
    return Div(g * g - 1.0, g * g - R);
}

double Get_TFactor_RP(int16_t type, double R, double& P, int32_t& lngErr, std::string& sErrMsg) {
    double F = 0.0;
    Guarded("Get_TFactor_RP", lngErr, sErrMsg, [&] {
        if (!KnownArrangement(type)) {
            Block(lngErr, sErrMsg, "W5001", int32_t{type}, kUnset, 18);
            return;
        }
        // A P that counts as 0 gives F = 1, its limit for every R, where the closed forms divide
        // 0 by 0.
        if (type == 0 || type == 2 || std::fabs(P) < kNegligibleRatio) {
            F = 1.0;
            return;
        }
        // On the asymptote F falls to zero: evaluate just inside the reachable range.  Every P from
        // that point on takes its F, so that F stays continuous in P: taken only from where P - Pmax
        // rounds to 0 at four decimals (half that distance), F fell towards zero between the two and
        // the clamp raised it again by several per cent, a jump in every capacity worked out with it.
        const double Pmax = GetMaxP(type, R);
        if (P >= Pmax - kInsideAsymptote) P = Pmax - kInsideAsymptote;
        if (type == 1) {
            F = OneShellF(R, P, 6);
            return;
        }
        // Two shells: the P of one shell that gives P over both in series.
        double P1;
        if (Round(R - 1.0, 3) == 0) {
            P1 = Div(P, 2.0 - P);
        } else {
            const double h = Div(R * P - 1.0, P - 1.0);
            P1 = Div(1.0 - Sqrt(h), R - Sqrt(h));
        }
        // Near R = 1 the balanced form of P1 can reach the asymptote of one shell at the true R,
        // where the logarithm of the one-shell form ends: evaluate just inside it there too.
        if ((R + 1.0 + S_of(R)) * P1 >= 2.0) P1 = GetMaxP(1, R) - kInsideAsymptote;
        F = OneShellF(R, P1, 3);
    });
    return lngErr > 0 ? 0.0 : F;
}

double Get_TFactor(int16_t type, double T1, double T2, double T3, double T4, int32_t& lngErr,
                   std::string& sErrMsg) {
    double F = 0.0;
    Guarded("Get_TFactor", lngErr, sErrMsg, [&] {
        TemperatureRatios r = GetTemperatureRatios(T1, T2, T3, T4);
        F = Get_TFactor_RP(type, r.R, r.P, lngErr, sErrMsg);
    });
    return lngErr > 0 ? 0.0 : F;
}

void CheckTFactor(int16_t severity, int16_t type, double T1, double T2, double T3, double T4, int32_t& lngErr,
                  std::string& sErrMsg) {
    Guarded("CheckTFactor", lngErr, sErrMsg, [&] {
        const TemperatureRatios r = GetTemperatureRatios(T1, T2, T3, T4);
        if (!KnownArrangement(type)) {
            Block(lngErr, sErrMsg, "W5001", int32_t{type}, kUnset, 18);
            return;
        }
        if (type == 0 || type == 2) return;
        const double Pmax = GetMaxP(type, r.R);
        if (!(r.P > Pmax)) return;
        const WrittenNumber value = Fixed(r.P, 3);
        const WrittenNumber limit = Fixed(Pmax, 3);
        if (severity <= 1)
            // A first pass may still move the temperatures: warn and keep what the list holds.
            sErrMsg = AddWarning(sErrMsg, "W0803", value, limit, 18);
        else
            Block(lngErr, sErrMsg, "W5802", value, limit, 18);
    });
}

}  // namespace calc
