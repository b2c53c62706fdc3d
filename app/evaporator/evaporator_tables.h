// The evaporator application's own code lists: the blocking codes that end the model loop of
// its ratings, and the codes every evaporator result shows customers beside the program's list.
#pragma once

#include <string>
#include <vector>

namespace evaporator {

// The 29 blocking codes of the evaporator and heat-pump ratings.
const std::vector<std::string>& EvaporatorStopCodes();

// The two version warnings shown to customers whatever the customer list holds.
const std::vector<std::string>& EvaporatorShownVersionCodes();

}  // namespace evaporator
