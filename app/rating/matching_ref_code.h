// The record of a correction table that holds a refrigerant code in its REFCODE list.
#pragma once

#include <cstdint>

#include <QString>

#include "database/db_error.h"
#include "database/recordset.h"

namespace rating {

// The REFCODE text of the first record whose "/"-separated list holds the code, "-999" when none
// does; an item that is not a whole number is a fault of the table (13 in err).
QString MatchingRefCode(frame::RecordSet& rs, int32_t code, frame::DbError& err);

}  // namespace rating
