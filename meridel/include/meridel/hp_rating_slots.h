// Slots of the arrays of the in-tube condenser ratings of cSTEvapInside (MakeCondRatingNEW, the
// earlier MakeCondRating), the in-tube desuperheater rating (MakeDesupRating) and the two
// oil-heater ratings (MakeOilHeaterRating, MakeOilHeaterRating_NTU).  They use the array bounds and
// the geometry slots of the DX evaporator (evap_rating_slots.h: sngIN 0..101, sngCheckValue 0..25,
// sngOUT 0..220); the oil heaters read sngIN beyond 101.  Only what differs in meaning from the
// evaporator is named here.  Standard library only, so that the main program can include it too.
#pragma once

#include "meridel/evap_rating_slots.h"

namespace meridel::slots {

// Heat-pump condenser inputs: refrigerant vapour enters the tubes superheated, is desuperheated
// and condensed; water or brine is warmed on the shell side.  The geometry slots are those of
// evap_in.  Not used: 0, 9, 10, 17, 20, 22, 24, 34, 36, 42, 47, 77, 101.
namespace hp_in {
using namespace evap_in;
inline constexpr int kWaterCode = kBrineCode;  // 9999 = user-defined (3 to 7)
inline constexpr int kWaterInletT = kBrineInletT;
inline constexpr int kWaterOutletT = kBrineOutletT;  // held in the search; first estimate
inline constexpr int kWaterFlow = kBrineFlow;
inline constexpr int kWaterFouling = kShellFouling;
inline constexpr int kTdewCond = 18;                         // condensing dew temperature (start value)
inline constexpr int kInletSuperheat = 19;                   // inlet vapour temperature - dew temperature
inline constexpr int kCondSubcooling = 21;                   // subcooling of the liquid leaving
inline constexpr int kFindTdew = kSearchTdew;                // not 0: search the dew temperature
inline constexpr int kTubeCondHtcMethod = 30;                // condensation coefficient
inline constexpr int kTubeCondDpMethod = 31;                 // condensation pressure drop
inline constexpr int kLiquidOutletDiameter = 37;             // refin: here the liquid outlet connection
inline constexpr int kVapourInletDiameter = 38;              // refout: here the vapour inlet connection
inline constexpr int kCondCapacityFactor = kCapacityFactor;  // on the condensing-zone coefficient
}  // namespace hp_in

// Heat-pump condenser check values.  CV(8), CV(14) to CV(25) are not read.
namespace hp_cv {
inline constexpr int kFoulingMin = 0;  // subtracted from the water fouling
inline constexpr int kFoulingMax = 1;
inline constexpr int kCapacityTolerance = 2;  // %, dew-temperature cycles
inline constexpr int kOutletTTolerance = 3;   // K, water-outlet passes
inline constexpr int kFilmDTTolerance = 4;    // K, wall-film passes
inline constexpr int kQualityIntervals = 5;   // of the mean condensation coefficient
inline constexpr int kVapourVelocityMin = 6;  // W5534
inline constexpr int kVapourVelocityMax = 7;  // W5535
inline constexpr int kWaterFlowMax = 9;       // W5550, echoed in sngOUT(216)
inline constexpr int kTdewMin = 10;           // read by CheckCondInputData
inline constexpr int kTdewMax = 11;
inline constexpr int kApproachMax = 12;
inline constexpr int kInletTMax = 13;
}  // namespace hp_cv

// Heat-pump condenser results.  Header block 1 to 13 as evap_out (8 the inlet superheat,
// 10 the subcooling; 9 and 11 not written).  The first result block holds the rating at the
// entered dew temperature; the final block (find mode only) the last cycle: use Final().
namespace hp_out {
inline constexpr int kWaterCode = 1;
inline constexpr int kConcentration = 2;
inline constexpr int kRefrigerantCode = 3;
inline constexpr int kCapacity = 4;  // required
inline constexpr int kWaterFlow = 5;
inline constexpr int kWaterInletT = 6;
inline constexpr int kArea = 7;  // internal exchange area
inline constexpr int kInletSuperheat = 8;
inline constexpr int kSubcooling = 10;
inline constexpr int kWaterFouling = 12;
inline constexpr int kRefFouling = 13;

inline constexpr int kDesupQ = 14;          // heat of the dry (desuperheating) zone
inline constexpr int kDesupK = 15;          // its overall coefficient
inline constexpr int kDesupLMTD = 16;       // its log-mean temperature difference
inline constexpr int kDesupArea = 17;       // its internal area
inline constexpr int kDesupLength = 18;     // its length along the tube path
inline constexpr int kBoundaryWaterT = 19;  // water at the zone boundary
inline constexpr int kAlfaE = 20;           // shell-side coefficient
inline constexpr int kVapourAlfaI = 21;     // tube-side vapour coefficient
inline constexpr int kWaterOutletT = 22;
inline constexpr int kWaterMeanT = 23;
inline constexpr int kCondEffectiveDT = 24;  // F x LMTD of the condensing zone
inline constexpr int kCondF = 25;
inline constexpr int kWallT = 26;  // mean condensing-side wall temperature
// Shell-side pressure drop (27 to 38, final block 86 to 97): as evap_out kCrossVelocity ...
inline constexpr int kDesupDp = 39;  // refrigerant pressure drop of the dry zone
inline constexpr int kDesupDpFriction = 40;
inline constexpr int kDesupDpTubeExit = 41;
inline constexpr int kDesupDpInletConnection = 42;
inline constexpr int kInletConnectionVelocity = 43;
inline constexpr int kInletConnectionRe = 44;
inline constexpr int kCondDp = 45;       // refrigerant pressure drop of the condensing zone
inline constexpr int kCondDpLocal = 46;  // pass entries and exits, bends, tube entry
inline constexpr int kCondDpFriction = 47;
inline constexpr int kCondDpAcceleration = 48;
inline constexpr int kCondDpOutletConnection = 49;
inline constexpr int kOutletConnectionVelocity = 50;
inline constexpr int kOutletConnectionRe = 51;
inline constexpr int kRefDpTotal = 52;
inline constexpr int kAlfaEAgain = 53;
inline constexpr int kCondAlfaI = 54;    // condensation coefficient
inline constexpr int kDryZoneEndT = 55;  // refrigerant at the end of the dry zone
inline constexpr int kCondK = 56;        // condensing zone, per internal area, times IN(99)
inline constexpr int kCondArea = 57;
inline constexpr int kCondQ = 58;
inline constexpr int kTdewAfterDesup = 59;  // dew temperature after the dry zone
inline constexpr int kTbubOutlet = 60;      // first block: the lower of it and the cycle's Tdew
inline constexpr int kTdew = 61;            // dew temperature of the cycle
inline constexpr int kCalculatedQ = 62;
inline constexpr int kDeviation = 63;  // (calculated - required) x 100 / required, %
inline constexpr int kLMTD = 64;       // of the whole condenser
inline constexpr int kKMean = 65;
inline constexpr int kWaterCp = 66;
inline constexpr int kWaterLambda = 67;
inline constexpr int kWaterRho = 68;
inline constexpr int kWaterMu = 69;
inline constexpr int kWaterTFreeze = 70;  // first block only
inline constexpr int kRefMassFlow = 71;
inline constexpr int kRefMassFlux = 72;
inline constexpr int kVapourVelocity = 208;
inline constexpr int kPdew = 210;
inline constexpr int kBDCrossVelocity = 214;  // final block: 213
inline constexpr int kWaterFlowMax = 216;
inline constexpr int kHeatFlux = 218;  // capacity over the external base surface

inline constexpr int kFinalShift = 59;
// The final-block slot of a first-block slot; -1 for the freezing point, which has none.
constexpr int Final(int first) {
    if (first == kWaterTFreeze) return -1;
    if (first == kRefMassFlow || first == kRefMassFlux) return first + kFinalShift - 1;
    if (first == kVapourVelocity || first == kPdew) return first + 1;
    if (first == kBDCrossVelocity) return first - 1;
    return first + kFinalShift;
}
static_assert(Final(kDesupQ) == 73 && Final(kDeviation) == 122 && Final(kWaterMu) == 128);
static_assert(Final(kRefMassFlux) == 130 && Final(kVapourVelocity) == 209 && Final(kBDCrossVelocity) == 213);
static_assert(Final(evap_out::kShellDpTotal) == 97);
}  // namespace hp_out

// In-tube desuperheater inputs, where they differ from the heat-pump condenser.
namespace desup_in {
using namespace evap_in;
inline constexpr int kRefInletT = 18;   // vapour entering
inline constexpr int kRefOutletT = 19;  // vapour leaving, at least 5 K above the dew point
inline constexpr int kRefInletP = 20;   // Pa
}  // namespace desup_in

// In-tube desuperheater results beyond the header block (1 to 13: 8 and 10 the refrigerant inlet
// and outlet temperatures) and the shell-side pressure drop (27 to 38 as evap_out).
namespace desup_out {
inline constexpr int kTubeEntryDp = 15;     // tube entry at the vapour inlet
inline constexpr int kTubeFrictionDp = 16;  // tube friction, times FFenhI
inline constexpr int kOutletConnectionDp = 18;
inline constexpr int kAlfaE = 20;
inline constexpr int kWaterOutletT = 22;
inline constexpr int kWaterMeanT = 23;
inline constexpr int kEffectiveDT = 24;  // F x LMTD
inline constexpr int kF = 25;
inline constexpr int kOutletConnectionG = 40;  // vapour outlet connection: mass velocity, velocity, Re
inline constexpr int kAlfaEAgain = 53;
inline constexpr int kAlfaI = 54;
inline constexpr int kU = 56;
inline constexpr int kTdewInlet = 61;  // dew temperature at the inlet pressure
inline constexpr int kQ = 62;
inline constexpr int kDeviation = 63;
}  // namespace desup_out

// Oil heaters: the oil is heated on the shell side, steam (code 46) condenses in the tubes or a
// single-phase heating fluid flows through them.  Slots beyond those of the evaporator.
namespace oilh_in {
using namespace evap_in;
inline constexpr int kOilCode = 1;
inline constexpr int kTubeFluidCode = 8;  // 46 steam, 9999 user-defined, else a library fluid
inline constexpr int kEcho16 = 10;        // copied to sngOUT(16)
inline constexpr int kDuty = 11;
inline constexpr int kOilInletT = 12;
inline constexpr int kOilOutletT = 13;
inline constexpr int kOilFlow = 14;
inline constexpr int kOilFouling = 15;  // percentage allowance on the overall coefficient
inline constexpr int kTubeInletP = 18;  // echo only
inline constexpr int kSteamT = 19;      // saturation temperature of the steam
inline constexpr int kTubeInletT = 20;  // single-phase fluid
inline constexpr int kTubeOutletT = 21;
inline constexpr int kTubeFlow = 22;  // steam: mass flow; single phase: volume flow
inline constexpr int kTubeDpFactor = 101;
inline constexpr int kUserTubeCp = 103;  // user-defined tube fluid 103 to 107
inline constexpr int kUserTubeLambda = 104;
inline constexpr int kUserTubeRho = 105;
inline constexpr int kUserTubeMu = 106;
inline constexpr int kUserTubeTFreeze = 107;
inline constexpr int kShellOutletTolerance = 109;  // NTU rating, K
inline constexpr int kTubeOutletTolerance = 110;
}  // namespace oilh_in

namespace oilh_bounds {
inline constexpr int kIn = 107;     // MakeOilHeaterRating
inline constexpr int kInNTU = 110;  // MakeOilHeaterRating_NTU
}  // namespace oilh_bounds

namespace oilh_out {
inline constexpr int kArea = 7;
inline constexpr int kTubeFlow = 9;
inline constexpr int kTubeInletP = 10;
inline constexpr int kTubeInletT = 11;  // steam: its saturation temperature
inline constexpr int kTubeOutletT = 15;
inline constexpr int kEcho16 = 16;
inline constexpr int kLMTD = 22;
inline constexpr int kOilMeanT = 23;
inline constexpr int kEffectiveDT = 24;
inline constexpr int kF = 25;
inline constexpr int kWallT = 26;
inline constexpr int kTubeDpTotal = 52;
inline constexpr int kAlfaE = 53;
inline constexpr int kAlfaI = 54;
inline constexpr int kU = 56;
inline constexpr int kRequiredArea = 62;  // NTU rating: the duty
inline constexpr int kMargin = 63;        // NTU rating: capacity margin
inline constexpr int kOilCp = 66;
inline constexpr int kOilLambda = 67;
inline constexpr int kOilRho = 68;
inline constexpr int kOilMu = 69;
inline constexpr int kOilTFreeze = 70;
inline constexpr int kTubeMassFlow = 71;
inline constexpr int kTubeMassFlux = 72;
inline constexpr int kTubeCp = 75;  // single phase 75 to 79
inline constexpr int kTubeLambda = 76;
inline constexpr int kTubeRho = 77;
inline constexpr int kTubeMu = 78;
inline constexpr int kTubeTFreeze = 79;
inline constexpr int kLatentHeat = 86;     // steam 86 to 90: latent heat, vapour cp, lambda, rho, mu
inline constexpr int kSteamLiquidCp = 92;  // steam 92 to 96: liquid cp, lambda, rho, mu, surface tension
inline constexpr int kNTUShellOutletT = 100;
inline constexpr int kNTUTubeOutletT = 101;
inline constexpr int kNTUEffectiveness = 102;
inline constexpr int kNTU = 103;
inline constexpr int kNTUCmin = 104;
inline constexpr int kNTUCmax = 105;
inline constexpr int kNTUCr = 106;
inline constexpr int kTubeDpFactor = 130;
inline constexpr int kSteamVelocity = 208;
}  // namespace oilh_out

}  // namespace meridel::slots
