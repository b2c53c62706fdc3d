// The two refrigerant zones of a direct-expansion evaporator rating: the superheating zone at the
// outlet end, sized for its duty, area, length and vapour pressure drop, and the state where
// evaporation starts just after the inlet connection, which follows from the liquid entering the
// valve and the inlet pressure (outlet pressure plus both pressure drops).
//
// Temperatures in degrees C, pressures in Pa, enthalpies in J/kg, lengths in m.  Both steps clear
// lngErr, stop as soon as a routine they call reports, and report an unexpected failure through
// the status pair under their own names.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ref_phys_props.h"
#include "shell_records.h"
#include "tube_records.h"

class cSTEvapInside;

namespace meridel {

// The refrigerant side of one rating.
struct tRefConditions {
    double dblTdew = 0.0;    // dew temperature given to the rating
    double dblTBub = 0.0;    // bubble temperature at the dew pressure
    double dblDTsuph = 0.0;  // superheat at the outlet, K
    double dblDTsubc = 0.0;  // subcooling of the liquid feeding the valve, K
    double dblTCbub = 0.0;   // bubble temperature of the condenser feeding the valve
    double dblXi = 0.0;      // inlet quality given (negative: computed); then the record's
    int32_t lngCode = 0;     // refrigerant code
    double dblPdew = 0.0;    // dew pressure
    double dblDPvap = 0.0;   // pressure rise to the inlet handed to the property record: 0
    double dblDPsuph = 0.0;  // vapour pressure drop handed to the property record: 0
    double dblHin = 0.0;     // enthalpy of the refrigerant entering
    double dblDH = 0.0;      // latent heat
    double dblHDew = 0.0;
    double dblHBub = 0.0;
    double dblNPRef = 0.0;  // refrigerant (tube) passes
};

// The secondary fluid of one rating.
struct tBrineConditions {
    double dblTBrineIn = 0.0;
    double dblTBrineOut = 0.0;  // given outlet temperature
    double dblBrineFlow = 0.0;  // m3/s
    int32_t lngBrineCode = 0;
    float sngBrineConc = 0.0f;
    double dblNPBrine = 0.0;  // shell passes
};

// Results of the superheating zone (dblSuphZone, 21 elements).
namespace suph {
inline constexpr int kSize = 21;
inline constexpr int kMassFlow = 0;
inline constexpr int kMassFlux = 1;
inline constexpr int kDuty = 2;
inline constexpr int kArea = 3;
inline constexpr int kLength = 4;  // along one pass
inline constexpr int kDp = 5;
inline constexpr int kPdew = 6;
inline constexpr int kBoundaryBrineT = 7;
inline constexpr int kK = 8;
inline constexpr int kLMTD = 9;
inline constexpr int kAlfaI = 10;
inline constexpr int kAlfaE = 11;
inline constexpr int kHOut = 12;
inline constexpr int kDpNozzle1 = 13;  // the vapour pressure-drop details
inline constexpr int kDpNozzle2 = 14;
inline constexpr int kDpFriction = 15;
inline constexpr int kNozzleVelocity = 16;
inline constexpr int kNozzleRe = 17;
inline constexpr int kNozzleMassFlux = 18;
inline constexpr int kTsat = 19;  // dew temperature at the zone's inlet pressure
}  // namespace suph

// Results of the evaporation start (dblEvapStart): the parts of the two-phase pressure drop of the
// evaporating zone as Get_DP2ph gives them (0 the total); 13 to 15 stay 0.
inline constexpr int kEvapStartSize = 16;

// Sizes the superheating zone for the capacity estimate Q, the dew-temperature estimate Tdew and
// the secondary-fluid outlet estimate Tbo.  The vapour enters the zone at the dew pressure of its
// inlet, which lies above the outlet pressure by the zone's own pressure drop: iterated to 0.015 %
// in at most 10 passes (W0508 when it does not settle).  A zone as long as one tube or longer
// blocks with W5509 and leaves the zeros; a drop that leaves the zone's inlet where the
// refrigerant's tables end blocks with W5589.  rating: the object whose CalculateDTML is used.
void Calculate_Superheating(cSTEvapInside& rating, double nozzleRatio, double refout,
                            const tRefConditions& ref, const tBrineConditions& brine,
                            const tCalcOptions& options, tShellGeometry& shell, tTubeGeometry& tube,
                            tShellPitch& pitch, tBaffleGeometry& baffle, tRefPhysProps& brineProps,
                            const tRefPhysProps& refProps, bool counterCurrent, bool finned, double Q,
                            double Tdew, double Tbo, double tubeFouling, double shellFoulingExcess,
                            std::vector<double>& dblSuphZone, int32_t& lngErr, std::string& sErrMsg);

// The inlet quality and the refrigerant temperature where evaporation starts.  The inlet pressure
// is the outlet dew pressure plus the superheating zone's drop and the two-phase drop of the
// evaporating path (without its outlet expansion and inlet contraction); the quality follows from
// the inlet enthalpy at that pressure (at least 0.01) and is iterated to 2.5 % of itself, but never
// finer than kQualityTolerance, in at most 10 passes (W0510 when it does not settle).  An inlet
// pressure where the refrigerant's tables end (no saturation state there) blocks with W5591.
void Calculate_EvapStarting(double dpSuph, double evapLength, double inletConnections, double refPasses,
                            double bendRatio, double massFlow, double massFlux, const tRefPhysProps& refProps,
                            const tTubeSurface& inner, double refin, double nozzleRatio, double dpMethod,
                            const tCalcOptions& options, double layout, double tubePitch,
                            double frictionFactor, double bendLoss, std::vector<double>& dblEvapStart,
                            double& xin, double& Tstart, int32_t& lngErr, std::string& sErrMsg);

// The smallest change of the inlet quality that still counts as a change: a relative tolerance alone
// could never be met from a given inlet quality of 0.
inline constexpr double kQualityTolerance = 2.5e-4;

}  // namespace meridel
