// The data lines of the condenser catalogue result file: per record, columns 1 to 78 of the
// rating and the catalogue comparison, an empty column 79 and the record's warning texts.
#pragma once

#include <string>
#include <vector>

#include "catalogue/input_file.h"
#include "frame/types.h"

namespace catalogue {

// One record against the catalogue pressure drop c (bar) of its data line:
//  - the pressure-drop deviation d (column 53) is -999 for c = 0 (left open);
//  - the capacity per metre of effective tube length s (column 56) is -999 when the tubes have
//    no effective length, -0.999 for a negative capacity.
// A record whose arrays are shorter than the columns read raises Subscript out of range.
std::string CondenserResultLine(const frame::tResultRecord& record, float c);

// The lines of every record, in record order, each paired with its own data line (dataLines,
// per record; the data line of the record's index, or the last one, when it is not given).
std::vector<std::string> CondenserResultLines(const std::vector<frame::tResultRecord>& records,
                                              const std::vector<size_t>& dataLines,
                                              const CatalogueInput& input);

}  // namespace catalogue
