// Checks of rating results against operating windows: refrigerant mass velocity and vapour
// velocity in the tubes, secondary-fluid velocity in the tubes of a flooded evaporator, cross-flow
// and nozzle velocities on the shell side, refrigerant velocity at nominal conditions, shell-side
// pressure drop, tube count and fouling factor.  Each does nothing, appends a warning (W0) or
// blocks (W5: lngErr 500000 and a list holding only that item).
#pragma once

#include <cstdint>
#include <string>

#include "shell_records.h"

namespace meridel {

// Appends W0555 when the mass velocity is below the minimum; never for ammonia (code 48).
void CheckRefrigerantMassVelocity(double massVelocity, double minimum, int32_t fluidCode, int32_t& lngErr,
                                  std::string& sErrMsg);

// Vapour velocity in the tubes against its window.  Every value outside the window counts in the
// caller's counter; from the third one on it blocks: W5534 / W5535 (low / high) when codeSet,
// else W5574 / W5575.
void CheckRefrigerantVelocity(double massFlow, double tubeCount, double passes, double diameter1,
                              double diameter2, double density, double minimum, double maximum,
                              int32_t& lngErr, std::string& sErrMsg, bool codeSet, int16_t& counter);

// Secondary-fluid velocity in the tubes: blocks below the hard minimum (W5720) or above the hard
// maximum (W5019), warns below the soft minimum (W0037) or above the soft maximum (W0038).
void CheckFloodTubeVelocityRange(double notRead, double velocity, double hardMinimum, double softMinimum,
                                 double softMaximum, double hardMaximum, int32_t& lngErr,
                                 std::string& sErrMsg);

// Nozzle velocities: a limit not above 0 takes its default (soft 1.85, hard 999 m/s, written
// back); above the hard maximum blocks (W5820 inlet, W5821 outlet), above the soft one warns
// (W0820, W0821).
void CheckNozzleInVelocity(double velocity, int32_t& lngErr, std::string& sErrMsg, double& notRead1,
                           double& notRead2, double& softMaximum, double& hardMaximum);
void CheckNozzleOutVelocity(double velocity, int32_t& lngErr, std::string& sErrMsg, double& notRead1,
                            double& notRead2, double& softMaximum, double& hardMaximum);

// Shell-side cross-flow velocity against the fixed window 0.4 to 1.6 m/s (warnings) inside
// 0 to 999 m/s (blocking), codes as CheckFloodTubeVelocityRange.
void CheckShellCrossVelocity(double velocity, int32_t& lngErr, std::string& sErrMsg);

// Refrigerant velocity at nominal conditions: W0577 below the minimum, W0578 above the maximum;
// true when it warned.  The first appends the item, the NEW variant starts a new list with it
// (its caller then blocks).
bool CheckVrefNominalConditions(double velocity, double minimum, double maximum, int32_t& lngErr,
                                std::string& sErrMsg);
bool CheckVrefNominalConditionsNEW(double velocity, double minimum, double maximum, int32_t& lngErr,
                                   std::string& sErrMsg);

// Shell-side pressure drop against 15000 to 60000 Pa; below 0 degrees the upper limit is 75000 Pa
// and, with one refrigerant pass, the lower one 30000 Pa.  W0802 below, W0825 above.
void CheckDpShell(double pressureDrop, double temperature, double passes, int32_t& lngErr,
                  std::string& sErrMsg);

// Blocks with W5013 when the shell cannot hold the tube count: the integer part of
// Ds^2 pi/4 / (PitchN PitchP) below the integer part of the count.
void CheckTubeCount(double tubeCount, const tShellPitch& pitch, int32_t& lngErr, std::string& sErrMsg);

// Fouling factor: negative blocks (W5517), below 0.997 times the minimum warns (W0017), above
// the maximum blocks (W5518).  Values as "0.0" with kind 25 when formatted, else "0.0##E+00"
// with kind 22.
void CheckFoulingFactor(double factor, double minimum, double maximum, int32_t& lngErr, std::string& sErrMsg,
                        bool formatted);

}  // namespace meridel
