// Every refrigerant of the fluid library read along its dew line, from its saturation table's
// lowest row to its table's end, at 0, 0.01, 0.1 and 1 K of superheat against the text tables
// (the library tests' own check, fluxen/tests/dew_line.h): each answer the tables contradict is a
// fault of the sweep.
#pragma once

#include "sweep_support.h"

namespace sweep {

// Reads every refrigerant's dew line into the tally: the library's reads, the mismatches and, for
// each refrigerant with one, its first mismatches.
void SweepDewLines(Tally& tally);

}  // namespace sweep
