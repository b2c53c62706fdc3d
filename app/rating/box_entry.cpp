#include "rating/box_entry.h"

#include <QLineEdit>

#include "rating/kept_value_boxes.h"

namespace rating {

frame::EntryVerdict BoxVerdict(const std::string& text, std::optional<float> kept,
                               const ValueBoxDefinition& definition, int16_t unitSystem, int16_t& unitError) {
    if (kept) return KeptValueVerdict(*kept, text, definition, unitSystem, unitError);
    return frame::CheckEntry(text, EntryRulesFor(definition, unitSystem, unitError));
}

frame::EntryVerdict BoxVerdict(const QLineEdit* box, const ValueBoxDefinition& definition, int16_t unitSystem,
                               int16_t& unitError) {
    return BoxVerdict(box->text().toStdString(), ShownKeptValue(box), definition, unitSystem, unitError);
}

}  // namespace rating
