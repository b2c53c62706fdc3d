// The condenser window's own tables, registered with or handed to the mechanisms of app/rating:
// the stop codes of its model loop, the extra warning codes it shows, the columns of its
// internal-results export and of its result list.  (Its job-file lines: job_lines.h.)
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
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

// The result-list columns of a condenser-family window (condenser, desuperheater): the model, the
// status sign and the margin, then the window's `own` columns with the exchanger's geometry (outer
// surface, tube passes, shell diameter, overall and tube lengths, tube count, refrigerant and
// secondary-fluid volumes: output slots both modules write alike) after the first `beforeGeometry`.
std::vector<rating::ResultColumnDefinition> CondenserFamilyColumns(
    std::initializer_list<rating::ResultColumnDefinition> own, std::size_t beforeGeometry);

// The output slot of the margin by which the best record of a condenser or desuperheater list is
// chosen.
inline constexpr int16_t kCondenserMarginSlot = 68;

// The 22 columns of the result list, in order.
const std::vector<rating::ResultColumnDefinition>& CondenserResultColumns();

}  // namespace condenser
