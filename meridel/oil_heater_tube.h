// The tube side of an oil heater: steam entering the tubes saturated and leaving them condensed,
// or a single-phase heating fluid (a thermal oil or a user-defined fluid).  Each calculator
// clears its result array and lngErr, stops as soon as a routine it calls reports, and reports an
// unexpected failure through the status pair under its own name.
//
// Units as the ratings use them: kg/s, m3/s, kg/(m2 s), Pa, m, W/(m2 K).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ref_phys_props.h"
#include "shell_records.h"
#include "tube_records.h"

namespace meridel {

// Elements of the result array of the steam calculator (41 elements as the ratings pass it).
namespace steamtube {
inline constexpr int kSize = 41;
inline constexpr int kFlow = 0;  // steam mass flow as given
inline constexpr int kMassFlux = 1;
inline constexpr int kCondArea = 13;
inline constexpr int kCondLength = 14;  // along the tube path
inline constexpr int kDp1ph = 15;       // Get_DPsh total; its parts 1 to 6 in 16 to 21
inline constexpr int kDp1phParts = 16;
inline constexpr int kDp2ph = 22;  // Get_DP2ph total; its parts 1 to 12 in 23 to 34
inline constexpr int kDp2phParts = 23;
}  // namespace steamtube

// Elements of the result array of the single-phase calculator.
namespace fluidtube {
inline constexpr int kSize = 41;
inline constexpr int kMassFlow = 0;
inline constexpr int kMassFlux = 1;
inline constexpr int kAlfaI = 4;
inline constexpr int kDpTotal = 6;  // the sum of 7 to 12 times the multiplier
inline constexpr int kDpFriction = 7;
inline constexpr int kDpTubeExits = 8;    // at the pass reversals
inline constexpr int kDpTubeEntries = 9;  // at the pass reversals
inline constexpr int kDpInletNozzle = 10;
inline constexpr int kDpOutletNozzle = 11;
inline constexpr int kDpBends = 12;
inline constexpr int kInletNozzle = 13;   // mass velocity, velocity, Reynolds number
inline constexpr int kOutletNozzle = 16;  // the same
}  // namespace fluidtube

// What both calculators take from the rating besides the records.
struct tOilHeaterTubeInputs {
    double dblFlow = 0.0;       // steam: mass flow; single phase: volume flow
    double dblPasses = 0.0;     // tube passes NPRef
    double dblBendRatio = 0.0;  // qb, steam only (U-bend loss of the two-phase pressure drop)
    double dblSRatio = 0.0;     // area ratio of the nozzle losses
    double dblTubePitch = 0.0;
    double dblFFenhI = 0.0;        // tube-side friction multiplier
    double dblKBend = 0.0;         // loss coefficient of the return bends
    double dblDpFactor = 0.0;      // single phase: multiplier of the whole pressure drop
    double dblInletNozzle = 0.0;   // refin
    double dblOutletNozzle = 0.0;  // refout
};

// Steam: mass velocity, condensing length and surface (the whole tube path), the pressure drop
// of the inlet nozzle and tube exits with the inlet vapour and the two-phase pressure drop of the
// condensing length.  The condensation coefficient is the rating's.
void Calculate_DPSatCond_Tube(const tOilHeaterTubeInputs& inputs, const tRefPhysProps& props,
                              const tTubeGeometry& tube, const tShellGeometry& bundle,
                              const tCalcOptions& options, std::vector<double>& res, int32_t& lngErr,
                              std::string& sErrMsg);

// Single-phase fluid: mass flow, mass velocity, film coefficient over the whole tube path and the
// pressure drop with its parts.  Each property is the liquid-state value of the record when it is
// above 0, else the vapour-state value.
void Calculate_HTC_DP_1PhTube(const tOilHeaterTubeInputs& inputs, const tRefPhysProps& props,
                              const tTubeGeometry& tube, const tShellGeometry& bundle,
                              const tCalcOptions& options, std::vector<double>& res, int32_t& lngErr,
                              std::string& sErrMsg);

// The single-phase property the calculators use: the liquid-state value when above 0, else the
// vapour-state value.
inline double LiquidOrVapour(double liquid, double vapour) {
    return liquid > 0 ? liquid : vapour;
}

}  // namespace meridel
