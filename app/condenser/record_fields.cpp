/*
 * Reads one field of the current record as a number, a null flag or text, and raises a run error
 * when the database reports a failure, so callers get no status to test.
 */
#include "condenser/record_fields.h"

#include "basic/run_error.h"

namespace condenser {

namespace {
// Must follow each read before its value is returned.
void RaiseOn(const frame::DbError& err) {
    if (err.failed()) basic::raise(err.number, err.description.toStdString());
}
}  // namespace

double Field(const frame::RecordSet& rs, const char* name) {
    frame::DbError err;
    const double value = rs.number(QString::fromLatin1(name), err);
    RaiseOn(err);
    return value;
}

bool FieldIsNull(const frame::RecordSet& rs, const char* name) {
    frame::DbError err;
    const bool null = rs.isNull(QString::fromLatin1(name), err);
    RaiseOn(err);
    return null;
}

std::string FieldText(const frame::RecordSet& rs, const char* name) {
    frame::DbError err;
    const QString text = rs.text(QString::fromLatin1(name), err);
    RaiseOn(err);
    return text.toStdString();
}

}  // namespace condenser
