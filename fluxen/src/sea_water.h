// Freezing point of sea water.  The sea-water table comes without one (its property model
// starts at 0 C), so the build gives it the freezing point of the UNESCO formula; with it the
// library answers the liquid down to the freezing point as for every other brine, and the
// callers' freezing checks see a real value.
#pragma once

#include "text_tables.h"

namespace fluxen::detail {

// Name of the sea-water table (concentration = salinity as a mass fraction).
inline constexpr const char* kSeaWaterTable = "MITSW";

// Freezing point in C of sea water of practical salinity S (psu) at sea pressure p (dbar,
// 0 at the surface).
double seaWaterFreezingPoint(double practicalSalinity, double seaPressureDbar);

// Practical salinity of sea water of standard composition whose salt mass fraction is w.
double practicalSalinity(double massFraction);

// Gives the sea-water table its freezing point at each concentration when it has none;
// true when it did.  Other tables are left as they are.
bool fillSeaWaterFreezingPoint(BrineTables& t);

}  // namespace fluxen::detail
