// The best bracket of an iteration's residual history: the passes whose residuals lie nearest to
// zero on either side, and the interpolation between them.  The ratings of both modules use it
// to choose their next guess.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace calc {

// History of an iteration: element k belongs to pass k (element 0 is not used).
using PassHistory = std::vector<double>;

// Passes of the best bracket among passes first..n: `plus` has the smallest residual of at least
// 0 (a residual of exactly 0 counts as positive), `minus` the largest below 0; the earliest of
// equal residuals wins; 0 where that side has no pass.  An index outside the history raises
// Subscript out of range.
struct Bracket {
    int16_t plus = 0;
    int16_t minus = 0;
    bool found() const { return plus > 0 && minus > 0; }
};
Bracket FindBestBracket(const PassHistory& r, int16_t first, int16_t n);

// Linear interpolation of x to residual 0 between the best bracket of passes 2 to n (pass 1
// never counts); the fallback when one side is missing or n < 2.
double InterpolateBestBracket(int16_t n, const PassHistory& x, const PassHistory& r, double fallback);

// The x at which the line through passes n - 1 and n reaches residual 0; `fallback` where their
// residuals are equal and the line has no slope.  An iteration whose passes all lie on one side of
// residual 0 extrapolates them so to its root.
double SecantToZero(int16_t n, const PassHistory& x, const PassHistory& r, double fallback);

// The next estimate after passes 1 to n of an iteration on x with residuals r.  A bracket
// interpolation keeps the passes of the smallest residuals: where the residual hardly changes on
// one side it proposes an x already tried, and the iteration would repeat that pass to its end.
// Then the bracket of the latest passes on either side of residual 0 is halved instead; `estimate`
// otherwise, or where one side has no pass.
double UntriedEstimate(int16_t n, const PassHistory& x, const PassHistory& r, double estimate);

// The latest passes of 1 to n on either side of residual 0: at or above it, below it.
Bracket LatestBracket(const PassHistory& r, int16_t n);

// Half way between the x of the latest passes of 1 to n on either side of residual 0 (at or above
// it, below it): a bisection whose every new pass replaces the end of its own side.  Empty where
// one side has no pass.
std::optional<double> HalvedLatestBracket(int16_t n, const PassHistory& x, const PassHistory& r);

// Half way between the x of the best bracket of passes 2 to n (FindBestBracket), which must have
// both sides.
double HalvedBestBracket(int16_t n, const PassHistory& x, const PassHistory& r);

// The next estimate of a search on x whose estimate fell at or below `limit`, where x has no state
// and which it takes as an x whose residual lies below 0: half way between the smallest x of passes
// 1 to n with a residual of at least 0 and the largest of `limit` and the x of passes below it with
// a negative residual.  Empty where no pass above the limit has a residual of at least 0, or where
// the half-way x is not above the limit.
std::optional<double> HalvedAboveLimit(int16_t n, const PassHistory& x, const PassHistory& r, double limit);

}  // namespace calc
