// A fluid of the library: answers the property codes at a state.
//
// Property codes: 0 saturation pressure at T, X; 1 saturation temperature at P, X; 2/3
// density, 4/5 thermal conductivity, 6/7 specific heat, 8/9 viscosity (mPa s), 12/13 enthalpy
// of the liquid/vapour; 10 latent heat at T; 11 surface tension; 16 molar mass; 17 critical
// pressure; 18 upper temperature limit (a refrigerant's critical temperature, the hottest row of
// a secondary fluid's table); 19 temperature glide at P
// (at the dew pressure of T when P is not given); 20 freezing point.  Temperatures
// in C, everything else SI.
#pragma once

#include <string>

namespace fluxen::detail {

namespace prop {
inline constexpr int SatPressure = 0;
inline constexpr int SatTemperature = 1;
inline constexpr int RhoLiq = 2, RhoVap = 3;
inline constexpr int KLiq = 4, KVap = 5;
inline constexpr int CpLiq = 6, CpVap = 7;
inline constexpr int MuLiq = 8, MuVap = 9;
inline constexpr int LatentHeat = 10;
inline constexpr int SurfaceTension = 11;
inline constexpr int HLiq = 12, HVap = 13;
inline constexpr int MolarMass = 16;
inline constexpr int CritPressure = 17;
inline constexpr int CritTemperature = 18;
inline constexpr int Glide = 19;
inline constexpr int FreezingPoint = 20;
}  // namespace prop

// What a fluid without a freezing point answers for code 20 (refrigerants and thermal oils,
// whose tables give none).
inline constexpr double kNoFreezingPoint = -999;

// T, P and X of a query; a value that is not given is flagged, not stored.
struct State {
    double T = 0, P = 0, X = 0;
    bool hasT = false, hasP = false, hasX = false;
};

// A fluid as it is selected: what depends on the selection alone is worked out once when the
// fluid is set, not on every query.  A selection is valid for the fluid that made it only.
struct Selection {
    double concentration = 0;                 // mass fraction the tables are read at
    double freezingPoint = kNoFreezingPoint;  // at that concentration (secondary fluids)
    double lowestT = 0;                       // first temperature of the table there (secondary fluids)
};

class Fluid {
  public:
    virtual ~Fluid() = default;
    virtual const std::string& name() const = 0;
    // The selection of the fluid at the concentration a caller sets, in percent (validated;
    // refrigerants ignore it).
    virtual Selection select(double givenConcentration) const = 0;
    virtual double property(int code, const State& s, const Selection& selection) const = 0;
};

}  // namespace fluxen::detail
