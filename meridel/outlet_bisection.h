// The outlet iteration of the heated secondary fluid in the in-tube ratings (desuperheater and
// heat-pump condenser): the zero-residual interpolation kept inside the outlet's bracket by a
// halving of the range.
//
// The outlet lies above the secondary fluid's inlet and below the refrigerant that heats it.
// Near the inlet the exchanger transfers more than the secondary fluid takes up (a positive
// residual, balance outlet minus estimate), near the refrigerant temperature less (a negative
// one), so the outlet that balances lies between.  Once the zero-residual interpolation throws an
// estimate beyond either end, where the duty and the mass flow turn negative or a temperature
// difference vanishes, the estimates halve the part of the range known to hold the balance
// instead.  Each estimate of the halving is rated twice, so that what a pass hands to the next
// (a wall temperature, the duty the zones start from) belongs to it, and its residual of the
// second pass tells which half holds the balance.
#pragma once

#include <cstdint>

#include "iteration_aids.h"

namespace meridel {

class OutletBisection {
  public:
    // The bracket: the secondary fluid's inlet and the refrigerant temperature it may not reach.
    OutletBisection(double inlet, double upper) : lower_(inlet), upper_(upper), lo_(inlet), hi_(upper) {}
    bool Inside(double t) const { return t > lower_ && t < upper_; }
    bool Active() const { return active_; }
    // The halving from the first step on, without the interpolation before it.
    void HalveFromStart() { fromStart_ = true; }
    // Whether the halving has closed the part of the range that holds the balance to within
    // `width` (K): its residual changes sign there, however near the estimates come.
    bool Closed(double width) const { return active_ && hi_ - lo_ <= width; }
    // The two ends of the part of the range the halving holds the balance in.
    double Low() const { return lo_; }
    double High() const { return hi_; }

    // A pass whose duty the tubes carried: its duty and its balance outlet without the limit of
    // parallel flow.
    void Carried(double Q, double balance) {
        lastQ_ = Q;
        lastBalance_ = balance;
    }
    // A pass rated at `outlet` with `residual` (balance outlet minus estimate).  Once such passes
    // are recorded, the halving starts from the bracket they give: from the highest outlet whose
    // residual was not below 0 to the lowest above it whose residual was (or the refrigerant, or an
    // estimate the model could not carry), so that it settles on the balance the passes led to,
    // not on another one further down where the model's capacity jumps (a dry zone that switches
    // off).
    void Rated(double outlet, double residual);
    // The duty the secondary fluid takes up at `outlet` by the balance of the last pass carried, so
    // that each residual belongs to its estimate alone.
    double DutyAt(double outlet) const;

    // The next estimate after pass n, whose residual missed the tolerance, and the duty to rate it
    // with.  Before the halving: the zero-residual interpolation of the histories (outlet
    // estimates, balance outlets, residuals), its duty scaled from pass n's duty and balance; the
    // halving starts when that estimate leaves the bracket, or at once after HalveFromStart.  The
    // halving's estimates take their duty from DutyAt.
    void Step(int16_t n, const PassHistory& balance, const PassHistory& outlet, const PassHistory& residual,
              const PassHistory& duty, double glide, double& estimate, double& Q);

    // The estimate after a pass whose duty the tubes could not carry: the balance lies below it,
    // and the halving starts if it has not.
    double Below(double estimate);

  private:
    double Start();
    // The halving's bracket narrowed to the recorded passes.
    void NarrowToRecorded();
    double Next(double estimate, double residual);

    double lower_, upper_, lo_, hi_;
    double lastQ_ = 0, lastBalance_ = 0;
    // Of the passes recorded: the highest outlet whose residual was not below 0, and the lowest
    // whose residual was.
    double highestAbove_ = 0, lowestBelow_ = 0;
    bool recorded_ = false;
    bool active_ = false, settled_ = false, fromStart_ = false;
};

}  // namespace meridel
