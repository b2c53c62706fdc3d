#include "evaporator_corrections.h"

#include <algorithm>

#include "basic/checked.h"
#include "basic/format.h"
#include "basic/rounding.h"
#include "calc/interpolate_table.h"
#include "calc/plain_limit.h"
#include "calc/shown_limit.h"
#include "calc/status.h"

namespace meridel {

using basic::Pow;
using calc::InterpolateTable;

bool IsCorrectedFluid(int32_t code) {
    static constexpr int32_t kCodes[] = {52,   53,   55,   58,   63,   81,   5075, 5117,
                                         5118, 5127, 5132, 5136, 5140, 5141, 5158};
    return std::find(std::begin(kCodes), std::end(kCodes), code) != std::end(kCodes);
}

namespace {

double SizeVariable(double tubeCount, double tubeLength, const tShellPitch& pitch) {
    return tubeCount * tubeLength * pitch.dblDShell * pitch.dblDShell;
}

}  // namespace

double GetLowTempCorrection10(double X) {
    const double Y = std::clamp(X, 1.0, 1200.0);
    return 1.2833 * Pow(Y, -0.0639);
}

double GetLowTempCorrection20(double X) {
    if (X < 39) return 1.2434 - 0.0063 * X;
    if (X < 530) return 1.0;
    return 4.4773 * Pow(std::min(X, 1200.0), -0.245);
}

double GetLowTempCorrection30(double X) {
    if (X < 39) return 1.3363 - 0.0087 * X;
    if (X < 530) return 1.0;
    return 14.101 * Pow(std::min(X, 1200.0), -0.425);
}

double GetLowTempCorrection40(double X) {
    if (X < 39) return 1.3114 - 0.0038 * X;
    if (X < 58) return 1.3114 - 0.0038 * 39;
    const double Y = std::min(X, 1200.0);
    return -1.3626e-9 * Y * Y * Y + 1.8126e-6 * Y * Y - 0.00097208 * Y + 1.1808;
}

double GetLowTempCorrection(double tubeCount, double tubeLength, const tShellPitch& pitch, double T,
                            float sngSwitch, float& out) {
    out = 1.0f;
    if (sngSwitch >= 0 || T >= -5) return 1.0;
    const double X = SizeVariable(tubeCount, tubeLength, pitch);
    if (T <= -40) return GetLowTempCorrection40(X);
    if (T >= -10) return InterpolateTable(-5, -10, 1.0, GetLowTempCorrection10(X), T);
    if (T >= -20) return InterpolateTable(-10, -20, GetLowTempCorrection10(X), GetLowTempCorrection20(X), T);
    if (T >= -30) return InterpolateTable(-20, -30, GetLowTempCorrection20(X), GetLowTempCorrection30(X), T);
    return InterpolateTable(-30, -40, GetLowTempCorrection30(X), GetLowTempCorrection40(X), T);
}

namespace {

// One quality row of the fluid correction over the tube length: values at 2.4, 2.9 and 3.4 m,
// constant outside.
double LengthRow(double v24, double v29, double v34, double L) {
    if (L <= 2.4) return v24;
    if (L <= 2.9) return InterpolateTable(2.4, 2.9, v24, v29, L);
    if (L < 3.4) return InterpolateTable(2.9, 3.4, v29, v34, L);
    return v34;
}

}  // namespace

double GetEvapCorrectionByFluid(float sngSwitch, int32_t code, double x, double /*unused*/, double L) {
    if (basic::Round(sngSwitch, 2) <= 0 || !IsCorrectedFluid(code) || x <= 0.25) return 1.0;
    const double row25 = LengthRow(1.0, 1.0, 1.0, L);
    const double row30 = LengthRow(0.84, 0.89, 1.0, L);
    const double row35 = LengthRow(0.74, 0.78, 1.0, L);
    if (x > 0.35) return row35;
    if (x > 0.3) return InterpolateTable(0.30, 0.35, row30, row35, x);
    return InterpolateTable(0.25, 0.30, row25, row30, x);
}

double GetEvapCapacityFactor(double G, double dutyRatio, double T, int32_t code) {
    if (code == 48) {
        // The maker's law for this refrigerant, with its jump at -7 C kept as fitted.
        if (T >= -20 && T < -7) return 0.0013 * T * T + 0.0533 * T + 1.312;
        if (T < -40) return 0.0015 * (-40) + 0.7787;
        return 0.0015 * T + 0.7787;
    }
    double F = 1.0;
    if (T < -3.5) {
        const double g = G * dutyRatio;
        double y;
        if (g >= 165)
            y = 1.0;
        else if (g > 75)
            y = 0.003472 * g + 0.42708;
        else
            y = 0.0055 * g + 0.275;
        F = T < -7 ? y : InterpolateTable(-3.5, -7, 1.0, y, T);
    }
    double Z;
    if (T >= -10)
        Z = 1.0;
    else if (T > -20)
        Z = 1.0 - ((-10 - T) / 10.0) * (1.0 - 0.9);
    else
        Z = 0.9;
    return Z * F;
}

double GetMassFluxFactor(double G, double Tm, int32_t /*code*/, float sngSwitch, int32_t& lngErr,
                         std::string& sErrMsg) {
    lngErr = 0;
    if (sngSwitch >= 0 || Tm > 0) return 1.0;
    const double unset = static_cast<double>(calc::kUnset);
    if (calc::BlockBeyondPlainLimit(G < 35, lngErr, sErrMsg, "W5800", calc::Restated(G, 1), int16_t{35},
                                    39) ||
        calc::BlockBeyondPlainLimit(G > 250, lngErr, sErrMsg, "W5801", calc::Restated(G, 1), int16_t{250},
                                    39))
        return unset;
    double y;
    if (G < 80) {
        y = 1.233514 - 0.0002602004 * G - 1.992393e-5 * G * G;
        // The warnings of the curve's ends join the list without losing what it holds.  The
        // branch goes by the mass flux as computed, the item by the mass flux as written.
        calc::WarnBeyondPlainLimit(true, sErrMsg, "W0800", calc::Restated(G, 1), int16_t{80}, 39);
    } else if (G <= 165) {
        y = 1.476389 - 0.005994753 * G + 1.380873e-5 * G * G;
    } else {
        const double Y = std::min(G, 200.0);
        y = 1.267696 - 0.003338661 * Y + 5.37669e-6 * Y * Y;
        calc::WarnBeyondPlainLimit(true, sErrMsg, "W0801", calc::Restated(G, 1), int16_t{165}, 39);
    }
    if (Tm <= -10.5) return y;
    return InterpolateTable(0, -10.5, 1.0, y, Tm);
}

double GetSizeCorrection(double tubeCount, double tubeLength, const tShellPitch& pitch, float sngSwitch) {
    const double X = SizeVariable(tubeCount, tubeLength, pitch);
    if (sngSwitch >= 0 || X <= 34 || X >= 1200) return 1.0;
    if (X <= 38) return 1.425 - 0.0125 * X;
    return 0.95 *
           (7.3478e-13 * Pow(X, 4) - 2.8109e-9 * Pow(X, 3) + 3.5855e-6 * X * X - 0.0015194 * X + 0.98252);
}

double ApplyLinearDerating(double value, float c, int32_t& /*lngErr*/, std::string& /*sErrMsg*/) {
    if (c < 38) return value * (1.0 - c * (1.0 - 0.82) / 38.0);
    return value * 0.82;
}

double CalculateK_Corr(float q, double factor, float selector, int32_t code, int32_t& lngErr,
                       std::string& sErrMsg) {
    double result = 0.0;
    calc::Guarded("CalculateK_Corr", lngErr, sErrMsg, [&] {
        if (selector - 1.0f < 0.0f) {
            result = 1.0;
            return;
        }
        if (IsCorrectedFluid(code)) {
            result = factor;
            return;
        }
        struct Set {
            double a2, a1, a0, P, s;
        };
        static constexpr Set kB{-0.0005724675, 0.02874526, 0.7553252, 1.015, -0.008238539};
        static constexpr Set kC{-0.001005488, 0.05048848, 0.6179045, 1.074, -0.01447025};
        static constexpr Set kDefault{-0.00141649, 0.0711261, 0.4874713, 1.13, -0.020385103};
        static constexpr int32_t kCodesB[] = {5023, 5037, 5135, 5142, 5144, 5146, 5147};
        static constexpr int32_t kCodesC[] = {5131, 5133, 5134, 5137, 5143, 5145};
        const auto in = [code](const auto& list) {
            return std::find(std::begin(list), std::end(list), code) != std::end(list);
        };
        const Set& c = in(kCodesB) ? kB : in(kCodesC) ? kC : kDefault;
        // The factor relative to the plateau scales the whole curve.
        const double R = basic::Round(factor - c.P, 4) != 0 ? basic::Div(factor, c.P) : 1.0;
        if (calc::BlockBeyond(q < 3, lngErr, sErrMsg, "W5578", calc::Fixed(q, 2), calc::Fixed(3.0, 2), 46) ||
            calc::BlockBeyond(q > 30, lngErr, sErrMsg, "W5579", calc::Fixed(q, 2), calc::Fixed(30.0, 2), 46))
            return;
        const double qd = q;
        double K;
        if (q < 11.8f)
            K = c.a2 * qd * qd + c.a1 * qd + c.a0;
        else if (q <= 17.4f)
            K = c.P;
        else
            K = c.P + c.s * (qd - static_cast<double>(17.4f));
        result = K * R;
    });
    return lngErr > 0 ? 0.0 : result;
}

}  // namespace meridel
