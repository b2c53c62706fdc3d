#include "alfae.h"

#include <array>
#include <cmath>

#include "basic/checked.h"
#include "basic/format.h"
#include "basic/rounding.h"
#include "bypass_factor.h"
#include "calc/geometry.h"
#include "calc/plain_limit.h"
#include "calc/shown_limit.h"
#include "calc/status.h"
#include "geometry_utils.h"
#include "property_query.h"
#include "shell_geometry.h"
#include "shell_side_domains.h"
#include "st_evap_inside.h"
#include "tube_bank_fit.h"
#include "wall_viscosity.h"

namespace meridel {

namespace {

using basic::Checked;
using basic::Div;
using basic::Pow;
using calc::IsCode;

// Colburn-factor fits of the ideal tube bank.  The pitch exponent is kept in the turbulent
// range only: below Re 10000 the pitch factor is 1.
constexpr BankFits kColburnFits{{
    {{{0.321, -0.388, 1.45, 0.519},
      {0.321, -0.388, 0, 0},
      {0.593, -0.477, 0, 0},
      {1.36, -0.657, 0, 0},
      {1.4, -0.667, 0, 0}}},
    {{{0.37, -0.395, 1.187, 0.37},
      {0.107, -0.266, 0, 0},
      {0.408, -0.46, 0, 0},
      {0.9, -0.631, 0, 0},
      {0.97, -0.667, 0, 0}}},
    {{{0.37, -0.396, 1.93, 0.5},
      {0.37, -0.396, 0, 0},
      {0.73, -0.5, 0, 0},
      {0.498, -0.656, 0, 0},
      {1.55, -0.667, 0, 0}}},
}};

// The item of a shell-side coefficient that is not above 0.
constexpr const char* kNoShellSideTransfer = "W5611";

// The corrections of a bundle can leave the coefficient not above 0: more tubes in a baffle window
// than in the whole bundle (a tube count a caller set below the model's window count) turn the
// baffle-cut factor Jc negative, and with a baffle count of 0 the end-spacing factor Js can turn
// negative (the inlet and outlet spacings together shorter than the central one).  No heat crosses
// such a shell side: every rating that would use the coefficient blocks, naming it, before it is used.
void BlockWithoutShellSideTransfer(double alfa, int32_t& lngErr, std::string& sErrMsg) {
    if (alfa > 0) [[likely]]
        return;
    calc::Block(lngErr, sErrMsg, kNoShellSideTransfer, calc::Fixed2(alfa), calc::kUnset,
                calc::kind::kHeatTransferCoefficient);
}

}  // namespace

double Get_ALFAE(double method, double volumeFlow, double fluidCode, tRefPhysProps& fluid, double tBulk,
                 double tWall, double viscositySelector, double shellPasses, double layout, bool finned,
                 tTubeGeometry& tube, tShellPitch& pitch, tShellGeometry& shell, tBaffleGeometry& baffle,
                 tBellDelawareFactors& factors, int32_t& lngErr, std::string& sErrMsg) {
    double alfa = calc::kUnset;
    calc::Guarded("Get_ALFAE", lngErr, sErrMsg, [&] {
        double muWall = 0.0;
        if (IsCode(fluidCode, 9999)) {
            muWall = fluid.dblMuLiq;
        } else {
            constexpr int16_t kShell = 1;
            fluid.dblRhoLiq = GP(2, tBulk, kNotGiven, 0, kShell);
            fluid.dblCpLiq = GP(6, tBulk, kNotGiven, 0, kShell);
            fluid.dblLambdaLiq = GP(4, tBulk, kNotGiven, 0, kShell);
            fluid.dblMuLiq = GP(8, tBulk, kNotGiven, 0, kShell) / 1000;
            fluid.dblTFreeze = GP(20, tBulk, kNotGiven, 0, kShell);
            muWall = WallViscosity(tWall, tBulk, fluid);
        }
        if (!IsCode(method, 0)) {
            calc::Block(lngErr, sErrMsg, "W5501", calc::Fixed(method, 1), calc::kUnset, 18);
            return;
        }
        CalculateALFAE_BellDelaware(finned, volumeFlow, fluid, muWall, viscositySelector, shellPasses, layout,
                                    tube, pitch, shell, baffle, factors, lngErr, sErrMsg);
        // Referred from the envelope of the equivalent diameter to the actual outer surface.
        alfa = Div(shell.dblDEq * kPi, tube.dblSextM) * factors.dblAlfaE;
        BlockWithoutShellSideTransfer(alfa, lngErr, sErrMsg);
    });
    return alfa;
}

void CalculateALFAE_BellDelaware(bool finned, double volumeFlow, const tRefPhysProps& fluid, double muWall,
                                 double viscositySelector, double shellPasses, double layout,
                                 const tTubeGeometry&, const tShellPitch& pitch, const tShellGeometry& shell,
                                 const tBaffleGeometry& baffle, tBellDelawareFactors& factors,
                                 int32_t& lngErr, std::string& sErrMsg) {
    calc::Guarded("CalculateALFAE_BellDelaware", lngErr, sErrMsg, [&] {
        const double mu = fluid.dblMuLiq;
        const double cp = fluid.dblCpLiq;
        const double pr = Div(mu * cp, fluid.dblLambdaLiq);

        double phi = 1.0;
        if (IsCode(viscositySelector, 1))
            phi = Pow(Div(mu, muWall), 0.14);
        else if (IsCode(viscositySelector, 2))
            phi = Pow(Div(mu, muWall), 0.25);

        const double massFlow = volumeFlow * fluid.dblRhoLiq;
        const double gs = Div(massFlow, Div(shell.dblSm, shellPasses));
        const double re = Div(gs * shell.dblDEq, mu);

        const double ji = Get_Ji(pitch.dblPitch, shell.dblDEq, re, finned, layout, lngErr, sErrMsg);
        if (lngErr > 0) return;
        const double hi = Checked(ji * cp * gs * Pow(pr, -2.0 / 3.0) * phi);

        const double jc = Get_JC(shell.dblFc, baffle.dblBc, lngErr, sErrMsg);
        if (lngErr > 0) return;
        const double jl = Get_JL(shell.dblSsb, shell.dblStb, shell.dblSm, lngErr, sErrMsg);
        if (lngErr > 0) return;
        const double jb = Get_JB(shell.dblSb, shell.dblSm, re, shell.dblNSS, shell.dblNc, lngErr, sErrMsg);
        if (lngErr > 0) return;
        const double jr = Get_JR(shell.dblNc, shell.dblNcw, baffle.dblNBaffle, re, lngErr, sErrMsg);
        if (lngErr > 0) return;
        const double js =
            Get_JS(baffle.dblNBaffle, baffle.dblL3, baffle.dblLIn, baffle.dblLOut, re, lngErr, sErrMsg);
        if (lngErr > 0) return;

        const double j = jc * jl * jb * jr * js;
        calc::WarnBeyondPlainLimit(j < 0.5, sErrMsg, "W0504", calc::Fixed2(j), 0.5, 18);

        factors.dblAlfaE = Checked(j * hi);
        factors.dblJc = jc;
        factors.dblJr = jr;
        factors.dblJs = js;
        factors.dblJl = jl;
        factors.dblJb = jb;
        factors.dblJi = ji;
    });
}

double Get_Ji(double pitch, double dEq, double Re, bool finned, double layout, int32_t& lngErr,
              std::string& sErrMsg) {
    double ji = 0.0;
    calc::Guarded("Get_Ji", lngErr, sErrMsg, [&] {
        // Low finned tubes lose some of their advantage in the laminar range.
        const double c = finned && Re < 1000 ? -5.83886E-7 * Re * Re + 0.0010171 * Re + 0.566608 : 1.0;
        const BankFit& f = TubeBankFit(kColburnFits, layout, Re);
        const double a = f.c3 / (1 + 0.14 * Pow(Re, f.c4));
        ji = Checked(c * f.c1 * Pow(1.33 / Div(pitch, dEq), a) * Pow(Re, f.c2));
    });
    return ji;
}

double Get_JC(double fc, double bc, int32_t& lngErr, std::string& sErrMsg) {
    double jc = 0.0;
    calc::Guarded("Get_JC", lngErr, sErrMsg, [&] {
        jc = 0.55 + 0.72 * fc;
        if (bc < 15 || bc > 45)
            sErrMsg = calc::AddWarning(sErrMsg, "W0500", calc::Fixed(bc, 2), calc::kUnset, 18);
    });
    return jc;
}

// The leakage, bypass and adverse-gradient factors are kept out of line: inlined into the shell-side
// coefficient, each guarded body costs more to set up there than the call.
[[gnu::noinline]] double Get_JL(double ssb, double stb, double sm, int32_t& lngErr, std::string& sErrMsg) {
    double jl = 0.0;
    calc::Guarded("Get_JL", lngErr, sErrMsg, [&] {
        const double rlm = Div(ssb + stb, sm);
        const double rs = Div(ssb, ssb + stb);
        jl = Checked(0.44 * (1 - rs) + (1 - 0.44 * (1 - rs)) * basic::Exp(-2.2 * rlm));
        calc::WarnBeyondPlainLimit(jl < 0.6, sErrMsg, "W0501", calc::Fixed(jl, 2), 0.6, 18);
    });
    return jl;
}

[[gnu::noinline]] double Get_JB(double sb, double sm, double Re, double nss, double nc, int32_t& lngErr,
                                std::string& sErrMsg) {
    double jb = 0.0;
    calc::Guarded("Get_JB", lngErr, sErrMsg, [&] {
        const double fsbp = Div(sb, sm);
        const double rss = Div(nss, nc);
        jb = BundleBypassFactor(fsbp, rss, Re > 100 ? 1.25 : 1.35);
        const double jmin = Checked(0.3333 * fsbp * fsbp + 0.1457 * fsbp + 0.6327);
        calc::WarnBeyond(jb < jmin, sErrMsg, "W0502", calc::Fixed(jb, 2), calc::Fixed(jmin, 2), 18);
    });
    return jb;
}

[[gnu::noinline]] double Get_JR(double nc, double ncw, double nb, double Re, int32_t& lngErr,
                                std::string& sErrMsg) {
    double jr = 0.0;
    calc::Guarded("Get_JR", lngErr, sErrMsg, [&] {
        const double jrr = Div(1.51, Pow((nc + ncw) * (nb + 1), 0.18));
        if (Re <= 20)
            jr = jrr;
        else if (Re <= 100)
            jr = jrr + (20 - Re) / 80 * (jrr - 1);
        else
            jr = 1.0;
        // The factor is held at its floor however close below it lies; only a factor written below
        // it is told.
        if (jr < 0.4) {
            calc::WarnBeyondPlainLimit(true, sErrMsg, "W0503", calc::Fixed(jr, 2), 0.4, 18);
            jr = 0.4;
        }
    });
    return jr;
}

double Get_JS(double nb, double l3, double lIn, double lOut, double Re, int32_t& lngErr,
              std::string& sErrMsg) {
    double js = 0.0;
    calc::Guarded("Get_JS", lngErr, sErrMsg, [&] {
        const double n = Re >= 100 ? 0.6 : 0.33;
        const double rIn = Div(lIn, l3);
        const double rOut = Div(lOut, l3);
        js = Div((nb - 1) + Pow(rIn, 1 - n) + Pow(rOut, 1 - n), (nb - 1) + rIn + rOut);
    });
    return js;
}

}  // namespace meridel

