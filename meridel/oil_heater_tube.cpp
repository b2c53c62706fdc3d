/*
 * Works out the tube-side flow and pressure losses of an oil heater, for condensing steam or for a
 * single-phase fluid. Both calculators first zero the result array and get the mass velocity and d
 * from GetTubeVelocity, which the loss routines after it need. Results are stored only at the very
 * end, so when a called routine reports an error the array still holds zeros. The loss routines
 * and the caller share one lngErr, so it is tested after each of them.
 */
#include "oil_heater_tube.h"

#include "alfai_single_phase.h"
#include "basic/checked.h"
#include "calc/geometry.h"
#include "calc/status.h"
#include "desup_rating.h"
#include "dp_tube.h"
#include "geometry_utils.h"
#include "nozzle_coefficients.h"

namespace meridel {

namespace {

using basic::At;
using basic::Checked;
using basic::Div;

// Friction steps of the two-phase pressure drop.
constexpr double kFrictionSteps = 4.0;
// Loss factor of a pass reversal's bend, in velocity heads.
constexpr double kBendFactor = 0.75;
// Lengths of the part arrays handed to Get_DPsh and Get_DP2ph. Elements 1 to 6 and 1 to 12 are
// read back below, so the sizes may not drop under 7 and 13.
constexpr int kDpshSize = 11, kDp2phSize = 16;

// Zeroes the values but keeps the length, so the caller must size the array beforehand. The
// highest element written is 34, by the steam calculator (23 + 12 - 1).
void Clear(std::vector<double>& res) {
    for (double& v : res) v = 0.0;
}

// Area ratio of the tube ends: the mean inner diameter over the pitch, in the pitch cell of the
// layout (0 for a layout without one).
double TubeEndRatio(const tOilHeaterTubeInputs& inputs, const tTubeGeometry& tube,
                    const tCalcOptions& options) {
    // With a base diameter of 0.017, a tip diameter of 0.015 and a pitch of 0.020, the mean is
    // 0.016 and the ratio passed on is 0.8.
    const tTubeSurface& inner = tube.tInner;
    return calc::GetPitchArea(Div((inner.dblDBase + inner.dblDTip) / 2, inputs.dblTubePitch),
                              options.dblLayoutAngle);
}

}  // namespace

void Calculate_DPSatCond_Tube(const tOilHeaterTubeInputs& inputs, const tRefPhysProps& props,
                              const tTubeGeometry& tube, const tShellGeometry& bundle,
                              const tCalcOptions& options, std::vector<double>& res, int32_t& lngErr,
                              std::string& sErrMsg) {
    calc::Guarded("Calculate_DPSatCond_Tube", lngErr, sErrMsg, [&] {
        Clear(res);
        const tTubeSurface& inner = tube.tInner;
        const double sigma = TubeEndRatio(inputs, tube, options);
        const double flow = inputs.dblFlow, passes = inputs.dblPasses;
        double d = 0;
        const double G = GetTubeVelocity(flow, bundle.dblNT, passes, inner.dblDTip, inner.dblDBase, d);

        // The steam enters saturated: no length of superheated vapour, only its inlet losses.
        constexpr double kVapourLength = 0.0;
        std::vector<double> dp1(kDpshSize, 0.0), dp2(kDp2phSize, 0.0);
        const double dp1ph =
            Get_DPsh(false, G, flow, bundle.dblNCRef, d, inputs.dblInletNozzle, inner.dblDTip, inner.dblDBase,
                     kVapourLength, props.dblRhoVapIn, props.dblMuVapIn, options.dblFlagDPIgas, sigma,
                     inputs.dblSRatio, dp1, lngErr, sErrMsg);
        if (lngErr > 0) return;
        // The condensing length is the path through all passes: 3 m tubes in 4 passes give 12 m.
        const double Lc = Checked(tube.dblLT * passes - kVapourLength);
        // Tubes per pass times path length, so the pass count cancels while the vapour length is
        // zero: 200 tubes of 3 m in 4 passes give 50 x 12 = 600 m, the same as 200 x 3, times the
        // surface per metre.
        const double Ac = Checked(Div(bundle.dblNT, passes) * Lc * tube.dblSintM);
        const double dp2ph = Get_DP2ph(false, 1.0, 0.0, Lc, G, flow, bundle.dblNCRef, passes, kFrictionSteps,
                                       inputs.dblBendRatio, d, inputs.dblOutletNozzle, sigma,
                                       inputs.dblSRatio, options.dblFlagDPI, options, props, inner, dp2,
                                       inputs.dblFFenhI, inputs.dblKBend, lngErr, sErrMsg);
        if (lngErr > 0) return;

        At(res, steamtube::kFlow) = flow;
        At(res, steamtube::kMassFlux) = G;
        At(res, steamtube::kCondArea) = Ac;
        At(res, steamtube::kCondLength) = Lc;
        At(res, steamtube::kDp1ph) = dp1ph;
        // The parts are counted from 1 in dp1 but stored from kDp1phParts on, hence the - 1: part
        // 1 lands in element 16 and part 6 in 21, just before kDp2ph.
        for (int i = 1; i <= 6; ++i) At(res, steamtube::kDp1phParts + i - 1) = At(dp1, i);
        At(res, steamtube::kDp2ph) = dp2ph;
        for (int i = 1; i <= 12; ++i) At(res, steamtube::kDp2phParts + i - 1) = At(dp2, i);
    });
}

void Calculate_HTC_DP_1PhTube(const tOilHeaterTubeInputs& inputs, const tRefPhysProps& props,
                              const tTubeGeometry& tube, const tShellGeometry& bundle,
                              const tCalcOptions& options, std::vector<double>& res, int32_t& lngErr,
                              std::string& sErrMsg) {
    calc::Guarded("Calculate_HTC_DP_1PhTube", lngErr, sErrMsg, [&] {
        Clear(res);
        const tTubeSurface& inner = tube.tInner;
        const double sigma = TubeEndRatio(inputs, tube, options);
        // The state is chosen for each property separately, so a record with only some liquid
        // values filled would mix liquid and vapour properties in one calculation.
        const double rho = LiquidOrVapour(props.dblRhoLiq, props.dblRhoVap);
        const double cp = LiquidOrVapour(props.dblCpLiq, props.dblCpVap);
        const double k = LiquidOrVapour(props.dblLambdaLiq, props.dblLambdaVap);
        const double mu = LiquidOrVapour(props.dblMuLiq, props.dblMuVap);
        const double passes = inputs.dblPasses;

        // Here dblFlow is a volume flow, unlike in the steam calculator, and must become a mass
        // flow before GetTubeVelocity: 0.01 m3/s at 850 kg/m3 gives 8.5 kg/s.
        const double m = Checked(rho * inputs.dblFlow);
        double d = 0;
        const double G = GetTubeVelocity(m, bundle.dblNT, passes, inner.dblDTip, inner.dblDBase, d);
        const double L = Checked(passes * tube.dblLT);
        const double alfaI = Calculate_ALFAIsuph(options.dblFlagALFAIgas, G, rho, cp, k, mu, inner.dblDTip,
                                                 inner, tube.dblSintM, L, lngErr, sErrMsg);
        if (lngErr > 0) return;
        double f = 0, Re = 0, K = 0;
        // The stored friction already carries dblFFenhI but not dblDpFactor, which is applied to
        // the sum alone.
        const double friction = Checked(Get_DPTubeSuph(options.dblFlagDPIgas, L, inner.dblDTip,
                                                       inner.dblDBase, G, rho, mu, f, Re, lngErr, sErrMsg) *
                                        inputs.dblFFenhI);
        if (lngErr > 0) return;

        // Every pass reversal leaves one set of tubes and enters the next; half a reversal per pass.
        const double reversals = passes / 2;
        // Losses at the pass reversals use the velocity in the tubes and the tube-end ratio sigma;
        // the two nozzles use their own connection flow and dblSRatio, and count once whatever the
        // number of passes.
        const double ReTube = Div(G * d, mu), vTube = Div(G, rho);
        const double exits = reversals * Get_DPnozzle_OUT(ReTube, vTube, rho, sigma, K, lngErr, sErrMsg);
        if (lngErr > 0) return;
        const ConnectionFlow in(m, bundle.dblNCRef, inputs.dblInletNozzle, rho, mu);
        const double inlet = Get_DPnozzle_IN(in.Re, in.v, rho, inputs.dblSRatio, K, lngErr, sErrMsg);
        if (lngErr > 0) return;
        const double entries = reversals * Get_DPnozzle_IN(ReTube, vTube, rho, sigma, K, lngErr, sErrMsg);
        if (lngErr > 0) return;
        const ConnectionFlow out(m, bundle.dblNCRef, inputs.dblOutletNozzle, rho, mu);
        const double outlet = Get_DPnozzle_OUT(out.Re, out.v, rho, inputs.dblSRatio, K, lngErr, sErrMsg);
        if (lngErr > 0) return;

        const double head = Div(G * G, 2 * rho);
        // Worked case: G = 1000 and rho = 800 give a head of 625 Pa. Two passes lose 0.75 x 1 x
        // 625 = 468.75 Pa; four lose 937.5 Pa plus 625 x dblKBend. Other pass counts ignore
        // dblKBend.
        double bends = kBendFactor * reversals * head;
        // Four passes run through return bends of their own loss coefficient as well.
        if (passes == 4.0) bends += head * inputs.dblKBend;
        const double total =
            Checked((friction + exits + entries + inlet + outlet + bends) * inputs.dblDpFactor);

        At(res, fluidtube::kMassFlow) = m;
        At(res, fluidtube::kMassFlux) = G;
        At(res, fluidtube::kAlfaI) = alfaI;
        At(res, fluidtube::kDpTotal) = total;
        At(res, fluidtube::kDpFriction) = friction;
        At(res, fluidtube::kDpTubeExits) = exits;
        At(res, fluidtube::kDpTubeEntries) = entries;
        At(res, fluidtube::kDpInletNozzle) = inlet;
        At(res, fluidtube::kDpOutletNozzle) = outlet;
        At(res, fluidtube::kDpBends) = bends;
        in.StoreAt(res, fluidtube::kInletNozzle);
        out.StoreAt(res, fluidtube::kOutletNozzle);
    });
}

}  // namespace meridel
