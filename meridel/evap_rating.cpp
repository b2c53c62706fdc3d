// Set-up and iteration of the direct-expansion evaporator ratings.
#include "evap_rating.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "alfae.h"
#include "alfai_evaporation.h"
#include "balances.h"
#include "basic/checked.h"
#include "basic/format.h"
#include "basic/rounding.h"
#include "calc/fluid_selection.h"
#include "calc/geometry.h"
#include "calc/lmtd_correction.h"
#include "calc/refrigerant_signs.h"
#include "calc/settled_outlet.h"
#include "calc/shown_limit.h"
#include "calc/status.h"
#include "declare.h"
#include "dp_tube.h"
#include "evaporator_corrections.h"
#include "geometry_utils.h"
#include "input_checks.h"
#include "input_domains.h"
#include "iteration_aids.h"
#include "meridel/evap_rating_slots.h"
#include "outlet_bisection.h"
#include "property_query.h"
#include "rating_geometry.h"
#include "result_checks.h"
#include "shell_geometry.h"
#include "signed_slots.h"
#include "st_evap_inside.h"

namespace meridel {

thread_local double gdblReuseSwitch = 0.0;

namespace {

using basic::At;
using basic::Checked;
using basic::Div;
using basic::Round;
namespace in = slots::evap_in;
namespace cv = slots::evap_cv;
namespace out = slots::evap_out;

using calc::kUserFluid;
using calc::kind::kNumber;
using calc::kind::kTemperature;
constexpr int16_t kShellSide = 1, kTubeSide = 2;

// Vapour-velocity warning limits (m/s): below the lower one the oil return suffers; a small
// shell or a cold single-pass bundle moves it.
constexpr double kLowVelocity = 8, kLowVelocityCold = 10, kLowVelocitySmallShell = 4;
constexpr double kSmallShell = 0.14;
// The velocity window of the refrigerant vapour is widened by this factor.
constexpr double kVelocityFactor = 1.25;
constexpr double kLowestVelocityMin = 0.25;
// A falling evaporation temperature: the LMTD factor with more than two refrigerant passes.
constexpr double kFallingTFactor = 0.85;

// Passes of the rating arrays and counts compare after rounding to three decimals.
bool IsZero(double x) {
    return Round(x, 3) == 0;
}

}  // namespace

void EvapRatingEngine::Run() {
    lngErr = 0;
    FillSingleArray(out_, calc::kUnset);
    InitPropertyRecord(brineProps_);
    if (!TakeInputs()) return;
    if (!SetUp()) return;
    if (OuterLoop()) Finish();
    KeepFirstPassBlock();
}

void EvapRatingEngine::KeepFirstPassBlock() {
    if (Ok() || !firstPassBlock_) return;
    lngErr = firstPassBlock_->first;
    sErrMsg = firstPassBlock_->second;
    FillSingleArray(out_, calc::kUnset);
}

bool EvapRatingEngine::TakeInputs() {
    // Secondary fluid; a user-defined one brings its properties along.
    brineCode_ = basic::CLng(In(in::kBrineCode));
    const float concentration = At(in_, in::kBrineConcentration);
    if (brineCode_ == kUserFluid) ReadUserFluid(in_, brineProps_);
    oilFraction_ = In(in::kOilConcentration) / 100;
    if (oilFraction_ < 0) oilFraction_ = 0;

    const int32_t refCode = basic::CLng(In(in::kRefrigerantCode));
    gboUseFluidLib = IsFluidOutsideList(At(in_, in::kPolynomialSwitch), refCode);

    ref_.dblTdew = In(in::kTdew);
    ref_.dblDTsuph = In(in::kSuperheat);
    ref_.dblTCbub = In(in::kLiquidTbub);
    ref_.dblDTsubc = In(in::kSubcooling);
    ref_.dblXi = In(in::kInletQuality);
    ref_.lngCode = refCode;
    ref_.dblNPRef = In(in::kRefPasses);
    brine_.dblTBrineIn = In(in::kBrineInletT);
    brine_.dblTBrineOut = In(in::kBrineOutletT);
    brine_.dblBrineFlow = In(in::kBrineFlow);
    brine_.lngBrineCode = brineCode_;
    brine_.sngBrineConc = concentration;
    brine_.dblNPBrine = In(in::kBrinePasses);
    Qreq_ = In(in::kCapacity);
    Tbi_ = brine_.dblTBrineIn;
    Tbog_ = brine_.dblTBrineOut;

    // The signs of the subcooling and the superheat block before the record asks the library for
    // the liquid and the vapour, states it holds of neither beyond the saturation line.
    if (calc::BlockNegativeSigns(kDxSignedSlots, in_, lngErr, sErrMsg)) return false;
    // Then a fluid selected on each side: the refrigerant in the tubes, the secondary fluid around them.
    if (calc::BlockWithoutFluids(
            gSet.get(),
            {{kTubeSide, refCode, in::kRefrigerantCode}, {kShellSide, brineCode_, in::kBrineCode}}, lngErr,
            sErrMsg))
        return false;
    // Then every other slot within its domain, before the record asks the library.
    return !BlockDxOutsideDomains(in_, cv_, lngErr, sErrMsg);
}

void EvapRatingEngine::TakeRefrigerantStates() {
    ref_.dblTBub = refProps_.dblTBub;
    ref_.dblPdew = refProps_.dblPdew;
    ref_.dblXi = refProps_.dblXin;
    ref_.dblHin = refProps_.dblHin;
    ref_.dblDH = refProps_.dblDH;
    ref_.dblHDew = refProps_.dblHDew;
    ref_.dblHBub = refProps_.dblHBub;
}

bool EvapRatingEngine::SetUp() {
    // The refrigerant property record: computed, or the one the previous rating left.
    const int32_t refCode = ref_.lngCode;
    const float concentration = brine_.sngBrineConc;
    gdblReuseSwitch = In(in::kReuseProperties);
    laterCase_ = gdblReuseSwitch < 0 ? int16_t{1} : basic::CInt(In(in::kPropertyCase));
    // A record to reuse must be the one these inputs would give; any other is computed again.
    const bool reuse = Round(gdblReuseSwitch, 3) > 0 &&
                       RefPhysPropsFrom(RefPropsFiller::Evaporating, refCode,
                                        {ref_.dblTdew, ref_.dblDTsuph, ref_.dblTCbub, ref_.dblDTsubc,
                                         ref_.dblXi, ref_.dblDPvap, ref_.dblDPsuph, 1.0});
    if (!reuse) {
        gtRefPhysProps.lngCode = refCode;
        CalculateRPP(ref_.dblTdew, ref_.dblDTsuph, ref_.dblTCbub, ref_.dblDTsubc, ref_.dblXi, ref_.dblDPvap,
                     ref_.dblDPsuph, gtRefPhysProps, lngErr, sErrMsg, 1);
        if (!Ok()) {
            // A refused record names the entered value beyond the refrigerant's tables.
            if (calc::IsFluidLibraryFailure(lngErr))
                BlockEvaporatingRecordBeyondTables(kDxRecordSlots, in_, refCode, lngErr, sErrMsg);
            return false;
        }
    }
    refProps_ = gtRefPhysProps;
    TakeRefrigerantStates();

    Out(out::kCapacity, Qreq_);
    // Copied as they stand (an unset flow stays unset); a value that is not a number raises.
    At(out_, out::kBrineFlow) = basic::Checked(At(in_, in::kBrineFlow));
    Out(slots::evap_out::Converged(out::kBrineOutletT), Tbog_);

    // Flow arrangement.
    arrangement_ = GetFlowArrangement(In(in::kBrinePasses), In(in::kRefPasses));
    if (arrangement_ < 0) {
        calc::Block(lngErr, sErrMsg, "W5526", calc::kUnset, calc::kUnset, kNumber);
        return false;
    }
    options_.iFlowArrangement = arrangement_;
    cc_ = IsCounterCurrent(arrangement_, In(in::kFlowDirection));

    // Operating point.
    const double Tdew = In(in::kTdew);
    CheckEvapInputData(Tbi_, Tbog_, Tdew, In(in::kSuperheat), In(in::kLiquidTbub), cv_, cc_, lngErr, sErrMsg);
    if (!Ok()) return false;
    CheckFreezingPointShell(((Tbog_ + Tbi_) / 2 + Tdew) / 2, brineCode_, brineProps_.dblTFreeze, true, lngErr,
                            sErrMsg, false, false);
    if (!Ok()) return false;
    CheckMeanTemperatureLimit(Tbog_, Tdew, Cv(cv::kMeanTMin), lngErr, sErrMsg);
    if (!Ok()) return false;
    vLow_ = kLowVelocity;
    if (current_ && (Tdew + Tbog_) / 2 < 0 && At(in_, in::kRefPasses) == 1.0f) vLow_ = kLowVelocityCold;
    CheckUpperLimit(At(in_, in::kBrineFlow), Cv(cv::kBrineFlowMax), lngErr, sErrMsg);
    if (!Ok()) return false;
    if (current_) Out(out::kBrineFlowMax, Cv(cv::kBrineFlowMax));

    noSearch_ = In(in::kSearchTdew) < 0 || IsZero(In(in::kSearchTdew));
    singlePass_ = In(in::kSearchTdew) < 0;

    // Calculation switches and the bundle.
    FillRatingOptions(in_, options_);
    options_.dblLayoutAngle =
        Check_Geometry_Angle(In(in::kShellHtcMethod), In(in::kTubeLayout), "W0540", lngErr, sErrMsg);
    if (!Ok()) return false;

    FillRatingGeometry(in_, tube_, shell_, baffle_, pitch_, nozzles_, dp_);
    Get_VHpitch(options_.dblLayoutAngle, In(in::kTubePitch), pitch_.dblPitchN, pitch_.dblPitchP, lngErr,
                sErrMsg);
    if (!Ok()) return false;
    if (calc::CheckEffectiveTubeLength(tube_.dblLT, tube_.dblDL, lngErr, sErrMsg)) return false;
    refin_ = In(in::kRefInletDiameter);
    refout_ = In(in::kRefOutletDiameter);
    // The earlier rating leaves the multiplier at 0, which the coefficient takes as 1.
    fc_ = current_ ? In(in::kReferenceRefrigerantFactor) : 0.0;
    fK_ = In(in::kCapacityFactor);

    // Glycols lose part of the commercial pressure-drop factor in single-pass bundles.
    if (current_ && (brineCode_ == 14 || brineCode_ == 15) && At(in_, in::kRefPasses) == 1.0f) {
        dp_.dblTotalCF = ApplyLinearDerating(In(in::kBrineDpFactor), concentration, lngErr, sErrMsg);
        if (!Ok()) return false;
    }

    bendRatio_ = Div(In(in::kDBaffle) / 4, tube_.tOuter.dblDTip);
    surfaceRatio_ = Div(tube_.dblSintM, tube_.dblSextM);
    fSize_ = GetSizeCorrection(shell_.dblNT, tube_.dblLT, pitch_, Cv(cv::kSizeCorrection));
    fLT_ = GetLowTempCorrection(shell_.dblNT, tube_.dblLT, pitch_, Tdew, Cv(cv::kLowTempCorrection), kLT_);

    // Header block.
    Out(out::kBrineCode, In(in::kBrineCode));
    At(out_, out::kBrineConcentration) = basic::Checked(concentration);
    Out(out::kRefrigerantCode, In(in::kRefrigerantCode));
    Out(out::kBrineInletT, Tbi_);
    Out(out::kArea, calc::CalculateExchangeArea(shell_.dblNT, tube_, tube_.dblSintM));
    Out(out::kSuperheat, In(in::kSuperheat));
    Out(out::kLiquidTbub, In(in::kLiquidTbub));
    Out(out::kSubcooling, In(in::kSubcooling));
    Out(out::kInletQuality, ref_.dblXi);
    Out(out::kShellFouling, In(in::kShellFouling));
    Out(out::kTubeFouling, In(in::kTubeFouling));
    Out(out::kOilConcentration, 100 * oilFraction_);
    Out(out::kOilViscosity, In(in::kOilViscosity));

    CheckTubeCount(shell_.dblNT, pitch_, lngErr, sErrMsg);
    if (!Ok()) return false;
    CheckFoulingFactor(In(in::kShellFouling), Cv(cv::kFoulingMin), Cv(cv::kFoulingMax), lngErr, sErrMsg,
                       false);
    if (!Ok()) return false;

    // Only the fouling above the reference enters the overall coefficient.
    foulingExcess_ = In(in::kShellFouling) - Cv(cv::kFoulingMin);
    vMin_ = Cv(cv::kRefVelocityMin);
    if (In(in::kShellDiameter) < kSmallShell) {
        vMin_ = std::fmax(Cv(cv::kRefVelocityMin) - 2.0, kLowestVelocityMin);
        vLow_ = kLowVelocitySmallShell;
    }
    vMax_ = kVelocityFactor * Cv(cv::kRefVelocityMax);

    // The design point's vapour velocity: the first value outside the window blocks.
    int16_t designCount = 3;
    CheckVelocity(Qreq_, true, designCount, lngErr, sErrMsg);
    if (!Ok()) return false;

    finned_ = !IsZero(tube_.tOuter.dblFinHeight);
    // The heat transfer sees half the pass lane; the pressure drop the whole of it.
    if (!PrepareShellHtcGeometry(in_, options_.dblLayoutAngle, tube_, baffle_, shell_, pitch_, lngErr,
                                 sErrMsg))
        return false;

    Td_ = Tdew;
    if (current_) setAside_ = sErrMsg;
    return true;
}

bool EvapRatingEngine::OuterLoop() {
    hTbo_.assign(kMaxMiddle + 1, 0.0);
    hTbc_.assign(kMaxMiddle + 1, 0.0);
    hResidual_.assign(kMaxMiddle + 1, 0.0);
    hQ_.assign(kMaxMiddle + 1, 0.0);
    hDeviation_.assign(kMaxMiddle + 1, 0.0);
    hSwitches_.assign(kMaxMiddle + 1, PassSwitches{});
    hTd_.assign(kMaxOuter + 1, 0.0);
    hTn_.assign(kMaxOuter + 1, 0.0);
    Tn_ = In(in::kTdew);
    for (int X = 1; X <= kMaxOuter; ++X) {
        X_ = X;
        if (!Pass(X)) return false;
        bool leave = false;
        if (!EndOfPass(X, leave)) return false;
        if (leave) break;
    }
    return true;
}

bool EvapRatingEngine::Pass(int X) {
    const std::string listAtStart = sErrMsg;
    bool unsettled = false;
    retryOfUnsettledAttempt_ = false;
    if (!calc::AttemptWithFirstPassRemade(
            firstPass_, [&] { return PassAt(X, X == 1, unsettled); }, [&] { sErrMsg = listAtStart; }))
        return false;
    if (!unsettled) return true;
    // The first pass of a search found no state at the given dew temperature that its checks
    // accept: that dew temperature is rated again at the required capacity, as every later pass
    // rates its own, and the search goes on from there.
    lngErr = 0;
    sErrMsg = listAtStart;
    unsettled = false;
    return PassAt(X, false, unsettled);
}

bool EvapRatingEngine::PassAt(int X, bool iterate, bool& unsettled) {
    if (X <= 2) crossCount_ = 0;
    Q_ = Qreq_;
    Tbo_ = Tbog_;
    Tbc_ = Tbog_;
    if (X > 1) {
        CalculateRPP(Td_, In(in::kSuperheat), In(in::kLiquidTbub), In(in::kSubcooling), In(in::kInletQuality),
                     0, 0, refProps_, lngErr, sErrMsg, laterCase_);
        if (!Ok()) {
            // The record blocks a dew temperature the search has raised so far that the liquid
            // entering the valve lies below its bubble point there (no inlet quality).
            if (calc::IsFluidLibraryFailure(lngErr)) BlockSearchDewOutsideTables();
            return false;
        }
        TakeRefrigerantStates();
        fLT_ = GetLowTempCorrection(shell_.dblNT, tube_.dblLT, pitch_, In(in::kTdew),
                                    Cv(cv::kLowTempCorrection), kLT_);
        lngErr = 0;
        // Each pass of the search reports its own warnings; the earlier rating keeps them all.
        if (current_) sErrMsg.clear();
    }
    enthalpyRatio_ = Div(refProps_.dblHGas1 - refProps_.dblHin, refProps_.dblHGas1 - refProps_.dblHLiqRef);
    velocityCount_ = 0;
    // The first pass of a search may give way to a pass at the required capacity.
    const bool mayYield = iterate && !noSearch_;

    bool done = singlePass_;
    // Whether pass 1 was made again at the duty its balance gives at its outlet.
    bool firstRemade = false;
    double checkedQ = Q_;
    // The capacity that sized the pass before.
    double sizedBefore = Q_;
    for (int Y = 1; Y <= kMaxMiddle; ++Y) {
        // The estimate the pass starts from, so that it can be made again.
        const double triedTbo = Tbo_, triedQ = Q_;
        listBeforeNoOutlet_.reset();
        if (!Tries(iterate, mayYield, unsettled)) {
            // A try of this pass found no outlet below the inlet: the passes before it are looked
            // at for the balance.
            bool settled = false;
            if (iterate && Y >= 2 && !SettleAfterNoOutlet(Y - 1, checkedQ, settled)) return false;
            if (!settled) return false;
            break;
        }
        if (unsettled) return true;
        // The capacity that sized the refrigerant side of this middle pass.
        const double sized = Q_;
        if (!EvaporatingZone()) return false;
        if (X == 1 && Y == 1) T0first_ = T0_;
        if (iterate) {
            // Values outside the vapour-velocity window are counted here; whether they block is
            // judged on the state the iteration settles on.
            checkedQ = Q_;
            if (!CountVelocity(checkedQ) || !OutletBalance(Y == 1 && !mayYield)) return false;
            At(hTbo_, Y) = Tbo_;
            At(hQ_, Y) = Q_;
            At(hTbc_, Y) = Tbc_;
            At(hDeviation_, Y) = Div((Q_ - Qreq_) * 100, Qreq_);
            At(hSwitches_, Y) = SwitchesOfPass();
        }
        const double residual = Tbc_ - Tbo_;
        At(hResidual_, Y) = residual;
        if (!iterate) {
            // The outlet stays at its given value: nothing to iterate.
            done = true;
        } else if (!singlePass_) {
            const double tolerance = SettleTolerance();
            if (Y == 1 &&
                firstPass_.Remake(std::fabs(residual) < tolerance, Tbi_, Tbo_, Tbc_, Q_, sized, tolerance)) {
                // The first middle pass sized the refrigerant side at the required capacity,
                // which the secondary fluid's flow need not carry: a small residual of it is no
                // settled state (nor, on the retry of an iteration that did not settle, a large
                // one).  It is made again, once, at the capacity its balance gives at the same
                // outlet, and the iteration starts from there.
                Q_ = DutyAtOutlet(Tbi_, Tbo_, Tbc_, Q_);
                firstRemade = true;
                Y = 0;
                continue;
            }
            if (calc::SettledOutlet(Tbi_, Tbo_, Tbc_, tolerance)) {
                done = true;
                // The rating at the given dew stands on the root beyond, and on the balance of
                // the largest duty where the pass settled on the branch of a refrigerant flow too
                // small to wet the tubes (its residual rising with the outlet from the state of the
                // flow rated before it); the first pass of a search only starts the search and
                // keeps the outlet it settled on.
                if (mayYield) {
                    Tbo_ = (Tbo_ + Tbc_) / 2;
                } else if (SurplusBeyond(Y, tolerance)) {
                    if (!SettleBeyond(Y, triedTbo, triedQ, checkedQ)) return false;
                } else if (const SmallFlowVerdict verdict =
                               OnSmallFlowBranch(Y, firstRemade, sized - sizedBefore, tolerance);
                           verdict != SmallFlowVerdict::off) {
                    const SettledPass pass = KeepSettled(triedTbo, triedQ);
                    if (!(verdict == SmallFlowVerdict::on ? SettleAtLargestDuty(Y, pass, checkedQ)
                          : verdict == SmallFlowVerdict::firstPassSettled ? JudgeOneStepColder(pass, checkedQ)
                          : verdict == SmallFlowVerdict::firstPassToRemake
                              ? JudgeAgainstFirstPassRemade(Y, pass, checkedQ)
                              : JudgeHalfWayBack(Y, pass, {At(hTbo_, Y - 1), At(hResidual_, Y - 1)},
                                                 checkedQ)))
                        return false;
                } else {
                    Tbo_ = (Tbo_ + Tbc_) / 2;
                }
            } else {
                NextOutletEstimate(Y, !mayYield);
                if (Tbo_ >= Tbi_) Tbo_ = Tbc_;
                Q_ = DutyAtOutlet(Tbi_, Tbo_, At(hTbc_, Y), At(hQ_, Y));
                // Evaporation starting at or above the secondary-fluid inlet leaves no outlet
                // between them: the step's duty would be zero or negative and the next pass's
                // refrigerant flow with it.
                if (Tbo_ <= T0_ && T0_ >= Tbi_) {
                    listBeforeNoOutlet_.reset();
                    if (NoOutletBelowInlet(mayYield, unsettled)) return true;
                    bool settled = false;
                    if (!SettleAfterNoOutlet(Y, checkedQ, settled)) return false;
                    break;
                }
                // An estimate at or below the lowest outlet the pass's tries take counter-current
                // is held just above it: where the refrigerant's temperature falls along the
                // tubes, the outlet that balances may lie below the evaporation start.  Elsewhere,
                // and in the first pass of a dew search, which only starts the search and keeps
                // its estimates, the hold is the evaporation start.  A start below the inlet still
                // gives the step a positive duty, even where the outlet's margin reaches the inlet.
                const double lowest = cc_ && !mayYield ? CounterCurrentOutletLimit() : T0_;
                if (Tbo_ <= lowest) {
                    Q_ = Div(At(hQ_, Y) * 0.99 * (Tbi_ - lowest), Tbi_ - At(hTbc_, Y));
                    Tbo_ = lowest + kOutletMargin;
                }
            }
        }
        if (Y == kMaxMiddle) {
            const double tolerance = 2.0 * Cv(cv::kOutletTTolerance);
            // The last pass stands only where its balance carries it: not next to the inlet.
            if (std::fabs(residual) > tolerance ||
                !calc::CarriedByBalance(Tbi_, At(hTbo_, Y), At(hTbc_, Y), Cv(cv::kOutletTTolerance)) ||
                At(hDeviation_, kMaxMiddle) * At(hDeviation_, 1) < 0) {
                if (mayYield) {
                    unsettled = true;
                    return true;
                }
                // Without a block: Pass makes the iteration again from a remade first pass.
                if (firstPass_.RetryAfterUnsettled()) {
                    retryOfUnsettledAttempt_ = true;
                    return false;
                }
                bool settled = false;
                if (!SettleUnsettled(kMaxMiddle, checkedQ, settled)) return false;
                if (settled) break;
                calc::Block(lngErr, sErrMsg, closedItem_, calc::kUnset, calc::kUnset, kNumber);
                return false;
            }
            // At a given dew, a last pass that closes no bracket of the recorded passes is looked
            // at again: the balance is looked for as after passes that did not settle, and only
            // where none settles does the last pass stand, made again as it was.
            if (!mayYield && std::fabs(residual) >= SettleTolerance() && LastPassOffBracket(Y)) {
                const double nextTbo = Tbo_, nextBalance = Tbc_, nextQ = Q_;
                const SettledPass last = KeepSettled(triedTbo, triedQ);
                bool settled = false;
                if (!SettleUnsettled(kMaxMiddle, checkedQ, settled) && lngErr != calc::kBlocking)
                    return false;
                if (settled && Ok()) break;
                if (!RateSettledAgain(last, checkedQ)) return false;
                Tbo_ = nextTbo;
                Tbc_ = nextBalance;
                Q_ = nextQ;
            }
            sErrMsg = calc::AddWarning(sErrMsg, "W0537", calc::kUnset, calc::kUnset, kNumber);
            break;
        }
        if (done) break;
        sizedBefore = sized;
    }
    if (iterate && !SettledVelocity(checkedQ, mayYield, unsettled)) return false;
    if (unsettled) return true;
    if (X == 1 && !StorePassOne()) return false;
    return true;
}

bool EvapRatingEngine::OutletBalance(bool firstPass) {
    // Brine balance over the evaporating zone.
    const double Tin = cc_ ? Tb_ : Tbi_;
    double end = 0;
    bool estimated = false;
    const int32_t status = lngErr;
    const std::string list = firstPass ? sErrMsg : std::string();
    if (!BrineBalance(Tin, end, estimated)) {
        // The first pass at a given dew temperature is sized at the required capacity at the
        // outlet entered (or made again at its balance's duty): a duty so far beyond what the fluid
        // carries that its balance passes the freezing point is no state of the exchanger.  The
        // pass takes the end the balance estimated, and the iteration moves on from it as from any
        // balance far from its outlet; the block is kept for a rating that ends in a block all the
        // same.  (The first pass of a dew search keeps its estimates to start the search from, and
        // blocks there.)
        if (!firstPass || !estimated) return false;
        if (!firstPassBlock_) firstPassBlock_.emplace(lngErr, sErrMsg);
        lngErr = status;
        sErrMsg = list;
    }
    Tbc_ = cc_ ? end : end - (Tb_ - Tbo_);
    return true;
}

std::optional<double> EvapRatingEngine::SurplusOutlet(int last, double tolerance) const {
    std::optional<double> warmest;
    for (int Y = 2; Y < last; ++Y)
        if (At(hResidual_, Y) <= -tolerance && At(hTbo_, Y) < Tbo_ - tolerance)
            warmest = std::fmax(warmest.value_or(At(hTbo_, Y)), At(hTbo_, Y));
    return warmest;
}

bool EvapRatingEngine::SurplusBeyond(int last, double tolerance) const {
    return SurplusOutlet(last, tolerance).has_value();
}

EvapRatingEngine::SettledPass EvapRatingEngine::KeepSettled(double triedTbo, double triedQ) const {
    return {triedTbo, triedQ, (Tbo_ + Tbc_) / 2, Q_, velocityCount_, crossCount_, sErrMsg};
}

EvapRatingEngine::Mark EvapRatingEngine::Marked() const {
    return {lngErr, sErrMsg, velocityCount_, crossCount_};
}

void EvapRatingEngine::Restore(const Mark& mark) {
    lngErr = mark.status;
    sErrMsg = mark.list;
    velocityCount_ = mark.velocityCount;
    crossCount_ = mark.crossCount;
}

void EvapRatingEngine::SetBack(const SettledPass& pass) {
    lngErr = 0;
    sErrMsg = pass.list;
    velocityCount_ = pass.velocityCount;
    crossCount_ = pass.crossCount;
}

bool EvapRatingEngine::RateSettledAgain(const SettledPass& pass, double& checkedQ) {
    SetBack(pass);
    Tbo_ = pass.triedTbo;
    Q_ = pass.triedQ;
    if (!RateHeldPass(checkedQ)) return false;
    velocityCount_ = pass.velocityCount;
    crossCount_ = pass.crossCount;
    Tbo_ = (Tbo_ + Tbc_) / 2;
    return true;
}

bool EvapRatingEngine::SettleBeyond(int Y, double triedTbo, double triedQ, double& checkedQ) {
    const SettledPass pass = KeepSettled(triedTbo, triedQ);
    // The root sought lies further from the inlet than the passes whose balances asked for more
    // duty; a halving that settles nearer the inlet than every one of them found the root of the
    // settled pass again (the residual changes sign twice between: the passes left it towards the
    // inlet's small-flow branch on one side and never reached the other).
    const double surplus = SurplusOutlet(Y, SettleTolerance()).value_or(Tbi_);
    bool settled = false;
    if (SettleWithinBracket(Y, checkedQ, settled) && settled && Tbo_ < surplus) return true;
    // No outlet of the bracket beyond settles (or the halving met a state that blocks): the
    // balance of the largest duty is looked for over the outlet's range.
    SetBack(pass);
    return SettleAtLargestDuty(Y, pass, checkedQ);
}

bool EvapRatingEngine::RisesWithOutlet(const RatedOutlet& a, const RatedOutlet& b) {
    return (b.residual - a.residual) * (b.outlet - a.outlet) > 0;
}

EvapRatingEngine::SmallFlowVerdict EvapRatingEngine::OnSmallFlowBranch(int Y, bool firstRemade,
                                                                       double sizedStep,
                                                                       double tolerance) const {
    const RatedOutlet settled{At(hTbo_, Y), At(hResidual_, Y)};
    if (Y >= 2 && RisesWithOutlet({At(hTbo_, Y - 1), At(hResidual_, Y - 1)}, settled))
        return SmallFlowVerdict::on;
    // A state whose vapour all but stands (the duty next to zero, where the line through two passes
    // sized far from it led) is no balance the rating takes: its end would block it for the velocity.
    if (BelowVelocityFloor()) return SmallFlowVerdict::on;
    // The first pass of a retry, made again at its balance's duty, or the pass after it settled at
    // once: the attempt before found no balance it could settle on, and the outlet's range may hold
    // more than one; the balance of the largest duty is the one rated.
    if (Y <= 2 && firstRemade && retryOfUnsettledAttempt_) return SmallFlowVerdict::on;
    // Pass 1, sized at the required capacity at the outlet entered, settled at once: a balance of
    // the flow, of the branch of a refrigerant flow too small to wet the tubes where the residual
    // rises with the outlet there.
    if (Y == 1 && !firstRemade) return SmallFlowVerdict::firstPassSettled;
    // Pass 1 sized at the required capacity, which its balance did not carry: its residual belongs
    // to no state of the flow, and it is made again at its balance's duty to judge the pass after it.
    if (Y == 2 && !firstRemade && !calc::CarriedByBalance(Tbi_, At(hTbo_, 1), At(hTbc_, 1), tolerance))
        return SmallFlowVerdict::firstPassToRemake;
    // Where the exchanger's area sets the duty, the duty a pass rates moves less than the capacity
    // its refrigerant side was sized at; a duty that moved more from pass 1 to the settled pass 2
    // follows the refrigerant flow sized, the state of a flow too small to use the area.
    if (Y == 2 && !firstRemade && std::fabs(At(hQ_, 2) - At(hQ_, 1)) > std::fabs(sizedStep))
        return SmallFlowVerdict::on;
    // A step towards the inlet longer than the outlet range's equal steps may have stepped over the
    // balance of the largest duty, where the residual dips through zero between the two passes.
    if (Y >= 2 && At(hTbo_, Y) - At(hTbo_, Y - 1) > (Tbi_ - OutletRangeColdest()) / kRangeScanSteps)
        return SmallFlowVerdict::steppedFar;
    return SmallFlowVerdict::off;
}

bool EvapRatingEngine::ProbeOutlet(const SettledPass& pass, double t, double balance, double duty,
                                   double& checkedQ, std::optional<RatedOutlet>& probe) {
    Tbo_ = t;
    Q_ = DutyAtOutlet(Tbi_, t, balance, duty);
    const bool rated = RateHeldPass(checkedQ);
    // A routine that failed stands; a state the model refuses judges nothing.
    if (!rated && lngErr != calc::kBlocking) return false;
    if (rated) probe = RatedOutlet{Tbo_, Tbc_ - Tbo_};
    SetBack(pass);
    return true;
}

bool EvapRatingEngine::JudgeAgainstFirstPassRemade(int Y, const SettledPass& pass, double& checkedQ) {
    std::optional<RatedOutlet> remade;
    if (!ProbeOutlet(pass, At(hTbo_, 1), At(hTbc_, 1), At(hQ_, 1), checkedQ, remade)) return false;
    if (!remade) return RateSettledAgain(pass, checkedQ);
    if (RisesWithOutlet(*remade, {At(hTbo_, Y), At(hResidual_, Y)}))
        return SettleAtLargestDuty(Y, pass, checkedQ);
    // The remade pass may lie beyond the balance of the largest duty, the residual turning through
    // zero twice between it and the settled pass: the outlet half way between them judges.
    return JudgeHalfWayBack(Y, pass, *remade, checkedQ);
}

bool EvapRatingEngine::JudgeHalfWayBack(int Y, const SettledPass& pass, const RatedOutlet& back,
                                        double& checkedQ) {
    std::optional<RatedOutlet> half;
    if (!ProbeOutlet(pass, (back.outlet + At(hTbo_, Y)) / 2, At(hTbc_, Y), At(hQ_, Y), checkedQ, half))
        return false;
    const bool over = half && (half->residual < 0) != (back.residual < 0);
    return over ? SettleAtLargestDuty(Y, pass, checkedQ) : RateSettledAgain(pass, checkedQ);
}

bool EvapRatingEngine::JudgeOneStepColder(const SettledPass& pass, double& checkedQ) {
    std::optional<RatedOutlet> colder;
    const double step = (Tbi_ - OutletRangeColdest()) / kRangeScanSteps;
    if (!ProbeOutlet(pass, At(hTbo_, 1) - step, At(hTbc_, 1), At(hQ_, 1), checkedQ, colder)) return false;
    if (colder && RisesWithOutlet(*colder, {At(hTbo_, 1), At(hResidual_, 1)}))
        return SettleAtLargestDuty(1, pass, checkedQ);
    return RateSettledAgain(pass, checkedQ);
}

bool EvapRatingEngine::LastPassOffBracket(int last) const {
    // Passes drawn onto pass 1's outlet without settling there closed a bracket whose other end was
    // pass 1, sized at the required capacity.
    const double t = At(hTbo_, last);
    if (std::fabs(t - At(hTbo_, 1)) < kClosedBracket) return true;
    // A recorded pass of the last one's residual sign lies between it and the nearest pass of the
    // other sign: the passes hold a narrower bracket than the one the last pass closes (a line
    // through a pass far beyond the balance and one where the residual runs flat keeps returning
    // next to the flat one).
    const bool negative = At(hResidual_, last) < 0;
    std::optional<double> other;
    for (int Y = 2; Y < last; ++Y)
        if ((At(hResidual_, Y) < 0) != negative &&
            (!other || std::fabs(At(hTbo_, Y) - t) < std::fabs(*other - t)))
            other = At(hTbo_, Y);
    if (!other) return false;
    for (int Y = 2; Y < last; ++Y)
        if ((At(hResidual_, Y) < 0) == negative && (At(hTbo_, Y) - t) * (At(hTbo_, Y) - *other) < 0)
            return true;
    return false;
}

bool EvapRatingEngine::SettleAtLargestDuty(int Y, const SettledPass& pass, double& checkedQ) {
    bool settled = false;
    if (SettleOverOutletRange({At(hQ_, Y), At(hTbc_, Y)}, checkedQ, settled) && settled &&
        Tbo_ < pass.outlet - SettleTolerance() && Q_ > pass.duty)
        return true;
    // None further from the inlet carries more: the pass that settled is made again from the
    // estimate it started from and stands as it did.
    return RateSettledAgain(pass, checkedQ);
}

bool EvapRatingEngine::SettleWithinBracket(int last, double& checkedQ, bool& settled) {
    // The halving works on the outlet's distance from the inlet, u = Tbi - Tbo, and on the
    // residual with its sign turned: near the inlet the exchanger gives more than the fluid's
    // balance takes (a positive turned residual), towards the refrigerant less.  The bracket is
    // the one the recorded passes give, pass 1 left out: it was sized at the required capacity.
    // It ends at the cold end of the outlet's range.
    OutletBisection halving(0.0, Tbi_ - OutletRangeColdest());
    halving.HalveFromStart();
    closedItem_ = "W5537";
    // Every pass rated, by its distance from the inlet: the passes the bracket closes between.
    std::vector<std::pair<double, PassSwitches>> passes;
    bool positive = false, negative = false;
    for (int Y = 2; Y <= last; ++Y) {
        (At(hResidual_, Y) < 0 ? negative : positive) = true;
        halving.Rated(Tbi_ - At(hTbo_, Y), -At(hResidual_, Y));
        passes.emplace_back(Tbi_ - At(hTbo_, Y), At(hSwitches_, Y));
    }
    // Residuals of one sign bracket no root: next to the inlet every residual vanishes with the
    // duty, and a halving towards it would end at a duty near zero.
    if (!positive || !negative) return true;
    halving.Carried(At(hQ_, last), Tbi_ - At(hTbc_, last));
    const double tolerance = SettleTolerance();
    // Element 1: the turned residual of the latest pass, all the halving reads of a history.
    PassHistory latest(2, 0.0);
    double u = 0;
    for (int k = 1; k <= kMaxHalving; ++k) {
        halving.Step(1, latest, latest, latest, latest, refProps_.dblGlide, u, Q_);
        // Closed without a residual within the tolerance: the residual jumps there, and no outlet
        // balances.  Between passes on the two sides of a switch of the model the block names it.
        if (halving.Closed(kClosedBracket)) {
            const auto at = [&](double bound) {
                const auto p = std::find_if(passes.rbegin(), passes.rend(),
                                            [&](const auto& pass) { return pass.first == bound; });
                return p == passes.rend() ? std::optional<PassSwitches>{} : std::optional{p->second};
            };
            const std::optional<PassSwitches> low = at(halving.Low()), high = at(halving.High());
            if (low && high) closedItem_ = JumpItem(*low, *high);
            return true;
        }
        Tbo_ = Tbi_ - u;
        if (!RateHeldPass(checkedQ)) return false;
        halving.Carried(Q_, Tbi_ - Tbc_);
        At(latest, 1) = Tbo_ - Tbc_;
        passes.emplace_back(u, SwitchesOfPass());
        if (calc::SettledOutlet(Tbi_, Tbo_, Tbc_, tolerance)) {
            Tbo_ = (Tbo_ + Tbc_) / 2;
            settled = true;
            return true;
        }
    }
    return true;
}

bool EvapRatingEngine::SettleUnsettled(int last, double& checkedQ, bool& settled) {
    const Mark before = Marked();
    const bool halved = SettleWithinBracket(last, checkedQ, settled);
    if (!halved && lngErr != calc::kBlocking) return false;
    if (halved && settled) return true;
    // Residuals of one sign bracket nothing; a bracket closed where no switch lies may hold passes
    // whose state the pass before left: the outlet's range is rated.  So it is where the halving met
    // a state the model refuses (an estimate whose duty leaves no outlet below the inlet, or puts the
    // fluid's balance at its freezing point), as where a step of the range meets one: the iteration
    // never reached that state, and its block is no verdict on the exchanger.
    if (!halved) Restore(before);
    if (!halved || ResidualsOfOneSign(last) || !ClosedOnSwitch())
        return SettleOverOutletRange({At(hQ_, last), At(hTbc_, last)}, checkedQ, settled);
    return true;
}

bool EvapRatingEngine::SettleAfterNoOutlet(int last, double& checkedQ, bool& settled) {
    // Only a block of NoOutletBelowInlet is an estimate's state; the first pass of a search gives
    // way there instead (its `unsettled`), and pass 1 was sized at the required capacity.
    if (!listBeforeNoOutlet_) return false;
    const int32_t status = lngErr;
    const std::string block = sErrMsg;
    lngErr = 0;
    sErrMsg = *listBeforeNoOutlet_;
    if (!SettleUnsettled(last, checkedQ, settled) && lngErr != calc::kBlocking) return false;
    // A state whose vapour all but stands (a duty near zero) is no balance the rating takes, nor one
    // nearer the inlet than a recorded pass whose balance asked for more duty (the root the passes
    // sought lies beyond it: the state settled on the branch of a small refrigerant flow).
    if (settled && Ok() && !BelowVelocityFloor() && !SurplusBeyond(last + 1, SettleTolerance())) return true;
    // No outlet balances: the estimate's block stands.
    settled = false;
    lngErr = status;
    sErrMsg = block;
    return false;
}

bool EvapRatingEngine::RateHeldPass(double& checkedQ) {
    bool unsettled = false;
    if (!Tries(true, false, unsettled) || !EvaporatingZone()) return false;
    checkedQ = Q_;
    return CountVelocity(checkedQ) && OutletBalance();
}

EvapRatingEngine::PassSwitches EvapRatingEngine::SwitchesOfPass() const {
    return {ft_, AloneReynoldsAt(tube_.tInner.dblDTip, G_, refProps_)};
}

bool EvapRatingEngine::NamesSwitch(std::string_view item) {
    return item == "W5612" || item == "W5613";
}

bool EvapRatingEngine::ClosedOnSwitch() const {
    return NamesSwitch(closedItem_);
}

const char* EvapRatingEngine::JumpItem(const PassSwitches& low, const PassSwitches& high) {
    if (low.falling != high.falling) return "W5612";
    if (AcrossAloneFrictionSwitch(low.alone, high.alone)) return "W5613";
    return "W5537";
}

bool EvapRatingEngine::BrineBalance(double Tin, double& end, bool& estimated) {
    estimated = false;
    int16_t iCase = 2, iSide = 1;
    bool boEvap = true;
    float rho = static_cast<float>(brineProps_.dblRhoLiq), cp = static_cast<float>(brineProps_.dblCpLiq);
    const float flow = At(in_, in::kBrineFlow);
    end = BalanceBrineSide(iCase, rho, cp, brineCode_, basic::ToSingle(Tin), calc::kUnset, flow,
                           basic::ToSingle(Qev_), iSide, boEvap, lngErr, sErrMsg);
    if (Ok() || !calc::IsFluidLibraryFailure(lngErr)) return Ok();
    // The balance reads the fluid's properties at the mean of its two ends, the far end taken with
    // the properties it read last: a duty far above the required one can put that mean below the
    // freezing point, where the fluid has no properties.
    const double far = Tin - Div(Qev_, Checked(double{flow} * rho * cp));
    BlockEstimateAtFreezing((Tin + far) / 2);
    if (lngErr == calc::kBlocking) {
        end = far;
        estimated = true;
    }
    return false;
}

void EvapRatingEngine::BlockEstimateAtFreezing(double T) {
    // A temperature the model's own iteration estimated at the freezing point is that model's
    // state, not a failure of the fluid's tables.
    BlockFailureAtEstimateFreezing(T, brineCode_, brineProps_.dblTFreeze, lngErr, sErrMsg);
}

void EvapRatingEngine::CheckVelocity(double Q, bool designPoint, int16_t& counter, int32_t& status,
                                     std::string& list) {
    CheckRefrigerantVelocity(Div(Q, refProps_.dblHGas1 - refProps_.dblHin), shell_.dblNT, In(in::kRefPasses),
                             tube_.tInner.dblDTip, tube_.tInner.dblDBase, refProps_.dblRhoDew, vMin_, vMax_,
                             status, list, designPoint, counter);
}

bool EvapRatingEngine::CountVelocity(double Q) {
    int32_t status = 0;
    std::string list = sErrMsg;
    CheckVelocity(Q, false, velocityCount_, status, list);
    if (status > 0 && status != calc::kBlocking) {
        lngErr = status;
        sErrMsg = list;
        return false;
    }
    return true;
}

bool EvapRatingEngine::SettledVelocity(double Q, bool mayYield, bool& unsettled) {
    // Three values outside the window block when the settled state lies outside it too.
    if (velocityCount_ > 2) {
        int16_t count = 2;
        CheckVelocity(Q, false, count, lngErr, sErrMsg);
        // A first pass yields where the settled state lies outside the window on the numbers (the
        // pass's status and list are set back then); otherwise the block stands as its item writes
        // the velocity.
        if (count > 2 && mayYield) {
            unsettled = true;
            return true;
        }
        if (!Ok()) return false;
    }
    // A search cannot start from a capacity that has fallen below what the end of the rating
    // accepts: its estimate of the next dew temperature would have nothing to stand on.
    if (mayYield && BelowVelocityFloor()) unsettled = true;
    return true;
}

bool EvapRatingEngine::BelowVelocityFloor() const {
    return Div(G_, refProps_.dblRhoDew) < vMin_ / kVelocityFactor;
}

double EvapRatingEngine::OutletRangeColdest() const {
    return std::fmin(Td_, T0_);
}

double EvapRatingEngine::SettleTolerance() const {
    return Round(Cv(cv::kOutletTTolerance) * kLT_, 3);
}

void EvapRatingEngine::NextOutletEstimate(int Y, bool followResidual) {
    const double outlet = Tbo_, balance = Tbc_;
    InterpolateZeroResidual(static_cast<int16_t>(Y), hTbc_, hTbo_, hResidual_, Tbc_, Tbo_, true,
                            refProps_.dblGlide);
    // Before the residuals change sign, the line through the last two passes may point back up
    // towards the inlet, where every residual vanishes with the duty, while the balance takes the
    // outlet further down.  The iteration then creeps to the inlet and never meets the root; the
    // balance's own outlet moves the way the residual says.  The first pass of a dew search only
    // starts the search and keeps its estimates.
    if (followResidual && !calc::FindBestBracket(hResidual_, 1, static_cast<int16_t>(Y)).found()) {
        if (balance < outlet && Tbo_ > outlet) Tbo_ = balance;
        // Where the quarter steps creep too slowly to settle within the passes left, their end is
        // taken in one step.
        Tbo_ = CreepEndInOneStep(static_cast<int16_t>(Y), hTbo_, hResidual_, Tbo_, SettleTolerance(),
                                 kMaxMiddle - Y);
    }
    Tbo_ = calc::UntriedEstimate(static_cast<int16_t>(Y), hTbo_, hResidual_, Tbo_);
}

bool EvapRatingEngine::NoOutletBelowInlet(bool mayYield, bool& unsettled) {
    if (mayYield) {
        unsettled = true;
        return true;
    }
    // The evaporation start at or above the inlet is the temperature cross, whether the
    // refrigerant's temperature then falls or not; a start below it only left the held outlet's
    // margin no room, so the outlet could not settle.  A start at the inlet leaves no temperature
    // difference there.
    listBeforeNoOutlet_ = sErrMsg;
    if (!calc::BlockBeyond(T0_ >= Tbi_, lngErr, sErrMsg, "W5536", T0_, Tbi_, kTemperature,
                           calc::AtLimit::Fails))
        calc::Block(lngErr, sErrMsg, "W5537", calc::kUnset, calc::kUnset, kNumber);
    return false;
}

void EvapRatingEngine::BlockSearchDewOutsideTables() {
    calc::Block(lngErr, sErrMsg, "W5582", Td_, calc::kUnset, kTemperature);
}

bool EvapRatingEngine::SearchDewPressure() {
    int32_t status = 0;
    std::string list;
    double pressure = 0;
    calc::Guarded("Tries", status, list, [&] { pressure = GP(0, Td_, kNotGiven, 1.0, kTubeSide); });
    if (status == 0) {
        refProps_.dblPdew = pressure;
        return true;
    }
    if (calc::IsFluidLibraryFailure(status)) {
        BlockSearchDewOutsideTables();
    } else {
        lngErr = status;
        sErrMsg = list;
    }
    return false;
}

bool EvapRatingEngine::Tries(bool iterate, bool mayYield, bool& unsettled) {
    for (int attempt = 1; attempt <= kMaxTries; ++attempt) {
        // An outlet estimate at or above the inlet (the balance of the last pass carried no duty)
        // leaves the try no positive duty: the refrigerant's flow, and every tube-side coefficient
        // worked out from it, would have no value.
        if (!(Q_ > 0)) [[unlikely]]
            return NoOutletBelowInlet(mayYield, unsettled);
        const double Ts = Tbo_;
        Calculate_Superheating(self_, In(in::kRefNozzleAreaRatio), refout_, ref_, brine_, options_, shell_,
                               tube_, pitch_, baffle_, brineProps_, refProps_, cc_, finned_, Q_, Td_, Tbo_,
                               In(in::kTubeFouling), foulingExcess_, suphZone_, lngErr, sErrMsg);
        if (!Ok()) return false;
        m_ = suphZone_[suph::kMassFlow];
        G_ = suphZone_[suph::kMassFlux];
        Qsh_ = suphZone_[suph::kDuty];
        Ash_ = suphZone_[suph::kArea];
        Lsh_ = suphZone_[suph::kLength];
        dpSh_ = suphZone_[suph::kDp];
        Tb_ = suphZone_[suph::kBoundaryBrineT];
        Ush_ = suphZone_[suph::kK];
        lmtdSh_ = suphZone_[suph::kLMTD];
        alfaISh_ = suphZone_[suph::kAlfaI];
        alfaESh_ = suphZone_[suph::kAlfaE];
        Te_ = suphZone_[suph::kTsat];
        Lev_ = Checked(tube_.dblLT * In(in::kRefPasses) - Lsh_);
        Aev_ = Checked(Div(shell_.dblNT, In(in::kRefPasses)) * tube_.dblSintM * Lev_);

        Calculate_EvapStarting(dpSh_, Lev_, shell_.dblNCRef, In(in::kRefPasses), bendRatio_, m_, G_,
                               refProps_, tube_.tInner, refin_, In(in::kRefNozzleAreaRatio),
                               options_.dblFlagDPI, options_, options_.dblLayoutAngle, In(in::kTubePitch),
                               In(in::kTubeFrictionCF), In(in::kKBend), evapStart_, xin_, T0_, lngErr,
                               sErrMsg);
        if (!Ok()) return false;
        // Falling temperature: the refrigerant enters warmer than it reaches the dew point.
        ft_ = calc::FallingEvaporation(arrangement_, T0_, Te_);

        bool accepted = true;
        if (iterate) {
            if (ft_ || !singlePass_) Tbo_ = KeepAboveLimit(cc_, Tbo_, CounterCurrentOutletLimit(), Td_);
            if (std::fabs(Tbo_ - Ts) > kTryStep) {
                // An outlet held above the evaporation start at or above the secondary-fluid
                // inlet leaves the fluid nothing to give: the try's duty would turn zero or
                // negative.  The start itself at or above the inlet is the temperature cross; a
                // start just below it, with the outlet's margin above it, leaves no outlet below
                // the inlet.
                if (Tbo_ >= Tbi_ && Ts < Tbi_) return NoOutletBelowInlet(mayYield, unsettled);
                Q_ = Div((Tbi_ - Tbo_) * Q_, Tbi_ - Ts);
                accepted = false;
            }
        } else if (!ft_) {
            Td_ = LowerTemperatureEstimate(cc_, Td_, T0_, Tbi_, Tbo_, accepted);
            refProps_.dblTdew = Td_;
            if (!SearchDewPressure()) return false;
        }
        if (attempt == kMaxTries)
            sErrMsg = calc::AddWarning(sErrMsg, "W0535", calc::kUnset, calc::kUnset, kNumber);
        if (accepted) break;
    }
    return true;
}

double EvapRatingEngine::CounterCurrentOutletLimit() const {
    return ft_ ? (T0_ + Te_) / 2 : T0_;
}

bool EvapRatingEngine::EvaporatingZone() {
    const double passes = In(in::kRefPasses);
    double lmtd = 0;
    if (cc_ && ft_) {
        double Tr = (T0_ + Te_) / 2;
        // An evaporating temperature at the outlet's leaves the zone no temperature difference.
        if (calc::Beyond(Tbo_ <= Tr, calc::Fixed(Tr, 2), calc::Restated2(Tbo_), calc::AtLimit::Fails)) {
            if (++crossCount_ > 2) {
                calc::Block(lngErr, sErrMsg, "W5533", calc::Fixed(Tr, 2), calc::Restated2(Tbo_),
                            kTemperature);
                return false;
            }
            // Mirror the refrigerant temperature below the outlet so that the zone can still work.
            Tr = Tbo_ - std::fabs(Tr - Tbo_ - 0.05);
        }
        double dt1 = Tb_ - Tr, dt2 = Tbo_ - Tr;
        lmtd = self_.CalculateDTML(dt1, dt2, lngErr, sErrMsg);
        if (!Ok()) return false;
        F_ = Round(passes - 2, 3) > 0 ? kFallingTFactor : 1.0;
    } else if (cc_) {
        double dt1 = Tb_ - Te_, dt2 = Tbo_ - T0_;
        lmtd = self_.CalculateDTML(dt1, dt2, lngErr, sErrMsg);
        if (!Ok()) return false;
        F_ = calc::Get_TFactor(arrangement_, Tb_, Tbo_, T0_, Te_, lngErr, sErrMsg);
        if (!Ok()) return false;
    } else {
        double dt1 = Tbi_ - T0_, dt2 = Tb_ - Te_;
        lmtd = self_.CalculateDTML(dt1, dt2, lngErr, sErrMsg);
        if (!Ok()) return false;
        F_ = calc::Get_TFactor(arrangement_, Tbi_, Tb_, T0_, Te_, lngErr, sErrMsg);
        if (!Ok()) return false;
    }
    dTm_ = Checked(F_ * lmtd);
    Tmb_ = cc_ ? (Tb_ + Tbo_) / 2 : (Tbi_ + Tb_) / 2;

    // Tube side.  A superheating zone that takes the whole capacity of the try leaves the
    // evaporation no heat flux: the refrigerant enters the tubes as vapour at the zone's inlet
    // pressure, and the evaporation coefficients have no state to work with.
    if (calc::BlockBeyond(Qsh_ >= Q_, lngErr, sErrMsg, "W5593", calc::Fixed(Qsh_, 0), calc::Fixed(Q_, 0),
                          calc::kind::kCapacity, calc::AtLimit::Fails))
        return false;
    const tTubeSurface& inner = tube_.tInner;
    const double q = Div(Q_ - Qsh_, Div(shell_.dblNT, passes) * kPi * inner.dblDBase * Lev_);
    alfaI_ = Calculate_ALFAIvap(G_, xin_, calc::kUnset, Cv(cv::kQualityIntervals), q, tube_.dblSintM, inner,
                                options_, refProps_, oilFraction_, In(in::kOilViscosity), Lsh_, fc_, lngErr,
                                sErrMsg);
    if (!Ok()) return false;
    const double fFluid = GetEvapCorrectionByFluid(At(in_, in::kRefrigerantCorrection), refProps_.lngCode,
                                                   xin_, Te_, tube_.dblLT);

    // Overall coefficient: iterate the tube-side share of the temperature difference.
    const bool onePass = At(in_, in::kRefPasses) == 1.0f;
    const double wall = Div(tube_.dblSintM, 2 * kPi * tube_.dblConductivity) *
                        basic::Log(Div(tube_.tOuter.dblDTip, inner.dblDTip));
    double dTi = dTm_ / 2;
    for (int k = 1; k <= kMaxCoefficient; ++k) {
        if (current_ && onePass) {
            fCap_ = GetMassFluxFactor(G_, (In(in::kTdew) + Tbog_) / 2, refProps_.lngCode,
                                      Cv(cv::kLowTempCorrection), lngErr, sErrMsg);
            if (!Ok()) return false;
        } else {
            fCap_ = GetEvapCapacityFactor(G_, enthalpyRatio_, refProps_.dblTdew, refProps_.lngCode);
        }
        Tw_ = Tmb_ - (dTm_ - dTi);
        tBellDelawareFactors factors;
        alfaE_ = Get_ALFAE(options_.dblFlagALFAE, In(in::kBrineFlow), brineCode_, brineProps_, Tmb_, Tw_, 1.0,
                           In(in::kBrinePasses), options_.dblLayoutAngle, finned_, tube_, pitch_, shell_,
                           baffle_, factors, lngErr, sErrMsg);
        if (!Ok()) {
            // An outlet estimate can take the zone's mean below the fluid's freezing point; a small
            // flow takes the boundary the superheating zone's balance computed beyond the table.
            BlockFailureAtComputedEnd(Tmb_, Tb_, brineCode_, brineProps_.dblTFreeze, lngErr, sErrMsg);
            return false;
        }
        const double U0 = Div(1.0, Div(surfaceRatio_, alfaE_) + Div(1.0, alfaI_) + In(in::kTubeFouling) +
                                       foulingExcess_ * surfaceRatio_ + wall);
        qo_ = basic::ToSingle(Div(Q_ / 1000, tube_.dblLT * kPi * tube_.tOuter.dblDBase * shell_.dblNT));
        if (current_ && onePass) {
            fK_ = CalculateK_Corr(qo_, In(in::kCapacityFactor), Cv(cv::kCorrectionChoice), refProps_.lngCode,
                                  lngErr, sErrMsg);
            if (!Ok()) return false;
        }
        U_ = Checked(fCap_ * U0 * fK_ * fSize_ * fLT_ * fFluid);
        const double next = Div(dTm_ * U_, alfaI_);
        const bool settled = std::fabs(next - dTi) < Cv(cv::kWallDTTolerance);
        dTi = next;
        if (k == kMaxCoefficient)
            sErrMsg = calc::AddWarning(sErrMsg, "W0535", calc::kUnset, calc::kUnset, kNumber);
        if (settled) break;
    }
    Qev_ = Checked(U_ * Aev_ * dTm_);
    Q_ = Qev_ + Qsh_;
    return true;
}

bool EvapRatingEngine::EndOfPass(int X, bool& leave) {
    if (noSearch_) {
        leave = true;
        return true;
    }
    if (X > 1) {
        // The secondary fluid's mean temperature and the wall against its freezing point; either
        // gives up the search, not the rating.
        double Tmean;
        if (current_) {
            double Tdew = In(in::kTdew), Tu = Tbog_, Tstart = T0_ + In(in::kTdew) - Tn_, Ti = Tbi_;
            double dt1 = 0, dt2 = 0;
            self_.CalculateDT(cc_, Tdew, Tu, Tstart, Ti, dt1, dt2, lngErr, sErrMsg);
            if (!Ok()) return false;
            const double lmtd = self_.CalculateDTML(dt1, dt2, lngErr, sErrMsg);
            if (!Ok()) return false;
            Tmean = (Tbog_ + Tbi_) / 2 - 0.5 * F_ * lmtd;
        } else {
            const double Tg = In(in::kTdew);
            Tmean =
                (Tbi_ + Tbog_) / 2 - Div(0.5 * F_ * (Tbi_ - Tbog_), basic::Log(Div(Tbi_ - Tg, Tbog_ - Tg)));
        }
        CheckFreezingPointShell(Tmean, brineCode_, brineProps_.dblTFreeze, false, lngErr, sErrMsg, false,
                                true);
        if (!Ok()) {
            lngErr = 0;
            noSearch_ = true;
        }
        CheckFreezingPointShell(Tw_, brineCode_, brineProps_.dblTFreeze, false, lngErr, sErrMsg, false,
                                false);
        if (!Ok()) {
            lngErr = 0;
            noSearch_ = true;
        }
    }
    if (X == 1) {
        // From here on the capacity histories count outer passes.
        hResidual_.assign(kMaxOuter + 1, 0.0);
        hQ_.assign(kMaxOuter + 1, 0.0);
        hDeviation_.assign(kMaxOuter + 1, 0.0);
        T0_ = T0first_;
    }
    const double deviation = Div((Q_ - Qreq_) * 100, Qreq_);
    if (std::fabs(deviation) <= Cv(cv::kCapacityTolerance)) {
        converged_ = true;
        Tf_ = Td_;
        leave = true;
        return true;
    }

    // Next dew temperature from the mean difference the required capacity needs.
    const double A = Ash_ + Aev_;
    double TR = Td_, TS = T0_;
    double Tn;
    if (cc_) {
        const bool falling = ft_ || T0_ >= Tbo_;
        if (falling) TR = TS = (Td_ + T0_) / 2;
        double dt1 = Tbi_ - TR, dt2 = Tbog_ - TS;
        const double lmtd = self_.CalculateDTML(dt1, dt2, lngErr, sErrMsg);
        if (!Ok()) return false;
        const double Um = Div(Q_, A * lmtd);
        Tn = GetOutletTempExp(Div(Qreq_, A), Um, Tbi_, Tbog_, TR, TS, true);
        if (falling) Tn -= (T0_ - Td_) / (Q_ >= Qreq_ ? 2.0 : 1.9);
    } else {
        if (T0_ >= Tbi_) {
            TR = TS = (Td_ + T0_) / 2;
            if (calc::BlockBeyond(TR >= Tb_, lngErr, sErrMsg, "W5536", TR, Tb_, kTemperature,
                                  calc::AtLimit::Fails))
                return false;
        }
        double dt1 = Tbi_ - TS, dt2 = Tbog_ - TR;
        const double lmtd = self_.CalculateDTML(dt1, dt2, lngErr, sErrMsg);
        if (!Ok()) return false;
        const double Um = Div(Q_, A * lmtd);
        Tn = GetOutletTempExp(Div(Qreq_, A), Um, Tbi_, Tbog_, TR, TS, false);
    }
    Tn_ = Tn;
    estimated_ = true;
    At(hTd_, X) = Td_;
    At(hDeviation_, X) = deviation;
    At(hTn_, X) = Tn;
    At(hQ_, X) = Q_;
    // The bracket interpolation keeps the cycles of the smallest deviations: where the capacity
    // does not rise with the dew temperature inside the bracket, a cycle farther from the capacity
    // asked for leaves the bracket as it was, and the interpolation would propose the dew
    // temperature just rated to the last cycle.  The bracket of the latest cycles is halved then.
    const auto n = static_cast<int16_t>(X);
    Td_ = calc::UntriedEstimate(n, hTd_, hDeviation_, InterpolateBestBracket(n, hTd_, hDeviation_, Tn));

    // The superheat must fit into the difference left at the outlet end.
    const double superheat = In(in::kSuperheat), factor = Cv(cv::kSuperheatFactor);
    if (current_) {
        std::string item;
        // The rating blocks where the item says so: a superheat written equal to the room left is at it.
        if (CheckMaxCapacity(cc_, Td_, Tbi_, Tbog_, superheat, factor, item) && !item.empty()) {
            sErrMsg = calc::AddWarning(item, "W5545", calc::kUnset, calc::kUnset, kNumber);
            lngErr = calc::kBlocking;
            return false;
        }
    } else if (CheckMaxCapacity(cc_, Td_, Tbi_, Tbog_, superheat, factor, sErrMsg)) {
        noSearch_ = true;
        leave = true;
    }
    return true;
}

}  // namespace meridel

using namespace meridel;

void cSTEvapInside::MakeEvapRatingNEW(Floats& sngIN, Floats& sngCheckValue, Floats& sngOUT, int32_t& lngErr,
                                      std::string& sErrMsg) {
    EvapRatingEngine(*this, Generation::Current, sngIN, sngCheckValue, sngOUT, lngErr, sErrMsg).Run();
}

void cSTEvapInside::MakeEvapRating(Floats& sngIN, Floats& sngCheckValue, Floats& sngOUT, int32_t& lngErr,
                                   std::string& sErrMsg) {
    EvapRatingEngine(*this, Generation::Earlier, sngIN, sngCheckValue, sngOUT, lngErr, sErrMsg).Run();
}
