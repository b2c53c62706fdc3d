// The flooded-evaporator rating, which no window calls, on the values of the DX evaporator's runs,
// so that two builds' modules are compared on it as well.
#pragma once

#include <vector>

#include "sweep_by_name.h"
#include "sweep_rerated.h"
#include "sweep_support.h"

namespace sweep {

// The arrays of MakeFloodRating: inputs, check values and the four catalogue arrays (one element
// per catalogue point).
struct FloodedArrays {
    std::vector<float> sngIN, sngCheckValue, dtl, tlie, m, q;
};

// A flooded evaporator of a DX model's shell and tubes on the DX rating's arrays, its other inputs
// and its series' limits those of the flooded model of the module's tests: its fluids,
// duty, temperatures and the DX series' dew-temperature window, approach and mean-temperature
// limits; the refrigerant boils on the shell side, fed and drawn off through the model's
// refrigerant nozzles, the secondary fluid flows in its tubes.  Its catalogue gives the dew
// temperature at the duty, its capacity window holds the duty, its distributor and suction holes
// grow with the duty.  A wide draw moves the catalogue's law, the capacity window (now and then
// with the duty exactly at an end), the number of catalogue points and feed circuits, the side of
// the second chord plane and the catalogue's tube length.
FloodedArrays FloodedFromDx(const RatedArrays& dx, bool wide, Draws& draws);

// Every DX array of a run rated as a flooded evaporator (FloodedFromDx, realistic or wide as the
// run's values) on a module object of its own with the run's refrigerant (shell side) and
// secondary fluid (tube side, with its concentration or kUnset), recorded as "flooded" lines.
// The variations are drawn from a sequence of the run's own, so that the sweep's draws stay as
// they were.
void RecordFloodedRating(float refrigerantCode, float brineCode, float concentration,
                         const std::vector<RatedArrays>& rated, const Tally& tally, Recorder& recorder);

// One model of a DX run (drawn with the hunt's draws) rated as a flooded evaporator
// (FloodedFromDx, realistic) by name with its slots across their domains (sweep_domains.h), on a
// module object with the run's refrigerant and secondary fluid.
void FloodAcrossDomains(float refrigerantCode, float brineCode, float concentration,
                        const std::vector<RatedArrays>& rated, Hunt& hunt, Tally& tally,
                        const std::string& inputs);

}  // namespace sweep
