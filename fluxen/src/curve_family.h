// A family of curves: property columns over T on each of a set of curves ordered by a key
// (the isobars of a single-phase grid, keyed by ln p; the concentrations of a brine).  Along
// a curve the interpolation is monotone cubic (Steffen) in T; across the curves it is the same
// through the four curves around the key (three or two at the edges of the family).  Two ways
// to go across:
//
// evaluate(): each curve covers a T range of its own, and one end of it moves with the key:
// the dew line below the vapour isobars, the freezing line below the concentrations of a
// brine.  A point near that end cannot be read at the same T on the neighbouring curves,
// because some of them do not reach there.  Curve j is therefore read at
//     T_j = T + (end_j - end) G,   G = g(u) r,   g(u) = (1 - u / W)^2 for u < W, 0 beyond,
// where end is the moving end at the asked key and u the distance of T from it: at the end
// every curve is read at its own end, from W on at T itself, and between the two the shift
// fades smoothly.  W is twice the spread of the ends over the four curves around the
// interval, which keeps every T_j inside its curve at the moving end; r = (distance of T
// from the fixed far end) / (distance of the moving end from it), where all curves share a
// far end (the highest T of a brine), keeps it inside at the far end too.  Given the
// saturated state at the asked key, the curves' own saturated states (at their moving ends)
// are swapped for it in proportion G: the vapour then joins the saturated state exactly at
// the dew line, and away from it (G = 0) the curves are interpolated as they stand.
//
// Where the high ends move with the key as well (the vapour isobars end a fixed superheat above
// their dew points), a point up to the high edge interpolated linearly between the two curves
// of its interval is answered: the curve that ends lower continues along its last slope.
//
// evaluateAtT(): the curves at the same T, closed by a node of the asked T on the line that
// ends them (the bubble point below the liquid isobars).  Liquid properties depend on T far
// more than on p, so across isobars at the same T is where they vary least.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "fluid_file.h"

namespace fluxen::detail {

class CurveFamily {
  public:
    // How a curve's rows are laid out: nodes are T[start[i] .. start[i+1]); the columns hold
    // the (transformed) values at the nodes.
    struct Input {
        std::vector<double> key;  // increasing
        std::vector<std::uint32_t> start;
        std::vector<double> T;
        std::vector<std::vector<double>> columns;
        std::vector<double> end;  // moving end of each curve (unused for empty curves)
        bool endIsLow = true;     // the moving end is the low-T end (else the high-T end)
        bool fixedFar = false;    // all curves share the T of their far end (evaluate())
        double step = 1;          // usual spacing of the nodes, K
    };

    static constexpr int kMaxColumns = 5;
    // Offsets of its arrays from the base tag: the scalars (flags, far end, step, key step and
    // the number of columns), the start of each curve's rows, the first value column.
    static constexpr std::uint32_t kTagScalars = 0, kTagStart = 2, kTagValues = 10;

    // Compiles the curves into data under tags from base; throws std::runtime_error when they
    // are malformed.
    static void compile(Input in, DataSet& out, std::uint32_t base);
    // Reads compiled data of that many value columns (std::runtime_error when inconsistent or
    // of other columns); the object keeps it alive.
    CurveFamily(std::shared_ptr<const DataSet> data, std::uint32_t base, std::size_t columns);

    std::size_t curves() const { return key_.size(); }
    double key(std::size_t j) const { return key_[j]; }
    double keyMin() const { return key_.front(); }
    double keyMax() const { return key_.back(); }
    // The far end every curve shares (fixedFar).
    double farEnd() const { return farT_; }
    bool empty(std::size_t j) const { return start_[j] == start_[j + 1]; }
    double endValue(std::size_t j, int c) const;  // value at the moving end

    // Interval [key_i, key_i+1] holding key (within tolerance), or -1 outside the family.
    int interval(double key, double tol) const;

    // The moving end at key, interpolated across the curves like any column.
    double endAt(double key) const;

    // Column c at (key, T), the moving end at key being endQ and, when given, ref the value
    // at that end (the saturated state).  False when a curve next to the key does not reach
    // the point.
    bool evaluate(int c, double key, double T, double endQ, const double* ref, double& out) const;

    // Column c at (key, T) through the curves at the same T, closed by an end node (the
    // saturated state at T: its key and value) above (endAbove) or below the curves' keys, or
    // by nothing.  False when the point is not between two nodes.
    struct EndNode {
        double key, value;
        bool above;
    };
    bool evaluateAtT(int c, double key, double T, const EndNode* endNode, double& out) const;

    // Column c on one curve at T (false when T is outside that curve).
    bool onCurve(std::size_t j, int c, double T, double& out) const;

  private:
    // Column c of curve j at T above its high end but not above farQ, continued along the
    // slope of its last node.
    bool beyondFarEnd(std::size_t j, int c, double T, double farQ, double& out) const;

    std::shared_ptr<const DataSet> data_;
    std::span<const double> key_;
    std::span<const std::uint32_t> start_;
    std::span<const double> T_;
    std::array<std::span<const double>, kMaxColumns> y_, d_;
    std::span<const double> end_;
    std::span<const double> width_;  // per interval
    bool endIsLow_ = true;
    bool fixedFar_ = false;
    double farT_ = 0;  // the shared far end
    double step_ = 1;
    double keyStep_ = 0;  // spacing of the keys when equal, else 0
};

}  // namespace fluxen::detail
