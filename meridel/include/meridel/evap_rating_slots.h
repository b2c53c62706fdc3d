// Slots of the arrays through which the evaporator ratings of cSTEvapInside talk to their caller.
// All arrays are zero-based arrays of 32-bit floats addressed by these fixed indices; the unset
// marker -1E35 marks an input not given and a result not computed.  Units are those of the
// module: degrees C, K, W, m, m2, m3/s, kg/s, Pa, W/(m2 K), m2 K/W.
//
// DX evaporator (MakeEvapRatingNEW, MakeEvapRating): sngIN 0..101, sngCheckValue 0..25,
// sngOUT 0..220.  Flooded evaporator (MakeFloodRating): sngIN 0..124, sngCheckValue 0..36,
// sngOUT 0..165, and four catalogue arrays of equal bounds.  Standard library only, so that the
// main program can include it too.
#pragma once

namespace meridel::slots {

// Bounds the caller dimensions the arrays to (highest index).
namespace evap_bounds {
inline constexpr int kIn = 101;
inline constexpr int kCheckValue = 25;
inline constexpr int kOut = 220;
}  // namespace evap_bounds

// DX evaporator inputs.  Not used: 0, 17, 24, 34, 36, 42, 47.  The evaporator window presets
// every slot to the unset marker and writes the thermal inputs, the switches, the model geometry
// of the product database and the correction factors; the heat-pump rating reads the same array
// with the heat-pump meanings noted below.
namespace evap_in {
inline constexpr int kBrineCode = 1;              // secondary-fluid code; 9999 = user-defined (3 to 7)
inline constexpr int kBrineConcentration = 2;     // secondary-fluid concentration
inline constexpr int kUserCp = 3;                 // user-defined fluid: specific heat
inline constexpr int kUserLambda = 4;             // user-defined fluid: thermal conductivity
inline constexpr int kUserRho = 5;                // user-defined fluid: density
inline constexpr int kUserMu = 6;                 // user-defined fluid: dynamic viscosity
inline constexpr int kUserTFreeze = 7;            // user-defined fluid: freezing point
inline constexpr int kRefrigerantCode = 8;        // refrigerant code
inline constexpr int kOilConcentration = 9;       // oil in the refrigerant, % by mass (negative: 0);
                                                  // written in evaporator mode only
inline constexpr int kOilViscosity = 10;          // dynamic viscosity of the oil (evaporator mode)
inline constexpr int kCapacity = 11;              // required capacity
inline constexpr int kBrineInletT = 12;           // secondary-fluid inlet temperature
inline constexpr int kBrineOutletT = 13;          // secondary-fluid outlet temperature (first guess)
inline constexpr int kBrineFlow = 14;             // secondary-fluid volume flow
inline constexpr int kShellFouling = 15;          // shell-side fouling resistance
inline constexpr int kPolynomialSwitch = 16;      // built-in property routines asked for
inline constexpr int kTdew = 18;                  // dew temperature at the outlet (heat pump: condensing)
inline constexpr int kSuperheat = 19;             // superheat at the outlet (heat pump: inlet vapour
                                                  // temperature minus the dew temperature)
inline constexpr int kLiquidTbub = 20;            // bubble temperature of the liquid feeding the valve
inline constexpr int kSubcooling = 21;            // subcooling before the valve (heat pump: 3.0)
inline constexpr int kInletQuality = 22;          // inlet quality; negative: from slots 20 and 21 (the
                                                  // window leaves it unset)
inline constexpr int kTubeFouling = 23;           // tube-side fouling resistance
inline constexpr int kSearchTdew = 25;            // 1 search the dew temperature, 0 rate, <0 one pass
inline constexpr int kFlowDirection = 26;         // counter-current switch
inline constexpr int kReuseProperties = 27;       // >0 reuse the module's refrigerant record
inline constexpr int kShellHtcMethod = 28;        // FlagALFAE: 0 Bell-Delaware
inline constexpr int kShellDpMethod = 29;         // FlagDPE: 0 Bell-Delaware, 1 Wills-Johnston
inline constexpr int kTubeEvapHtcMethod = 30;     // FlagALFAIvap (heat pump: FlagALFAIcon)
inline constexpr int kTubeTwoPhaseDpMethod = 31;  // FlagDPIvap (heat pump: FlagDPIcon)
inline constexpr int kTubeVapourHtcMethod = 32;   // FlagALFAIgas
inline constexpr int kTubeVapourDpMethod = 33;    // FlagDPIgas
inline constexpr int kPropertyCase = 35;          // case of the property record at later passes; the
                                                  // window writes 0
inline constexpr int kRefInletDiameter = 37;      // refin
inline constexpr int kRefOutletDiameter = 38;     // refout
inline constexpr int kBrineInletNozzle = 39;      // BRINEIN
inline constexpr int kBrineOutletNozzle = 40;     // BRINEOUT
inline constexpr int kRefNozzleAreaRatio = 41;    // sRatio
inline constexpr int kRefPasses = 43;             // NPRef, or the R&D window's choice
inline constexpr int kBrinePasses = 44;           // NPBRINE
inline constexpr int kShellDiameter = 45;         // DINT
inline constexpr int kTubePitch = 46;             // TubePitch
inline constexpr int kTubeLayout = 48;            // TubeDisposition
inline constexpr int kUTube = 49;                 // UTUBE
inline constexpr int kWallConductivity = 50;      // CONDUCTIVITY
inline constexpr int kTubeLength = 51;            // LT
inline constexpr int kTubeDeadLength = 52;        // DL: not in the exchange area
inline constexpr int kDEend = 53;                 // outside diameter at the tube end
inline constexpr int kSextM = 54;                 // external surface per metre of tube
inline constexpr int kDEbase = 55;                // external surface: DEbase ... NstartE (55 to 63)
inline constexpr int kDEtip = 56;
inline constexpr int kFinHE = 57;
inline constexpr int kFinThE = 58;
inline constexpr int kThetaE = 59;
inline constexpr int kNFinE = 60;
inline constexpr int kFinPitchE = 61;
inline constexpr int kAlfaE = 62;
inline constexpr int kNstartE = 63;
inline constexpr int kExtSurfaceFlag = 64;  // external surface type
inline constexpr int kDIend = 65;           // inside diameter at the tube end
inline constexpr int kSintM = 66;           // internal surface per metre: reference of all areas
inline constexpr int kDIbase = 67;          // internal surface: DIbase ... NstartI (67 to 75)
inline constexpr int kDItip = 68;
inline constexpr int kFinHI = 69;
inline constexpr int kFinThI = 70;
inline constexpr int kThetaI = 71;
inline constexpr int kNFinI = 72;
inline constexpr int kFinPitchI = 73;
inline constexpr int kAlfaI = 74;
inline constexpr int kNstartI = 75;
inline constexpr int kIntSurfaceFlag = 76;         // internal surface type
inline constexpr int kRefrigerantCorrection = 77;  // series reference switch: > 0 applies the
                                                   // refrigerant-specific correction by quality
                                                   // (1.0 for R134a in two series, else unset)
inline constexpr int kDBaffle = 78;                // baffles and bundle: DBAFFLE ... THBAFFLE (78 to 88)
inline constexpr int kDHole = 79;                  // DHOLE; 0.0102 for every model with "CS" tubes
inline constexpr int kHW = 80;
inline constexpr int kNBaffle = 81;
inline constexpr int kL1 = 82;
inline constexpr int kL2 = 83;
inline constexpr int kL3 = 84;
inline constexpr int kL4 = 85;
inline constexpr int kL5 = 86;
inline constexpr int kLPassLane = 87;
inline constexpr int kThBaffle = 88;
inline constexpr int kDOTL = 89;             // outer tube limit diameter
inline constexpr int kTubeCount = 90;        // NT
inline constexpr int kNTW = 91;              // tubes in one window
inline constexpr int kNSS = 92;              // sealing-strip pairs
inline constexpr int kRefCircuits = 93;      // NCREF, or the R&D window's choice
inline constexpr int kNPassLane = 94;        // number of pass lanes
inline constexpr int kTubeFrictionCF = 95;   // FFenhI: tube-side friction factor correction
inline constexpr int kShellFrictionCF = 96;  // shell-side friction multiplier (the window writes
                                             // FFenhI here as well)
inline constexpr int kKTurn = 97;            // loss coefficient of a secondary-fluid pass turn (3.0)
inline constexpr int kKBend = 98;            // loss coefficient of the tube return bends (1.5)
// Correction factors.  Without a correction choice the window writes 1.0 into 99 and 100 and
// leaves 101 unset.
// 99: the model's capacity correction Factor times the commercial factor Comm_CF (Factor alone
// with the choice "no commercial correction"); multiplies the evaporation-zone coefficient.
inline constexpr int kCapacityFactor = 99;
// 100: the model's secondary-fluid pressure-drop correction CorrDPBRINE; multiplies the
// shell-side pressure drop.
inline constexpr int kBrineDpFactor = 100;
// 101: the capacity factor of the reference refrigerant; MakeEvapRatingNEW multiplies the
// tube-side evaporation coefficient by it when it is above 0.
inline constexpr int kReferenceRefrigerantFactor = 101;
}  // namespace evap_in

// DX evaporator limits and options.  Not used by the ratings: 13, 15 to 18, 22 to 25.  The window
// copies the evaporator (or heat-pump) check-value table and then adjusts 6, 8, 9, 12, 19 and 20
// per series and model.
namespace evap_cv {
inline constexpr int kFoulingMin = 0;          // reference shell-side fouling resistance
inline constexpr int kFoulingMax = 1;          // maximum shell-side fouling resistance
inline constexpr int kCapacityTolerance = 2;   // %
inline constexpr int kOutletTTolerance = 3;    // K, outlet-temperature residual
inline constexpr int kWallDTTolerance = 4;     // K, wall-temperature-difference loop
inline constexpr int kQualityIntervals = 5;    // intervals of the mean evaporation coefficient
inline constexpr int kRefVelocityMin = 6;      // refrigerant vapour velocity, lower limit
inline constexpr int kRefVelocityMax = 7;      // refrigerant vapour velocity, upper limit
inline constexpr int kSuperheatFactor = 8;     // superheat against the available difference
inline constexpr int kBrineFlowMax = 9;        // maximum secondary-fluid volume flow (W5550)
inline constexpr int kTdewMin = 10;            // lowest dew temperature
inline constexpr int kTdewMax = 11;            // highest dew temperature
inline constexpr int kApproachMin = 12;        // secondary-fluid outlet above the dew temperature
inline constexpr int kLTWallTemperature = 13;  // read by the window only: results with a lower wall
                                               // temperature are marked "LT"
inline constexpr int kMeanTMin = 14;           // mean of outlet and dew temperature (W5576)
inline constexpr int kSizeCorrection = 19;     // >= 0 switches the size correction off (the window:
                                               // -999 applied, 0 excluded)
inline constexpr int kLowTempCorrection = 20;  // >= 0 switches the low-temperature correction off
inline constexpr int kCorrectionChoice = 21;   // 0 none, 1 customer setting, 2 no commercial
                                               // correction, 3 general correction on capacity;
                                               // NEW: CalculateK_Corr with one refrigerant pass
}  // namespace evap_cv

// DX evaporator results.  Header block, written before the passes.
namespace evap_out {
inline constexpr int kBrineCode = 1;
inline constexpr int kBrineConcentration = 2;  // bit copy of sngIN(2)
inline constexpr int kRefrigerantCode = 3;
inline constexpr int kCapacity = 4;   // required capacity
inline constexpr int kBrineFlow = 5;  // bit copy of sngIN(14)
inline constexpr int kBrineInletT = 6;
inline constexpr int kArea = 7;  // internal exchange area
inline constexpr int kSuperheat = 8;
inline constexpr int kLiquidTbub = 9;
inline constexpr int kSubcooling = 10;
inline constexpr int kInletQuality = 11;  // as the property record holds it
inline constexpr int kShellFouling = 12;
inline constexpr int kTubeFouling = 13;
inline constexpr int kOilConcentration = 206;  // as used (0 when negative)
inline constexpr int kOilViscosity = 207;
inline constexpr int kBrineFlowMax = 216;  // NEW: sngCheckValue(9)

// Pass-1 block (state at the given dew temperature).  The converged block holds the same
// quantities kConvergedShift slots later, except the freezing point (none), the mass flow and
// mass flux (shift 58) and the three trailing slots (shift 1): use Converged().
inline constexpr int kSuphQ = 14;            // heat flow of the superheating zone
inline constexpr int kSuphK = 15;            // its overall coefficient
inline constexpr int kSuphLMTD = 16;         // its log-mean temperature difference
inline constexpr int kSuphArea = 17;         // its internal area
inline constexpr int kSuphLength = 18;       // its tube length (0.001 at the shortest)
inline constexpr int kBoundaryBrineT = 19;   // secondary fluid at the zone boundary
inline constexpr int kSuphAlfaE = 20;        // shell-side coefficient, superheating zone
inline constexpr int kSuphAlfaI = 21;        // tube-side coefficient of the superheated vapour
inline constexpr int kBrineOutletT = 22;     // outlet temperature at the end of its iteration
inline constexpr int kBrineMeanT = 23;       // (inlet + outlet) / 2
inline constexpr int kEvapEffectiveDT = 24;  // F x LMTD of the evaporation zone
inline constexpr int kEvapF = 25;            // LMTD correction factor
inline constexpr int kWallT = 26;            // wall temperature of the shell-side coefficient
inline constexpr int kSuphDp = 39;           // superheated-vapour pressure drop
inline constexpr int kSuphDpFriction = 40;
inline constexpr int kSuphDpNozzle1 = 41;
inline constexpr int kSuphDpNozzle2 = 42;
inline constexpr int kSuphNozzleVelocity = 43;
inline constexpr int kSuphNozzleRe = 44;
inline constexpr int kTwoPhaseDp = 45;       // two-phase pressure drop of the evaporation zone
inline constexpr int kTwoPhaseDpLocal = 46;  // contraction, headers and bends
inline constexpr int kTwoPhaseDpFriction = 47;
inline constexpr int kTwoPhaseDpAcceleration = 48;
inline constexpr int kTwoPhaseDpOutlet = 49;
inline constexpr int kTwoPhaseNozzleVelocity = 50;
inline constexpr int kTwoPhaseNozzleRe = 51;
inline constexpr int kRefDpTotal = 52;  // slot 39 + slot 45
inline constexpr int kEvapAlfaE = 53;   // shell-side coefficient, evaporation zone
inline constexpr int kEvapAlfaI = 54;   // tube-side evaporation coefficient
inline constexpr int kEvapCapacityFactor = 55;
inline constexpr int kEvapK = 56;  // overall coefficient with all corrections
inline constexpr int kEvapArea = 57;
inline constexpr int kEvapQ = 58;
inline constexpr int kEvapStartQuality = 59;
inline constexpr int kEvapStartT = 60;
inline constexpr int kTdew = 61;         // given (pass 1) or found (converged) dew temperature
inline constexpr int kCalculatedQ = 62;  // slot 14 + slot 58
inline constexpr int kDeviation = 63;    // (calculated - required) x 100 / required, %
inline constexpr int kLMTD = 64;         // of the whole evaporator
inline constexpr int kKMean = 65;        // mean overall coefficient
inline constexpr int kBrineCp = 66;
inline constexpr int kBrineLambda = 67;
inline constexpr int kBrineRho = 68;
inline constexpr int kBrineMu = 69;
inline constexpr int kBrineTFreeze = 70;  // pass 1 only
inline constexpr int kRefMassFlow = 71;
inline constexpr int kRefMassFlux = 72;
inline constexpr int kEvapEndT = 204;  // saturation temperature at the end of evaporation
inline constexpr int kRefVapourVelocity = 208;
inline constexpr int kPdew = 210;

inline constexpr int kConvergedShift = 59;
// The converged-block slot of a pass-1 slot; -1 for the freezing point, which has none.
constexpr int Converged(int pass1Slot) {
    if (pass1Slot == kBrineTFreeze) return -1;
    if (pass1Slot == kRefMassFlow || pass1Slot == kRefMassFlux) return pass1Slot + kConvergedShift - 1;
    if (pass1Slot == kEvapEndT || pass1Slot == kRefVapourVelocity || pass1Slot == kPdew) return pass1Slot + 1;
    return pass1Slot + kConvergedShift;
}

// Shell-side pressure drop, first block (pass-1 state); the second block (converged state)
// follows kShellDpSecondShift slots later.
inline constexpr int kCrossVelocity = 27;  // of the selected method
inline constexpr int kCrossRe = 28;
inline constexpr int kNozzleInVelocity = 29;
inline constexpr int kNozzleInRe = 30;
inline constexpr int kNozzleOutVelocity = 31;
inline constexpr int kNozzleOutRe = 32;
inline constexpr int kNozzleInDp = 33;
inline constexpr int kNozzleOutDp = 34;
inline constexpr int kTurnsDp = 35;
inline constexpr int kBundleDp = 36;
inline constexpr int kReCorrection = 37;  // of the selected method
inline constexpr int kShellDpTotal = 38;  // including dblTotalCF
inline constexpr int kShellDpSecondShift = 59;
inline constexpr int kBDCrossVelocity = 214;        // NEW: Bell-Delaware field, first block
inline constexpr int kBDCrossVelocitySecond = 213;  // NEW: the same, second block
inline constexpr int kHeatFlux = 218;               // NEW: outer base surface, W/m2

// Echo block (CopyInputToOutput): sngOUT slot = sngIN slot + offset within each range; 133
// is not written and 144/145 hold the refrigerant connections (37, 38 in the DX order).
inline constexpr int kEchoCapacityFactor = 131;  // sngIN(99)
inline constexpr int kEchoBrineDpFactor = 132;   // sngIN(100)
inline constexpr int kEchoSwitchesFirst = 134;   // 134 to 142 = sngIN(25) to (33)
inline constexpr int kEchoPropertyCase = 143;    // sngIN(35)
inline constexpr int kEchoRefConnection1 = 144;
inline constexpr int kEchoRefConnection2 = 145;
inline constexpr int kEchoBrineNozzlesFirst = 146;  // 146 to 148 = sngIN(39) to (41)
inline constexpr int kEchoPassesFirst = 149;        // 149 to 152 = sngIN(43) to (46)
inline constexpr int kEchoTubeFirst = 153;          // 153 to 181 = sngIN(48) to (76)
inline constexpr int kEchoBundleFirst = 182;        // 182 to 202 = sngIN(78) to (98)
}  // namespace evap_out

// Flooded evaporator bounds (highest index the caller must supply).
namespace flood_bounds {
inline constexpr int kIn = 124;
inline constexpr int kCheckValue = 36;
inline constexpr int kOut = 165;
}  // namespace flood_bounds

// Flooded evaporator inputs: the refrigerant boils on the shell side, the secondary fluid flows
// in the tubes.  Slots copied only to the printout are not named.
namespace flood_in {
inline constexpr int kBrineCode = 1;  // 9999 = user-defined (3 to 7)
inline constexpr int kBrineConcentration = 2;
inline constexpr int kUserCp = 3;
inline constexpr int kUserLambda = 4;
inline constexpr int kUserRho = 5;
inline constexpr int kUserMu = 6;
inline constexpr int kUserTFreeze = 7;
inline constexpr int kRefrigerantCode = 8;
inline constexpr int kCapacity = 9;  // required capacity, W
inline constexpr int kBrineInletT = 10;
inline constexpr int kBrineOutletT = 11;
inline constexpr int kBrineFlow = 12;     // m3/s
inline constexpr int kBrineFouling = 13;  // copied only
inline constexpr int kPolynomialSwitch = 14;
inline constexpr int kTdew = 16;        // required dew temperature
inline constexpr int kLiquidTbub = 17;  // bubble temperature of the feeding liquid
inline constexpr int kSubcooling = 18;
inline constexpr int kInletQuality = 19;   // negative: from slots 17 and 18
inline constexpr int kRefFouling = 20;     // copied only
inline constexpr int kFeedDiameter1 = 27;  // liquid-feed nozzles of circuit 1
inline constexpr int kFeedCount1 = 28;
inline constexpr int kFeedDiameter2 = 29;  // liquid-feed nozzles of circuit 2
inline constexpr int kFeedCount2 = 30;     // > 0: the second circuit exists
inline constexpr int kSuctionDiameter = 31;
inline constexpr int kSuctionCount = 32;
inline constexpr int kBrineInletDiameter = 35;
inline constexpr int kBrineOutletDiameter = 36;
inline constexpr int kShellPasses = 38;  // 1 or 2
inline constexpr int kTubePasses = 39;
inline constexpr int kShellDiameter = 40;
inline constexpr int kTubeLength = 46;
inline constexpr int kTubeDeadLength = 47;  // length of each tube not exchanging heat
inline constexpr int kSextM = 49;           // outer surface per metre of tube
inline constexpr int kTubeInnerDiameter = 62;
inline constexpr int kTubeCount = 85;
inline constexpr int kDistributorHoles = 90;
inline constexpr int kDistributorHoleDiameter = 91;
inline constexpr int kDistributorFlowArea = 93;
inline constexpr int kSuctionHoles = 94;
inline constexpr int kSuctionHoleDiameter = 95;
inline constexpr int kHeight1 = 97;         // first chord plane above the shell axis
inline constexpr int kHeight2 = 98;         // second chord plane
inline constexpr int kSide2 = 99;           // +1 / -1: sign of the second segment in the band
inline constexpr int kBrineDpFactor = 106;  // dblTotalCF of the secondary-fluid pressure drop
inline constexpr int kDpLawTRef = 115;      // pressure-drop law: reference temperature
inline constexpr int kDpLawA = 116;         // square, linear, constant terms (kPa, l/s)
inline constexpr int kDpLawB = 117;
inline constexpr int kDpLawC = 118;
inline constexpr int kCorrectionQLow = 120;   // kW: correction sngCheckValue(16) up to here
inline constexpr int kCorrectionQHigh = 121;  // kW: correction sngCheckValue(17) from here
inline constexpr int kCatalogueTubeLength = 123;
inline constexpr int kCatalogueDeadLength = 124;
}  // namespace flood_in

// Flooded evaporator limits.
namespace flood_cv {
inline constexpr int kTubeVelocityHardMin = 2;
inline constexpr int kTubeVelocitySoftMin = 3;
inline constexpr int kTubeVelocitySoftMax = 4;
inline constexpr int kTubeVelocityHardMax = 5;
inline constexpr int kTubeReMin = 6;       // W5703
inline constexpr int kCatalogueQLow = 8;   // kW (window x 0.8)
inline constexpr int kCatalogueQHigh = 9;  // kW (window x 1.2)
inline constexpr int kTdewMin = 10;
inline constexpr int kTdewMax = 11;
inline constexpr int kApproachMin = 12;
inline constexpr int kMeanTMin = 14;
inline constexpr int kCorrectionLow = 16;  // K, evaporating-temperature correction
inline constexpr int kCorrectionHigh = 17;
inline constexpr int kVelVertSoft = 18;  // shell-side soft / hard limits
inline constexpr int kVelVertHard = 19;
inline constexpr int kVelHBSPSoft = 20;
inline constexpr int kVelHBSPHard = 21;
inline constexpr int kVelAveSoft = 22;
inline constexpr int kVelAveHard = 23;
inline constexpr int kEntrainmentSoft = 24;
inline constexpr int kEntrainmentHard = 25;
inline constexpr int kVelSHSoft = 26;
inline constexpr int kVelSHHard = 27;
inline constexpr int kVelHASPSoft = 28;
inline constexpr int kVelHASPHard = 29;
inline constexpr int kVelDHSoft = 30;
inline constexpr int kVelDHHard = 31;
inline constexpr int kFeedNozzleSoft = 33;
inline constexpr int kFeedNozzleHard = 34;
inline constexpr int kSuctionNozzleSoft = 35;
inline constexpr int kSuctionNozzleHard = 36;
}  // namespace flood_cv

// Flooded evaporator results.
namespace flood_out {
inline constexpr int kBrineCode = 1;
inline constexpr int kBrineConcentration = 2;
inline constexpr int kRefrigerantCode = 3;
inline constexpr int kCapacity = 4;
inline constexpr int kBrineFlow = 5;
inline constexpr int kBrineInletT = 6;
inline constexpr int kBrineOutletT = 7;
inline constexpr int kArea = 8;  // outer exchange surface
inline constexpr int kLiquidTbub = 9;
inline constexpr int kSubcooling = 10;
inline constexpr int kTdew = 11;
inline constexpr int kTheoreticalQuality = 12;
inline constexpr int kRefFouling = 13;
inline constexpr int kBrineFouling = 14;
inline constexpr int kBrineMeanT = 16;
inline constexpr int kTubeVelocity = 17;
inline constexpr int kTubeRe = 18;
inline constexpr int kBrineInletVelocity = 19;  // secondary-fluid connections
inline constexpr int kBrineInletRe = 20;
inline constexpr int kBrineOutletVelocity = 21;
inline constexpr int kBrineOutletRe = 22;
inline constexpr int kBrineDp = 29;     // Pa
inline constexpr int kCatalogueT = 40;  // evaporating temperature from the catalogue
inline constexpr int kCorrection = 41;
inline constexpr int kEvaporatingT = 42;  // after correction and length rescaling
inline constexpr int kInletQuality = 43;
inline constexpr int kRefInletT = 44;
inline constexpr int kLMTD = 45;
inline constexpr int kK = 46;  // overall coefficient
inline constexpr int kRefMassFlow = 47;
inline constexpr int kVelVert = 48;
inline constexpr int kVelHBSP = 49;
inline constexpr int kVelAve = 50;
inline constexpr int kEntrainment = 51;
inline constexpr int kVelSH = 52;
inline constexpr int kVelHASP = 53;
inline constexpr int kVelVAUTR = 54;
inline constexpr int kVelDH = 55;
inline constexpr int kVelHBDP = 56;
inline constexpr int kFeedVelocity = 57;  // liquid-feed nozzles with the higher velocity
inline constexpr int kFeedRe = 58;
inline constexpr int kSuctionVelocity = 59;
inline constexpr int kSuctionRe = 60;
inline constexpr int kBrineCp = 62;
inline constexpr int kBrineLambda = 63;
inline constexpr int kBrineRho = 64;
inline constexpr int kBrineMu = 65;
inline constexpr int kBrineTFreeze = 66;
inline constexpr int kEchoFeedDiameter1 = 75;  // echoes of the connections and the tube passes
inline constexpr int kEchoFeedCount1 = 76;
inline constexpr int kEchoSuctionDiameter = 77;
inline constexpr int kEchoSuctionCount = 78;
inline constexpr int kEchoTubePasses = 82;
inline constexpr int kAreaBand = 135;
inline constexpr int kAreaHoles = 136;
inline constexpr int kAreaTop = 137;
inline constexpr int kArea2 = 138;
inline constexpr int kDistributorHoleArea = 139;
inline constexpr int kDistributorFlowArea = 140;
inline constexpr int kPdew = 144;  // also 145
inline constexpr int kPdew2 = 145;
inline constexpr int kRhoBub = 154;
inline constexpr int kRhoDew = 155;
inline constexpr int kSigmaBub = 156;
inline constexpr int kLatentHeat = 157;
inline constexpr int kRhoHomogeneous = 158;
inline constexpr int kVelAxis = 159;            // 0 when sngIN(99) is not negative
inline constexpr int kOtherFeedVelocity = 161;  // two circuits: the other liquid-feed nozzles
inline constexpr int kOtherFeedRe = 162;
inline constexpr int kOtherFeedCircuit = 163;   // 1 or 2
inline constexpr int kEchoFeedDiameter2 = 164;  // printout copies: 68, 69, 75 to 134, 164, 165
inline constexpr int kEchoFeedCount2 = 165;
}  // namespace flood_out

}  // namespace meridel::slots
