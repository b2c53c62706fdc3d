// The next guess, the stop and the limit of the condenser ratings' temperature iterations.
// Histories are one-based (element k belongs to pass k); the residual of a pass counts as
// positive from 0 on.  Pure functions of their arguments: no status pair and no fluid property;
// an index outside a history or an arithmetic fault is raised to the calling rating.
#pragma once

#include <cstdint>

#include "calc/bracket_search.h"

namespace folquin {

using calc::PassHistory;

// Bisection in the best bracket of passes 1 to n of the residuals R: u and v become the means of
// A and of B over the two bracketing passes.  On the first pass only v is set, to the mean of
// A(1) and B(1).  Without a bracket only v is set, by the secant of (B, R) through the last two
// passes to residual 0; when their residuals are equal the secant has no slope and v takes the
// first-pass rule with A(n) and B(n).
void BisectBestBracket(int16_t n, const PassHistory& A, const PassHistory& B, const PassHistory& R, double& u,
                       double& v);

// Interpolation of X to residual 0 in the best bracket of passes 2 to n; the mean of X(n) and
// lastValue when there is no bracket or only one pass.
double InterpolateBestBracket(int16_t n, const PassHistory& X, const PassHistory& R, double lastValue);

// From the second pass on, true once the tested temperature Tx has reached the refrigerant
// temperature at the end where it would cross: Ta (dew) in counter-current flow, else Tb (bubble).
bool IsIterationDone(int16_t n, bool counterCurrent, double Ta, double Tx, double Tb);

// x kept below the limit of its flow: in counter-current flow an x at or above limitA is mirrored
// below it with half the excess; in co-current flow an x at or above limitB becomes the middle
// between lower and limitB; x itself otherwise.
double KeepBelowLimit(bool counterCurrent, double x, double lower, double limitA, double limitB);

// The mean of X(n) and newValue, or once either history turned over in its last three passes,
// the middle of the range of X(n-2), X(n-1), X(n).
double GetDampedEstimate(int16_t n, const PassHistory& X, const PassHistory& P, double newValue);

}  // namespace folquin
