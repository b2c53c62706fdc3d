// The engine of the two direct-expansion evaporator ratings of cSTEvapInside.  MakeEvapRatingNEW
// and the earlier MakeEvapRating run the same set-up, iteration and finish; the earlier one differs
// in a few rules (the Generation switch below), each taken where it applies.
//
// The refrigerant path is split into the superheating zone at the outlet and the evaporating zone
// before it.  The iteration: an outer loop on the dew temperature (pass 1 rates at the given one,
// later passes search the dew temperature that gives the required capacity), a middle loop on the
// secondary-fluid outlet temperature (pass 1 only), tries that keep the outlet estimate clear of the
// refrigerant temperatures, and an inner loop on the wall temperature difference of the overall
// coefficient.
//
// The engine arms no error handler: a failure of its own arithmetic (checked helpers of
// common/basic) or a short array leaves the method as a basic::RunError; failures inside the called
// routines come back through the status pair and end the rating with that status.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dp_tube.h"
#include "evap_zones.h"
#include "iteration_aids.h"
#include "rating_arrays.h"
#include "ref_phys_props.h"
#include "shell_records.h"
#include "tube_records.h"

class cSTEvapInside;

namespace meridel {

// sngIN(27) of the latest rating of this thread.
extern thread_local double gdblReuseSwitch;

enum class Generation { Current, Earlier };

class EvapRatingEngine : RatingArrays, tExchangerRecords {
  public:
    EvapRatingEngine(cSTEvapInside& self, Generation generation, const std::vector<float>& sngIN,
                     const std::vector<float>& sngCheckValue, std::vector<float>& sngOUT, int32_t& lngErr,
                     std::string& sErrMsg)
        : RatingArrays(sngIN, sngCheckValue, sngOUT, lngErr, sErrMsg),
          self_(self),
          current_(generation == Generation::Current) {}

    void Run();

  private:
    static constexpr int kMaxOuter = 26;
    static constexpr int kMaxMiddle = 41;
    static constexpr int kMaxTries = 6;
    static constexpr int kMaxCoefficient = 11;
    static constexpr int kMaxHalving = kMaxOutletHalvings;
    // The width (K) at which the halving of an unsettled outlet iteration has closed its bracket: a
    // residual that still misses the tolerance there jumps rather than passes through zero.
    static constexpr double kClosedBracket = kClosedOutletBracket;
    // The outlet estimate is rescaled when a try moved it by more than this (K).
    static constexpr double kTryStep = 0.2;
    // An outlet estimate at or below the evaporation start is set this far above it (K).
    static constexpr double kOutletMargin = 0.01;

