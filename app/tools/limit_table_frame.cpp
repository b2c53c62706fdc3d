/*
 * Holds the rows of one limit table with a current position and the edits not yet written. Edits
 * are kept as typed text in pending_, laid over the stored values for display, and turned into
 * typed values only when checked or written. The usual order is load, beginEdit, setText, refusal,
 * then update or cancel. Pending edits are looked up by field name alone, so the position must not
 * move between beginEdit and the end of the edit.
 */
#include "tools/limit_table_frame.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "frame/number_format.h"

namespace tools {

LimitTableFrame::LimitTableFrame(frame::LimitTable table, int boxes)
    : table_(table), boxes_(boxes), fields_(frame::limitTableFields(table)) {}

// Reads into a local set first, so a failed read leaves the old rows and position untouched. A
// given row id takes precedence over the position, which serves when that id is not found.
frame::DbError LimitTableFrame::load(const frame::ProductDatabase& db, int position,
                                     std::optional<qint64> rowId) {
    frame::DbError err;
    frame::RecordSet rows = frame::readLimitTable(db, table_, false, err);
    if (err.failed()) return err;
    rows_ = std::move(rows);
    // Must come before the clamp below, whose bounds would be 1 and 0 for an empty table;
    // std::clamp is undefined for such a range.
    if (rows_.recordCount() == 0) return err;
    if (rowId) {
        for (int p = 1; p <= rows_.recordCount(); ++p) {
            rows_.setAbsolutePosition(p);
            if (this->rowId() == *rowId) return err;
        }
    }
    // Positions count from 1: asking for 5 when four rows are left gives 4.
    rows_.setAbsolutePosition(std::clamp(position, 1, rows_.recordCount()));
    return err;
}

bool LimitTableFrame::moveFirst() {
    if (rows_.recordCount() == 0) return false;
    rows_.moveFirst();
    return true;
}

bool LimitTableFrame::moveLast() {
    if (rows_.recordCount() == 0) return false;
    rows_.moveLast();
    return true;
}

// Refuses on the last row instead of stepping past it, so a current row remains for the boxes.
bool LimitTableFrame::moveNext() {
    if (rows_.recordCount() == 0 || position() == rows_.recordCount()) return false;
    rows_.moveNext();
    return true;
}

bool LimitTableFrame::movePrevious() {
    if (rows_.recordCount() == 0 || position() == 1) return false;
    rows_.movePrevious();
    return true;
}

QVariant LimitTableFrame::stored(const QString& field) const {
    frame::DbError err;
    return rows_.recordCount() == 0 ? QVariant() : rows_.value(field, err);
}

qint64 LimitTableFrame::rowId() const {
    return stored(QStringLiteral("ROW_ID")).toLongLong();
}

QString LimitTableFrame::storedText(int box) const {
    const QVariant v = stored(fields_.at(box));
    if (v.isNull() || !v.isValid()) return QString();
    // Keys keep their text as stored; formatting them as numbers would turn a key such as 007 into
    // 7.
    if (kindOf(fields_.at(box)) == Kind::Key) return v.toString();
    return QString::fromStdString(frame::LocalNumberText(v.toDouble()));
}

QString LimitTableFrame::text(int box) const {
    const QString& field = fields_.at(box);
    for (const frame::LimitChange& change : pending_)
        if (change.field == field) return change.value.toString();
    return storedText(box);
}

bool LimitTableFrame::beginEdit() {
    if (rows_.recordCount() == 0) return false;
    editing_ = true;
    return true;
}

// Replaces the earlier edit of the same field, so a field has at most one pending change. Going
// back to the stored text removes it: with 2.5 stored, typing 3 and then 2.5 leaves nothing to
// write. The comparison is by text, so 2.50 still counts as a change. Nothing is validated here.
void LimitTableFrame::setText(int box, const QString& text) {
    if (!editing_ || box < 0 || box >= boxes_) return;
    const QString& field = fields_.at(box);
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(),
                                  [&](const frame::LimitChange& c) { return c.field == field; }),
                   pending_.end());
    if (text != storedText(box)) pending_.push_back({rowId(), field, text});
}

LimitTableFrame::Kind LimitTableFrame::kindOf(const QString& field) const {
    if (field == QLatin1String("ID_TUBE")) return Kind::Whole;
    if (field == QLatin1String("CFG") || field == QLatin1String("TubeMaterial") ||
        field == QLatin1String("SERIES"))
        return Kind::Key;
    return Kind::Number;
}

const char* LimitTableFrame::numberType(int box) const {
    switch (kindOf(fields_.at(box))) {
        case Kind::Whole:
            return "integer";
        case Kind::Number:
            return "double";
        default:
            return "";
    }
}

// Returns nullopt for text the field cannot take; refusal and update both rely on it and so apply
// the same rules. A key of blanks is refused, but an accepted key keeps its outer spaces.
std::optional<QVariant> LimitTableFrame::typedValue(const QString& field, const QString& text) const {
    if (kindOf(field) == Kind::Key) {
        if (text.trimmed().isEmpty()) return std::nullopt;
        return QVariant(text);
    }
    double value = 0;
    if (!frame::ParseLocalNumber(text.toStdString(), value)) return std::nullopt;
    if (kindOf(field) == Kind::Number) return QVariant(value);
    // A whole number must fit 16 bits: 32767 passes, 32768 and 12.5 do not. NaN fails too, as it
    // is unequal to itself.
    if (value != std::floor(value) || value < std::numeric_limits<int16_t>::min() ||
        value > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return QVariant(static_cast<int>(value));
}

// Reports the first pending edit that cannot be converted; nullopt means all can. Stored values
// that were not edited are not checked.
std::optional<QString> LimitTableFrame::refusal() const {
    for (const frame::LimitChange& change : pending_) {
        if (typedValue(change.field, change.value.toString())) continue;
        switch (kindOf(change.field)) {
            case Kind::Key:
                return change.field + QStringLiteral(" must not be empty.");
            case Kind::Whole:
                return change.field + QStringLiteral(" must be a whole number from -32768 to 32767.");
            default:
                return change.field + QStringLiteral(" must be a number.");
        }
    }
    return std::nullopt;
}

frame::DbError LimitTableFrame::update(const frame::ProductDatabase& db) {
    std::vector<frame::LimitChange> changes;
    // All edits are converted before the database is touched, so one bad value means nothing is
    // written and the edit stays open.
    for (const frame::LimitChange& change : pending_) {
        std::optional<QVariant> value = typedValue(change.field, change.value.toString());
        if (!value) {
            frame::DbError err;
            err.set(frame::dberr::kIntegrity, change.field + QStringLiteral(" holds no valid value"));
            return err;
        }
        changes.push_back({change.rowId, change.field, *value});
    }
    frame::DbError err = frame::updateLimitTable(db, table_, changes);
    if (err.failed()) return err;
    // The id is taken while the old rows are still loaded, so the reload can find the same row
    // even if a changed key has moved it.
    const qint64 row = rowId();
    editing_ = false;
    pending_.clear();
    return load(db, position(), row);
}

// With pending_ empty, text falls back to the stored values, so no reload is needed.
void LimitTableFrame::cancel() {
    editing_ = false;
    pending_.clear();
}

frame::DbError LimitTableFrame::reset(const frame::ProductDatabase& db) {
    frame::DbError err = frame::resetLimitTable(db, table_);
    if (err.failed()) return err;
    pending_.clear();
    // Reloads by position only: the same place in the list, or the last row if the table has
    // become shorter.
    return load(db, position());
}

}  // namespace tools
