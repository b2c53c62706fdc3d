// Fluid selection and data location of the fluid-property library, shared by both calculation
// modules: each module passes its own global-setting object of the calling thread.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "fluxen/fluxen.h"

namespace calc {

// The fluid code of the user-defined secondary fluid, whose properties the caller gives.
inline constexpr int32_t kUserFluid = 9999;
// The lowest code of a fluid of the library's list.
inline constexpr int32_t kLowestFluidCode = 1;
// The fluid code of sea water, a list entry of its own that the modules rate as water (code 1).
inline constexpr int32_t kSeaWater = 10001;

// The item of a side of the library without a fluid selected: "code_-1E+35_-1E+35_18_-1E+35_side/",
// the side as text with its place ("1 (the shell side)").
inline constexpr const char* kNoFluidSelected = "W5595";

// A method's first check of its input: blocks (lngErr 500000, the list restarting with the one item
// kNoFluidSelected) where the library holds no fluid on side iSide, never selected or its last
// selection refused (a refused selection leaves the side without a fluid, never with the one before),
// so that no record or property is asked of a side without a fluid.  True when it blocked; a side
// that holds a fluid costs the library's answer only.  A missing setting object is left to the
// method's own questions (Object required).
// Blocks with the item of side iSide (the list restarts with it).  True.
[[gnu::cold, gnu::noinline]] bool BlockNoFluidSelected(int16_t iSide, int32_t& lngErr, std::string& sErrMsg);
[[gnu::always_inline]] inline bool BlockWithoutFluid(const fluxen::PhysPropGlobalSetting* setting,
                                                     int16_t iSide, int32_t& lngErr, std::string& sErrMsg) {
    return setting && !setting->PhysPropFluidSelected(iSide) && BlockNoFluidSelected(iSide, lngErr, sErrMsg);
}

// A side a method asks the library about, the code of the fluid it names there and the slot (or
// argument position) of the method's input that holds that code.
struct SideFluid {
    int16_t side;
    int32_t code;
    int16_t slot;
};

// Blocks (lngErr 500000, the list restarting with the one item kOutsideDomain) naming slot s.slot,
// its code s.code and, as the slot's range, the code `held` of the fluid the side holds.  True.
[[gnu::cold, gnu::noinline]] bool BlockOtherFluidSelected(const SideFluid& s, int32_t held, int32_t& lngErr,
                                                          std::string& sErrMsg);

// Each side in order: a fluid selected there (else BlockNoFluidSelected), and the one whose code the
// method names there: a side that holds another fluid (a selection made for an earlier call, which
// the library keeps) blocks with BlockOtherFluidSelected, so that no property of one fluid is taken
// for another's.  A side named with the user-defined fluid, which brings its own properties and asks
// the library nothing, is not judged.  A code below kLowestFluidCode names no fluid of the library's
// list: the slot's own domain, where the method has one, names that range.  A library that tells no
// code (a stand-in) is asked only whether the side holds a fluid.  One question of the library per
// side judged.
[[gnu::always_inline]] inline bool BlockWithoutFluids(const fluxen::PhysPropGlobalSetting* setting,
                                                      std::initializer_list<SideFluid> sides, int32_t& lngErr,
                                                      std::string& sErrMsg) {
    if (!setting) return false;
    for (const SideFluid& s : sides) {
        if (s.code == kUserFluid) continue;
        const std::optional<int32_t> held = setting->PhysPropFluidCode(s.side);
        if (!held) {
            if (!setting->PhysPropFluidSelected(s.side)) return BlockNoFluidSelected(s.side, lngErr, sErrMsg);
            continue;
        }
        if (*held != s.code && s.code >= kLowestFluidCode) [[unlikely]]
            return BlockOtherFluidSelected(s, *held, lngErr, sErrMsg);
    }
    return false;
}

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
