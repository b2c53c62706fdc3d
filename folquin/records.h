// The argument records of the correlations, filled once by each rating from its input array and
// passed by reference.  Lengths in m, angles of the fins in radians, helix angles in degrees.
#pragma once

#include <array>
#include <cstdint>

#include "calc/status.h"

namespace folquin {

// The options of a rating: flow direction (1 counter-current), tube layout code (1 to 4), external
// surface flag, flow arrangement code, refrigerant nozzle configuration and the method flags.
struct tOptions {
    double FlowDirection = 0;
    double TubeLayout = 0;
    double ExtSurfaceFlag = 0;
    int16_t FlowArrangement = 0;
    double RefNozzleCfg = 0;
    double FlagALFAI = 0;  // tube kind of the tube-side coefficient
    double FlagALFAE = 0;  // 1 fin model, 2 Nusselt film
    double FlagBell = 0;   // vapour coefficient of the glide resistance: 0 Dittus-Boelter, 1 Rohsenow
    double FlagDPI = 0;    // tube-side friction method
    double FlagDPE = 0;    // shell-side pressure-drop method
    double SubcFlag = 0;
};

// A fin record, external or internal: base (root) and tip diameter, fin height, thickness at half
// height, starts, fin count, pitch, helix angle (degrees) and flank angle (radians).
struct tFin {
    double Dbase = 0;
    double Dtip = 0;
    double FinH = 0;
    double FinTh = 0;
    double Nstart = 0;
    double NFin = 0;
    double FinPitch = 0;
    double Alfa = 0;
    double Theta = 0;
};

// A finned tube: surfaces per metre, whole and non-exchanging length, wall conductivity, fins.
struct tTube {
    double SextM = 0;
    double SintM = 0;
    double LTUBE = 0;
    double DLTUBE = 0;
    double CONDUCTIVITY = 0;
    tFin FinE;
    tFin FinI;
};

// The shell and its bundle.  TubesPerPass: up to four counts, a count that is not positive is
// missing.
struct tShell {
    double DINT = 0;    // shell inside diameter
    double HPitch = 0;  // horizontal pitch
    double VPitch = 0;  // vertical pitch
    double TubePitch = 0;
    double NTUBES = 0;
    double NTALIGNED = 0;  // tubes in a vertical column
    double Spare = 0;
    double BaffleNumber = 0;
    double FAreaBaffleM = 0;  // open fraction of the free cross-section at a baffle
    double Ln = 0;            // vapour path length at the inlet
    double BaffleSpacing = 0;
    std::array<double, 4> TubesPerPass{};
};

// Inlet and outlet nozzle: diameters given, velocities and Reynolds numbers written.
struct tNozzles {
    double Din = 0;
    double Dout = 0;
    double VelIn = 0;
    double VelOut = 0;
    double ReIn = 0;
    double ReOut = 0;
};

// Tube-side pressure drop: the parts written by the calculation and its four inputs.
struct tTubeDP {
    double DPNozzleIn = calc::kUnset;
    double DPNozzleOut = calc::kUnset;
    double Spare = calc::kUnset;
    double DPDistributed = calc::kUnset;
    double DPConcentrated = calc::kUnset;
    double DPBend = calc::kUnset;
    double DPTotal = calc::kUnset;
    double FFenh = 1;          // enhancement factor of the friction factor
    double SNoverS = 0;        // area ratio of both nozzle losses
    double FBEND = 1.5;        // loss coefficient of one bend
    double FF = calc::kUnset;  // friction factor used, after the enhancement factor
    double wDPCorrFactor = 1;  // correction factor of the total
};

// Shell-side pressure drop.
struct tShellDP {
    double DPIn = calc::kUnset;      // inlet nozzle, inlet velocity heads and vapour path
    double DPOut = calc::kUnset;     // outlet nozzle
    double DPBundle = calc::kUnset;  // baffle windows or cross-flow bundle
    double Spare4 = calc::kUnset;
    double Spare5 = calc::kUnset;
    double Spare6 = calc::kUnset;
    double DPTotal = calc::kUnset;
};

}  // namespace folquin
