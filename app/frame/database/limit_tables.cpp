/*
 * Reads, edits and restores the two limit tables with statements put together from fixed table and
 * field names. readLimitTable returns each row with its rowid, and updateLimitTable takes that
 * number back as the key of a change. Both writers work inside writeTransaction, where the
 * callback reports a failure by filling err and returning false. They write to the working table
 * alone; the factory copy is only read.
 */
#include "database/limit_tables.h"

#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

namespace frame {
namespace {

QString orderOf(LimitTable table) {
    return table == LimitTable::VelocityRange ? QStringLiteral("CFG, ID_TUBE, TubeMaterial")
                                              : QStringLiteral("SERIES");
}

// The field as the table spells it (callers may write it in any letter case).
QString canonicalField(const QStringList& fields, const QString& field) {
    for (const QString& f : fields) {
        if (f.compare(field, Qt::CaseInsensitive) == 0) return f;
    }
    // updateLimitTable refuses unknown names before it gets here, so this empty result never
    // becomes a column name. What goes into the statement is the list's own spelling, not the
    // caller's text.
    return QString();
}

// The kind of failure is told from the message text: one such as "CHECK constraint failed" gives
// kIntegrity, while "no such table" gives kCommandFailed.
int32_t failureNumber(const QSqlQuery& query) {
    const QString text = query.lastError().text();
    return text.contains(QStringLiteral("constraint"), Qt::CaseInsensitive) ? dberr::kIntegrity
                                                                            : dberr::kCommandFailed;
}

}  // namespace

QString limitTableName(LimitTable table, bool factoryCopy) {
    const QString base =
        table == LimitTable::VelocityRange ? QStringLiteral("C_VELOCITY_RANGE") : QStringLiteral("C_PMAX");
    return factoryCopy ? base + QStringLiteral("_DEFAULT") : base;
}

QStringList limitTableFields(LimitTable table) {
    if (table == LimitTable::VelocityRange) {
        return {QStringLiteral("CFG"),         QStringLiteral("ID_TUBE"), QStringLiteral("Vmin1"),
                QStringLiteral("Vmin2"),       QStringLiteral("Vmax1"),   QStringLiteral("Vmax2"),
                QStringLiteral("TubeMaterial")};
    }
    return {QStringLiteral("SERIES"), QStringLiteral("DESIGNPRESSURE")};
}

RecordSet readLimitTable(const ProductDatabase& db, LimitTable table, bool factoryCopy, DbError& err) {
    if (!db.isOpen()) {
        // A fault already recorded in err stays, since set keeps the first one; the empty record
        // set is returned either way.
        err.set(dberr::kNotOpen, QStringLiteral("Operation is not allowed when the object is closed."));
        return RecordSet();
    }
    // Table and field names come from the fixed lists above, never from input.
    const QString statement = QStringLiteral("SELECT %1, rowid AS ROW_ID FROM %2 ORDER BY %3")
                                  .arg(limitTableFields(table).join(QStringLiteral(", ")),
                                       limitTableName(table, factoryCopy), orderOf(table));
    return fetchAll(db.connection(), statement, {}, err);
}

DbError updateLimitTable(const ProductDatabase& db, LimitTable table,
                         const std::vector<LimitChange>& changes) {
    const QStringList fields = limitTableFields(table);
    // All names are checked before the transaction starts, so one unknown field rejects the batch
    // without a single write.
    for (const LimitChange& change : changes) {
        if (!fields.contains(change.field, Qt::CaseInsensitive)) {
            DbError err;
            err.set(
                dberr::kItemNotFound,
                QStringLiteral("%1 is not a field of %2").arg(change.field, limitTableName(table, false)));
            return err;
        }
    }
    // One statement per row with all of its changed fields, so that a row moves from one valid
    // state to the next (raising Vmax1 and Vmax2 together never passes through Vmax1 > Vmax2).
    std::vector<qint64> rows;
    for (const LimitChange& change : changes) {
        // Rows are kept once each, in order of first appearance: changes to rows 7, 3 and 7 give
        // two statements, for 7 and then 3.
        if (std::find(rows.begin(), rows.end(), change.rowId) == rows.end()) rows.push_back(change.rowId);
    }
    return db.writeTransaction([&](QSqlQuery& query, DbError& err) {
        for (qint64 row : rows) {
            QStringList assignments;
            QVariantList values;
            for (const LimitChange& change : changes) {
                if (change.rowId != row) continue;
                // Assignments and values grow together, so the nth placeholder belongs to the nth
                // value, and the row number is bound last for the WHERE clause. Setting Vmax1 to 3
                // and Vmax2 to 4 in row 7 gives "SET Vmax1 = ?, Vmax2 = ? WHERE rowid = ?" with 3,
                // 4 and 7 bound.
                assignments << canonicalField(fields, change.field) + QStringLiteral(" = ?");
                values << change.value;
            }
            const QString statement =
                QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                    .arg(limitTableName(table, false), assignments.join(QStringLiteral(", ")));
            // The statement is prepared anew for each row because the set of changed fields may
            // differ from row to row.
            if (!query.prepare(statement)) {
                err.set(dberr::kCommandFailed, query.lastError().text());
                return false;
            }
            for (const QVariant& v : values) query.addBindValue(v);
            query.addBindValue(row);
            if (!query.exec()) {
                err.set(failureNumber(query), query.lastError().text());
                return false;
            }
            // An UPDATE that matches no row still succeeds in SQL, so only the count shows that
            // the row has been deleted since it was read. Returning false then gives up the rows
            // already updated in this batch as well.
            if (query.numRowsAffected() != 1) {
                err.set(dberr::kNoCurrentRecord, QStringLiteral("Row %1 of %2 no longer exists")
                                                     .arg(row)
                                                     .arg(limitTableName(table, false)));
                return false;
            }
        }
        return true;
    });
}

DbError resetLimitTable(const ProductDatabase& db, LimitTable table) {
    const QString working = limitTableName(table, false);
    const QString factory = limitTableName(table, true);
    return db.writeTransaction([&](QSqlQuery& query, DbError& err) {
        // The old rows must go first, or the factory rows would be added to them or clash with
        // their keys. SELECT * copies by position, so both tables need the same columns in the
        // same order. The inserted rows may get new rowids, so a ROW_ID read before the reset
        // should not be used afterwards.
        for (const QString& statement :
             {QStringLiteral("DELETE FROM %1").arg(working),
              QStringLiteral("INSERT INTO %1 SELECT * FROM %2").arg(working, factory)}) {
            if (!query.exec(statement)) {
                err.set(failureNumber(query), query.lastError().text());
                return false;
            }
        }
        return true;
    });
}

}  // namespace frame
