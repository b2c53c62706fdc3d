// The in-tube desuperheater rating MakeDesupRating: superheated refrigerant vapour cooled inside
// the tubes without condensing, water or another secondary fluid warmed across the baffled shell
// side.  The rating iterates on the secondary-fluid outlet temperature until the duty the exchanger
// transfers and the balance of the secondary fluid agree; the tube side of each pass comes from
// Calculate_TotalDesuperheating.
#include <cmath>
#include <optional>

#include "alfae.h"
#include "alfai_single_phase.h"
#include "balances.h"
#include "basic/checked.h"
#include "basic/rounding.h"
#include "calc/fluid_selection.h"
#include "calc/geometry.h"
#include "calc/lmtd_correction.h"
#include "calc/status.h"
#include "declare.h"
#include "desup_rating.h"
#include "dp_shell.h"
#include "dp_tube.h"
#include "evap_rating.h"
#include "geometry_utils.h"
#include "in_tube_zones.h"
#include "input_checks.h"
#include "input_domains.h"
#include "iteration_aids.h"
#include "meridel/hp_rating_slots.h"
#include "nozzle_coefficients.h"
#include "outlet_bisection.h"
#include "property_query.h"
#include "rating_arrays.h"
#include "rating_geometry.h"
#include "result_checks.h"
#include "shell_geometry.h"
#include "st_evap_inside.h"

