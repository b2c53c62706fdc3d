/*
 * Reads output values and status signs from result records for the list's columns.
 */
#include "rating/result_columns.h"

#include "calc/status.h"

namespace rating {

float SlotValue(const frame::tResultRecord& record, size_t k) {
    return k < record.sngResults.size() ? record.sngResults[k] : calc::kUnset;
}

ResultValue SlotOf(size_t k) {
    // k is captured by value, so the function outlives this call.
    return [k](const frame::tResultRecord& record) { return SlotValue(record, k); };
}

const char* StatusSign(int16_t status) {
    return status == -1 ? "-" : (status == 0 ? "!!" : "?");
}

}  // namespace rating
