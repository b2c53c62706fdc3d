#pragma once
// A saved query of the product database as stored in the table saved_queries(name, sql).
//
// The stored text declares its parameters first, in the order callers append them, then the
// statement, which refers to them by name:
//     PARAMETERS [SERIES?] Text, [BrineCode?] Single; SELECT ... WHERE SERIES = [SERIES?] ...
// Declared types: Text, Long (32-bit integer), Short (16-bit integer), Single, Double.
// A parameter may stand several times in the statement; each place receives its value.

#include <QString>
#include <QVariant>
#include <vector>

#include "database/db_error.h"

namespace frame {

enum class ParameterType { Text, Long, Short, Single, Double };

struct DeclaredParameter {
    QString name;  // as spelled, brackets and question mark included: "[SERIES?]"
    ParameterType type = ParameterType::Text;
};

// A value for one parameter, named as the query declares it.
struct QueryParameter {
    QString name;
    QVariant value;
};

struct SavedQuery {
    QString name;
    std::vector<DeclaredParameter> parameters;  // declared order
    QString statement;                          // SQLite text with "?" in place of each name
    std::vector<int> placeOrder;                // for each "?" in order, its declared parameter

    // Parses the stored text.  A declaration that cannot be read, or a name in the statement
    // that is not declared, is a fault of the database.
    static SavedQuery parse(const QString& name, const QString& storedText, DbError& err);

    // The values in statement order, checked against the declaration: the same names in the
    // same order (letter case aside), each value of its declared type.
    std::vector<QVariant> bindValues(const std::vector<QueryParameter>& given, DbError& err) const;
};

}  // namespace frame
