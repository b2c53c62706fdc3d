// The refrigerant zones of the in-tube condenser ratings: superheated vapour entering the tubes
// first cools in a dry zone, where the wall stays above the dew temperature, and then condenses.
// Calculate_Desuperheating sizes the dry zone for one pass of the calling rating and works out
// the mass flow, the pressure drops of both zones and the state at the refrigerant outlet.
//
// Temperatures in degrees C, pressures in Pa, enthalpies in J/kg, lengths in m, areas in m2.
// The routine clears lngErr, stops as soon as a routine it calls reports, and reports an
// unexpected failure through the status pair under its own name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ref_phys_props.h"
#include "shell_records.h"
#include "tube_records.h"

class cSTEvapInside;

namespace meridel {

// The refrigerant working record of an in-tube rating.  The condenser uses the dew and bubble
// states, the desuperheater the vapour inlet and outlet states.
struct tRefSideState {
    double dblTdew = 0.0;    // dew temperature (condenser: of the cycle)
    double dblTBub = 0.0;    // bubble temperature at the dew pressure
    double dblDTsuph = 0.0;  // superheat of the vapour entering
    double dblDTsubc = 0.0;  // subcooling of the liquid leaving
    double dblPdew = 0.0;    // dew pressure
    double dblPin = 0.0;     // refrigerant inlet pressure
    double dblTin = 0.0;     // vapour inlet temperature
    double dblPout = 0.0;    // outlet pressure (written by the zone routines)
    double dblTout = 0.0;    // condenser: liquid outlet temperature; desuperheater: vapour outlet
    double dblDH = 0.0;      // condenser: latent heat; desuperheater: inlet minus outlet enthalpy
    double dblHDew = 0.0;    // saturated-vapour enthalpy at the dew pressure
    double dblHBub = 0.0;    // saturated-liquid enthalpy at the dew pressure
    double dblHin = 0.0;     // desuperheater: vapour inlet enthalpy
    double dblHout = 0.0;    // desuperheater: vapour outlet enthalpy (written by the zone)
    double dblNPRef = 0.0;   // refrigerant passes
};

// The two refrigerant connections of an in-tube rating.
struct tRefConnections {
    double dblInlet = 0.0;   // vapour inlet connection diameter
    double dblOutlet = 0.0;  // outlet connection diameter
};

// Elements of the result of Calculate_Desuperheating (dblZoneRes, 41 elements, 35 to 40 unused).
namespace hpzone {
inline constexpr int kSize = 41;
inline constexpr int kMassFlow = 0;
inline constexpr int kMassFlux = 1;
inline constexpr int kPdry = 2;     // pressure after the dry zone
inline constexpr int kTdewDry = 3;  // dew temperature at that pressure
inline constexpr int kTbubOut = 4;  // bubble temperature at the outlet pressure
inline constexpr int kTdryEnd = 5;  // refrigerant at the end of the dry zone
inline constexpr int kBoundaryWaterT = 6;
inline constexpr int kDryLMTD = 7;
inline constexpr int kDryK = 8;  // per internal area
inline constexpr int kDryQ = 9;
inline constexpr int kDryArea = 10;
inline constexpr int kDryLength = 11;  // along the tube path
inline constexpr int kVapourAlfaI = 12;
inline constexpr int kCondArea = 13;
inline constexpr int kCondLength = 14;
inline constexpr int kDryDp = 15;
inline constexpr int kDry1ph = 16;  // 16 to 21: parts 1 to 6 of Get_DPsh
inline constexpr int kCondDp = 22;
inline constexpr int kCond2ph = 23;  // 23 to 34: parts 1 to 12 of Get_DP2ph
}  // namespace hpzone

// Blocking code of an in-tube rating whose tubes cannot pass the refrigerant flow of the heat flow:
// the pressure drop of that flow reaches the inlet pressure or leaves a pressure below the
// refrigerant's tables, or one at which they hold no liquid leaving with the subcooling.
inline constexpr const char* kDutyNotCarried = "W5543";
// Blocks the rating with kDutyNotCarried.
void NotCarried(int32_t& lngErr, std::string& sErrMsg);

// Property codes SaturatedAfterDrop answers.
inline constexpr int32_t kSaturationTemperature = 1, kSaturatedLiquidEnthalpy = 12,
                         kSaturatedVapourEnthalpy = 13;

// The saturation temperature, liquid or vapour enthalpy (`property`) of the tube-side refrigerant
// saturated at quality X (1 dew, 0 bubble) at the pressure P a pressure drop leaves; nothing when
// that is no state the refrigerant can be in: P not above 0, or below the lowest pressure of its
// tables.  With the built-in property routines too, whose failure for such a state is cleared;
// any other failure stays in the status pair.  Where it answers nothing the in-tube ratings block
// with kDutyNotCarried.
std::optional<double> SaturatedAfterDrop(int32_t property, int32_t code, double P, double X, int32_t& lngErr,
                                         std::string& sErrMsg);

// The inputs of Calculate_Desuperheating that stay fixed through a rating.
struct tCondZoneInputs {
    double dblBaffleRatio = 0.0;  // bend ratio of the U-bends (two-phase pressure drop)
    double dblRefFouling = 0.0;   // tube-side fouling resistance
    double dblSRatio = 0.0;       // area ratio of the connection losses
    double dblTubePitch = 0.0;
    double dblFFenhI = 0.0;  // tube-side friction multiplier
    double dblKBend = 0.0;   // loss coefficient of the return bends
    bool boCounterCurrent = false;
};

// One pass of the dry zone and the condensing zone for the capacity estimate Q, the water outlet
// estimate Tbo and the water inlet Tbi at volume flow V.  water: density and specific heat as
// the shell-side coefficient left them; outerConductance: shell side, fouling and wall per
// external area.  Writes state.dblPout and state.dblTout.  The outlet pressure is iterated to
// 0.5 % in at most 10 passes (W0556 when it does not settle); the dry-zone end to 0.1 K of the
// dew temperature in at most 50 repetitions (W0557).  Blocking: W5531 (the water would reach the
// dew temperature), W5551 (the dry zone's end temperature comes within 1 K of the dew
// temperature), W5530 (a dry zone as long as a tube), kDutyNotCarried (the pressure drop of the
// mass flow leaves no refrigerant state: no dew or bubble point, or no subcooled liquid at the
// outlet for the next pass), also with the built-in property routines.
void Calculate_Desuperheating(cSTEvapInside& rating, double Q, double Tbo, double Tbi, double V,
                              const tRefPhysProps& water, tRefSideState& state, double outerConductance,
                              const tCondZoneInputs& zone, const tRefPhysProps& props,
                              const tTubeGeometry& tube, const tShellGeometry& bundle,
                              const tRefConnections& connections, const tCalcOptions& options,
                              std::vector<double>& dblZoneRes, int32_t& lngErr, std::string& sErrMsg);

}  // namespace meridel
