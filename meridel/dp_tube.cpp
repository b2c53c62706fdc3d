#include "dp_tube.h"

#include <algorithm>
#include <cmath>

#include "basic/checked.h"
#include "basic/format.h"
#include "basic/rounding.h"
#include "calc/geometry.h"
#include "calc/smooth_tube.h"
#include "calc/status.h"
#include "declare.h"
#include "input_domains.h"
#include "nozzle_coefficients.h"
#include "property_query.h"
#include "refrigerant_named.h"
#include "st_evap_inside.h"

namespace meridel {

using basic::At;
using basic::Div;
using basic::Pow;

namespace {

// Homogeneous density and viscosity of the two phases at quality x.
double RhoH(double x, double rho_v, double rho_l) {
    return Div(1.0, Div(1.0 - x, rho_l) + Div(x, rho_v));
}
double MuH(double x, double mu_v, double mu_l) {
    return Div(1.0, Div(1.0 - x, mu_l) + Div(x, mu_v));
}

// Fanning friction factor of one phase flowing alone in the friction steps.
double FanningAlone(double Re) {
    return Re < kTurbulentAloneRe ? Div(16.0, Re) : 0.079 * Pow(Re, -0.25);
}

}  // namespace

AloneReynolds AloneReynoldsAt(double d, double G, const tRefPhysProps& props) {
    return {Div(d * G, props.dblMuBub), Div(d * G, props.dblMuDew)};
}

double Get_FX_Cavallini(double G, double x, double rho_v, double mu_v, double rho_l, double mu_l,
                        double sigma, double d, double fGO, double fLO, int32_t& lngErr,
                        std::string& sErrMsg) {
    double gradient = 0.0;
    calc::Guarded("Get_FX_Cavallini", lngErr, sErrMsg, [&] {
        const double rhoH = RhoH(x, rho_v, rho_l);
        const double We = Div(G * G * d, rhoH * sigma);
        const double Fr = Div(G * G, rhoH * rhoH * kG * d);
        const double E = Pow(1.0 - x, 2) + x * x * Div(rho_l * fGO, rho_v * fLO);
        const double F = Pow(x, 0.78) * Pow(1.0 - x, 0.224);
        const double muRatio = Div(mu_v, mu_l);
        const double H = Pow(Div(rho_l, rho_v), 0.91) * Pow(muRatio, 0.19) * Pow(1.0 - muRatio, 0.7);
        // Friedel's multiplier with the maker's fitted constant 3.23.
        const double phi2 = E + Div(3.23 * F * H, Pow(Fr, 0.045) * Pow(We, 0.035));
        gradient = phi2 * Div(4.0 * fLO * G * G, 2.0 * rho_l * d);
    });
    return lngErr > 0 ? 0.0 : gradient;
}

double Get_DP2ph_Cavallini(bool twoPhaseNozzles, double method, double xin, double xout, double n, double G,
                           double rho_v, double mu_v, double rho_l, double mu_l, double sigma, double L,
                           double d, double h, double beta, double kf, int32_t& lngErr,
                           std::string& sErrMsg) {
    double dp = 0.0;
    calc::Guarded("Get_DP2ph_Cavallini", lngErr, sErrMsg, [&] {
        RequireWholeStepCount(n);
        double fLO = FanningAlone(Div(d * G, mu_l));
        double fGO = FanningAlone(Div(d * G, mu_v));
        if (!IsSwitch(method, 0)) {
            // Enhanced tube: never below the fully rough friction factor of its fins.
            const double cr = twoPhaseNozzles ? 0.3 : 0.18;
            const double e = Div(h, d) * Div(cr, std::cos(beta * kPi / 180.0) + 0.1);
            const double fr = Div(1.0, 4.0 * Pow(1.74 - 2.0 * Log10(2.0 * e), 2));
            fLO = std::max(fLO, fr);
            fGO = std::max(fGO, fr);
        }
        fLO *= kf;
        fGO *= kf;
        // Gradients at the midpoints of n equal quality steps.
        const double dx = (xout - xin) / n;
        double x = xin - dx / 2.0;
        double sum = 0.0;
        for (int32_t i = 1;; ++i) {
            x += dx;
            const double gradient =
                Get_FX_Cavallini(G, x, rho_v, mu_v, rho_l, mu_l, sigma, d, fGO, fLO, lngErr, sErrMsg);
            if (lngErr > 0) return;
            sum += (L / n) * gradient;
            if (i == n) break;
        }
        dp = sum;
    });
    return lngErr > 0 ? 0.0 : dp;
}

double Get_DPtube2ph(bool twoPhaseNozzles, double method, double xin, double xout, double n, double G,
                     double L, const tRefPhysProps& p, const tTubeSurface& inner, double kf, int32_t& lngErr,
                     std::string& sErrMsg) {
    double dp = 0.0;
    calc::Guarded("Get_DPtube2ph", lngErr, sErrMsg, [&] {
        if (IsSwitch(method, 0) || IsSwitch(method, 1))
            dp = Get_DP2ph_Cavallini(twoPhaseNozzles, method, xin, xout, n, G, p.dblRhoDew, p.dblMuDew,
                                     p.dblRhoBub, p.dblMuBub, p.dblSigmaBub, L, inner.dblDTip,
                                     inner.dblFinHeight, inner.dblHelixAngle, kf, lngErr, sErrMsg);
        else
            calc::Block(lngErr, sErrMsg, "W5508", calc::Fixed(method, 1), calc::kUnset, 18);
    });
    return lngErr > 0 ? 0.0 : dp;
}

double Get_VoidFraction(double x, double G, double d, double rho_v, double rho_l, double sigma,
                        int32_t& lngErr, std::string& sErrMsg) {
    double eps = 0.0;
    calc::Guarded("Get_VoidFraction", lngErr, sErrMsg, [&] {
        if (x == 1) {
            eps = 1.0;
            return;
        }
        if (x == 0) return;
        // Rouhani-Axelsson drift flux: drift velocity term and distribution parameter.
        const double U = 1.18 * (1.0 - x) * Pow(Div(kG * sigma * (rho_l - rho_v), rho_l * rho_l), 0.25) *
                         Div(rho_v * rho_l, G);
        const double mx = (1.0 - x) * rho_v + x * rho_l;
        const double C0 = 1.0 + 0.2 * (1.0 - x) * Pow(Div(rho_l * rho_l * kG * d, G * G), 0.25);
        const double o = Div(x * rho_l / 0.1 - U, mx);
        const double C = C0 < o ? C0 : (C0 + o) / 2.0;
        eps = Div(x * rho_l, U + mx * C);
    });
    return lngErr > 0 ? 0.0 : eps;
}

double Get_DPtube_A(double xin, double xout, double G, const tRefPhysProps& p, const tTubeSurface& inner,
                    int32_t& lngErr, std::string& sErrMsg) {
    double dp = 0.0;
    calc::Guarded("Get_DPtube_A", lngErr, sErrMsg, [&] {
        // Pure liquid or pure vapour at an end has no slip to speak of: stay just inside.
        const auto inside = [](double x) {
            if (basic::Round(x, 3) == 0) return 0.01;
            if (basic::Round(x, 3) == 1) return 0.99;
            return x;
        };
        xin = inside(xin);
        xout = inside(xout);
        const double d = inner.dblDTip, rho_v = p.dblRhoDew, rho_l = p.dblRhoBub, sigma = p.dblSigmaBub;
        const auto momentum = [&](double x) {
            const double eps = Get_VoidFraction(x, G, d, rho_v, rho_l, sigma, lngErr, sErrMsg);
            if (lngErr > 0) return 0.0;
            return Div(x * x, eps * rho_v) + Div(Pow(1.0 - x, 2), (1.0 - eps) * rho_l);
        };
        const double out = momentum(xout);
        if (lngErr > 0) return;
        const double in = momentum(xin);
        if (lngErr > 0) return;
        dp = G * G * (out - in);
    });
    return lngErr > 0 ? 0.0 : dp;
}

double Get_DP2ph_Expansion(double x, double rho_v, double rho_l, double s, double G, int32_t& lngErr,
                           std::string& sErrMsg) {
    double dp = 0.0;
    calc::Guarded("Get_DP2ph_Expansion", lngErr, sErrMsg, [&] {
        dp = Div(G * G, rho_l) * (1.0 + (Div(rho_l, rho_v) - 1.0) * (x * x + 0.25 * x * (1.0 - x))) * s *
             (s - 1.0);
    });
    return lngErr > 0 ? 0.0 : dp;
}

double Get_DP2ph_Contraction(double x, double rho_v, double rho_l, double s, double G, int32_t& lngErr,
                             std::string& sErrMsg) {
    double dp = 0.0;
    calc::Guarded("Get_DP2ph_Contraction", lngErr, sErrMsg, [&] {
        const double Cc = Div(1.0, 1.0 + 0.639 * basic::Sqrt(1.0 - s));
        dp = Div(G * G * (Pow(Div(1.0, Cc) - 1.0, 2) + 1.0 - s * s), 2.0 * RhoH(x, rho_v, rho_l));
    });
    return lngErr > 0 ? 0.0 : dp;
}

double Get_DPtube_InOut(bool contraction, bool uTube, const tRefPhysProps& p, double xin, double xout,
                        double s, double G, double passes, int32_t& lngErr, std::string& sErrMsg) {
    double dp = 0.0;
    calc::Guarded("Get_DPtube_InOut", lngErr, sErrMsg, [&] {
        if (IsSwitch(passes, 1)) return;
        const double xm = (xin + xout) / 2.0;
        const double one = contraction
                               ? Get_DP2ph_Contraction(xm, p.dblRhoDew, p.dblRhoBub, s, G, lngErr, sErrMsg)
                               : Get_DP2ph_Expansion(xm, p.dblRhoDew, p.dblRhoBub, s, G, lngErr, sErrMsg);
        if (lngErr > 0) return;
        // Headers between passes: a U-tube bundle turns in its bends, not in a header.
        dp = one * (uTube ? passes / 2.0 - 1.0 : passes - 1.0);
    });
    return lngErr > 0 ? 0.0 : dp;
}

double Get_DPtube_Bend(bool uTube, const tRefPhysProps& p, double xin, double xout, double G, double passes,
                       double Kb, int32_t& lngErr, std::string& sErrMsg) {
    double dp = 0.0;
    calc::Guarded("Get_DPtube_Bend", lngErr, sErrMsg, [&] {
        if (IsSwitch(passes, 1)) return;
        const double xm = (xin + xout) / 2.0;
        dp = Div(G * G * Kb, 2.0 * RhoH(xm, p.dblRhoDew, p.dblRhoBub)) *
             ((uTube ? passes / 2.0 : passes) - 1.0);
    });
    return lngErr > 0 ? 0.0 : dp;
}

double Get_DPtube_BendU(bool uTube, const tRefPhysProps& p, double xin, double xout, double G, double passes,
                        double rb, int32_t& lngErr, std::string& sErrMsg) {
    double dp = 0.0;
    calc::Guarded("Get_DPtube_BendU", lngErr, sErrMsg, [&] {
        if (!uTube) return;
        const double xm = (xin + xout) / 2.0;
        const double r = Div(p.dblRhoDew, p.dblRhoBub);
        const double phi = Pow(xm, 2.276) + Pow(1.0 - xm, 0.333) * (r + 3.0 * xm * (1.0 - r));
        const double zeta = 0.25 * Pow(rb, -0.55);
        dp = (passes / 2.0) * Div(G * G, 2.0 * p.dblRhoDew) * phi * zeta;
    });
    return lngErr > 0 ? 0.0 : dp;
}

double Get_DP2ph(bool twoPhaseNozzles, double xin, double xout, double L, double G, double massFlow,
                 double nozzles, double passes, double n, double rb, double dpIn, double dn, double s1,
                 double s2, double method, const tCalcOptions& options, const tRefPhysProps& p,
                 const tTubeSurface& inner, std::vector<double>& result, double kf, double Kb,
                 int32_t& lngErr, std::string& sErrMsg) {
    double total = 0.0;
    calc::Guarded("Get_DP2ph", lngErr, sErrMsg, [&] {
        const bool u = IsSwitch(options.dblUTube, 1);
        const double Gn = Div(Div(massFlow, nozzles), kPi * dn * dn / 4.0);
        double Ren, velocity, outlet, contraction = 0.0, inletNozzle = 0.0;
        if (twoPhaseNozzles) {
            const double rhoH = RhoH(xin, p.dblRhoDew, p.dblRhoBub);
            Ren = Div(Gn * dn, MuH(xin, p.dblMuDew, p.dblMuBub));
            velocity = Div(Gn, rhoH);
            outlet = Get_DP2ph_Expansion(xin, p.dblRhoDew, p.dblRhoBub, s2, Gn, lngErr, sErrMsg);
            if (lngErr > 0) return;
            contraction = Get_DP2ph_Contraction(xin, p.dblRhoDew, p.dblRhoBub, s1, G, lngErr, sErrMsg);
            if (lngErr > 0) return;
        } else {
            // Condensed liquid through single-phase nozzles.
            const double rho = p.dblRhoBubOut, mu = p.dblMuBubOut;
            double K = 0.0;
            inletNozzle = Get_DPnozzle_IN(Div(dpIn * G, mu), Div(G, rho), rho, s1, K, lngErr, sErrMsg);
            if (lngErr > 0) return;
            Ren = Div(Gn * dn, mu);
            velocity = Div(Gn, rho);
            outlet = Get_DPnozzle_OUT(Ren, velocity, rho, s2, K, lngErr, sErrMsg);
            if (lngErr > 0) return;
        }
        const double headerC = Get_DPtube_InOut(true, u, p, xin, xout, s1, G, passes, lngErr, sErrMsg);
        if (lngErr > 0) return;
        const double headerE = Get_DPtube_InOut(false, u, p, xin, xout, s1, G, passes, lngErr, sErrMsg);
        if (lngErr > 0) return;
        const double bendU = Get_DPtube_BendU(u, p, xin, xout, G, passes, rb, lngErr, sErrMsg);
        if (lngErr > 0) return;
        const double bend = Get_DPtube_Bend(u, p, xin, xout, G, passes, Kb, lngErr, sErrMsg);
        if (lngErr > 0) return;
        const double friction =
            Get_DPtube2ph(twoPhaseNozzles, method, xin, xout, n, G, L, p, inner, kf, lngErr, sErrMsg);
        if (lngErr > 0) return;
        const double acceleration = Get_DPtube_A(xin, xout, G, p, inner, lngErr, sErrMsg);
        if (lngErr > 0) return;
        total =
            contraction + outlet + headerC + headerE + inletNozzle + bendU + bend + friction + acceleration;
        const double parts[] = {total,   outlet, velocity, Ren,      Gn,           contraction, headerC,
                                headerE, bendU,  bend,     friction, acceleration, inletNozzle};
        for (int i = 0; i < 13; ++i) At(result, i) = parts[i];
    });
    return lngErr > 0 ? 0.0 : total;
}

double Get_FF_Smooth_Blasius(double Re, int32_t& lngErr, std::string& sErrMsg) {
    return calc::Get_FF_SMOOTH(Re, lngErr, sErrMsg, "Get_FF_Smooth_Blasius");
}

double Get_FF_Rippled_Mori(double Re, int32_t& lngErr, std::string& sErrMsg) {
    double f = 0.0;
    calc::Guarded("Get_FF_Rippled_Mori", lngErr, sErrMsg, [&] { f = 0.308 * Pow(Re, -0.33); });
    return lngErr > 0 ? 0.0 : f;
}

double Get_DPTubeSuph(double method, double L, double d, double dBase, double G, double rho, double mu,
                      double& f, double& Re, int32_t& lngErr, std::string& sErrMsg) {
    double dp = 0.0;
    calc::Guarded("Get_DPTubeSuph", lngErr, sErrMsg, [&] {
        if (!(basic::Round(L, 3) > 0)) return;
        double de, ff, re;
        if (IsSwitch(method, 0)) {
            de = d;
            re = Div(de * G, mu);
            ff = Get_FF_Smooth_Blasius(re, lngErr, sErrMsg);
        } else if (IsSwitch(method, 1)) {
            de = GetMeanValue(2, 1, d, dBase);
            re = Div(de * G, mu);
            ff = Get_FF_Rippled_Mori(re, lngErr, sErrMsg);
        } else {
            calc::Block(lngErr, sErrMsg, "W5507", calc::Fixed(method, 1), calc::kUnset, 18);
            return;
        }
        f = ff;
        Re = re;
        if (lngErr < 1) dp = 4.0 * ff * Div(L, de) * Div(G * G, 2.0 * rho);
    });
    return lngErr > 0 ? 0.0 : dp;
}

double Get_DPsh(bool inletFirst, double G, double massFlow, double nozzles, double dp, double dn, double d,
                double dBase, double L, double rho, double mu, double method, double s1, double s2,
                std::vector<double>& result, int32_t& lngErr, std::string& sErrMsg) {
    double total = 0.0;
    calc::Guarded("Get_DPsh", lngErr, sErrMsg, [&] {
        double f = 0.0, Re = 0.0;
        const double tube = Get_DPTubeSuph(method, L, d, dBase, G, rho, mu, f, Re, lngErr, sErrMsg);
        if (lngErr > 0) return;
        const double Re1 = Div(dp * G, mu), v1 = Div(G, rho);
        const double Gn = Div(Div(massFlow, nozzles), kPi * dn * dn / 4.0);
        const double Ren = Div(Gn * dn, mu), vn = Div(Gn, rho);
        double K = 0.0, first, second;
        if (inletFirst) {
            first = Get_DPnozzle_IN(Re1, v1, rho, s1, K, lngErr, sErrMsg);
            if (lngErr > 0) return;
            second = Get_DPnozzle_OUT(Ren, vn, rho, s2, K, lngErr, sErrMsg);
        } else {
            first = Get_DPnozzle_OUT(Re1, v1, rho, s1, K, lngErr, sErrMsg);
            if (lngErr > 0) return;
            second = Get_DPnozzle_IN(Ren, vn, rho, s2, K, lngErr, sErrMsg);
        }
        if (lngErr > 0) return;
        total = tube + first + second;
        const double parts[] = {total, tube, first, second, Gn, Ren, vn};
        for (int i = 0; i < 7; ++i) At(result, i) = parts[i];
    });
    return lngErr > 0 ? 0.0 : total;
}

void Get_DPBrine_Flooded(double V, double code, double T, const tRefPhysProps& props,
                         const tFloodBrineDPLaw& law, tShellPressureDrop& result, int32_t& lngErr,
                         std::string& sErrMsg) {
    calc::Guarded("Get_DPBrine_Flooded", lngErr, sErrMsg, [&] {
        double dp = law.dblA * V * V + law.dblB * V + law.dblC;  // kPa
        if (!IsSwitch(code, 9999) && T != law.dblTRef) {
            // Same flow, other fluid state: density ratio and kinematic viscosity ratio^0.24.
            const double rhoRef = GP(2, law.dblTRef, kNotGiven, 0, 2);
            const double muRef = GP(8, law.dblTRef, kNotGiven, 0, 2) / 1000.0;
            const double rho = props.dblRhoLiq, mu = props.dblMuLiq;
            dp *= Div(rho, rhoRef) * Pow(Div(Div(mu, rho), Div(muRef, rhoRef)), 0.24);
        }
        result.dblDPTotal = dp * 1000.0;
        result.dblDPTotal = result.dblDPTotal * result.dblTotalCF;
    });
}

// The record's arguments in the arrays of the two-phase and the superheated vapour's drops: dew,
// superheat, liquid temperature, and the drops of the inlet and of the superheated vapour.
constexpr EvaporatingRecordSlots kTwoPhaseRecordSlots{5, 6, 7, 11, 12};
constexpr EvaporatingRecordSlots kVapourRecordSlots{6, 7, 8, 11, 12};

}  // namespace meridel

