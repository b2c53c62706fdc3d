// The values the desuperheater window keeps, in the calculation modules' units, and its twelve
// value boxes, each described once: the box's definition (quantity, bounds, fouling scale) and the
// kept value it shows.  The window's boxes, its job lines and the undo copy of an import are built
// from these.
#pragma once

#include <vector>

#include "frame/types.h"
#include "rating/value_boxes.h"

namespace desuperheater {

// The eleven kept values (degrees C, Pa, W, m3/s, kg/s, m2 K/W).
struct DesupValues {
    float sngCapacity = 0;
    float sngBrineFlow = 0;
    float sngBrineTin = 0;
    float sngBrineTout = 0;
    float sngBrineFouling = 0;
    float sngInletPressure = 0;
    float sngDewTemp = 0;
    float sngVaporTin = 0;
    float sngVaporTout = 0;
    float sngRefMassFlow = 0;
    float sngRefFouling = 0;
};

// A value box of the desuperheater window.
using DesupValueBox = rating::ValueBox<DesupValues>;

// The secondary-fluid boxes txtBrine(0) .. (5): capacity, concentration, flow, inlet and outlet
// temperature, fouling.  The concentration's bounds are the chosen fluid's range (none without
// one); the fouling's upper bound is check value 6 of the stored condenser check values.
DesupValueBox BrineValueBox_D(int index, const frame::tFluidEntry* brine,
                              const std::vector<float>& storedCondenserCheckValues);
// The refrigerant boxes txtRef(0) .. (5): inlet pressure, dew temperature (derived from the
// pressure), vapour inlet and outlet temperature, mass flow, fouling (any number).
DesupValueBox RefValueBox_D(int index);

}  // namespace desuperheater
