// The domains of the shell-side methods by name (CalculateALFAE's and CalculateDPSHELL's arrays,
// which hold one bundle at different slots), judged before the correlations: a slot outside its
// domain blocks with calc::kOutsideDomain naming the slot, its value and its range.  The bundle's
// relations are judged on the values as given, as the arithmetic takes them.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "shell_records.h"

namespace meridel {

// The slots of one method's array (-1 where it holds none).
struct ShellSideSlots {
    int16_t flow, density, specificHeat, conductivity, viscosity, bulkT, passes, method;
    int16_t base, tip, finThickness, finCount, ds, pitch, dotl, nt, ntw, nss, db, hole, hw, nb;
    // The pass lane's width: CalculateALFAE's whole, CalculateDPSHELL's half.
    int16_t l1, l2, l3, l4, l5, lane, code;
    int16_t outerSurface, thickness, totalFactor, areaRatio, turnLoss, passLanes, frictionFactor;
};

inline constexpr ShellSideSlots kAlfaeSlots{0,  1,  2,  3,  4,  5,  8,  10, 12, 13, 14, 15,
                                            16, 17, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
                                            29, 30, 31, 32, 33, 34, -1, -1, -1, -1, -1, -1};
inline constexpr ShellSideSlots kDpshellSlots{0,  1,  -1, -1, 2,  3,  6,  8,  11, 12, 13, 14,
                                              15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,
                                              28, 29, 30, 31, 38, -1, 32, 35, 36, 37, 39, 40};

// Before the bundle's areas are derived: a fluid code of the list (at least 1) or the user-defined
// fluid, and where the list's, that fluid selected on the shell side (calc::BlockWithoutFluids); a
// volume flow above 0; a user-defined fluid's properties
// above 0; shell passes and tubes at least 1; baffles at least 1 for the pressure drop, which counts
// nb - 1 central spaces, not below 0 for the coefficient; fin thickness and count, sealing strips,
// the end spacings and the pass lanes not below 0; the base
// diameter not above the tip's; the pitch above the tip diameter; the outer tube limit above the tip diameter
// and not above the shell's; the baffle from the outer tube limit to the shell (below it where a model
// divides by the shell-to-baffle gap); the baffle cut's window height from where the cut meets the tube
// field's centre circle to below half the baffle (a cut under half the shell); the window tubes not above the
// tube count; the outer surface per metre and the friction multiplier above 0, the
// total's multiplier not below 0, the nozzle area ratio above 0 up to 1,
// the pass-turn loss not below 0; where the stream method reads it, a baffle thickness above 0 and below the
// central spacing.
bool BlockShellSideOutsideDomains(const ShellSideSlots& at, std::span<const double> in, int32_t& lngErr,
                                  std::string& sErrMsg);

// Once the areas are derived: the window's tubes within its area, and where the stream method
// derived them, a hole wider than the tube and the pass lanes within the cross-flow area (the
// stream model divides by each); then, the one question of the library, a list fluid's bulk
// temperature at which the library holds its liquid.
bool BlockShellSideAreasOutsideDomains(const ShellSideSlots& at, std::span<const double> in,
                                       const tShellGeometry& shell, int32_t& lngErr, std::string& sErrMsg);

}  // namespace meridel
