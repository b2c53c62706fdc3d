// Set-up, checks before the iterations and the dew-temperature passes of the condenser ratings.
#include "cond_rating.h"

#include <cmath>
#include <optional>

#include "alfae.h"
#include "balances.h"
#include "basic/checked.h"
#include "basic/format.h"
#include "basic/rounding.h"
#include "basic/run_error.h"
#include "calc/arrays.h"
#include "calc/condensing_table_ends.h"
#include "calc/fluid_selection.h"
#include "calc/geometry.h"
#include "calc/refrigerant_signs.h"
#include "calc/shown_limit.h"
#include "calc/slot_domain.h"
#include "calc/status.h"
#include "calc/table_end.h"
#include "calc/temperature_inversion.h"
#include "checks.h"
#include "declare.h"
#include "estimators.h"
#include "folquin/cond_rating_slots.h"
#include "input_domains.h"
#include "property_query.h"
#include "ref_props.h"
#include "signed_slots.h"
#include "st_cond_outside.h"

namespace folquin {

namespace {

using calc::Fixed2;

using basic::At;
using basic::Checked;
using basic::Div;
using basic::Round;
using calc::kUnset;
namespace in = tCondRatingSlots::in;
namespace cv = tCondRatingSlots::cv;
namespace out = tCondRatingSlots::out;

using calc::kind::kNumber;
// 2 pi as the wall resistance takes it.
constexpr double kTwoPi = 6.2831852;
// A brine-nozzle limit not above the tube-velocity limit is replaced by this many times it.
constexpr double kNozzleOverTubeVelocity = 1.2;

// High-pressure refrigerants, which the current rating reports with W0045; the older one only
// reports the first of them.
bool IsHighPressure(int32_t code) {
    return code == 145 || code == 1005 || code == 5131 || code == 5143 || code == 5145;
}
constexpr int32_t kOlderHighPressure = 1005;

}  // namespace

void CondRatingEngine::Run() {
    calc::Guarded(current_ ? "MakeRatingNEW" : "MakeRating", lngErr, sErrMsg, [&] {
        calc::FillSingleArray(out_, kUnset);
        InitPropertyRecord(brine_);
        if (!SetUp() || !ChecksBeforeIterations() || !DewPasses()) return;
        if (!onePass_ && !stop_ && !FinalEvaluation()) return;
        if (current_ && !SurfaceMargin()) return;
        if (!TubeSidePressureDrops()) return;
        EchoInputs();
        AssignPhysPropBrine(brineCode_, brine_, out_, onePass_ || stop_, lngErr, sErrMsg);
        // The older rating goes on after a search that ran out of passes far from the capacity,
        // and still reports it as blocked.
        if (!Blocked() && keptStatus_ > 0) lngErr = keptStatus_;
    });
}

bool CondRatingEngine::SetUp() {
    if (current_) {
        nozzleWarn_ = Cv(cv::kNozzleVelocityWarn);
        nozzleMax_ = Cv(cv::kNozzleVelocityMax);
        if (!(nozzleWarn_ > Cv(cv::kVelocityMaxWarn)))
            nozzleWarn_ = kNozzleOverTubeVelocity * Cv(cv::kVelocityMaxWarn);
        if (!(nozzleMax_ > Cv(cv::kVelocityMaxBlock)))
            nozzleMax_ = kNozzleOverTubeVelocity * Cv(cv::kVelocityMaxBlock);
    }

    brineCode_ = basic::CLng(In(in::kBrineCode));
    if (brineCode_ == kUserDefinedFluid) {
        brine_.Tfreeze = In(in::kUserFreezing);
        brine_.RhoLiqSat = In(in::kUserRho);
        brine_.MuLiqSat = In(in::kUserMu);
        brine_.KLiqSat = In(in::kUserLambda);
        brine_.CpLiqSat = In(in::kUserCp);
    }
    brine_.FluidCode = brineCode_;
    refCode_ = basic::CLng(In(in::kRefrigerantCode));
    if (current_ ? IsHighPressure(refCode_) : refCode_ == kOlderHighPressure)
        sErrMsg = calc::AddWarning(sErrMsg, "W0045", kUnset, kUnset, kNumber);

    if (!ReadInputs()) return false;

    Out(out::kBrineCode, brineCode_);
    At(out_, out::kBrineConcentration) = At(in_, in::kBrineConcentration);
    Out(out::kRefrigerantCode, refCode_);
    Out(out::kCapacity, Qreq_);
    Out(out::kBrineFlow, V_);
    Out(out::kBrineInletT, Ti_);
    if (calc::CheckEffectiveTubeLength(tube_.LTUBE, tube_.DLTUBE, lngErr, sErrMsg)) return false;
    Out(out::kArea, Area(shell_.NTUBES));
    Out(out::kSuperheat, superheat_);
    Out(out::kSubcooling, subcooling_);
    Out(out::kRequiredBrineOutletT, ToReq_);
    return true;
}

bool CondRatingEngine::ReadInputs() {
    Qreq_ = In(in::kCapacity);
    Ti_ = In(in::kBrineInletT);
    ToReq_ = In(in::kBrineOutletT);
    V_ = In(in::kBrineFlow);
    TdewIn_ = In(in::kTdew);
    superheat_ = In(in::kSuperheat);
    subcooling_ = In(in::kSubcooling);
    // The signs of the superheat and the subcooling block before anything takes them (the echo of
    // the inputs; the record, which would ask the library for the vapour and the liquid, states it
    // holds of neither beyond the saturation line).
    if (calc::BlockNegativeSigns(kCondenserSignedSlots, in_, lngErr, sErrMsg)) return false;
    // Then a fluid selected on each side: the refrigerant around the tubes, the secondary fluid in them.
    if (calc::BlockWithoutFluids(
            gSet.get(),
            {{kRefrigerantSide, refCode_, in::kRefrigerantCode}, {kTubeSide, brineCode_, in::kBrineCode}},
            lngErr, sErrMsg))
        return false;
    refFouling_ = In(in::kRefFouling);
    onePass_ = Round(In(in::kFindTdew), 3) == 0;
    reuse_ = In(in::kPropertyReuse);
    gdblRecalcProps = reuse_;
    superheatOn_ = Round(In(in::kSuperheatTreated) - 1, 3) == 0;
    subcOn_ = Round(In(in::kSubcoolingTreated) - 1, 3) == 0;

    options_.FlowDirection = In(in::kFlowDirection);
    options_.TubeLayout = In(in::kTubeLayout);
    options_.ExtSurfaceFlag = In(in::kExtSurfaceFlag);
    arrangement_ = GetFlowArrangement(In(in::kTubePasses), In(in::kRefPasses));
    options_.FlowArrangement = arrangement_;
    options_.RefNozzleCfg = In(in::kRefNozzleCfg);
    options_.FlagALFAI = In(in::kFlagALFAI);
    options_.FlagALFAE = In(in::kFlagALFAE);
    options_.FlagBell = In(in::kFlagBell);
    options_.FlagDPI = In(in::kFlagDPI);
    options_.FlagDPE = In(in::kFlagDPE);
    options_.SubcFlag = In(in::kSubcoolingTreated);

    tube_.SextM = In(in::kSextM);
    tube_.SintM = In(in::kSintM);
    tube_.LTUBE = In(in::kTubeLength);
    tube_.DLTUBE = In(in::kDeadLength);
    tube_.CONDUCTIVITY = In(in::kWallConductivity);
    tFin& finE = tube_.FinE;
    finE.Dbase = In(in::kDEbase);
    finE.Dtip = In(in::kDEtip);
    finE.FinH = In(in::kFinHE);
    finE.FinTh = In(in::kFinThE);
    finE.Theta = In(in::kFinAngle) * kPi / 180;
    finE.FinPitch = In(in::kFinPitch);
    tFin& finI = tube_.FinI;
    finI.Dbase = In(in::kDIbase);
    finI.Dtip = In(in::kDItip);
    finI.Nstart = In(in::kNStart);
    finI.FinH = In(in::kFinHI);
    finI.Alfa = In(in::kHelixAngle);

    shell_.DINT = In(in::kShellDiameter);
    shell_.TubePitch = In(in::kTubePitch);
    shell_.NTUBES = In(in::kTubeCount);
    shell_.NTALIGNED = In(in::kTubesAligned);
    shell_.FAreaBaffleM = In(in::kBaffleOpenArea);
    shell_.BaffleNumber = In(in::kBaffleNumber);
    shell_.Ln = In(in::kInletDistance);
    shell_.HPitch = Get_HTubePitch(options_.TubeLayout, shell_.TubePitch, lngErr, sErrMsg);
    if (Blocked()) return false;
    shell_.VPitch = Get_VTubePitch(options_.TubeLayout, shell_.TubePitch, lngErr, sErrMsg);
    if (Blocked()) return false;
    // The older rating sees uniform passes.
    if (current_)
        for (int i = 0; i < 4; ++i) tubesPerPass_[i] = In(in::kTubesPerPass + i);
    shell_.TubesPerPass = tubesPerPass_;

    refNozzles_.Din = In(in::kRefNozzleIn);
    refNozzles_.Dout = In(in::kRefNozzleOut);
    brineNozzles_.Din = In(in::kBrineNozzleIn);
    brineNozzles_.Dout = In(in::kBrineNozzleOut);
    tubeDp_.FFenh = In(in::kFFenh);
    tubeDp_.SNoverS = In(in::kNozzleAreaRatio);
    tubeDp_.FBEND = In(in::kBendLoss);
    tubeDp_.wDPCorrFactor = In(in::kTubeDpFactor);

    nozzleFactor_ = GetNozzleConfigFactor(options_.RefNozzleCfg);
    seriesFactor_ = current_ ? Checked(In(in::kSeriesFactorA) * In(in::kSeriesFactorB)) : 1.0;
    areaRatio_ = Div(tube_.SextM, tube_.SintM);
    Leff_ = tube_.LTUBE - tube_.DLTUBE;

    // Tubes of the lowest rows, bottom first; a slot without tubes inside the list is a row of 0.
    rows_.assign(1, 0.0);
    for (int slot = in::kFirstRow; slot <= in::kLastRow; ++slot) {
        const double tubes = In(slot);
        if (!(tubes > 0)) continue;
        const auto row = static_cast<std::size_t>(slot - in::kFirstRow);
        if (rows_.size() <= row) rows_.resize(row + 1, 0.0);
        rows_[row] = tubes;
    }
    rowsTotal_ = 0;
    for (double tubes : rows_) rowsTotal_ += tubes;
    return true;
}

bool CondRatingEngine::ChecksBeforeIterations() {
    CheckTubeCount(shell_, lngErr, sErrMsg);
    if (Blocked()) return false;
    tolQ_ = Cv(cv::kCapacityTolerance);
    tolT_ = Cv(cv::kOutletTTolerance);
    tolFilm_ = Cv(cv::kFilmDTTolerance);
    cc_ = IsCounterCurrentFlow(In(in::kTubePasses), In(in::kFlowDirection));

    // The signs of the superheat and the subcooling have blocked in ReadInputs.  A zero of either
    // sign is 0 K: the vapour enters at its dew temperature.  The entered dew temperature's window
    // blocks before the record asks for a saturation state, which the library does not hold near the
    // critical point.
    superheat_ += 0.0;
    if (!InputsWithinDomain()) return false;
    const auto dewWithinWindow = [&](const tPhysProps& r) {
        SetDewLimits(r.TdewPmax);
        return !CheckCondenserDew(TdewIn_, Cv(cv::kTdewMin), EnteredDewLimit(), lngErr, sErrMsg);
    };
    bool recorded = false;
    try {
        recorded = RefrigerantRecord(Round(reuse_, 3) > 0, TdewIn_, dewWithinWindow);
    } catch (const basic::RunError& e) {
        if (!calc::IsFluidLibraryFailure(e) || !BlockRecordBeyondTables()) throw;
    }
    if (!recorded) return false;
    TbubStart_ = gtRefProps.Tbub;
    Tbub_ = TbubStart_;
    if (superheatOn_) {
        desupFactor_ = CalculateFDTML(lngErr, sErrMsg);
        if (Blocked()) return false;
    }
    SetDewLimits(gtRefProps.TdewPmax);
    CheckCondenserData(Ti_, ToReq_, TdewIn_, Tbub_, subcooling_, superheat_, Cv(cv::kTdewMin),
                       EnteredDewLimit(), cv_, cc_, lngErr, sErrMsg);
    if (Blocked()) return false;
    // Both ratings ask the secondary fluid at its inlet; the older one is not told of an inlet
    // close above the freezing point.
    CheckBrineFreezing(Ti_, brineCode_, brine_.Tfreeze, 1, lngErr, sErrMsg, current_);
    if (Blocked()) return false;
    const double fouling = In(in::kBrineFouling);
    CheckFoulingFactor(fouling, Cv(cv::kFoulingMin), Cv(cv::kFoulingMax), lngErr, sErrMsg);
    if (Blocked()) return false;
    if (modelsOwnLimit_) {
        CheckDewAtDesignPressure(TdewIn_, TdewMax_, lngErr, sErrMsg);
        if (Blocked()) return false;
    }
    brineFouling_ = fouling - Cv(cv::kFoulingMin);
    const double d = tube_.FinI.Dbase, Nt = shell_.NTUBES, Np = In(in::kTubePasses);
    if (current_) {
        double maxFlow = 0;
        CheckMaxFlow(V_, Cv(cv::kBrineFlowMax), maxFlow, Cv(cv::kVelocityMaxBlock), nozzleMax_, Nt,
                     tubesPerPass_, Np, d, brineNozzles_.Din, lngErr, sErrMsg);
        if (Blocked()) return false;
        Out(out::kMaxBrineFlow, maxFlow);
    }
    const double v =
        CheckTubeVelocity(V_, Nt, tubesPerPass_, Np, d, Cv(cv::kVelocityMinBlock), Cv(cv::kVelocityMinWarn),
                          Cv(cv::kVelocityMaxWarn), Cv(cv::kVelocityMaxBlock), lngErr, sErrMsg);
    if (Blocked()) return false;
    if (current_) {
        Out(out::kVelocityCheck, v);
        Out(out::kFlowAtMinVelocity,
            GetFlowFromVelocity(Cv(cv::kVelocityMinBlock), Nt, tubesPerPass_, Np, d));
        CheckNozzleVelocity(V_, brineNozzles_.Din, nozzleMax_, sErrMsg);
    }

    boundary_ = cc_ ? Ti_ : ToReq_;
    if (subcOn_) {
        InitializeSubcParameters(In(in::kHL1), shell_, angle0_, area0_, lngErr, sErrMsg);
        if (Blocked()) return false;
    }
    if (current_) saved_ = sErrMsg;
    return true;
}

bool CondRatingEngine::InputsWithinDomain() {
    return !(BlockCapacityNotPositive(Qreq_, lngErr, sErrMsg) || BlockFlowNotPositive(V_, lngErr, sErrMsg) ||
             BlockOutsideBundleDomains(in_, cv_, lngErr, sErrMsg));
}

// The entered state the library refused, judged once it has: a dew temperature above the one at
// the top of the vapour table (W5016, the highest the tables allow), else an outlet liquid below
// the liquid table, by the entered conditions' checks (a subcooling above its limit, an approach
// below its own) or with the subcooling's range.  False when it is none of these.
bool CondRatingEngine::BlockRecordBeyondTables() {
    return calc::BlockCondensingBeyondTables(
        TdewIn_, subcooling_, Cv(cv::kTdewMin), in::kSubcooling, AskRefrigerant,
        [&](double Tbub) {
            SetDewLimits(gtRefProps.TdewPmax);
            CheckCondenserData(Ti_, ToReq_, TdewIn_, Tbub, subcooling_, superheat_, Cv(cv::kTdewMin),
                               EnteredDewLimit(), cv_, cc_, lngErr, sErrMsg);
            return Blocked();
        },
        lngErr, sErrMsg);
}

void CondRatingEngine::SetDewLimits(double TdewPmax) {
    const bool designLimit = static_cast<float>(TdewPmax) < Cv(cv::kTdewMax);
    TdewMax_ = designLimit ? TdewPmax : Cv(cv::kTdewMax);
    modelsOwnLimit_ = current_ && designLimit;
}

double CondRatingEngine::EnteredDewLimit() const {
    return modelsOwnLimit_ ? Cv(cv::kTdewMax) : TdewMax_;
}

// The module's record at the dew temperature; one computed by another rating or from other
// arguments is never reused.
bool CondRatingEngine::RefrigerantRecord(bool reuse, double Tdew,
                                         const std::function<bool(const tPhysProps&)>& beforeStates) {
    const double Pmax = Cv(cv::kDesignPressure);
    const tRefPropsOrigin origin{
        RefPropsFiller::Condenser, refCode_, {Tdew, subcooling_, superheat_, Pmax, 0}};
    gtRefProps.FluidCode = refCode_;
    return ProvideRefProps(reuse, origin, [&] {
        CalculateCondRPP(Tdew, subcooling_, superheat_, Pmax, gtRefProps, lngErr, sErrMsg, beforeStates);
        return !Blocked();
    });
}

// The record at the search's next dew temperature, when every pass computes its own.  A dew
// temperature whose states the fluid's tables do not hold ends the search: as the check of the
// dew temperature found ends it when that check refuses the estimate (above the highest allowed,
// an inlet above the maximum ...; the bubble temperature kept at the glide of the last record),
// else with W5027 and the estimate.
bool CondRatingEngine::SearchRecord() {
    const double glide = gtRefProps.Tdew - gtRefProps.Tbub;
    const auto refusedEstimate = [&] {
        int32_t status = 0;
        std::string list;
        CheckCondenserDataNEW(Ti_, ToReq_, Tdew_, Tdew_ - glide, subcooling_, superheat_, Cv(cv::kTdewMin),
                              TdewMax_, cv_, cc_, status, list);
        if (status == 0) return false;
        lngErr = status;
        sErrMsg = list;
        return true;
    };
    try {
        if (RefrigerantRecord(false, Tdew_)) return true;
    } catch (const basic::RunError& e) {
        if (!calc::IsFluidLibraryFailure(e)) throw;
        if (!refusedEstimate())
            calc::Block(lngErr, sErrMsg, "W5027", calc::Restated2(Tdew_), kUnset, calc::kind::kTemperature);
        return false;
    }
    refusedEstimate();
    return false;
}

bool CondRatingEngine::DewPasses() {
    Tdew_ = TdewIn_;
    for (calc::PassHistory* h : {&hQ_, &hDev_, &hRes_, &hGuess_, &hCalc_, &hTdew_, &hDewDev_})
        h->assign(kMaxDewPasses + 1, 0.0);
    k_ = 0;
    do {
        ++k_;
        if (reuse_ < 0 && k_ > 1) {
            if (!SearchRecord()) return false;
        }
        // The current rating reports the warnings of the pass that ends the search only.
        if (current_ && k_ > 1) {
            lngErr = 0;
            sErrMsg.clear();
        }
        const CondenserEnds ends = AssignPP_1(Tdew_, superheat_, subcooling_, lngErr, sErrMsg);
        if (Blocked()) return false;
        Tin_ = ends.Tin;
        Pin_ = ends.P;
        hIn_ = ends.hIn;
        Tbub_ = ends.Tbub;
        Tout_ = ends.Tout;
        hOut_ = ends.hOut;
        massFlow_ = Div(Qreq_, hIn_ - hOut_);
        Pout_ = Pin_;
        guess_ = Tcalc_ = ToReq_;
        if (IsIterationDone(static_cast<int16_t>(k_), cc_, Tdew_, ToReq_, Tbub_)) {
            doneByCrossing_ = true;
            break;
        }
        if (!OutletPasses()) return false;
        lastDeviation_ = Div((Qcond_ + Qsub_ - Qreq_) * 100, Qreq_);
        if (k_ == 1 && !FirstPassEvaluation()) return false;
        if (onePass_) break;
        if (std::fabs(lastDeviation_) <= tolQ_) {
            TdewFound_ = Tdew_;
            break;
        }
        if (!NextDewEstimate()) return false;
    } while (!stop_ && k_ < kMaxDewPasses);
    return EndOfSearch();
}

bool CondRatingEngine::NextDewEstimate() {
    const double DT1 = Tdew_ - (cc_ ? ToReq_ : Ti_);
    const double DT2 = Tbub_ - (cc_ ? Ti_ : ToReq_);
    const double lmtd = CalculateDTML(DT1, DT2, lngErr, sErrMsg);
    if (Blocked()) return false;
    const double area = Acond_ + Asub_, duty = Qcond_ + Qsub_;
    const double meanU = Div(duty, area * lmtd);
    const double flux = Div(Qreq_, area);
    // The dew temperature whose log-mean difference, with the glide kept, carries the flux; it
    // is also the answer when the search ends without converging.
    const double estimate = calc::GetInletTempExp(flux, meanU, Ti_, ToReq_, Tdew_, Tbub_, cc_);
    TdewFound_ = estimate;
    At(hTdew_, k_) = Tdew_;
    At(hDewDev_, k_) = lastDeviation_;
    Tdew_ = InterpolateBestBracket(static_cast<int16_t>(k_), hTdew_, hDewDev_, estimate);
    if (CheckMaxCapacity(cc_, Tbub_, Ti_, ToReq_, subcooling_, Cv(cv::kSubcoolingFactor), sErrMsg)) {
        if (!current_) {
            stop_ = true;
            return true;
        }
        lngErr = calc::kBlocking;
        sErrMsg = calc::AddWarning(sErrMsg, "W5036", kUnset, kUnset, kNumber);
        return false;
    }
    return true;
}

bool CondRatingEngine::EndOfSearch() {
    if (k_ >= kMaxDewPasses) {
        if (std::fabs(lastDeviation_) > 2 * tolQ_) {
            if (current_) {
                calc::Block(lngErr, sErrMsg, "W5036", kUnset, kUnset, kNumber);
                return false;
            }
            lngErr = keptStatus_ = calc::kBlocking;
            sErrMsg = calc::AddWarning(sErrMsg, "W5036", kUnset, kUnset, kNumber);
            stop_ = true;
        } else {
            sErrMsg = calc::AddWarning(sErrMsg, "W0036", kUnset, kUnset, kNumber);
        }
    }
    WarnMissAtCrossing(doneByCrossing_, lastDeviation_, tolQ_, sErrMsg);
    if (current_) {
        sErrMsg += saved_;
        saved_.clear();
    }
    return true;
}

double CondRatingEngine::Area(double tubes) const {
    struct {
        double dblLT, dblDL;
    } lengths{tube_.LTUBE, tube_.DLTUBE};
    return calc::CalculateExchangeArea(tubes, lengths, tube_.SextM);
}

double CondRatingEngine::OverallCoefficient(double alfaI, double alfaE) const {
    const double wall =
        Div(tube_.SextM, kTwoPi * tube_.CONDUCTIVITY) * basic::Log(Div(tube_.FinE.Dbase, tube_.FinI.Dbase));
    return Div(1.0,
               brineFouling_ * areaRatio_ + Div(areaRatio_, alfaI) + wall + refFouling_ + Div(1.0, alfaE));
}

}  // namespace folquin
