#include "dp_shell.h"

#include <cmath>

#include "basic/checked.h"
#include "basic/format.h"
#include "basic/rounding.h"
#include "bypass_factor.h"
#include "calc/geometry.h"
#include "calc/status.h"
#include "geometry_utils.h"
#include "nozzle_coefficients.h"
#include "property_query.h"
#include "result_checks.h"
#include "shell_geometry.h"
#include "shell_side_domains.h"
#include "st_evap_inside.h"
#include "tube_bank_fit.h"
#include "wall_viscosity.h"
#include "wills_johnston.h"

namespace meridel {

namespace {

using basic::Checked;
using basic::Div;
using basic::Pow;
using basic::Sqrt;
using calc::IsCode;

constexpr double kTwoPi = 6.2831852;

// Friction-factor fits of the ideal tube bank.  As with the Colburn factor, the pitch exponent
// is kept in the turbulent range only.
constexpr BankFits kFrictionFits{{
    {{{0.372, -0.123, 7, 0.5},
      {0.486, -0.152, 0, 0},
      {4.57, -0.476, 0, 0},
      {45.1, -0.973, 0, 0},
      {48, -1, 0, 0}}},
    {{{0.391, -0.148, 6.3, 0.378},
      {0.0815, 0.022, 0, 0},
      {6.09, -0.602, 0, 0},
      {32.1, -0.963, 0, 0},
      {35, -1, 0, 0}}},
    {{{0.303, -0.126, 6.59, 0.52},
      {0.333, -0.136, 0, 0},
      {3.5, -0.476, 0, 0},
      {26.2, -0.913, 0, 0},
      {32, -1, 0, 0}}},
}};

// Viscosity correction (mu / mu wall)^0.14 or ^0.25 by the selector; 1 otherwise.
double ViscosityCorrection(double selector, double mu, double muWall) {
    if (IsCode(selector, 1)) return Pow(Div(mu, muWall), 0.14);
    if (IsCode(selector, 2)) return Pow(Div(mu, muWall), 0.25);
    return 1.0;
}

// Cross-flow mass velocity, window mass velocity, Reynolds number and velocity of a flow through
// the cross-flow area sm and the window area sw.
void CrossFlow(double massFlow, double sm, double sw, double dEq, double rho, double mu,
               tShellPressureDrop& dp) {
    dp.dblGs = Div(massFlow, sm);
    dp.dblGw = Div(massFlow, Sqrt(sm * sw));
    dp.dblRe = Div(dp.dblGs * dEq, mu);
    dp.dblVelCross = Div(dp.dblGs, rho);
}

// Velocity and Reynolds number in a nozzle of diameter d.
void NozzleFlow(double massFlow, double d, double rho, double mu, double& velocity, double& Re) {
    const double g = Div(massFlow, kPi * d * d / 4);
    Re = Div(g * d, mu);
    velocity = Div(g, rho);
}

}  // namespace

void Get_DPSHELL(double method, double volumeFlow, double fluidCode, tRefPhysProps& fluid, double tBulk,
                 double tWall, double viscositySelector, double shellPasses, double layout, bool finned,
                 tTubeGeometry& tube, tShellPitch& pitch, tShellGeometry& shell, tBaffleGeometry& baffle,
                 tShellNozzles& nozzles, tShellPressureDrop& dp, int32_t& lngErr, std::string& sErrMsg) {
    calc::Guarded("Get_DPSHELL", lngErr, sErrMsg, [&] {
        double muWall = 0.0;
        if (IsCode(fluidCode, 9999)) {
            muWall = fluid.dblMuLiq;
        } else {
            constexpr int16_t kShell = 1;
            fluid.dblRhoLiq = GP(2, tBulk, kNotGiven, 0, kShell);
            fluid.dblMuLiq = GP(8, tBulk, kNotGiven, 0, kShell) / 1000;
            muWall = WallViscosity(tWall, tBulk, fluid);
        }
        const double rho = fluid.dblRhoLiq;
        const double mu = fluid.dblMuLiq;

        if (IsCode(method, 0)) {
            CalculateDPSHELL_BellDelaware(finned, volumeFlow, fluid, muWall, viscositySelector, shellPasses,
                                          layout, tube, pitch, shell, baffle, nozzles, dp, lngErr, sErrMsg);
        } else if (IsCode(method, 1)) {
            CalculateDPSHELL_WillsJohnston(finned, volumeFlow, fluid, muWall, viscositySelector, shellPasses,
                                           layout, tube, pitch, shell, baffle, nozzles, dp, lngErr, sErrMsg);
        } else {
            calc::Block(lngErr, sErrMsg, "W5500", calc::Fixed(method, 1), calc::kUnset, 18);
        }
        if (lngErr > 0) return;

        Get_VShCrBD(method, volumeFlow, fluid, shellPasses, shell, dp, lngErr, sErrMsg);
        if (lngErr > 0) return;

        const double massFlow = rho * volumeFlow;
        double k = 0.0;
        double noLimit = 0.0;
        NozzleFlow(massFlow, nozzles.dblDNozzleIn, rho, mu, nozzles.dblVelIn, nozzles.dblReIn);
        dp.dblDPNozzleIn =
            Get_DPnozzle_IN(nozzles.dblReIn, nozzles.dblVelIn, rho, dp.dblSigma, k, lngErr, sErrMsg);
        if (lngErr > 0) return;
        double softMax = 0.0, hardMax = 0.0;
        CheckNozzleInVelocity(nozzles.dblVelIn, lngErr, sErrMsg, noLimit, noLimit, softMax, hardMax);
        if (lngErr > 0) return;

        NozzleFlow(massFlow, nozzles.dblDNozzleOut, rho, mu, nozzles.dblVelOut, nozzles.dblReOut);
        dp.dblDPNozzleOut =
            Get_DPnozzle_OUT(nozzles.dblReOut, nozzles.dblVelOut, rho, dp.dblSigma, k, lngErr, sErrMsg);
        if (lngErr > 0) return;
        softMax = hardMax = 0.0;
        CheckNozzleOutVelocity(nozzles.dblVelOut, lngErr, sErrMsg, noLimit, noLimit, softMax, hardMax);
        if (lngErr > 0) return;

        dp.dblDPTotal = Checked((dp.dblDPPassTurn + dp.dblDPBundle + dp.dblDPNozzleIn + dp.dblDPNozzleOut) *
                                dp.dblTotalCF);
    });
}

void CalculateDPSHELL_BellDelaware(bool finned, double volumeFlow, const tRefPhysProps& fluid, double muWall,
                                   double viscositySelector, double shellPasses, double layout,
                                   const tTubeGeometry&, const tShellPitch& pitch, tShellGeometry& shell,
                                   const tBaffleGeometry& baffle, const tShellNozzles&,
                                   tShellPressureDrop& dp, int32_t& lngErr, std::string& sErrMsg) {
    calc::Guarded("CalculateDPSHELL_BellDelaware", lngErr, sErrMsg, [&] {
        const double rho = fluid.dblRhoLiq;
        const double mu = fluid.dblMuLiq;
        const double p = pitch.dblPitch;
        const double dEq = shell.dblDEq;
        const double nb = baffle.dblNBaffle;
        const double phi = ViscosityCorrection(viscositySelector, mu, muWall);

        const double massFlow = volumeFlow * rho;
        CrossFlow(massFlow, shell.dblSm, shell.dblSw, dEq, rho, mu, dp);
        const double re = dp.dblRe;
        const double gs = dp.dblGs;
        const double gw = dp.dblGw;

        const double rl = Get_RL(shell.dblSsb, shell.dblStb, shell.dblSm, lngErr, sErrMsg);
        if (lngErr > 0) return;
        const double rb = Get_RB(shell.dblSb, shell.dblSm, re, shell.dblNSS, shell.dblNc, lngErr, sErrMsg);
        if (lngErr > 0) return;
        const double rs = Get_RS(baffle.dblL3, baffle.dblLIn, baffle.dblLOut, re, lngErr, sErrMsg);
        if (lngErr > 0) return;
        double fi = Get_FFi(p, dEq, re, finned, layout, lngErr, sErrMsg);
        if (lngErr > 0) return;
        fi *= dp.dblFrictionCF;

        dp.dblDPbi = Checked(Div(2 * fi * shell.dblNc * gs * gs, rho) / phi);
        dp.dblDPc = Checked((nb - 1) * dp.dblDPbi * rb * rl);

        // Window: the wetted perimeter is the shell arc of the window plus the window tubes.
        shell.dblDw = Div(4 * shell.dblSw,
                          shell.dblThetaDS / kTwoPi * kPi * pitch.dblDShell + kPi * dEq * shell.dblNTW);
        const double laminar =
            nb * rl *
            (26 * mu * gw / rho *
                 (Div(shell.dblNcw, p - dEq) + Div(baffle.dblL3, shell.dblDw * shell.dblDw)) +
             2 * gw * gw / (2 * rho));
        const double turbulent = re > 100 ? nb * rl * gw * gw * (2 + 0.6 * shell.dblNcw) / (2 * rho) : 0.0;
        dp.dblDPw = Sqrt(Checked(laminar * laminar + turbulent * turbulent));

        dp.dblDPe = Checked((1 + Div(shell.dblNcw, shell.dblNc)) * dp.dblDPbi * rb * rs);

        dp.dblDPBundle = dp.dblDPw + dp.dblDPc + dp.dblDPe;
        dp.dblCorrREs = Get_Correction_REs(re, lngErr, sErrMsg);
        if (lngErr > 0) return;
        dp.dblDPBundle = Checked(dp.dblCorrREs * dp.dblDPBundle);

        if (IsCode(shellPasses, 2)) {
            // A longitudinal baffle halves the cross-flow and window areas of each pass.
            CrossFlow(massFlow, shell.dblSm / 2, shell.dblSw / 2, dEq, rho, mu, dp);
            dp.dblDPBundle = Checked(Get_CorrectionRePass(dp.dblRe) * shellPasses * dp.dblDPBundle);
        }

        dp.dblRb = rb;
        dp.dblRl = rl;
        dp.dblRs = rs;
        dp.dblFi = fi;

        const double gTurn = Div(massFlow, shell.dblSw / 2);
        dp.dblDPPassTurn = Checked(gTurn * gTurn * (shellPasses - 1) * dp.dblKTurn / (2 * rho));
    });
}

void Get_VShCrBD(double method, double volumeFlow, const tRefPhysProps& fluid, double,
                 const tShellGeometry& shell, tShellPressureDrop& dp, int32_t& lngErr, std::string& sErrMsg) {
    calc::Guarded("Get_VShCrBD", lngErr, sErrMsg, [&] {
        // The stream method takes one shell pass only, so the whole cross-flow area applies.
        if (IsCode(method, 1))
            CrossFlow(volumeFlow * fluid.dblRhoLiq, shell.dblSm, shell.dblSw, shell.dblDEq, fluid.dblRhoLiq,
                      fluid.dblMuLiq, dp);
        CheckShellCrossVelocity(dp.dblVelCross, lngErr, sErrMsg);
    });
}

double Get_FFi(double pitch, double dEq, double Re, bool finned, double layout, int32_t& lngErr,
               std::string& sErrMsg) {
    double fi = 0.0;
    calc::Guarded("Get_FFi", lngErr, sErrMsg, [&] {
        const double c = finned ? 1.4 : 1.0;
        const BankFit& f = TubeBankFit(kFrictionFits, layout, Re);
        const double b = f.c3 / (1 + 0.14 * Pow(Re, f.c4));
        fi = Checked(c * f.c1 * Pow(1.33 / Div(pitch, dEq), b) * Pow(Re, f.c2));
    });
    return fi;
}

double Get_RS(double l3, double lIn, double lOut, double Re, int32_t& lngErr, std::string& sErrMsg) {
    double rs = 0.0;
    calc::Guarded("Get_RS", lngErr, sErrMsg, [&] {
        const double n = Re >= 100 ? 0.2 : 1.0;
        rs = Checked(Pow(Div(l3, lOut), 2 - n) + Pow(Div(l3, lIn), 2 - n));
    });
    return rs;
}

double Get_RB(double sb, double sm, double Re, double nss, double nc, int32_t& lngErr, std::string& sErrMsg) {
    double rb = 0.0;
    calc::Guarded("Get_RB", lngErr, sErrMsg, [&] {
        const double fsbp = Div(sb, sm);
        const double rss = Div(nss, nc);
        rb = BundleBypassFactor(fsbp, rss, Re > 100 ? 3.7 : 4.5);
    });
    return rb;
}

double Get_RL(double ssb, double stb, double sm, int32_t& lngErr, std::string& sErrMsg) {
    double rl = 0.0;
    calc::Guarded("Get_RL", lngErr, sErrMsg, [&] {
        const double rs = Div(ssb, ssb + stb);
        const double rlm = Div(ssb + stb, sm);
        const double p = -0.15 * (1 + rs) + 0.8;
        rl = basic::Exp(-1.33 * (1 + rs) * Pow(rlm, p));
    });
    return rl;
}

double Get_Correction_REs(double Re, int32_t& lngErr, std::string& sErrMsg) {
    double f = 0.0;
    calc::Guarded("Get_Correction_REs", lngErr, sErrMsg, [&] {
        if (Re >= 4000)
            f = 1.0;
        else if (Re <= 400)
            f = 2 - 0.00125 * Re;
        else
            f = -3.0524E-11 * Re * Re * Re + 2.3601E-7 * Re * Re - 0.00062965 * Re + 1.6896;
    });
    return f;
}

double Get_CorrectionRePass(double Re) {
    if (Re <= 2000) return 3 + 0.0004 * Re;
    if (Re <= 50000) return 3.7958 + 2.0833E-6 * Re;
    return 3.9;
}

}  // namespace meridel

