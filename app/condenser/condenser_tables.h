// The condenser window's own tables, registered with or handed to the mechanisms of app/rating:
// the stop codes of its model loop, the extra warning codes it shows, the columns of its
// internal-results export and of its result list.  (Its job-file lines: job_lines.h.)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/types.h"
#include "rating/internal_results.h"

namespace condenser {

// The blocking codes that end the condenser model loop.
const std::vector<std::string>& CondenserStopCodes();

// The extra codes of the condenser window: the two version warnings of the QA series.
const std::vector<std::string>& CondenserShownVersionCodes();

// The table of the condenser window: 34 titled columns and the units of slots 1 to 200.
const rating::InternalResultsTable& CondenserInternalResultsTable();

// What a column of the result list shows of a record.
enum class ResultSource {
    Model,              // the model name
    Sign,               // the status sign ("-", "!!", "?")
    Margin,             // the margin text
    Slot,               // an output slot
    ShellDiameter,      // the shell's outer diameter
    OverallLength,      // the overall unit length, stored in mm
    RefrigerantVolume,  // the refrigerant-side volume, stored in litres
    SecondaryVolume,    // the secondary-fluid volume, stored in litres
};

// A column of the result list, described once: its title, the quantity of its values (-1 for a
// text), what it shows, the output slot of a Slot column, its display pattern ("" the units
// table's pattern of the quantity in the unit system shown), whether the value is shown as it
// stands (a count), and whether it is an R&D column.
struct ResultColumnDefinition {
    const char* title;
    int16_t quantity;
    ResultSource source;
    int slot;
    const char* pattern;
    bool unconverted;
    bool rndOnly;
};

const std::vector<ResultColumnDefinition>& CondenserResultColumns();

// The value of a numeric column in a record, in the modules' units (the unset marker when the
// record has no such slot).
float ResultColumnValue(const ResultColumnDefinition& column, const frame::tResultRecord& record);

// The sign of a record's status in the list: "-" clean, "!!" a customer warning, "?" blocked.
const char* StatusSign(int16_t status);

}  // namespace condenser
