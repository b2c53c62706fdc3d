// The entry check of a value box as its window's validate and leave handlers ask it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "frame/entry_validation.h"
#include "rating/value_boxes.h"

class QLineEdit;

namespace rating {

// The verdict on a box's text as the box is left: a text the window wrote from its kept value and
// shows untouched (`kept`, as ShownKeptValue gives it) is judged on that value
// (KeptValueVerdict); any other text, `kept` empty, as typed (frame::CheckEntry).
frame::EntryVerdict BoxVerdict(const std::string& text, std::optional<float> kept,
                               const ValueBoxDefinition& definition, int16_t unitSystem, int16_t& unitError);

// The verdict on a box as it is left (above), its kept value the one noted with the box.
// A window's leave handlers run only for an accepted entry (a refused one keeps the focus).
frame::EntryVerdict BoxVerdict(const QLineEdit* box, const ValueBoxDefinition& definition, int16_t unitSystem,
                               int16_t& unitError);

// Leaving a value box of a tool window or dialog that keeps its value in `member` (modules'
// units): the verdict above applied to the box (its rewrite, its refusal).  A box that showed,
// untouched, the text noted with it keeps its value and its note; a typed text accepted is kept in
// `member` (an empty one keeps the value as it was) and noted as typed.  True when accepted.
// `judge` gives the verdict (BoxVerdict's arguments; nullptr: BoxVerdict itself).
using BoxJudge = frame::EntryVerdict (*)(const std::string& text, std::optional<float> kept,
                                         const ValueBoxDefinition& definition, int16_t unitSystem,
                                         int16_t& unitError);
bool LeaveKeptValueBox(QLineEdit* box, const ValueBoxDefinition& definition, float& member,
                       int16_t unitSystem, int16_t& unitError, BoxJudge judge = nullptr);

}  // namespace rating
