#include "iteration_aids.h"

#include <algorithm>
#include <cmath>

#include "basic/checked.h"
#include "basic/format.h"
#include "calc/log_mean.h"
#include "calc/shown_limit.h"
#include "calc/status.h"
#include "st_evap_inside.h"

namespace meridel {

namespace {

using calc::Fixed2;

using basic::At;
using basic::Checked;
using basic::Div;
using calc::kUnset;

// Kinds of the warning items: a temperature difference, a plain number.
using calc::kind::kDifference;

// Beyond this residual a secant is tried; closer to the goal the quarter step is safer.
constexpr double kSecantResidual = 0.1;
constexpr double kQuarterStep = 0.25;
// First step of a damped iteration of a fluid with a large glide.
constexpr double kDampedFirstStep = 0.75;
constexpr double kLargeGlide = 1.0;
// A residual that changes by less than this share of the step that moved its estimate is creeping.
constexpr double kShallowSlope = 0.4;
// The widest step to the end of a creep, in quarter steps.
constexpr double kMostQuarterSteps = 64.0;

}  // namespace

void CopySlots(const std::vector<float>& from, int first, int last, std::vector<float>& to, int toFirst) {
    for (int i = first; i <= last; ++i) At(to, toFirst + (i - first)) = basic::ToSingle(At(from, i));
}

void InitPropertyRecord(tRefPhysProps& record) {
    record.dblTFreeze = kUnset;
    record.dblRhoLiq = kUnset;
    record.dblMuLiq = kUnset;
    record.dblCpLiq = kUnset;
    record.dblLambdaLiq = kUnset;
}

bool CheckMaxCapacity(bool counterCurrent, double Tdew, double Ti, double Tu, double superheat, double factor,
                      std::string& sErrMsg) {
    const double limit = Checked(factor * ((counterCurrent ? Ti : Tu) - Tdew));
    const bool reached = !(superheat <= limit);
    calc::WarnBeyond(reached, sErrMsg, "W0539", calc::Restated2(superheat), Fixed2(limit), kDifference);
    return reached;
}

double KeepAboveLimit(bool counterCurrent, double estimate, double limitCounterCurrent,
                      double limitCoCurrent) {
    const double limit = counterCurrent ? limitCounterCurrent : limitCoCurrent;
    if (estimate > limit) return estimate;
    return Checked(limit + std::fabs(estimate - limit) / 20.0);
}

double LowerTemperatureEstimate(bool counterCurrent, double estimate, double Tstart, double Ti, double Tu,
                                bool& withinLimit) {
    withinLimit = true;
    const double facing = counterCurrent ? Tu : Ti;
    if (Tstart < facing) return estimate;
    withinLimit = false;
    return Checked(estimate - 2.0 * (Tstart - facing));
}

void InterpolateZeroResidual(int16_t n, const PassHistory& c, const PassHistory& g, const PassHistory& r,
                             double& calculated, double& guess, bool damping, double glide) {
    if (n == 1) {
        const double g1 = At(g, 1), c1 = At(c, 1);
        guess = (damping && glide > kLargeGlide) ? Checked(g1 + kDampedFirstStep * (c1 - g1))
                                                 : Checked((g1 + c1) / 2.0);
        return;
    }
    const calc::Bracket b = calc::FindBestBracket(r, 1, n);
    const int16_t e = b.plus, d = b.minus;
    if (b.found()) {
        const double we = std::fabs(At(r, e)), wd = std::fabs(At(r, d));
        calculated = Div(we * At(c, d) + wd * At(c, e), we + wd);
        guess = Div(we * At(g, d) + wd * At(g, e), we + wd);
        return;
    }
    const double rn = At(r, n), gn = At(g, n);
    const double gPrevious = At(g, n - 1);
    // Two equal guesses give no slope; the quarter step below still moves the iteration on.
    if (std::fabs(rn) > kSecantResidual && gPrevious != gn) {
        const double slope = Div(At(r, n - 1) - rn, gPrevious - gn);
        if (slope != 0.0) {
            guess = Checked(gn - Div(rn, slope));
            return;
        }
    }
    guess = Checked(gn + kQuarterStep * (At(c, n) - gn));
}

double CreepEndInOneStep(int16_t n, const PassHistory& g, const PassHistory& r, double guess,
                         double tolerance, int passesLeft) {
    if (n < 2) return guess;
    const double rn = At(r, n), rBefore = At(r, n - 1);
    const double step = At(g, n) - At(g, n - 1);
    if (!(std::fabs(rn) <= kSecantResidual) || !(std::fabs(rn) >= tolerance) || rn * rBefore <= 0.0 ||
        step * rBefore <= 0.0)
        return guess;
    // The residual's change along the last step; a creeping one shrinks by less than a tenth a
    // quarter step.
    const double slope = (rn - rBefore) / step;
    if (!(slope < 0.0 && -slope < kShallowSlope)) return guess;
    const double shrink = 1.0 + kQuarterStep * slope;
    const double passesNeeded = std::log(tolerance / std::fabs(rn)) / std::log(shrink);
    if (!(passesNeeded > passesLeft)) return guess;
    // The quarter steps stop at the first residual below the tolerance, between shrink times the
    // tolerance and the tolerance: the middle of that band, reached along the last step's line.
    const double target = std::copysign(tolerance * (1.0 + shrink) / 2.0, rn);
    const double widest = kMostQuarterSteps * kQuarterStep * std::fabs(rn);
    const double move = std::clamp((target - rn) / slope, -widest, widest);
    return Checked(At(g, n) + move);
}

void CopyInputToOutput(bool dxOrder, const std::vector<float>& sngIN, std::vector<float>& sngOUT) {
    CopySlots(sngIN, 99, 100, sngOUT, 131);
    CopySlots(sngIN, 25, 33, sngOUT, 134);
    CopySlots(sngIN, 35, 35, sngOUT, 143);
    CopySlots(sngIN, dxOrder ? 37 : 38, dxOrder ? 37 : 38, sngOUT, 144);
    CopySlots(sngIN, dxOrder ? 38 : 37, dxOrder ? 38 : 37, sngOUT, 145);
    CopySlots(sngIN, 39, 41, sngOUT, 146);
    CopySlots(sngIN, 43, 46, sngOUT, 149);
    CopySlots(sngIN, 48, 76, sngOUT, 153);
    CopySlots(sngIN, 78, 98, sngOUT, 182);
}

}  // namespace meridel

using namespace meridel;

void cSTEvapInside::CalculateDT(bool& boCounterCurrent, double& rTdew, double& wTu, double& rTstart,
                                double& wTi, double& DT1, double& DT2, int32_t& lngErr,
                                std::string& sErrMsg) {
    calc::Guarded("CalculateDT", lngErr, sErrMsg, [&] {
        if (boCounterCurrent) {
            DT1 = Checked(wTi - rTdew);
            DT2 = Checked(wTu - rTstart);
        } else {
            DT1 = Checked(wTi - rTstart);
            DT2 = Checked(wTu - rTdew);
        }
        // Differences of equal sign, or a zero difference, describe a possible exchanger.
        if (!calc::OppositeSigns(DT1, DT2)) return;
        lngErr = calc::kBlocking;
        if (DT1 <= 0) sErrMsg = calc::AddWarning("", "W5504", Fixed2(DT1), kUnset, kDifference);
        if (DT2 <= 0) sErrMsg = calc::AddWarning("", "W5503", Fixed2(DT2), kUnset, kDifference);
    });
}
