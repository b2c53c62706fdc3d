// The desuperheater's internal-results export of the R&D mode: every rated model of the last run
// with its whole output array, the units of the output slots taken from the head file
// data/d_head.dat of the program folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "frame/types.h"

namespace desuperheater {

// Writes the CSV file (replacing it whole, never leaving half a file).  A head file that cannot
// be read raises its file error before anything is written; a record without outputs raises
// Subscript out of range.
void SaveInternalResults_D(const std::vector<frame::tResultRecord>& results,
                           const std::filesystem::path& path);

}  // namespace desuperheater