// Inputs by slot: 0 volume flow (m3/s); 1-4 density, specific heat, conductivity and viscosity
// (Pa s) of a fluid of code 9999; 5 bulk and 6 wall temperature; 7 viscosity-correction
// selector; 8 shell passes; 9 layout; 10 method; 11 DEEnd; 12 outer base and 13 tip diameter;
// 14 fin thickness; 15 fin count; 16 Ds; 17 tube pitch; 19 DOTL; 20 NT; 21 NTW; 22 NSS; 23 Db;
// 24 DHole; 25 HW; 26 Nb; 27-31 L1 to L5; 32 pass-lane width; 33 fluid code; 34 outer surface per
// metre.  Outputs: 0 the coefficient; for Bell-Delaware 1 ji, 2 Jb, 3 Jc, 4 Jl, 5 Jr, 6 Js.
void cSTEvapInside::CalculateALFAE(Doubles& dblIN, Doubles& dblOUT, int32_t& lngErr, std::string& sErrMsg) {
    using namespace meridel;
    calc::Guarded("CalculateALFAE", lngErr, sErrMsg, [&] {
        auto in = [&](int i) { return basic::At(dblIN, i); };
        // Shell passes, tube end, base and tip diameters, shell diameter, pitch, bundle diameter,
        // tube count, baffle and hole diameters, the inlet, central and outlet baffle spacings.
        calc::RequirePositiveGeometry({in(8), in(11), in(12), in(13), in(16), in(17), in(19), in(20), in(23),
                                       in(24), in(27) + in(28), in(29), in(30) + in(31)});
        if (BlockShellSideOutsideDomains(kAlfaeSlots, dblIN, lngErr, sErrMsg)) return;
        tRefPhysProps fluid;
        tTubeGeometry tube;
        tShellPitch pitch;
        tShellGeometry shell;
        tBaffleGeometry baffle;
        tBellDelawareFactors factors;

        const double volumeFlow = in(0);
        fluid.dblRhoLiq = in(1);
        fluid.dblCpLiq = in(2);
        fluid.dblLambdaLiq = in(3);
        fluid.dblMuLiq = in(4);
        const double method = in(10);
        tube.dblDEEnd = in(11);
        tube.tOuter.dblDBase = in(12);
        tube.tOuter.dblDTip = in(13);
        tube.tOuter.dblFinHeight = (in(13) - in(12)) / 2;
        tube.tOuter.dblFinThickness = in(14);
        tube.tOuter.dblFinCount = in(15);
        tube.dblSextM = in(34);
        pitch.dblDShell = in(16);
        pitch.dblPitch = in(17);
        shell.dblDOTL = in(19);
        shell.dblNT = in(20);
        shell.dblNTW = in(21);
        shell.dblNSS = in(22);
        baffle.dblDBaffle = in(23);
        baffle.dblDHole = in(24);
        baffle.dblHW = in(25);
        baffle.dblNBaffle = in(26);
        baffle.dblL1 = in(27);
        baffle.dblL2 = in(28);
        baffle.dblL3 = in(29);
        baffle.dblL4 = in(30);
        baffle.dblL5 = in(31);
        baffle.dblHalfPassLane = in(32) / 2;

        // The Bell-Delaware fits know no 60 degree layout: it is rated as 30 degrees, as the
        // ratings do.
        const double layout = Check_Geometry_Angle(method, in(9), "W0540", lngErr, sErrMsg);
        if (lngErr > 0) return;
        Get_VHpitch(layout, pitch.dblPitch, pitch.dblPitchN, pitch.dblPitchP, lngErr, sErrMsg);
        if (lngErr > 0) return;
        Get_GeometricDataShellSide(method, layout, tube, baffle, shell, pitch, lngErr, sErrMsg);
        if (lngErr > 0 || BlockShellSideAreasOutsideDomains(kAlfaeSlots, dblIN, shell, lngErr, sErrMsg))
            return;
        const bool finned = basic::Round(tube.tOuter.dblFinHeight, 3) != 0;
        const double alfa = Get_ALFAE(method, volumeFlow, in(33), fluid, in(5), in(6), in(7), in(8), layout,
                                      finned, tube, pitch, shell, baffle, factors, lngErr, sErrMsg);
        if (lngErr > 0) return;

        basic::At(dblOUT, 0) = alfa;
        if (IsCode(method, 0)) {
            basic::At(dblOUT, 1) = factors.dblJi;
            basic::At(dblOUT, 2) = factors.dblJb;
            basic::At(dblOUT, 3) = factors.dblJc;
            basic::At(dblOUT, 4) = factors.dblJl;
            basic::At(dblOUT, 5) = factors.dblJr;
            basic::At(dblOUT, 6) = factors.dblJs;
        }
    });
}
