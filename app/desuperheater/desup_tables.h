// The desuperheater window's own tables handed to the mechanisms of app/rating and app/frame:
// the columns of its result list.  (Its stop codes: result_record_d.h; its job-file lines:
// job_lines_d.h.)
#pragma once

#include <vector>

#include "rating/result_columns.h"

namespace desuperheater {

// The 25 columns of the result list, in order.
const std::vector<rating::ResultColumnDefinition>& DesupResultColumns();

}  // namespace desuperheater
