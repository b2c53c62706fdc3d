#include "alfai_evaporation.h"

#include <algorithm>
#include <cmath>

#include "alfai_single_phase.h"
#include "basic/checked.h"
#include "basic/format.h"
#include "basic/rounding.h"
#include "calc/geometry.h"
#include "calc/shown_limit.h"
#include "calc/status.h"
#include "declare.h"
#include "input_domains.h"
#include "property_query.h"
#include "refrigerant_named.h"
#include "st_evap_inside.h"

namespace meridel {

using basic::Div;
using basic::Pow;

namespace {

// Highest dry-out inception quality the blend of wet and dry-out regions can take (it divides
// by 1 - x), and the smallest wet region left in front of it.
constexpr double kMaxInceptionQuality = 0.99;
constexpr double kMinWetRange = 0.01;

// The narrowest quality step that survives the three-decimal rounding of a single-point run.
constexpr double kSmallestQualityStep = 0.001;

// Quality steps over a wet range of `range` (before the oil share): the n asked for, but no more
// than keep each step at least one thousandth of quality wide.  The wet range that holds the
// inlet below the dry-out inception is only 0.01 wide; cut into finer steps each would round to
// nothing, and the mean would collapse into one local value without its dry-out region.
double StepsOverWetRange(double range, double n, double w_oil) {
    const double widest = std::floor(range / (1.0 + w_oil) / kSmallestQualityStep + 1e-9);
    return std::min(n, std::max(widest, 1.0));
}

}  // namespace

double Get_Xtt(double x, double rho_v, double mu_v, double rho_l, double mu_l, int32_t& lngErr,
               std::string& sErrMsg) {
    double Xtt = 0.0;
    calc::Guarded("Get_Xtt", lngErr, sErrMsg, [&] {
        Xtt = Pow(Div(1.0 - x, x), 0.9) * Pow(Div(rho_v, rho_l), 0.5) * Pow(Div(mu_l, mu_v), 0.1);
        if (Xtt > 1) Xtt = 1.0;
    });
    return lngErr > 0 ? 0.0 : Xtt;
}

double Get_VDmixture(double x, double w_oil, double mu_oil, double mu_l, int32_t& lngErr,
                     std::string& sErrMsg) {
    double mu = 0.0;
    calc::Guarded("Get_VDmixture", lngErr, sErrMsg, [&] {
        if (basic::Round(w_oil, 3) > 0) {
            // The mixture's viscosity is a power mean with the oil's: an oil viscosity of zero or
            // less leaves the liquid none, and every correlation divides by it.
            if (!(mu_oil > 0)) {
                calc::Block(lngErr, sErrMsg, "W5590", mu_oil, calc::kUnset, calc::kind::kViscosity);
                return;
            }
            // The oil stays in the liquid: its share of the liquid grows as the refrigerant
            // evaporates.
            const double a = Div(w_oil, 1.0 - x);
            mu = Pow(mu_oil, a) * Pow(mu_l, 1.0 - a);
        } else {
            mu = mu_l;
        }
    });
    return lngErr > 0 ? 0.0 : mu;
}

double Get_BellResistance(double glide, double alpha_v, double cp_v, double x, double s_gl, int32_t& lngErr,
                          std::string& sErrMsg) {
    double R = 0.0;
    calc::Guarded("Get_BellResistance", lngErr, sErrMsg, [&] {
        if (glide >= 1) R = Div(cp_v * x * s_gl, alpha_v);
    });
    return lngErr > 0 ? 0.0 : R;
}

double Get_ALFAI_Smooth_GungorWinterton(double G, double rho_v, double rho_l, double cp_l, double k_l,
                                        double mu, double h_fg, double d, double q, double x, int32_t& lngErr,
                                        std::string& sErrMsg) {
    double alpha = 0.0;
    calc::Guarded("Get_ALFAI_Smooth_GungorWinterton", lngErr, sErrMsg, [&] {
        // Stratification of a horizontal tube at low liquid Froude numbers.
        const double Fr_l = Div(G * G, rho_l * rho_l * kG * d);
        const double E2 = Fr_l < 0.05 ? Pow(Fr_l, 0.1 - 2.0 * Fr_l) : 1.0;
        const double Bo = Div(q, G * h_fg);
        const double E = (1.0 + 3000.0 * Pow(Bo, 0.86) +
                          1.12 * Pow(Div(x, 1.0 - x), 0.75) * Pow(Div(rho_l, rho_v), 0.41)) *
                         E2;
        const double Pr_l = Div(cp_l * mu, k_l);
        alpha = E * 0.023 * Pow(Div((1.0 - x) * G * d, mu), 0.8) * Pow(Pr_l, 0.4) * Div(k_l, d);
    });
    return lngErr > 0 ? 0.0 : alpha;
}

double Get_AlfaNB_Rippled_Cavallini(double q, double /*G*/, double x, double rho_v, double mu_v, double rho_l,
                                    double mu, double pr, double M, double d, int32_t& lngErr,
                                    std::string& sErrMsg) {
    double alpha = kUnsetResult;
    calc::Guarded("Get_AlfaNB_Rippled_Cavallini", lngErr, sErrMsg, [&] {
        const double Fd = Pow(Div(0.01, d), 0.38);
        const double Xtt = Get_Xtt(x, rho_v, mu_v, rho_l, mu, lngErr, sErrMsg);
        if (lngErr > 0) return;
        const double S = 1.36 * Pow(Xtt, 0.36);
        // Cooper's pool-boiling form; a reduced pressure of 1 or more has no logarithm to
        // offer and fails through the handler.
        alpha = 55.0 * Pow(pr, 0.12) * Pow(-Log10(pr), -0.55) * Pow(M, -0.5) * Pow(q, 0.67) * S * Fd;
    });
    return lngErr > 0 ? kUnsetResult : alpha;
}

double Get_AlfaCV_Rippled_Cavallini(double G, double x, double rho_v, double rho_l, double cp_l, double k_l,
                                    double mu, double sigma, double d, double h, double ng, double gamma,
                                    double beta, int32_t& lngErr, std::string& sErrMsg) {
    double alpha = kUnsetResult;
    calc::Guarded("Get_AlfaCV_Rippled_Cavallini", lngErr, sErrMsg, [&] {
        const double t = G >= 500 ? -0.21 : -0.15;
        const double FG = Pow(Div(100.0, G), 0.36);
        const double Fd = Pow(Div(0.01, d), 0.59);
        const double Fr_v = Div(Pow(Div(G, rho_v), 2), kG * d);
        const double Bo_h = Div(rho_l * kG * h * kPi * d, 8.0 * sigma * ng);
        const double Rx = Div(Div(2.0 * h * ng * (1.0 - std::sin(gamma)), kPi * d * std::cos(gamma)) + 1.0,
                              std::cos(beta * kPi / 180.0));
        const double Pr_l = Div(cp_l * mu, k_l);
        const double N_LO = 0.023 * Pow(Div(G * d, mu), 0.8) * Pow(Pr_l, 0.333);
        const double Fx = Pow((1.0 - x) + 2.63 * x * Pow(Div(rho_l, rho_v), 0.5), 0.8);
        alpha = Pow(Rx, 2.14) * Div(k_l, d) * Fx * N_LO * Pow(Bo_h * Fr_v, t) * Fd * FG;
    });
    return lngErr > 0 ? kUnsetResult : alpha;
}

double Get_ALFAI_Rippled_Cavallini(double G, double x, double q, double pr, double M, double rho_v,
                                   double mu_v, double rho_l, double cp_l, double k_l, double mu,
                                   double sigma, double glide, double d, double h, double ng, double gamma,
                                   double beta, int32_t& lngErr, std::string& sErrMsg) {
    double alpha = kUnsetResult;
    calc::Guarded("Get_ALFAI_Rippled_Cavallini", lngErr, sErrMsg, [&] {
        // Nucleate boiling of a gliding blend is damped by its glide.
        const double Fgl = std::max(basic::Exp(-0.027 * std::fabs(glide)), 0.1);
        const double NB =
            Get_AlfaNB_Rippled_Cavallini(q, G, x, rho_v, mu_v, rho_l, mu, pr, M, d, lngErr, sErrMsg);
        if (lngErr > 0) return;
        const double CV = Get_AlfaCV_Rippled_Cavallini(G, x, rho_v, rho_l, cp_l, k_l, mu, sigma, d, h, ng,
                                                       gamma, beta, lngErr, sErrMsg);
        if (lngErr > 0) return;
        alpha = NB * Fgl + CV;
    });
    return lngErr > 0 ? kUnsetResult : alpha;
}

void Get_DryOutQuality_MoriYoshida(double G, double mu_v, double rho_v, double rho_l, double sigma,
                                   double h_fg, double q, double d, double intSurfaceFlag, DryOutResult& out,
                                   int32_t& lngErr, std::string& sErrMsg) {
    calc::Guarded("Get_DryOutQuality_MoriYoshida", lngErr, sErrMsg, [&] {
        const double Bo = Div(q, G * h_fg);
        const double Fr = Div(G * G, d * kG * rho_v * (rho_l - rho_v));
        const double Re = Div(G * d, mu_v);
        const double We = Div(G * G * d, rho_v * sigma);
        out.dblBo = Bo;
        out.dblFrv = Fr;
        out.dblRev = Re;
        out.dblWev = We;
        const double r = Div(rho_v, rho_l);
        if (IsSwitch(intSurfaceFlag, 0)) {
            const double ReBo = Pow(Re * Bo, 1.75) * Pow(r, -0.86);
            const double Ai = 0.94 - 1.75e-6 * ReBo;
            const double Ae = 1.02 - 1.75e-6 * ReBo;
            const double Bi =
                0.58 * basic::Exp(0.52 - 2.1e-5 * Pow(We, 0.96) * Pow(Fr, -0.02) * Pow(r, -0.08));
            const double Be =
                0.61 * basic::Exp(0.57 - 2.65e-5 * Pow(We, 0.94) * Pow(Fr, -0.02) * Pow(r, -0.08));
            const double Ci = 0.98 * Pow(Fr, 0.05) * Pow(Bo, -0.05) * Pow(r, 0.16);
            const double Di = 0.172 * Pow(Fr, 0.04) * Pow(We, -0.09) * Pow(Bo, -0.4) * Pow(r, 0.21);
            const double De = 0.69 * Pow(Fr, 0.02) * Pow(We, -0.09) * Pow(Bo, -0.22) * Pow(r, 0.16);
            const double Mi = std::min(Ci, Di);
            const double Me = std::min(1.01, De);
            out.dblXdi = Bi >= Mi ? Mi : (Bi >= Ai ? Bi : Ai);
            out.dblXde = Be >= Me ? Me : (Be >= Ae ? Be : Ae);
        } else {
            out.dblXdi = std::min(
                {0.92, 0.44 * Pow(Fr, 0.04) * Pow(Bo, -0.07), 0.063 * Pow(Fr, 0.02) * Pow(Bo, -0.33)});
            out.dblXde = std::min(
                {1.0, 0.76 * Pow(Fr, 0.023) * Pow(Bo, -0.022), 0.405 * Pow(Fr, 0.01) * Pow(Bo, -0.11)});
        }
    });
}

double Get_AverageAlfaVap(double G, double xa, double xb, double xe, double n, double q, double Si,
                          const tCalcOptions& options, const tRefPhysProps& p, const tTubeSurface& inner,
                          double w_oil, double mu_oil, double L, int32_t& lngErr, std::string& sErrMsg) {
    double result = 0.0;
    calc::Guarded("Get_AverageAlfaVap", lngErr, sErrMsg, [&] {
        const double m = options.dblFlagALFAI;
        if (xe > 1) xe = 1.0;
        const double d = inner.dblDTip;
        const double s_gl = Div(p.dblGlide, p.dblDH);
        const double pr = Div(p.dblPdew, p.dblPcrit);
        const double dx = QualityStep(xa, xb, n, w_oil);
        const bool singlePoint = basic::Round(dx, 3) == 0;
        // The count matters only where the loop runs over it.
        if (!singlePoint) RequireWholeStepCount(n);

        double alpha_v = 0.0;  // the whole flow as vapour, referred to the inner surface
        if (!singlePoint) {
            alpha_v = Calculate_ALFAIsuph(options.dblFlagALFAIgas, G, p.dblRhoDew, p.dblCpDew, p.dblLambdaDew,
                                          p.dblMuDew, d, inner, Si, L, lngErr, sErrMsg);
            if (lngErr > 0) return;
        }
        // The whole flow as vapour on the nominal surface: the vapour side of Bell's resistance.
        const double alpha_DB = Calculate_ALFAIsuph(0, G, p.dblRhoDew, p.dblCpDew, p.dblLambdaDew, p.dblMuDew,
                                                    d, inner, 0, L, lngErr, sErrMsg);
        if (lngErr > 0) return;

        // Local coefficients at the end of each quality step.
        double x = xa / (1.0 + w_oil);
        double S = 0.0;
        double alpha_k = 0.0;
        for (int32_t k = 1;; ++k) {
            x += dx;
            const double mu = Get_VDmixture(x, w_oil, mu_oil, p.dblMuBub, lngErr, sErrMsg);
            if (lngErr > 0) return;
            double alpha_loc;
            if (IsSwitch(m, 0)) {
                alpha_loc =
                    Get_ALFAI_Smooth_GungorWinterton(G, p.dblRhoDew, p.dblRhoBub, p.dblCpBub, p.dblLambdaBub,
                                                     mu, p.dblDH, d, q, x, lngErr, sErrMsg);
            } else if (IsSwitch(m, 1)) {
                alpha_loc = Get_ALFAI_Rippled_Cavallini(
                    G, x, q, pr, p.dblMolWeight, p.dblRhoDew, p.dblMuDew, p.dblRhoBub, p.dblCpBub,
                    p.dblLambdaBub, mu, p.dblSigmaBub, p.dblGlide, d, inner.dblFinHeight, inner.dblStarts,
                    inner.dblApexAngle, inner.dblHelixAngle, lngErr, sErrMsg);
            } else {
                calc::Block(lngErr, sErrMsg, "W5505", calc::Fixed(m, 1), calc::kUnset, 18);
                return;
            }
            if (lngErr > 0) return;
            const double alpha_vx = Pow(x, 0.8) * alpha_DB;
            const double R = Get_BellResistance(p.dblGlide, alpha_vx, p.dblCpDew, x, s_gl, lngErr, sErrMsg);
            if (lngErr > 0) return;
            alpha_k = Div(1.0, Div(1.0, alpha_loc) + R) * Div(kPi * d, Si);
            if (singlePoint) {
                S = alpha_k;
                break;
            }
            S += alpha_k / n;
            if (k == n) break;
        }
        if (singlePoint) {
            result = S;
            return;
        }
        // Dry-out region xb to 1: linear from the last wet value at xb to the vapour value at
        // xe, the vapour value beyond.
        const double alpha_dry =
            Div(xe - xb, 1.0 - xb) * (alpha_k + alpha_v) / 2.0 + Div(1.0 - xe, 1.0 - xb) * alpha_v;
        result = Div((xb - xa) * S + (1.0 - xb) * alpha_dry, 1.0 - xa);
    });
    return lngErr > 0 ? 0.0 : result;
}

double Calculate_ALFAIvap(double G, double xin, double xloc, double n, double q, double Si,
                          const tTubeSurface& inner, const tCalcOptions& options, const tRefPhysProps& props,
                          double w_oil, double mu_oil, double L, double& fc, int32_t& lngErr,
                          std::string& sErrMsg) {
    double alpha = kUnsetResult;
    calc::Guarded("Calculate_ALFAIvap", lngErr, sErrMsg, [&] {
        double a;
        if (xloc >= 0) {
            a = Get_AverageAlfaVap(G, xloc, xloc, 0, n, q, Si, options, props, inner, w_oil, mu_oil, L,
                                   lngErr, sErrMsg);
        } else {
            const double dm = GetMeanValue(2, options.dblIntSurfaceFlag, inner.dblDTip, inner.dblDBase);
            DryOutResult dry;
            Get_DryOutQuality_MoriYoshida(G, props.dblMuDew, props.dblRhoDew, props.dblRhoBub,
                                          props.dblSigmaBub, props.dblDH, q, dm, options.dblIntSurfaceFlag,
                                          dry, lngErr, sErrMsg);
            if (lngErr > 0) return;
            // The blend of wet and dry-out regions needs a wet region in front of an inception
            // quality below 1.
            double xdi = dry.dblXdi;
            double xa = xin;
            // Held at the highest however close above it lies; only a quality written above it
            // is told.
            if (xdi > kMaxInceptionQuality) {
                calc::WarnBeyond(true, sErrMsg, "W0509", calc::Fixed(xdi, 3),
                                 calc::Fixed(kMaxInceptionQuality, 3), 18);
                xdi = kMaxInceptionQuality;
            }
            double steps = n;
            // An inception quality below the narrowest wet range leaves no wet region in front of
            // the dry-out: the qualities of the wet steps would lie below zero.  One written equal
            // to the narrowest wet range is taken at it.
            if (xa >= xdi && xdi < kMinWetRange) {
                if (calc::BlockBeyond(true, lngErr, sErrMsg, "W5592", calc::Fixed(xdi, 3),
                                      calc::Fixed(kMinWetRange, 3), 18))
                    return;
                xdi = kMinWetRange;
            }
            if (xa >= xdi) {
                sErrMsg = calc::AddWarning(sErrMsg, "W0509", calc::Fixed(xa, 3),
                                           calc::Fixed(xdi - kMinWetRange, 3), 18);
                xa = xdi - kMinWetRange;
                steps = StepsOverWetRange(kMinWetRange, n, w_oil);
            }
            a = Get_AverageAlfaVap(G, xa, xdi, dry.dblXde, steps, q, Si, options, props, inner, w_oil, mu_oil,
                                   L, lngErr, sErrMsg);
        }
        if (lngErr > 0) return;
        if (fc <= 0) fc = 1.0;
        alpha = a * fc;
    });
    return lngErr > 0 ? kUnsetResult : alpha;
}

// The record's arguments in CalculateALFAIvap's array: dew, superheat, liquid temperature, and the
// drops of the inlet and of the superheated vapour.
constexpr EvaporatingRecordSlots kRecordSlots{1, 2, 3, 6, 7};

}  // namespace meridel

