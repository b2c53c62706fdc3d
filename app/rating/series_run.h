// The preparation of the rated models of a run for the list (margin filter, order, the six
// models around the smallest sufficient one).
#pragma once

#include <cstdint>
#include <vector>

#include "frame/types.h"
#include "rating/notice.h"

namespace rating {

struct RatedListRules {
    float marginMin = -1;  // per cent, the kept band of the capacity margin
    float marginMax = 75;
    int16_t marginSlot = 68;  // output slot of the capacity margin
    int16_t sortSlot = 67;    // output slot of the calculated capacity
    int32_t aroundBest = 5;   // records after the last insufficient one
    bool rndMode = false;     // R&D: neither filtered nor cut
};

// After the model loop: outside R&D mode the records outside the margin band or blocked go; when
// results remain they are sorted (valid margins first, by capacity) and outside R&D mode cut to
// the six models from the last insufficient one.  A lone record stays whatever its status.
// False, with "No model has been calculated: check your input data" to the sink, when nothing can
// be listed.
bool PrepareRatedList(std::vector<frame::tResultRecord>& results, const RatedListRules& rules,
                      const NoticeSink& notify);

}  // namespace rating
