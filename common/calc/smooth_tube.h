// Friction factor and Nusselt number of a single-phase fluid in a smooth round tube, as both
// calculation modules use them.
#pragma once

#include <cstdint>
#include <string>

namespace calc {

// Fanning friction factor of a smooth tube: a quarter of the Darcy factor 64 / Re up to Re 2320,
// Blasius 0.3164 Re^-0.25 up to Re 20000, then 0.0054 + 0.3964 Re^-0.3.  Clears lngErr; a failure
// (Re of 0) is reported under `procedure` and gives 0.
double Get_FF_SMOOTH(double Re, int32_t& lngErr, std::string& sErrMsg,
                     const char* procedure = "Get_FF_SMOOTH");

// Mean Nusselt number of a smooth tube of diameter d and length L after Gnielinski: the laminar
// number at constant wall temperature below Re 2000, the turbulent number with the entrance term
// (1 + (d / L)^(2/3)) above Re 3000, and the straight line between the laminar number at 2000 and
// the turbulent number at 3000 in between.  log10 is the module's base-10 logarithm (the math
// library).  No handler: an arithmetic failure is raised to the caller.
double GnielinskiNusselt(double Re, double Pr, double d, double L, double (*log10)(double));

}  // namespace calc
