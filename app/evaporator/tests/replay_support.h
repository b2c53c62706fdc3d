// The ratings of an evaporator or heat-pump run replayed on a fresh module object with arrays
// built here from the slot tables and the model rows (own SQL), for tests of the run and of the
// window.
#pragma once

#include <string>
#include <vector>

#include "automation/object.h"
#include "database/product_database.h"
#include "evaporator/evaporator_inputs.h"
#include "frame/types.h"

namespace evaptest {

// The module object as a window holds it: the fluid folder set.
automation::Object Module();

// Slots 28 to 100 of the model row on which `row` stands, as the slot tables give them: the
// correlation flags of the mode, the geometry, the calculation constants and the neutral factors.
// False when a field is missing or Null.
bool ModelSlots(const frame::RecordSet& row, bool boEvaporator, std::vector<float>& sngIN);

// Every model of the inputs' series and application in rating order (own SQL on the program's
// product database): each record of `records` must hold, bit for bit, the outputs of MakeEvapRatingNEW or
// MakeCondRatingNEW called here in the same order with sngIN and sngCheckValue built from the inputs, the
// model row and the mode's check-value table `table`; its PED category follows from VREF, the design pressure
// `psBar` and the group 2 limits.  With `allListed` every model must have its record.  The arrays the run
// handed to the rating, when given, must equal those built here.
// The answer lists every difference, empty when there is none.
std::vector<std::string> ReplayProblems(const evaporator::EvaporatorInputs& in,
                                        const std::vector<float>& table, float psBar,
                                        const std::vector<frame::tResultRecord>& records, bool allListed,
                                        const std::vector<std::vector<float>>* runInputs = nullptr,
                                        const std::vector<std::vector<float>>* runChecks = nullptr);

}  // namespace evaptest
