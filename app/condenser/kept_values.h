// The values the condenser window keeps, in the calculation modules' units, and its twelve value
// boxes, each described once: the box's definition (quantity, bounds, fouling scale) and the
// kept value it shows.  The window's boxes, its job lines and the undo copy of an import are
// built from these.
#pragma once

#include <cstdint>
#include <vector>

#include "frame/types.h"
#include "rating/value_boxes.h"

namespace condenser {

// The eleven kept values (degrees C, K, W, m3/s, m2 K/W).
struct KeptValues {
    float msngCapacity = 0;
    float msngBrineFlow = 0;
    float msngBrineTin = 0;
    float msngBrineTout = 0;
    float msngBrineFouling = 0;
    float msngRefTin = 0;
    float msngTdew = 0;
    float msngTbubble = 0;
    float msngTmean = 0;
    float msngSubcooling = 0;
    float msngRefFouling = 0;
};

// A value box of the condenser window.
using ValueBox = rating::ValueBox<KeptValues>;

// The secondary-fluid boxes txtBrine(0) .. (5): capacity, concentration, flow, inlet and outlet
// temperature, fouling.  The concentration's bounds are the chosen fluid's range (none without
// one); the fouling's upper bound is check value 6 of the stored condenser check values.
ValueBox BrineValueBox(int index, const frame::tFluidEntry* brine,
                       const std::vector<float>& storedCheckValues);
// The refrigerant boxes txtRef(0) .. (5): vapour inlet, dew temperature, subcooling, fouling, and
// the derived bubble and mean temperatures (a number, no bounds).
ValueBox RefValueBox(int index);

}  // namespace condenser
