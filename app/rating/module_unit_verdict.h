// The verdict of a box whose bounds are physical limits in the modules' units (the other-fluid
// dialog's properties): the value a text stands for, or the value kept for a box shown untouched,
// judged where it is kept against those bounds exactly, so that one value gets one verdict in
// every unit system and a typed text is judged on the value it stands for, not on its rounding.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "frame/entry_validation.h"
#include "rating/value_boxes.h"

namespace rating {

// The verdict on `text` (`kept`: the value of a text shown untouched).  A text that is no number
// of the box's type is refused with a beep; a refusal names the bound in the unit shown, written
// at the display digits rounded toward the inside of the range (typed back, an inclusive bound's
// text is taken, a strict one's refused).  Bounds given in the unit shown (BoxBound::Fixed) are
// judged as the box shows them.
frame::EntryVerdict ModuleUnitVerdict(const std::string& text, std::optional<float> kept,
                                      const ValueBoxDefinition& box, int16_t unitSystem, int16_t& unitError);

// The text of a kept value in the unit shown: the display pattern's, with as many more decimals
// (up to six) as make a value within the bounds read back within them.
std::string ModuleUnitText(float value, const ValueBoxDefinition& box, int16_t unitSystem,
                           int16_t& unitError);

}  // namespace rating
