/*
 * Routes every field read through a fresh DbError and hands a failure to basic::raise before the
 * value is returned.
 */
#include "database/record_fields.h"

#include "basic/run_error.h"

namespace frame {

namespace {
void RaiseOn(const DbError& err) {
    if (err.failed()) basic::raise(err.number, err.description.toStdString());
}
}  // namespace

double Field(const RecordSet& rs, const char* name) {
    DbError err;
    const double value = rs.number(QLatin1StringView(name), err);
    RaiseOn(err);
    return value;
}

// A Null is an answer here, not a failure; only a missing field or record raises.
bool FieldIsNull(const RecordSet& rs, const char* name) {
    DbError err;
    const bool null = rs.isNull(QLatin1StringView(name), err);
    RaiseOn(err);
    return null;
}

std::string FieldText(const RecordSet& rs, const char* name) {
    DbError err;
    const QString text = rs.text(QLatin1StringView(name), err);
    RaiseOn(err);
    return text.toStdString();
}

}  // namespace frame
