// Fluid selection and data location of the fluid-property library, shared by both calculation
// modules: each module passes its own global-setting object of the calling thread.
#pragma once

#include <cstdint>
#include <string>

#include "fluxen/fluxen.h"

namespace calc {

// The fluid code of the user-defined secondary fluid, whose properties the caller gives.
inline constexpr int32_t kUserFluid = 9999;
// The fluid code of sea water, a list entry of its own that the modules rate as water (code 1).
inline constexpr int32_t kSeaWater = 10001;

// Selects the fluid of a side (1 shell, 2 tube) with its concentration (-1E35 when the fluid
// has none).  A failure of the library becomes the status pair.
void SetFluid_CAS(fluxen::PhysPropGlobalSetting& setting, int32_t lngFluidCode, float sngConcentration,
                  int16_t iSide, int32_t& lngErr, std::string& sErrMsg);

// Tells the library where its data lies: the drive first when one is given, then the folder.
void SetWorkingFolder_CAS(fluxen::PhysPropGlobalSetting& setting, const std::string& sPath, int32_t& lngErr,
                          std::string& sErrMsg, const std::string& sDrive = "");

// The same for a module's global-setting object of the calling thread, which may be missing
// (error 424, Object required).
void SetFluid_CAS(fluxen::PhysPropGlobalSetting* setting, int32_t lngFluidCode, float sngConcentration,
                  int16_t iSide, int32_t& lngErr, std::string& sErrMsg);
void SetWorkingFolder_CAS(fluxen::PhysPropGlobalSetting* setting, const std::string& sPath, int32_t& lngErr,
                          std::string& sErrMsg, const std::string& sDrive = "");

}  // namespace calc