using namespace meridel;

void cSTEvapInside::CalculateDPTUBE2ph(Doubles& dblIN, Doubles& dblOUT, int32_t& lngErr,
                                       std::string& sErrMsg) {
    calc::Guarded("CalculateDPTUBE2ph", lngErr, sErrMsg, [&] {
        double in[18];
        for (int i = 0; i < 18; ++i) in[i] = At(dblIN, i);
        // Tube length and tip diameter; the fin's height where the enhanced tube's correlation reads
        // it.
        calc::RequirePositiveGeometry({in[3], in[14]});
        if (IsSwitch(in[2], 1)) calc::RequirePositiveGeometry({in[15]});
        if (BlockTwoPhaseDropOutsideDomains(in, lngErr, sErrMsg)) return;
        tRefPhysProps& props = gtRefPhysProps;
        if (basic::Round(in[0]) == 0) {
            CalculateRPP(in[5], in[6], in[7], in[8], in[9], in[11], in[12], props, lngErr, sErrMsg, 1);
            // The record is made for the module's last refrigerant.
            if (calc::IsFluidLibraryFailure(lngErr))
                BlockEvaporatingRecordBeyondTables(kTwoPhaseRecordSlots,
                                                   std::vector<float>(std::begin(in), std::end(in)),
                                                   props.lngCode, lngErr, sErrMsg);
            if (lngErr > 0) return;
        }
        tTubeSurface inner;
        inner.dblDTip = in[14];
        inner.dblFinHeight = in[15];
        inner.dblHelixAngle = in[16];
        const double dp = Get_DPtube2ph(in[1] >= 1, in[2], props.dblXinP, in[10], in[13], in[4], in[3], props,
                                        inner, in[17], lngErr, sErrMsg);
        if (lngErr <= 0) At(dblOUT, 0) = dp;
    });
}

