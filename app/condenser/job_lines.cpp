/*
 * Fetches the condenser's registered job format once and returns that same table on later calls.
 */
#include "condenser/job_lines.h"

#include "rating/job_inputs.h"

namespace condenser {

const rating::JobFormat& CondenserJobFormat() {
    static const rating::JobFormat& format = rating::RegisteredJobFormat(kCondenserJobLayout);
    return format;
}

}  // namespace condenser
