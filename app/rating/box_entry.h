// The entry check of a value box as its window's leave handlers ask it.
#pragma once

#include <cstdint>
#include <string>

#include "rating/value_boxes.h"

namespace rating {

// Whether the box's text passes the entry check of the unit system shown: a window's leave handlers run only
// for an accepted entry (a refused one keeps the focus).
bool EntryAccepted(const std::string& text, const ValueBoxDefinition& box, int16_t unitSystem,
                   int16_t& unitError);

}  // namespace rating
