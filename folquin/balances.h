// Heat balances and temperature differences of the outside-tube ratings: the aids the ratings
// share beside the public methods of cSTCondOutside (BalanceBrineSide, BalanceBrineSideDesup,
// CalculateDT, CalculateDTML, CheckVelocityInOut), which are also free functions here so that a
// rating calls them without an object.
//
// Temperatures in degrees C, differences in K, volume flows in m3/s, mass flows in kg/s, duties
// in W.  The secondary fluid is fluid slot 2 unless a slot is passed; the user-defined fluid
// (code 9999) brings its density and specific heat along instead of the library's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calc/fluid_selection.h"
#include "phys_props.h"

namespace folquin {

// Fluid code of the user-defined secondary fluid.
inline constexpr int32_t kUserDefinedFluid = calc::kUserFluid;

// The missing end, flow or duty of the secondary fluid's balance, as cSTCondOutside::BalanceBrineSide
// gives it, without judging its inputs (the method judges them first: calc/balance_domains.h).  For a missing end (iCase 1, 2) `reached` holds the last other end the balance
// computed, the known end before the first; so, after the library refused the fluid's properties
// at a later mean temperature, the end the balance was heading for.
double BalanceBrineSide(int16_t iCase, float& sngRO, float& sngCP, int32_t lngCode, float sngTi, float sngTu,
                        float sngMV, float sngQ, int16_t iSide, float& reached, int32_t& lngErr,
                        std::string& sErrMsg);

// The two terminal temperature differences of a condenser: DT1 at the vapour end (dew against
// the outlet in counter-current flow, the inlet otherwise), DT2 at the liquid end.  Differences
// of opposite sign block with W5004 (DT1 not above 0) or W5005; both are written either way.
void CalculateDT(bool counterCurrent, double Tdew, double Tu, double Tbub, double Ti, double& DT1,
                 double& DT2, int32_t& lngErr, std::string& sErrMsg);

// Logarithmic mean of two terminal differences, at which the heat flows from the refrigerant at
// both ends; DT1 when they lie within 0.01.  A difference not above 0 (an end where the secondary
// fluid reached the refrigerant, or crossed it) blocks with the code that names it, W5004 for DT1
// or else W5005, and gives 0.  A NaN or infinite difference raises Overflow.
double CalculateDTML(double DT1, double DT2, int32_t& lngErr, std::string& sErrMsg);

// Effective mean difference of two zones with duties q1 and q2 at differences DT1 and DT2: the
// duty-weighted harmonic mean; DT1 when they lie within 0.1 % of DT1.  A zero difference is the
// limit of the formula: 0 when its zone carries a duty, else the other zone's difference.
// Opposite signs block as in CalculateDT and give 0.
double CalculateEMTD(double DT1, double DT2, double q1, double q2, int32_t& lngErr, std::string& sErrMsg);

// Correction of the mean difference for a superheated inlet, from the superheat share of the
// enthalpy change in gtRefProps.
double CalculateFDTML(int32_t& lngErr, std::string& sErrMsg);

// The largest duty of the secondary fluid: its heat-capacity rate (properties of slot 2 at Tprop,
// or the record's for code 9999) times Tb - Tc when the flag is set, else Ta - Td.
double GetQCmax(bool flag, double volumeFlow, double Ta, double Tb, double Tc, double Td, double Tprop,
                int32_t code, const tPhysProps& brine, int32_t& lngErr, std::string& sErrMsg);

// Heat-capacity rate rho cp V of the fluid in slot iSide at T, or of the user-defined fluid of
// the record.  No handler.
double GetHeatCapacityRate(int16_t iSide, double volumeFlow, double T, const tPhysProps& brine);

// The subcooling Q may not exceed factor C times the difference between the bubble temperature T
// and the secondary fluid at the liquid end (inlet T1 in counter-current flow, else outlet T2);
// beyond it as W0039 writes both (two decimals) the warning is appended and the result is true.
// The status is not touched.
bool CheckMaxCapacity(bool counterCurrent, double T, double T1, double T2, double Q, double C,
                      std::string& sErrMsg);

// The secondary-fluid properties of a result array (the condenser's slots, which the
// desuperheater's share): specific heat, conductivity, density, viscosity and freezing point at
// the temperature of slot 23 into 71 to 75 and, unless skipped, the first four at the temperature
// of slot 89 into 137 to 140.
void AssignPhysPropBrine(int32_t code, const tPhysProps& brine, std::vector<float>& sngOUT, bool skip,
                         int32_t& lngErr, std::string& sErrMsg);

// The refrigerant temperatures and enthalpies of a condenser at a dew temperature, from
// gtRefProps: the bubble point moves with the dew point by the record's glide.
struct CondenserEnds {
    double Tin = 0, P = 0, hIn = 0, Tbub = 0, Tout = 0, hOut = 0;
};
CondenserEnds AssignPP_1(double Tdew, double superheat, double subcooling, int32_t& lngErr,
                         std::string& sErrMsg);

// Marks the user-defined fluid's fields of a record (freezing point, density, viscosity,
// conductivity, specific heat) as unset.
void InitPropertyRecord(tPhysProps& record);

// Appends the caller's codes when the refrigerant velocity in the inlet nozzle is above 35 m/s
// or in the outlet nozzle above 10 m/s.
void CheckVelocityInOut(double VELin, double VELout, const std::string& sWin, const std::string& sWout,
                        std::string& sErrMsg);

}  // namespace folquin
