/*
 * Picks the next guess of an iteration from the histories of its earlier passes, and judges when
 * to stop or hold a guess back. A guess comes from two passes whose residuals bracket 0 where
 * there are such passes, otherwise from a secant or a mean. Nothing is kept between calls, so the
 * caller must have filled the histories up to pass n.
 */
#include "estimators.h"

#include <algorithm>
#include <cmath>

#include "basic/checked.h"

namespace folquin {

using basic::At;
using basic::Checked;

void BisectBestBracket(int16_t n, const PassHistory& A, const PassHistory& B, const PassHistory& R, double& u,
                       double& v) {
    auto firstPassRule = [&](int16_t k) { v = Checked((At(A, k) + At(B, k)) / 2); };
    if (n == 1) return firstPassRule(1);
    const calc::Bracket b = calc::FindBestBracket(R, 1, n);
    if (b.found()) {
        u = Checked((At(A, b.plus) + At(A, b.minus)) / 2);
        v = Checked((At(B, b.plus) + At(B, b.minus)) / 2);
        return;
    }
    if (At(R, n - 1) == At(R, n)) return firstPassRule(n);
    v = Checked(calc::SecantToZero(n, B, R, At(B, n)));
}

double InterpolateBestBracket(int16_t n, const PassHistory& X, const PassHistory& R, double lastValue) {
    return calc::InterpolateBestBracket(n, X, R, Checked((At(X, n) + lastValue) / 2));
}

bool IsIterationDone(int16_t n, bool counterCurrent, double Ta, double Tx, double Tb) {
    if (n < 2) return false;
    return (counterCurrent ? Ta : Tb) - Tx <= 0;
}

double KeepBelowLimit(bool counterCurrent, double x, double lower, double limitA, double limitB) {
    // With limitA 40, an x of 44 becomes 40 - 4 / 2 = 38.
    if (counterCurrent && x >= limitA) return Checked(limitA - std::fabs(x - limitA) / 2);
    if (!counterCurrent && x >= limitB) return Checked(limitB - (limitB - lower) / 2);
    return x;
}

namespace {

// The last three entries of a history change direction.
bool TurnedOver(int16_t n, const PassHistory& Y) {
    // A repeated value makes the product 0 and does not count as a turn.
    return (At(Y, n) - At(Y, n - 1)) * (At(Y, n - 1) - At(Y, n - 2)) < 0;
}

}  // namespace

double GetDampedEstimate(int16_t n, const PassHistory& X, const PassHistory& P, double newValue) {
    if (n > 2 && (TurnedOver(n, X) || TurnedOver(n, P))) {
        // For 50, 52, 51 the result is (50 + 52) / 2 = 51, and newValue is ignored.
        const auto [lo, hi] = std::minmax({At(X, n - 2), At(X, n - 1), At(X, n)});
        return Checked((lo + hi) / 2);
    }
    return Checked((At(X, n) + newValue) / 2);
}

}  // namespace folquin
