/*
 * Computes the condensation coefficient inside a tube, at one vapour quality or averaged over a
 * quality range, per actual inner surface. The class method at the end checks its input slots, has
 * the property record filled and hands over to Calculate_ALFAIcon, which chooses between point and
 * average. Get_AverageAlfaCon then steps through the quality, asks one of three correlations at
 * each point and adds Bell's vapour-side resistance. The whole chain shares lngErr: once it is
 * above 0 the returned number is a mere placeholder, so it must be tested before a result is used.
 */
#include "alfai_condensation.h"

#include <cmath>

#include "alfai_evaporation.h"
#include "alfai_single_phase.h"
#include "basic/checked.h"
#include "basic/format.h"
#include "basic/rounding.h"
#include "calc/geometry.h"
#include "calc/plain_limit.h"
#include "calc/status.h"
#include "declare.h"
#include "input_domains.h"
#include "property_query.h"
#include "refrigerant_named.h"
#include "st_evap_inside.h"

namespace meridel {

using basic::Div;
using basic::Log;
using basic::Pow;
using basic::Sqrt;

namespace {

// Fanning friction factor of one phase flowing alone.
double FanningAlone(double Re) {
    // The two laws do not meet at the switch: at Re = 2000 the laminar one gives 0.008, just above
    // it the turbulent one gives about 0.0101.
    return Re > 2000 ? 0.046 * Pow(Re, -0.2) : Div(16.0, Re);
}

}  // namespace

// Annular flow: the two-phase pressure gradient gives the wall shear, the shear a friction
// velocity, and the film thickness in wall units a dimensionless temperature drop Tplus. No
// temperature difference enters. G need not be the real mass flux: below the transition the caller
// passes the flux that would just reach J_G = 2.5.
double Get_AlfaAnnular_Cavallini(double x, double G, double d, double rho_v, double mu_v, double rho_l,
                                 double mu_l, double k_l, double cp_l, double sigma, int32_t& lngErr,
                                 std::string& sErrMsg) {
    double alpha = 0.0;
    calc::Guarded("Get_ALFAIcon_Smooth_Cavallini", lngErr, sErrMsg, [&] {
        const double fLO = FanningAlone(Div(G * d, mu_l));
        const double fGO = FanningAlone(Div(G * d, mu_v));
        // Two-phase multiplier of the liquid-only pressure gradient.
        const double We = Div(G * G * d, sigma * rho_v);
        // E runs from 1 at x = 0 to the ratio of the all-vapour to the all-liquid pressure
        // gradient at x = 1; the F and H term of phi2 adds the interaction of the phases.
        const double E = Pow(1.0 - x, 2) + x * x * Div(rho_l * fGO, rho_v * fLO);
        const double F = Pow(x, 0.6978);
        const double muRatio = Div(mu_v, mu_l);
        // 1 - muRatio is raised to a fractional power, so the vapour viscosity must not exceed the
        // liquid's.
        const double H = Pow(Div(rho_l, rho_v), 0.3278) * Pow(muRatio, -1.181) * Pow(1.0 - muRatio, 3.477);
        const double phi2 = E + Div(1.262 * F * H, Pow(We, 0.1458));
        // Interfacial shear stress and the film in wall units.
        const double tau = Div(2.0 * fLO * G * G * phi2, rho_l * d) * d / 4.0;
        const double ReL = Div((1.0 - x) * G * d, mu_l);
        // Both film laws give about 23.9 at ReL = 1145, so the switch makes no jump.
        const double deltaPlus = ReL > 1145 ? 0.0504 * Pow(ReL, 0.875) : Sqrt(ReL / 2.0);
        const double Pr = Div(mu_l * cp_l, k_l);
        double Tplus;
        // The three layers join: at deltaPlus = 5 the first two both give 5 Pr, and at 30 the last
        // two both give 5 (Pr + Log(1 + 5 Pr)). A changed constant in one has to be matched in its
        // neighbour.
        if (deltaPlus <= 5)
            Tplus = deltaPlus * Pr;
        else if (deltaPlus < 30)
            Tplus = 5.0 * (Pr + Log(1.0 + Pr * (deltaPlus / 5.0 - 1.0)));
        else
            Tplus = 5.0 * (Pr + Log(1.0 + 5.0 * Pr) + 0.495 * Log(deltaPlus / 30.0));
        // The quality must stay below 1: at x = 1, ReL, deltaPlus and Tplus are all 0 and the
        // divisor vanishes.
        alpha = Div(rho_l * cp_l * Sqrt(Div(tau, rho_l)), Tplus);
    });
    return lngErr > 0 ? 0.0 : alpha;
}

// Gravity-driven flow: film condensation on the upper wall plus convection in the pool, blended
// towards the annular value. alpha_A must be the annular coefficient at this same x but at J_G =
// 2.5, not at the real mass flux.
double Get_AlfaStratified_Cavallini(double alpha_A, double alpha_LO, double JG, double x, double dT, double d,
                                    double rho_v, double rho_l, double mu_l, double /*unused*/, double k_l,
                                    double h_fg, int32_t& lngErr, std::string& sErrMsg) {
    double alpha = 0.0;
    calc::Guarded("Get_ALFAIcon_Smooth_Cavallini", lngErr, sErrMsg, [&] {
        const double eps = Div(x, x + Pow(Div(rho_v, rho_l), 0.66) * (1.0 - x));
        // Share of the perimeter above the liquid pool.
        const double thetaPi = ACos(2.0 * eps - 1.0) / kPi;
        // The film term varies with dT to the power -0.25, so a dT 16 times as large halves it. dT
        // and rho_l - rho_v have to be above 0 for the root.
        const double film = 0.725 * Div(1.0, 1.0 + 0.82 * Pow(Div(1.0 - x, x), 0.268)) *
                            Pow(Div(Pow(k_l, 3) * rho_l * (rho_l - rho_v) * kG * h_fg, mu_l * d * dT), 0.25);
        // thetaPi is 1 at eps = 0, 0.5 at eps = 0.5 and 0 at eps = 1, so the liquid-only term
        // fades out as the vapour fills the section.
        const double alphaS = thetaPi * Pow(1.0 - x, 0.8) * alpha_LO + film;
        // Linear in JG: 0 gives alphaS, 1.25 the midpoint and 2.5 alpha_A itself, which is where
        // the annular branch takes over.
        alpha = alphaS + (alpha_A - alphaS) * JG / 2.5;
    });
    return lngErr > 0 ? 0.0 : alpha;
}

// Picks the flow regime from J_G and X_tt and builds each lower regime on the one above it, so
// that the values meet at the borders. x must lie above 0, since X_tt divides by it.
double Get_ALFAIcon_Smooth_Cavallini(double x, double G, double d, double dT, const tRefPhysProps& p,
                                     int32_t& lngErr, std::string& sErrMsg) {
    double alpha = 0.0;
    calc::Guarded("Get_ALFAIcon_Smooth_Cavallini", lngErr, sErrMsg, [&] {
        const double rho_v = p.dblRhoDew, mu_v = p.dblMuDew;
        const double rho_l = p.dblRhoBubOut, mu_l = p.dblMuBubOut, k_l = p.dblLambdaBubOut;
        const double cp_l = p.dblCpBubOut, sigma = p.dblSigmaBubOut;
        const double pr = Div(p.dblPdewCond, p.dblPcrit);
        const double densityRatio = Div(rho_l, rho_v);
        // Outside the range the model was fitted to: say so and go on.
        // The diameter is named in millimetres.
        calc::WarnBeyondPlainLimit(d < 0.003, sErrMsg, "W0547", calc::Fixed(d * 1000.0, 2), int16_t{3}, 11);
        calc::WarnBeyondPlainLimit(pr > 0.74, sErrMsg, "W0548", calc::Fixed(pr, 3), 0.74, 18);
        calc::WarnBeyondPlainLimit(densityRatio < 4, sErrMsg, "W0549", calc::Fixed(densityRatio, 2),
                                   int16_t{4}, 18);

        const double Gscale = Sqrt(kG * d * rho_v * (rho_l - rho_v));
        const double JG = Div(x * G, Gscale);
        const double Xtt =
            Pow(Div(mu_l, mu_v), 0.1) * Pow(Div(rho_v, rho_l), 0.5) * Pow(Div(1.0 - x, x), 0.9);
        const double Pr = Div(cp_l * mu_l, k_l);
        // The whole flow is taken as liquid whatever x is. The value feeds the pool term of
        // stratified flow and is the x = 0 end of the slug line.
        const double alphaLO = 0.023 * Pow(Div(G * d, mu_l), 0.8) * Pow(Pr, 0.4) * Div(k_l, d);
        if (JG > 2.5) {
            alpha = Get_AlfaAnnular_Cavallini(x, G, d, rho_v, mu_v, rho_l, mu_l, k_l, cp_l, sigma, lngErr,
                                              sErrMsg);
        } else if (Xtt < 1.6) {
            // Stratified: blended towards the annular value at the transition J_G = 2.5.
            const double G25 = Div(2.5 * Gscale, x);
            const double alphaA = Get_AlfaAnnular_Cavallini(x, G25, d, rho_v, mu_v, rho_l, mu_l, k_l, cp_l,
                                                            sigma, lngErr, sErrMsg);
            if (lngErr > 0) return;
            alpha = Get_AlfaStratified_Cavallini(alphaA, alphaLO, JG, x, dT, d, rho_v, rho_l, mu_l, 0.0, k_l,
                                                 p.dblDH, lngErr, sErrMsg);
        } else {
            // Slug flow: linear in x from the all-liquid value to the value at X_tt = 1.6.
            const double R = Pow(Div(rho_v, rho_l), 0.5556) * Pow(Div(mu_l, mu_v), 0.1111);
            // X_tt = 1.6 solved for x: 1.686 is 1.6 to the power 1/0.9, and R is the property part
            // of X_tt raised to the same power. R = 0.2 gives x16 = 0.106.
            const double x16 = Div(R, R + 1.686);
            // JG at the real mass flux but at quality x16; G16 below is instead the flux that
            // would reach 2.5 there.
            const double J16 = Div(JG * x16, x);
            const double G16 = Div(2.5 * Gscale, x16);
            const double alphaA = Get_AlfaAnnular_Cavallini(x16, G16, d, rho_v, mu_v, rho_l, mu_l, k_l, cp_l,
                                                            sigma, lngErr, sErrMsg);
            if (lngErr > 0) return;
            const double alpha16 = Get_AlfaStratified_Cavallini(
                alphaA, alphaLO, J16, x16, dT, d, rho_v, rho_l, mu_l, 0.0, k_l, p.dblDH, lngErr, sErrMsg);
            if (lngErr > 0) return;
            // At x = x16 this is alpha16, the value the stratified branch gives at the same point,
            // so the two regimes join.
            alpha = alphaLO + (alpha16 - alphaLO) * Div(x, x16);
        }
    });
    return lngErr > 0 ? 0.0 : alpha;
}

// Returns true when it blocked. Only surface types 1 and 3 have fitted exponents, so this test has
// to agree with the branches that choose a and b in Get_ALFAIcon_Rippled_Cavallini.
bool BlockMicroFinSurfaceWithoutFit(double surfaceType, int32_t& lngErr, std::string& sErrMsg) {
    if (IsSwitch(surfaceType, 1) || IsSwitch(surfaceType, 3)) return false;
    calc::Block(lngErr, sErrMsg, "W5532", surfaceType, calc::kUnset, 18);
    return true;
}

// Micro-fin correlation on an equivalent all-liquid Reynolds number, corrected by the area
// enhancement Rx and by BoH * Fr. It takes no temperature difference, and its result refers to the
// nominal surface pi d at the fin tip.
double Get_ALFAIcon_Rippled_Cavallini(double x, double G, const tRefPhysProps& p, const tTubeSurface& inner,
                                      double surfaceType, int32_t& lngErr, std::string& sErrMsg) {
    double alpha = 0.0;
    calc::Guarded("Get_ALFAIcon_Rippled_Cavallini", lngErr, sErrMsg, [&] {
        const double d = inner.dblDTip, h = inner.dblFinHeight, ng = inner.dblStarts;
        const double gamma = inner.dblApexAngle, beta = inner.dblHelixAngle;
        const double rho_v = p.dblRhoDew;
        const double rho_l = p.dblRhoBubOut, mu_l = p.dblMuBubOut, k_l = p.dblLambdaBubOut;
        const double cp_l = p.dblCpBubOut, sigma = p.dblSigmaBubOut;
        const double e = Div(h, d);
        double a, b;
        // The fin height over the tip diameter splits type 1: 0.4 mm in 9 mm is 0.044 and takes
        // this pair, 0.2 mm in 9 mm is 0.022 and takes the next.
        if (IsSwitch(surfaceType, 1) && e >= 0.04) {
            a = 1.4;
            b = -0.08;
        } else if (IsSwitch(surfaceType, 1)) {
            a = 2.0;
            b = -0.26;
        } else if (IsSwitch(surfaceType, 3)) {
            a = 2.1;
            b = -0.26;
        } else {
            BlockMicroFinSurfaceWithoutFit(surfaceType, lngErr, sErrMsg);
            return;
        }
        const double dm = (inner.dblDBase + inner.dblDTip) / 2.0;
        // The flow area uses the mean of base and tip diameter while ReEq is formed on the tip
        // diameter, so the liquid part is G dm^2 / (d mu_l), not G d / mu_l.
        const double massFlow = G * kPi * dm * dm / 4.0;
        const double ReEq =
            (Pow(Div(rho_l, rho_v), 0.5) * x + (1.0 - x)) * Div(4.0 * massFlow, kPi * d * mu_l);
        const double Fr = Div(Pow(Div(G, rho_v), 2), kG * d);
        const double BoH = Div(d * rho_l * kG * h * kPi, 8.0 * sigma * ng);
        const double Rx = Div(Div(2.0 * h * ng * (1.0 - std::sin(gamma)), kPi * d * std::cos(gamma)) + 1.0,
                              std::cos(beta * kPi / 180.0));
        const double Pr = Div(cp_l * mu_l, k_l);
        alpha = 0.05 * Pow(ReEq, 0.8) * Pow(Pr, 0.333) * Div(k_l, d) * Pow(Rx, a) * Pow(BoH * Fr, b);
        // Outside the range the model was fitted to: say so and go on.
        calc::WarnBeyondPlainLimit(ReEq < 15000, sErrMsg, "W0551", calc::Fixed(ReEq, 1), int16_t{15000}, 18);
        calc::WarnOutsideRange(sErrMsg, "W0552", calc::Fixed(Pr, 2), 3, 6.5, calc::kUnset, 18);
        calc::WarnOutsideRange(sErrMsg, "W0553", calc::Fixed(BoH * Fr, 2), 0.3, 508, calc::kUnset, 18);
        calc::WarnOutsideRange(sErrMsg, "W0554", calc::Fixed(beta, 1), 7, 30, calc::kUnset, 37);
    });
    return lngErr > 0 ? 0.0 : alpha;
}

// Micro-fin correlation on the hydraulic diameter. Several exponents carry x or x squared, so
// those factors tend to 1 at low quality. Ja is raised to a fractional power, so dT must be above
// 0.
double Get_ALFAIcon_Rippled_Kedzierski(double x, double G, double pr, double dT, const tRefPhysProps& p,
                                       const tTubeSurface& inner, double d, double Si, int32_t& lngErr,
                                       std::string& sErrMsg) {
    double alpha = 0.0;
    calc::Guarded("Get_ALFAIcon_Rippled_Kedzierski", lngErr, sErrMsg, [&] {
        const double rho_v = p.dblRhoDew;
        const double rho_l = p.dblRhoBubOut, mu_l = p.dblMuBubOut, k_l = p.dblLambdaBubOut,
                     cp_l = p.dblCpBubOut;
        const double dm = (inner.dblDBase + d) / 2.0;
        // Four times the flow area over the inner surface per metre: more fin surface in the same
        // bore means a smaller Dh.
        const double Dh = Div(4.0 * (kPi * dm * dm / 4.0), Si);
        const double Re = Div(Dh * G, mu_l);
        const double Pr = Div(mu_l * cp_l, k_l);
        const double Ja = Div(cp_l * dT, p.dblDH);
        const double ratio = Div(rho_l, rho_v);
        // Specific volume difference over that of the mixture: a density ratio of 25 at x = 0.5
        // gives 24 / 13 = 1.85.
        const double Sv = Div(ratio - 1.0, ratio * x + 1.0 - x);
        // A reduced pressure of 1 or more has no logarithm to offer and fails through the handler.
        const double Nu = 2.256 * Pow(Re, 0.303) * Pow(Ja, -0.232 * x) * Pow(Pr, 0.393) *
                          Pow(pr, -0.578 * x * x) * Pow(-Log10(pr), -0.474 * x * x) * Pow(Sv, 2.531 * x);
        // On the nominal surface pi d: the caller refers it to the inner surface again.
        alpha = Div(Si, kPi * d) * Nu * Div(k_l, Dh);
    });
    return lngErr > 0 ? 0.0 : alpha;
}

// Arithmetic mean of the local coefficients over n equal quality steps from xa towards xb, or one
// local value when the step is nil. dblFlagALFAI selects the correlation; a value other than 0, 1
// or 2 blocks with W5505.
double Get_AverageAlfaCon(double G, double xa, double xb, double n, double /*unused*/, double dT, double Si,
                          const tCalcOptions& options, const tRefPhysProps& p, const tTubeSurface& inner,
                          double L, int32_t& lngErr, std::string& sErrMsg) {
    double S = 0.0;
    calc::Guarded("Get_AverageAlfaCon", lngErr, sErrMsg, [&] {
        const double m = options.dblFlagALFAI;
        const double d = inner.dblDTip;
        const double s_gl = Div(p.dblGlide, p.dblDH);
        const double pr = Div(p.dblPdewCond, p.dblPcrit);
        const double dx = QualityStep(xb, xa, n, 0.0);
        // A step that rounds to 0.000, such as 0.0004, counts as a single point: the loop runs
        // once and its value is not divided by n.
        const bool singlePoint = basic::Round(dx, 3) == 0;
        // The count matters only where the loop runs over it.
        if (!singlePoint) RequireWholeStepCount(n);
        // The whole flow as vapour on the nominal surface: the vapour side of Bell's resistance.
        const double alphaDB = Calculate_ALFAIsuph(0, G, p.dblRhoDew, p.dblCpDew, p.dblLambdaDew, p.dblMuDew,
                                                   d, inner, 0, L, lngErr, sErrMsg);
        if (lngErr > 0) return;
        // Local coefficients at the midpoint of each quality step.
        double x = xa + dx / 2.0;
        // x starts half a step above xa and is lowered before use: xa = 1 and dx = 0.1 start at
        // 1.05 and evaluate 0.95, 0.85 and so on.
        for (int32_t k = 1;; ++k) {
            x -= dx;
            double alphaLoc;
            if (IsSwitch(m, 0)) {
                alphaLoc = Get_ALFAIcon_Smooth_Cavallini(x, G, d, dT, p, lngErr, sErrMsg);
            } else if (IsSwitch(m, 1)) {
                alphaLoc = Get_ALFAIcon_Rippled_Kedzierski(x, G, pr, dT, p, inner, d, Si, lngErr, sErrMsg);
            } else if (IsSwitch(m, 2)) {
                alphaLoc = Get_ALFAIcon_Rippled_Cavallini(x, G, p, inner, options.dblIntSurfaceFlag, lngErr,
                                                          sErrMsg);
            } else {
                calc::Block(lngErr, sErrMsg, "W5505", calc::Fixed(m, 1), calc::kUnset, 18);
                return;
            }
            if (lngErr > 0) return;
            // Scales the all-vapour coefficient to the vapour actually flowing, as Re^0.8 does: x
            // = 0.5 leaves 0.574 of it.
            const double alphaVx = Pow(x, 0.8) * alphaDB;
            const double R = Get_BellResistance(p.dblGlide, alphaVx, p.dblCpDew, x, s_gl, lngErr, sErrMsg);
            if (lngErr > 0) return;
            // Both resistances are added on the nominal surface pi d, and only the sum is referred
            // to Si. With alphaLoc = 5000, R = 0.00002 and pi d / Si = 0.62 the result is about
            // 2818.
            const double alphaK = Div(1.0, Div(1.0, alphaLoc) + R) * Div(kPi * d, Si);
            if (singlePoint) {
                S = alphaK;
                break;
            }
            S += alphaK / n;
            // The whole count k is compared exactly with the double n, so a fractional n or one
            // below 1 would never end the loop here.
            if (k == n) break;
        }
    });
    return lngErr > 0 ? 0.0 : S;
}

// Returns kUnsetResult on failure, where the functions below it return 0.
double Calculate_ALFAIcon(double G, double xa, double xb, double xloc, double n, double unused, double dT,
                          double Si, const tTubeSurface& inner, const tCalcOptions& options,
                          const tRefPhysProps& props, double L, int32_t& lngErr, std::string& sErrMsg) {
    double alpha = kUnsetResult;
    calc::Guarded("Calculate_ALFAIcon", lngErr, sErrMsg, [&] {
        // An xloc of 0 or more asks for the local value, passed as both ends of the range; a
        // negative one asks for the mean from xa to xb.
        const double a = xloc >= 0 ? Get_AverageAlfaCon(G, xloc, xloc, n, unused, dT, Si, options, props,
                                                        inner, L, lngErr, sErrMsg)
                                   : Get_AverageAlfaCon(G, xa, xb, n, unused, dT, Si, options, props, inner,
                                                        L, lngErr, sErrMsg);
        if (lngErr <= 0) alpha = a;
    });
    return lngErr > 0 ? kUnsetResult : alpha;
}

}  // namespace meridel

