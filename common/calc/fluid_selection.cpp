#include "calc/fluid_selection.h"

#include "calc/slot_domain.h"
#include "calc/status.h"

namespace calc {

namespace {

fluxen::PhysPropGlobalSetting& Required(fluxen::PhysPropGlobalSetting* setting) {
    if (!setting) basic::raise(basic::err::ObjectRequired);
    return *setting;
}

}  // namespace

bool BlockNoFluidSelected(int16_t iSide, int32_t& lngErr, std::string& sErrMsg) {
    // No value of the item is set; the side goes as its text.
    const std::string unset = WarningValue(kUnset).text() + "_";
    const std::string place = iSide == 1 ? " (the shell side)" : iSide == 2 ? " (the tube side)" : "";
    lngErr = kBlocking;
    sErrMsg = std::string(kNoFluidSelected) + "_" + unset + unset + std::to_string(kind::kNumber) + "_" +
              unset + std::to_string(iSide) + place + "/";
    return true;
}

bool BlockOtherFluidSelected(const SideFluid& s, int32_t held, int32_t& lngErr, std::string& sErrMsg) {
    const double code = held;
    BlockOutsideDomain({s.slot, code, code}, static_cast<float>(s.code), lngErr, sErrMsg);
    return true;
}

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
