#include "in_tube_zones.h"

#include <cmath>
#include <optional>

#include "alfai_single_phase.h"
#include "basic/checked.h"
#include "basic/format.h"
#include "calc/gas_at_dew.h"
#include "calc/geometry.h"
#include "calc/shown_limit.h"
#include "calc/status.h"
#include "declare.h"
#include "dp_tube.h"
#include "dry_zone_end.h"
#include "geometry_utils.h"
#include "pressure_passes.h"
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
using calc::kind::kTemperature;

constexpr int kMaxPressurePasses = 10;
// The outlet pressure has settled when it moves less than this, in % of itself.
constexpr double kPressureTolerance = 0.5;
// A wall this little above the dew temperature at the inlet leaves no dry zone; nor does a dew
// temperature this far above the water at the vapour inlet end.
constexpr double kWallAboveDew = 0.1;
constexpr double kDewAboveWater = 2.0;
// The dry zone is repeated until the dew temperature after it moves less than 0.1 K, at most 50
// times (its end: FindDryZoneEnd).
constexpr double kDewTolerance = 0.1;
constexpr int kMaxDryRepeats = 50;
// Friction steps of the two-phase pressure drop.
constexpr double kFrictionSteps = 4.0;
constexpr int kDpshSize = 11, kDp2phSize = 16;

// What a built-in saturation routine answered, or nothing when the library behind it refused the
// state (calc::kPropertyNotHeld); the status is then cleared, and the caller blocks, which restarts the list.
// Any other failure stays in the status pair.
std::optional<double> AnsweredByRoutine(double value, int32_t& lngErr) {
    if (lngErr != calc::kPropertyNotHeld) return value;
    lngErr = 0;
    return std::nullopt;
}

// The enthalpy of the liquid leaving the tubes at temperature T and pressure P; nothing when the
// tables hold no such liquid: near their lowest pressure, the bubble point at the pressure a drop
// leaves less the subcooling lies below their lowest temperature.
std::optional<double> LiquidAfterDrop(int32_t code, double T, double P, int32_t& lngErr,
                                      std::string& sErrMsg) {
    if (gboUseFluidLib) return GPIfGiven(12, T, P, 0.0, kTubeSide);
    return AnsweredByRoutine(HLIQ_T(code, T, lngErr, sErrMsg), lngErr);
}

}  // namespace

std::optional<double> SaturatedAfterDrop(int32_t property, int32_t code, double P, double X, int32_t& lngErr,
                                         std::string& sErrMsg) {
    if (!(P > 0)) return std::nullopt;
    if (gboUseFluidLib) return GPIfGiven(property, kNotGiven, P, X, kTubeSide);
    switch (property) {
        case kSaturationTemperature:
            return AnsweredByRoutine(
                X == 1.0 ? TDEW_P(code, P, lngErr, sErrMsg) : TBUB_P(code, P, lngErr, sErrMsg), lngErr);
        case kSaturatedLiquidEnthalpy:
            return AnsweredByRoutine(HLIQ_P(code, P, lngErr, sErrMsg), lngErr);
        default:
            return AnsweredByRoutine(HVAP_P(code, P, lngErr, sErrMsg), lngErr);
    }
}

void NotCarried(int32_t& lngErr, std::string& sErrMsg) {
    calc::Block(lngErr, sErrMsg, kDutyNotCarried, calc::kUnset, calc::kUnset, kNumber);
}