using namespace meridel;

// Checks run before any property is asked: refrigerant, geometry, domains, then the fin data for
// correlation 2. Only after that are the records filled and the coefficient computed.
void cSTEvapInside::CalculateALFAIcon(Doubles& dblIN, Doubles& dblOUT, int32_t& lngErr,
                                      std::string& sErrMsg) {
    calc::Guarded("CalculateALFAIcon", lngErr, sErrMsg, [&] {
        double in[23] = {};
        // Slots 7 to 9 are not read from dblIN and stay 0.
        for (int i = 0; i < 23; ++i)
            if (i < 7 || i > 9) in[i] = basic::At(dblIN, i);
        // The refrigerant its code names (slot 0) is the one its side holds.
        if (RefrigerantNotAsNamed(basic::CInt(in[0]), 0, lngErr, sErrMsg)) return;
        // Base and tip diameter (the base diameter gives the tube length as well), the inner
        // surface per metre, and the fin's height and starts where the micro-fin correlation reads
        // them.
        calc::RequirePositiveGeometry({in[12], in[13], in[18]});
        if (BlockCondensationCoefficientOutsideDomains(in, lngErr, sErrMsg)) return;
        if (IsSwitch(in[10], 2)) calc::RequirePositiveGeometry({in[15], in[16]});
        tRefPhysProps props;
        props.lngCode = basic::CInt(in[0]);
        tCalcOptions options;
        options.dblFlagALFAI = in[10];
        options.dblIntSurfaceFlag = in[11];
        tTubeSurface inner;
        inner.dblDBase = in[12];
        inner.dblDTip = in[13];
        inner.dblHelixAngle = in[14];
        inner.dblFinHeight = in[15];
        inner.dblStarts = in[16];
        inner.dblApexAngle = in[17];
        // This flag is global and outlives the call, so it is set anew from slot 20 and the
        // refrigerant code each time.
        gboUseFluidLib = IsFluidOutsideList(basic::ToSingle(in[20]), props.lngCode);
        CalculateRPP_CO(in[1], 0, 0, 100000, 0, in[4], props, lngErr, sErrMsg, 1);
        // A dew beyond the tables is named as the condensers name it; else the drop (slot 4) that
        // takes the outlet beyond them.
        if (calc::IsFluidLibraryFailure(lngErr) &&
            !BlockCondensingRecordBeyondTables(in[1], 0, kNoSubcoolingSlot, lngErr, sErrMsg))
            BlockCondensingDropsBeyondTables({.dew = 1, .outletDrop = 4},
                                             std::vector<float>(std::begin(in), std::end(in)), props.lngCode,
                                             lngErr, sErrMsg);
        if (lngErr > 0) return;
        // Dew temperature less slot 2, the driving difference of the film and Kedzierski terms.
        const double dT = in[1] - in[2];
        // The tube length passed is 200 base diameters: 0.0095 m gives 1.9 m.
        const double alpha = Calculate_ALFAIcon(in[21], in[5], in[6], in[3], in[19], in[22], dT, in[18],
                                                inner, options, props, 200.0 * in[12], lngErr, sErrMsg);
        // On failure output slot 0 keeps what the caller had in it.
        if (lngErr <= 0) basic::At(dblOUT, 0) = alpha;
    });
}
