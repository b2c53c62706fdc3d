// A value a box refuses as the refusals of the rating windows name it: the value and the bound it
// breaks in the unit system shown, each with the unit's label, the value told apart from the
// bound and the bound rounded as frame::BoundText rounds it.
#pragma once

#include <cstdint>
#include <string>

#include "frame/entry_validation.h"
#include "rating/value_boxes.h"

namespace rating {

struct RefusedValueTexts {
    std::string value;  // "329.0 °F"
    std::string bound;  // "Input value must be lower than or equal to 320.0 °F"
};

// The texts of `value` (the modules' units), refused by the box with `failure` (KeptValueVerdict's,
// in the unit system shown) and labelled `label` (none: empty).  A fouling factor is written at
// its own size, not as the box's figure times 10000; a value the unit system's 32-bit numbers
// cannot hold as its exact conversion.
RefusedValueTexts RefusedTexts(double value, const ValueBoxDefinition& box,
                               const frame::RangeFailure& failure, int16_t unitSystem,
                               const std::string& label);

// The texts of a value written `valueText`, refused with `failure` as a range message names it, each
// followed by the label (none: empty).
RefusedValueTexts LabelledTexts(const std::string& valueText, const frame::RangeFailure& failure,
                                const std::string& label);

// The label a refusal writes beside a box's numbers: the unit of the box's quantity (a fouling
// factor's too, written at its own size), else that of its unit tag (the concentration's per cent).
std::string RefusalUnitLabel(const ValueBoxDefinition& box, int16_t unitTag, int16_t unitSystem);

}  // namespace rating
