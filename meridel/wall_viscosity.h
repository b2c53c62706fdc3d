// The secondary fluid's viscosity at the tube wall, for the wall correction of the shell-side
// coefficient and pressure drop.
#pragma once

#include "ref_phys_props.h"

namespace meridel {

// Viscosity (Pa s) of the shell-side fluid at the wall temperature tWall, from the fluid library.
// A wall colder than the freezing point that `fluid` holds takes the viscosity 0.2 K above the
// freezing point.  A wall beyond the other end of the fluid's tables (a heat-pump wall above the
// highest temperature a brine table holds) takes the viscosity at the nearest temperature the
// tables hold, found between the bulk temperature tBulk, which they hold, and the wall.
double WallViscosity(double tWall, double tBulk, const tRefPhysProps& fluid);

}  // namespace meridel
