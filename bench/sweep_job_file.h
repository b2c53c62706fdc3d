// A drawn job saved as a job file and opened again, as a user does it: the window's lines written
// by the windows' own export into a temporary folder of the sweep's and read back by their import
// (the stamp, the table's checks and every number's text as a file holds it), each value box then
// keeping the number of its line and showing it in the unit system, an empty line an empty box.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rating/job_file.h"
#include "rating/value_boxes.h"

namespace sweep {

// A value box as the window's export writes it: the value it keeps, an empty line for an empty box.
rating::JobValue BoxLine(const std::string& text, float kept);

// A value box as the window's import fills it from its line: the number kept (`kept`) and the text
// the box shows for it in the unit system; an empty line leaves the box empty and `kept` as it was.
std::string OpenedBox(const rating::ValueBoxDefinition& box, const rating::JobValue& line, float& kept,
                      int16_t unitSystem);

// The lines of the table (`lines`, one per line of the format; the lines the sweep does not fill
// stay empty texts and zeros) written as a job file and opened again: the lines read, or nothing
// after a failure the export or import reported (its text shown).
std::optional<std::vector<rating::JobValue>> SavedAndOpened(const rating::JobFormat& format,
                                                            const std::vector<rating::JobValue>& lines);

}  // namespace sweep
