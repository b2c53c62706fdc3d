/*
 * Picks the next outlet estimate and its duty from the passes rated so far. Step interpolates
 * until an estimate leaves the bracket, then halves the range; once active_ is set, no later step
 * interpolates again. Carried must have been called before a halving step, because DutyAt scales
 * the duty it stored.
 */
#include "outlet_bisection.h"

#include <cmath>

#include "basic/checked.h"

namespace meridel {

using basic::At;

double OutletBisection::DutyAt(double outlet) const {
    return DutyAtOutlet(lower_, outlet, lastBalance_, lastQ_);
}

void OutletBisection::Step(int16_t n, const PassHistory& balance, const PassHistory& outlet,
                           const PassHistory& residual, const PassHistory& duty, double glide,
                           double& estimate, double& Q) {
    if (!active_) {
        if (!fromStart_) {
            double calculated = At(balance, n);
            InterpolateZeroResidual(n, balance, outlet, residual, calculated, estimate, false, glide);
            if (Inside(estimate)) {
                Q = DutyAtOutlet(lower_, estimate, At(balance, n), At(duty, n));
                return;
            }
        }
        estimate = Start();
    } else {
        estimate = Next(estimate, At(residual, n));
    }
    Q = DutyAt(estimate);
}

void OutletBisection::Rated(double outlet, double residual) {
    if (!recorded_) {
        highestAbove_ = lower_;
        lowestBelow_ = upper_;
        recorded_ = true;
    }
    if (residual >= 0)
        highestAbove_ = std::fmax(highestAbove_, outlet);
    else
        lowestBelow_ = std::fmin(lowestBelow_, outlet);
}

// An end moves only if the range stays open: with hi_ lowered to 60, a recorded 65 is ignored as
// lower end.
void OutletBisection::NarrowToRecorded() {
    if (!recorded_ || active_) return;
    if (highestAbove_ < hi_) lo_ = std::fmax(lo_, highestAbove_);
    if (lowestBelow_ > lo_) hi_ = std::fmin(hi_, lowestBelow_);
}

double OutletBisection::Below(double estimate) {
    hi_ = std::fmin(hi_, estimate);
    NarrowToRecorded();
    active_ = true;
    settled_ = false;
    return (lo_ + hi_) / 2;
}

double OutletBisection::Start() {
    NarrowToRecorded();
    active_ = true;
    settled_ = false;
    return (lo_ + hi_) / 2;
}

// The first call returns the same estimate for its second rating; the next one halves. In 20 to
// 60, a residual of +2 at 40 raises lo_ to 40 and gives 50.
double OutletBisection::Next(double estimate, double residual) {
    if (!settled_) {
        settled_ = true;
        return estimate;
    }
    (residual >= 0 ? lo_ : hi_) = estimate;
    settled_ = false;
    return (lo_ + hi_) / 2;
}

}  // namespace meridel
