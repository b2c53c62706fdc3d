// The verdict of a rating window's steps before the run (input checks, heat balance and its
// checks, version and approval checks) on one draw, judged against the other unit systems: a job
// keeps its values in the modules' units, so the unit system the window shows them in must change
// neither whether the steps refuse it nor the box a refusal puts the focus on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sweep_support.h"

namespace sweep {

// What the steps before the run answered.
struct StepVerdict {
    bool refused = false;
    int focusBox = -1;  // the box of a refusal (-1 none)
    std::string text;   // the last text the steps showed ("" none)
};

// The verdict of steps that answered `ok` (a refusal with the focus on `focusBox`), with the last
// text they showed: of the texts shown, the last one after the first `shownFrom`.
StepVerdict VerdictOf(bool ok, int focusBox, size_t shownFrom);

// Whether two verdicts agree: both let the run start, or both refuse with the focus on one box.
bool SameVerdict(const StepVerdict& a, const StepVerdict& b);

// The steps taken again on the draw's kept values with the boxes shown in another unit system.
using Rejudge = std::function<StepVerdict(int16_t unitSystem)>;

// The unit systems of the program (the codes of its unit-system table), in its order.
std::vector<int16_t> UnitSystems();

// Judges the draw's verdict, given in the unit system it was typed in (`drawn`), against the
// steps taken again in every other unit system of the program, the program's unit system set to
// it meanwhile; the texts those steps show are not the draw's and are dropped, and an exception
// they raise is their refusal.  A draw another unit system judges otherwise is counted once and
// listed with the inputs and every unit system's verdict.
void JudgeUnitSystems(int16_t drawn, const StepVerdict& verdict, const Rejudge& rejudge, Tally& tally,
                      const std::string& inputs);

}  // namespace sweep
