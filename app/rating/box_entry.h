// The entry check of a value box as its window's validate and leave handlers ask it.
#pragma once

#include <cstdint>

#include "frame/entry_validation.h"
#include "rating/value_boxes.h"

class QLineEdit;

namespace rating {

// The verdict on a box as it is left: a box that shows, untouched, the text written from its kept
// value is judged on that value (KeptValueVerdict); any other text as typed (frame::CheckEntry).
// A window's leave handlers run only for an accepted entry (a refused one keeps the focus).
frame::EntryVerdict BoxVerdict(const QLineEdit* box, const ValueBoxDefinition& definition, int16_t unitSystem,
                               int16_t& unitError);

}  // namespace rating
