// Fields of the current record of a model recordset, read for a routine that handles its
// failures as run-time errors: a missing field, a Null or a missing record raises with the
// access layer's number and description.
#pragma once

#include <string>

#include "database/recordset.h"

namespace frame {

double Field(const RecordSet& rs, const char* name);
bool FieldIsNull(const RecordSet& rs, const char* name);
std::string FieldText(const RecordSet& rs, const char* name);

}  // namespace frame
