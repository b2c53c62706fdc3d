// One table frame of the condenser check-value editor, without widgets: the rows of a limit
// table of the product database, the current row by position, the browsing and editing states
// and the changes of the row in edit, kept pending until Update writes them in one transaction.
//
// Field k of the table's fields (limitTableFields) is shown in box k; fields after the boxes
// (the velocity table's TubeMaterial) are read but not edited.  Numbers are shown as their
// general text with the user's decimal separator.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "database/limit_tables.h"

namespace tools {

class LimitTableFrame {
  public:
    // boxes: how many of the table's fields the frame shows in boxes.
    LimitTableFrame(frame::LimitTable table, int boxes);

    frame::LimitTable table() const { return table_; }
    QString tableName() const { return frame::limitTableName(table_, false); }
    int boxes() const { return boxes_; }

    // Reads the rows again and stands on the row of `rowId` when it is still there, else on
    // the position given (clamped to the rows, 1 when 0).
    frame::DbError load(const frame::ProductDatabase& db, int position = 1,
                        std::optional<qint64> rowId = std::nullopt);

    int rowCount() const { return rows_.recordCount(); }
    int position() const { return rows_.absolutePosition(); }  // 0 without rows
    bool editing() const { return editing_; }

    // Moves; false when there is no row to go to (the caller beeps): an empty table, Next on
    // the last row, Previous on the first.  The current row stays.
    bool moveFirst();
    bool moveLast();
    bool moveNext();
    bool movePrevious();

    // The text of box k: the pending text while editing, else the stored value; empty without rows.
    QString text(int box) const;
    // A field of the current row as stored (texts and numbers as read).
    QVariant stored(const QString& field) const;
    qint64 rowId() const;

    // The number type box k takes ("integer" for ID_TUBE, "double" for a limit), empty for a key.
    const char* numberType(int box) const;

    // Editing: false on an empty table.  A text typed into box k while editing becomes a
    // pending change of that field of the current row (none when it is the stored text).
    bool beginEdit();
    void setText(int box, const QString& text);
    const std::vector<frame::LimitChange>& pending() const { return pending_; }

    // The check before Update of what the table cannot hold: a number box that is no number,
    // an ID_TUBE that is no whole 16-bit number, an empty key.  The message naming the field,
    // or nothing.
    std::optional<QString> refusal() const;
    // Writes the pending changes (typed) in one transaction and reads the rows again; the frame
    // goes back to browsing.  On failure it stays editing with the changes pending.
    frame::DbError update(const frame::ProductDatabase& db);
    // Drops the pending changes and goes back to browsing.
    void cancel();
    // The working table made its factory copy, the rows read again on the same position; the
    // pending changes go (they named rows that are gone), the state stays.
    frame::DbError reset(const frame::ProductDatabase& db);

  private:
    enum class Kind { Key, Whole, Number };
    Kind kindOf(const QString& field) const;
    std::optional<QVariant> typedValue(const QString& field, const QString& text) const;
    QString storedText(int box) const;

    frame::LimitTable table_;
    int boxes_;
    QStringList fields_;
    frame::RecordSet rows_;
    bool editing_ = false;
    std::vector<frame::LimitChange> pending_;  // value: the text typed
};

}  // namespace tools
