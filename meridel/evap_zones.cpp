#include "evap_zones.h"

#include <cmath>
#include <optional>

#include "alfae.h"
#include "alfai_single_phase.h"
#include "basic/checked.h"
#include "calc/geometry.h"
#include "calc/shown_limit.h"
#include "calc/status.h"
#include "declare.h"
#include "dp_tube.h"
#include "geometry_utils.h"
#include "in_tube_zones.h"
#include "input_checks.h"
#include "property_query.h"
#include "st_evap_inside.h"

namespace meridel {

namespace {

using basic::At;
using basic::Checked;
using basic::Div;

constexpr int16_t kTubeSide = 2;
using calc::kind::kLength;
using calc::kind::kNumber;

constexpr int kMaxPasses = 10;
// Below this superheat the zone carries no duty and gets a token length, the shortest length a
// zone takes.
constexpr double kNoSuperheat = 0.1;
constexpr double kTokenLength = 0.001;
// The vapour inlet pressure has settled when it moves less than this, in % of itself.
constexpr double kPressureTolerance = 0.015;
// The inlet quality has settled when it moves less than this, in % of itself.
constexpr double kQualityTolerancePercent = 2.5;
// A computed inlet quality below 0 is taken as this.
constexpr double kLowestQuality = 0.01;
// Friction steps of the evaporating path's two-phase pressure drop.
constexpr double kFrictionSteps = 4.0;
// Size of the single-phase pressure-drop result.
constexpr int kDpshSize = 7;

// Blocks with W5591: the refrigerant pressure drop in the tubes of this model leaves the start of
// the evaporation where the refrigerant's tables end; that model cannot be rated, the others can.
// Both zones reach their block where a saturation query at such a pressure answers nothing.
void BlockDropBeyondTables(int32_t& lngErr, std::string& sErrMsg) {
    calc::Block(lngErr, sErrMsg, "W5591", calc::kUnset, calc::kUnset, kNumber);
}

// Blocks with W5589: the drop leaves the superheating zone's inlet where the refrigerant's tables
// end.
void BlockSuperheatingInletBeyondTables(int32_t& lngErr, std::string& sErrMsg) {
    calc::Block(lngErr, sErrMsg, "W5589", calc::kUnset, calc::kUnset, kNumber);
}

}  // namespace

void Calculate_Superheating(cSTEvapInside& rating, double nozzleRatio, double refout,
                            const tRefConditions& ref, const tBrineConditions& brine,
                            const tCalcOptions& options, tShellGeometry& shell, tTubeGeometry& tube,
                            tShellPitch& pitch, tBaffleGeometry& baffle, tRefPhysProps& brineProps,
                            const tRefPhysProps& refProps, bool counterCurrent, bool finned, double Q,
                            double Tdew, double Tbo, double tubeFouling, double shellFoulingExcess,
                            std::vector<double>& dblSuphZone, int32_t& lngErr, std::string& sErrMsg) {
    calc::Guarded("Calculate_Superheating", lngErr, sErrMsg, [&] {
        for (double& v : dblSuphZone) v = 0.0;
        const tTubeSurface& inner = tube.tInner;
        const double s = calc::GetPitchArea(Div((inner.dblDBase + inner.dblDTip) / 2, pitch.dblPitch),
                                            options.dblLayoutAngle);
        const double r = Div(tube.dblSintM, tube.dblSextM);

        // The secondary fluid at the end where the vapour leaves, and the wall between them.
        const double Tbe = counterCurrent ? brine.dblTBrineIn : Tbo;
        const double Tw = ((ref.dblDTsuph / 2 + Tdew) + Tbe) / 2;
        tBellDelawareFactors factors;
        const double alfaE = Get_ALFAE(options.dblFlagALFAE, brine.dblBrineFlow, brine.lngBrineCode,
                                       brineProps, Tbe, Tw, 1.0, brine.dblNPBrine, options.dblLayoutAngle,
                                       finned, tube, pitch, shell, baffle, factors, lngErr, sErrMsg);
        if (lngErr > 0) {
            // In co-current flow that end is the outlet the iteration estimates, which can lie
            // at the freezing point.
            BlockFailureAtEstimateFreezing(Tbe, brine.lngBrineCode, brineProps.dblTFreeze, lngErr, sErrMsg);
            return;
        }

        const double Pout = refProps.dblPdew;
        const double hOut = refProps.dblHGas1;
        double Tout = Tdew + ref.dblDTsuph;
        if (!gboUseFluidLib) {
            Tout = TDEW_P(refProps.lngCode, Pout, lngErr, sErrMsg) + ref.dblDTsuph;
            if (lngErr > 0) return;
        }

        // Mean of the superheated outlet and the saturated vapour.
        const double rho = (refProps.dblRhoGas1 + refProps.dblRhoDew) / 2;
        const double cp = (refProps.dblCpGas1 + refProps.dblCpDew) / 2;
        const double k = (refProps.dblLambdaGas1 + refProps.dblLambdaDew) / 2;
        const double mu = (refProps.dblMuGas1 + refProps.dblMuDew) / 2;

        const double m = Div(Q, hOut - ref.dblHin);
        double d = 0.0;
        const double G = GetTubeVelocity(m, shell.dblNT, ref.dblNPRef, inner.dblDTip, inner.dblDBase, d);
        const double alfaI =
            Calculate_ALFAIsuph(options.dblFlagALFAIgas, G, rho, cp, k, mu, inner.dblDTip, inner,
                                tube.dblSintM, tube.dblLT * ref.dblNPRef, lngErr, sErrMsg);
        if (lngErr > 0) return;

        const double wall = Div(tube.dblSintM, 2 * kPi * tube.dblConductivity) *
                            basic::Log(Div(tube.tOuter.dblDTip, inner.dblDTip));
        const double U =
            Div(1.0, Div(1.0, alfaI) + tubeFouling + Div(r, alfaE) + r * shellFoulingExcess + wall);
        const double rhoCpV = Checked(brineProps.dblRhoLiq * brine.dblBrineFlow * brineProps.dblCpLiq);
        const double tubesPerPass = Div(shell.dblNT, ref.dblNPRef);

        std::vector<double> dp(kDpshSize, 0.0);
        double Pin = Pout, Qsh = 0, Ts = 0, Tb = 0, lmtd = 0, A = 0, L = 0, dpTotal = 0;
        for (int pass = 1; pass <= kMaxPasses; ++pass) {
            // The model's own pressure drop can leave the zone's inlet at a pressure where the
            // refrigerant's tables end.
            const std::optional<double> hv =
                SaturatedAfterDrop(kSaturatedVapourEnthalpy, refProps.lngCode, Pin, 1.0, lngErr, sErrMsg);
            if (lngErr > 0) return;
            if (!hv) return BlockSuperheatingInletBeyondTables(lngErr, sErrMsg);
            Qsh = Checked((hOut - *hv) * m);
            if (ref.dblDTsuph < kNoSuperheat || Qsh < 0) Qsh = 0;
            Ts = TubeDewTemperature(refProps.lngCode, Pin, lngErr, sErrMsg);
            if (lngErr > 0) return;
            Tb = counterCurrent ? brine.dblTBrineIn - Div(Qsh, rhoCpV) : Tbo + Div(Qsh, rhoCpV);

            double dt1 = Tbe - Tout, dt2 = Tb - Ts;
            lmtd = rating.CalculateDTML(dt1, dt2, lngErr, sErrMsg);
            if (lngErr > 0) return;

            A = Div(Qsh, lmtd * U);
            L = Div(Div(A, tube.dblSintM), tubesPerPass);
            // A superheating zone as long as the tube leaves the evaporation no length.
            if (calc::BlockBeyond(L >= tube.dblLT, lngErr, sErrMsg, "W5509", L, tube.dblLT, kLength,
                                  calc::AtLimit::Fails))
                return;
            // A zone shorter than the token length is taken at it, as a zone without superheat:
            // the vapour coefficients' entrance term grows without bound as the length goes to 0.
            if (Qsh == 0 || L < kTokenLength) L = kTokenLength;

            dpTotal = Get_DPsh(true, G, m, shell.dblNCRef, d, refout, inner.dblDTip, inner.dblDBase, L, rho,
                               mu, options.dblFlagDPIgas, s, nozzleRatio, dp, lngErr, sErrMsg);
            if (lngErr > 0) return;

            const double Pnew = Pout + dpTotal;
            if (Div(std::fabs(Pin - Pnew) * 100, Pnew) < kPressureTolerance) break;
            Pin = Pnew;
            if (pass == kMaxPasses)
                sErrMsg = calc::AddWarning(sErrMsg, "W0508", calc::kUnset, calc::kUnset, kNumber);
        }

        At(dblSuphZone, suph::kMassFlow) = m;
        At(dblSuphZone, suph::kMassFlux) = G;
        At(dblSuphZone, suph::kDuty) = Qsh;
        At(dblSuphZone, suph::kArea) = A;
        At(dblSuphZone, suph::kLength) = L;
        At(dblSuphZone, suph::kDp) = dpTotal;
        At(dblSuphZone, suph::kPdew) = Pout;
        At(dblSuphZone, suph::kBoundaryBrineT) = Tb;
        At(dblSuphZone, suph::kK) = U;
        At(dblSuphZone, suph::kLMTD) = lmtd;
        At(dblSuphZone, suph::kAlfaI) = alfaI;
        At(dblSuphZone, suph::kAlfaE) = alfaE;
        At(dblSuphZone, suph::kHOut) = hOut;
        At(dblSuphZone, suph::kDpNozzle1) = dp[2];
        At(dblSuphZone, suph::kDpNozzle2) = dp[3];
        At(dblSuphZone, suph::kDpFriction) = dp[1];
        At(dblSuphZone, suph::kNozzleVelocity) = dp[6];
        At(dblSuphZone, suph::kNozzleRe) = dp[5];
        At(dblSuphZone, suph::kNozzleMassFlux) = dp[4];
        At(dblSuphZone, suph::kTsat) = Ts;
    });
}

void Calculate_EvapStarting(double dpSuph, double evapLength, double inletConnections, double refPasses,
                            double bendRatio, double massFlow, double massFlux, const tRefPhysProps& refProps,
                            const tTubeSurface& inner, double refin, double nozzleRatio, double dpMethod,
                            const tCalcOptions& options, double layout, double tubePitch,
                            double frictionFactor, double bendLoss, std::vector<double>& dblEvapStart,
                            double& xin, double& Tstart, int32_t& lngErr, std::string& sErrMsg) {
    calc::Guarded("Calculate_EvapStarting", lngErr, sErrMsg, [&] {
        const double d = (inner.dblDBase + inner.dblDTip) / 2;
        const double s = calc::GetPitchArea(Div(d, tubePitch), layout);
        const double Pout = refProps.dblPdew;
        double xPrev = refProps.dblXin;
        xin = xPrev;

        double Pin = Pout;
        for (int pass = 1; pass <= kMaxPasses; ++pass) {
            const double dp2 =
                Get_DP2ph(true, xPrev, 1.0, evapLength, massFlux, massFlow, inletConnections, refPasses,
                          kFrictionSteps, bendRatio, d, refin, s, nozzleRatio, dpMethod, options, refProps,
                          inner, dblEvapStart, frictionFactor, bendLoss, lngErr, sErrMsg);
            if (lngErr > 0) return;
            // The outlet expansion and the inlet contraction do not act on the inlet state.
            Pin = Checked(Pout + dpSuph + dp2 - At(dblEvapStart, 1) - At(dblEvapStart, 5));

            // The model's own pressure drop can put the start of the evaporation where the
            // refrigerant's tables end.
            const std::optional<double> hl =
                SaturatedAfterDrop(kSaturatedLiquidEnthalpy, refProps.lngCode, Pin, 0.0, lngErr, sErrMsg);
            if (lngErr > 0) return;
            if (!hl) return BlockDropBeyondTables(lngErr, sErrMsg);
            const std::optional<double> hv =
                SaturatedAfterDrop(kSaturatedVapourEnthalpy, refProps.lngCode, Pin, 1.0, lngErr, sErrMsg);
            if (lngErr > 0) return;
            if (!hv) return BlockDropBeyondTables(lngErr, sErrMsg);
            double x = Div(refProps.dblHin - *hl, *hv - *hl);
            if (x < 0) x = kLowestQuality;
            xin = x;

            // Relative to the previous quality, but an absolute floor keeps a given quality of 0
            // from dividing by zero.
            const double tolerance = std::fmax(xPrev * kQualityTolerancePercent / 100, kQualityTolerance);
            if (std::fabs(x - xPrev) < tolerance) break;
            xPrev = x;
            if (pass == kMaxPasses)
                sErrMsg = calc::AddWarning(sErrMsg, "W0510", calc::kUnset, calc::kUnset, kNumber);
        }
        // Always the library: the built-in routines have no two-phase temperature.
        const std::optional<double> T = GPIfGiven(1, kNotGiven, Pin, xin, kTubeSide);
        if (!T) return BlockDropBeyondTables(lngErr, sErrMsg);
        Tstart = *T;
    });
}

}  // namespace meridel
