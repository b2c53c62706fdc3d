// The condenser window's own tables, registered with or handed to the mechanisms of app/rating:
// the stop codes of its model loop, the extra warning codes it shows, the columns of its
// internal-results export and of its result list.  (Its job-file lines: job_lines.h.)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/types.h"
#include "rating/internal_results.h"
#include "rating/result_columns.h"

namespace condenser {

// The blocking codes that end the condenser model loop.
const std::vector<std::string>& CondenserStopCodes();

// The extra codes of the condenser window: the two version warnings of the QA series.
const std::vector<std::string>& CondenserShownVersionCodes();

// The table of the condenser window: 34 titled columns and the units of slots 1 to 200.
const rating::InternalResultsTable& CondenserInternalResultsTable();

// What the condenser-family result lists show beside output slots, in the modules' units: the
// shell's outer diameter, the overall unit length (stored in mm) and the two volumes (stored in
// litres).
namespace result_values {
float ShellDiameter(const frame::tResultRecord& record);
float OverallLength(const frame::tResultRecord& record);
float RefrigerantVolume(const frame::tResultRecord& record);
float SecondaryVolume(const frame::tResultRecord& record);
}  // namespace result_values

// The output slot of the margin by which the best record of a condenser or desuperheater list is
// chosen.
inline constexpr int16_t kCondenserMarginSlot = 68;

// The 22 columns of the result list, in order.
const std::vector<rating::ResultColumnDefinition>& CondenserResultColumns();

}  // namespace condenser