using namespace meridel;

void cSTEvapInside::CalculateDryoutQuality(Doubles& dblIN, Doubles& dblOUT, int32_t& lngErr,
                                           std::string& sErrMsg) {
    calc::Guarded("CalculateDryoutQuality", lngErr, sErrMsg, [&] {
        // The tip diameter; the base diameter only for an enhanced tube, which reads it.
        calc::RequirePositiveGeometry({basic::At(dblIN, 6)});
        if (basic::Round(basic::At(dblIN, 4), 3) != 0) calc::RequirePositiveGeometry({basic::At(dblIN, 5)});
        if (BlockDryoutQualityOutsideDomains(dblIN, lngErr, sErrMsg)) return;
        // Saturated states at the dew pressure of the evaporating temperature.
        const double Pd = GP(0, basic::At(dblIN, 1), kNotGiven, 1, 2);
        const double rho_v = GP(3, kNotGiven, Pd, 1, 2);
        const double mu_v = GP(9, kNotGiven, Pd, 1, 2) / 1000.0;
        const double rho_l = GP(2, kNotGiven, Pd, 0, 2);
        const double sigma = GP(11, kNotGiven, Pd, 0, 2);
        const double h_fg = GP(13, kNotGiven, Pd, 1, 2) - GP(12, kNotGiven, Pd, 0, 2);
        const double flag = basic::At(dblIN, 4);
        const double d = GetMeanValue(2, flag, basic::At(dblIN, 6), basic::At(dblIN, 5));
        DryOutResult r;
        Get_DryOutQuality_MoriYoshida(basic::At(dblIN, 2), mu_v, rho_v, rho_l, sigma, h_fg,
                                      basic::At(dblIN, 3), d, flag, r, lngErr, sErrMsg);
        if (lngErr > 0) return;
        const double results[] = {r.dblXdi, r.dblXde, r.dblRev, r.dblBo, r.dblWev, r.dblFrv};
        for (int i = 0; i < 6; ++i) basic::At(dblOUT, i) = results[i];
    });
}

