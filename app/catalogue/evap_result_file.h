// The data lines and trailer of the evaporator and heat-pump catalogue result file: per record
// the conditions as rated, the results of the model's last rating, the catalogue values of its
// first rating, connections, dimensions, the shell-side pressure-drop model and the warnings
// (76 columns, then one per warning text); after them the tolerances and options of the run.
#pragma once

#include <string>
#include <vector>

#include "catalogue/input_file.h"
#include "frame/types.h"

namespace catalogue {

// One line per record, paired with the data line whose index `dataLines` gives (the catalogue
// pressure drop of column 8 and of the deviation).
std::vector<std::string> EvapResultLines(const std::vector<frame::tResultRecord>& records,
                                         const std::vector<size_t>& dataLines, const CatalogueInput& input);

// The lines after the tolerances: the polynomial switch and, for the evaporator, the two
// correction exclusions.
std::vector<std::string> EvapTrailerLines(float sngPoly, bool boEvap, bool excludeSize, bool excludeLowT);

// The text of slot 138: "Bell-Delaware" (0), "Wills-Johnston" (1) or "not known!".
std::string PressureDropModelText(float slot138);

}  // namespace catalogue
