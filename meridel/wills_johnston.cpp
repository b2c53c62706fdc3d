#include "wills_johnston.h"

#include <cmath>

#include "basic/checked.h"
#include "basic/format.h"
#include "calc/geometry.h"
#include "calc/plain_limit.h"
#include "calc/status.h"

namespace meridel {

namespace {

using basic::Checked;
using basic::Div;
using basic::Pow;
using basic::Sqrt;
using calc::IsCode;

// Two resistances in parallel: (n1^-1/2 + n2^-1/2)^-2.
double Parallel(double n1, double n2) {
    return Pow(Pow(n1, -0.5) + Pow(n2, -0.5), -2);
}

}  // namespace

void CalculateDPSHELL_WillsJohnston(bool, double volumeFlow, const tRefPhysProps& fluid, double muWall,
                                    double viscositySelector, double shellPasses, double layout,
                                    const tTubeGeometry& tube, const tShellPitch& pitch,
                                    const tShellGeometry& shell, const tBaffleGeometry& baffle,
                                    const tShellNozzles&, tShellPressureDrop& dp, int32_t& lngErr,
                                    std::string& sErrMsg) {
    calc::Guarded("CalculateDPSHELL_WillsJohnston", lngErr, sErrMsg, [&] {
        if (shellPasses > 1.1) {
            calc::Block(lngErr, sErrMsg, "W5525", calc::Fixed(shellPasses, 0), calc::kUnset, 18);
            return;
        }
        const double rho = fluid.dblRhoLiq;
        const double mu = fluid.dblMuLiq;
        double phi = 1.0;
        if (IsCode(viscositySelector, 1))
            phi = Pow(Div(mu, muWall), 0.14);
        else if (IsCode(viscositySelector, 2))
            phi = Pow(Div(mu, muWall), 0.25);
        const double massFlow = rho * volumeFlow;

        // Worked on local blocks: the record changes only when the whole method succeeds.
        tWJResistances n;
        tWJFlows m;
        tWJPressureDrops drops;
        Get_Enne(massFlow, rho, mu, dp.dblFrictionCF, shell, pitch, tube, baffle, n, lngErr, sErrMsg);
        if (lngErr > 0) return;
        Get_WJlocal(massFlow, dp.dblFrictionCF, layout, rho, mu, pitch.dblPitch, shell, n, m, drops, lngErr,
                    sErrMsg);
        if (lngErr > 0) return;

        m.dblMMean = (m.dblMMain + massFlow) / 2;
        drops.dblDPEndIn = Get_DPestr(n.dblNCrossBypass, shell.dblWJMeanWidth, shell.dblWJChord, baffle.dblL3,
                                      baffle.dblLIn, shell.dblWJWindowArea, shell.dblWJPassArea, rho,
                                      m.dblMMean, m, n.dblNEndIn, n.dblNWindowEndIn, lngErr, sErrMsg);
        if (lngErr > 0) return;
        drops.dblDPEndOut =
            Get_DPestr(n.dblNCrossBypass, shell.dblWJMeanWidth, shell.dblWJChord, baffle.dblL3,
                       baffle.dblLOut, shell.dblWJWindowArea, shell.dblWJPassArea, rho, m.dblMMean, m,
                       n.dblNEndOut, n.dblNWindowEndOut, lngErr, sErrMsg);
        if (lngErr > 0) return;

        drops.dblFtLam = Get_WJft(m.dblMCross, shell.dblWJCrossArea, shell.dblDEq, rho, mu, drops.dblReWJ,
                                  drops.dblVelWJ, lngErr, sErrMsg);
        if (lngErr > 0) return;

        // The laminar factor applies to the inlet end zone only.
        double bundle = (baffle.dblNBaffle - 1) * drops.dblDPSpace + drops.dblFtLam * drops.dblDPEndIn +
                        drops.dblDPEndOut;
        drops.dblCorrREc = Get_Correction_REc(drops.dblReWJ, lngErr, sErrMsg);
        if (lngErr > 0) return;
        bundle = Checked(drops.dblCorrREc * bundle / phi);

        dp.tN = n;
        dp.tM = m;
        dp.tDP = drops;
        dp.dblDPBundle = bundle;
    });
}

void Get_Enne(double massFlow, double rho, double mu, double frictionCF, const tShellGeometry& shell,
              const tShellPitch&, const tTubeGeometry&, const tBaffleGeometry& baffle, tWJResistances& n,
              int32_t& lngErr, std::string& sErrMsg) {
    calc::Guarded("Get_Enne", lngErr, sErrMsg, [&] {
        // Bypass: friction along the chord, one velocity head per sealing-strip pair.
        const double vb = Div(massFlow, rho * shell.dblWJBypassArea);
        const double reb = Div(vb * rho * shell.dblWJBypassDh, mu);
        const double fb = 0.0791 * Pow(reb, -0.025) * frictionCF;
        n.dblNBypass = Div(4 * fb * Div(shell.dblWJChord, shell.dblWJPitchA) + 2 * shell.dblNSS,
                           2 * rho * shell.dblWJBypassArea * shell.dblWJBypassArea);

        n.dblNWindow = Get_EnneLeak(shell.dblWJWindowArea, shell.dblWJPassArea, baffle.dblL3, baffle.dblL3,
                                    rho, lngErr, sErrMsg);
        if (lngErr > 0) return;

        // The leakage Reynolds numbers are formed with the whole mass flow.
        const double vsb = Div(massFlow, rho * shell.dblWJLeakAreaSB);
        const double resb = Div(vsb * rho * shell.dblWJGapSB, mu);
        n.dblNLeakSB = Get_EnneST(resb, frictionCF, baffle.dblThBaffle, shell.dblWJGapSB, rho,
                                  shell.dblWJLeakAreaSB, lngErr, sErrMsg);
        if (lngErr > 0) return;

        const double vtb = Div(massFlow, rho * shell.dblWJLeakAreaTB);
        const double retb = Div(vtb * rho * shell.dblWJGapTB, mu);
        n.dblNLeakTB = Get_EnneST(retb, frictionCF, baffle.dblThBaffle, shell.dblWJGapTB, rho,
                                  shell.dblWJLeakAreaTB, lngErr, sErrMsg);
    });
}

double Get_EnneST(double Re, double frictionCF, double thickness, double gap, double rho, double area,
                  int32_t& lngErr, std::string& sErrMsg) {
    double n = 0.0;
    calc::Guarded("Get_EnneST", lngErr, sErrMsg, [&] {
        const double l = Div(thickness, 2 * gap);
        const double f = (0.0035 + 0.264 * Pow(2 * Re, -0.42)) * frictionCF;
        n = Div(2.03 * Pow(l, -0.177) + 4 * f * l, 2 * rho * area * area);
    });
    return n;
}

double Get_EnneLeak(double windowArea, double passArea, double l3, double spacing, double rho,
                    int32_t& lngErr, std::string& sErrMsg) {
    double n = 0.0;
    calc::Guarded("Get_EnneLeak", lngErr, sErrMsg, [&] {
        const double growth = basic::Exp(0.6856 * Div(windowArea, passArea) * Div(l3, spacing));
        n = Div(1.9 * growth, 2 * rho * windowArea * windowArea);
    });
    return n;
}

void Get_WJlocal(double massFlow, double frictionCF, double layout, double rho, double mu, double pitch,
                 const tShellGeometry& shell, tWJResistances& n, tWJFlows& m, tWJPressureDrops& drops,
                 int32_t& lngErr, std::string& sErrMsg, int passLimit) {
    calc::Guarded("Get_WJlocal", lngErr, sErrMsg, [&] {
        const bool triangular = IsCode(layout, 1) || IsCode(layout, 4);
        const double c = triangular ? 0.45 : 0.061;
        const double e = triangular ? 0.267 : 0.088;
        double x = triangular ? 0.5 : 1.0;

        const double dEq = shell.dblDEq;
        const double v = Div(massFlow, rho * shell.dblWJCrossArea);
        const double re = Div(v * rho * dEq, mu);
        const double f = c * Pow(re, -e);
        const double k = Checked(Div(dEq * dEq * shell.dblWJDv * f, Pow(pitch - dEq, 3)) * frictionCF);
        const double nCrossBase = Checked(Div(shell.dblWJChord, dEq) * 4 * k /
                                          (2 * rho * shell.dblWJCrossArea * shell.dblWJCrossArea));

        // The first pass always runs.
        double change = 0.5;
        int passes = 0;
        while (change > 0.01) {
            if (passes == passLimit) {
                // No settled split: go on with the last estimate.  A change written as the tolerance
                // is told as settled.
                calc::WarnBeyondPlainLimit(true, sErrMsg, "W0559", calc::Fixed(change, 3), 0.01, 18);
                break;
            }
            const double previous = x;
            Get_WJstreamSplit(nCrossBase, e, massFlow, x, n, m, drops, lngErr, sErrMsg);
            if (lngErr > 0) return;
            change = Div(std::fabs(x - previous), x);
            ++passes;
        }
        n.dblXCross = x;
        n.dblNCrossBase = nCrossBase;
    });
}

void Get_WJstreamSplit(double nCrossBase, double e, double massFlow, double& x, tWJResistances& n,
                       tWJFlows& m, tWJPressureDrops& drops, int32_t& lngErr, std::string& sErrMsg) {
    calc::Guarded("Get_WJstreamSplit", lngErr, sErrMsg, [&] {
        n.dblNCross = Checked(nCrossBase * Pow(x, -e));
        n.dblNLeak = Parallel(n.dblNLeakSB, n.dblNLeakTB);
        n.dblNCrossBypass = Parallel(n.dblNBypass, n.dblNCross);

        // The main path (cross flow with bypass, then the window) and the leakage path see the
        // same pressure drop.
        m.dblMMain = Div(massFlow, Sqrt(Div(n.dblNCrossBypass + n.dblNWindow, n.dblNLeak)) + 1);
        drops.dblDPCrossBypass = Checked(m.dblMMain * m.dblMMain * n.dblNCrossBypass);
        drops.dblDPWindow = Checked(m.dblMMain * m.dblMMain * n.dblNWindow);
        drops.dblDPSpace = drops.dblDPWindow + drops.dblDPCrossBypass;

        m.dblMCross = Sqrt(Div(drops.dblDPCrossBypass, n.dblNCross));
        x = Div(m.dblMCross, massFlow);
    });
}

double Get_DPestr(double nCrossBypass, double meanWidth, double chord, double l3, double spacing,
                  double windowArea, double passArea, double rho, double massFlowMean, const tWJFlows& m,
                  double& nEnd, double& nWindowEnd, int32_t& lngErr, std::string& sErrMsg) {
    double dp = 0.0;
    calc::Guarded("Get_DPestr", lngErr, sErrMsg, [&] {
        const double ratio = Div(l3, spacing);
        nEnd = Checked(ratio * ratio * Div(meanWidth, chord) * nCrossBypass);
        nWindowEnd = Get_EnneLeak(windowArea, passArea, l3, spacing, rho, lngErr, sErrMsg);
        if (lngErr > 0) return;
        dp = Checked(m.dblMMain * m.dblMMain * nWindowEnd / 2 + massFlowMean * massFlowMean * nEnd);
    });
    return dp;
}

double Get_WJft(double massFlowCross, double crossArea, double dEq, double rho, double mu, double& Re,
                double& velocity, int32_t& lngErr, std::string& sErrMsg) {
    double factor = 0.0;
    calc::Guarded("Get_WJft", lngErr, sErrMsg, [&] {
        velocity = Div(massFlowCross, rho * crossArea);
        Re = Div(velocity * rho * dEq, mu);
        calc::WarnBeyondPlainLimit(Re < 300, sErrMsg, "W0550", calc::Fixed(Re, 1), 300.0, 18);
        factor = Re < 1000 ? Checked(3.646 * Pow(Re, -0.1934)) : 1.0;
    });
    return factor;
}

double Get_Correction_REc(double Re, int32_t& lngErr, std::string& sErrMsg) {
    double f = 0.0;
    calc::Guarded("Get_Correction_REc", lngErr, sErrMsg, [&] {
        if (Re >= 300)
            f = 1.0;
        else if (Re >= 100)
            f = 1.165 - 0.00055 * Re;
        else
            f = -6.4E-7 * Re * Re * Re + 0.00023771 * Re * Re - 0.028771 * Re + 2.2501;
    });
    return f;
}

}  // namespace meridel