// Inputs by slot: 0 volume flow (m3/s); 1 density and 2 viscosity (Pa s) of a fluid of code
// 9999; 3 bulk and 4 wall temperature; 5 viscosity-correction selector; 6 shell passes; 7 layout;
// 8 method; 10 DEEnd; 11 outer base and 12 tip diameter; 13 fin thickness; 14 fin count; 15 Ds;
// 17 tube pitch; 18 DOTL; 19 NT; 20 NTW; 21 NSS; 22 Db; 23 DHole; 24 HW; 25 Nb; 26-30 L1 to L5;
// 31 half pass-lane width; 32 baffle thickness; 33, 34 inlet and outlet nozzle diameters;
// 35 multiplier on the total; 36 nozzle area ratio; 37 pass-turn loss coefficient; 38 fluid
// code; 39 number of pass lanes; 40 multiplier on the friction factors.
// Outputs: 0 total, 1 the multiplier on the total, 2-4 inlet nozzle pressure drop, Reynolds
// number and velocity, 5-7 the same of the outlet nozzle; then by method (see below).
void cSTEvapInside::CalculateDPSHELL(Doubles& dblIN, Doubles& dblOUT, int32_t& lngErr, std::string& sErrMsg) {
    using namespace meridel;
    calc::Guarded("CalculateDPSHELL", lngErr, sErrMsg, [&] {
        auto in = [&](int i) { return basic::At(dblIN, i); };
        auto out = [&](int i) -> double& { return basic::At(dblOUT, i); };
        // Shell passes, tube end, base and tip diameters, shell diameter, pitch, bundle diameter,
        // tube count, baffle and hole diameters, the inlet, central and outlet baffle spacings and
        // the two nozzle diameters.
        calc::RequirePositiveGeometry({in(6), in(10), in(11), in(12), in(15), in(17), in(18), in(19), in(22),
                                       in(23), in(26) + in(27), in(28), in(29) + in(30), in(33), in(34)});
        if (BlockShellSideOutsideDomains(kDpshellSlots, dblIN, lngErr, sErrMsg)) return;
        tRefPhysProps fluid;
        tTubeGeometry tube;
        tShellPitch pitch;
        tShellGeometry shell;
        tBaffleGeometry baffle;
        tShellNozzles nozzles;
        tShellPressureDrop dp;

        const double volumeFlow = in(0);
        fluid.dblRhoLiq = in(1);
        fluid.dblMuLiq = in(2);
        const double tBulk = in(3);
        const double method = in(8);
        tube.dblDEEnd = in(10);
        tube.tOuter.dblDBase = in(11);
        tube.tOuter.dblDTip = in(12);
        tube.tOuter.dblFinHeight = (in(12) - in(11)) / 2;
        tube.tOuter.dblFinThickness = in(13);
        tube.tOuter.dblFinCount = in(14);
        pitch.dblDShell = in(15);
        pitch.dblPitch = in(17);
        shell.dblDOTL = in(18);
        shell.dblNT = in(19);
        shell.dblNTW = in(20);
        shell.dblNSS = in(21);
        shell.dblNPassLane = in(39);
        baffle.dblDBaffle = in(22);
        baffle.dblDHole = in(23);
        baffle.dblHW = in(24);
        baffle.dblNBaffle = in(25);
        baffle.dblL1 = in(26);
        baffle.dblL2 = in(27);
        baffle.dblL3 = in(28);
        baffle.dblL4 = in(29);
        baffle.dblL5 = in(30);
        baffle.dblHalfPassLane = in(31);
        baffle.dblThBaffle = in(32);
        nozzles.dblDNozzleIn = in(33);
        nozzles.dblDNozzleOut = in(34);
        dp.dblTotalCF = in(35);
        dp.dblSigma = in(36);
        dp.dblKTurn = in(37);
        dp.dblFrictionCF = in(40);
        const double fluidCode = in(38);

        const double layout = Check_Geometry_Angle(method, in(7), "W0541", lngErr, sErrMsg);
        if (lngErr > 0) return;
        tube.boWillsJohnston = IsCode(method, 1);
        Get_VHpitch(layout, pitch.dblPitch, pitch.dblPitchN, pitch.dblPitchP, lngErr, sErrMsg);
        if (lngErr > 0) return;
        // The Bell-Delaware areas are needed whichever method computes the pressure drop.
        Get_GeometricDataShellSide(0.0, layout, tube, baffle, shell, pitch, lngErr, sErrMsg);
        if (lngErr > 0) return;
        if (!IsCode(method, 0)) {
            Get_GeometricDataShellSide(method, layout, tube, baffle, shell, pitch, lngErr, sErrMsg);
            if (lngErr > 0) return;
        }
        if (BlockShellSideAreasOutsideDomains(kDpshellSlots, dblIN, shell, lngErr, sErrMsg)) return;
        const bool finned = basic::Round(tube.tOuter.dblFinHeight, 3) != 0;
        // The wall viscosity is taken just above the freezing point when the wall is colder, so
        // the freezing point of the fluid must be known before the pressure drop.
        if (!IsCode(fluidCode, 9999)) fluid.dblTFreeze = GP(20, tBulk, kNotGiven, 0, 1);
        Get_DPSHELL(method, volumeFlow, fluidCode, fluid, tBulk, in(4), in(5), in(6), layout, finned, tube,
                    pitch, shell, baffle, nozzles, dp, lngErr, sErrMsg);
        if (lngErr > 0) return;

        out(0) = dp.dblDPTotal;
        out(1) = dp.dblTotalCF;
        out(2) = dp.dblDPNozzleIn;
        out(3) = nozzles.dblReIn;
        out(4) = nozzles.dblVelIn;
        out(5) = dp.dblDPNozzleOut;
        out(6) = nozzles.dblReOut;
        out(7) = nozzles.dblVelOut;
        if (IsCode(method, 0)) {
            out(8) = dp.dblDPbi;
            out(9) = dp.dblDPc;
            out(10) = dp.dblDPw;
            out(11) = dp.dblDPe;
            out(12) = dp.dblDPBundle;
            out(13) = dp.dblDPPassTurn;
            out(14) = dp.dblRb;
            out(15) = dp.dblRl;
            out(16) = dp.dblRs;
            out(17) = dp.dblFi;
            out(18) = dp.dblRe;
            out(19) = dp.dblVelCross;
            out(20) = dp.dblCorrREs;
        } else if (IsCode(method, 1)) {
            out(8) = dp.tDP.dblDPEndIn;
            out(9) = dp.tDP.dblDPEndOut;
            out(10) = dp.tDP.dblDPSpace;
            out(11) = dp.tDP.dblDPWindow;
            out(12) = dp.tDP.dblDPCrossBypass;
            out(13) = dp.tDP.dblFtLam;
            out(14) = dp.dblDPBundle;
            out(18) = dp.tDP.dblReWJ;
            out(19) = dp.tDP.dblVelWJ;
            out(20) = dp.tDP.dblCorrREc;
            out(21) = dp.tM.dblMMain;
            out(22) = dp.tM.dblMCross;
            out(23) = dp.tM.dblSpare1;
            out(24) = dp.tM.dblSpare2;
            out(25) = dp.tM.dblSpare3;
        }
    });
}