    // Steps; each returns false when the rating ends (blocking result or a routine's failure).
    // The operating point and the fluids read from the inputs, which block where they lie outside
    // their domains.
    bool TakeInputs();
    bool SetUp();
    bool OuterLoop();
    bool Pass(int X);
    // One pass; `iterate` runs the middle loop on the outlet temperature (the first pass), else
    // the outlet keeps its given value.  `unsettled`: the first pass of a search found no state
    // its checks accept.
    bool PassAt(int X, bool iterate, bool& unsettled);
    bool Tries(bool iterate, bool mayYield, bool& unsettled);
    // No outlet temperature is left between the held refrigerant and the secondary-fluid inlet.
    // The first pass of a search gives way (`unsettled`); otherwise the model blocks: with the
    // temperature cross when the evaporation starts at or above the inlet, else as an outlet
    // iteration that cannot go on.  False when it blocked.
    bool NoOutletBelowInlet(bool mayYield, bool& unsettled);
    // A pass of the outlet iteration that NoOutletBelowInlet blocked at an estimate (passes 2 to
    // `last` recorded): the estimate is no balanced state, so the balance is looked for as after
    // an iteration that did not settle (SettleUnsettled).  Where a pass settles (`settled`) the
    // iteration ends there; else the block stands as NoOutletBelowInlet wrote it.  False when
    // nothing settled or a routine failed.
    bool SettleAfterNoOutlet(int last, double& checkedQ, bool& settled);
    // Whether the vapour's nominal velocity of the latest pass lies below the least the end of the
    // rating accepts: the duty is all but zero.
    bool BelowVelocityFloor() const;
    // The secondary-fluid balance of the evaporating zone from `Tin`; a balance whose estimate
    // of the fluid's mean temperature has reached its freezing point blocks with that estimate, the
    // far end it estimated in `end` and `estimated` set.
    bool BrineBalance(double Tin, double& end, bool& estimated);
    // The lowest secondary-fluid outlet a counter-current pass takes: the evaporation start, or,
    // where the refrigerant's temperature falls along the tubes, the mean of its start and end.
    double CounterCurrentOutletLimit() const;
    // The residual within which an outlet estimate of a middle pass settles (K).
    double SettleTolerance() const;
    // The cold end of the outlet's range: the refrigerant's coldest temperature, the dew or the
    // evaporation start of a blend that starts below it (the outlet may lie between the two).
    double OutletRangeColdest() const;
    // The balance of the latest pass: the secondary fluid's outlet it gives (Tbc_).  The first
    // pass of an iteration at a given dew temperature (`firstPass`) takes the end a balance
    // estimated at the freezing point and keeps its block (firstPassBlock_).
    bool OutletBalance(bool firstPass = false);
    // Where the rating ends in a block or a failure after a first pass's balance passed the
    // freezing point: that first block stands, and the outputs stay unset.
    void KeepFirstPassBlock();
    // After an outlet iteration that did not settle, or settled on the way back towards the inlet
    // (SurplusBeyond): the outlet halved between the recorded passes whose residuals change sign
    // (passes 2 to `last`), each estimate rated twice (the first sized
    // at the duty the last pass's balance carries there, the second at its own), until a pass
    // settles (`settled`) or the bracket closes without one (closedItem_ then names the jump it
    // closed on).  False when a routine failed or the rating blocked.
    bool SettleWithinBracket(int last, double& checkedQ, bool& settled);
    // After an outlet iteration that did not settle (passes 2 to `last` recorded): the halving
    // within the passes' bracket, then, where their residuals keep one sign, the bracket closed
    // where no switch lies or the halving met a state the model refuses (set back), the outlet's
    // range.  `settled` where a pass settled; else closedItem_ names what the halving closed on.
    // False when a routine failed.
    bool SettleUnsettled(int last, double& checkedQ, bool& settled);
    // Whether the residuals of passes 2 to `last` all lie on one side of 0.
    bool ResidualsOfOneSign(int last) const;
    // After an outlet iteration that did not settle, its residuals of one sign or its bracket
    // closed where no switch of the model lies: the outlet's range from the refrigerant's coldest
    // temperature to the inlet rated at its cold end (kOutletMargin above that temperature), then at
    // equal steps, from the balance `carry` (each step rated until
    // its residual settles: what a pass hands to the next belongs to it).  Between the steps whose residuals
    // change sign at the coldest outlet (the balance of the largest duty), the outlet is halved; where none
    // changes sign, the residual is followed to its smallest beside the step that came closest, and
    // where it changes sign there, halved on the colder side.  A pass that settles ends it, at the
    // coldest outlet that settles next to it (SettleAtColdEdge; `settled`); else closedItem_ names
    // the jump the halving closed on, or
    // W5616 where every outlet tried kept the residual's sign.  A step at which the model blocks is
    // left out; so, in a first look, is a step whose tries held the outlet elsewhere, and only where
    // that look settles nowhere, nor closes on a switch of the model, do such steps count in a second.
    // False when a routine failed.
    // The balance of the latest pass rated, from which the next outlet's first rating is sized.
    struct ScanCarry {
        double Q, balance;
    };
    bool SettleOverOutletRange(ScanCarry carry, double& checkedQ, bool& settled);
    // One look over the outlet's range, from `coldest` to the inlet, for SettleOverOutletRange;
    // `held`: the steps whose tries held the outlet elsewhere count (RateOutletSettled).
    bool ScanOutletRange(ScanCarry carry, double coldest, bool held, double& checkedQ, bool& settled);
    // The outlet of a step, the residual of its last rating and the side of the switches it lies
    // on.
    struct ScannedOutlet;
    struct Mark;
    // After outlet `at` of the range settled from the balance `from`, `colder` a colder outlet
    // rated that did not: the coldest outlet between them that settles (the balance of the largest
    // duty), found to a tenth of the tolerance, rated again from the balance it was rated from; the
    // status, list and counts set back to `start` before each rating.  `settled` where it settled
    // again; where the residual jumped through the tolerance between two outlets on the two sides of
    // a switch of the model, colder than every outlet that settles, nothing settles and closedItem_
    // names the switch.  False when a routine failed.
    bool SettleAtColdEdge(const ScannedOutlet& colder, const ScannedOutlet& at, ScanCarry from,
                          const Mark& start, bool held, ScanCarry& carry, double& checkedQ, bool& settled);
    // Outlet `t` rated until its residual changes by less than the tolerance from one rating to
    // the next, each rating sized at the duty the one before gives there (`rated`; empty where the
    // model blocked there, or, unless `held`, where its tries held the outlet elsewhere at the duty
    // sized; the status and list set back); `settled` where a steady rating of the step settled
    // (`rated` then holds its residual; unless `held`, never a state held elsewhere).  False when a
    // routine failed.
    bool RateOutletSettled(double t, bool held, ScanCarry& carry, double& checkedQ,
                           std::optional<ScannedOutlet>& rated, bool& settled);
    // A pass at the outlet estimate Tbo_ and duty Q_ the halving holds (no search to give way to):
    // its tries, evaporating zone, velocity count at its capacity (`checkedQ`) and balance.  False
    // when a routine failed or the rating blocked.
    bool RateHeldPass(double& checkedQ);
    // Whether a recorded pass before `last` lies further from the inlet than the latest outlet
    // estimate and rated more duty than its balance gives at its outlet (a residual below
    // -`tolerance`): the root the iteration seeks then lies beyond the latest estimate, whose
    // residual changes sign the other way, towards the inlet where the duty vanishes.
    bool SurplusBeyond(int last, double tolerance) const;
    // The warmest outlet of those passes (none where there is none).
    std::optional<double> SurplusOutlet(int last, double tolerance) const;
    // What a settled pass leaves to be made again after a search beyond it found nothing: the
    // estimate it started from, its outlet and duty, its counts and list.
    struct SettledPass {
        double triedTbo, triedQ, outlet, duty;
        int16_t velocityCount, crossCount;
        std::string list;
    };
    SettledPass KeepSettled(double triedTbo, double triedQ) const;
    // The status, list and counts of the settled pass set back.
    void SetBack(const SettledPass& pass);
    // The status, list and counts as they stand before a look for the balance whose states count
    // for nothing the iteration settles on (Marked), and set back to them (Restore).
    struct Mark {
        int32_t status;
        std::string list;
        int16_t velocityCount, crossCount;
    };
    Mark Marked() const;
    void Restore(const Mark& mark);
    // The settled pass made again from the estimate it started from; it stands as it did.  False
    // when a routine failed or the rating blocked.
    bool RateSettledAgain(const SettledPass& pass, double& checkedQ);
    // After pass Y settled with a surplus beyond it: the outlet halved towards the root beyond;
    // where no outlet there settles, the balance of the largest duty over the outlet's range
    // (SettleAtLargestDuty).  False when a routine failed or the rating blocked.
    bool SettleBeyond(int Y, double triedTbo, double triedQ, double& checkedQ);
    // An outlet rated and the residual its balance left.
    struct RatedOutlet {
        double outlet, residual;
    };
    // Whether the residual rose with the outlet from `a` to `b`.
    static bool RisesWithOutlet(const RatedOutlet& a, const RatedOutlet& b);
    // Whether settled pass Y may lie on the branch of a refrigerant flow too small to wet the
    // tubes, whose duty falls as the secondary fluid's flow rises: its residual rose with the
    // outlet from the pass before, where at the balance of the largest duty it falls (`on`); the
    // first pass of a retry, made again at its balance's duty (`firstRemade`), or the pass after
    // it, that settled at once is judged `on` too (the attempt before settled nowhere), as is a pass
    // whose vapour all but stands (BelowVelocityFloor: a duty next to zero, which the end would
    // block).  A pass 1 sized at the required capacity that its balance did not carry
    // (CarriedByBalance at `tolerance`) is no state of the flow: the pass after it is judged by
    // making it again (`firstPassToRemake`).  Else
    // a settled pass 2 whose duty moved from pass 1's by more than the capacity that sized it moved
    // from the one that sized pass 1 (`sizedStep`) follows its refrigerant flow, not the exchanger's
    // area (`on`).  A pass that settled after a step towards the inlet longer than the outlet range's
    // equal steps is judged by the outlet half way back (`steppedFar`), and a pass 1 that settled at
    // once, sized at the required capacity, by the outlet one step of the range colder
    // (`firstPassSettled`).
    enum class SmallFlowVerdict { off, on, firstPassToRemake, steppedFar, firstPassSettled };
    SmallFlowVerdict OnSmallFlowBranch(int Y, bool firstRemade, double sizedStep, double tolerance) const;
    // Pass 1 made again at the duty its balance gives at its outlet, as the iteration's retry makes
    // it; where the residual rose with the outlet from there to settled pass Y, SettleAtLargestDuty,
    // else JudgeHalfWayBack from it (where the model refuses it, the settled pass made again stands
    // as it did).  False when a routine failed or the rating blocked.
    bool JudgeAgainstFirstPassRemade(int Y, const SettledPass& pass, double& checkedQ);
    // The outlet half way between settled pass Y and the outlet rated before it (`back`: the pass
    // before, or pass 1 remade), rated at the duty the settled balance gives there: where its
    // residual has the other sign than `back`'s, the residual dipped through zero between them, and
    // SettleAtLargestDuty; else the settled pass made again stands as it did.  False when a routine
    // failed or the rating blocked.
    bool JudgeHalfWayBack(int Y, const SettledPass& pass, const RatedOutlet& back, double& checkedQ);
    // Pass 1 settled at once: the outlet one equal step of the outlet range colder, rated at the
    // duty pass 1's balance gives there; where the residual rose with the outlet from there to pass
    // 1, SettleAtLargestDuty, else pass 1 made again stands as it did.  False when a routine failed
    // or the rating blocked.
    bool JudgeOneStepColder(const SettledPass& pass, double& checkedQ);
    // A pass at outlet `t` sized at the duty the balance `balance` of `duty` gives there (`probe`: its
    // outlet and residual; none where the model refuses that state), then the settled pass's status,
    // list and counts set back.  False when a routine failed.
    bool ProbeOutlet(const SettledPass& pass, double t, double balance, double duty, double& checkedQ,
                     std::optional<RatedOutlet>& probe);
    // Whether the pass is the retry of an iteration's attempt that ended without settling.
    bool retryOfUnsettledAttempt_ = false;
    // After pass Y settled there: the outlet's range rated from the refrigerant's side; a balance
    // of more duty further from the inlet stands, else the settled pass made again stands as it did.
    // False when a routine failed or the rating blocked.
    bool SettleAtLargestDuty(int Y, const SettledPass& pass, double& checkedQ);
    // Whether the last of passes 1 to `last`, standing without settling, closes no bracket of the
    // passes recorded: it lies at pass 1's outlet (sized at the required capacity), or a pass of its
    // residual's sign lies between it and the nearest pass of the other sign.
    bool LastPassOffBracket(int last) const;
    // After a fluid-library failure reading the secondary fluid at `T`, an estimate of one of
    // its temperatures: at or below the freezing point the model blocks with that estimate
    // (W5569); any other failure stays as it is.
    void BlockEstimateAtFreezing(double T);
    // A dew temperature of the search at which the refrigerant's properties lie outside the
    // fluid library's tables blocks the model (W5582) rather than failing it.
    void BlockSearchDewOutsideTables();
    // The dew pressure at the search's lowered dew temperature; false when it blocked or failed.
    bool SearchDewPressure();
    // The refrigerant vapour velocity at capacity Q against the window (CheckRefrigerantVelocity).
    void CheckVelocity(double Q, bool designPoint, int16_t& counter, int32_t& status, std::string& list);
    bool CountVelocity(double Q);
    bool SettledVelocity(double Q, bool mayYield, bool& unsettled);
    // The next outlet of the iteration from the recorded passes; `followResidual`: an estimate
    // back up towards the inlet where the last balance lies further down, with no residuals of
    // both signs yet, gives way to the balance's outlet.
    void NextOutletEstimate(int Y, bool followResidual);
    bool EvaporatingZone();
    bool StorePassOne();
    bool EndOfPass(int X, bool& leave);
    void Finish();
    bool FinishCurrent();
    // The dew temperature the rating ends at against the window of check values 10 and 11.
    bool FoundDewWithinWindow();
    // The bubble temperature, dew pressure, inlet quality and the enthalpies of the properties
    // record, taken into the refrigerant's conditions.
    void TakeRefrigerantStates();
    bool FinishEarlier();
    // The temperature program judged against the reachable correction factor (severity: the outer
    // pass reached), unless the refrigerant's temperature falls along the tubes; false where that
    // judgement blocks.
    bool TFactorChecked();
    void WriteZoneBlock(bool converged, double Tdew);
    bool ConvergedBlock(bool warnings);
    bool ShellSideBlock(double tBulk, double tWall, bool second);
    void VelocityWarnings(double v, bool earlierRules);

