// What the three condenser and desuperheater sheets share beyond the data-sheet pieces: the
// condenser designation, the tube-side slots of the older sheets and the new dew temperature.
#pragma once

#include <string>
#include <vector>

#include "print/report_dispatch.h"
#include "print/sheet_fluid_rows.h"
#include "print/sheet_rows.h"

namespace print::cond_sheets {

// The routine name of the condenser sheets' messages (both sheets share it).
inline constexpr const char* kCondRoutine = "GenerateDoc_CondOut";

// BuildCondModelCode on the record's designation fields with the type letters given; the marker
// and suffix it writes go to copies, so building twice gives the same text and the record stays.
std::string CondDesignation(const frame::tResultRecord& rec, const std::string& typeLetters);

// The tube-side block from the slots that the condenser rating (its first pass) and the
// desuperheater rating both write: flow 5, inlet 6, velocity 28, pressure drop 40, fouling 190,
// mean properties 71 to 74; the outlet temperature as given.
SecondaryFluidSlots DirectTubeSide(int outletTemperature);

// The spacer after the tube side, the shell-side heading and the refrigerant's "Fluid" row.
std::vector<SheetRow> ShellSideHeading();

// The refrigerant entering a condenser: "InVapT", "DTsuph", "DewCondT", "DewCondP".
std::vector<SheetRow> CondenserInletRows();

// The closing rows of the three sheets: volumes with the reserve, dimensions, the secondary-fluid
// connections joined " - ", then the refrigerant connections in one row joined " - " or, with
// refInOut, in two rows.
std::vector<SheetRow> ModelBuildRows(bool refInOut);

// "DewCondTNew": the dew temperature found (slot 110) in the user's temperature unit, "-" when
// the slot is unset or at most -300 (no dew temperature found); the unit cell always.
SheetRow NewDewTemperatureRow();

}  // namespace print::cond_sheets
