// Reducing, ordering and choosing among the rated models of one run before they are listed.
#pragma once

#include <cstdint>
#include <vector>

#include "frame/types.h"

namespace frame {

// Range mode (vCount negative): keeps the records whose value at iSlot lies in [sngMin, sngMax]
// and whose status is below 1.  Count mode (vCount = n >= 0): the same test on the window from
// the last record of the leading run of negative values to n records after it; an array of at
// most n + 1 records stays as it is.  A single record stays as it is; when no record is kept the
// array becomes one default record.  The array is replaced only once the filter has completed.
void FilterResults(std::vector<tResultRecord>& tResults, float sngMin, float sngMax, int16_t iSlot,
                   int32_t vCount);

// Records with computed margins first, sorted stably by their value at iSlot (descending for
// the series "EF"), then the others in their order.  A failure shows its box and leaves the
// array as it was.
void SortResult(int16_t iSlot, std::vector<tResultRecord>& tResults);

// The index of the record to select: for "EF" the largest positive difference of slot iSlot
// over slot 11 (else 0); with boNonNegative the smallest non-negative value (else the last
// index); otherwise the smallest absolute value (else 0).  A failure shows its box and gives 0.
int16_t FindBestResult(const std::vector<tResultRecord>& tResults, int16_t iSlot, bool boNonNegative);

// sngValue * (sngNumerator / sngDenominator) in 32-bit steps; a zero denominator raises 11,
// an overflow 6.
float ScaleByRatio(float sngValue, float sngNumerator, float sngDenominator);

}  // namespace frame
