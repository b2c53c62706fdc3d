#include "calc/fluid_selection.h"

#include "calc/status.h"

namespace calc {

namespace {

fluxen::PhysPropGlobalSetting& Required(fluxen::PhysPropGlobalSetting* setting) {
    if (!setting) basic::raise(basic::err::ObjectRequired);
    return *setting;
}

}  // namespace

void SetFluid_CAS(fluxen::PhysPropGlobalSetting* setting, int32_t lngFluidCode, float sngConcentration,
                  int16_t iSide, int32_t& lngErr, std::string& sErrMsg) {
    Guarded("SetFluid_CAS", lngErr, sErrMsg,
            [&] { Required(setting).SetPhysPropFluid(iSide, lngFluidCode, sngConcentration); });
}

void SetWorkingFolder_CAS(fluxen::PhysPropGlobalSetting* setting, const std::string& sPath, int32_t& lngErr,
                          std::string& sErrMsg, const std::string& sDrive) {
    Guarded("SetWorkingFolder_CAS", lngErr, sErrMsg, [&] {
        if (!sDrive.empty()) Required(setting).SetPhysPropWorkingDrive(sDrive);
        Required(setting).SetPhysPropWorkingFolder(sPath);
    });
}

void SetFluid_CAS(fluxen::PhysPropGlobalSetting& setting, int32_t lngFluidCode, float sngConcentration,
                  int16_t iSide, int32_t& lngErr, std::string& sErrMsg) {
    SetFluid_CAS(&setting, lngFluidCode, sngConcentration, iSide, lngErr, sErrMsg);
}

void SetWorkingFolder_CAS(fluxen::PhysPropGlobalSetting& setting, const std::string& sPath, int32_t& lngErr,
                          std::string& sErrMsg, const std::string& sDrive) {
    SetWorkingFolder_CAS(&setting, sPath, lngErr, sErrMsg, sDrive);
}

}  // namespace calc
