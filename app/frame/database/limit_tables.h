#pragma once
// The two limit tables of the condenser rating that an engineer edits in the product database,
// each with a factory copy of the same columns:
//   C_VELOCITY_RANGE (C_VELOCITY_RANGE_DEFAULT): brine velocity limits per configuration, tube
//     and tube material; fields CFG, ID_TUBE, Vmin1, Vmin2, Vmax1, Vmax2, TubeMaterial, in rows
//     ordered by CFG, ID_TUBE, TubeMaterial;
//   C_PMAX (C_PMAX_DEFAULT): design limits per series; fields SERIES, DESIGNPRESSURE (bar g),
//     ordered by SERIES.
// A read gives those fields in that order and, last, ROW_ID, the key a change names.
// Changes are written in one transaction: a value the table refuses (its CHECK rules: positive
// design pressure, 0 <= Vmin1 <= Vmin2 <= Vmax1 <= Vmax2) undoes the whole batch.

#include <QString>
#include <QVariant>
#include <vector>

#include "database/product_database.h"

namespace frame {

enum class LimitTable { VelocityRange, DesignPressure };

QString limitTableName(LimitTable table, bool factoryCopy);
// The fields the editor shows, in their order.
QStringList limitTableFields(LimitTable table);

RecordSet readLimitTable(const ProductDatabase& db, LimitTable table, bool factoryCopy, DbError& err);

struct LimitChange {
    qint64 rowId = 0;  // ROW_ID of the record read
    QString field;     // one of limitTableFields()
    QVariant value;
};

// Writes every change in one transaction; on any failure nothing is changed.
DbError updateLimitTable(const ProductDatabase& db, LimitTable table,
                         const std::vector<LimitChange>& changes);

// Makes the working table equal to its factory copy, rows and every column, in one
// transaction; on failure the working table is left as it was.
DbError resetLimitTable(const ProductDatabase& db, LimitTable table);

}  // namespace frame