    cSTEvapInside& self_;
    const bool current_;

    // Records of the rating.
    tRefConditions ref_;
    tBrineConditions brine_;
    tRefPhysProps refProps_;
    tRefPhysProps brineProps_;
    std::vector<double> suphZone_ = std::vector<double>(suph::kSize, 0.0);
    std::vector<double> evapStart_ = std::vector<double>(kEvapStartSize, 0.0);

    // Set-up values.
    int32_t brineCode_ = 0;
    double oilFraction_ = 0;
    double refin_ = 0, refout_ = 0;
    int16_t laterCase_ = 1;
    int16_t arrangement_ = 0;
    bool cc_ = false;
    bool finned_ = false;
    bool noSearch_ = false;
    bool singlePass_ = false;
    double vLow_ = 8, vHigh_ = 17, vMin_ = 0, vMax_ = 0;
    double fc_ = 0, fK_ = 0, fSize_ = 1, fLT_ = 1;
    float kLT_ = 1;
    double bendRatio_ = 0, surfaceRatio_ = 0, foulingExcess_ = 0;
    std::string setAside_;

    // Operating point.
    double Qreq_ = 0, Tbi_ = 0, Tbog_ = 0;
    double Q_ = 0, Tbo_ = 0, Tbc_ = 0, Td_ = 0, T0_ = 0, T0first_ = 0, Te_ = 0, Tb_ = 0;
    double xin_ = 0;
    bool ft_ = false;
    int16_t crossCount_ = 0;  // W5533 counter
    int16_t velocityCount_ = 0;
    // The first middle pass of the outlet iteration and its retry from that pass made again.
    FirstPassRemake firstPass_;
    double enthalpyRatio_ = 0;

