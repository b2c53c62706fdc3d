// The evaluations of the condenser ratings: the first pass and the dew temperature found, the
// zone-wise surface margin, the tube-side pressure drops, the echoed inputs; and the two methods.
#include <cmath>
#include <utility>

#include "balances.h"
#include "basic/checked.h"
#include "basic/format.h"
#include "basic/rounding.h"
#include "calc/geometry.h"
#include "calc/lmtd_correction.h"
#include "calc/shown_limit.h"
#include "calc/status.h"
#include "checks.h"
#include "cond_rating.h"
#include "dp_shell.h"
#include "dp_tube.h"
#include "folquin/cond_rating_slots.h"
#include "property_query.h"
#include "st_cond_outside.h"

namespace folquin {

namespace {

using basic::At;
using basic::Checked;
using basic::Div;
using basic::Round;
using calc::kUnset;
namespace in = tCondRatingSlots::in;
namespace cv = tCondRatingSlots::cv;
namespace out = tCondRatingSlots::out;

// The brine may leave no closer to the refrigerant than this (K).
constexpr double kMinApproach = 0.5;
using calc::kind::kDifference;
using calc::kind::kPressure;

}  // namespace

// Gives the library check the brine ends of the condensing zone alone: boundary_ to guess_ in
// counter-current flow, Ti_ to boundary_ otherwise, the same pairs CondensingZone takes for F_. It
// relies on boundary_ and guess_ as the outlet passes left them; a converged search has moved
// guess_ to the mean of the last guess and its result.
bool CondRatingEngine::CheckTFactor(int16_t severity) {
    calc::CheckTFactor(severity, arrangement_, cc_ ? boundary_ : Ti_, cc_ ? guess_ : boundary_, Tdew_, Tbub_,
                       lngErr, sErrMsg);
    return !Blocked();
}

// Works from massFlow_, so each evaluation sets that from its own duty just before the call. The
// drop, the nozzle velocities and Pout_ stay in members for WritePassBlock, which therefore has to
// come later. The three codes let the first and the final evaluation warn under numbers of their
// own.
bool CondRatingEngine::ShellSidePressureDrop(const char* dropWarning, const char* inWarning,
                                             const char* outWarning) {
    Get_DPSHELL(massFlow_, tube_.FinE.Dtip, shell_, tube_.LTUBE, tube_.DLTUBE, options_.ExtSurfaceFlag,
                options_.RefNozzleCfg, area_, refNozzles_, shellDp_, lngErr, sErrMsg);
    if (Blocked()) return false;
    Pout_ = Checked(Pin_ - shellDp_.DPTotal);
    // A drop that takes the whole inlet pressure leaves no refrigerant state at the outlet, however
    // close to it the two are written.
    if (calc::BlockBeyond(!(Pout_ > 0), lngErr, sErrMsg, "W5026", calc::Restated(shellDp_.DPTotal, 0),
                          calc::Restated(Pin_, 0), kPressure, calc::AtLimit::Fails))
        return false;
    // The call gets copies, so Pin_ and Pout_ reach the table check below and the written results
    // as computed above.
    double Pin = Pin_, Pout = Pout_;
    std::string code = dropWarning;
    self_.CheckTdrop(Pin, Pout, code, lngErr, sErrMsg);
    // Asked before the Blocked() test: a library refusal here gets its chance to be told in terms
    // of the two pressures before the method returns.
    if (calc::IsFluidLibraryFailure(lngErr)) BlockOutletBelowSaturationTable(Pin_, Pout_, lngErr, sErrMsg);
    if (Blocked()) return false;
    // This check is handed the message but not lngErr, so it can add a warning but not block, and
    // no Blocked() test follows.
    CheckVelocityInOut(refNozzles_.VelIn, refNozzles_.VelOut, inWarning, outWarning, sErrMsg);
    return true;
}

// The shift picks the block: 0 for the first pass, kFinalShift for the dew temperature found.
// Without a subcooling zone the slots are left untouched.
void CondRatingEngine::WriteSubcoolingBlock(int shift) {
    if (!subcOn_) return;
    Out(shift + out::kSubcDuty, Qsub_);
    Out(shift + out::kSubcU, Usub_);
    Out(shift + out::kSubcAlfaE, alfaEsub_);
    Out(shift + out::kSubcAlfaI, alfaIsub_);
    Out(shift + out::kSubcLMTD, lmtdSub_);
    Out(shift + out::kBoundaryT, boundary_);
    // The height belongs to the last count tried, while flooded_ is set to the need itself on
    // settling. A trial of 10.0 tubes against a need of 10.4 is 3.8 % off and settles: 10.4 tubes
    // are written with the height found for 10.0.
    Out(shift + out::kLiquidHeight, liquidHeight_);
    Out(shift + out::kFloodedTubes, flooded_);
    Out(shift + out::kSubcArea, Asub_);
    Out(shift + out::kLiquidVelocity, vLiquid_);
}

// Reports members only, so it must follow ShellSidePressureDrop of the same evaluation, which sets
// Pout_, refNozzles_ and shellDp_. The dew temperature is a parameter because the first pass
// reports the one entered and the final block the one found.
void CondRatingEngine::WritePassBlock(int shift, double Tdew) {
    Out(shift + out::kEffectiveDT, dTm_);
    Out(shift + out::kTFactor, F_);
    Out(shift + out::kShellFilmDT, dTshell_);
    Out(shift + out::kTubeFilmDT, dTtube_);
    Out(shift + out::kRefInletT, Tin_);
    Out(shift + out::kTdew, Tdew);
    Out(shift + out::kRefInletP, Pin_);
    Out(shift + out::kTbub, Tbub_);
    Out(shift + out::kRefOutletP, Pout_);
    Out(shift + out::kRefOutletT, Tout_);
    Out(shift + out::kMassFlow, massFlow_);
    Out(shift + out::kRefNozzleInVelocity, refNozzles_.VelIn);
    Out(shift + out::kRefNozzleInReynolds, refNozzles_.ReIn);
    Out(shift + out::kRefNozzleOutVelocity, refNozzles_.VelOut);
    Out(shift + out::kRefNozzleOutReynolds, refNozzles_.ReOut);
    Out(shift + out::kShellDpNozzleIn, shellDp_.DPIn);
    Out(shift + out::kShellDpNozzleOut, shellDp_.DPOut);
    Out(shift + out::kShellDpBundle, shellDp_.DPBundle);
    Out(shift + out::kShellDp, shellDp_.DPTotal);
    Out(shift + out::kAlfaE, alfaE_);
    Out(shift + out::kAlfaI, alfaI_);
    Out(shift + out::kU, U_);
    Out(shift + out::kCondArea, Acond_);
    // In the first pass this duty may be the capped one: with Qmax_ at 100 and U_ * Acond_ * dTm_
    // at 120 it is 99.9, so the coefficient, area and difference written here need not multiply to
    // it.
    Out(shift + out::kCondDuty, Qcond_);
    Out(shift + out::kGlideResistance, Rgl_);
    Out(shift + out::kRowFactor, rowFactor_);
    Out(shift + out::kCalculatedCapacity, Qcond_ + Qsub_);
    // Reads back the capacity slot written just above, so the two lines must keep their order. A
    // capacity of 102 against 100 required gives 2 %.
    Out(shift + out::kCapacityDeviation,
        Div((OutValue(shift + out::kCalculatedCapacity) - Qreq_) * 100, Qreq_));
}

// The mean difference of the whole exchanger between the dew temperature and the brine outlet
// given, and the mean coefficient it gives to the calculated capacity.
bool CondRatingEngine::WholeExchanger(int shift, double Tdew, double To) {
    double DT1 = 0, DT2 = 0;
    CalculateDT(cc_, Tdew, To, Tbub_, Ti_, DT1, DT2, lngErr, sErrMsg);
    if (Blocked()) return false;
    const double dtml = CalculateDTML(DT1, DT2, lngErr, sErrMsg);
    if (Blocked()) return false;
    // Carries the desuperheating factor but not F_, unlike kEffectiveDT, which is the condensing
    // zone's own difference. The coefficient below reads this slot back, so it has to be written
    // first.
    Out(shift + out::kMeanDT, dtml * desupFactor_);
    const double k =
        calc::CalculateKmean(Qcond_ + Qsub_, Acond_ + Asub_, OutValue(shift + out::kMeanDT), lngErr, sErrMsg);
    if (Blocked()) return false;
    Out(shift + out::kMeanU, k);
    return true;
}

// Checks come before results: approach, tube Reynolds number and temperature factor may each end
// the evaluation before a slot is written. The pressure drop can still block after the subcooling
// block is out.
bool CondRatingEngine::FirstPassEvaluation() {
    // The brine outlet faces the entering vapour in counter-current flow and the leaving
    // refrigerant otherwise. The difference is judged as rounded to hundredths: 0.496 K counts as
    // 0.50 and passes, 0.494 K as 0.49 and blocks.
    const double approach = (cc_ ? TdewIn_ : Tout_) - Tcalc_;
    if (Round(approach, 2) < kMinApproach) {
        calc::Block(lngErr, sErrMsg, "W5025", calc::Fixed(kMinApproach, 2), kUnset, kDifference);
        return false;
    }
    CheckTubeReynolds(V_, shell_.NTUBES, In(in::kTubePasses), tube_.FinI.Dbase, (Ti_ + Tcalc_) / 2,
                      In(in::kUserRho), In(in::kUserMu), Cv(cv::kReynoldsMin), lngErr, sErrMsg);
    if (Blocked() || !CheckTFactor(static_cast<int16_t>(k_))) return false;
    WriteSubcoolingBlock(0);
    // The flow is taken anew from the duty the surface gives, so that the shell-side drop and the
    // reported flow match the calculated capacity rather than the flow the passes ran with.
    massFlow_ = Div(Qcond_ + Qsub_, hIn_ - hOut_);
    if (!ShellSidePressureDrop("W0590", "W0595", "W0596")) return false;
    Out(out::kBrineOutletT, Tcalc_);
    // TubeSidePressureDrop(0) later reads this slot as its brine temperature.
    Out(out::kBrineMeanT, (Ti_ + Tcalc_) / 2);
    WritePassBlock(0, TdewIn_);
    return WholeExchanger(0, TdewIn_, Tcalc_);
}

// The counterpart of FirstPassEvaluation at the dew temperature found: the refrigerant flow
// follows from the required capacity, and the brine outlet is the required one instead of the
// calculated one.
bool CondRatingEngine::FinalEvaluation() {
    if (current_) {
        CheckCondenserDataNEW(Ti_, ToReq_, TdewFound_, Tbub_, subcooling_, superheat_, Cv(cv::kTdewMin),
                              TdewMax_, cv_, cc_, lngErr, sErrMsg);
        if (Blocked()) return false;
        // Takes no lngErr, so it can only add to the message.
        CheckTemperatureApproach(TdewIn_, TdewFound_, superheat_, sErrMsg);
    }
    WriteSubcoolingBlock(out::kFinalShift);
    massFlow_ = Div(Qreq_, hIn_ - hOut_);
    if (!ShellSidePressureDrop("W0600", "W0601", "W0602")) return false;
    if (!CheckTFactor(static_cast<int16_t>(k_))) return false;
    // Has to be written before the second tube-side drop, which reads its brine temperature from
    // this slot.
    Out(out::Final(out::kBrineMeanT), (Ti_ + ToReq_) / 2);
    WritePassBlock(out::kFinalShift, TdewFound_);
    return WholeExchanger(out::kFinalShift, TdewFound_, ToReq_);
}

// Compares the mean coefficient the two zones offer with the one the required capacity needs over
// the whole surface. The temperatures are those entered, while areas, duties, coefficients, F_ and
// boundary_ are the ones left by the last passes, so it must run after them.
bool CondRatingEngine::SurfaceMargin() {
    double DT1 = 0, DT2 = 0;
    // Subcooling zone: from the bubble point at the given dew temperature to the outlet liquid,
    // against the brine from its inlet to the zone boundary.
    CalculateDT(cc_, TbubStart_, boundary_, TbubStart_ - subcooling_, Ti_, DT1, DT2, lngErr, sErrMsg);
    if (Blocked()) return false;
    const double subcMean = CalculateDTML(DT1, DT2, lngErr, sErrMsg);
    if (Blocked()) return false;
    // The condensing zone, from the entered dew temperature to its bubble point, against the brine
    // between the zone boundary and the required outlet. Only this zone's mean carries the
    // desuperheating factor and F_.
    CalculateDT(cc_, TdewIn_, ToReq_, TbubStart_, boundary_, DT1, DT2, lngErr, sErrMsg);
    if (Blocked()) return false;
    const double condMean = Checked(CalculateDTML(DT1, DT2, lngErr, sErrMsg) * desupFactor_ * F_);
    if (Blocked()) return false;
    const double emtd = CalculateEMTD(subcMean, condMean, Qsub_, Qcond_, lngErr, sErrMsg);
    if (Blocked()) return false;
    // No mean difference: no coefficient is required of the surface, and no margin is given.
    if (emtd == 0) return true;
    const double required = calc::CalculateKmean(Qreq_, Acond_ + Asub_, emtd, lngErr, sErrMsg);
    if (Blocked()) return false;
    // The surface-weighted mean of the two zones' coefficients (the condensing one alone without
    // a subcooling zone).
    const double Usub = Round(Usub_, 4) == 0 ? 1.0 : Usub_;
    // Resistances go in and the result is inverted below, which weights the coefficients by
    // surface: 500 on 10 parts of surface and 1000 on 90 give 950. A Usub of 1.0 only keeps its
    // reciprocal defined.
    const double meanResistance = CalculateEMTD(Div(1.0, Usub), Div(1.0, U_), Asub_, Acond_, lngErr, sErrMsg);
    if (Blocked()) return false;
    // With a mean of 950 and 900 required the margin is 5.6 %; a negative value means too little
    // surface.
    Out(out::kSurfaceMargin, (Div(Div(1.0, meanResistance), required) - 1) * 100);
    return true;
}

// tubeDp_ and brineNozzles_ are overwritten by each drop calculation, so this must be called
// before the next one.
void CondRatingEngine::WriteTubeSideBlock(int shift, double velocity, double reynolds) {
    // The current rating reports the velocity of its velocity check in the final block.
    if (shift == 0 || !current_) Out(shift + out::kTubeVelocity, velocity);
    Out(shift + out::kTubeReynolds, reynolds);
    Out(shift + out::kFrictionFactor, tubeDp_.FF);
    Out(shift + out::kBrineNozzleInVelocity, brineNozzles_.VelIn);
    Out(shift + out::kBrineNozzleInReynolds, brineNozzles_.ReIn);
    Out(shift + out::kBrineNozzleOutVelocity, brineNozzles_.VelOut);
    Out(shift + out::kBrineNozzleOutReynolds, brineNozzles_.ReOut);
    Out(shift + out::kTubeDpNozzleIn, tubeDp_.DPNozzleIn);
    Out(shift + out::kTubeDpNozzleOut, tubeDp_.DPNozzleOut);
    Out(shift + out::kTubeDpDistributed, tubeDp_.DPDistributed);
    Out(shift + out::kTubeDpConcentrated, tubeDp_.DPConcentrated);
    Out(shift + out::kTubeDpBends, tubeDp_.DPBend);
    Out(shift + out::kTubeDp, tubeDp_.DPTotal);
}

// The brine temperature comes from the output block itself, so the evaluation that fills
// kBrineMeanT at this shift must have run.
bool CondRatingEngine::TubeSidePressureDrop(int shift) {
    // The user-defined fluid's density and viscosity, or unset for a library fluid, which the
    // drop then takes at its own temperature.
    double rho = In(in::kUserRho), mu = In(in::kUserMu), velocity = 0, reynolds = 0;
    Get_DPTUBE(V_, shell_.NTUBES, In(in::kTubePasses), OutValue(shift + out::kBrineMeanT), options_,
               tube_.FinI, tube_.LTUBE, Div(In(in::kDIbase), In(in::kTubePitch)), brineNozzles_, rho, mu,
               velocity, reynolds, tubeDp_, lngErr, sErrMsg);
    if (Blocked()) return false;
    WriteTubeSideBlock(shift, velocity, reynolds);
    return true;
}

bool CondRatingEngine::TubeSidePressureDrops() {
    // The final block gets a drop only when a search for the dew temperature ran and was not
    // stopped.
    const bool second = !onePass_ && !stop_;
    // The current rating keeps the warnings of the first drop only without a search.
    std::string kept;
    // Earlier messages are set aside so that those of the first drop can be told apart. If that
    // drop blocks, the method returns with its message alone.
    if (current_) kept = std::exchange(sErrMsg, std::string());
    if (!TubeSidePressureDrop(0)) return false;
    // With "A" kept and "B" from the first drop, a search goes on with "A" and the second drop
    // adds its own; without one the result is "AB".
    if (current_) sErrMsg = second ? kept : kept + sErrMsg;
    return !second || TubeSidePressureDrop(out::kFinalShift);
}

// Input runs are copied as a whole, so a run's slots must stand in the same order, without gaps,
// in both lists; a slot added inside one shifts the rest of that run. Values the engine holds
// itself, such as the pitches, are written from its members.
void CondRatingEngine::EchoInputs() {
    // Both ends are included: slots 20 to 22 copied to 148 fill 148, 149 and 150.
    auto copy = [&](int first, int last, int to) {
        for (int slot = first; slot <= last; ++slot) Out(to + slot - first, In(slot));
    };
    // Echoed bit for bit.
    auto bits = [&](int from, int to) { At(out_, to) = At(in_, from); };
    Out(out::kDesupFactor, desupFactor_);
    bits(in::kFindTdew, 142);
    copy(in::kFlowDirection, in::kFlagDPE, 143);
    Out(out::kFlowArrangement, arrangement_);
    copy(in::kFlagALFAI, in::kFlagBell, 148);
    bits(in::kSubcoolingTreated, 151);
    copy(in::kRefPasses, in::kNozzleAreaRatio, 152);
    Out(out::kHPitch, shell_.HPitch);
    copy(in::kTubeLayout, in::kTubeLayout, 170);
    Out(out::kVPitch, shell_.VPitch);
    copy(in::kSextM, in::kFinThE, 172);
    Out(out::kFinAngleRad, tube_.FinE.Theta);
    copy(in::kFinPitch, in::kExtSurfaceFlag, 178);
    copy(in::kRefFouling, in::kRefFouling, 181);
    copy(in::kTubePitch, in::kTubePitch, 182);
    copy(in::kSintM, in::kHelixAngle, 183);
    bits(in::kIntSurfaceFlag, 189);
    copy(in::kBrineFouling, in::kBrineFouling, 190);
    copy(in::kAddedCoefficient, in::kTubeDpFactor, 192);
}

}  // namespace folquin

using namespace folquin;

// The engine is a temporary over the caller's arrays, so no engine state passes from one call to
// the next; results and errors come back only through the reference arguments.
void cSTCondOutside::MakeRatingNEW(Floats& sngIN, Floats& sngCheckValue, Floats& sngOUT, int32_t& lngErr,
                                   std::string& sErrMsg) {
    CondRatingEngine(*this, CondRatingKind::Current, sngIN, sngCheckValue, sngOUT, lngErr, sErrMsg).Run();
}

// Runs the same engine as MakeRatingNEW. The kind makes the difference: for instance, this one
// does not cap the wall temperature and skips the renewed data check in FinalEvaluation.
void cSTCondOutside::MakeRating(Floats& sngIN, Floats& sngCheckValue, Floats& sngOUT, int32_t& lngErr,
                                std::string& sErrMsg) {
    CondRatingEngine(*this, CondRatingKind::Older, sngIN, sngCheckValue, sngOUT, lngErr, sErrMsg).Run();
}
