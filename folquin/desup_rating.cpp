#include "desup_rating.h"

#include <cmath>

#include "alfae.h"
#include "alfae_single_phase.h"
#include "alfai.h"
#include "balances.h"
#include "basic/checked.h"
#include "basic/format.h"
#include "basic/rounding.h"
#include "calc/arrays.h"
#include "calc/brine_table_end.h"
#include "calc/effectiveness.h"
#include "calc/fluid_selection.h"
#include "calc/geometry.h"
#include "calc/lmtd_correction.h"
#include "calc/shown_limit.h"
#include "calc/status.h"
#include "checks.h"
#include "declare.h"
#include "desup_refusals.h"
#include "dp_shell.h"
#include "dp_tube.h"
#include "film_passes.h"
#include "folquin/desup_rating_slots.h"
#include "input_domains.h"
#include "property_query.h"
#include "ref_props.h"

namespace folquin {

namespace I = tDesupRatingSlots::in;
namespace CV = tDesupRatingSlots::cv;

using basic::Div;

namespace {

// The surface of the bundle through the shared helper, which reads the tube length and the
// length inside the tube sheets under these names.
struct TubeLengths {
    double dblLT, dblDL;
};

}  // namespace

void DesupRatingEngine::Run() {
    calc::Guarded(ntu_ ? "MakeRatingDesuperheater_NTU" : "MakeRatingDesuperheater", lngErr, sErrMsg, [&] {
        if (!SetUp() || !GasRecord() || !InputChecks() || !FlowChecks()) return;
        if (ntu_) {
            if (!OuterPasses()) return;
        } else {
            if (!ShellPressureDrop()) return;
            WarnHighShellDrop();
            P_ = Pin_ - shellDp_.DPTotal;
            if (!MeanDifference(TbOutGiven_, TgOutGiven_)) return;
            Tbm_ = (TbIn_ + TbOutGiven_) / 2.0;
            if (!FilmBalance()) return;
            result_ = Div(Div(capacity_, EMTD_), K_);
            margin_ = Div((area_ - result_) * 100.0, result_);
            if (!TubeSide()) return;
            Tbo_ = TbOutGiven_;
            Tro_ = TgOutGiven_;
        }
        // The outlet temperatures must be reachable in the exchanger's arrangement.
        calc::CheckTFactor(2, arrangement_, TbIn_, Tbo_, TgIn_, Tro_, lngErr, sErrMsg);
        if (!Ok()) return;
        WriteResults();
        AssignPhysPropBrine(brineCode_, brine_, out_, true, lngErr, sErrMsg);
        // The secondary fluid enters at its coldest: frozen there, the rating has no state to give,
        // even where the fluid's table holds the mean temperature its properties were asked at.  The
        // freezing point is the one the results list writes.
        if (Ok()) [[likely]]
            calc::BlockAtFreezingPoint(basic::ToSingle(TbIn_),
                                       OutValue(tDesupRatingSlots::out::kBrineTFreeze), lngErr, sErrMsg);
    });
    // A state the library refused: a typed slot beyond the fluid's tables is named instead; the
    // effectiveness rating asks the gas leaving at the inlet pressure less the shell side's drop.
    if (lngErr == calc::kPropertyNotHeld) [[unlikely]]
        BlockDesupSlotsBeyondTables(in_, cv_, ntu_ ? P_ : Pin_, lngErr, sErrMsg);
}

void DesupRatingEngine::Warn(const char* code) {
    sErrMsg = calc::AddWarning(sErrMsg, code, calc::kUnset, calc::kUnset, 18);
}

bool DesupRatingEngine::SetUp() {
    if (ntu_) {
        refTolerance_ = In(I::kRefOutletTTolerance);
        brineTolerance_ = In(I::kBrineOutletTTolerance);
    }
    calc::FillSingleArray(out_, calc::kUnset);
    InitPropertyRecord(brine_);

    reMin_ = Cv(CV::kReynoldsMin);
    vMinBlock_ = Cv(CV::kVelocityMinBlock);
    vMinWarn_ = Cv(CV::kVelocityMinWarn);
    vMaxWarn_ = Cv(CV::kVelocityMaxWarn);
    vMaxBlock_ = Cv(CV::kVelocityMaxBlock);
    foulingMin_ = Cv(CV::kFoulingMin);
    foulingMax_ = Cv(CV::kFoulingMax);
    designP_ = Cv(CV::kDesignPressure);
    filmTolerance_ = Cv(CV::kFilmTolerance);
    if (ntu_) {
        (void)Cv(CV::kNozzleSpare);  // handed to the nozzle check, which has no use for it
        nozzleVMax_ = Cv(CV::kNozzleVelocityMax);
    }

    // Secondary fluid: the user-defined one brings its properties along.
    brineCode_ = basic::CLng(In(I::kBrineCode));
    if (ntu_) brine_.FluidCode = brineCode_;
    if (brineCode_ == kUserDefinedFluid) {
        brine_.CpLiqSat = In(I::kUserCp);
        brine_.KLiqSat = In(I::kUserLambda);
        brine_.RhoLiqSat = In(I::kUserRho);
        brine_.MuLiqSat = In(I::kUserMu);
        brine_.Tfreeze = In(I::kUserTFreeze);
    }
    refCode_ = basic::CLng(In(I::kRefrigerantCode));
    // A fluid selected on each side, the gas around the tubes, the secondary fluid in them, before
    // anything is asked of either.
    if (calc::BlockWithoutFluids(
            gSet.get(),
            {{kRefrigerantSide, refCode_, I::kRefrigerantCode}, {kTubeSide, brineCode_, I::kBrineCode}},
            lngErr, sErrMsg))
        return false;
    capacity_ = In(I::kCapacity);
    TbIn_ = In(I::kBrineInletT);
    TbOutGiven_ = In(I::kBrineOutletT);
    flow_ = In(I::kBrineFlow);
    (void)In(I::kBrineFouling);
    massFlow_ = In(I::kRefMassFlow);
    TgIn_ = In(I::kRefInletT);
    TgOutGiven_ = In(I::kRefOutletT);
    Pin_ = In(I::kRefInletP);
    refFouling_ = In(I::kRefFouling);
    options_.FlowDirection = In(I::kFlowDirection);
    if (!ntu_) gdblRecalcProps = In(I::kReuseProperties);
    options_.FlagDPI = In(I::kTubeDpMethod);
    options_.FlagDPE = In(I::kShellDpMethod);
    options_.FlagALFAI = In(I::kTubeHtcMethod);
    options_.FlagALFAE = In(I::kShellHtcMethod);

    // Bundle and shell.
    tube_.LTUBE = In(I::kTubeLength);
    tube_.DLTUBE = In(I::kTubeDeadLength);
    shell_.BaffleNumber = In(I::kBaffleCount);
    // A baffle count below 0 leaves the baffles no spacing: it blocks before the spacing is divided.
    if (calc::BlockOutsideDomains(std::span(&kBaffleCountDomain, 1), in_, lngErr, sErrMsg)) return false;
    shell_.BaffleSpacing = Div(tube_.LTUBE - tube_.DLTUBE, shell_.BaffleNumber + 1.0);
    const double refPasses = In(I::kRefPasses), tubePasses = In(I::kTubePasses);
    shell_.NTUBES = In(I::kTubeCount);
    shell_.NTALIGNED = In(I::kTubesAligned);
    shell_.DINT = In(I::kShellDiameter);
    options_.RefNozzleCfg = In(I::kRefNozzleCfg);
    if (ntu_)
        for (int k = 0; k < I::kTubesPerPassCount; ++k) tubesPerPass_[k] = In(I::kTubesPerPass + k);
    shell_.TubesPerPass = tubesPerPass_;
    nozzleFactor_ = GetNozzleConfigFactor(options_.RefNozzleCfg);
    shell_.FAreaBaffleM = In(I::kFAreaBaffle);
    tube_.CONDUCTIVITY = In(I::kWallConductivity);
    refNozzles_.Din = In(I::kRefInletNozzle);
    refNozzles_.Dout = In(I::kRefOutletNozzle);
    brineNozzles_.Din = In(I::kBrineInletNozzle);
    brineNozzles_.Dout = In(I::kBrineOutletNozzle);
    tubeDp_.SNoverS = In(I::kBrineNozzleRatio);
    shell_.TubePitch = In(I::kTubePitch);
    options_.TubeLayout = In(I::kTubeLayout);
    shell_.HPitch = Get_HTubePitch(options_.TubeLayout, shell_.TubePitch, lngErr, sErrMsg);
    if (!Ok()) return false;
    shell_.VPitch = Get_VTubePitch(options_.TubeLayout, shell_.TubePitch, lngErr, sErrMsg);
    if (!Ok()) return false;

    // Tubes and fins.
    tube_.SextM = In(I::kSextM);
    tube_.FinE.Dbase = In(I::kDEbase);
    tube_.FinE.Dtip = In(I::kDEtip);
    tube_.FinE.FinH = In(I::kFinHE);
    tube_.FinE.FinTh = In(I::kFinThE);
    tube_.FinE.Theta = In(I::kFinAngle) / 180.0 * kPi;
    tube_.FinE.FinPitch = In(I::kFinPitch);
    options_.ExtSurfaceFlag = In(I::kExtSurfaceFlag);
    tube_.SintM = In(I::kSintM);
    tube_.FinI.Dbase = In(I::kDIbase);
    tube_.FinI.Dtip = In(I::kDItip);
    tube_.FinI.Nstart = In(I::kNStart);
    tube_.FinI.FinH = In(I::kFinHI);
    tube_.FinI.Alfa = In(I::kHelixAngle);
    tubeDp_.FFenh = In(I::kFrictionFactor);
    tubeDp_.FBEND = In(I::kBendLoss);
    (void)In(I::kKFactor);
    tubeDp_.wDPCorrFactor = In(I::kTubeDpFactor);
    (void)In(I::kSpareFactor);
    areaRatio_ = Div(tube_.SextM, tube_.SintM);

    namespace O = tDesupRatingSlots::out;
    Out(O::kBrineCode, brineCode_);
    basic::At(out_, O::kBrineConcentration) = basic::At(in_, I::kBrineConcentration);
    Out(O::kRefrigerantCode, refCode_);
    Out(O::kCapacity, capacity_);
    Out(O::kBrineFlow, flow_);
    Out(O::kBrineInletT, TbIn_);
    area_ = calc::CalculateExchangeArea(shell_.NTUBES, TubeLengths{tube_.LTUBE, tube_.DLTUBE}, tube_.SextM);
    Out(O::kArea, area_);
    Out(O::kRefInletT, TgIn_);
    Out(O::kRefMassFlow, massFlow_);
    Out(O::kBrineOutletT, TbOutGiven_);
    Out(O::kRefOutletT, TgOutGiven_);
    Out(O::kRefInletP, Pin_);

    // Tubes no longer than the length inside the tube sheets leave no surface to rate.
    if (calc::CheckEffectiveTubeLength(tube_.LTUBE, tube_.DLTUBE, lngErr, sErrMsg)) return false;
    CheckTubeCount(shell_, lngErr, sErrMsg);
    if (!Ok()) return false;
    arrangement_ = GetFlowArrangement(tubePasses, refPasses);
    options_.FlowArrangement = arrangement_;
    cc_ = IsCounterCurrentFlow(tubePasses, options_.FlowDirection);
    // The counts, the ribs a ribbed-tube method needs and the design pressure, before the gas is
    // asked for.
    return !BlockOutsideBundleDomains(in_, cv_, lngErr, sErrMsg);
}

bool DesupRatingEngine::GasRecord() {
    if (ntu_) {
        gas_.FluidCode = refCode_;
        P_ = Pin_;
        CalculateDesupRPP(TgIn_, TgOutGiven_, Pin_, P_, designP_, gas_, lngErr, sErrMsg);
        return Ok();
    }
    // The module's record, kept for the next point of a validation run: the outlet state at the
    // required outlet temperature and the inlet pressure.
    gtRefProps.FluidCode = refCode_;
    const bool reuse = basic::Round(gdblRecalcProps, 3) > 0;
    const tRefPropsOrigin origin{
        RefPropsFiller::Desuperheater, refCode_, {TgIn_, TgOutGiven_, Pin_, Pin_, designP_}};
    if (!ProvideRefProps(reuse, origin, [&] {
            CalculateDesupRPP(TgIn_, TgOutGiven_, Pin_, Pin_, designP_, gtRefProps, lngErr, sErrMsg);
            return Ok();
        }))
        return false;
    gas_ = gtRefProps;
    return true;
}

bool DesupRatingEngine::InputChecks() {
    CheckDesupInputData(TbIn_, TbOutGiven_, flow_, gas_.Tdew, Pin_, TgIn_, TgOutGiven_, massFlow_, capacity_,
                        cv_, lngErr, sErrMsg);
    if (!Ok()) return false;
    const double fouling = In(I::kBrineFouling);
    CheckFoulingFactor(fouling, foulingMin_, foulingMax_, lngErr, sErrMsg);
    if (!Ok()) return false;
    foulingUsed_ = fouling - foulingMin_;
    return true;
}

bool DesupRatingEngine::FlowChecks() {
    namespace O = tDesupRatingSlots::out;
    const double Nt = shell_.NTUBES, Np = In(I::kTubePasses), d = tube_.FinI.Dbase;
    if (!ntu_) {
        // The velocity the check reports is where the tube-side routines start from.
        velocity_ = CheckTubeVelocity(flow_, Nt, tubesPerPass_, Np, d, vMinBlock_, vMinWarn_, vMaxWarn_,
                                      vMaxBlock_, lngErr, sErrMsg);
        return Ok();
    }
    double maxFlow = 0;
    CheckMaxFlow(flow_, static_cast<double>(Cv(CV::kBrineFlowMax)), maxFlow, vMaxBlock_, nozzleVMax_, Nt,
                 tubesPerPass_, Np, d, brineNozzles_.Din, lngErr, sErrMsg);
    if (!Ok()) return false;
    Out(O::kBrineFlowMax, maxFlow);
    const double v = CheckTubeVelocity(flow_, Nt, tubesPerPass_, Np, d, vMinBlock_, vMinWarn_, vMaxWarn_,
                                       vMaxBlock_, lngErr, sErrMsg);
    if (!Ok()) return false;
    Out(O::kTubeVelocity, v);
    velocity_ = calc::kUnset;
    Out(O::kBrineFlowAtMinVelocity, GetFlowFromVelocity(vMinBlock_, Nt, tubesPerPass_, Np, d));
    CheckNozzleVelocity(flow_, brineNozzles_.Din, nozzleVMax_, sErrMsg);
    return true;
}

bool DesupRatingEngine::ShellPressureDrop() {
    Get_DPSHELL_1PH(massFlow_, tube_.FinE.Dtip, tube_.FinE.Dbase, shell_, refNozzles_, shellDp_, gas_,
                    options_.TubeLayout, options_.FlagDPE, lngErr, sErrMsg);
    return Ok();
}

void DesupRatingEngine::WarnHighShellDrop() {
    if (shellDp_.DPTotal / 100000.0 > 0.7)
        sErrMsg = calc::AddWarning(sErrMsg, "W0042", calc::Restated(shellDp_.DPTotal, 0), calc::kUnset, 17);
}

// The gas outlet pressure: the shell-side pressure drop at the outlet state of the last estimate,
// until the estimate moves by less than 0.1 %.
bool DesupRatingEngine::PressureIteration() {
    int n = 0;
    bool converged = false;
    do {
        ++n;
        if (!ShellPressureDrop()) return false;
        P_ = Pin_ - shellDp_.DPTotal;
        CalculateDesupRPP(TgIn_, TgOutGiven_, Pin_, P_, designP_, gas_, lngErr, sErrMsg);
        if (!Ok()) return false;
        converged = Div(std::fabs(P_ - P0_), P0_) < 0.001;
        P0_ = P_;
    } while (!converged && n <= kMaxPressurePasses);
    if (n > kMaxPressurePasses) Warn("W0585");
    return true;
}

bool DesupRatingEngine::MeanDifference(double Tbo, double Tro) {
    double DT1, DT2;
    if (cc_) {
        DT1 = Tro - TbIn_;
        DT2 = TgIn_ - Tbo;
    } else {
        DT1 = Tro - Tbo;
        DT2 = TgIn_ - TbIn_;
    }
    LMTD_ = CalculateDTML(DT1, DT2, lngErr, sErrMsg);
    if (!Ok()) return false;
    F_ = calc::Get_TFactor(arrangement_, TbIn_, Tbo, TgIn_, Tro, lngErr, sErrMsg);
    if (!Ok()) return false;
    EMTD_ = F_ * LMTD_;
    return true;
}

// The hot end of the secondary fluid's table, asked of the library once per rating at its first
// use.
double DesupRatingEngine::BrineTableEnd() {
    if (!brineEnd_) brineEnd_ = TubeSideTableEnd();
    return *brineEnd_;
}

// The film differences on both sides share the corrected mean difference in the ratio of the
// resistances; the coefficients depend on the wall temperature they give.
bool DesupRatingEngine::FilmBalance() {
    dTe_ = EMTD_ / 2.0;
    dTi_ = EMTD_ / 2.0;
    const double L = tube_.LTUBE - tube_.DLTUBE;
    const double wall = Div(tube_.SextM, 6.2831852 * tube_.CONDUCTIVITY) *
                        basic::Log(Div(tube_.FinE.Dbase, tube_.FinI.Dbase));
    int n = 0;
    bool converged = false;
    do {
        ++n;
        alphaE_ = CalculateALFAEdesup(options_, gas_, massFlow_, tube_, shell_, lngErr, sErrMsg);
        if (!Ok()) return false;
        alphaI_ = CalculateALFAI(options_.FlagALFAI, tube_.SintM, flow_, shell_.NTUBES, In(I::kTubePasses),
                                 Tbm_, Tbm_ + dTi_, tube_.FinI, L, brine_, velocity_, lngErr, sErrMsg);
        if (!Ok()) return false;
        K_ = Div(1.0, foulingUsed_ * areaRatio_ + Div(areaRatio_, alphaI_) + wall + refFouling_ +
                          Div(1.0, alphaE_));
        K_ = In(I::kKFactor) * K_ * nozzleFactor_;
        converged = FilmsSettled(EMTD_, K_, areaRatio_, alphaE_, alphaI_, filmTolerance_, dTe_, dTi_);
    } while (!converged && n <= kMaxFilmPasses);
    if (n > kMaxFilmPasses) Warn("W0035");
    return true;
}

bool DesupRatingEngine::TubeSide() {
    const double Np = In(I::kTubePasses), d = tube_.FinI.Dbase;
    CheckTubeReynolds(flow_, shell_.NTUBES, Np, d, Tbm_, brine_.RhoLiqSat, brine_.MuLiqSat, reMin_, lngErr,
                      sErrMsg);
    if (!Ok()) return false;
    Get_DPTUBE(flow_, shell_.NTUBES, Np, Tbm_, options_, tube_.FinI, tube_.LTUBE, Div(d, shell_.TubePitch),
               brineNozzles_, brine_.RhoLiqSat, brine_.MuLiqSat, velocity_, Re_, tubeDp_, lngErr, sErrMsg);
    return Ok();
}

bool DesupRatingEngine::OuterPasses() {
    P0_ = P_;
    Tro_ = TgOutGiven_;
    Tbo_ = TbOutGiven_;
    bool done = false;
    for (outer_ = 1;; ++outer_) {
        if (!OuterPass(done)) return false;
        if (done || outer_ > kMaxOuterPasses) break;
    }
    if (outer_ > kMaxOuterPasses) Warn("W0580");
    // A criterion met in an earlier pass still counts; the result is then that of a pass whose
    // outlet temperatures moved by more than their tolerance.
    if (lastPassMissed_) Warn("W0581");
    return true;
}

// One pass at the outlet estimates Tro_, Tbo_: the capacity by effectiveness and the outlet
// temperatures it gives.  done when both have met their tolerance, in this pass or an earlier one.
bool DesupRatingEngine::OuterPass(bool& done) {
    if (!PressureIteration()) return false;
    WarnHighShellDrop();
    Tbm_ = (TbIn_ + Tbo_) / 2.0;
    // From the second pass on the outlet is the rating's own estimate: one that heats the fluid
    // beyond its tables (its mean above their end, where the library holds no state) blocks the
    // model.
    if (outer_ > 1 && brineCode_ != kUserDefinedFluid &&
        calc::BlockBeyond(Tbm_ > BrineTableEnd(), lngErr, sErrMsg, "W5028", calc::Fixed2(Tbo_),
                          calc::Fixed2(BrineTableEnd()), calc::kind::kTemperature, calc::AtLimit::Fails))
        return false;
    Cb_ = GetHeatCapacityRate(kTubeSide, flow_, Tbm_, brine_);
    Cr_ = massFlow_ * (gas_.CpIn + gas_.CpVapSat) / 2.0;
    if (Cb_ < Cr_) {
        Cmin_ = Cb_;
        Cmax_ = Cr_;
    } else if (Cr_ < Cb_) {
        Cmin_ = Cr_;
        Cmax_ = Cb_;
    } else {
        Cmin_ = Cr_;
        Cmax_ = Cr_;
    }
    C_ = Div(Cmin_, Cmax_);
    if (C_ < 1e-5) C_ = 0.0;
    const double Qmax = std::fabs(TbIn_ - TgIn_) * Cmin_;
    if (!MeanDifference(Tbo_, Tro_) || !FilmBalance()) return false;

    NTU_ = Div(area_ * K_, Cmin_);
    const bool counterCurrent = basic::CInt(basic::Round(In(I::kFlowDirection), 2)) != 0;
    eff_ = calc::Get_ThermalEfficiency(C_, NTU_, arrangement_, counterCurrent, sErrMsg, lngErr);
    if (!Ok()) return false;
    result_ = basic::Checked(eff_ * Qmax);
    margin_ = Div((result_ - capacity_) * 100.0, capacity_);
    double TroNew, TboNew;
    if (TgIn_ <= TbIn_) {
        TroNew = TgIn_ + Div(result_, Cr_);
        TboNew = TbIn_ - Div(result_, Cb_);
    } else {
        TroNew = TgIn_ - Div(result_, Cr_);
        TboNew = TbIn_ + Div(result_, Cb_);
    }
    if (!TubeSide()) return false;
    // A library fluid takes its density and viscosity afresh at the next pass's mean temperature.
    if (brineCode_ != kUserDefinedFluid) {
        brine_.RhoLiqSat = calc::kUnset;
        brine_.MuLiqSat = calc::kUnset;
    }

    const bool brineMet = std::fabs(Tbo_ - TboNew) < brineTolerance_;
    const bool refMet = std::fabs(Tro_ - TroNew) < refTolerance_;
    lastPassMissed_ = !(brineMet && refMet);
    brineConverged_ = brineConverged_ || brineMet;
    refConverged_ = refConverged_ || refMet;
    done = brineConverged_ && refConverged_;
    if (!done) {
        Tbo_ = TboNew;
        Tro_ = TroNew;
    }
    return true;
}

}  // namespace folquin
