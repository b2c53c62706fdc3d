// The liquid pressures the passes of an in-tube condenser start from.
//
// Each pass rates the tubes from the pressure at which the liquid leaves (the refrigerant's mass
// flow follows the liquid's enthalpy there) and gives a new outlet pressure, from which the next
// pass starts.  The outlet pressure falls as the pressure started from rises (a warmer liquid, a
// larger mass flow, a larger drop), so the passes alternate about the pressure that gives itself
// back.  Where the two-phase drop jumps with the mass flow (a boundary of its flow patterns), no
// pressure gives itself back: the passes alternate between the two sides without closing in, and
// which side the last pass stood on depended on the number of passes, the capacity with it.
//
// Once a pass's residual (outlet minus start) has changed sign and kept more than half its size,
// the next start halves the bracket the passes found instead, until the bracket is narrower than
// kWidth of the pressure: the pressure halved to then stands as the outlet, at a jump the point
// where the drop's two sides meet, so that the outlet follows the inputs continuously.
#pragma once

#include <cmath>

namespace meridel {

class PressurePasses {
  public:
    // The width of the bracket at which the halving stops, as a share of the pressure, and the most
    // halvings after the passes that came before.
    static constexpr double kWidth = 1e-4;
    static constexpr int kMaxHalvings = 20;

    // The pressure the next pass starts from, after a pass that started from `from` and left the
    // liquid at `outlet`.
    double Next(double from, double outlet) {
        const double residual = outlet - from;
        if (residual > 0) {
            lo_ = hasLo_ ? std::fmax(lo_, from) : from;
            hasLo_ = true;
        } else {
            hi_ = hasHi_ ? std::fmin(hi_, from) : from;
            hasHi_ = true;
        }
        if (!halving_ && hasPrevious_ && hasLo_ && hasHi_ && (residual > 0) != (previous_ > 0) &&
            std::fabs(residual) > std::fabs(previous_) / 2)
            halving_ = true;
        previous_ = residual;
        hasPrevious_ = true;
        return halving_ ? (lo_ + hi_) / 2 : outlet;
    }
    bool Halving() const { return halving_; }
    // The halving has narrowed the bracket to within kWidth of `pressure`.
    bool Closed(double pressure) const { return halving_ && hi_ - lo_ < kWidth * pressure; }

  private:
    double lo_ = 0, hi_ = 0, previous_ = 0;
    bool hasLo_ = false, hasHi_ = false, hasPrevious_ = false, halving_ = false;
};

}  // namespace meridel
