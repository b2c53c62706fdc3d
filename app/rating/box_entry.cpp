/*
 * Judges a value box's entry as the box is left and, once it is accepted, brings the kept value
 * and the box's note in line. The box overload gathers the text and kept value for the text
 * overload, which the leave routine also uses unless it is given another judge.
 */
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

bool LeaveKeptValueBox(QLineEdit* box, const ValueBoxDefinition& definition, float& member,
                       int16_t unitSystem, int16_t& unitError, BoxJudge judge) {
    // This and the kept value are read before the verdict is applied, because its rewrite can
    // change the text they are compared with.
    const bool untouched = ShowsKeptText(box);
    const std::optional<float> kept = ShownKeptValue(box);
    const BoxJudge verdictOf = judge ? judge : static_cast<BoxJudge>(&BoxVerdict);
    if (!frame::ApplyVerdict(box,
                             verdictOf(box->text().toStdString(), kept, definition, unitSystem, unitError)))
        return false;
    // Only the note is renewed, for the text now in the box; member is not read back from that
    // text, so no digits are lost to display rounding.
    if (untouched) {
        if (kept)
            NoteKeptValue(box, *kept);
        else
            NoteKeptText(box);
        return true;
    }
    if (auto value = StoredValue(box->text().toStdString(), definition, unitSystem, unitError))
        member = *value;
    NoteKeptText(box);
    return true;
}

}  // namespace rating
