// Slots of the arrays through which the condenser ratings of cSTCondOutside (MakeRatingNEW and the
// older MakeRating) talk to their caller: the refrigerant condenses on the shell side outside
// finned tubes, water or brine flows in the tubes.  Zero-based arrays of 32-bit floats addressed
// by these fixed indices; the unset marker -1E35 marks an input not given and a result not
// computed.  Units are those of the module: degrees C, K, W, m, m2, m2/m, m3/s, kg/s, Pa,
// W/(m2 K), m2 K/W, kg/m3, Pa s, m/s.
//
// Standard library only, so that the main program can include it too.
#pragma once

namespace folquin::tCondRatingSlots {

// Bounds the condenser window dimensions the arrays to (highest index).
namespace bounds {
inline constexpr int kIn = 110;
inline constexpr int kCheckValue = 25;
inline constexpr int kOut = 201;
}  // namespace bounds

// Inputs.  Slots not named here are not read.  The window presets every slot to the unset marker
// and writes the thermal inputs, the switches, the model geometry and the correction factors.
namespace in {
inline constexpr int kBrineCode = 1;           // secondary fluid; 9999 = user-defined (3 to 7)
inline constexpr int kBrineConcentration = 2;  // as the fluid list gives it
inline constexpr int kUserCp = 3;              // user-defined fluid: specific heat
inline constexpr int kUserLambda = 4;          // thermal conductivity
inline constexpr int kUserRho = 5;             // density (also passed for a library fluid, unset)
inline constexpr int kUserMu = 6;              // dynamic viscosity (as 5)
inline constexpr int kUserFreezing = 7;        // freezing point
inline constexpr int kRefrigerantCode = 8;
inline constexpr int kCapacity = 11;  // required
inline constexpr int kBrineInletT = 12;
inline constexpr int kBrineOutletT = 13;  // required; held during the dew-temperature search
inline constexpr int kBrineFlow = 14;
inline constexpr int kBrineFouling = 15;
inline constexpr int kTdew = 20;        // given, or the first estimate of the search
inline constexpr int kSuperheat = 21;   // inlet vapour temperature - dew temperature
inline constexpr int kSubcooling = 22;  // bubble temperature - outlet liquid temperature
inline constexpr int kRefFouling = 23;
inline constexpr int kFindTdew = 25;           // not 0: search the dew temperature for the capacity
inline constexpr int kFlowDirection = 26;      // 1 counter-current, 0 co-current
inline constexpr int kPropertyReuse = 27;      // <= 0 compute, < 0 also every later pass, > 0 reuse
inline constexpr int kFlagDPI = 28;            // tube-side pressure-drop method
inline constexpr int kFlagDPE = 29;            // shell-side pressure-drop method
inline constexpr int kFlagALFAI = 30;          // tube-side coefficient method
inline constexpr int kFlagALFAE = 31;          // shell-side coefficient method
inline constexpr int kFlagBell = 32;           // vapour coefficient of the glide resistance
inline constexpr int kSuperheatTreated = 33;   // 1: mean-difference factor of the superheat
inline constexpr int kSubcoolingTreated = 34;  // 1: subcooling zone in the flooded rows
inline constexpr int kRefPasses = 35;          // NPRef
inline constexpr int kTubePasses = 36;         // NPASSES
inline constexpr int kTubeCount = 37;          // NTUBES
inline constexpr int kTubesAligned = 38;       // NTALIGNED: tubes in a vertical row
inline constexpr int kTubeLength = 39;         // LTUBE
inline constexpr int kDeadLength = 40;         // DLTUBE: tube length outside the heat exchange
inline constexpr int kShellDiameter = 41;      // inner
inline constexpr int kRefNozzleCfg = 42;
inline constexpr int kBaffleOpenArea = 43;  // FAreaBaffleM
inline constexpr int kBaffleNumber = 44;
inline constexpr int kWallConductivity = 45;
inline constexpr int kInletDistance = 46;  // DistanceROP / DistanceRIP
inline constexpr int kRefNozzleIn = 47;    // refin
inline constexpr int kRefNozzleOut = 48;   // refout
inline constexpr int kBrineNozzleIn = 49;
inline constexpr int kBrineNozzleOut = 50;
inline constexpr int kNozzleAreaRatio = 51;  // sRatio
inline constexpr int kTubePitch = 52;
inline constexpr int kTubeLayout = 53;  // TubeDisposition
inline constexpr int kSextM = 55;       // outer surface per metre of tube
inline constexpr int kDEbase = 56;      // outer root diameter
inline constexpr int kDEtip = 57;       // outer fin-tip diameter
inline constexpr int kFinHE = 58;
inline constexpr int kFinThE = 59;
inline constexpr int kFinAngle = 60;  // Theta, degrees
inline constexpr int kFinPitch = 61;
inline constexpr int kRowExponent = 62;  // Gamma
inline constexpr int kExtSurfaceFlag = 63;
inline constexpr int kSintM = 70;  // inner surface per metre of tube
inline constexpr int kDIbase = 71;
inline constexpr int kDItip = 72;
inline constexpr int kNStart = 73;
inline constexpr int kFinHI = 74;
inline constexpr int kHelixAngle = 75;        // Alfa
inline constexpr int kIntSurfaceFlag = 76;    // echoed only
inline constexpr int kAddedCoefficient = 81;  // of the second shell-side method
inline constexpr int kFFenh = 82;
inline constexpr int kBendLoss = 83;
inline constexpr int kCapacityFactor = 84;  // on the condensing-zone coefficient
inline constexpr int kTubeDpFactor = 85;
inline constexpr int kHL1 = 91;       // liquid height parameter of the shell
inline constexpr int kFirstRow = 92;  // 92 to 97: tubes in the lowest rows, bottom first
inline constexpr int kLastRow = 97;
inline constexpr int kSeriesFactorA = 101;  // on the condensing-zone coefficient
inline constexpr int kSeriesFactorB = 102;
inline constexpr int kTubesPerPass = 105;  // 105 to 108
}  // namespace in

// Check values.
namespace cv {
inline constexpr int kReynoldsMin = 0;
inline constexpr int kVelocityMinBlock = 1;
inline constexpr int kVelocityMinWarn = 2;
inline constexpr int kVelocityMaxWarn = 3;
inline constexpr int kVelocityMaxBlock = 4;
inline constexpr int kFoulingMin = 5;  // also subtracted from the brine fouling
inline constexpr int kFoulingMax = 6;
inline constexpr int kTdewMin = 7;
inline constexpr int kTdewMax = 8;
inline constexpr int kDesignPressure = 9;
inline constexpr int kInletTMax = 10;
inline constexpr int kSubcoolingFactor = 11;
inline constexpr int kCapacityTolerance = 12;  // % of the required capacity
inline constexpr int kOutletTTolerance = 13;   // K
inline constexpr int kFilmDTTolerance = 14;    // K
inline constexpr int kNozzleVelocityWarn = 16;
inline constexpr int kNozzleVelocityMax = 17;
inline constexpr int kBrineFlowMax = 18;
}  // namespace cv

// Results.  Slots 11 to 70 hold the first pass (at the dew temperature of input 20); slots 77 to
// 136 the state at the dew temperature found (search only), at Final() of the first-pass slot.
namespace out {
inline constexpr int kBrineCode = 1;
inline constexpr int kBrineConcentration = 2;
inline constexpr int kRefrigerantCode = 3;
inline constexpr int kCapacity = 4;  // required
inline constexpr int kBrineFlow = 5;
inline constexpr int kBrineInletT = 6;
inline constexpr int kArea = 7;  // (LTUBE - DLTUBE) NTUBES SextM
inline constexpr int kSuperheat = 8;
inline constexpr int kSubcooling = 9;

// Subcooling zone (first pass, zone on).
inline constexpr int kSubcDuty = 11;
inline constexpr int kSubcU = 12;
inline constexpr int kSubcAlfaE = 13;
inline constexpr int kSubcAlfaI = 14;
inline constexpr int kSubcLMTD = 15;
inline constexpr int kBoundaryT = 16;  // brine between the zones
inline constexpr int kLiquidHeight = 17;
inline constexpr int kFloodedTubes = 18;
inline constexpr int kSubcArea = 19;
inline constexpr int kLiquidVelocity = 20;  // in the flooded segment

inline constexpr int kBrineOutletT = 22;  // computed
inline constexpr int kBrineMeanT = 23;
inline constexpr int kEffectiveDT = 24;  // condensing zone
inline constexpr int kTFactor = 25;
inline constexpr int kShellFilmDT = 26;
inline constexpr int kTubeFilmDT = 27;

// Tube side (always; the final block from 95 on).
inline constexpr int kTubeVelocity = 28;
inline constexpr int kTubeReynolds = 29;
inline constexpr int kFrictionFactor = 30;
inline constexpr int kBrineNozzleInVelocity = 31;
inline constexpr int kBrineNozzleInReynolds = 32;
inline constexpr int kBrineNozzleOutVelocity = 33;
inline constexpr int kBrineNozzleOutReynolds = 34;
inline constexpr int kTubeDpNozzleIn = 35;
inline constexpr int kTubeDpNozzleOut = 36;
inline constexpr int kTubeDpDistributed = 37;
inline constexpr int kTubeDpConcentrated = 38;
inline constexpr int kTubeDpBends = 39;
inline constexpr int kTubeDp = 40;  // total

// Refrigerant side (first pass).
inline constexpr int kRefInletT = 43;
inline constexpr int kTdew = 44;
inline constexpr int kRefInletP = 45;
inline constexpr int kTbub = 46;
inline constexpr int kRefOutletP = 47;
inline constexpr int kRefOutletT = 48;
inline constexpr int kMassFlow = 49;
inline constexpr int kRefNozzleInVelocity = 50;
inline constexpr int kRefNozzleInReynolds = 51;
inline constexpr int kRefNozzleOutVelocity = 52;
inline constexpr int kRefNozzleOutReynolds = 53;
inline constexpr int kShellDpNozzleIn = 54;
inline constexpr int kShellDpNozzleOut = 55;
inline constexpr int kShellDpBundle = 56;
inline constexpr int kShellDp = 57;  // total
inline constexpr int kAlfaE = 60;    // after the row factor
inline constexpr int kAlfaI = 61;
inline constexpr int kU = 62;  // condensing zone, on the outer surface
inline constexpr int kCondArea = 63;
inline constexpr int kCondDuty = 64;
inline constexpr int kGlideResistance = 65;
inline constexpr int kRowFactor = 66;
inline constexpr int kCalculatedCapacity = 67;  // condensing + subcooling duty
inline constexpr int kCapacityDeviation = 68;   // % of the required capacity
inline constexpr int kMeanDT = 69;              // whole exchanger x desuperheating factor
inline constexpr int kMeanU = 70;

// Brine properties at the temperature of slot 23 (always).
inline constexpr int kBrineCp = 71;
inline constexpr int kBrineLambda = 72;
inline constexpr int kBrineRho = 73;
inline constexpr int kBrineMu = 74;
inline constexpr int kBrineFreezing = 75;

inline constexpr int kRequiredBrineOutletT = 88;  // echo of input 13
inline constexpr int kVelocityCheck = 94;         // tube velocity reported by the velocity check
inline constexpr int kFinalTdew = 110;            // dew temperature found

// The final block lies this far behind the first-pass block.
inline constexpr int kFinalShift = 66;
constexpr int Final(int firstPassSlot) {
    return firstPassSlot + kFinalShift;
}

inline constexpr int kDesupFactor = 141;
inline constexpr int kFlowArrangement = 147;
inline constexpr int kGeometryEcho = 152;  // 152 to 162: sngIN(35) to sngIN(45)
// The echo slot of one of those inputs.
constexpr int GeometryEcho(int inputSlot) {
    return kGeometryEcho + inputSlot - in::kRefPasses;
}
inline constexpr int kHPitch = 169;
inline constexpr int kVPitch = 171;
inline constexpr int kFinAngleRad = 177;
inline constexpr int kRefFouling = 181;    // echo of input 23
inline constexpr int kBrineFouling = 190;  // echo of input 15
inline constexpr int kMaxBrineFlow = 198;
inline constexpr int kFlowAtMinVelocity = 199;
inline constexpr int kSurfaceMargin = 201;  // %
}  // namespace out

}  // namespace folquin::tCondRatingSlots
