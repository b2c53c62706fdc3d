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

double OutletBisection::Below(double estimate) {
    active_ = true;
    hi_ = std::fmin(hi_, estimate);
    settled_ = false;
    return (lo_ + hi_) / 2;
}

double OutletBisection::Start() {
    active_ = true;
    settled_ = false;
    return (lo_ + hi_) / 2;
}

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