namespace meridel {

namespace {

using basic::At;
using basic::Checked;
using basic::Div;
using basic::Round;
namespace in = slots::desup_in;
namespace cv = slots::hp_cv;
namespace out = slots::desup_out;

using calc::kUserFluid;
using calc::kind::kNumber;
constexpr int16_t kShellSide = 1, kTubeSide = 2;
constexpr double kTwoPi = 6.2831852;
constexpr int kMaxPasses = 51;
constexpr int kMaxZonePasses = 10;
// The zone's outlet enthalpy has settled when it moves less than this, in % of itself.
constexpr double kEnthalpyTolerance = 1.0;

// Elements of the result of Calculate_TotalDesuperheating (41 elements, 19 to 40 unused).
namespace dzone {
inline constexpr int kSize = 41;
enum Element : int {
    kMassFlow = 0,
    kMassFlux = 1,
    kPout = 2,
    kHout = 3,
    kAlfaI = 4,
    kWallOutletEnd = 5,
    kDp = 6,
    kDpFriction = 7,
    kDpTubeEntry = 8,
    kDpTubeExit = 9,
    kDpInletConnection = 10,
    kDpOutletConnection = 11,
    kInletConnection = 13,   // mass velocity, velocity, Reynolds number
    kOutletConnection = 16,  // the same
};
}  // namespace dzone

// The tube side of one pass: mass flow and velocity for the duty Q, the vapour coefficient, the
// wall at the outlet end and the pressure drop with its parts, the outlet pressure iterated until
// the outlet enthalpy moves less than 1 % (W0558 after 10 passes).  False, with the state of the
// refrigerant side left as it was, when the tubes cannot carry the duty: the pressure drop of the
// mass flow it needs reaches the inlet pressure or leaves an outlet pressure the fluid library
// has no vapour at, or the vapour would leave no colder than it enters.
bool Calculate_TotalDesuperheating(double Q, double Two, double Twi, const tShellGeometry& bundle,
                                   double alfaO, const tCondZoneInputs& zone, tRefSideState& state,
                                   const tRefPhysProps& props, const tTubeGeometry& tube,
                                   const tRefConnections& connections, const tCalcOptions& options,
                                   std::vector<double>& res, int32_t& lngErr, std::string& sErrMsg) {
    bool carried = true;
    const tRefSideState entry = state;
    calc::Guarded("Calculate_TotalDesuperheating", lngErr, sErrMsg, [&] {
        for (double& v : res) v = 0.0;
        const tTubeSurface& inner = tube.tInner;
        const double sigma = calc::GetPitchArea(Div((inner.dblDBase + inner.dblDTip) / 2, zone.dblTubePitch),
                                                options.dblLayoutAngle);
        const double rho = (props.dblRhoGas1 + props.dblRhoGas2) / 2,
                     cp = (props.dblCpGas1 + props.dblCpGas2) / 2;
        const double k = (props.dblLambdaGas1 + props.dblLambdaGas2) / 2,
                     mu = (props.dblMuGas1 + props.dblMuGas2) / 2;
        const double Tout = state.dblTout;
        double P = state.dblPout;
        double m = 0, G = 0, alfaI = 0, wall = 0, dpT = 0, dpA = 0, dpB = 0, dpC = 0, dpD = 0;
        for (int pass = 1;; ++pass) {
            const double hOut = GP(13, Tout, P, 1.0, kTubeSide);
            if (!(state.dblHin - hOut > 0)) {
                carried = false;
                return;
            }
            m = Div(Q, state.dblHin - hOut);
            double d = 0;
            G = GetTubeVelocity(m, bundle.dblNT, state.dblNPRef, inner.dblDTip, inner.dblDBase, d);
            const double L = tube.dblLT * state.dblNPRef;
            alfaI = Calculate_ALFAIsuph(options.dblFlagALFAIgas, G, rho, cp, k, mu, inner.dblDTip, inner,
                                        tube.dblSintM, L, lngErr, sErrMsg);
            if (lngErr > 0) return;
            const double Tx = zone.boCounterCurrent ? Twi : Two;
            wall = Div(alfaO * tube.dblSextM * Tx + alfaI * tube.dblSintM * Tout,
                       alfaO * tube.dblSextM + alfaI * tube.dblSintM);
            double f = 0, Re = 0, K = 0;
            dpT = Get_DPTubeSuph(options.dblFlagDPIgas, L, inner.dblDTip, inner.dblDBase, G, rho, mu, f, Re,
                                 lngErr, sErrMsg) *
                  zone.dblFFenhI;
            if (lngErr > 0) return;
            const double rhoIn = props.dblRhoGas1, muIn = props.dblMuGas1;
            const double rhoOut = props.dblRhoGas2, muOut = props.dblMuGas2;
            dpA = Get_DPnozzle_OUT(Div(G * d, muIn), Div(G, rhoIn), rhoIn, sigma, K, lngErr, sErrMsg);
            if (lngErr > 0) return;
            const ConnectionFlow ci(m, bundle.dblNCRef, connections.dblInlet, rhoIn, muIn);
            dpB = Get_DPnozzle_IN(ci.Re, ci.v, rhoIn, zone.dblSRatio, K, lngErr, sErrMsg);
            if (lngErr > 0) return;
            ci.StoreAt(res, dzone::kInletConnection);
            dpC = Get_DPnozzle_IN(Div(G * d, muOut), Div(G, rhoOut), rhoOut, sigma, K, lngErr, sErrMsg);
            if (lngErr > 0) return;
            const ConnectionFlow co(m, bundle.dblNCRef, connections.dblOutlet, rhoOut, muOut);
            dpD = Get_DPnozzle_OUT(co.Re, co.v, rhoOut, zone.dblSRatio, K, lngErr, sErrMsg);
            if (lngErr > 0) return;
            co.StoreAt(res, dzone::kOutletConnection);

            const double dp = Checked(dpT + dpA + dpC + dpB + dpD);
            if (!(dp < state.dblPin)) {
                carried = false;
                return;
            }
            state.dblPout = state.dblPin - dp;
            // An outlet pressure below the lowest of the refrigerant's tables is no state the
            // vapour can leave in: the tubes cannot carry this flow, as when the drop reaches the
            // inlet pressure.
            const std::optional<double> hAtOutlet = GPIfGiven(13, Tout, state.dblPout, 1.0, kTubeSide);
            if (!hAtOutlet) {
                carried = false;
                return;
            }
            state.dblHout = *hAtOutlet;
            if (Div(std::fabs(hOut - state.dblHout) * 100, hOut) < kEnthalpyTolerance) break;
            P = state.dblPout;
            if (pass == kMaxZonePasses) {
                sErrMsg = calc::AddWarning(sErrMsg, "W0558", calc::kUnset, calc::kUnset, kNumber);
                break;
            }
        }
        const double parts[] = {
            m,   G,   state.dblPout, state.dblHout, alfaI, wall, dpT + dpA + dpC + dpB + dpD,
            dpT, dpA, dpC,           dpB,           dpD,   0.0};
        for (int i = 0; i < 13; ++i) At(res, i) = parts[i];
    });
    if (!carried) state = entry;
    return carried;
}

class DesupRatingEngine : RatingArrays, tExchangerRecords {
  public:
    DesupRatingEngine(cSTEvapInside& self, const std::vector<float>& sngIN,
                      const std::vector<float>& sngCheckValue, std::vector<float>& sngOUT, int32_t& lngErr,
                      std::string& sErrMsg)
        : RatingArrays(sngIN, sngCheckValue, sngOUT, lngErr, sErrMsg), self_(self) {}

