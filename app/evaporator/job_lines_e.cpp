/*
 * Looks up the registered job format once and returns that same object on later calls.
 */
#include "evaporator/job_lines_e.h"

#include "rating/job_inputs.h"

namespace evaporator {

const rating::JobFormat& EvaporatorJobFormat() {
    static const rating::JobFormat& format = rating::RegisteredJobFormat(kEvaporatorJobLayout);
    return format;
}

}  // namespace evaporator
