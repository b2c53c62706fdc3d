/*
 * Looks up the desuperheater's job-file table once and returns that same reference afterwards.
 */
#include "desuperheater/job_lines_d.h"

#include "rating/job_inputs.h"

namespace desuperheater {

const rating::JobFormat& DesupJobFormat() {
    static const rating::JobFormat& format = rating::RegisteredJobFormat(kDesupJobLayout);
    return format;
}

}  // namespace desuperheater
