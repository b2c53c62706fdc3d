// Results of the direct-expansion evaporator ratings: the pass-1 block, the end checks, the block
// at the dew temperature found by the search, the shell-side pressure drop and the echo.
#include <cmath>

#include "basic/checked.h"
#include "basic/format.h"
#include "calc/geometry.h"
#include "calc/lmtd_correction.h"
#include "calc/shown_limit.h"
#include "calc/status.h"
#include "dp_shell.h"
#include "evap_rating.h"
#include "geometry_utils.h"
#include "input_checks.h"
#include "iteration_aids.h"
#include "meridel/evap_rating_slots.h"
#include "rating_geometry.h"
#include "result_checks.h"
#include "shell_geometry.h"
#include "st_evap_inside.h"

namespace meridel {

namespace {

using basic::At;
using basic::Div;
namespace in = slots::evap_in;
namespace cv = slots::evap_cv;
namespace out = slots::evap_out;

using calc::kind::kNumber;
using calc::kind::kTemperature;
using calc::kind::kVelocity;
// Both constants act on the vapour velocity. VelocityWarnings tests against 17 ahead of vMax_,
// while 1.25 widens the nominal velocity window that blocks a rating: a vMin_ of 4 lets velocities
// down to 4 / 1.25 = 3.2 pass.
constexpr double kHighVelocity = 17;
constexpr double kVelocityFactor = 1.25;
constexpr double kMinMassFlux = 50;

// Appends the items of `saved` whose code the list does not hold yet.
std::string JoinLists(const std::string& list, const std::string& saved) {
    // Items end with '/' and carry their code before the first '_'. With a list of "W0575_a/" and
    // a saved "W0575_b/W0578_c/", only "W0578_c/" is appended. The search runs on the joined text,
    // so a code repeated within `saved` is also added once.
    std::string joined = list;
    std::size_t start = 0;
    while (start < saved.size()) {
        std::size_t end = saved.find('/', start);
        // A last item without its '/' runs to the end of the text; start then becomes saved.size()
        // and the loop ends.
        if (end == std::string::npos) end = saved.size() - 1;
        const std::string item = saved.substr(start, end - start + 1);
        const std::string code = item.substr(0, item.find('_'));
        if (joined.find(code) == std::string::npos) joined += item;
        start = end + 1;
    }
    return joined;
}

}  // namespace

// Pass 1 and the converged state share one list of values, and out::Converged maps each pass-1
// slot to its counterpart. The values come from the members as they stand, so Q_ and the zone
// results must be final before the call. Tdew is a parameter because pass 1 reports the given dew
// temperature and the converged block the found one.
void EvapRatingEngine::WriteZoneBlock(bool converged, double Tdew) {
    auto put = [&](int pass1Slot, double value) {
        Out(converged ? out::Converged(pass1Slot) : pass1Slot, value);
    };
    const auto& es = evapStart_;
    put(out::kSuphQ, Qsh_);
    put(out::kSuphK, Ush_);
    put(out::kSuphLMTD, lmtdSh_);
    put(out::kSuphArea, Ash_);
    put(out::kSuphLength, Lsh_);
    put(out::kBoundaryBrineT, Tb_);
    put(out::kSuphAlfaE, alfaESh_);
    put(out::kSuphAlfaI, alfaISh_);
    put(out::kBrineOutletT, Tbo_);
    // Finish later reads this mean and the wall temperature back from their slots as the inputs of
    // the shell-side pressure drop.
    put(out::kBrineMeanT, (Tbi_ + Tbo_) / 2);
    put(out::kEvapEffectiveDT, dTm_);
    put(out::kEvapF, F_);
    put(out::kWallT, Tw_);
    put(out::kSuphDp, dpSh_);
    put(out::kSuphDpFriction, suphZone_[suph::kDpFriction]);
    put(out::kSuphDpNozzle1, suphZone_[suph::kDpNozzle1]);
    put(out::kSuphDpNozzle2, suphZone_[suph::kDpNozzle2]);
    put(out::kSuphNozzleVelocity, suphZone_[suph::kNozzleVelocity]);
    put(out::kSuphNozzleRe, suphZone_[suph::kNozzleRe]);
    put(out::kTwoPhaseDp, es[0]);
    put(out::kTwoPhaseDpLocal, es[5] + es[6] + es[7] + es[8] + es[9]);
    put(out::kTwoPhaseDpFriction, es[10]);
    put(out::kTwoPhaseDpAcceleration, es[11]);
    put(out::kTwoPhaseDpOutlet, es[1]);
    put(out::kTwoPhaseNozzleVelocity, es[2]);
    put(out::kTwoPhaseNozzleRe, es[3]);
    put(out::kRefDpTotal, dpSh_ + es[0]);
    put(out::kEvapAlfaE, alfaE_);
    put(out::kEvapAlfaI, alfaI_);
    put(out::kEvapCapacityFactor, fCap_);
    put(out::kEvapK, U_);
    put(out::kEvapArea, Aev_);
    put(out::kEvapQ, Qev_);
    put(out::kEvapStartQuality, xin_);
    put(out::kEvapStartT, T0_);
    put(out::kTdew, Tdew);
    put(out::kCalculatedQ, Q_);
    // Deviation in percent of the required duty: Q_ = 51 against Qreq_ = 50 gives +2, and a
    // negative value means the duty falls short.
    put(out::kDeviation, Div((Q_ - Qreq_) * 100, Qreq_));
    put(out::kBrineCp, brineProps_.dblCpLiq);
    put(out::kBrineLambda, brineProps_.dblLambdaLiq);
    put(out::kBrineRho, brineProps_.dblRhoLiq);
    put(out::kBrineMu, brineProps_.dblMuLiq);
    // The freezing temperature goes out with pass 1 only; the converged block has no value of its
    // own for it.
    if (!converged) put(out::kBrineTFreeze, brineProps_.dblTFreeze);
    put(out::kRefMassFlow, m_);
    put(out::kRefMassFlux, G_);
    put(out::kEvapEndT, Te_);
    // VelocityWarnings is fed from this slot, so the block has to be written before the warnings
    // are raised.
    put(out::kRefVapourVelocity, Div(G_, refProps_.dblRhoDew));
    put(out::kPdew, refProps_.dblPdew);
}

void EvapRatingEngine::VelocityWarnings(double v, bool earlierRules) {
    // Each test judged as its item writes the velocity and the limit; true when it warned.
    auto below = [&](const char* code, double limit) {
        return calc::WarnedBeyond(v < limit, sErrMsg, code, calc::Restated2(v), calc::Fixed2(limit),
                                  kVelocity);
    };
    auto above = [&](const char* code, double limit) {
        return calc::WarnedBeyond(v > limit, sErrMsg, code, calc::Restated2(v), calc::Fixed2(limit),
                                  kVelocity);
    };
    if (earlierRules) {
        below("W0575", vLow_);
        above("W0576", kHighVelocity);
        return;
    }
    // The vMin_ and 17 tests come first and silence their partners, so one velocity gives at most
    // one warning per side. With vMax_ at 15, a velocity of 18 reports W0576 alone, and 16 reports
    // W0578. The earlier rules above know neither vMin_ nor vMax_.
    if (!below("W0577", vMin_)) below("W0575", vLow_);
    if (!above("W0576", kHighVelocity)) above("W0578", vMax_);
}

bool EvapRatingEngine::StorePassOne() {
    // Tb_ is the brine temperature at the boundary between the superheating and evaporating zones.
    // The check covers the evaporating zone, which spans Tb_ to Tbo_ when cc_ is set and Tbi_ to
    // Tb_ otherwise. With ft_ set it is skipped.
    if (!ft_) {
        if (cc_)
            calc::CheckTFactor(1, arrangement_, Tb_, Tbo_, T0_, Te_, lngErr, sErrMsg);
        else
            calc::CheckTFactor(1, arrangement_, Tbi_, Tb_, T0_, Te_, lngErr, sErrMsg);
        if (!Ok()) return false;
    }
    // The total must be set before the block is written, because the block outputs Q_ and derives
    // the deviation from it.
    Q_ = Qev_ + Qsh_;
    WriteZoneBlock(false, In(in::kTdew));

    // The whole evaporator's mean difference; a falling temperature counts at its mean.
    const double Tr = (Td_ + T0_) / 2;
    // With ft_ set, both refrigerant ends take the same mean, so Td_ = 2 and T0_ = 6 enter the
    // difference as 4 and 4. Otherwise the given dew temperature and the start temperature are
    // used.
    double rTdew = ft_ ? Tr : In(in::kTdew), rTstart = ft_ ? Tr : T0_, Tu = Tbo_, Ti = Tbi_;
    double dt1 = 0, dt2 = 0;
    self_.CalculateDT(cc_, rTdew, Tu, rTstart, Ti, dt1, dt2, lngErr, sErrMsg);
    if (!Ok()) return false;
    Out(out::kLMTD, self_.CalculateDTML(dt1, dt2, lngErr, sErrMsg));
    if (!Ok()) return false;
    // The mean coefficient relates the total duty to both zone areas together and reads the mean
    // difference from the slot filled just above.
    Out(out::kKMean, calc::CalculateKmean(Q_, Ash_ + Aev_, OutValue(out::kLMTD), lngErr, sErrMsg));
    if (!Ok()) return false;

    VelocityWarnings(OutValue(out::kRefVapourVelocity), !current_);
    CheckRefrigerantMassVelocity(G_, kMinMassFlux, refProps_.lngCode, lngErr, sErrMsg);
    return Ok();
}

bool EvapRatingEngine::ConvergedBlock(bool warnings) {
    // Tf_ must already hold the final dew temperature, which Finish settles before either ending
    // runs.
    WriteZoneBlock(true, Tf_);
    const double Tr = (T0_ + Tf_) / 2;
    double rTdew = ft_ ? Tr : Tf_, rTstart = ft_ ? Tr : T0_, Tu = Tbo_, Ti = Tbi_;
    double dt1 = 0, dt2 = 0;
    self_.CalculateDT(cc_, rTdew, Tu, rTstart, Ti, dt1, dt2, lngErr, sErrMsg);
    if (!Ok()) return false;
    const int lmtdSlot = out::Converged(out::kLMTD);
    Out(lmtdSlot, self_.CalculateDTML(dt1, dt2, lngErr, sErrMsg));
    if (!Ok()) return false;
    Out(out::Converged(out::kKMean),
        calc::CalculateKmean(Q_, Ash_ + Aev_, OutValue(lmtdSlot), lngErr, sErrMsg));
    if (!Ok()) return false;
    // Only the current rating asks for warnings here; the earlier one keeps to those raised at
    // pass 1.
    if (warnings) VelocityWarnings(OutValue(out::Converged(out::kRefVapourVelocity)), false);
    return true;
}

bool EvapRatingEngine::ShellSideBlock(double tBulk, double tWall, bool second) {
    const double method = In(in::kShellDpMethod);
    // The pressure drop sees the whole pass lane, and the Bell-Delaware layouts only.
    if (!second && !PrepareShellDpGeometry(in_, options_.dblLayoutAngle, tube_, baffle_, shell_, pitch_,
                                           lngErr, sErrMsg))
        return false;
    Get_DPSHELL(method, In(in::kBrineFlow), brineCode_, brineProps_, tBulk, tWall, 1.0, In(in::kBrinePasses),
                options_.dblLayoutAngle, finned_, tube_, pitch_, shell_, baffle_, nozzles_, dp_, lngErr,
                sErrMsg);
    if (!Ok()) return false;
    // The pressure drop check applies to the converged state of the current rating only, and it
    // runs before the results are written, so a failure leaves the second block unfilled.
    if (second && current_) {
        CheckDpShell(dp_.dblDPTotal, OutValue(out::Converged(out::kWallT)), In(in::kRefPasses), lngErr,
                     sErrMsg);
        if (!Ok()) return false;
    }

    // dp_ is overwritten by the next call, so each result is written out at once; the shift moves
    // the second set to its own slots.
    WriteShellDpBlock(out_, second ? out::kShellDpSecondShift : 0, method, dp_, nozzles_);
    if (current_) Out(second ? out::kBDCrossVelocitySecond : out::kBDCrossVelocity, dp_.dblVelCross);
    return true;
}

bool EvapRatingEngine::FoundDewWithinWindow() {
    // The window of the dew temperature is the input check's; a dew temperature the search found
    // outside it belongs to this model alone and blocks the model, not the series.
    int32_t status = 0;
    // The check reports into a local status and list, which keeps its own item out of sErrMsg;
    // only W5584 is passed on.
    std::string list;
    const float lowest = Cv(cv::kTdewMin), highest = Cv(cv::kTdewMax);
    CheckSatTemperatureLimits(Tf_, lowest, highest, status, list);
    if (status == 0) return true;
    // Tf_ is narrowed to single so that it compares with the limits in their own precision. The
    // status is already non-zero here, so a value not below the lowest limit is reported against
    // the highest.
    const float limit = basic::ToSingle(Tf_) < lowest ? lowest : highest;
    calc::Block(lngErr, sErrMsg, "W5584", calc::Restated2(Tf_), calc::Fixed2(limit), kTemperature);
    return false;
}

void EvapRatingEngine::Finish() {
    // The dew temperature the rating ends at: the converged estimate, the last one proposed, or
    // the given one when there was no search.
    if (!converged_) Tf_ = estimated_ ? Tn_ : In(in::kTdew);
    // The inputs are copied to the output only after a complete ending; a blocked rating returns
    // with whatever blocks were written before it stopped.
    if (current_ ? !FinishCurrent() : !FinishEarlier()) return;
    CopyInputToOutput(true, in_, out_);
}

bool EvapRatingEngine::FinishCurrent() {
    // The items set aside earlier rejoin the list before the end checks add theirs, without
    // repeating codes already present.
    sErrMsg = JoinLists(sErrMsg, setAside_);
    const double allowed = 2.0 * Cv(cv::kCapacityTolerance);
    // Reaching the last outer pass is tolerated up to twice the capacity tolerance: with a
    // tolerance of 0.5, a deviation of 0.8 continues with W0536, while 1.2 blocks with W5545.
    if (X_ == kMaxOuter) {
        if (std::fabs(At(hDeviation_, kMaxOuter)) > allowed) {
            sErrMsg = calc::AddWarning(sErrMsg, "W5545", calc::kUnset, calc::kUnset, kNumber);
            lngErr = calc::kBlocking;
            return false;
        }
        sErrMsg = calc::AddWarning(sErrMsg, "W0536", calc::kUnset, calc::kUnset, kNumber);
    }
    if (!FoundDewWithinWindow()) return false;
    const double v = Div(G_, refProps_.dblRhoDew);
    // Both ends of the window are widened by the factor here, whereas FinishEarlier widens the
    // lower end only.
    if (CheckVrefNominalConditionsNEW(v, vMin_ / kVelocityFactor, kVelocityFactor * Cv(cv::kRefVelocityMax),
                                      lngErr, sErrMsg)) {
        noSearch_ = true;
        sErrMsg = calc::AddWarning(sErrMsg, "W5545", calc::kUnset, calc::kUnset, kNumber);
        lngErr = calc::kBlocking;
        return false;
    }
    // This fills the converged slots that the second shell-side call reads, so the two are skipped
    // together when noSearch_ is set.
    if (!noSearch_ && !ConvergedBlock(true)) return false;
    if (!ShellSideBlock(OutValue(out::kBrineMeanT), OutValue(out::kWallT), false)) return false;
    if (!noSearch_) {
        if (!TFactorChecked()) return false;
        if (!ShellSideBlock(OutValue(out::Converged(out::kBrineMeanT)), OutValue(out::Converged(out::kWallT)),
                            true))
            return false;
    }
    Out(out::kHeatFlux, static_cast<double>(qo_) * 1000);
    return true;
}

// Repeats the pass-1 check with the temperatures of the final state, passing the outer pass count
// X_ in place of 1.
bool EvapRatingEngine::TFactorChecked() {
    if (ft_) return true;
    const auto X = static_cast<int16_t>(X_);
    if (cc_)
        calc::CheckTFactor(X, arrangement_, Tb_, Tbo_, T0_, Te_, lngErr, sErrMsg);
    else
        calc::CheckTFactor(X, arrangement_, Tbi_, Tb_, T0_, Te_, lngErr, sErrMsg);
    return Ok();
}

bool EvapRatingEngine::FinishEarlier() {
    // Starts from noSearch_ and is also set when the last pass misses the tolerance. Unlike
    // FinishCurrent, that case does not return at once, so the velocity check below still runs.
    bool givenUp = noSearch_;
    if (X_ == kMaxOuter) {
        if (std::fabs(At(hDeviation_, kMaxOuter)) > 2.0 * Cv(cv::kCapacityTolerance)) {
            sErrMsg = calc::AddWarning(sErrMsg, "W5545", calc::kUnset, calc::kUnset, kNumber);
            lngErr = calc::kBlocking;
            givenUp = true;
        } else {
            sErrMsg = calc::AddWarning(sErrMsg, "W0536", calc::kUnset, calc::kUnset, kNumber);
        }
    }
    // A nominal velocity outside its window blocks as in the current rating: the outlet iteration
    // can settle next to the secondary fluid's inlet, where a duty near zero leaves the vapour
    // all but still, and that is no rating.  The item follows the earlier rating's list.
    const int32_t status = lngErr;
    const double v = Div(G_, refProps_.dblRhoDew);
    if (CheckVrefNominalConditions(v, vMin_ / kVelocityFactor, vMax_, lngErr, sErrMsg)) {
        // W5545 is added only if no positive status stood before, so a search that already failed
        // above does not report it twice.
        if (status <= 0) sErrMsg = calc::AddWarning(sErrMsg, "W5545", calc::kUnset, calc::kUnset, kNumber);
        lngErr = calc::kBlocking;
        return false;
    }
    if (status > 0) lngErr = status;
    if (!Ok()) return false;

    if (!givenUp) {
        // The factor is checked before the converged block here, so a failed check leaves those
        // slots unwritten; FinishCurrent writes them first.
        if (!TFactorChecked()) return false;
        if (!ConvergedBlock(false)) return false;
    }
    if (!ShellSideBlock(OutValue(out::kBrineMeanT), OutValue(out::kWallT), false)) return false;
    if (!givenUp && !ShellSideBlock(OutValue(out::Converged(out::kBrineMeanT)),
                                    OutValue(out::Converged(out::kWallT)), true))
        return false;
    return true;
}

}  // namespace meridel
