// Slots of the arrays through which the two desuperheater ratings of cSTCondOutside talk to their
// caller: MakeRatingDesuperheater_NTU (the desuperheater window, once per model: outlet
// temperatures and capacity by effectiveness-NTU) and MakeRatingDesuperheater (the validation run,
// once per measured point: the surface the required capacity needs at the given outlet
// temperatures).  Superheated refrigerant vapour crosses the finned tubes on the shell side and
// never condenses; water or brine flows inside the tubes.
//
// Zero-based arrays of 32-bit floats: sngIN 0..110, sngCheckValue 0..25, sngOUT 0..200.  The unset
// marker -1E35 marks an input not given and a result not computed; each rating presets every
// output slot with it.  Units: degrees C, K, Pa (absolute), m3/s, kg/s, W, m, m2/m, m2 K/W,
// W/(m K), Pa s, m/s.  Standard library only, so that the main program can include it too.
#pragma once

namespace folquin::tDesupRatingSlots {

// Bounds the caller dimensions the arrays to (highest index).
namespace bounds {
inline constexpr int kIn = 110;
inline constexpr int kCheckValue = 25;
inline constexpr int kOut = 200;
}  // namespace bounds

// Inputs.  (NTU) marks a slot only the effectiveness rating reads, (LMTD) one only the
// mean-temperature-difference rating reads.
namespace in {
inline constexpr int kBrineCode = 1;           // secondary fluid (sea water given as 1); 9999 = user-defined
inline constexpr int kBrineConcentration = 2;  // passed on bit for bit to sngOUT(2)
inline constexpr int kUserCp = 3;              // user-defined fluid (code 9999 only): specific heat
inline constexpr int kUserLambda = 4;          // thermal conductivity
inline constexpr int kUserRho = 5;             // density
inline constexpr int kUserMu = 6;              // dynamic viscosity
inline constexpr int kUserTFreeze = 7;         // freezing point
inline constexpr int kRefrigerantCode = 8;
inline constexpr int kCapacity = 11;  // required capacity (> 0)
inline constexpr int kBrineInletT = 12;
inline constexpr int kBrineOutletT = 13;  // required; (NTU) first estimate
inline constexpr int kBrineFlow = 14;     // volume flow
inline constexpr int kBrineFouling = 15;  // less sngCheckValue(kFoulingMin) in the overall resistance
inline constexpr int kRefMassFlow = 19;
inline constexpr int kRefInletT = 20;   // superheated vapour entering
inline constexpr int kRefOutletT = 21;  // required; (NTU) first estimate
inline constexpr int kRefInletP = 22;   // Pa
inline constexpr int kRefFouling = 23;
inline constexpr int kFlowDirection = 26;    // 1 counter-current, 0 co-current
inline constexpr int kReuseProperties = 27;  // (LMTD) above 0: reuse the module's refrigerant record
inline constexpr int kTubeDpMethod = 28;     // FlagDPI
inline constexpr int kShellDpMethod = 29;    // FlagDPE, only 1 (Kern)
inline constexpr int kTubeHtcMethod = 30;    // FlagALFAI
inline constexpr int kShellHtcMethod = 31;   // FlagALFAE, only 1
inline constexpr int kRefPasses = 35;        // NPRef
inline constexpr int kTubePasses = 36;       // NPASSES
inline constexpr int kTubeCount = 37;        // NTUBES
inline constexpr int kTubesAligned = 38;     // NTALIGNED
inline constexpr int kTubeLength = 39;       // LTUBE
inline constexpr int kTubeDeadLength = 40;   // DLTUBE: not in the exchange surface
inline constexpr int kShellDiameter = 41;    // inside: DEXT - 2 Thickness
inline constexpr int kRefNozzleCfg = 42;     // 2 and 4: factor 0.85 on the overall coefficient
inline constexpr int kFAreaBaffle = 43;
inline constexpr int kBaffleCount = 44;
inline constexpr int kWallConductivity = 45;
inline constexpr int kRefInletNozzle = 47;     // refin
inline constexpr int kRefOutletNozzle = 48;    // refout
inline constexpr int kBrineInletNozzle = 49;   // BRINEIN
inline constexpr int kBrineOutletNozzle = 50;  // BRINEOUT
inline constexpr int kBrineNozzleRatio = 51;   // sRatio
inline constexpr int kTubePitch = 52;
inline constexpr int kTubeLayout = 53;  // TubeDisposition
inline constexpr int kSextM = 55;       // external surface per metre of tube
inline constexpr int kDEbase = 56;
inline constexpr int kDEtip = 57;
inline constexpr int kFinHE = 58;
inline constexpr int kFinThE = 59;
inline constexpr int kFinAngle = 60;  // degrees
inline constexpr int kFinPitch = 61;
inline constexpr int kExtSurfaceFlag = 63;
inline constexpr int kSintM = 70;  // internal surface per metre of tube
inline constexpr int kDIbase = 71;
inline constexpr int kDItip = 72;
inline constexpr int kNStart = 73;
inline constexpr int kFinHI = 74;
inline constexpr int kHelixAngle = 75;
inline constexpr int kIntSurfaceFlag = 76;  // passed on bit for bit to sngOUT(189)
inline constexpr int kFrictionFactor = 82;  // FFenh
inline constexpr int kBendLoss = 83;
inline constexpr int kKFactor = 84;       // on the overall coefficient
inline constexpr int kTubeDpFactor = 85;  // on the total tube-side pressure drop
inline constexpr int kSpareFactor = 86;
inline constexpr int kRefOutletTTolerance = 99;     // (NTU) K
inline constexpr int kBrineOutletTTolerance = 100;  // (NTU) K
inline constexpr int kTubesPerPass = 105;           // (NTU) 105 to 108, one count per pass
inline constexpr int kTubesPerPassCount = 4;
}  // namespace in

// Check values.  (NTU) marks those only the effectiveness rating reads.
namespace cv {
inline constexpr int kReynoldsMin = 0;         // W5020
inline constexpr int kVelocityMinBlock = 1;    // W5023; (NTU) flow at this velocity to sngOUT(200)
inline constexpr int kVelocityMinWarn = 2;     // W0037
inline constexpr int kVelocityMaxWarn = 3;     // W0038
inline constexpr int kVelocityMaxBlock = 4;    // W5019; (NTU) maximum flow
inline constexpr int kFoulingMin = 5;          // W0017; subtracted from the brine fouling
inline constexpr int kFoulingMax = 6;          // W5018
inline constexpr int kDesignPressure = 9;      // W5606; upper pressure of the property record
inline constexpr int kRefInletTMax = 10;       // W5021
inline constexpr int kApproachMin = 13;        // W5605: refrigerant outlet less brine outlet
inline constexpr int kFilmTolerance = 14;      // K, film-temperature passes
inline constexpr int kNozzleSpare = 16;        // (NTU) handed to the nozzle check, not used there
inline constexpr int kNozzleVelocityMax = 17;  // (NTU) W0804 and maximum flow
inline constexpr int kBrineFlowMax = 18;       // (NTU) W5549; negative: from the velocity limits
}  // namespace cv

// Results.  Both ratings write a slot unless marked; an echo is the input slot copied.
namespace out {
inline constexpr int kBrineCode = 1;  // as entered (the window writes 10001 for sea water)
inline constexpr int kBrineConcentration = 2;
inline constexpr int kRefrigerantCode = 3;
inline constexpr int kCapacity = 4;  // required
inline constexpr int kBrineFlow = 5;
inline constexpr int kBrineInletT = 6;
inline constexpr int kArea = 7;  // (LTUBE - DLTUBE) NTUBES SextM
inline constexpr int kRefInletT = 8;
inline constexpr int kRefMassFlow = 9;
inline constexpr int kBrineOutletT = 10;  // as entered
inline constexpr int kRefOutletT = 11;    // as entered
inline constexpr int kRefInletP = 12;
inline constexpr int kLMTD = 22;
inline constexpr int kBrineMeanT = 23;
inline constexpr int kEMTD = 24;  // F x LMTD, printed as the mean temperature difference
inline constexpr int kF = 25;
inline constexpr int kShellFilmDT = 26;
inline constexpr int kTubeFilmDT = 27;
inline constexpr int kTubeVelocity = 28;  // NTU: of the velocity check; LMTD: of the pressure drop
inline constexpr int kTubeRe = 29;
inline constexpr int kTubeFF = 30;  // friction factor with FFenh
inline constexpr int kBrineInletNozzleVelocity = 31;
inline constexpr int kBrineInletNozzleRe = 32;
inline constexpr int kBrineOutletNozzleVelocity = 33;
inline constexpr int kBrineOutletNozzleRe = 34;
inline constexpr int kTubeDpInletNozzle = 35;
inline constexpr int kTubeDpOutletNozzle = 36;
inline constexpr int kTubeDpFriction = 37;
inline constexpr int kTubeDpConcentrated = 38;
inline constexpr int kTubeDpBends = 39;
inline constexpr int kTubeDpTotal = 40;  // sum x sngIN(85)
inline constexpr int kTdew = 44;         // at the inlet pressure
inline constexpr int kRefOutletP = 47;   // inlet pressure less the shell-side pressure drop
inline constexpr int kRefInletNozzleVelocity = 50;
inline constexpr int kRefInletNozzleRe = 51;
inline constexpr int kRefOutletNozzleVelocity = 52;
inline constexpr int kRefOutletNozzleRe = 53;
inline constexpr int kShellDpInletNozzle = 54;
inline constexpr int kShellDpOutletNozzle = 55;
inline constexpr int kShellDpBundle = 56;
inline constexpr int kShellDpTotal = 57;
inline constexpr int kAlfaE = 60;
inline constexpr int kAlfaI = 61;
inline constexpr int kK = 62;        // overall, on the external surface
inline constexpr int kResult = 67;   // NTU: calculated capacity; LMTD: required surface
inline constexpr int kMargin = 68;   // NTU: capacity deviation %; LMTD: surface margin %
inline constexpr int kBrineCp = 71;  // 71 to 75 at the mean brine temperature
inline constexpr int kBrineLambda = 72;
inline constexpr int kBrineRho = 73;
inline constexpr int kBrineMu = 74;
inline constexpr int kBrineTFreeze = 75;
inline constexpr int kRefInletCp = 77;  // 77 to 81: the gas entering
inline constexpr int kRefInletLambda = 78;
inline constexpr int kRefInletRho = 79;
inline constexpr int kRefInletMu = 80;
inline constexpr int kRefInletH = 81;
inline constexpr int kRefOutletCp = 82;      // 82 to 86: the gas leaving at the required outlet
inline constexpr int kRefOutletLambda = 83;  // temperature
inline constexpr int kRefOutletRho = 84;
inline constexpr int kRefOutletMu = 85;
inline constexpr int kRefOutletH = 86;
inline constexpr int kCalcRefOutletT = 100;  // (NTU) 100 to 111
inline constexpr int kCalcBrineOutletT = 101;
inline constexpr int kEffectiveness = 102;
inline constexpr int kNTU = 103;
inline constexpr int kCmin = 104;
inline constexpr int kCmax = 105;
inline constexpr int kCapacityRateRatio = 106;  // 0 below 1E-5
inline constexpr int kRefOutletTTolerance = 110;
inline constexpr int kBrineOutletTTolerance = 111;
inline constexpr int kFlowDirection = 143;
inline constexpr int kReuseProperties = 144;  // (LMTD)
inline constexpr int kTubeDpMethod = 145;
inline constexpr int kShellDpMethod = 146;
inline constexpr int kFlowArrangement = 147;
inline constexpr int kTubeHtcMethod = 148;
inline constexpr int kShellHtcMethod = 149;
inline constexpr int kBaffleSpacing = 151;
inline constexpr int kGeometryEcho = 152;  // 152 to 162: sngIN(35) to sngIN(45)
// The echo slot of one of those inputs.
constexpr int GeometryEcho(int inputSlot) {
    return kGeometryEcho + inputSlot - in::kRefPasses;
}
inline constexpr int kZero163 = 163;     // always 0
inline constexpr int kNozzleEcho = 164;  // 164 to 168: sngIN(47) to sngIN(51)
inline constexpr int kHPitch = 169;
inline constexpr int kTubeLayout = 170;
inline constexpr int kVPitch = 171;
inline constexpr int kFinEcho = 172;  // 172 to 176: sngIN(55) to sngIN(59)
inline constexpr int kFinAngleRad = 177;
inline constexpr int kFinPitch = 178;
inline constexpr int kZero179 = 179;  // always 0
inline constexpr int kExtSurfaceFlag = 180;
inline constexpr int kRefFouling = 181;
inline constexpr int kTubePitch = 182;
inline constexpr int kInnerTubeEcho = 183;   // 183 to 188: sngIN(70) to sngIN(75)
inline constexpr int kIntSurfaceFlag = 189;  // bit for bit
inline constexpr int kBrineFouling = 190;
inline constexpr int kFactorEcho = 193;              // 193 to 197: sngIN(82) to sngIN(86)
inline constexpr int kBrineFlowMax = 199;            // (NTU)
inline constexpr int kBrineFlowAtMinVelocity = 200;  // (NTU)
}  // namespace out

}  // namespace folquin::tDesupRatingSlots
