// The concentration box of a secondary fluid: kept as typed (no unit conversion), its bounds the
// chosen fluid's concentration range, both taken.  Every window's concentration box, and the
// concentration line of a job file, is judged by this one description.
#pragma once

#include "frame/types.h"
#include "rating/value_boxes.h"

namespace rating {

// The box of fluid `brine`'s concentration: no bound for no fluid.
ValueBoxDefinition ConcentrationBox(const frame::tFluidEntry* brine);

}  // namespace rating