void cSTEvapInside::CalculateALFAIvap(Doubles& dblIN, Doubles& dblOUT, int32_t& lngErr,
                                      std::string& sErrMsg) {
    calc::Guarded("CalculateALFAIvap", lngErr, sErrMsg, [&] {
        double in[25];
        for (int i = 0; i < 25; ++i) in[i] = basic::At(dblIN, i);
        // The refrigerant its code names (slot 0) is the one its side holds.
        if (RefrigerantNotAsNamed(basic::CInt(in[0]), 0, lngErr, sErrMsg)) return;
        // Base and tip diameter (the base diameter gives the tube length as well), the inner
        // surface per metre, and the fin's height and starts where the micro-fin correlation reads
        // them.
        calc::RequirePositiveGeometry({in[12], in[13], in[18]});
        if (BlockEvaporationCoefficientOutsideDomains(in, lngErr, sErrMsg)) return;
        if (IsSwitch(in[10], 1)) calc::RequirePositiveGeometry({in[15], in[16]});
        tRefPhysProps props;
        props.lngCode = basic::CInt(in[0]);
        tCalcOptions options;
        options.dblFlagALFAIgas = in[9];
        options.dblFlagALFAI = in[10];
        options.dblIntSurfaceFlag = in[11];
        tTubeSurface inner;
        inner.dblDBase = in[12];
        inner.dblDTip = in[13];
        inner.dblHelixAngle = in[14];
        inner.dblFinHeight = in[15];
        inner.dblStarts = in[16];
        inner.dblApexAngle = in[17];
        gboUseFluidLib = IsFluidOutsideList(basic::ToSingle(in[20]), props.lngCode);
        CalculateRPP(in[1], in[2], in[3], in[4], in[5], in[6], in[7], props, lngErr, sErrMsg, 1);
        if (calc::IsFluidLibraryFailure(lngErr))
            BlockEvaporatingRecordBeyondTables(kRecordSlots, std::vector<float>(std::begin(in), std::end(in)),
                                               props.lngCode, lngErr, sErrMsg);
        if (lngErr > 0) return;
        double fc = 0.0;
        const double alpha =
            Calculate_ALFAIvap(in[21], props.dblXinP, in[8], in[19], in[22], in[18], inner, options, props,
                               in[23] / 100.0, in[24], 200.0 * in[12], fc, lngErr, sErrMsg);
        if (lngErr <= 0) basic::At(dblOUT, 0) = alpha;
    });
}
