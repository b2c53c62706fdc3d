// What the three condenser and desuperheater sheets share beyond the data-sheet pieces: the
// condenser designation and the new dew temperature.
#pragma once

#include <string>

#include "print/report_dispatch.h"
#include "print/sheet_rows.h"

namespace print::cond_sheets {

// The routine name of the condenser sheets' messages (both sheets share it).
inline constexpr const char* kCondRoutine = "GenerateDoc_CondOut";

// BuildCondModelCode on the record's designation fields with the type letters given; the marker
// and suffix it writes go to copies, so building twice gives the same text and the record stays.
std::string CondDesignation(const frame::tResultRecord& rec, const std::string& typeLetters);

// "DewCondTNew": the dew temperature found (slot 110) in the user's temperature unit, "-" when
// the slot is unset or at most -300 (no dew temperature found); the unit cell always.
SheetRow NewDewTemperatureRow();

}  // namespace print::cond_sheets
