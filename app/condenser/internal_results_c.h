// The condenser's internal-results export of the R&D mode: every rated model of the last
// calculation with its whole output array, in the condenser's column table.
#pragma once

#include <string>
#include <vector>

#include "frame/types.h"

namespace condenser {

// Writes the CSV file (replacing it whole, never leaving half a file).  The two fluid names are
// the window's and do not enter the file.  Raises the file error, or Subscript out of range for a
// record without outputs.
void SaveInternalResults_C(const std::string& brineName, const std::string& refrigerantName,
                           const std::vector<frame::tResultRecord>& results, const std::string& path);

}  // namespace condenser
