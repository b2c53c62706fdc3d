/*
 * Supplies the geometry the ratings build on: tube pitches by layout, Kern's shell-side
 * quantities, the flow arrangement, tube counts and flow limits per pass, and the liquid level
 * among flooded tubes. Most functions are short formulas chosen by a code that arrives as a
 * floating-point number and is compared with a tolerance. The liquid level is the longest path: it
 * finds the partly flooded row, turns the flooded share into a circle segment and solves that
 * segment's angle by bisection.
 */
#include "geometry.h"

#include <algorithm>
#include <cmath>

#include "alfae.h"
#include "basic/checked.h"
#include "basic/format.h"
#include "basic/rounding.h"
#include "calc/geometry.h"
#include "calc/status.h"
#include "property_query.h"

namespace folquin {

using basic::Div;
using calc::IsCode;

namespace {

double FlowArea(double d) {
    return d * d * kPi / 4.0;
}

bool IsCode2(double value, double code) {
    // Compared at two decimals, so 2.004 still counts as code 2.
    return basic::Round(value - code, 2) == 0;
}

// The smallest positive count of the passes.
double SmallestPositive(const PassCounts& c) {
    // 0 stands for nothing found yet; unused passes with a count of 0 are skipped, and only if no
    // count is positive is 0 returned.
    double smallest = 0.0;
    for (double x : c)
        if (x > 0 && (smallest == 0.0 || x < smallest)) smallest = x;
    return smallest;
}

}  // namespace

double Get_HTubePitch(double layout, double pitch, int32_t& lngErr, std::string& sErrMsg) {
    double result = -1.0;
    calc::Guarded("Get_HTubePitch", lngErr, sErrMsg, [&] {
        if (IsCode(layout, 1) || IsCode(layout, 2))
            result = pitch;
        else if (IsCode(layout, 3))
            result = pitch * 1.414;
        else if (IsCode(layout, 4))
            result = pitch * 1.732;
        else
            calc::BlockUnknownLayout(layout, lngErr, sErrMsg);
    });
    return result;
}

double Get_VTubePitch(double layout, double pitch, int32_t& lngErr, std::string& sErrMsg) {
    double result = -1.0;
    // An unknown layout returns the initial -1 with no status set; Get_HTubePitch is the one that
    // blocks it.
    calc::Guarded("Get_VTubePitch", lngErr, sErrMsg, [&] {
        if (IsCode(layout, 1))
            result = pitch * 0.866;
        else if (IsCode(layout, 2))
            result = pitch;
        else if (IsCode(layout, 3))
            result = pitch * 0.707;
        else if (IsCode(layout, 4))
            result = pitch * 0.5;
    });
    return result;
}

double Get_DE_KERN(double layout, double P, double D, int32_t& lngErr, std::string& sErrMsg) {
    double De = 0.0;
    // Four times the free area over the wetted perimeter, for a square cell with one whole tube or
    // a triangular cell with half a tube. For P 25 and D 19 that gives 22.9 and 17.3.
    calc::Guarded("Get_DE_KERN", lngErr, sErrMsg, [&] {
        if (IsCode2(layout, 2) || IsCode2(layout, 3))
            De = Div(4.0 * (P * P - kPi * D * D / 4.0), kPi * D);
        else if (IsCode2(layout, 1) || IsCode2(layout, 4))
            De = Div(4.0 * (P * P * std::sqrt(3.0) / 4.0 - kPi * D * D / 8.0), kPi * D / 2.0);
        else
            calc::Block(lngErr, sErrMsg, "W5100", basic::Round(layout, 1), calc::kUnset, 18);
    });
    return De;
}

double Get_Gs_KERN(double massFlow, double P, double D, const tShell& shell, double B, int32_t& lngErr,
                   std::string& sErrMsg) {
    double Gs = 0.0;
    // Only the gaps between the tubes pass flow: P 25 and D 19 leave 6 / 25 = 0.24 of the area
    // DINT * B.
    calc::Guarded("Get_Gs_KERN", lngErr, sErrMsg,
                  [&] { Gs = Div(massFlow, Div((P - D) * shell.DINT * B, P)); });
    return Gs;
}

// One refrigerant pass gives 0 with one tube pass and 1 with more; two give 2 with two tube
// passes, 3 with more and 0 with one. Another number of refrigerant passes gives -1.
int16_t GetFlowArrangement(double tubePasses, double refrigerantPasses) {
    if (IsCode(refrigerantPasses, 1)) {
        if (IsCode(tubePasses, 1)) return 0;
        return basic::Round(tubePasses, 3) > 1 ? 1 : 0;
    }
    if (IsCode(refrigerantPasses, 2)) {
        if (IsCode(tubePasses, 2)) return 2;
        return basic::Round(tubePasses, 3) > 2 ? 3 : 0;
    }
    return -1;
}

bool IsCounterCurrentFlow(double tubePasses, double flowDirection) {
    // Only a single tube pass with direction 0 is co-current; with more passes the direction is
    // not considered.
    return !(IsCode(tubePasses, 1) && IsCode(flowDirection, 0));
}

double GetNozzleConfigFactor(double refNozzleCfg) {
    return IsCode2(refNozzleCfg, 2) || IsCode2(refNozzleCfg, 4) ? 0.85 : 1.0;
}

double GetNarrowestPassTubes(double N, double n, const PassCounts& c) {
    if (n == 1) return N;
    // Without a first count the tubes are taken as evenly split over the passes.
    if (!(c[0] > 0)) return Div(N, n);
    return SmallestPositive(c);
}

double GetWidestPassTubes(double N, double n, const PassCounts& c) {
    if (n == 1) return N;
    if (!(c[0] > 0)) return Div(N, n);
    return std::max({c[0], c[1], c[2] > 0 ? c[2] : c[1], c[3] > 0 ? c[3] : c[1]});
}

double GetFlowFromVelocity(double velocity, double N, const PassCounts& c, double n, double d) {
    // The velocity is that of the widest pass, where the flow is slowest; narrower passes run
    // faster.
    return basic::Checked(FlowArea(d) * GetWidestPassTubes(N, n, c) * velocity);
}

double GetMaxTubeVelocityFlow(double d, double N, double n, double vmax, const PassCounts& c) {
    const double F0 = FlowArea(d) * Div(N, n) * vmax;
    // A first count of 0 means no counts were given, as for the narrowest pass.
    if (n == 1 || !(c[0] > 0)) return F0;
    // The narrowest pass reaches vmax first: counts of 22, 26, 26 and 26 average 25 tubes, but the
    // limit is set by the 22.
    const double F1 = FlowArea(d) * SmallestPositive(c) * vmax;
    return std::min(F0, F1);
}

double GetMaxTubeFlow(double vmaxTube, double vmaxNozzle, double N, const PassCounts& c, double n, double d,
                      double Dn) {
    return std::min(GetMaxTubeVelocityFlow(d, N, n, vmaxTube, c), FlowArea(Dn) * vmaxNozzle);
}

double GetTubeVelocityMultiPass(double V, double N, double nmin, double nmax, double n, double d, double vlo,
                                double vhi) {
    const double u = Div(V, FlowArea(d) * Div(N, n));
    if (!(n > 1 && nmax > nmin)) return u;
    const double x1 = nmax * vlo, x2 = nmin * vhi;
    // A straight line between two flows: vlo in the widest pass and vhi in the narrowest. With
    // nmax 26, nmin 22, vlo 1 and vhi 3 they are x1 = 26 and x2 = 66, so a flow of 46 tube areas
    // per second gives 1 + 20 * 2 / 40 = 2.
    return basic::Checked(vlo + (u * Div(N, n) - x1) * Div(vhi - vlo, x2 - x1));
}

void InitializeSubcParameters(double h, const tShell& shell, double& angle, double& area, int32_t& lngErr,
                              std::string& sErrMsg) {
    calc::Guarded("InitializeSubcParameters", lngErr, sErrMsg, [&] {
        const double R = shell.DINT / 2.0;
        // Angle and area of the circle segment filled to height h: h = R gives the angle pi and
        // half the circle.
        angle = 2.0 * ACos(1.0 - Div(h, R));
        area = R * R / 2.0 * (angle - std::sin(angle));
    });
}

double CalculateAngleFl(double Af, double D, int32_t& lngErr, std::string& sErrMsg) {
    double t = 0.0;
    calc::Guarded("CalculateAngleFl", lngErr, sErrMsg, [&] {
        // The reverse of the segment area formula: the angle t has to satisfy t - sin(t) = a. Half
        // a circle gives a = pi and t = pi, which is answered at once.
        const double a = Div(8.0 * Af, D * D);
        if (std::fabs(a - kPi) / kPi < 0.01) {
            t = kPi;
            return;
        }
        // The solution lies between a and pi, because sin(t) is positive below pi and negative
        // above it.
        double lower = std::min(a, kPi), upper = std::max(a, kPi);
        for (int i = 0; i < 26; ++i) {
            t = (lower + upper) / 2.0;
            const double s = std::sin(t);
            if (Div(std::fabs(s - (t - a)), std::fabs(s)) < 0.01) return;
            // Here t - sin(t) is still at or below a, so the angle must grow.
            if (s >= t - a)
                lower = t;
            else
                upper = t;
        }
        t = (lower + upper) / 2.0;
    });
    return t;
}

double CalculateLiquidHeight(const std::vector<double>& rows, double Nf, double D, double HL1, double pitch,
                             int32_t& lngErr, std::string& sErrMsg) {
    double level = calc::kUnset;
    calc::Guarded("CalculateLiquidHeight", lngErr, sErrMsg, [&] {
        std::size_t row = 0;
        double flooded = 0.0;
        if (rows.size() <= 1) {
            flooded = Nf;
        } else {
            double sum = 0.0;
            bool found = false;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const double below = sum;
                sum += rows[i];
                // A sum that meets Nf to three decimals floods this row completely, so rounding
                // noise cannot push the level into the next row.
                if (basic::Round(std::fabs(sum - Nf), 3) == 0) {
                    row = i;
                    flooded = rows[i];
                    found = true;
                    break;
                }
                if (sum > Nf) {
                    row = i;
                    // With rows of 10, 12 and 14 tubes and Nf 15, the second row holds 15 - 10 = 5
                    // flooded tubes, a share of 5 / 12.
                    flooded = Nf - below;
                    found = true;
                    break;
                }
            }
            if (!found) {
                row = 0;
                flooded = 0.0;
            }
        }
        // The row's flooded share is treated as the share of one tube's cross-section that lies
        // under liquid.
        const double Af = Div(flooded, basic::At(rows, row)) * kPi / 4.0 * D * D;
        int32_t status = 0;
        const double t = CalculateAngleFl(Af, D, status, sErrMsg);
        if (status > 0) {
            lngErr = status;
            return;
        }
        // HL1 is the height of the first row's tube axes: a half-flooded row has t = pi and puts
        // the level exactly on its own axes.
        level = HL1 + static_cast<double>(row) * pitch - D / 2.0 + D / 2.0 * (1.0 - std::cos(t / 2.0));
    });
    return level;
}

}  // namespace folquin
