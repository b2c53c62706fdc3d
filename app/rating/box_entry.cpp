#include "rating/box_entry.h"

#include "frame/entry_validation.h"

namespace rating {

bool EntryAccepted(const std::string& text, const ValueBoxDefinition& box, int16_t unitSystem,
                   int16_t& unitError) {
    return frame::CheckEntry(text, EntryRulesFor(box, unitSystem, unitError)).accepted;
}

}  // namespace rating
