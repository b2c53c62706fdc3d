// The calculation report both catalogue windows show after a completed run: one line per record
// that has something to say (status 0 or above), its model and its message.
#pragma once

#include <string>
#include <vector>

#include "frame/types.h"

namespace catalogue {

// "Calculation Report:" and a line per record: the model, " - " and, for status 0, the window's
// own text, for any other status the first warning text; "0 errors - 0 warnings" when no record
// has a line.  Lines end with CR LF.
std::string CalculationReport(const std::vector<frame::tResultRecord>& records,
                              const std::string& statusZeroText);

}  // namespace catalogue
