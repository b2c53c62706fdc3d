// The DX outlet iteration's last resort: where its 41 passes kept one residual sign, the outlet's
// whole range rated at fixed steps, the balance looked for between the steps whose residuals
// change sign, or at the step that came closest to it.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "basic/checked.h"
#include "calc/settled_outlet.h"
#include "calc/status.h"
#include "evap_rating.h"
#include "iteration_aids.h"

namespace meridel {

namespace {

using basic::At;

// Golden-section steps towards the smallest residual where no step's residual changes sign.
constexpr int kClosestSteps = 12;
// The golden section's ratio.
constexpr double kGolden = 0.6180339887498949;

}  // namespace

bool EvapRatingEngine::ResidualsOfOneSign(int last) const {
    bool positive = false, negative = false;
    for (int Y = 2; Y <= last; ++Y) (At(hResidual_, Y) < 0 ? negative : positive) = true;
    return !(positive && negative);
}

bool EvapRatingEngine::RateOutletSettled(double t, bool held, ScanCarry& carry, double& checkedQ,
                                         std::optional<ScannedOutlet>& rated, bool& settled) {
    // A step that does not settle only looks for the balance: its status, warnings, velocities and
    // temperature crosses count for no state the iteration settles on.
    const Mark before = Marked();
    const double tolerance = SettleTolerance();
    rated.reset();
    Q_ = DutyAtOutlet(Tbi_, t, carry.balance, carry.Q);
    // Tries that held the outlet away from `t` (above the evaporation start that the duty sized
    // there leaves) rated another outlet at another duty, scaled down from one the outlet named
    // could not take: unless `held`, such a state counts for no step, even where it settles (a
    // balance next to the inlet, beside the one of the largest duty the steps lead to).
    const auto named = [&] { return held || std::fabs(Tbo_ - t) <= kTryStep; };
    double previous = 0;
    for (int k = 1; k <= kRangeScanRatings; ++k) {
        Tbo_ = t;
        if (!RateHeldPass(checkedQ)) {
            // A state of the range the iteration never reached blocks nothing: the step is left
            // out.  A failure of a routine stands.
            if (lngErr != calc::kBlocking) return false;
            Restore(before);
            return true;
        }
        carry = {Q_, Tbc_};
        const double residual = Tbc_ - Tbo_;
        // The state a rating hands to the next settles over the ratings: a residual is taken once
        // it has changed by less than the tolerance since the rating before.
        const bool steady = k > 1 && std::fabs(residual - previous) < tolerance;
        previous = residual;
        if (steady && named() && calc::SettledOutlet(Tbi_, Tbo_, Tbc_, tolerance)) {
            rated = ScannedOutlet{t, residual, SwitchesOfPass()};
            Tbo_ = (Tbo_ + Tbc_) / 2;
            settled = true;
            return true;
        }
        if (steady) break;
        // The next rating is sized at the duty the latest one's balance gives at the outlet.
        Q_ = DutyAtOutlet(Tbi_, t, Tbc_, Q_);
    }
    // A state held away is left out, as where the model blocked.
    if (named()) rated = ScannedOutlet{t, previous, SwitchesOfPass()};
    Restore(before);
    return true;
}

bool EvapRatingEngine::SettleOverOutletRange(ScanCarry carry, double& checkedQ, bool& settled) {
    // The outlets rated as named first: a held state's residual, taken as its step's, stands for an
    // outlet it was not rated at, and can bracket a balance nearer the inlet than the one of the
    // largest duty.  Where they hold no balance, the range is looked at again as before, the held
    // states counting (they lead to balances the named outlets miss): over the same range, from the
    // same balance, ending in the same item.
    const double coldest = OutletRangeColdest();
    const char* const item = closedItem_;
    if (!ScanOutletRange(carry, coldest, false, checkedQ, settled)) return false;
    // A bracket of named outlets that closed on a switch of the model is the verdict: the residual
    // jumps there, and a held state beyond it is no balance of the exchanger.
    if (settled || ClosedOnSwitch()) return true;
    closedItem_ = item;
    return ScanOutletRange(carry, coldest, true, checkedQ, settled);
}

bool EvapRatingEngine::ScanOutletRange(ScanCarry carry, double coldest, bool held, double& checkedQ,
                                       bool& settled) {
    // The range the halving works in: from the refrigerant's coldest temperature to the inlet.
    const double span = Tbi_ - coldest;
    if (!(span > 0)) return true;

    // Whether the residuals of the outlets rated say that no outlet balances where they keep one
    // sign: the steps rated follow one another, and where the model blocked the steps beyond them
    // at an end of the range, the residual grows towards that end (a balance there would need it to
    // turn back among states the model refuses).
    bool everyRated = true;
    std::vector<ScannedOutlet> steps;
    int first = 0, last = 0;
    // The range's cold end is rated first, at the lowest outlet an estimate is held at: a balance
    // next to the evaporation start, where the capacity climbs steeply from nothing, lies below the
    // first equal step (the inlet's end is left out: every residual vanishes there with the duty).
    const bool coldEnd = span / kRangeScanSteps > kOutletMargin;
    // Every outlet rated that did not settle set the status, list and counts back to these.
    const Mark start = Marked();
    for (int k = coldEnd ? 0 : 1; k < kRangeScanSteps; ++k) {
        const double t = k == 0 ? coldest + kOutletMargin : coldest + span * k / kRangeScanSteps;
        std::optional<ScannedOutlet> rated;
        const ScanCarry from = carry;
        if (!RateOutletSettled(t, held, carry, checkedQ, rated, settled)) return false;
        if (settled)
            return steps.empty() ||
                   SettleAtColdEdge(steps.back(), *rated, from, start, held, carry, checkedQ, settled);
        if (!rated) continue;
        if (steps.empty()) first = k;
        if (!steps.empty() && last != k - 1) everyRated = false;
        last = k;
        steps.push_back(*rated);
        // The first pair of steps whose residuals change sign holds the balance of the largest
        // duty: the steps nearer the inlet are not rated.
        if (steps.size() > 1 && (steps[steps.size() - 2].residual < 0) != (rated->residual < 0)) break;
    }
    if (steps.empty()) return true;
    const auto growsTowards = [&](size_t end, size_t inner) {
        return steps.size() > 1 && std::fabs(steps[end].residual) > std::fabs(steps[inner].residual);
    };
    if (first > 1 && !growsTowards(0, 1)) everyRated = false;
    if (last < kRangeScanSteps - 1 && !growsTowards(steps.size() - 1, steps.size() - 2)) everyRated = false;

    // The pair of steps whose residuals change sign at the coldest outlet: the balance of the
    // largest duty the range holds (a second balance nearer the inlet carries the duty of a
    // refrigerant flow too small to wet the tubes, on a branch whose capacity falls as the flow rises).
    std::optional<std::pair<ScannedOutlet, ScannedOutlet>> bracket;
    for (size_t i = 1; i < steps.size() && !bracket; ++i)
        if ((steps[i - 1].residual < 0) != (steps[i].residual < 0))
            bracket = std::pair{steps[i - 1], steps[i]};

    if (!bracket) {
        // No step changes sign: the residual is looked for at its smallest, between the steps on
        // either side of the step that came closest, where it may reach the tolerance or change
        // sign.
        size_t c = 0;
        for (size_t i = 1; i < steps.size(); ++i)
            if (std::fabs(steps[i].residual) < std::fabs(steps[c].residual)) c = i;
        double a = c > 0 ? steps[c - 1].t : coldest, b = c + 1 < steps.size() ? steps[c + 1].t : Tbi_;
        // The outlets rated at `a` and `b`, on either side of the closest one (none at the range's
        // ends).
        std::optional<ScannedOutlet> colderRated = c > 0 ? std::optional{steps[c - 1]} : std::nullopt;
        std::optional<ScannedOutlet> warmerRated =
            c + 1 < steps.size() ? std::optional{steps[c + 1]} : std::nullopt;
        ScannedOutlet closest = steps[c];
        const double sign = closest.residual < 0 ? -1.0 : 1.0;
        for (int k = 1; k <= kClosestSteps && !bracket; ++k) {
            // The larger of the two parts beside the closest outlet is tried.
            const double t = closest.t - a > b - closest.t ? closest.t - (1 - kGolden) * (closest.t - a)
                                                           : closest.t + (1 - kGolden) * (b - closest.t);
            std::optional<ScannedOutlet> rated;
            const ScanCarry from = carry;
            if (!RateOutletSettled(t, held, carry, checkedQ, rated, settled)) return false;
            // The colder outlet rated beside the one tried, which did not settle.
            const std::optional<ScannedOutlet> colder = t > closest.t ? std::optional{closest} : colderRated;
            if (settled)
                return !colder ||
                       SettleAtColdEdge(*colder, *rated, from, start, held, carry, checkedQ, settled);
            if (!rated) {
                everyRated = false;
                break;
            }
            if (rated->residual * sign < 0) {
                // The residual changed sign on both sides of the outlet tried: the balance of the
                // largest duty is the one where it falls with the outlet (positive on the colder
                // side), as at the balance the passes seek.
                const std::optional<ScannedOutlet> warmer =
                    t > closest.t ? warmerRated : std::optional{closest};
                const std::optional<ScannedOutlet>& other = sign > 0 ? colder : warmer;
                bracket = std::pair{other ? *other : closest, *rated};
            } else if (std::fabs(rated->residual) < std::fabs(closest.residual)) {
                if (rated->t < closest.t) {
                    b = closest.t;
                    warmerRated = closest;
                } else {
                    a = closest.t;
                    colderRated = closest;
                }
                closest = *rated;
            } else if (rated->t < closest.t) {
                a = rated->t;
                colderRated = rated;
            } else {
                b = rated->t;
                warmerRated = rated;
            }
        }
        // The residual keeps its sign over the whole range, the balance nowhere met within the
        // tolerance: no outlet balances the exchanger.
        if (!bracket) {
            if (everyRated) closedItem_ = "W5616";
            return true;
        }
    }

    // Halved between the two outlets, each estimate rated until steady, until a pass settles or the
    // bracket closes on a jump.
    ScannedOutlet lo = bracket->first, hi = bracket->second;
    for (int k = 1; k <= kMaxHalving; ++k) {
        if (std::fabs(hi.t - lo.t) <= kClosedBracket) {
            closedItem_ = JumpItem(lo.switches, hi.switches);
            return true;
        }
        std::optional<ScannedOutlet> rated;
        const ScanCarry from = carry;
        if (!RateOutletSettled((lo.t + hi.t) / 2, held, carry, checkedQ, rated, settled)) return false;
        if (settled)
            return SettleAtColdEdge(lo.t < hi.t ? lo : hi, *rated, from, start, held, carry, checkedQ,
                                    settled);
        if (!rated) return true;
        ((rated->residual < 0) == (lo.residual < 0) ? lo : hi) = *rated;
    }
    return true;
}

bool EvapRatingEngine::SettleAtColdEdge(const ScannedOutlet& colder, const ScannedOutlet& at, ScanCarry from,
                                        const Mark& start, bool held, ScanCarry& carry, double& checkedQ,
                                        bool& settled) {
    // Every state whose residual lies within the tolerance is a balance; where the residual runs
    // flat (next to a bend of the coefficients), they span kelvins and tens of percent of the duty,
    // and the first one a step or a halving meets is as good as any.  The balance of the largest
    // duty is the coldest: the outlets between the colder one that did not settle and the one that
    // did are halved to a tenth of the tolerance, and the coldest that settles is rated again from
    // the balance it was rated from.
    const double width = SettleTolerance() / 10;
    double c = colder.t, s = at.t;
    ScannedOutlet edge = at;
    ScanCarry edgeFrom = from;
    // The states rated on the two sides of the bracket, where the warmer one is past the tolerance
    // the other way (no state within it between them).
    std::optional<ScannedOutlet> colderSide = colder, crossed;
    Restore(start);
    for (int k = 1; k <= kMaxHalving && std::fabs(s - c) > width; ++k) {
        const double t = (c + s) / 2;
        const ScanCarry probeFrom = carry;
        std::optional<ScannedOutlet> rated;
        bool there = false;
        if (!RateOutletSettled(t, held, carry, checkedQ, rated, there)) return false;
        Restore(start);
        if (there) {
            edge = *rated;
            edgeFrom = probeFrom;
            s = t;
            crossed.reset();
        } else if (!rated || (rated->residual < 0) == (colder.residual < 0)) {
            // Not yet within the tolerance (or a state the model refuses): the edge lies warmer.
            c = t;
            colderSide = rated;
        } else {
            // Past the tolerance the other way: the residual went through it colder.
            s = t;
            crossed = rated;
        }
    }
    // The residual jumped through the tolerance colder than every state that settles, at a switch
    // of the model: the balance of the largest duty lies at that jump, and the block names it.
    if (crossed && colderSide) {
        if (const char* const jump = JumpItem(colderSide->switches, crossed->switches); NamesSwitch(jump)) {
            closedItem_ = jump;
            settled = false;
            return true;
        }
    }
    carry = edgeFrom;
    std::optional<ScannedOutlet> rated;
    settled = false;
    if (!RateOutletSettled(edge.t, held, carry, checkedQ, rated, settled)) return false;
    if (settled || edge.t == at.t) return true;
    // Rated again, the edge's last rating missed the tolerance: the outlet that settled first stands.
    carry = from;
    return RateOutletSettled(at.t, held, carry, checkedQ, rated, settled);
}

}  // namespace meridel
