#include "bracket_search.h"

#include <cmath>

#include "basic/checked.h"

namespace calc {

using basic::At;

Bracket FindBestBracket(const PassHistory& r, int16_t first, int16_t n) {
    Bracket b;
    double smallestPositive = 1e35, largestNegative = -1e35;
    for (int16_t k = first; k <= n; ++k) {
        const double rk = At(r, k);
        if (rk >= 0) {
            if (rk < smallestPositive) {
                smallestPositive = rk;
                b.plus = k;
            }
        } else if (rk > largestNegative) {
            largestNegative = rk;
            b.minus = k;
        }
    }
    return b;
}

double InterpolateBestBracket(int16_t n, const PassHistory& x, const PassHistory& r, double fallback) {
    if (n < 2) return fallback;
    const Bracket b = FindBestBracket(r, 2, n);
    if (!b.found()) return fallback;
    const double rPlus = At(r, b.plus), wMinus = std::fabs(At(r, b.minus));
    return basic::Div(wMinus * At(x, b.plus) + rPlus * At(x, b.minus), wMinus + rPlus);
}

double SecantToZero(int16_t n, const PassHistory& x, const PassHistory& r, double fallback) {
    const double rn = At(r, n), rPrevious = At(r, n - 1);
    if (rPrevious == rn) return fallback;
    return At(x, n) - rn * basic::Div(At(x, n - 1) - At(x, n), rPrevious - rn);
}

Bracket LatestBracket(const PassHistory& r, int16_t n) {
    Bracket b;
    for (int16_t k = n; k >= 1 && !b.found(); --k) {
        if (At(r, k) >= 0 && b.plus == 0) b.plus = k;
        if (At(r, k) < 0 && b.minus == 0) b.minus = k;
    }
    return b;
}

std::optional<double> HalvedLatestBracket(int16_t n, const PassHistory& x, const PassHistory& r) {
    const Bracket b = LatestBracket(r, n);
    if (!b.found()) return std::nullopt;
    return (At(x, b.plus) + At(x, b.minus)) / 2;
}

double UntriedEstimate(int16_t n, const PassHistory& x, const PassHistory& r, double estimate) {
    constexpr double kSameEstimate = 1e-6;
    bool tried = false;
    for (int16_t k = 1; k <= n && !tried; ++k) tried = std::fabs(At(x, k) - estimate) < kSameEstimate;
    if (!tried) return estimate;
    return HalvedLatestBracket(n, x, r).value_or(estimate);
}

double HalvedBestBracket(int16_t n, const PassHistory& x, const PassHistory& r) {
    const Bracket b = FindBestBracket(r, 2, n);
    return (At(x, b.plus) + At(x, b.minus)) / 2;
}

std::optional<double> HalvedAboveLimit(int16_t n, const PassHistory& x, const PassHistory& r, double limit) {
    double plus = 0;
    bool found = false;
    for (int16_t k = 1; k <= n; ++k)
        if (At(r, k) >= 0 && At(x, k) > limit && (!found || At(x, k) < plus)) {
            plus = At(x, k);
            found = true;
        }
    if (!found) return std::nullopt;
    double minus = limit;
    for (int16_t k = 1; k <= n; ++k)
        if (At(r, k) < 0 && At(x, k) > minus && At(x, k) < plus) minus = At(x, k);
    const double half = (minus + plus) / 2;
    if (!(half > limit)) return std::nullopt;
    return half;
}

}  // namespace calc
