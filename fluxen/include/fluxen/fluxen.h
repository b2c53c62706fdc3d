// Fluid-property library: the calculator and global-setting objects the calculation modules
// bind once per thread.  Failures are thrown as basic::RunError with the library's numbers
// (automation base + 1000 unreadable data, + 1010 data not openable, + 1020 invalid property
// or state, + 1030 fluid not set).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fluxen {

// Marks a temperature, pressure or quality that is not given.
inline constexpr float kNotGiven = -1e35f;

namespace errc {
inline constexpr int32_t DataNotReadable = -2147220504;  // base + 1000
inline constexpr int32_t DataNotOpenable = -2147220494;  // base + 1010
inline constexpr int32_t InvalidProperty = -2147220484;  // base + 1020
inline constexpr int32_t FluidNotSet = -2147220474;      // base + 1030
}  // namespace errc

// Fluid selection and data location.  The selection is per side (1 shell, 2 tube) and belongs
// to the objects of the calling thread.
class PhysPropGlobalSetting {
  public:
    virtual ~PhysPropGlobalSetting() = default;
    // The concentration of a secondary fluid is in percent by mass (35 for 35 %), as the windows
    // show it; a fluid of one composition ignores it.
    virtual void SetPhysPropFluid(int16_t iSide, int32_t fluidCode, float concentration) = 0;
    // Whether a fluid is selected for the side: a refused selection leaves the side without one.  A
    // stand-in that answers every query holds one on every side.
    virtual bool PhysPropFluidSelected(int16_t /*iSide*/) const { return true; }
    // The code of the fluid selected for the side, as its selection named it; nothing where none is
    // selected, or from a stand-in, which tells no code.
    virtual std::optional<int32_t> PhysPropFluidCode(int16_t /*iSide*/) const { return std::nullopt; }
    virtual void SetPhysPropWorkingDrive(const std::string& drive) = 0;
    virtual void SetPhysPropWorkingFolder(const std::string& folder) = 0;
};

// Property queries on the fluid selected for a side.  Viscosities in mPa s, everything else SI
// (temperatures in degrees C, pressures in Pa).  Refrigerant liquid is read from the liquid
// table up to its top isobar (0.95 p_crit); at a higher pressure, below the critical
// temperature, it is the saturated liquid at its temperature with the enthalpy corrected for the
// pressure, h = h_f(T) + v_f(T) (p - p_sat(T)) (p_sat the bubble pressure), its other
// properties those of the saturated liquid at T.  A liquid within the rounding band of a
// millikelvin above its bubble point is the saturated liquid; a vapour at its dew point or within the
// same band below it is the saturated vapour.  The temperature glide (code 19)
// of a blend is the dew less the bubble temperature at the pressure P; with P not given, at the
// dew pressure of the temperature T (the blend that starts to condense at T); a pure fluid
// answers 0.  The upper temperature limit (code 18) of a secondary fluid is the hottest row of its
// table, up to which (and a millikelvin beyond) its liquid is answered; of a refrigerant it is the
// critical temperature.
class PhysPropCalculator {
  public:
    virtual ~PhysPropCalculator() = default;
    virtual double GetPhysProp(int32_t lngProperty, float T, float P, float X, int16_t iSide,
                               std::string& sMsg) = 0;
    // Fills values[k] with property codes[k] at the state (T, P, X).
    virtual void Get2phData(double T, double P, double X, int16_t iSide, const std::vector<int32_t>& codes,
                            std::vector<double>& values) = 0;
};

// One calculator and one global-setting object that share the fluid selection of a thread.
struct LibraryObjects {
    std::shared_ptr<PhysPropCalculator> calculator;
    std::shared_ptr<PhysPropGlobalSetting> setting;
};

// Creates the library objects for the calling thread.  Tests may replace the factory (for a
// counting or failing double); a null factory restores the real library.
using Factory = LibraryObjects (*)();
LibraryObjects CreateLibraryObjects();
void SetFactoryForTesting(Factory factory);

}  // namespace fluxen
