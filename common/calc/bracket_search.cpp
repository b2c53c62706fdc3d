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

}  // namespace calc