void cSTEvapInside::CalculateDPTUBEsuph(Doubles& dblIN, Doubles& dblOUT, int32_t& lngErr,
                                        std::string& sErrMsg) {
    calc::Guarded("CalculateDPTUBEsuph", lngErr, sErrMsg, [&] {
        double in[15];
        for (int i = 0; i < 15; ++i) in[i] = At(dblIN, i);
        // Tube length and diameter; the base diameter only for the enhanced tube, which reads it.
        calc::RequirePositiveGeometry({in[3], in[4]});
        if (basic::Round(in[2]) == 1) calc::RequirePositiveGeometry({in[5]});
        tRefPhysProps& props = gtRefPhysProps;
        props.lngCode = basic::CLng(in[14]);
        const bool makesRecord = basic::Round(in[0]) == 0;
        // The record is made for the refrigerant its code names (slot 14): the one its side holds.
        if ((makesRecord && RefrigerantNotAsNamed(props.lngCode, 14, lngErr, sErrMsg)) ||
            BlockVapourDropOutsideDomains(in, lngErr, sErrMsg))
            return;
        if (makesRecord) {
            CalculateRPP(in[6], in[7], in[8], in[9], in[10], in[11], in[12], props, lngErr, sErrMsg, 1);
            if (calc::IsFluidLibraryFailure(lngErr))
                BlockEvaporatingRecordBeyondTables(kVapourRecordSlots,
                                                   std::vector<float>(std::begin(in), std::end(in)),
                                                   props.lngCode, lngErr, sErrMsg);
            if (lngErr > 0) return;
        }
        // Vapour between saturation and the superheated outlet, or saturated vapour alone.
        const bool mean = basic::Round(in[1]) == 0;
        const double rho = mean ? (props.dblRhoGas2 + props.dblRhoDew) / 2.0 : props.dblRhoDew;
        const double mu = mean ? (props.dblMuGas2 + props.dblMuDew) / 2.0 : props.dblMuDew;
        double f = 0.0, Re = 0.0;
        const double dp = Get_DPTubeSuph(in[2], in[3], in[4], in[5], in[13], rho, mu, f, Re, lngErr, sErrMsg);
        if (lngErr <= 0) {
            At(dblOUT, 0) = dp;
            At(dblOUT, 1) = f;
            At(dblOUT, 2) = Re;
        }
    });
}
