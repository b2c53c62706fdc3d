// The property record of the module: every refrigerant property a rating needs, gathered once
// before its iterations (condenser: superheated vapour in, saturated condensation, subcooled
// liquid out; desuperheater: superheated gas in and out).  The secondary-fluid record of the
// ratings is the same type with Tfreeze, RhoLiqSat, MuLiqSat, KLiqSat, CpLiqSat and FluidCode
// used.  Temperatures in degrees C, pressures in Pa, viscosities in Pa s.
#pragma once

#include <array>
#include <cstdint>

namespace folquin {

struct tPhysProps {
    double Prop19 = 0;   // temperature glide at Pin
    double Tfreeze = 0;  // freezing point
    int32_t FluidCode = 0;
    double Prop16 = 0;  // molar mass
    double Plimit = 0;  // upper pressure limit of the fluid
    double Tlimit = 0;  // upper temperature limit of the fluid
    double Tdew = 0;
    double Tbub = 0;
    double Pin = 0;
    double Pout = 0;
    double Pcopy = 0;
    double hIn = 0;
    double hVapSat = 0;
    double hLiqSat = 0;
    double hOut = 0;
    double TdewPmax = 0;                            // dew temperature at the maximum pressure
    double RhoIn = 0, MuIn = 0, CpIn = 0, KIn = 0;  // inlet vapour
    double RhoVapSat = 0, MuVapSat = 0, CpVapSat = 0,
           KVapSat = 0;   // saturated vapour (desuperheater: outlet gas)
    double AuxValue = 0;  // condenser: latent heat at Tbub; desuperheater: hIn - hOut
    double RhoLiqSat = 0, MuLiqSat = 0, KLiqSat = 0, CpLiqSat = 0;  // saturated liquid
    double Prop11 = 0;                                              // surface tension of the saturated liquid
    double RhoLiqOut = 0, MuLiqOut = 0, CpLiqOut = 0, KLiqOut = 0;  // subcooled liquid at the outlet
};

// What a refrigerant record was computed from: its filler, the refrigerant code and the filler's
// arguments in the order of its parameters.  The module's record carries its own (gtRefPropsOrigin),
// so that a rating asked to reuse the record uses it only for the state it would compute itself.
enum class RefPropsFiller : int16_t { None, Condenser, Desuperheater };
struct tRefPropsOrigin {
    RefPropsFiller filler = RefPropsFiller::None;
    int32_t FluidCode = 0;
    std::array<double, 5> args{};
    bool operator==(const tRefPropsOrigin&) const = default;
};

}  // namespace folquin