    // Zone results of the latest try.
    double m_ = 0, G_ = 0, Qsh_ = 0, Ash_ = 0, Lsh_ = 0, dpSh_ = 0, Ush_ = 0, lmtdSh_ = 0;
    double alfaISh_ = 0, alfaESh_ = 0, Lev_ = 0, Aev_ = 0;
    // Evaporating zone of the latest pass.
    double dTm_ = 0, F_ = 1, Tmb_ = 0, Tw_ = 0, alfaI_ = 0, alfaE_ = 0, fCap_ = 1, U_ = 0, Qev_ = 0;
    float qo_ = 0;  // heat flux of the outer base surface, kW/m2

    // The side of the model's switches a pass lies on: the refrigerant's temperature falling along
    // the tubes, and the Reynolds numbers of the liquid and of the vapour flowing alone in the
    // friction steps of the two-phase pressure drop.
    struct PassSwitches {
        bool falling = false;
        AloneReynolds alone;
    };
    PassSwitches SwitchesOfPass() const;
    struct ScannedOutlet {
        double t, residual;
        PassSwitches switches;
    };
    // The item of a block where the outlet's bracket closed on a jump between passes that lie on
    // the two sides of one of those switches (`low`, `high`); W5537 where they lie on one side.
    static const char* JumpItem(const PassSwitches& low, const PassSwitches& high);
    // Whether `item` (a JumpItem) names one of those switches; whether closedItem_ does.
    static bool NamesSwitch(std::string_view item);
    bool ClosedOnSwitch() const;

    // Histories, element k for pass k (0 unused).
    std::vector<double> hTbo_, hTbc_, hResidual_, hQ_, hDeviation_;
    std::vector<PassSwitches> hSwitches_;
    // The item a bracket that closed without settling blocks with (JumpItem).
    const char* closedItem_ = "W5537";
    // The list as it stood before NoOutletBelowInlet blocked (empty where it did not).
    std::optional<std::string> listBeforeNoOutlet_;
    // The status and list of the first block of a first pass whose balance passed the freezing point.
    std::optional<std::pair<int32_t, std::string>> firstPassBlock_;
    std::vector<double> hTd_, hTn_;

    // The search.
    int X_ = 0;
    bool converged_ = false;
    bool estimated_ = false;
    double Tn_ = 0, Tf_ = 0;
};

}  // namespace meridel
