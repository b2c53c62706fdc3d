// The value boxes of the evaporator window described once: for each box its quantity code, its
// bounds in either mode and the member of the inputs record that keeps its value.  The window's
// entry checks, stored values and unit refresh all come from this table.
#pragma once

#include <cstdint>
#include <vector>

#include "evaporator/evaporator_inputs.h"
#include "rating/value_boxes.h"

namespace evaporator {

enum class BoxGroup { Brine, Ref, Oil };  // txtBrine 0-5, txtRef 0-6, txtOil 0-1

// What the bounds depend on besides the mode: the check-value tables of the two modes and the
// concentration range of the chosen secondary fluid.
struct BoxLimits {
    const std::vector<float>* evapCheckValues = nullptr;
    const std::vector<float>* hpCheckValues = nullptr;
    float concMin = 0;
    float concMax = 0;
};

// The number of boxes of a group.
constexpr int BoxCount(BoxGroup group) {
    return group == BoxGroup::Brine ? 6 : (group == BoxGroup::Ref ? 7 : 2);
}

// The box's quantity code (its unit label shows the same), -1 for none.
int16_t BoxQuantity(BoxGroup group, int index);

// The description of box `index` of the group in the mode; a check value missing from its table
// counts as 0.
rating::ValueBoxDefinition BoxDefinition(BoxGroup group, int index, bool evaporatorMode,
                                         const BoxLimits& limits);

// The member that keeps the box's value, nullptr for the concentration.
float* BoxMember(EvaporatorInputs& in, BoxGroup group, int index);

}  // namespace evaporator
