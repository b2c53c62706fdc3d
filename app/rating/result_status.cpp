/*
 * Tests a record for the stop status, which FailedResultRecord also sets.
 */
#include "rating/result_status.h"

#include "rating/warning_classes.h"

namespace rating {

bool IsFatalResult(const frame::tResultRecord& record) {
    return record.iStatus == status::kStop;
}

}  // namespace rating
