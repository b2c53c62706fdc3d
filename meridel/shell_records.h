// The records through which a rating hands the shell-side geometry, the nozzles and the
// shell-side pressure-drop results to the shell-side correlations.  Plain structures owned by the
// caller (zero-filled when a rating starts), passed by reference, filled partly by the caller and
// partly by Get_GeometricDataShellSide and the correlations.  Lengths in m, areas in m2, angles
// in radians, pressure drops in Pa, resistances in Pa/(kg/s)2.
//
// Tube layout codes, the same throughout the shell side: 1 = 30 degrees (triangular),
// 2 = 90 (square in line), 3 = 45 (rotated square), 4 = 60 (rotated triangular).
#pragma once

#include <cstdint>

#include "tube_records.h"

namespace meridel {

// Shell diameter and tube pitches, filled by the caller.
struct tShellPitch {
    double dblDShell = 0.0;  // shell inner diameter Ds
    double dblPitchN = 0.0;  // pitch component across the flow (Get_VHpitch)
    double dblPitchP = 0.0;  // pitch component parallel to the flow Lpp (Get_VHpitch)
    double dblPitch = 0.0;   // tube pitch P
};

// Segmental baffles.  Inputs: the first ten fields and the thickness.
struct tBaffleGeometry {
    double dblDBaffle = 0.0;  // baffle diameter Db
    double dblDHole = 0.0;    // diameter of the tube holes in the baffles
    double dblHW = 0.0;       // window height HW
    double dblNBaffle = 0.0;  // number of baffles Nb
    double dblL1 = 0.0;       // inlet spacing L1 + L2, central spacing L3, outlet spacing L4 + L5
    double dblL2 = 0.0;
    double dblL3 = 0.0;
    double dblL4 = 0.0;
    double dblL5 = 0.0;
    double dblHalfPassLane = 0.0;  // half of the pass-lane width
    double dblLIn = 0.0;           // inlet baffle spacing L1 + L2 (derived)
    double dblLOut = 0.0;          // outlet baffle spacing L4 + L5 (derived)
    double dblLc = 0.0;            // baffle cut height (derived, Bell-Delaware)
    double dblBc = 0.0;            // baffle cut in per cent of Ds (derived, Bell-Delaware)
    double dblThBaffle = 0.0;      // baffle thickness; read by the Wills-Johnston leakage streams
};

// The rating's tube record; the shell side reads the outer surface per metre and the outer
// tube surface.
struct tTubeGeometry {
    double dblSextM = 0.0;         // outer (shell-side) heat-transfer surface per metre of tube
    double dblSintM = 0.0;         // inner surface per metre of tube
    double dblLT = 0.0;            // tube length
    double dblDL = 0.0;            // length of each tube that does not exchange heat
    double dblConductivity = 0.0;  // tube-wall thermal conductivity
    tTubeSurface tOuter;           // outer (shell-side) surface
    tTubeSurface tInner;           // inner (tube-side) surface
    double dblSpare = 0.0;         // not used
    double dblDEEnd = 0.0;         // outer diameter of the plain tube ends
    double dblDIEnd = 0.0;         // inner diameter of the plain tube ends
    bool boWillsJohnston = false;  // set when the shell-side pressure drop is Wills-Johnston's
};

// Bundle and baffle-window quantities.  Inputs (in) from the caller; the rest derived by
// Get_GeometricDataShellSide for the Bell-Delaware (BD) or the Wills-Johnston (WJ) method.
struct tShellGeometry {
    double dblNT = 0.0;            // (in) number of tubes Nt
    double dblNTW = 0.0;           // (in) number of tubes in one baffle window
    double dblNSS = 0.0;           // (in) number of sealing-strip pairs
    double dblNCRef = 0.0;         // (in) not read by the shell side
    double dblDOTL = 0.0;          // (in) outer tube limit diameter
    double dblDCTL = 0.0;          // diameter of the circle through the outermost tube centres
    double dblDEq = 0.0;           // effective outer tube diameter for cross flow
    double dblThetaDS = 0.0;       // BD: angle of the baffle cut at the shell wall
    double dblThetaCTL = 0.0;      // BD: angle of the baffle cut on DCTL
    double dblThetaOTL = 0.0;      // BD: angle of the baffle cut on DOTL
    double dblSwg = 0.0;           // BD: gross window area
    double dblSegCTL = 0.0;        // BD: window segment of the DCTL circle
    double dblFw = 0.0;            // BD: fraction of the tubes in one window
    double dblFc = 0.0;            // BD: fraction of the tubes in cross flow
    double dblSwt = 0.0;           // BD: window area taken by tubes
    double dblSw = 0.0;            // BD: net window flow area
    double dblNc = 0.0;            // BD: tube rows crossed between baffle tips
    double dblNcw = 0.0;           // BD: effective tube rows crossed in one window
    double dblSb = 0.0;            // BD: bundle-to-shell bypass area
    double dblPtEff = 0.0;         // BD: effective tube pitch
    double dblSm = 0.0;            // BD: cross-flow area at the bundle centre line
    double dblSpare1 = 0.0;        // not used
    double dblSpare2 = 0.0;        // not used
    double dblDeltaSB = 0.0;       // BD: shell-to-baffle diametral clearance
    double dblSsb = 0.0;           // BD: shell-to-baffle leakage area
    double dblDeltaTB = 0.0;       // BD: tube-to-baffle-hole diametral clearance
    double dblStb = 0.0;           // BD: tube-to-baffle-hole leakage area
    double dblDw = 0.0;            // window hydraulic diameter (Bell-Delaware pressure drop)
    double dblWJClrSB = 0.0;       // WJ: shell-to-baffle diametral clearance
    double dblWJClrTB = 0.0;       // WJ: baffle-hole diametral clearance over DEq
    double dblWJClrBundle = 0.0;   // WJ: shell-to-bundle diametral clearance
    double dblWJGapSB = 0.0;       // WJ: radial shell-to-baffle gap
    double dblWJGapTB = 0.0;       // WJ: radial tube-to-hole gap
    double dblWJGapBundle = 0.0;   // WJ: radial bundle-to-shell gap
    double dblWJChord = 0.0;       // WJ: Ds - 2 HW, the width between the two cut lines
    double dblWJMeanWidth = 0.0;   // WJ: mean of DOTL and the chord (length of the end-zone path)
    double dblWJDOTL = 0.0;        // WJ: copy of DOTL
    double dblWJDv = 0.0;          // WJ: equivalent diameter of the tube field
    double dblWJCrossArea = 0.0;   // WJ: cross-flow area of one central baffle space
    double dblWJPitchA = 0.0;      // WJ: first pitch component
    double dblWJPitchB = 0.0;      // WJ: second pitch component, the row spacing across the bundle
    int16_t iWJRows = 0;           // WJ: number of tube rows across the bundle
    double dblWJPassArea = 0.0;    // WJ: free area between the tube rows of one baffle space
    double dblWJBypassArea = 0.0;  // WJ: bypass flow area
    double dblWJBypassDh = 0.0;    // WJ: hydraulic diameter of the bypass stream
    double dblWJWindowArea = 0.0;  // WJ: net window flow area
    double dblWJLeakAreaSB = 0.0;  // WJ: shell-to-baffle leakage area
    double dblWJLeakAreaTB = 0.0;  // WJ: tube-to-baffle leakage area
    double dblNPassLane = 0.0;     // (in) number of pass lanes
};

// The shell-side nozzles: diameters from the caller, velocities and Reynolds numbers written by
// Get_DPSHELL.
struct tShellNozzles {
    double dblDNozzleIn = 0.0;   // inlet nozzle inner diameter
    double dblDNozzleOut = 0.0;  // outlet nozzle inner diameter
    double dblCountIn = 0.0;     // not used on the shell side of the DX ratings
    double dblCountOut = 0.0;    // not used on the shell side of the DX ratings
    double dblVelIn = 0.0;
    double dblVelOut = 0.0;
    double dblReIn = 0.0;
    double dblReOut = 0.0;
};

// Resistances of the Wills-Johnston streams (first block of tShellPressureDrop).
struct tWJResistances {
    double dblNBypass = 0.0;        // bypass stream
    double dblNWindow = 0.0;        // window of a central space
    double dblNLeakSB = 0.0;        // shell-to-baffle leakage
    double dblNLeakTB = 0.0;        // tube-to-baffle leakage
    double dblNCross = 0.0;         // cross flow at the current cross-flow fraction
    double dblNCrossBase = 0.0;     // cross flow of the whole flow
    double dblXCross = 0.0;         // cross-flow fraction of the main stream
    double dblNLeak = 0.0;          // the two leakage streams in parallel
    double dblNCrossBypass = 0.0;   // cross-flow and bypass streams in parallel
    double dblNEndIn = 0.0;         // end-zone cross flow, inlet
    double dblNWindowEndIn = 0.0;   // end-zone window, inlet
    double dblNEndOut = 0.0;        // end-zone cross flow, outlet
    double dblNWindowEndOut = 0.0;  // end-zone window, outlet
};

// Mass flows of the Wills-Johnston streams (second block).
struct tWJFlows {
    double dblMMain = 0.0;   // main path (cross flow, bypass, window)
    double dblMCross = 0.0;  // cross-flow stream
    double dblMMean = 0.0;   // mean of the main-path flow and the total flow
    double dblSpare1 = 0.0;  // never written
    double dblSpare2 = 0.0;
    double dblSpare3 = 0.0;
    double dblSpare4 = 0.0;
};

// Pressure drops and flow values of the Wills-Johnston method (third block).
struct tWJPressureDrops {
    double dblDPCrossBypass = 0.0;  // parallel cross-flow and bypass streams of one space
    double dblDPWindow = 0.0;       // one window
    double dblDPSpace = 0.0;        // one central baffle space
    double dblDPEndIn = 0.0;        // inlet end zone
    double dblDPEndOut = 0.0;       // outlet end zone
    double dblFtLam = 0.0;          // laminar factor on the inlet end zone
    double dblReWJ = 0.0;           // cross-flow Reynolds number
    double dblCorrREc = 0.0;        // Reynolds correction factor
    double dblVelWJ = 0.0;          // cross-flow velocity
};

// Result record of the shell-side pressure drop: the three Wills-Johnston blocks, then the
// Bell-Delaware and common results.  Inputs: dblSigma, dblKTurn, dblFrictionCF, dblTotalCF.
struct tShellPressureDrop {
    tWJResistances tN;
    tWJFlows tM;
    tWJPressureDrops tDP;
    double dblDPbi = 0.0;         // BD ideal pressure drop of one cross-flow section
    double dblDPc = 0.0;          // BD all central cross-flow sections
    double dblDPw = 0.0;          // BD all windows
    double dblDPe = 0.0;          // BD the two end zones
    double dblRe = 0.0;           // cross-flow Reynolds number
    double dblCorrREs = 0.0;      // BD Reynolds correction factor
    double dblVelCross = 0.0;     // cross-flow velocity
    double dblGs = 0.0;           // cross-flow mass velocity
    double dblGw = 0.0;           // window mass velocity
    double dblRs = 0.0;           // BD end-zone correction
    double dblRb = 0.0;           // BD bypass correction
    double dblRl = 0.0;           // BD leakage correction
    double dblDPBundle = 0.0;     // bundle (either method)
    double dblDPNozzleIn = 0.0;   // inlet nozzle
    double dblDPNozzleOut = 0.0;  // outlet nozzle
    double dblDPPassTurn = 0.0;   // BD pass turns
    double dblDPTotal = 0.0;      // total shell-side pressure drop
    double dblSigma = 0.0;        // (in) area ratio of the nozzle loss coefficients
    double dblKTurn = 0.0;        // (in) loss coefficient of one pass turn
    double dblFrictionCF = 0.0;   // (in) multiplier on the friction factors
    double dblFi = 0.0;           // BD ideal friction factor after the multiplier
    double dblTotalCF = 0.0;      // (in) multiplier on the total
};

// The Bell-Delaware coefficient and its factors.
struct tBellDelawareFactors {
    double dblAlfaE = 0.0;  // corrected coefficient on the envelope pi DEq per metre, W/(m2 K)
    double dblJc = 0.0;     // baffle cut
    double dblJr = 0.0;     // laminar flow
    double dblJs = 0.0;     // unequal end spacings
    double dblJl = 0.0;     // leakage
    double dblJb = 0.0;     // bypass
    double dblJi = 0.0;     // ideal Colburn factor
};

// The records a shell-and-tube rating engine keeps of its exchanger: the options of the
// calculation, the tube, the pitches, the shell, the baffles, the shell's nozzles and the
// shell-side pressure drop.  The engines inherit them, each reading them by these names.
struct tExchangerRecords {
    tCalcOptions options_;
    tTubeGeometry tube_;
    tShellPitch pitch_;
    tShellGeometry shell_;
    tBaffleGeometry baffle_;
    tShellNozzles nozzles_;
    tShellPressureDrop dp_;
};

}  // namespace meridel
