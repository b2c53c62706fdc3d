// The shell-side geometry every shell-side correlation works from: flow areas, window areas,
// leakage and bypass areas, tube-row counts, clearances and angles, derived either for the
// Bell-Delaware method or for the Wills-Johnston stream method.
#pragma once

#include <cstdint>
#include <string>

#include "shell_records.h"

namespace meridel {

// Derives the fields of tShellGeometry and tBaffleGeometry for the method (0 Bell-Delaware,
// 1 Wills-Johnston, compared at three decimals) from the caller's inputs and the outer tube
// surface.  The fields of the other method stay as they were, so that a rating calling it once
// per method holds both sets.  A method other than 0 or 1 blocks with W5500; Wills-Johnston with
// finned tubes blocks with W5542 before deriving anything, and so does a baffle hole narrower than
// the tube (W5544, a negative tube-to-baffle clearance) in either method.
void Get_GeometricDataShellSide(double method, double layout, tTubeGeometry& tube, tBaffleGeometry& baffle,
                                tShellGeometry& shell, tShellPitch& pitch, int32_t& lngErr,
                                std::string& sErrMsg);

// Equivalent diameter of the tube field: (C P^2 - DEq^2) / DEq, C = 1.103 for the triangular
// layouts (1 and 4) and 1.273 for the others.
double Get_WJDv(double pitch, double dEq, double layout, int32_t& lngErr, std::string& sErrMsg);

// The two pitch components of the layout: PitchA along the stream and PitchB, the row spacing
// across the bundle.  A layout outside 1 to 4 blocks with W5024.
void Get_WJpasses(double layout, double pitch, double& pitchA, double& pitchB, int32_t& lngErr,
                  std::string& sErrMsg);

// Free area between the tube rows of one baffle space.
double Get_WJpassLength(double layout, const tShellPitch& shellPitch, double dEq, double l3, double pitch,
                        double gapBundle, int16_t rows, int32_t& lngErr, std::string& sErrMsg);

// The layout the Bell-Delaware correlations may use: with method 0 a layout 4 (60 degrees), which
// they do not cover, becomes 1 (30 degrees) and the caller's warning code is appended; any other
// combination passes unchanged.
double Check_Geometry_Angle(double method, double layout, const std::string& code, int32_t& lngErr,
                            std::string& sErrMsg);

}  // namespace meridel
