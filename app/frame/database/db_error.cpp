/*
 * Records the first fault; number 0 stores text without counting as failure.
 */
#include "database/db_error.h"

namespace frame {

void DbError::set(int32_t errorNumber, const QString& text) {
    if (failed()) return;
    number = errorNumber;
    description = text;
}

}  // namespace frame
