/*
 * Holds a fetched result and moves a cursor over it. Three layers lead to a value: position_
 * indexes view_, view_ lists the record numbers that pass the filter, and records_ holds the rows.
 * Cursor moves change position_ alone, the filter calls rebuild view_ and reset position_, and the
 * rows stay as they were given. A read by name finds the column first and then the current record,
 * and the typed reads build on that.
 */
#include "database/recordset.h"

#include <algorithm>
#include <numeric>

namespace frame {
namespace {

const QString kNoCurrent = QStringLiteral(
    "Either BOF or EOF is True, or the current record has been deleted. "
    "Requested operation requires a current record.");

bool isNumeric(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Bool:
            return true;
        default:
            return false;
    }
}

bool valuesEqual(const QVariant& stored, const QVariant& wanted) {
    if (stored.isNull() || wanted.isNull()) return false;
    // One numeric side is enough to compare by value: a stored 5 equals the text " 5.0 ". Two
    // texts never take this path, so "5" and "5.0" differ. If either side does not convert, both
    // are compared as text.
    if (isNumeric(stored) || isNumeric(wanted)) {
        bool ok1 = false, ok2 = false;
        const double a = stored.toString().trimmed().toDouble(&ok1);
        const double b = wanted.toString().trimmed().toDouble(&ok2);
        if (ok1 && ok2) return a == b;
    }
    return stored.toString().compare(wanted.toString(), Qt::CaseInsensitive) == 0;
}

// One code unit of a name as a UTF-16 value: a QChar as it is, a byte of Latin-1 or UTF-8 as its
// value (a byte of 0x80 or more is no ASCII letter in either).
char16_t codeUnit(QChar c) {
    return c.unicode();
}
char16_t codeUnit(char c) {
    // Where char is signed, a byte of 0xE9 would widen to 0xFFE9 without this cast instead of
    // 0x00E9.
    return static_cast<unsigned char>(c);
}

char16_t asciiLower(char16_t u) {
    return u >= 'A' && u <= 'Z' ? static_cast<char16_t>(u + ('a' - 'A')) : u;
}

// FNV-1a of the name spelt in ASCII lower case; false when the name holds a character outside
// ASCII.
bool asciiFoldedHash(QAnyStringView name, size_t& hash) {
    return name.visit([&hash](auto view) {
        hash = 14695981039346656037ull;
        const auto* units = view.data();
        for (qsizetype i = 0; i < view.size(); ++i) {
            const char16_t u = codeUnit(units[i]);
            // The hash is only partly computed at this point, so a caller must not use it after
            // false.
            if (u >= 0x80) return false;
            hash = (hash ^ asciiLower(u)) * 1099511628211ull;
        }
        return true;
    });
}

// Equality of a field's name and an ASCII name, letter case aside.
bool asciiEqualFolded(QStringView field, QAnyStringView name) {
    return name.visit([field](auto view) {
        if (field.size() != view.size()) return false;
        const auto* units = view.data();
        for (qsizetype i = 0; i < view.size(); ++i) {
            if (asciiLower(field[i].unicode()) != asciiLower(codeUnit(units[i]))) return false;
        }
        return true;
    });
}

int firstEqualField(const QStringList& fields, QAnyStringView name) {
    for (int i = 0; i < fields.size(); ++i) {
        if (QAnyStringView::compare(fields[i], name, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

}  // namespace

// The positions of the fields by name, letter case aside, built once per result.  Names of plain
// ASCII (those of the product database) are found through their hashes; when the result or the
// name asked holds another character, every field is compared in order as before, since Unicode
// case folding can make such a name equal to an ASCII one.  Either way the first field of that
// name is the one found.
class RecordSet::FieldPositions {
  public:
    explicit FieldPositions(const QStringList& fields) {
        entries_.reserve(static_cast<size_t>(fields.size()));
        for (int i = 0; i < fields.size() && ascii_; ++i) {
            Entry e{0, i};
            ascii_ = asciiFoldedHash(fields[i], e.hash);
            entries_.push_back(e);
        }
        // The loop stops at the first field outside ASCII, which leaves a partial list with an
        // unfinished hash; find() then compares the fields directly.
        if (!ascii_) entries_.clear();
        std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
            return a.hash != b.hash ? a.hash < b.hash : a.position < b.position;
        });
    }

    int find(const QStringList& fields, QAnyStringView name) const {
        size_t hash = 0;
        if (!ascii_ || !asciiFoldedHash(name, hash)) return firstEqualField(fields, name);
        auto it = std::lower_bound(entries_.begin(), entries_.end(), hash,
                                   [](const Entry& e, size_t h) { return e.hash < h; });
        // Equal hashes stand together in field order, so the first match has the lowest position:
        // with fields Name, ID, name, a request for NAME gives 0, not 2. The spelling is still
        // compared because different names can share a hash.
        for (; it != entries_.end() && it->hash == hash; ++it) {
            if (asciiEqualFolded(fields[it->position], name)) return it->position;
        }
        return -1;
    }

  private:
    struct Entry {
        size_t hash;
        int position;
    };
    std::vector<Entry> entries_;  // by hash, then position
    bool ascii_ = true;
};

// Members are initialised in the order of their declaration, so positions_ is built from the
// filled fields_ and not from the moved-from argument. clearFilter() then fills view_; without it
// the result would look empty.
RecordSet::RecordSet(QStringList fieldNames, std::vector<QVariantList> records)
    : fields_(std::move(fieldNames)),
      positions_(std::make_shared<const FieldPositions>(fields_)),
      records_(std::move(records)) {
    clearFilter();
}

DbError RecordSet::moveFirst() {
    DbError err;
    if (view_.empty())
        err.set(dberr::kNoCurrentRecord, kNoCurrent);
    else
        position_ = 0;
    return err;
}

DbError RecordSet::moveLast() {
    DbError err;
    if (view_.empty())
        err.set(dberr::kNoCurrentRecord, kNoCurrent);
    else
        position_ = recordCount() - 1;
    return err;
}

// Stepping off the last record succeeds: with 3 records position_ goes from 2 to 3, which is EOF,
// and only the next call fails. From BOF, -1 becomes 0, the first record.
DbError RecordSet::moveNext() {
    DbError err;
    if (eof())
        err.set(dberr::kNoCurrentRecord, kNoCurrent);
    else
        ++position_;
    return err;
}

// The mirror of moveNext: from the first record position_ becomes -1, which is BOF, and from EOF
// it returns to the last record shown.
DbError RecordSet::movePrevious() {
    DbError err;
    if (bof())
        err.set(dberr::kNoCurrentRecord, kNoCurrent);
    else
        --position_;
    return err;
}

// Counts within the filtered view, not within all records. A position out of range leaves the
// cursor where it was.
DbError RecordSet::setAbsolutePosition(int position) {
    DbError err;
    if (position < 1 || position > recordCount())
        err.set(dberr::kNoCurrentRecord, kNoCurrent);
    else
        position_ = position - 1;
    return err;
}

int RecordSet::fieldIndex(QAnyStringView field) const {
    // A default-constructed result has no index, so every name is unknown to it.
    return positions_ ? positions_->find(fields_, field) : -1;
}

const QVariantList* RecordSet::current(DbError& err) const {
    if (bof() || eof()) {
        err.set(dberr::kNoCurrentRecord, kNoCurrent);
        return nullptr;
    }
    // With records 1 and 4 passing the filter, position_ 1 leads to view_[1] = 4 and so to
    // records_[4]. The pointer refers into records_ and must not outlive this object.
    return &records_[static_cast<size_t>(view_[static_cast<size_t>(position_)])];
}

QVariant RecordSet::value(int fieldPosition, DbError& err) const {
    // The column is checked before the cursor, so an unknown field is reported as such even on an
    // empty result.
    if (fieldPosition < 0 || fieldPosition >= fieldCount()) {
        err.set(dberr::kItemNotFound,
                QStringLiteral("Item cannot be found in the collection corresponding to the requested "
                               "name or ordinal."));
        return QVariant();
    }
    const QVariantList* record = current(err);
    return record ? record->at(fieldPosition) : QVariant();
}

QVariant RecordSet::value(QAnyStringView field, DbError& err) const {
    const int index = fieldIndex(field);
    if (index < 0) {
        err.set(dberr::kItemNotFound,
                QStringLiteral("Item cannot be found in the collection corresponding to the requested "
                               "name or ordinal: %1")
                    .arg(field.toString()));
        return QVariant();
    }
    return value(index, err);
}

bool RecordSet::isNull(QAnyStringView field, DbError& err) const {
    // A separate error tells whether this read failed, since err may already carry an earlier
    // failure. On failure false is returned, so the caller must look at err before taking it as
    // "not Null".
    DbError own;
    const QVariant v = value(field, own);
    if (own.failed()) {
        err.set(own.number, own.description);
        return false;
    }
    return v.isNull();
}

double RecordSet::number(QAnyStringView field, DbError& err) const {
    DbError own;
    const QVariant v = value(field, own);
    if (own.failed()) {
        err.set(own.number, own.description);
        return 0.0;
    }
    if (v.isNull()) {
        err.set(dberr::kInvalidUseOfNull, QStringLiteral("Invalid use of Null: %1").arg(field.toString()));
        return 0.0;
    }
    bool ok = false;
    const double d = isNumeric(v) ? v.toDouble(&ok) : v.toString().trimmed().toDouble(&ok);
    if (!ok) {
        err.set(dberr::kTypeMismatch,
                QStringLiteral("Type mismatch: %1 is not a number").arg(field.toString()));
        return 0.0;
    }
    return d;
}

QString RecordSet::text(QAnyStringView field, DbError& err) const {
    DbError own;
    const QVariant v = value(field, own);
    if (own.failed()) {
        err.set(own.number, own.description);
        return QString();
    }
    // A Null is a failure here, while a stored empty text is returned as it is.
    if (v.isNull()) {
        err.set(dberr::kInvalidUseOfNull, QStringLiteral("Invalid use of Null: %1").arg(field.toString()));
        return QString();
    }
    return v.toString();
}

DbError RecordSet::setFilter(const QString& field, const QVariant& equals) {
    DbError err;
    const int index = fieldIndex(field);
    // An unknown field leaves the earlier filter and the cursor untouched.
    if (index < 0) {
        err.set(dberr::kItemNotFound,
                QStringLiteral("Filter on a field that is not in the result: %1").arg(field));
        return err;
    }
    // Starts again from all records, so a second filter replaces the first instead of narrowing
    // it. Without a match view_ stays empty, and the result is at BOF and EOF at once.
    view_.clear();
    for (size_t i = 0; i < records_.size(); ++i) {
        if (valuesEqual(records_[i].at(index), equals)) view_.push_back(static_cast<int>(i));
    }
    filtered_ = true;
    position_ = 0;
    return err;
}

void RecordSet::clearFilter() {
    view_.resize(records_.size());
    std::iota(view_.begin(), view_.end(), 0);
    filtered_ = false;
    position_ = 0;
}

}  // namespace frame
