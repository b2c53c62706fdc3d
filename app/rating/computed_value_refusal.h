// The refusal of a value the window computes for one of its boxes (the heat balance's capacity,
// flow or temperature) that the box would not keep: refused when it is computed, never written
// into a box that then refuses it as it is left.
#pragma once

#include <cstdint>
#include <string>

#include "rating/value_boxes.h"

namespace rating {

// The refusal of `value` (the modules' units), computed for the box `box` of the quantity `name`
// ("capacity", "vapour inlet temperature"), judged as the box judges a value it keeps
// (KeptValueVerdict): "The heat balance gives the <name> <value> <unit>, which its box does not
// take (<the box's range message> <unit>): change the input data!", the value told apart from the
// bound it breaks, in the unit system shown.  "" when the box takes it (no text is made).
std::string ComputedValueRefusal(const std::string& name, float value, const ValueBoxDefinition& box,
                                 int16_t unitSystem);

// The boxes of the secondary-fluid quantities a heat balance computes.
inline constexpr int kCapacityBox = 0, kFlowBox = 2, kInletBox = 3, kOutletBox = 4;

// The name of the secondary-fluid quantity a heat balance computes for the option of that index
// (the index of its box): "capacity", "flow", "brine inlet temperature", "brine outlet
// temperature"; "" for another index.
std::string BalancedQuantityName(int option);

}  // namespace rating
