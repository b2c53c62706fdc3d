// Tube pitches of a layout, the flow arrangement of shell and tube passes and the mass
// velocity in the tubes.
//
// Tube layout codes (64-bit floats, a code when the difference rounds to 0 at three decimals):
// 1 = 30 degrees, 2 = 90, 3 = 45, 4 = 60.
//
// Flow arrangement codes: 0 one shell pass with one tube pass (or two shell passes with fewer
// than two tube passes): pure counter- or co-current; 1 one shell pass with several tube passes;
// 2 two shell passes with two tube passes; 3 two shell passes with more; -1 any other shell pass
// count, not allowed.
#pragma once

#include <cstdint>
#include <string>

#include "calc/lmtd_correction.h"

namespace meridel {

// The pitch across the flow and the pitch along the flow of the tube pitch P in a layout.  A
// layout that is none of the four leaves both unchanged and blocks with W5524.  Clears lngErr
// first and reports a failure under its own name.
void Get_VHpitch(double layout, double pitch, double& pitchAcross, double& pitchAlong, int32_t& lngErr,
                 std::string& sErrMsg);

// The effective longitudinal pitch of a layout; an unknown layout blocks with W5024 and gives
// 0.  Clears lngErr first and reports a failure under its own name.
double Get_LTPeff(double layout, double pitch, int32_t& lngErr, std::string& sErrMsg);

// The flow arrangement code of the shell and tube pass counts.
using calc::GetFlowArrangement;

// Several tube passes always count as counter-current; the pure arrangements (0 and 2) are
// counter-current when the user's switch does not round to 0.
bool IsCounterCurrent(int16_t arrangement, double counterCurrentSwitch);

// Flow per unit of flow area of one pass: flow / (tubes per pass) / (pi/4 D^2), D the mean of
// the two diameters, which is also written to meanDiameter.  With a mass flow the result is the
// mass velocity.  A zero count or diameter is raised to the caller.
double GetTubeVelocity(double flow, double tubeCount, double passCount, double firstDiameter,
                       double secondDiameter, double& meanDiameter);

}  // namespace meridel
