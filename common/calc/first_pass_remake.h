// The first pass of an outlet iteration of the secondary fluid and the capacity its balance
// carries.  The outlet iterations of both modules rate each pass at a capacity that sizes the
// refrigerant side; the pass's secondary-fluid balance takes the capacity it rated, `rated`, from
// `inlet` to `balance`.  DutyAtOutlet serves every such iteration; the first pass made again
// (FirstPassRemake) the DX evaporator in the tubes and the condenser outside them.  The heat-pump
// condenser and the desuperheater in the tubes keep their first pass as it is: an iteration of
// theirs that does not settle is made again by halving the outlet's range (OutletBisection).
#pragma once

#include <cmath>

#include "basic/checked.h"

namespace calc {

// The capacity that balance carries with the fluid's outlet at `outlet` (the fluid's properties
// those of the pass): `rated` scaled by the outlet's share of the balance's span.  A balance that
// leaves the fluid at its inlet (a duty too small to move the fluid's temperature written as a
// Single) has no span to scale by: the capacity rated stands.
inline double DutyAtOutlet(double inlet, double outlet, double balance, double rated) {
    if (balance == inlet) return rated;
    return basic::Div((outlet - inlet) * rated, balance - inlet);
}

// Whether `sized`, the capacity that sized the refrigerant side of the pass, is the one that balance
// carries at the pass's assumed `outlet`, within `tolerance` (K) on that outlet: only such a pass's
// residual belongs to a state of the fluid's flow.  The outlet at which the balance carries `sized`
// lies at inlet + (balance - inlet) * sized / rated; its distance from `outlet` is compared times
// `rated`, so that no capacity divides.  With the balance at the inlet the sized capacity is carried
// only by an outlet at the inlet.
inline bool SizedAtItsBalance(double inlet, double outlet, double balance, double rated, double sized,
                              double tolerance) {
    return std::fabs((outlet - inlet) * rated - (balance - inlet) * sized) < tolerance * std::fabs(rated);
}

// The first pass of an outlet iteration sizes the refrigerant side at the required capacity, which
// the secondary fluid's flow need not carry: the residual of such a pass belongs to no state of that
// flow.  Each iteration's first attempt keeps its own rule for that pass (the DX evaporator makes it
// again at its balance's capacity where its residual meets the test, the condenser takes it as it
// is), so that every iteration that settles stays as it is.  An attempt that ends
// without settling, whose first pass its balance did not carry and which did not make that pass again, is
// made once more from the start, its first pass made again at the capacity its balance carries at
// the same outlet (DutyAtOutlet) whatever its residual.  One object serves both attempts.
class FirstPassRemake {
  public:
    // The first pass of an attempt, sized at `sized` and rated at `rated`, its balance taking the
    // fluid from `inlet` to `balance` for the assumed `outlet`; `firstAttemptRule`: whether the
    // iteration's own rule would make it again on the first attempt.  Whether it is made again now:
    // on the first attempt where that rule holds, on the retry wherever, and only where its balance
    // does not carry `sized` within `tolerance` (K) on the outlet; at most once per attempt.
    bool Remake(bool firstAttemptRule, double inlet, double outlet, double balance, double rated,
                double sized, double tolerance) {
        if (remade_) return false;
        first_ = {inlet, outlet, balance, rated, sized, tolerance};
        recorded_ = true;
        if (!firstAttemptRule && !retry_) return false;
        remade_ = !Carried();
        return remade_;
    }
    // After an attempt ended without settling: whether the iteration is made again from the start
    // as the retry; false on the retry itself, without a first pass, after a first pass made
    // again, or where the first pass's balance carried its sizing capacity.
    bool RetryAfterUnsettled() {
        if (!recorded_ || retry_ || remade_ || Carried()) return false;
        retry_ = true;
        return true;
    }
    bool Retrying() const { return retry_; }

  private:
    struct Pass {
        double inlet, outlet, balance, rated, sized, tolerance;
    };
    bool Carried() const {
        return SizedAtItsBalance(first_.inlet, first_.outlet, first_.balance, first_.rated, first_.sized,
                                 first_.tolerance);
    }

    Pass first_{};
    bool recorded_ = false, retry_ = false, remade_ = false;
};

// An outlet iteration with its first pass kept by `first`, started afresh: `attempt()` makes the
// iteration from its start; where it ended without settling from a first pass its balance did not
// carry (RetryAfterUnsettled), `restart()` sets back what the attempt changed (the iteration's
// estimates and the warning list) and the iteration is made once more, its first pass made again.
// Whether the last attempt settled.
template <class Attempt, class Restart>
bool AttemptWithFirstPassRemade(FirstPassRemake& first, Attempt&& attempt, Restart&& restart) {
    first = {};
    if (attempt()) return true;
    if (!first.Retrying()) return false;
    restart();
    return attempt();
}

}  // namespace calc
