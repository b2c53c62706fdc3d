// Tube-side pressure drop of the water or brine between the nozzles of the water boxes: friction
// along the tubes, the concentrated losses where the flow enters and leaves the tubes, the return
// bends between passes and the two nozzles.  Friction factors are Fanning factors; the
// distributed loss of one pass is 2 f (L / D) rho v^2.  Pa, m, m3/s.
//
// Each routine clears lngErr and reports a failure under its own name (Get_KEout under "Get_KE");
// friction factors and loss coefficients then give 0, the loss routines -1E35.  Range warnings
// are appended and do not stop the calculation.
#pragma once

#include <cstdint>
#include <string>

#include "records.h"

namespace folquin {

// Smooth tube: the shared smooth-tube factor.
double Get_FF_SMOOTH(double Re, int32_t& lngErr, std::string& sErrMsg);
// Helically ribbed tube (Webb), explicit form: W0025 helix angle beta outside 25 .. 45 degrees,
// W0026 e / D outside 0.024 .. 0.041, W0027 Re below 5000.
double Get_FF_RIPPLED_Webb6(double Re, double Ns, double e, double D, double beta, int32_t& lngErr,
                            std::string& sErrMsg);
// The same family through its roughness function, iterated from the explicit form (W0031 when
// the 101st pass is reached).
double Get_FF_RIPPLED_Webb9(double Re, double Ns, double e, double D, double beta, int32_t& lngErr,
                            std::string& sErrMsg);
// Ribbed tube: W0027 below Re 20000.
double Get_FF_RIPPLED_CSL(double Re, int32_t& lngErr, std::string& sErrMsg);
double Get_FF_RIPPLED_C6(double Re, int32_t& lngErr, std::string& sErrMsg);

// Reynolds number and velocity of the flow V at temperature T in Nt / Np tubes of diameter D; a
// density below 0 is replaced, with the viscosity, by the library's (tube-side fluid).
void CalculateLiquidDynamicData(double V, double T, double D, double Nt, double Np, double& rho, double& mu,
                                double& Re, double& v, int32_t& lngErr, std::string& sErrMsg);

// The friction methods: 0 smooth, 1 helically ribbed (Webb), 2 and 3 the ribbed families.
inline constexpr double kSmoothTube = 0, kHelicallyRibbed = 1, kLastFrictionMethod = 3;

// A friction method other than 0 to 3 blocks with W5002, the method written to a tenth.  True when
// it blocked.
bool BlockUnknownFrictionMethod(double method, int32_t& lngErr, std::string& sErrMsg);

// Friction loss by method (another blocks with W5002); f returns the factor times the enhancement
// factor.
double Get_DPTUBE_Distributed(double Re, double v, double rho, double Np, double method, double D, double Ns,
                              double e, double beta, double L, double enhancement, double& f, int32_t& lngErr,
                              std::string& sErrMsg);
// Entry and exit of the tubes at the free-flow fraction of the tube sheet (x = root diameter over
// pitch, layout code); Kin and Kout returned.
double Get_DPTUBE_Concentrated(double Re, double v, double rho, double Np, double x, double layout,
                               double& Kin, double& Kout, int32_t& lngErr, std::string& sErrMsg);
// Return bends: v^2 rho Kbend / 2 (Np - 1).
double Get_DPbend(double v, double rho, double Kbend, double Np, int32_t& lngErr, std::string& sErrMsg);

// Loss coefficients of an abrupt expansion and contraction; a limited area ratio is reported
// with its value as received (W0028 above 0.6, W0029 above 0.95).
double Get_KE(double Re, double sigma, int32_t& lngErr, std::string& sErrMsg);
double Get_KEout(double Re, double sigma, int32_t& lngErr, std::string& sErrMsg);

// The nozzle losses with this module's coefficients.
double Get_DPnozzle_IN(double Re, double velocity, double rho, double sigma, double& K, int32_t& lngErr,
                       std::string& sErrMsg);
double Get_DPnozzle_OUT(double Re, double velocity, double rho, double sigma, double& K, int32_t& lngErr,
                        std::string& sErrMsg);

// The whole tube-side drop of flow V at temperature T through Nt tubes in Np passes of length L
// (x = root diameter over pitch): tube velocity and Reynolds number, the nozzle velocities and
// Reynolds numbers and every part of the drop.  rho and mu as in CalculateLiquidDynamicData.  A
// failure ends it with the records as far as written and the total not written.
void Get_DPTUBE(double V, double Nt, double Np, double T, const tOptions& options, const tFin& finI, double L,
                double x, tNozzles& nozzles, double& rho, double& mu, double& v, double& Re, tTubeDP& dp,
                int32_t& lngErr, std::string& sErrMsg);

}  // namespace folquin