    void Run() {
        calc::Guarded("MakeDesupRating", lngErr, sErrMsg, [&] {
            FillSingleArray(out_, calc::kUnset);
            InitPropertyRecord(water_);
            if (!SetUp() || !Iterate() || !Finish()) return;
            CopyInputToOutput(false, in_, out_);
        });
    }

  private:
    bool SetUp();
    bool Iterate();
    bool Finish();

    cSTEvapInside& self_;
    tRefPhysProps refProps_, water_;
    tRefSideState state_;
    tRefConnections connections_;
    tCondZoneInputs zoneInputs_;
    std::vector<double> zone_ = std::vector<double>(dzone::kSize, 0.0);

    int32_t waterCode_ = 0;
    int16_t arrangement_ = 0;
    bool cc_ = false, finned_ = false;
    double A_ = 0, areaRatio_ = 0, Rfo_ = 0;
    double Q_ = 0, Two_ = 0, Tbal_ = 0, Twall_ = 0, alfaE_ = 0, alfaI_ = 0, F_ = 1, dTm_ = 0, U_ = 0;
};

bool DesupRatingEngine::SetUp() {
    waterCode_ = basic::CLng(In(in::kBrineCode));
    if (waterCode_ == kUserFluid) ReadUserFluid(in_, water_);
    const int32_t refCode = basic::CLng(In(in::kRefrigerantCode));
    gboUseFluidLib = IsFluidOutsideList(At(in_, in::kPolynomialSwitch), refCode);
    gdblReuseSwitch = In(in::kReuseProperties);
    // A fluid selected on each side, the refrigerant in the tubes, the water around them; then every
    // slot within its domain, before the library is asked.
    if (calc::BlockWithoutFluids(
            gSet.get(),
            {{kTubeSide, refCode, in::kRefrigerantCode}, {kShellSide, waterCode_, in::kBrineCode}}, lngErr,
            sErrMsg) ||
        BlockDesupOutsideDomains(in_, lngErr, sErrMsg))
        return false;

    if (!FillExchangerRecords(in_, *this, lngErr, sErrMsg)) return false;
    areaRatio_ = Div(tube_.dblSintM, tube_.dblSextM);

    Out(1, In(in::kBrineCode));
    At(out_, 2) = Checked(At(in_, in::kBrineConcentration));
    Out(3, In(in::kRefrigerantCode));
    Out(4, In(in::kCapacity));
    Out(5, In(in::kBrineFlow));
    Out(6, In(in::kBrineInletT));
    A_ = calc::CalculateExchangeArea(shell_.dblNT, tube_, tube_.dblSintM);
    Out(7, A_);
    Out(8, In(in::kRefInletT));
    Out(10, In(in::kRefOutletT));
    Out(12, In(in::kShellFouling));
    Out(13, In(in::kTubeFouling));

    CheckTubeCount(shell_.dblNT, pitch_, lngErr, sErrMsg);
    if (!Ok()) return false;
    arrangement_ = GetFlowArrangement(In(in::kBrinePasses), In(in::kRefPasses));
    cc_ = IsCounterCurrent(arrangement_, In(in::kFlowDirection));
    options_.iFlowArrangement = arrangement_;
    FillRatingOptions(in_, options_);

    // A record to reuse must be the one these inputs would give; any other is computed again.
    const double Tin = In(in::kRefInletT), Tout = In(in::kRefOutletT), Pin = In(in::kRefInletP);
    const bool reuse = Round(gdblReuseSwitch, 3) > 0 &&
                       RefPhysPropsFrom(RefPropsFiller::Desuperheating, refCode, {Tin, Tout, Pin, 0, 1});
    if (!reuse) {
        gtRefPhysProps.lngCode = refCode;
        CalculateRPP_DESUP(Tin, Tout, Pin, 0, gtRefPhysProps, lngErr, sErrMsg, 1);
        if (!Ok()) return false;
    }
    refProps_ = gtRefPhysProps;
    state_.dblTdew = refProps_.dblTdew;
    state_.dblPin = refProps_.dblPGasIn;
    state_.dblTin = refProps_.dblTInlet;
    state_.dblPout = refProps_.dblPOutlet;
    state_.dblTout = refProps_.dblTOutlet;
    state_.dblHin = refProps_.dblHGas1;
    state_.dblDH = refProps_.dblDH;
    state_.dblHout = refProps_.dblHGas2;
    state_.dblNPRef = In(in::kRefPasses);

    CheckDesuperheaterData(state_.dblTdew, state_.dblTout, lngErr, sErrMsg);
    if (!Ok()) return false;
    CheckFoulingFactor(In(in::kShellFouling), Cv(cv::kFoulingMin), Cv(cv::kFoulingMax), lngErr, sErrMsg,
                       false);
    if (!Ok()) return false;
    Rfo_ = std::fmax(In(in::kShellFouling) - Cv(cv::kFoulingMin), 0.0);
    finned_ = Round(tube_.tOuter.dblFinHeight, 3) != 0;
    if (!PrepareShellHtcGeometry(in_, options_.dblLayoutAngle, tube_, baffle_, shell_, pitch_, lngErr,
                                 sErrMsg))
        return false;

    // The vapour enters through the connection of slot 38 and leaves through that of slot 37.
    connections_.dblInlet = In(in::kRefOutletDiameter);
    connections_.dblOutlet = In(in::kRefInletDiameter);
    zoneInputs_.dblSRatio = In(in::kRefNozzleAreaRatio);
    zoneInputs_.dblTubePitch = In(in::kTubePitch);
    zoneInputs_.dblFFenhI = In(in::kTubeFrictionCF);
    zoneInputs_.boCounterCurrent = cc_;
    return true;
}

bool DesupRatingEngine::Iterate() {
    const double Qreq = In(in::kCapacity), Twi = In(in::kBrineInletT);
    // No mass flow carries a heat flow that is not above 0, and the deviation is relative to it.
    if (!(Qreq > 0)) {
        calc::Block(lngErr, sErrMsg, "W5602", calc::Restated2(Qreq), calc::kUnset, calc::kind::kCapacity);
        return false;
    }
    const double Tin = state_.dblTin, Tout = state_.dblTout;
    Q_ = Qreq;
    Two_ = Tbal_ = In(in::kBrineOutletT);
    Twall_ = ((Tout + Tin) / 2 + (Two_ + Twi) / 2) / 2;
    const double Rwall = Div(tube_.dblSextM * basic::Log(Div(tube_.tOuter.dblDTip, tube_.tInner.dblDTip)),
                             kTwoPi * tube_.dblConductivity);
    std::vector<double> hTwo(kMaxPasses + 1, 0.0), hQ(hTwo), hTbal(hTwo), hDev(hTwo), hRes(hTwo);
    OutletBisection halving(Twi, cc_ ? Tin : Tout);
    int i = 0;
    for (bool converged = false; !converged && i < kMaxPasses;) {
        ++i;
        tBellDelawareFactors factors;
        alfaE_ = Get_ALFAE(In(in::kShellHtcMethod), In(in::kBrineFlow), waterCode_, water_, (Twi + Two_) / 2,
                           Twall_, 1.0, In(in::kBrinePasses), options_.dblLayoutAngle, finned_, tube_, pitch_,
                           shell_, baffle_, factors, lngErr, sErrMsg);
        if (!Ok()) return false;
        const double alfaO = Div(1.0, Div(1.0, alfaE_) + Rfo_ + Rwall);
        const bool carried =
            Calculate_TotalDesuperheating(Q_, Two_, Twi, shell_, alfaO, zoneInputs_, state_, refProps_, tube_,
                                          connections_, options_, zone_, lngErr, sErrMsg);
        if (!Ok()) return false;
        if (!carried) {
            // The tubes cannot pass the mass flow of this duty.  At the required heat flow (the
            // first pass) the model cannot carry it; at a later estimate the balance lies below.
            if (i == 1 || i == kMaxPasses) {
                NotCarried(lngErr, sErrMsg);
                return false;
            }
            Two_ = halving.Below(Two_);
            Q_ = halving.DutyAt(Two_);
            continue;
        }
        alfaI_ = zone_[dzone::kAlfaI];
        double dt1 = cc_ ? Tin - Two_ : Tin - Twi, dt2 = cc_ ? Tout - Twi : Tout - Two_;
        const double lmtd = self_.CalculateDTML(dt1, dt2, lngErr, sErrMsg);
        if (!Ok()) return false;
        F_ = calc::Get_TFactor(arrangement_, Twi, Two_, Tin, Tout, lngErr, sErrMsg);
        if (!Ok()) return false;
        dTm_ = Checked(F_ * lmtd);
        U_ = Div(In(in::kCapacityFactor), Div(1.0, alfaI_) + In(in::kTubeFouling) + Div(areaRatio_, alfaO));
        Twall_ = std::fmax((Tout + Tin) / 2 - Div(dTm_ * U_, alfaI_), zone_[dzone::kWallOutletEnd]);
        Q_ = Checked(U_ * A_ * dTm_);

        int16_t iCase = 2, iSide = 1;
        bool boEvap = false;
        float rho = basic::ToSingle(water_.dblRhoLiq), cp = basic::ToSingle(water_.dblCpLiq);
        Tbal_ =
            BalanceBrineSide(iCase, rho, cp, waterCode_, basic::ToSingle(Twi), calc::kUnset,
                             At(in_, in::kBrineFlow), basic::ToSingle(Q_), iSide, boEvap, lngErr, sErrMsg);
        if (!Ok()) return false;
        halving.Carried(Q_, Tbal_);
        if (!cc_ && Tbal_ >= Tout) Tbal_ = Tout - std::fabs(Tout - Two_) / 4;
        const double residual = Tbal_ - Two_;
        At(hTwo, i) = Two_;
        At(hQ, i) = Q_;
        At(hTbal, i) = Tbal_;
        At(hDev, i) = Div((Q_ - Qreq) * 100, Qreq);
        At(hRes, i) = residual;
        if (std::fabs(residual) <= Cv(cv::kOutletTTolerance)) {
            Two_ = (Two_ + Tbal_) / 2;
            converged = true;
        } else {
            halving.Step(static_cast<int16_t>(i), hTbal, hTwo, hRes, hQ, refProps_.dblGlide, Two_, Q_);
        }
    }
    if (i >= kMaxPasses) sErrMsg = calc::AddWarning(sErrMsg, "W0545", calc::kUnset, calc::kUnset, kNumber);
    calc::CheckTFactor(1, arrangement_, Twi, Two_, Tin, Tout, lngErr, sErrMsg);
    return Ok();
}

bool DesupRatingEngine::Finish() {
    const double Qreq = In(in::kCapacity), Twi = In(in::kBrineInletT);
    const auto& z = zone_;
    Out(out::kTubeEntryDp, z[dzone::kDpTubeEntry]);
    Out(out::kTubeFrictionDp, z[dzone::kDpFriction]);
    Out(out::kOutletConnectionDp, z[dzone::kDpOutletConnection]);
    Out(out::kAlfaE, alfaE_);
    Out(out::kWaterOutletT, Two_);
    Out(out::kWaterMeanT, (Twi + Two_) / 2);
    Out(out::kEffectiveDT, dTm_);
    Out(out::kF, F_);
    for (int i = 0; i < 3; ++i) Out(out::kOutletConnectionG + i, z[dzone::kOutletConnection + i]);
    Out(out::kAlfaEAgain, alfaE_);
    Out(out::kAlfaI, alfaI_);
    Out(out::kU, U_);
    Out(out::kTdewInlet, state_.dblTdew);
    Out(out::kQ, Q_);
    Out(out::kDeviation, Div((Q_ - Qreq) * 100, Qreq));
    for (int s : {14, 17, 21, 39, 43, 44, 46, 47, 48, 49, 50, 51, 57, 58}) Out(s, 0.0);

    // The wall-viscosity term of the pressure drop takes the last wall estimate of the iteration.
    if (!PrepareShellDpGeometry(in_, options_.dblLayoutAngle, tube_, baffle_, shell_, pitch_, lngErr,
                                sErrMsg))
        return false;
    const double method = In(in::kShellDpMethod);
    Get_DPSHELL(method, In(in::kBrineFlow), waterCode_, water_, OutValue(out::kWaterMeanT), Twall_, 1.0,
                In(in::kBrinePasses), options_.dblLayoutAngle, finned_, tube_, pitch_, shell_, baffle_,
                nozzles_, dp_, lngErr, sErrMsg);
    if (!Ok()) return false;
    WriteShellDpBlock(out_, 0, method, dp_, nozzles_);
    return true;
}

}  // namespace

ConnectionFlow::ConnectionFlow(double m, double n, double D, double rho, double mu)
    : G(Div(Div(m, n), kPi * D * D / 4)), v(Div(G, rho)), Re(Div(G * D, mu)) {}

void ConnectionFlow::StoreAt(std::vector<double>& res, int first) const {
    At(res, first) = G;
    At(res, first + 1) = v;
    At(res, first + 2) = Re;
}

}  // namespace meridel

void cSTEvapInside::MakeDesupRating(Floats& sngIN, Floats& sngCheckValue, Floats& sngOUT, int32_t& lngErr,
                                    std::string& sErrMsg) {
    meridel::DesupRatingEngine(*this, sngIN, sngCheckValue, sngOUT, lngErr, sErrMsg).Run();
}
