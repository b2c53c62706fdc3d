#include "rating/box_entry.h"

#include <QLineEdit>

#include "frame/entry_validation.h"
#include "rating/kept_value_boxes.h"

namespace rating {

frame::EntryVerdict BoxVerdict(const QLineEdit* box, const ValueBoxDefinition& definition, int16_t unitSystem,
                               int16_t& unitError) {
    const std::string text = box->text().toStdString();
    if (const std::optional<float> kept = ShownKeptValue(box))
        return KeptValueVerdict(*kept, text, definition, unitSystem, unitError);
    return frame::CheckEntry(text, EntryRulesFor(definition, unitSystem, unitError));
}

}  // namespace rating
