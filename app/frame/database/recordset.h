#pragma once
// The result of a saved query or a table read, held on the client: every record is fetched
// when the result is made, so the record count is exact and the cursor moves both ways.
//
// Position: before the first record (BOF), on a record, or after the last (EOF).  A new or
// refiltered result stands on its first record; an empty one is at BOF and EOF at once.
// Moving past either end sets the mark; moving on from a mark, or reading a field without a
// current record, fails with 3021.
//
// Field names are found without regard to letter case; their positions are resolved once, when
// the result is made, and shared by its copies, so a read by name costs no string compare per
// field.  Reads report into a DbError that keeps
// its first failure: 3265 for an unknown field, 3021 without a current record, 94 for a Null
// read as number or text, 13 for a text that is not a number.

#include <QAnyStringView>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

#include "database/db_error.h"

namespace frame {

class RecordSet {
  public:
    RecordSet() = default;
    RecordSet(QStringList fieldNames, std::vector<QVariantList> records);

    int recordCount() const { return static_cast<int>(view_.size()); }
    bool bof() const { return view_.empty() || position_ < 0; }
    bool eof() const { return view_.empty() || position_ >= recordCount(); }
    // 1-based position of the current record, 0 at BOF or EOF.
    int absolutePosition() const { return bof() || eof() ? 0 : position_ + 1; }

    DbError moveFirst();
    DbError moveLast();
    DbError moveNext();
    DbError movePrevious();
    DbError setAbsolutePosition(int position);  // 1 to recordCount()

    const QStringList& fieldNames() const { return fields_; }
    int fieldCount() const { return static_cast<int>(fields_.size()); }
    // A field is named by any string view: a QString, or the Latin-1 text of a name spelt in the
    // source, which is then read without making a QString of it.
    int fieldIndex(QAnyStringView field) const;  // -1 when there is no such field
    bool hasField(QAnyStringView field) const { return fieldIndex(field) >= 0; }

    // The value as stored (a Null is an invalid-null QVariant).
    QVariant value(QAnyStringView field, DbError& err) const;
    QVariant value(int fieldPosition, DbError& err) const;
    bool isNull(QAnyStringView field, DbError& err) const;
    double number(QAnyStringView field, DbError& err) const;
    QString text(QAnyStringView field, DbError& err) const;

    // Client-side filter: keeps the records whose field equals the value (texts without regard
    // to case, numbers by value; a Null never matches) and stands on the first of them.
    DbError setFilter(const QString& field, const QVariant& equals);
    void clearFilter();
    bool filtered() const { return filtered_; }

  private:
    class FieldPositions;

    const QVariantList* current(DbError& err) const;

    QStringList fields_;
    std::shared_ptr<const FieldPositions> positions_;
    std::vector<QVariantList> records_;
    std::vector<int> view_;  // records shown, in order
    int position_ = 0;
    bool filtered_ = false;
};

}  // namespace frame
