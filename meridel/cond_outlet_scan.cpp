// The heat pump's water outlet iteration, where both of its attempts ended pressed against outlets
// the model refuses: the outlet's whole range rated at fixed steps, the balance looked for between
// the steps whose residuals change sign.
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "basic/checked.h"
#include "calc/first_pass_remake.h"
#include "calc/status.h"
#include "cond_rating.h"
#include "meridel/hp_rating_slots.h"

namespace meridel {

namespace {

using basic::At;
namespace cv = slots::hp_cv;
namespace zone = hpzone;

}  // namespace

bool CondRatingEngine::RateWaterOutletSettled(double t, WaterCarry& carry, std::optional<WaterStep>& rated,
                                              bool& settled) {
    // A step that does not settle only looks for the balance: its status and warnings count for no
    // state the iteration settles on.
    const int32_t statusBefore = lngErr;
    const std::string listBefore = sErrMsg;
    const double tolerance = Cv(cv::kOutletTTolerance);
    rated.reset();
    Q_ = calc::DutyAtOutlet(Twi_, t, carry.balance, carry.Q);
    double previous = 0;
    for (int k = 1; k <= kRangeScanRatings; ++k) {
        sErrMsg = listBefore;
        Tbo_ = t;
        const double sized = Q_;
        bool carried = false;
        bool answered = ZonesAndCoefficient();
        if (answered) {
            Q_ = Qc_ + At(zone_, zone::kDryQ);
            answered = WaterBalance(sized, carried);
        }
        if (!answered) {
            // A state of the range the iteration never reached blocks nothing: the step is left
            // out.  A failure of a routine stands.
            if (lngErr != calc::kBlocking) return false;
            lngErr = statusBefore;
            sErrMsg = listBefore;
            return true;
        }
        carry = {Q_, Tbal_};
        BalanceBelowLiquid(At(zone_, zone::kTbubOut));
        const double residual = Tbal_ - Tbo_;
        // The state a rating hands to the next settles over the ratings: a residual is taken once
        // it has changed by less than the tolerance since the rating before.
        const bool steady = k > 1 && std::fabs(residual - previous) < tolerance;
        previous = residual;
        if (steady && carried && std::fabs(residual) <= tolerance) {
            Q1_ = Q_;
            Tbo_ = (Tbo_ + Tbal_) / 2;
            settled = true;
            return true;
        }
        if (steady) break;
        // The next rating is sized at the duty the latest one's balance gives at the outlet.
        Q_ = calc::DutyAtOutlet(Twi_, t, Tbal_, Q_);
    }
    rated = WaterStep{t, previous, At(zone_, zone::kDryQ) > 0};
    lngErr = statusBefore;
    sErrMsg = listBefore;
    return true;
}

bool CondRatingEngine::SettleOverWaterRange(bool& settled, bool& closedOnSwitch) {
    // The range the halving works in: from the water's inlet to the vapour entering in counter-current
    // flow, to the liquid leaving in parallel flow.
    const double bottom = Twi_, span = (cc_ ? state_.dblTin : state_.dblTBub) - Twi_;
    if (!(span > 0)) return true;
    // The first pass's balance, at the entered outlet, sizes the first step.
    WaterCarry carry{At(hQ_, 1), At(hTbal_, 1)};
    using Bracket = std::pair<WaterStep, WaterStep>;
    std::optional<Bracket> bracket;
    const auto changesSign = [](const WaterStep& a, const WaterStep& b) {
        return (a.residual < 0) != (b.residual < 0);
    };

    // From the top of the range down: the first pair of steps whose residuals change sign holds the
    // balance of the largest duty, and the steps below it are not rated.  The lowest outlet the
    // model blocked above the highest step rated is kept: the range's wall.
    std::vector<WaterStep> steps;
    std::optional<double> wall;
    for (int k = kRangeScanSteps - 1; k >= 1 && !bracket; --k) {
        const double t = bottom + span * k / kRangeScanSteps;
        std::optional<WaterStep> rated;
        if (!RateWaterOutletSettled(t, carry, rated, settled)) return false;
        if (settled) return true;
        if (!rated) {
            if (steps.empty()) wall = t;
            continue;
        }
        if (!steps.empty() && changesSign(steps.back(), *rated)) bracket = Bracket{steps.back(), *rated};
        steps.push_back(*rated);
    }

    // The residual jumps where the dry zone switches on or off, and a balance of one side may lie
    // between a step and the switch.  The switch between an outlet with a dry zone and one without
    // is halved, until a rating beside it changes sign; closed on the switch with the residual of one
    // sign on both sides of it, the balance lies in the capacity's jump there.
    const auto acrossSwitch = [&](WaterStep upper, WaterStep lower) {
        for (int k = 1; k <= kMaxOutletHalvings && std::fabs(upper.t - lower.t) > kClosedOutletBracket; ++k) {
            std::optional<WaterStep> rated;
            if (!RateWaterOutletSettled((upper.t + lower.t) / 2, carry, rated, settled)) return false;
            if (settled || !rated) return true;
            WaterStep& side = rated->dry == upper.dry ? upper : lower;
            if (changesSign(side, *rated)) {
                bracket = Bracket{side, *rated};
                return true;
            }
            side = *rated;
        }
        closedOnSwitch = true;
        return true;
    };
    for (size_t i = 1; i < steps.size() && !bracket && !closedOnSwitch; ++i) {
        if (steps[i - 1].dry == steps[i].dry) continue;
        if (!acrossSwitch(steps[i - 1], steps[i])) return false;
        if (settled) return true;
    }
    // Between the highest step rated and the wall, the outlet is halved towards the wall: a change
    // of sign, or of the dry zone, on the way.
    if (!bracket && !closedOnSwitch && wall && !steps.empty()) {
        WaterStep top = steps.front();
        double blocked = *wall;
        for (int k = 1; k <= kMaxOutletHalvings && std::fabs(blocked - top.t) > kClosedOutletBracket; ++k) {
            std::optional<WaterStep> rated;
            if (!RateWaterOutletSettled((top.t + blocked) / 2, carry, rated, settled)) return false;
            if (settled) return true;
            if (!rated) {
                blocked = (top.t + blocked) / 2;
                continue;
            }
            if (rated->dry != top.dry) {
                if (!acrossSwitch(*rated, top)) return false;
                if (settled) return true;
                break;
            }
            if (changesSign(top, *rated)) {
                bracket = Bracket{top, *rated};
                break;
            }
            top = *rated;
        }
    }
    if (!bracket) return true;
    closedOnSwitch = false;

    // Halved between the two outlets, each estimate rated until steady, until a pass settles or the
    // bracket closes on a jump (the block stands).
    WaterStep a = bracket->first, b = bracket->second;
    for (int k = 1; k <= kMaxOutletHalvings; ++k) {
        if (std::fabs(a.t - b.t) <= kClosedOutletBracket) return true;
        std::optional<WaterStep> rated;
        if (!RateWaterOutletSettled((a.t + b.t) / 2, carry, rated, settled)) return false;
        if (settled || !rated) return true;
        ((rated->residual < 0) == (a.residual < 0) ? a : b) = *rated;
    }
    return true;
}

}  // namespace meridel
