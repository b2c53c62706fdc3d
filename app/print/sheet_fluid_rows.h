// The secondary-fluid block of a data sheet (the water or brine side: tube side of a condenser or
// desuperheater, shell side of an evaporator): heading, fluid, temperatures, flow, pressure drop,
// velocity, fouling and the four mean properties, each sheet giving its own slots.
#pragma once

#include <string>
#include <vector>

#include "print/sheet_rows.h"

namespace print {

// Where a sheet finds the values of its secondary-fluid block.  A slot of -1 leaves its row out.
struct SecondaryFluidSlots {
    std::string headingKey = "TubeSide";              // "TubeSide" or "ShellSide"
    std::string temperatureKey = "FluidTemperature";  // label of the inlet / outlet temperature row
    int fluidCode = 1;                                // fluid code (16-bit) and concentration
    int concentration = 2;
    int inletTemperature = -1;  // joined " / " with the outlet temperature
    int outletTemperature = -1;
    int flow = -1;               // quantity 40
    int pressureDrop = -1;       // quantity 30
    int velocity = -1;           // "VelocityTube", quantity 16
    bool velocityFirst = false;  // the velocity row before the pressure drop (flooded evaporator)
    int fouling = -1;            // quantity 22
    int density = -1;            // calculated mean properties, replaced by the user fluid's own values
    int specificHeat = -1;
    int conductivity = -1;
    int viscosity = -1;
};

// The block, in this order: heading (25, 26); "Fluid" (25); the temperature row; "FluidFlow";
// "FluidDP"; "VelocityTube" (before "FluidDP" with velocityFirst); "Fouling"; "MeanDensity",
// "MeanSpecificHeat", "MeanConductivity", "MeanViscosity" through FormatPropertyValue.  No closing spacer:
// the sheet adds what follows.
std::vector<SheetRow> SecondaryFluidRows(const SecondaryFluidSlots& slots);

// A mean property of the secondary fluid: the user fluid's own value (userValue) when its data
// are in use, else the calculated slot; in the user's units and display format of the quantity.
SheetText PropertyText(int slot, float frame::tOtherFluidData::*userValue, int16_t quantity);

// The "Fluid" value: the user fluid's name when it is in use; else GetFluidDescription of the
// code slot taken to the nearest 16-bit integer (halves to even) and the concentration slot.  An
// unset code slot gives "-"; a code beyond the 16-bit range raises overflow (6).
std::string FluidText(const SheetContext& ctx, int codeSlot, int concentrationSlot);

}  // namespace print
