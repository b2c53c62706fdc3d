// One rating of a condenser model, as every condenser run makes it (the series run of the
// condenser window and the catalogue runs), and the limits of the high-pressure version on the
// large shells of the VKA and VKB series.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "automation/object.h"

namespace condenser {

// Design pressure (Pa) of the high-pressure version on a shell above kLargestHPShell.
inline constexpr float kLargeShellPressure = 3100000.0f;
// The largest shell outer diameter (m) built in the high-pressure version.
inline constexpr double kLargestHPShell = 0.458;

// True for a shell (outer diameter in m) of the high-pressure version that is larger than that
// version is built: the series VKA and VKB then rate it at kLargeShellPressure.
bool IsLargeHPShell(double dext, const std::string& version);

// MakeRatingNEW of the module object by name on the condenser arrays and the status pair.  The
// module rates sea water as water: for the fluid code 10001 the results get it back in slot 1.
void RateCondenserModel(const automation::Object& module, std::vector<float>& sngIN,
                        std::vector<float>& sngCheckValue, std::vector<float>& sngOUT, int32_t& lngErr,
                        std::string& sErrMsg, float brineCode);

}  // namespace condenser