void Calculate_Desuperheating(cSTEvapInside& rating, double Q, double Tbo, double Tbi, double V,
                              const tRefPhysProps& water, tRefSideState& state, double alfaO,
                              const tCondZoneInputs& zone, const tRefPhysProps& props,
                              const tTubeGeometry& tube, const tShellGeometry& bundle,
                              const tRefConnections& connections, const tCalcOptions& options,
                              std::vector<double>& res, int32_t& lngErr, std::string& sErrMsg) {
    calc::Guarded("Calculate_Desuperheating", lngErr, sErrMsg, [&] {
        for (double& v : res) v = 0.0;
        const tTubeSurface& inner = tube.tInner;
        const int32_t code = props.lngCode;
        const double sigma = calc::GetPitchArea(Div((inner.dblDBase + inner.dblDTip) / 2, zone.dblTubePitch),
                                                options.dblLayoutAngle);
        const double areaRatio = Div(tube.dblSintM, tube.dblSextM);
        const double passes = state.dblNPRef;
        const double tubesPerPass = Div(bundle.dblNT, passes);
        const double Tin = state.dblTin;
        const double hIn = props.dblHVapIn;
        const double rhoV = props.dblRhoVapIn, muV = props.dblMuVapIn;
        const double waterRate = Checked(water.dblRhoLiq * V * water.dblCpLiq);
        // The water at the end where the vapour enters.
        const double TwE = zone.boCounterCurrent ? Tbo : Tbi;

        double TdewNow = state.dblTdew;
        double Pdry = state.dblPdew;
        double Pliquid = state.dblPdew;
        double Tliquid = state.dblTBub - state.dblDTsubc;
        // The bubble temperature at Pliquid, and the pressures the passes start from.
        double TbubLiquid = state.dblTBub;
        PressurePasses starts;
        double Ld = tube.dblLT;
        double m = 0, G = 0, alfaV = 0, Tend = 0, Tboundary = 0, lmtd = 0, Kd = 0, Qd = 0, Ad = 0;
        double dpDry = 0, dp2ph = 0, Lc = 0, Ac = 0, Pout = 0, Tbub = 0;
        std::vector<double> dp1(kDpshSize, 0.0), dp2(kDp2phSize, 0.0);

        // The pressure the dry zone's drop leaves and the dew temperature there; false when the
        // rating stopped (the drop leaves no refrigerant state: the tubes cannot carry the flow).
        const auto dewAfterDryZone = [&] {
            Pdry = state.dblPin - dpDry;
            const std::optional<double> Tdew =
                SaturatedAfterDrop(kSaturationTemperature, code, Pdry, 1.0, lngErr, sErrMsg);
            if (lngErr > 0) return false;
            if (!Tdew) {
                NotCarried(lngErr, sErrMsg);
                return false;
            }
            TdewNow = *Tdew;
            return true;
        };

        for (int pass = 1;; ++pass) {
            // The liquid leaving at the pressure the previous pass's drops left (the dew pressure
            // on the first pass, whose liquid the property record already holds).
            const std::optional<double> hLiquid = LiquidAfterDrop(code, Tliquid, Pliquid, lngErr, sErrMsg);
            if (lngErr > 0) return;
            if (!hLiquid) return NotCarried(lngErr, sErrMsg);
            m = Div(Q, hIn - *hLiquid);
            double d = 0;
            G = GetTubeVelocity(m, bundle.dblNT, passes, inner.dblDTip, inner.dblDBase, d);
            // Over the dry zone of the previous pass; over the whole tube when there was none, as
            // in the first pass (a length of 0 has no entrance term).
            alfaV = Calculate_ALFAIsuph(options.dblFlagALFAIgas, G, rhoV, props.dblCpVapIn,
                                        props.dblLambdaVapIn, muV, inner.dblDTip, inner, tube.dblSintM,
                                        Ld > 0 ? Ld : tube.dblLT, lngErr, sErrMsg);
            if (lngErr > 0) return;

            const double Twall = Div(alfaV * tube.dblSintM * Tin + alfaO * tube.dblSextM * TwE,
                                     alfaV * tube.dblSintM + alfaO * tube.dblSextM);
            bool dryZone = Twall - TdewNow >= kWallAboveDew && TdewNow - TwE <= kDewAboveWater;
            if (dryZone && zone.boCounterCurrent) {
                const double Tstar = Tbi + Div(m * state.dblDH, waterRate);
                // Water at the dew temperature leaves the dry zone no temperature difference.
                if (calc::BlockBeyond(Tstar >= TdewNow, lngErr, sErrMsg, "W5531", Tstar, TdewNow,
                                      kTemperature, calc::AtLimit::Fails))
                    return;
            }

            if (!dryZone) {
                Ld = Qd = Ad = 0;
                dpDry = Get_DPsh(false, G, m, bundle.dblNCRef, d, connections.dblInlet, inner.dblDTip,
                                 inner.dblDBase, 0.0, rhoV, muV, options.dblFlagDPIgas, sigma, zone.dblSRatio,
                                 dp1, lngErr, sErrMsg);
                if (lngErr > 0) return;
                if (!dewAfterDryZone()) return;
                Tboundary = TwE;
            } else {
                const double W = Div(waterRate, m);
                const double R = Div(alfaV, alfaO) * areaRatio;
                for (int repeat = 1;; ++repeat) {
                    const double Td = TdewNow;
                    // The dry zone's drop can leave a dew temperature at or above the vapour's
                    // inlet (a pressure drop the tubes' flow needs raising the inlet pressure that
                    // far): the vapour then enters below its dew point, and no vapour state lies
                    // between the two.
                    if (calc::BlockGasInletAtDew(Tin, Td, lngErr, sErrMsg)) return;
                    const std::optional<DryZoneEnd> end = FindDryZoneEnd(
                        Td, Tin, Div(props.dblCpVapIn, W) + R, [&](double T, double& Tb, double& Tw) {
                            Tb = TwE - Div(hIn - GP(13, T, Pdry, 1.0, kTubeSide), W);
                            Tw = Td - (T - Td) * R;
                        });
                    if (!end)
                        return calc::Block(lngErr, sErrMsg, "W5551", calc::kUnset, calc::kUnset, kNumber);
                    const double T = end->T, Tb = end->Tb, Tw = end->Tw;
                    Tboundary = (Tw + Tb) / 2;
                    Tend = T;
                    double dt1 = Tin - TwE, dt2 = T - Tboundary;
                    lmtd = rating.CalculateDTML(dt1, dt2, lngErr, sErrMsg);
                    if (lngErr > 0) return;
                    Kd = Div(1.0, Div(areaRatio, alfaO) + Div(1.0, alfaV) + zone.dblRefFouling);
                    Qd = Checked(std::fabs(TwE - Tboundary) * waterRate);
                    Ad = Div(Qd, lmtd * Kd);
                    Ld = Div(Div(Ad, tube.dblSintM), tubesPerPass);
                    // A dry zone as long as the tube leaves the condensation no length.
                    if (calc::BlockBeyond(Ld >= tube.dblLT, lngErr, sErrMsg, "W5530", calc::Fixed(Ld, 2),
                                          tube.dblLT, kLength, calc::AtLimit::Fails))
                        return;
                    dpDry = Get_DPsh(false, G, m, bundle.dblNCRef, d, connections.dblInlet, inner.dblDTip,
                                     inner.dblDBase, Ld, rhoV, muV, options.dblFlagDPIgas, sigma,
                                     zone.dblSRatio, dp1, lngErr, sErrMsg);
                    if (lngErr > 0) return;
                    if (!dewAfterDryZone()) return;
                    if (std::fabs(TdewNow - Td) < kDewTolerance) break;
                    if (repeat == kMaxDryRepeats) {
                        sErrMsg = calc::AddWarning(sErrMsg, "W0557", calc::kUnset, calc::kUnset, kNumber);
                        break;
                    }
                }
            }

            Lc = Checked(tube.dblLT * passes - Ld);
            Ac = Checked(tubesPerPass * Lc * tube.dblSintM);
            dp2ph = Get_DP2ph(false, 1.0, 0.0, Lc, G, m, bundle.dblNCRef, passes, kFrictionSteps,
                              zone.dblBaffleRatio, d, connections.dblOutlet, sigma, zone.dblSRatio,
                              options.dblFlagDPI, options, props, inner, dp2, zone.dblFFenhI, zone.dblKBend,
                              lngErr, sErrMsg);
            if (lngErr > 0) return;
            Pout = Pdry - dp2ph;
            state.dblPout = Pout;
            const std::optional<double> TbubOut =
                SaturatedAfterDrop(kSaturationTemperature, code, Pout, 0.0, lngErr, sErrMsg);
            if (lngErr > 0) return;
            if (!TbubOut) return NotCarried(lngErr, sErrMsg);
            Tbub = *TbubOut;
            state.dblTout = Tbub - state.dblDTsubc;

            if (Div(std::fabs(Pout - Pliquid) * 100, Pliquid) < kPressureTolerance) break;
            const double next = starts.Next(Pliquid, Pout);
            if (starts.Closed(Pliquid)) {
                // The liquid leaves at the pressure the halving closed on, after the drop that
                // leaves it there.
                Pout = state.dblPout = Pliquid;
                dp2ph = Pdry - Pout;
                Tbub = TbubLiquid;
                state.dblTout = Tliquid;
                break;
            }
            if (starts.Halving()) {
                const std::optional<double> TbubNext =
                    SaturatedAfterDrop(kSaturationTemperature, code, next, 0.0, lngErr, sErrMsg);
                if (lngErr > 0) return;
                if (!TbubNext) return NotCarried(lngErr, sErrMsg);
                TbubLiquid = *TbubNext;
                Tliquid = TbubLiquid - state.dblDTsubc;
            } else {
                TbubLiquid = Tbub;
                Tliquid = state.dblTout;
            }
            Pliquid = next;
            if (pass ==
                (starts.Halving() ? kMaxPressurePasses + PressurePasses::kMaxHalvings : kMaxPressurePasses)) {
                sErrMsg = calc::AddWarning(sErrMsg, "W0556", calc::kUnset, calc::kUnset, kNumber);
                break;
            }
        }

        using namespace hpzone;
        At(res, kMassFlow) = m;
        At(res, kMassFlux) = G;
        At(res, kPdry) = Pdry;
        At(res, kTdewDry) = TdewNow;
        At(res, kTbubOut) = Tbub;
        At(res, kTdryEnd) = Tend;
        At(res, kBoundaryWaterT) = Tboundary;
        At(res, kDryLMTD) = lmtd;
        At(res, kDryK) = Kd;
        At(res, kDryQ) = Qd;
        At(res, kDryArea) = Ad;
        At(res, kDryLength) = Ld;
        At(res, kVapourAlfaI) = alfaV;
        At(res, kCondArea) = Ac;
        At(res, kCondLength) = Lc;
        At(res, kDryDp) = dpDry;
        for (int i = 1; i <= 6; ++i) At(res, kDry1ph + i - 1) = At(dp1, i);
        At(res, kCondDp) = dp2ph;
        for (int i = 1; i <= 12; ++i) At(res, kCond2ph + i - 1) = At(dp2, i);
    });
}

}  // namespace meridel
