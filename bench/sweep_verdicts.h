// The verdict of a rating window's steps before the run (input checks, heat balance and its
// checks, version and approval checks) on one draw, judged against the other unit systems and
// against the same job shown again as a user does it: a job keeps its values in the modules'
// units, so neither the unit system the window shows them in, nor a change of unit system and back
// (the boxes written again from the kept values), nor the job saved and opened again may change
// whether the steps refuse it or the box a refusal puts the focus on.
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
    // The boxes of the job as shown that refuse their text as they are left, each "box N 'text':
    // the range message" (LeftRefusals); none for the draw as typed, whose boxes passed.
    std::vector<std::string> leftRefusals = {};
};

// The verdict of steps that answered `ok` (a refusal with the focus on `focusBox`), with the last
// text they showed: of the texts shown, the last one after the first `shownFrom`.
StepVerdict VerdictOf(bool ok, int focusBox, size_t shownFrom);

// Whether two verdicts agree: both let the run start, or both refuse with the focus on one box.
bool SameVerdict(const StepVerdict& a, const StepVerdict& b);

// How the job is shown when the steps are taken again: its kept values written by the boxes in the
// unit system's units (a change of unit system touching no box), or, `opened`, the job saved as a
// job file and opened again under that unit system.
struct Showing {
    int16_t unitSystem = 0;
    bool opened = false;
};

// The steps taken again on the draw's job shown as given.
using Rejudge = std::function<StepVerdict(const Showing& showing)>;

// The unit systems of the program (the codes of its unit-system table), in its order.
std::vector<int16_t> UnitSystems();

// Judges the draw's verdict, given in the unit system it was typed in (`drawn`), against the
// steps taken again in every other unit system of the program, then on the job shown again in the
// drawn unit system after those (re-shown: the boxes written from the kept values, no longer the
// texts typed) and on the job saved and opened again in it, the program's unit system set to each
// meanwhile; the texts those steps show are not the draw's and are dropped, and an exception they
// raise is their refusal.  A draw another unit system judges otherwise is counted once as
// unit-dependent, one the re-shown or the opened job judges otherwise once as shown again, each
// listed with the inputs and its verdicts.  A draw any of whose showings (another unit system,
// re-shown, opened) has a box that refuses its untouched text as it is left is counted once as a
// box refused when left, listed with the inputs and each such box.
void JudgeUnitSystems(int16_t drawn, const StepVerdict& verdict, const Rejudge& rejudge, Tally& tally,
                      const std::string& inputs);

}  // namespace sweep
