/*
 * Works out the refrigerant's pressure drop through the shell, once for a condensing flow and once
 * for a single-phase gas, from the free cross-section the tubes leave in the shell. Both routines
 * take the bundle losses first, then the outlet nozzle, then the inlet nozzle, and fill the
 * pressure-drop record last. Nozzle velocities and Reynolds numbers go into the caller's nozzle
 * record on the way, so they can be new although a later step stopped the calculation.
 */
#include "dp_shell.h"

#include "alfae.h"
#include "basic/checked.h"
#include "basic/format.h"
#include "basic/rounding.h"
#include "calc/geometry.h"
#include "calc/status.h"
#include "declare.h"
#include "dp_tube.h"
#include "geometry.h"

namespace folquin {

using basic::Div;
using basic::Pow;

namespace {

double CircleArea(double d) {
    return kPi / 4.0 * d * d;
}

// The highest velocity a nozzle of the desuperheater may carry.
constexpr float kMaxNozzleVelocity = 35.0f;

// The velocity and the Reynolds number of the gas `massFlow` through a desuperheater nozzle of
// diameter `d` and area `area`.  A velocity at or above the highest blocks with `code` (nothing
// more is computed) and answers false.
[[gnu::always_inline]] inline bool NozzleFlow(double massFlow, double d, double area, double rho, double mu,
                                              const char* code, double& velocity, double& reynolds,
                                              int32_t& lngErr, std::string& sErrMsg) {
    // The velocity is stored before it is judged, so a blocked nozzle still shows it; the Reynolds
    // number is then left as it was.
    velocity = Div(massFlow, area * rho);
    // The test is made in single precision: 34.9999999 rounds to 35.0f and blocks.
    if (basic::ToSingle(velocity) >= kMaxNozzleVelocity) {
        calc::Block(lngErr, sErrMsg, code, calc::Restated2(velocity), calc::kUnset, 16);
        return false;
    }
    reynolds = Div(rho * velocity * d, mu);
    return true;
}

}  // namespace

void Get_DPSHELL(double massFlow, double Dt, const tShell& shell, double LTUBE, double DLTUBE,
                 double extSurfaceFlag, double refNozzleCfg, double Aseg, tNozzles& nozzles, tShellDP& dp,
                 int32_t& lngErr, std::string& sErrMsg) {
    calc::Guarded("Get_DPSHELL", lngErr, sErrMsg, [&] {
        const tPhysProps& r = gtRefProps;
        const double Ds = shell.DINT, N = shell.NTUBES;
        const double A = kPi / 4.0 * (Ds * Ds - N * Dt * Dt);
        const double Ain = CircleArea(nozzles.Din), Aout = CircleArea(nozzles.Dout);
        const double rhoV = (r.RhoVapSat + r.RhoIn) / 2.0, muV = (r.MuVapSat + r.MuIn) / 2.0;
        const double rhoL = r.RhoLiqSat, muL = r.MuLiqSat;

        double baffles = 0.0;
        // A baffle number that rounds to 0 at three decimals, such as 0.0004, counts as no
        // baffles, and the division by the window fraction is skipped.
        if (basic::Round(shell.BaffleNumber, 3) > 0) {
            const double vw = Div(massFlow, rhoL * shell.FAreaBaffleM * A);
            // Each baffle costs 1 / 0.6 velocity heads of the liquid, raised for the vapour in the
            // flow: at a density ratio of 50 the factor is 1 + 0.6 * 49 = 30.4.
            baffles = shell.BaffleNumber * vw * vw * rhoL * (1.0 / 0.6) / 2.0 *
                      (1.0 + 0.6 * (Div(rhoL, rhoV) - 1.0));
        }
        const double Dh = Div(4.0 * A, kPi * (N * Dt + Ds));
        const double vV = Div(massFlow, A * rhoV), vL = Div(massFlow, A * rhoL);
        const double ReV = Div(rhoV * vV * Dh, muV), ReL = Div(rhoL * vL * Dh, muL);
        const double k = calc::IsCode(extSurfaceFlag, 0) ? 1.0 : 1.4;
        const double fV = Div(k * 1.1 * 0.0791, Pow(ReV, 0.25)), fL = Div(k * 1.1 * 0.0791, Pow(ReL, 0.25));
        // Both gradients lack the factor 4 of a Fanning friction loss: it cancels in their ratio Y
        // and is put back in liquidOnly.
        const double gV = vV * vV * Div(fV, Dh) * rhoV / 2.0, gL = vL * vL * Div(fL, Dh) * rhoL / 2.0;
        const double liquidOnly = 4.0 * gL * (LTUBE - DLTUBE);
        // Chisholm's multiplier, B = 0.75 and n = 0.46, at a quality of 0.6.
        const double Y = basic::Sqrt(Div(gV, gL));
        // Equal gradients (Y = 1) give a multiplier of 1; Y * Y = 10 gives about 1 + 9 * 0.705 =
        // 7.35.
        const double phi2 = 1.0 + (Y * Y - 1.0) * (0.75 * Pow(0.6, 0.77) * Pow(0.4, 0.77) + Pow(0.6, 1.54));
        const double friction = phi2 * liquidOnly;
        const double vapourPath = vV * vV * (fV * 4.0 * 5.0 * rhoV * Div(shell.Ln, Dh)) / 2.0;
        const double G = Div(massFlow, A);
        // With a liquid denser than the inlet gas this is negative: the slowing flow regains
        // pressure, which lowers the total.
        const double momentum = G * G * (Div(1.0, rhoL) - Div(1.0, r.RhoIn));

        double sigmaOut = 0.25;
        if (Aseg > 0) {
            const bool twoOutlets =
                basic::Round(refNozzleCfg - 1, 2) == 0 || basic::Round(refNozzleCfg - 4, 2) == 0;
            // With Aout 0.01 and Aseg 0.004, configurations 1 and 4 give 0.01 / 0.008 = 1.25, cut
            // to 1, and the others 0.01 / 0.016 = 0.625. Without a flooded section the ratio stays
            // at 0.25.
            sigmaOut = Div(Aout, (twoOutlets ? 2.0 : 4.0) * Aseg);
            if (sigmaOut > 1) sigmaOut = 1.0;
        }
        nozzles.VelOut = Div(massFlow, rhoL * Aout);
        nozzles.ReOut = Div(nozzles.VelOut * rhoL * nozzles.Dout, muL);
        double K = 0.0;
        const double outlet =
            Get_DPnozzle_OUT(nozzles.ReOut, nozzles.VelOut, rhoL, sigmaOut, K, lngErr, sErrMsg);
        // The status has to be tested before the next call, since each routine clears it on entry.
        if (lngErr > 0) return;

        const double sigmaIn = Div(Ain, A);
        nozzles.VelIn = Div(massFlow, Ain * r.RhoIn);
        nozzles.ReIn = Div(nozzles.VelIn * r.RhoIn * nozzles.Din, r.MuIn);
        const double inlet =
            Get_DPnozzle_IN(nozzles.ReIn, nozzles.VelIn, r.RhoIn, sigmaIn, K, lngErr, sErrMsg);
        if (lngErr > 0) return;
        const double inletHeads = 1.2 * r.RhoIn * nozzles.VelIn * nozzles.VelIn / 2.0;

        dp.DPIn = basic::Checked(inlet + inletHeads + vapourPath);
        dp.DPOut = outlet;
        dp.DPBundle = basic::Checked(baffles);
        // Friction and momentum enter only the total, so the stored parts alone do not add up to
        // it.
        dp.DPTotal = basic::Checked(baffles + dp.DPIn + friction + outlet + momentum);
    });
}

void Get_DPSHELL_1PH(double massFlow, double Dt, double Db, const tShell& shell, tNozzles& nozzles,
                     tShellDP& dp, const tPhysProps& props, double layout, double flagDPE, int32_t& lngErr,
                     std::string& sErrMsg) {
    calc::Guarded("Get_DPSHELL_1PH", lngErr, sErrMsg, [&] {
        const double Dm = (Dt + Db) / 2.0;
        const double A = kPi / 4.0 * (shell.DINT * shell.DINT - shell.NTUBES * Dm * Dm);
        const double Ain = CircleArea(nozzles.Din), Aout = CircleArea(nozzles.Dout);
        const double rho = (props.RhoIn + props.RhoVapSat) / 2.0, mu = (props.MuIn + props.MuVapSat) / 2.0;

        double bundle = 0.0;
        if (basic::Round(shell.BaffleNumber, 3) > 0) {
            // The method is judged only when there are baffles; without them the bundle loss is 0
            // and flagDPE is not looked at.
            if (!calc::IsCode(flagDPE, 1)) {
                calc::Block(lngErr, sErrMsg, "W5101", calc::Fixed(flagDPE, 1), calc::kUnset, 18);
                return;
            }
            const double De = Get_DE_KERN(layout, shell.TubePitch, Dt, lngErr, sErrMsg);
            if (lngErr > 0) return;
            const double Gs =
                Get_Gs_KERN(massFlow, shell.TubePitch, Dt, shell, shell.BaffleSpacing, lngErr, sErrMsg);
            if (lngErr > 0) return;
            const double Re = Div(Gs * De, mu);
            const double f = basic::Exp(0.576 - 0.19 * basic::Log(Re));
            // The gas crosses the bundle once more than there are baffles: four baffles count the
            // crossing loss five times.
            bundle = Div(Gs * Gs * f * (shell.BaffleNumber + 1.0) * shell.DINT, 2.0 * rho * De);
        }

        const double rhoOut = props.RhoVapSat, muOut = props.MuVapSat;
        const double sigmaOut = Div(Aout, A);
        // The outlet is judged first: with both nozzles too fast only W5608 is reported, and the
        // inlet's velocity and Reynolds number stay as they were.
        if (!NozzleFlow(massFlow, nozzles.Dout, Aout, rhoOut, muOut, "W5608", nozzles.VelOut, nozzles.ReOut,
                        lngErr, sErrMsg))
            return;
        double K = 0.0;
        const double outlet =
            Get_DPnozzle_OUT(nozzles.ReOut, nozzles.VelOut, rhoOut, sigmaOut, K, lngErr, sErrMsg);
        if (lngErr > 0) return;

        const double rhoIn = props.RhoIn, muIn = props.MuIn;
        const double sigmaIn = Div(Ain, A);
        if (!NozzleFlow(massFlow, nozzles.Din, Ain, rhoIn, muIn, "W5609", nozzles.VelIn, nozzles.ReIn, lngErr,
                        sErrMsg))
            return;
        const double inlet = Get_DPnozzle_IN(nozzles.ReIn, nozzles.VelIn, rhoIn, sigmaIn, K, lngErr, sErrMsg);
        if (lngErr > 0) return;
        const double inletHeads = 1.2 * rhoIn * nozzles.VelIn * nozzles.VelIn / 2.0;

        dp.DPIn = basic::Checked(inlet + inletHeads);
        dp.DPOut = outlet;
        dp.DPBundle = basic::Checked(bundle);
        dp.DPTotal = basic::Checked(dp.DPIn + bundle + outlet);
    });
}

}  // namespace folquin
