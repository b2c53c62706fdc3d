// Shell-side coefficient of a refrigerant condensing on the outside of horizontal finned tubes:
// the film coefficient by the fin model (condensate over tips, flanks and roots, with the lower
// part of the tube flooded) or by Nusselt's horizontal-tube film scaled to the finned surface; the
// vapour-side resistance of a gliding refrigerant after Bell; their combination on the external
// surface; and the row factor of a vertical column of tubes.
//
// Properties come from the module's refrigerant record gtRefProps, filled by the rating.  SI units;
// pi is 3.1415926 and g 9.81 m/s2 throughout.  Each routine clears lngErr and reports a failure
// under its own name, returning its preset (-1E35 for CalculateALFAE, 0 for the others).
#pragma once

#include <cstdint>
#include <string>

#include "records.h"

namespace folquin {

inline constexpr double kPi = 3.1415926;
inline constexpr double kGravity = 9.81;

// The coefficient referred to the external surface Ae (m2 per metre of tube) for the refrigerant
// flow massFlow at the film difference dT: the film coefficient of options.FlagALFAE (1 fin
// model, 2 Nusselt plus alphaAdd; another blocks with W5007) in series with the glide resistance
// Rgl (written) on the surface ratio Ae / (pi Db).  For the refrigerants 1002, 1004, 5009, 5010
// and 5130 the coefficient is 0.6 times the film coefficient instead.
double CalculateALFAE(const tOptions& options, double massFlow, double dT, const tFin& fin, double lambdaFin,
                      double Ds, double tubeCount, double Ae, double alphaAdd, double& Rgl, int32_t& lngErr,
                      std::string& sErrMsg);

// Fin model, on the root envelope pi Db.  phi returns the flooding angle.  W0010 after 51 passes.
double Get_ALFAE_FF(double dT, double h, double t, double theta, double p, double Dt, double Db,
                    double lambdaFin, double& phi, int32_t& lngErr, std::string& sErrMsg);

// Nusselt's film on the root diameter scaled to the surface Ae, plus alphaAdd; on pi Db.
double Get_ALFAE_XT(double dT, double Db, double Ae, double alphaAdd, int32_t& lngErr, std::string& sErrMsg);

// The angle from the top of the tube to where condensate fills the gaps between fins of tip gap
// st; 0 when the whole circumference is flooded.
double Get_FloodingAngle(double st, double theta, double h, double Dt, double sigma, double rhoL,
                         int32_t& lngErr, std::string& sErrMsg);

// Vapour-side resistance of a glide of at least 1 K (0 below): the sensible share Z of the heat
// over the vapour coefficient alphaV (FlagBell 0 Dittus-Boelter, 1 Rohsenow; another blocks with
// W5003), times the bundle factor.
double Get_TResistance_BELL(double massFlow, double Ds, double tubeCount, double Dt, double p, double h,
                            double t, double flagBell, double& Z, double& alphaV, int32_t& lngErr,
                            std::string& sErrMsg);

// The bundle factor F(x) of the fill x = (Dt / Ds)^2 N, times v.
double GetBellResistanceFactor(double v, double Ds, double tubeCount, double Dt);

double Get_ALFA_DittusBoelter(double lambda, double D, double Re, double Pr, int32_t& lngErr,
                              std::string& sErrMsg);

// Finned-bundle vapour coefficient on the root diameter Dr.
double Get_ALFA_Rohsenow(double Dt, double Dr, double massFlow, double A, double lambda, double mu, double Pr,
                         double p, double t, int32_t& lngErr, std::string& sErrMsg);

// The row factor f = n^e (written) and alpha f.
double Get_ALFAE_MeanOnTubes(double alpha, double n, double e, double& f, int32_t& lngErr,
                             std::string& sErrMsg);

}  // namespace folquin
