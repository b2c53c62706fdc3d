// The evaporator application's own code lists: the blocking codes that end the model loop of
// its ratings, and the codes every evaporator result shows customers beside the program's list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/types.h"
#include "rating/result_columns.h"

namespace evaporator {

// The 28 blocking codes of the evaporator and heat-pump ratings that end a series run.  W5525 (more
// than one shell pass under the Wills-Johnston pressure drop) is not among them: the shell passes
// come from the model's record, so that model blocks and the run goes on to the other models.
const std::vector<std::string>& EvaporatorStopCodes();

// The two version warnings shown to customers whatever the customer list holds.
const std::vector<std::string>& EvaporatorShownVersionCodes();

// The output slot of the margin by which the best record of a list is chosen.
inline constexpr int16_t kEvaporatorMarginSlot = 63;

// The 23 columns, the same in both modes.
const std::vector<rating::ResultColumnDefinition>& EvaporatorResultColumns();

}  // namespace evaporator
