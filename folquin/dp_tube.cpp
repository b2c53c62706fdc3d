/*
 * Works out the tube-side pressure drop of a liquid flow, from friction factor correlations up to
 * the corrected total. Get_DPTUBE drives the sequence: flow data in the tubes, friction by the
 * chosen method, entry and exit losses, bends, then flow data and loss for each nozzle. The status
 * and message pair runs through all of it, and a status above 0 ends the sequence at that step.
 * Density and viscosity are shared by the steps: the first one may fetch them from the property
 * library, and the nozzle steps then reuse them.
 */
#include "dp_tube.h"

#include <cmath>

#include "alfae.h"
#include "basic/checked.h"
#include "basic/format.h"
#include "calc/geometry.h"
#include "calc/nozzle_losses.h"
#include "calc/plain_limit.h"
#include "calc/shown_limit.h"
#include "calc/smooth_tube.h"
#include "calc/status.h"
#include "property_query.h"

namespace folquin {

using basic::Div;
using basic::Pow;

namespace {

// The range warnings of Webb's correlation, each judged as its item writes the value: a value
// written equal to an end of its range is within it.  A Reynolds number below the lowest of a
// friction correlation appends W0027: the number to a tenth and the lowest as a whole number.
void WebbWarnings(double Re, double eD, double beta, std::string& sErrMsg) {
    calc::WarnOutsideRange(sErrMsg, "W0025", calc::Fixed(beta, 1), 25, 45, calc::kUnset, 37);
    calc::WarnOutsideRange(sErrMsg, "W0026", calc::Fixed(eD, 3), 0.024, 0.041, calc::kUnset, 18);
    calc::WarnBeyondPlainLimit(Re < 5000, sErrMsg, "W0027", calc::Fixed(Re, 1), int32_t{5000}, 18);
}

// Velocity head v^2 rho / 2.
double Head(double v, double rho) {
    return v * v * rho / 2.0;
}

}  // namespace

double Get_FF_SMOOTH(double Re, int32_t& lngErr, std::string& sErrMsg) {
    return calc::Get_FF_SMOOTH(Re, lngErr, sErrMsg);
}

double Get_FF_RIPPLED_Webb6(double Re, double Ns, double e, double D, double beta, int32_t& lngErr,
                            std::string& sErrMsg) {
    double f = 0.0;
    calc::Guarded("Get_FF_RIPPLED_Webb6", lngErr, sErrMsg, [&] {
        const double eD = Div(e, D);
        WebbWarnings(Re, eD, beta, sErrMsg);
        // A product of powers with beta in degrees; a value outside the ranges warned about above
        // is used unchanged, not limited.
        f = basic::Checked(0.108 * Pow(Re, -0.283) * Pow(Ns, 0.221) * Pow(eD, 0.785) * Pow(beta, 0.78));
    });
    return lngErr > 0 ? 0.0 : f;
}

double Get_FF_RIPPLED_Webb9(double Re, double Ns, double e, double D, double beta, int32_t& lngErr,
                            std::string& sErrMsg) {
    double f = 0.0;
    calc::Guarded("Get_FF_RIPPLED_Webb9", lngErr, sErrMsg, [&] {
        const double eD = Div(e, D);
        WebbWarnings(Re, eD, beta, sErrMsg);
        const double f6 = Get_FF_RIPPLED_Webb6(Re, Ns, e, D, beta, lngErr, sErrMsg);
        // A failed explicit form returns 0, which is no usable start for the iteration.
        if (lngErr > 0) return;
        // The iteration runs on x = sqrt(2 f) and on y = 2 x^2 = 4 f. A Fanning factor of 0.005
        // starts it at x = 0.1 and y = 0.02, and the division by 4 after the loop turns y back
        // into a Fanning factor.
        double x = basic::Sqrt(2.0 * f6);
        double yPrevious = 2.0 * x * x;
        // A and B do not depend on x, so they are worked out once; only the power of x changes
        // from pass to pass.
        const double B = 4.762 * Pow(Re * eD, 0.2138) * Pow(Ns, -0.1096) * Pow(beta, -0.297);
        const double A = -2.5 * basic::Log(2.0 * eD) - 3.75;
        constexpr int kLastPass = 101;
        double y = yPrevious;
        int pass = 1;
        for (;; ++pass) {
            x = Div(1.0, Pow(x, 0.2138) * B + A);
            y = 2.0 * x * x;
            // The passes stop once y moves by less than 1 %: from 0.0200 to 0.0201 is 0.5 % and
            // ends them.
            const bool converged = Div(std::fabs(y - yPrevious), yPrevious) < 0.01;
            yPrevious = y;
            if (converged || pass == kLastPass) break;
        }
        // The warning depends on the pass count alone, so it also appears when the last pass did
        // converge; the factor of that pass is returned either way.
        if (pass == kLastPass) sErrMsg = calc::AddWarning(sErrMsg, "W0031", calc::kUnset, calc::kUnset, 18);
        f = y / 4.0;
    });
    return lngErr > 0 ? 0.0 : f;
}

double Get_FF_RIPPLED_CSL(double Re, int32_t& lngErr, std::string& sErrMsg) {
    double f = 0.0;
    calc::Guarded("Get_FF_RIPPLED_CSL", lngErr, sErrMsg, [&] {
        calc::WarnBeyondPlainLimit(Re < 20000, sErrMsg, "W0027", calc::Fixed(Re, 1), int32_t{20000}, 18);
        // The correlation gives four times the Fanning factor, hence the division by 4.
        f = basic::Checked(2.662 * Pow(Re, -0.375) / 4.0);
    });
    return lngErr > 0 ? 0.0 : f;
}

double Get_FF_RIPPLED_C6(double Re, int32_t& lngErr, std::string& sErrMsg) {
    double f = 0.0;
    calc::Guarded("Get_FF_RIPPLED_C6", lngErr, sErrMsg, [&] {
        // The factor is the exponential of a cubic in ln Re, with no range warning of its own.
        const double L = basic::Log(Re);
        f = basic::Exp(-30.216294 + 6.566 * L - 0.5398 * L * L + 0.014513 * L * L * L);
    });
    return lngErr > 0 ? 0.0 : f;
}

void CalculateLiquidDynamicData(double V, double T, double D, double Nt, double Np, double& rho, double& mu,
                                double& Re, double& v, int32_t& lngErr, std::string& sErrMsg) {
    calc::Guarded("CalculateLiquidDynamicData", lngErr, sErrMsg, [&] {
        // A negative density is the caller's request for library values and replaces the viscosity
        // too. A caller that gives a density of its own must therefore give a matching viscosity.
        // Both are returned by reference, so a later call with the same variables finds them
        // filled.
        if (rho < 0) {
            const float Ts = basic::ToSingle(T);
            rho = GP(prop::RhoLiq, Ts, kNotGiven, 0, kTubeSide);
            mu = Viscosity(prop::MuLiq, Ts, kNotGiven, 0, kTubeSide);
        }
        // Nt / Np tubes carry the flow side by side: 100 tubes in 4 passes share it among 25. A
        // nozzle is passed as one tube in one pass.
        const double G = Div(rho * V, (D * D * kPi / 4.0) * Div(Nt, Np));
        Re = Div(G * D, mu);
        v = Div(G, rho);
    });
}

bool BlockUnknownFrictionMethod(double method, int32_t& lngErr, std::string& sErrMsg) {
    for (double code = kSmoothTube; code <= kLastFrictionMethod; ++code)
        if (calc::IsCode(method, code)) return false;
    calc::Block(lngErr, sErrMsg, "W5002", calc::Fixed(method, 1), calc::kUnset, calc::kind::kNumber);
    return true;
}

double Get_DPTUBE_Distributed(double Re, double v, double rho, double Np, double method, double D, double Ns,
                              double e, double beta, double L, double enhancement, double& f, int32_t& lngErr,
                              std::string& sErrMsg) {
    double dp = calc::kUnset;
    calc::Guarded("Get_DPTUBE_Distributed", lngErr, sErrMsg, [&] {
        double factor;
        if (calc::IsCode(method, kSmoothTube))
            factor = Get_FF_SMOOTH(Re, lngErr, sErrMsg);
        else if (calc::IsCode(method, kHelicallyRibbed))
            factor = Get_FF_RIPPLED_Webb9(Re, Ns, e, D, beta, lngErr, sErrMsg);
        else if (calc::IsCode(method, 2))
            factor = Get_FF_RIPPLED_CSL(Re, lngErr, sErrMsg);
        else if (calc::IsCode(method, kLastFrictionMethod))
            factor = Get_FF_RIPPLED_C6(Re, lngErr, sErrMsg);
        else {
            BlockUnknownFrictionMethod(method, lngErr, sErrMsg);
            return;
        }
        // f is set before the status is tested, so after a failed correlation it returns 0 times
        // the enhancement, not its old value.
        f = factor * enhancement;
        if (lngErr > 0) return;
        // With rho 1000, v 2, f 0.005, L / D 200 and two passes this is 4000 * 2 * 0.005 * 200 * 2
        // = 16000 Pa.
        dp = basic::Checked(Div((v * rho) * (v * rho), rho) * 2.0 * f * Div(L, D) * Np);
    });
    return dp;
}

double Get_DPTUBE_Concentrated(double Re, double v, double rho, double Np, double x, double layout,
                               double& Kin, double& Kout, int32_t& lngErr, std::string& sErrMsg) {
    double dp = calc::kUnset;
    calc::Guarded("Get_DPTUBE_Concentrated", lngErr, sErrMsg, [&] {
        const double sigma = calc::GetPitchArea(x, layout);
        // Despite its name Get_KEout gives the contraction coefficient, which belongs to the entry
        // into the tubes; Get_KE gives the expansion at their exit.
        const double Kc = Get_KEout(Re, sigma, lngErr, sErrMsg);
        if (lngErr > 0) return;
        // Kin adds the head spent on speeding the flow up, 1 - sigma^2, and Kout takes the same
        // head off as it is regained. With sigma 0.5, Kc 0.4 and Ke 0.3 they are 1.15 and -0.45,
        // so a negative Kout is normal and the sum is Kc + Ke = 0.7.
        Kin = (Kc + 1.0) - sigma * sigma;
        const double Ke = Get_KE(Re, sigma, lngErr, sErrMsg);
        if (lngErr > 0) return;
        Kout = sigma * sigma + Ke - 1.0;
        dp = basic::Checked((v * v * Kout * rho / 2.0 + v * v * Kin * rho / 2.0) * Np);
    });
    return dp;
}

double Get_DPbend(double v, double rho, double Kbend, double Np, int32_t& lngErr, std::string& sErrMsg) {
    double dp = calc::kUnset;
    // Np passes are joined by Np - 1 bends: a single pass has no bend loss, four passes have
    // three.
    calc::Guarded("Get_DPbend", lngErr, sErrMsg,
                  [&] { dp = basic::Checked(Head(v, rho) * Kbend * (Np - 1.0)); });
    return dp;
}

namespace {

// A limited area ratio is written as the number received.
calc::WarningValue AsReceived(double sigma) {
    return sigma;
}

}  // namespace

double Get_KE(double Re, double sigma, int32_t& lngErr, std::string& sErrMsg) {
    double K = 0.0;
    calc::Guarded("Get_KE", lngErr, sErrMsg,
                  [&] { K = calc::ExpansionCoefficient(Re, sigma, sErrMsg, &AsReceived); });
    return K;
}

// Reported under "Get_KE" as well: the two tables share their error label.
double Get_KEout(double Re, double sigma, int32_t& lngErr, std::string& sErrMsg) {
    double K = 0.0;
    calc::Guarded("Get_KE", lngErr, sErrMsg,
                  [&] { K = calc::ContractionCoefficient(Re, sigma, sErrMsg, &AsReceived); });
    return K;
}

double Get_DPnozzle_IN(double Re, double velocity, double rho, double sigma, double& K, int32_t& lngErr,
                       std::string& sErrMsg) {
    // The flow widens as it leaves the inlet nozzle, so the expansion table is handed over here
    // and the contraction table for the outlet.
    return calc::Get_DPnozzle_IN(Re, velocity, rho, sigma, K, lngErr, sErrMsg, &Get_KE);
}

double Get_DPnozzle_OUT(double Re, double velocity, double rho, double sigma, double& K, int32_t& lngErr,
                        std::string& sErrMsg) {
    return calc::Get_DPnozzle_OUT(Re, velocity, rho, sigma, K, lngErr, sErrMsg, &Get_KEout);
}

void Get_DPTUBE(double V, double Nt, double Np, double T, const tOptions& options, const tFin& finI, double L,
                double x, tNozzles& nozzles, double& rho, double& mu, double& v, double& Re, tTubeDP& dp,
                int32_t& lngErr, std::string& sErrMsg) {
    calc::Guarded("Get_DPTUBE", lngErr, sErrMsg, [&] {
        const double D = finI.Dbase;
        CalculateLiquidDynamicData(V, T, D, Nt, Np, rho, mu, Re, v, lngErr, sErrMsg);
        if (lngErr > 0) return;
        // The factor goes through a local that starts from the record: an unknown method blocks
        // before f is set, and dp.FF then keeps its value.
        double f = dp.FF;
        dp.DPDistributed = Get_DPTUBE_Distributed(Re, v, rho, Np, options.FlagDPI, D, finI.Nstart, finI.FinH,
                                                  finI.Alfa, L, dp.FFenh, f, lngErr, sErrMsg);
        dp.FF = f;
        if (lngErr > 0) return;
        double Kin = 0.0, Kout = 0.0;
        dp.DPConcentrated =
            Get_DPTUBE_Concentrated(Re, v, rho, Np, x, options.TubeLayout, Kin, Kout, lngErr, sErrMsg);
        if (lngErr > 0) return;
        dp.DPBend = Get_DPbend(v, rho, dp.FBEND, Np, lngErr, sErrMsg);
        if (lngErr > 0) return;
        double K = 0.0;
        // By now rho is filled, so the nozzle is rated with the same density and viscosity as the
        // tubes.
        CalculateLiquidDynamicData(V, T, nozzles.Din, 1, 1, rho, mu, nozzles.ReIn, nozzles.VelIn, lngErr,
                                   sErrMsg);
        if (lngErr > 0) return;
        dp.DPNozzleIn = Get_DPnozzle_IN(nozzles.ReIn, nozzles.VelIn, rho, dp.SNoverS, K, lngErr, sErrMsg);
        if (lngErr > 0) return;
        CalculateLiquidDynamicData(V, T, nozzles.Dout, 1, 1, rho, mu, nozzles.ReOut, nozzles.VelOut, lngErr,
                                   sErrMsg);
        if (lngErr > 0) return;
        dp.DPNozzleOut = Get_DPnozzle_OUT(nozzles.ReOut, nozzles.VelOut, rho, dp.SNoverS, K, lngErr, sErrMsg);
        if (lngErr > 0) return;
        // The correction factor is applied to the sum only; the stored parts stay uncorrected and
        // add up to the total only when it is 1.
        dp.DPTotal = basic::Checked(
            (dp.DPDistributed + dp.DPConcentrated + dp.DPNozzleIn + dp.DPNozzleOut + dp.DPBend) *
            dp.wDPCorrFactor);
    });
}

}  // namespace folquin
