// The evaporator's internal-results export of the R&D mode: every rated model of the last
// calculation with its whole output array, the slot units taken from the header file of the mode.
#pragma once

#include <string>
#include <vector>

#include "frame/types.h"

namespace evaporator {

// Writes the CSV file (replacing it whole, never leaving half a file).  The slot units are the
// first line of data/e_head.dat (evaporator) or data/h_head.dat (heat-pump condenser).  Raises
// the file error of the header or the output, or Subscript out of range for a record without
// outputs.
void SaveInternalResults_E(bool boEvaporator, const std::vector<frame::tResultRecord>& atResults,
                           const std::string& sCsvFile);

}  // namespace evaporator
