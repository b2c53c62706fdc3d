// Tube-side coefficient of the water or brine in the tubes, referred to the internal surface, for
// the smooth bore (Gnielinski) and the three internally ribbed tube kinds; each correlation also
// returns the velocity in the tubes.
//
// Properties: with a density below 0 (the unset marker) the correlation asks the library for the
// tube-side fluid (slot 2) at the bulk temperature, and for the wall values at the wall
// temperature; a density of 0 or more means the values passed are the fluid's (a user-defined
// fluid) and the wall values equal them.  Each routine clears lngErr and reports a failure under
// its own name (result 0, CalculateALFAI -1E35).
#pragma once

#include <cstdint>
#include <string>

#include "phys_props.h"
#include "records.h"

namespace folquin {

// Tube kind code (0 smooth, 1 helically ribbed, 2 and 3 two ribbed families; another blocks with
// W5006), internal surface per metre Ai, volume flow V, tubes Nt, passes Np, bulk temperature Tb,
// wall temperature Tw, internal fin record, effective length L, secondary-fluid record.
double CalculateALFAI(double code, double Ai, double V, double Nt, double Np, double Tb, double Tw,
                      const tFin& finI, double L, const tPhysProps& brine, double& v, int32_t& lngErr,
                      std::string& sErrMsg);

double Get_ALFAI_S(double V, double Nt, double Np, double Tb, double Tw, double D, double L, double rho,
                   double cp, double lambda, double mu, double& v, int32_t& lngErr, std::string& sErrMsg);
double Get_ALFAI_R(double V, double Nt, double Np, double Tb, double Tw, double D, double Ns, double e,
                   double beta, double rho, double cp, double lambda, double mu, double& v, int32_t& lngErr,
                   std::string& sErrMsg);
double Get_ALFAI_RW(double V, double Nt, double Np, double Tb, double Tw, double D, double rho, double cp,
                    double lambda, double mu, double& v, int32_t& lngErr, std::string& sErrMsg);
double Get_ALFAI_R_C6(double V, double Nt, double Np, double Tb, double Tw, double D, double rho, double cp,
                      double lambda, double mu, double& v, int32_t& lngErr, std::string& sErrMsg);

}  // namespace folquin
