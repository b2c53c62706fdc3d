/*
 * Computes two shell-side refrigerant coefficients that do not use each other. For the gas,
 * CalculateALFAEdesup checks the option code, gets the coefficient on the tubes' plain envelope
 * from Get_ALFAEdesup_KERN and rescales it to the finned surface. For the liquid,
 * CalculateALFAEsubc turns the segment left by LiquidSection into a hydraulic diameter, a velocity
 * and a coefficient. Gas properties arrive as an argument, but the liquid's are read from the
 * global gtRefProps, which must be filled first.
 */
#include "alfae_single_phase.h"

#include "alfae.h"
#include "basic/checked.h"
#include "basic/format.h"
#include "basic/rounding.h"
#include "calc/geometry.h"
#include "calc/shown_limit.h"
#include "calc/status.h"
#include "declare.h"
#include "geometry.h"

namespace folquin {

using basic::Div;
using basic::Pow;

double CalculateALFAEdesup(const tOptions& options, const tPhysProps& props, double massFlow,
                           const tTube& tube, const tShell& shell, int32_t& lngErr, std::string& sErrMsg) {
    double alphaE = calc::kUnset;
    calc::Guarded("CalculateALFAEdesup", lngErr, sErrMsg, [&] {
        if (!calc::IsCode(options.FlagALFAE, 1)) {
            calc::Block(lngErr, sErrMsg, "W5007", calc::Fixed(options.FlagALFAE, 1), calc::kUnset, 18);
            return;
        }
        double D = 0.0;
        const double alphaK = Get_ALFAEdesup_KERN(tube.LTUBE, options, shell, massFlow, props, tube.FinE.Dtip,
                                                  D, lngErr, sErrMsg);
        if (lngErr > 0) return;
        // Keeps coefficient times surface unchanged while moving from the envelope to SextM. With
        // alphaK 1000, D 0.019 and SextM 0.15 the envelope is 0.0597 per metre and the result
        // about 398. D is written by the call above, so that call has to come first.
        alphaE = basic::Checked(Div(alphaK * kPi * D, tube.SextM));
    });
    return alphaE;
}

double Get_ALFAEdesup_KERN(double LTUBE, const tOptions& options, const tShell& shell, double massFlow,
                           const tPhysProps& props, double Dt, double& D, int32_t& lngErr,
                           std::string& sErrMsg) {
    double alpha = calc::kUnset;
    calc::Guarded("Get_ALFAEdesup_KERN", lngErr, sErrMsg, [&] {
        D = Dt;
        const double De = Get_DE_KERN(options.TubeLayout, shell.TubePitch, D, lngErr, sErrMsg);
        if (lngErr > 0) return;
        const double mu = (props.MuVapSat + props.MuIn) / 2.0;
        const double lambda = (props.KVapSat + props.KIn) / 2.0;
        const double cp = (props.CpVapSat + props.CpIn) / 2.0;
        const double Gs =
            Get_Gs_KERN(massFlow, shell.TubePitch, D, shell, shell.BaffleSpacing, lngErr, sErrMsg);
        if (lngErr > 0) return;
        const double Re = Div(De * Gs, mu);
        // The range of the correlation, judged on the Reynolds number as the items write it.
        if (Re < 2000) calc::WarnBeyond(true, sErrMsg, "W0100", basic::Round(Re, 1), 2000.0, 18);
        if (Re > 1000000) calc::WarnBeyond(true, sErrMsg, "W0101", basic::Round(Re, 1), 1000000.0, 18);
        // Bundle size in tube metres.
        const double NL = shell.NTUBES * LTUBE;
        // The branches nearly meet at their limits: about 1.99 at 295.2, 2.63 against 2.60 at
        // 43.2, and 4.30 at 16.8. Twenty tubes of 5 m give NL 100 and J about 2.35. Changing one
        // constant alone would open a jump.
        double J;
        if (NL > 295.2)
            J = 1.99;
        else if (NL > 43.2)
            J = -0.3331 * basic::Log(NL) + 3.8827;
        else if (NL > 16.8)
            J = 5.382 - 0.06439 * NL;
        else
            J = 4.3;
        const double Pr = Div(mu * cp, lambda);
        alpha = basic::Checked(0.36 * Div(lambda, De) * Pow(Re, 0.55) * Pow(Pr, 0.333) * J);
    });
    return alpha;
}

double LiquidSection(double Aseg, double Nl, double Dtip) {
    // Twenty tubes of 0.019 in a segment of 0.01 take 0.00567 and leave 0.00433. The result is not
    // held at 0, because the caller recognises an overfull segment by its sign.
    return Aseg - Nl * kPi * Dtip * Dtip / 4.0;
}

double CalculateALFAEsubc(double massFlow, double beta, double Aseg, double Nl, const tFin& fin,
                          const tShell& shell, double& vl, int32_t& lngErr, std::string& sErrMsg) {
    double alpha = 0.0;
    calc::Guarded("CalculateALFAEsubc", lngErr, sErrMsg, [&] {
        const double Dt = fin.Dtip;
        const double A = LiquidSection(Aseg, Nl, Dt);
        // Tubes that fill the segment leave no liquid cross-section to flow through.
        if (A < 0) basic::raise(basic::err::InvalidCall);
        // Four times the section over the wetted perimeter: the shell arc (beta in radians) plus
        // the tube circumferences, without the segment's chord. With DINT 0.5, beta 2, twenty
        // tubes of 0.019 and A 0.00433, the perimeter is 1.694 and Dh about 0.0102.
        const double Dh = Div(4.0 * A, shell.DINT * beta / 2.0 + kPi * Dt * Nl);
        const tPhysProps& r = gtRefProps;
        const double mu = r.MuLiqOut, cp = r.CpLiqOut, lambda = r.KLiqOut, rho = r.RhoLiqOut;
        const double Pr = Div(cp * mu, lambda);
        const double Re = Div(Div(massFlow, A) * Dh, mu);
        const double result = 0.134 * Pow(Div(fin.FinPitch, fin.FinH), 0.2) *
                              Pow(Div(fin.FinPitch, fin.FinTh), 0.1134) * 0.2 * Div(lambda, Dt) *
                              Pow(Re, 0.8) * Pow(Pr, 0.333);
        // A failure before this step leaves vl as the caller passed it.
        vl = Div(Div(massFlow, A), rho);
        alpha = basic::Checked(result);
    });
    return alpha;
}

}  // namespace folquin
