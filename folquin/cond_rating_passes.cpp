// The brine-outlet passes of one dew-temperature pass of the condenser ratings: the subcooling
// zone in the flooded bottom rows, the condensing zone with its film loop, and the brine balance.
#include <cmath>

#include "alfae.h"
#include "alfae_single_phase.h"
#include "alfai.h"
#include "balance_table_ends.h"
#include "balances.h"
#include "basic/checked.h"
#include "basic/format.h"
#include "basic/rounding.h"
#include "calc/brine_table_end.h"
#include "calc/first_pass_remake.h"
#include "calc/lmtd_correction.h"
#include "calc/shown_limit.h"
#include "calc/status.h"
#include "checks.h"
#include "cond_rating.h"
#include "declare.h"
#include "estimators.h"
#include "film_passes.h"
#include "folquin/cond_rating_slots.h"
#include "property_query.h"
#include "st_cond_outside.h"

namespace folquin {

namespace {

using basic::At;
using basic::Checked;
using basic::Div;
using calc::kUnset;
namespace in = tCondRatingSlots::in;

using calc::kind::kNumber;
// The flooded-tube count has settled within this share of the need.
constexpr double kFloodTolerance = 0.05;
// The tube-side coefficient is asked at no hotter wall than this (degrees C).
constexpr double kMaxWallT = 99;
// The first pass caps the condensing duty just below the most the brine can take.
constexpr double kFirstPassDutyCap = 0.999;

}  // namespace

bool CondRatingEngine::OutletPasses() {
    // The brine's density and specific heat, fixed for the pass, where it enters the exchanger's
    // first zone.
    if (brineCode_ == kUserDefinedFluid) {
        rho_ = In(in::kUserRho);
        cp_ = In(in::kUserCp);
    } else {
        const float T = basic::ToSingle(cc_ ? Ti_ : ToReq_);
        rho_ = GP(prop::RhoLiq, T, kNotGiven, 0, kTubeSide);
        cp_ = GP(prop::CpLiq, T, kNotGiven, 0, kTubeSide);
    }
    const double massFlow = massFlow_, guess = guess_, Tcalc = Tcalc_, boundary = boundary_;
    const std::string atStart = sErrMsg;
    calc::FirstPassRemake first;
    return calc::AttemptWithFirstPassRemade(
        first, [&] { return OutletPassesFrom(first); },
        [&] {
            massFlow_ = massFlow;
            guess_ = guess;
            Tcalc_ = Tcalc;
            boundary_ = boundary;
            sErrMsg = atStart;
        });
}

bool CondRatingEngine::OutletPassesFrom(calc::FirstPassRemake& first) {
    const double tolerance = basic::Round(tolT_, 3);
    bool converged = false;
    n_ = 0;
    do {
        ++n_;
        // The older rating freezes the subcooling zone after the second pass unless the record is
        // recomputed in every pass.
        if (subcOn_ && (current_ || reuse_ < 0 || k_ <= 2) && !SubcoolingZone()) return false;
        // Without a subcooling zone the brine of co-current flow leaves the condensing zone at the
        // outlet itself: the zone's bubble end faces the outlet guessed, as with a zone of no rise.
        if (!cc_ && !subcOn_) boundary_ = guess_;
        if (!CondensingZone() || !CoefficientLoop()) return false;

        Qzone_ = Checked(U_ * Acond_ * dTm_);
        Qcond_ = Qzone_;
        if (k_ == 1 && !(Qzone_ < Qmax_)) Qcond_ = kFirstPassDutyCap * Qmax_;
        if (k_ == 1) {
            // The brine warmed by the condensing duty from where it enters the condensing zone.
            float rho = At(in_, in::kUserRho), cp = At(in_, in::kUserCp), reached = 0;
            const float from = basic::ToSingle(cc_ ? boundary_ : Ti_);
            const double T = BalanceBrineSide(2, rho, cp, brineCode_, from, kUnset, basic::ToSingle(V_),
                                              basic::ToSingle(Qcond_), kTubeSide, reached, lngErr, sErrMsg);
            if (calc::IsFluidLibraryFailure(lngErr)) BlockBeyondBrineTable(reached);
            if (Blocked()) return false;
            Tcalc_ = cc_ ? T : Checked(guess_ - boundary_ + T);
            Tcalc_ = KeepBelowLimit(cc_, Tcalc_, guess_, Tdew_, Tbub_);
            // The first pass stands on the first attempt, whatever its residual; the retry makes it
            // again at the capacity its balance carries at the same outlet.
            const double duty = Qcond_ + Qsub_;
            if (n_ == 1 &&
                first.Remake(false, Ti_, guess_, Tcalc_, duty, massFlow_ * (hIn_ - hOut_), tolerance)) {
                massFlow_ = Div(calc::DutyAtOutlet(Ti_, guess_, Tcalc_, duty), hIn_ - hOut_);
                n_ = 0;
                continue;
            }
        }
        Qtotal_ = Qzone_ + Qsub_;
        if (k_ == 1) {
            At(hGuess_, n_) = guess_;
            At(hQ_, n_) = Qtotal_;
            At(hCalc_, n_) = Tcalc_;
            At(hDev_, n_) = Div((Qtotal_ - Qreq_) * 100, Qreq_);
        }
        const double residual = Checked(Tcalc_ - guess_);
        At(hRes_, n_) = residual;
        if (std::fabs(residual) < tolerance) {
            guess_ = (guess_ + Tcalc_) / 2;
            converged = true;
        } else {
            BisectBestBracket(static_cast<int16_t>(n_), hCalc_, hGuess_, hRes_, Tcalc_, guess_);
            // The duty scaled to the new outlet (an outlet at the inlet gives no scale: it stands).
            Qtotal_ = Checked(calc::DutyAtOutlet(Ti_, guess_, At(hCalc_, n_), Qcond_ + Qsub_));
            massFlow_ = Div(Qtotal_, hIn_ - hOut_);
            // An outlet at or below the brine inlet scales the duty, and so the refrigerant flow,
            // to nothing or less: the search has left the outlets it can converge to.
            if (!(massFlow_ > 0)) {
                // Without a block: OutletPasses makes them again from a remade first pass.
                if (k_ == 1 && first.RetryAfterUnsettled()) return false;
                calc::Block(lngErr, sErrMsg, "W5034", kUnset, kUnset, kNumber);
                return false;
            }
        }
    } while (!converged && n_ < kMaxOutletPasses);

    if (n_ < kMaxOutletPasses) return true;
    // Out of passes: the last outlet too far from its guess, or a capacity deviation that changed
    // sign since the first pass, blocks; close enough goes on with a warning.
    if (std::fabs(At(hRes_, n_)) > 2 * tolT_ || At(hDev_, n_) * At(hDev_, 1) < 0) {
        if (k_ == 1 && first.RetryAfterUnsettled()) return false;
        calc::Block(lngErr, sErrMsg, "W5034", kUnset, kUnset, kNumber);
        return false;
    }
    sErrMsg = calc::AddWarning(sErrMsg, "W0034", kUnset, kUnset, kNumber);
    return true;
}

bool CondRatingEngine::SubcoolingZone() {
    Qsub_ = Checked(massFlow_ * (gtRefProps.hLiqSat - gtRefProps.hOut));
    const double rise = Div(Qsub_, rho_ * V_ * cp_);
    double DT2;
    if (cc_) {  // the subcooled liquid meets the entering brine
        boundary_ = Ti_ + rise;
        TmeanSub_ = (Ti_ + boundary_) / 2;
        DT2 = Tout_ - Ti_;
    } else {  // the brine meets the subcooled liquid last
        boundary_ = guess_ - rise;
        TmeanSub_ = (guess_ + boundary_) / 2;
        DT2 = Tout_ - guess_;
    }
    lmtdSub_ = CalculateDTML(Tbub_ - boundary_, DT2, lngErr, sErrMsg);
    if (Blocked()) return false;

    // The flooded tubes: start with half the lowest row and move halfway to the need until it
    // settles within 5 %.
    flooded_ = rows_[0] / 2;
    angle_ = angle0_;
    area_ = area0_;
    for (int pass = 1;; ++pass) {
        if (LiquidSection(area_, flooded_, tube_.FinE.Dtip) < 0) {
            BlockFloodedBeyondSegment();
            return false;
        }
        alfaEsub_ = CalculateALFAEsubc(massFlow_, angle_, area_, flooded_, tube_.FinE, shell_, vLiquid_,
                                       lngErr, sErrMsg);
        if (Blocked()) return false;
        alfaIsub_ = CalculateALFAI(options_.FlagALFAI, tube_.SintM, V_, shell_.NTUBES, In(in::kTubePasses),
                                   TmeanSub_, TmeanSub_, tube_.FinI, Leff_, brine_, vTube_, lngErr, sErrMsg);
        if (Blocked()) return BlockWhereBulkBeyondBrineTable(TmeanSub_);
        Usub_ = OverallCoefficient(alfaIsub_, alfaEsub_);
        const double need = Div(Div(Qsub_, Usub_ * lmtdSub_), Leff_ * tube_.SextM);
        if (BlockFloodedBeyondRows(need, rowsTotal_, lngErr, sErrMsg)) return false;
        const bool settled = std::fabs(flooded_ - need) / need < kFloodTolerance;
        if (!settled && pass >= kMaxFloodPasses) {
            calc::Block(lngErr, sErrMsg, "W5014", calc::Fixed(need, 1), calc::Fixed(rowsTotal_, 1), kNumber);
            return false;
        }
        if (settled) {
            flooded_ = need;
            Asub_ = Area(flooded_);
            return true;
        }
        flooded_ = (flooded_ + need) / 2;
        liquidHeight_ = CalculateLiquidHeight(rows_, flooded_, tube_.FinE.Dtip, In(in::kHL1), shell_.VPitch,
                                              lngErr, sErrMsg);
        if (Blocked()) return false;
        InitializeSubcParameters(liquidHeight_, shell_, angle_, area_, lngErr, sErrMsg);
        if (Blocked()) return false;
    }
}

// The condensing duty would take the secondary fluid to `reached`, beyond its table, where the
// library refused its properties: heated above the table's hottest row (W5028), or cooled to its
// freezing point by a duty the condensing zone took from it (W5835), as the other balances judge a
// computed end.  The model blocks with both temperatures; the library holds no state there, so it
// blocks however close to the end, and the item tells the two apart.  A refusal within the table
// stays the library's error.
void CondRatingEngine::BlockBeyondBrineTable(float reached) {
    if (brineCode_ == kUserDefinedFluid) return;
    calc::BlockRefusedBalanceEnd("BalanceBrineSide", reached, SecondaryFluidOn(kTubeSide), kComputedEndCodes,
                                 lngErr, sErrMsg);
}

// A zone's tube-side coefficient the library refused at the brine's mean temperature in the zone:
// where that mean lies beyond the brine's table, the brine would be heated beyond it (W5028), as
// the first pass's balance tells; the wall beyond the table is asked at its end.
// Asked only once the coefficient failed; false, for the caller to return.
bool CondRatingEngine::BlockWhereBulkBeyondBrineTable(double Tbulk) {
    if (calc::IsFluidLibraryFailure(lngErr)) BlockBeyondBrineTable(basic::ToSingle(Tbulk));
    return false;
}

// The flooded tubes do not fit in the liquid segment of the lowest rows: the zone needs more tubes
// than that segment holds, however close to it; each count is written to a tenth, told apart by the
// item where they read alike.
void CondRatingEngine::BlockFloodedBeyondSegment() {
    const double Dt = tube_.FinE.Dtip;
    const double room = Div(area_, kPi * Dt * Dt / 4.0);
    calc::BlockBeyond(true, lngErr, sErrMsg, "W5014", calc::Fixed(flooded_, 1), calc::Fixed(room, 1), kNumber,
                      calc::AtLimit::Fails);
}

bool CondRatingEngine::CondensingZone() {
    condTubes_ = shell_.NTUBES - flooded_;
    Acond_ = Area(condTubes_);
    // The bubble end faces the zone boundary; the dew end the outlet in counter-current flow, the
    // inlet otherwise.
    const double DT2 = Tdew_ - (cc_ ? guess_ : Ti_);
    lmtd_ = CalculateDTML(Tbub_ - boundary_, DT2, lngErr, sErrMsg);
    if (Blocked()) return false;
    F_ = cc_ ? calc::Get_TFactor(arrangement_, boundary_, guess_, Tdew_, Tbub_, lngErr, sErrMsg)
             : calc::Get_TFactor(arrangement_, Ti_, boundary_, Tdew_, Tbub_, lngErr, sErrMsg);
    if (Blocked()) return false;
    Qmax_ = GetQCmax(cc_, V_, Tout_, Tdew_, boundary_, Ti_, (Ti_ + ToReq_) / 2, brineCode_, brine_, lngErr,
                     sErrMsg);
    if (Blocked()) return false;
    dTm_ = Checked(F_ * lmtd_ * desupFactor_);
    dTshell_ = dTtube_ = dTm_ / 2;
    TmeanZone_ = ((cc_ ? guess_ : Ti_) + boundary_) / 2;
    return true;
}

bool CondRatingEngine::CoefficientLoop() {
    const double correction = Checked(In(in::kCapacityFactor) * nozzleFactor_ * seriesFactor_);
    bool converged = false;
    int m = 0;
    do {
        ++m;
        alfaE_ = CalculateALFAE(options_, massFlow_, dTshell_, tube_.FinE, tube_.CONDUCTIVITY, shell_.DINT,
                                condTubes_, tube_.SextM, In(in::kAddedCoefficient), Rgl_, lngErr, sErrMsg);
        if (Blocked()) return false;
        alfaE_ = Get_ALFAE_MeanOnTubes(alfaE_, shell_.NTALIGNED, In(in::kRowExponent) - 1, rowFactor_, lngErr,
                                       sErrMsg);
        if (Blocked()) return false;
        double Tw = dTtube_ + TmeanZone_;
        if (current_ && Tw > kMaxWallT) Tw = kMaxWallT;
        alfaI_ = CalculateALFAI(options_.FlagALFAI, tube_.SintM, V_, shell_.NTUBES, In(in::kTubePasses),
                                TmeanZone_, Tw, tube_.FinI, Leff_, brine_, vTube_, lngErr, sErrMsg);
        if (Blocked()) return BlockWhereBulkBeyondBrineTable(TmeanZone_);
        U_ = Checked(OverallCoefficient(alfaI_, alfaE_) * correction);
        converged = FilmsSettled(dTm_, U_, areaRatio_, alfaE_, alfaI_, tolFilm_, dTshell_, dTtube_);
    } while (!converged && m <= kMaxFilmPass);
    if (m > kMaxFilmPass) sErrMsg = calc::AddWarning(sErrMsg, "W0035", kUnset, kUnset, kNumber);
    return true;
}

}  // namespace folquin
