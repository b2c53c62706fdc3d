// Heat-transfer coefficient of the secondary fluid flowing across the baffled tube bundle on the
// shell side, by the Bell-Delaware method: an ideal tube-bank coefficient from a Colburn factor
// times the corrections for baffle cut (Jc), leakage (Jl), bypass (Jb), laminar flow (Jr) and
// unequal end spacings (Js).
#pragma once

#include <cstdint>
#include <string>

#include "ref_phys_props.h"
#include "shell_records.h"

namespace meridel {

// The shell-side coefficient in W/(m2 K) of outer tube surface.  Fluid code 9999: the caller
// has filled density, viscosity, specific heat and conductivity of `fluid`, and the wall
// viscosity is taken equal to the bulk one; any other code: the five properties (freezing point
// included) come from the fluid library for the shell side at the bulk temperature, the wall
// viscosity as WallViscosity gives it.
// Only method 0 (Bell-Delaware) exists; any other method blocks with W5501 and leaves the
// unset marker.  The geometry must have been derived with the same method.  A coefficient whose
// corrections leave it not above 0 blocks with W5611, which names it (the value is returned).
double Get_ALFAE(double method, double volumeFlow, double fluidCode, tRefPhysProps& fluid, double tBulk,
                 double tWall, double viscositySelector, double shellPasses, double layout, bool finned,
                 tTubeGeometry& tube, tShellPitch& pitch, tShellGeometry& shell, tBaffleGeometry& baffle,
                 tBellDelawareFactors& factors, int32_t& lngErr, std::string& sErrMsg);

// The Bell-Delaware coefficient on the envelope pi DEq per metre and its factors.  The product of
// the five corrections below 0.5 appends W0504.
void CalculateALFAE_BellDelaware(bool finned, double volumeFlow, const tRefPhysProps& fluid, double muWall,
                                 double viscositySelector, double shellPasses, double layout,
                                 const tTubeGeometry& tube, const tShellPitch& pitch,
                                 const tShellGeometry& shell, const tBaffleGeometry& baffle,
                                 tBellDelawareFactors& factors, int32_t& lngErr, std::string& sErrMsg);

// Ideal Colburn factor of the tube bank (Taborek's fit for layouts 1 to 3).
double Get_Ji(double pitch, double dEq, double Re, bool finned, double layout, int32_t& lngErr,
              std::string& sErrMsg);
// Baffle-cut correction from the fraction of tubes in cross flow; a cut outside 15 to 45 per
// cent appends W0500.
double Get_JC(double fc, double bc, int32_t& lngErr, std::string& sErrMsg);
// Leakage correction; below 0.6 appends W0501.
double Get_JL(double ssb, double stb, double sm, int32_t& lngErr, std::string& sErrMsg);
// Bypass correction; below its lower bound appends W0502 (the value is not raised).
double Get_JB(double sb, double sm, double Re, double nss, double nc, int32_t& lngErr, std::string& sErrMsg);
// Laminar-flow correction; held at 0.4 with W0503.
double Get_JR(double nc, double ncw, double nb, double Re, int32_t& lngErr, std::string& sErrMsg);
// Correction for inlet and outlet spacings that differ from the central one.
double Get_JS(double nb, double l3, double lIn, double lOut, double Re, int32_t& lngErr,
              std::string& sErrMsg);

}  // namespace meridel
