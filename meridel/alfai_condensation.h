// Heat-transfer coefficient of refrigerant condensing inside the tubes: Cavallini's model for
// smooth tubes (annular, stratified and slug regimes), a Cavallini-type model for micro-fin
// tubes and the Kedzierski-Goncalves correlation.  Local coefficients at the midpoints of equal
// quality steps, each with Bell's mixture resistance and referred to the real inner surface,
// then averaged.
//
// Properties come from the condensing record: vapour at the dew point, liquid at the outlet
// pressure, reduced pressure dblPdewCond / dblPcrit.
#pragma once

#include <cstdint>
#include <string>

#include "ref_phys_props.h"
#include "tube_records.h"

namespace meridel {

// Mean coefficient from quality xa (vapour side) down to xb in n steps, or the local value at
// xloc >= 0, referred to the inner surface per metre Si.  dT is the saturation-minus-wall
// temperature difference, L the length of the entrance term; `unused` is not read.  The method
// is dblFlagALFAI: 0 Cavallini smooth, 1 Kedzierski, 2 Cavallini micro-fin (another blocks with
// W5505).  The unset marker after a failure.
double Calculate_ALFAIcon(double G, double xa, double xb, double xloc, double n, double unused, double dT,
                          double Si, const tTubeSurface& inner, const tCalcOptions& options,
                          const tRefPhysProps& props, double L, int32_t& lngErr, std::string& sErrMsg);

double Get_AverageAlfaCon(double G, double xa, double xb, double n, double unused, double dT, double Si,
                          const tCalcOptions& options, const tRefPhysProps& props, const tTubeSurface& inner,
                          double L, int32_t& lngErr, std::string& sErrMsg);

// Smooth tube; appends the validity warnings W0547 (d below 3 mm), W0548 (reduced pressure
// above 0.74), W0549 (density ratio below 4).
double Get_ALFAIcon_Smooth_Cavallini(double x, double G, double d, double dT, const tRefPhysProps& props,
                                     int32_t& lngErr, std::string& sErrMsg);
double Get_AlfaAnnular_Cavallini(double x, double G, double d, double rho_v, double mu_v, double rho_l,
                                 double mu_l, double k_l, double cp_l, double sigma, int32_t& lngErr,
                                 std::string& sErrMsg);
double Get_AlfaStratified_Cavallini(double alpha_A, double alpha_LO, double JG, double x, double dT, double d,
                                    double rho_v, double rho_l, double mu_l, double unused, double k_l,
                                    double h_fg, int32_t& lngErr, std::string& sErrMsg);

// Blocks with W5532 where the micro-fin model has no fit for the tube's surface type (it has for
// types 1 and 3).  True when it blocked.
bool BlockMicroFinSurfaceWithoutFit(double surfaceType, int32_t& lngErr, std::string& sErrMsg);

// Micro-fin tube of surface type 1 or 3 (another blocks with W5532); appends W0551 to W0554
// outside the fitted range.
double Get_ALFAIcon_Rippled_Cavallini(double x, double G, const tRefPhysProps& props,
                                      const tTubeSurface& inner, double surfaceType, int32_t& lngErr,
                                      std::string& sErrMsg);

// Kedzierski-Goncalves, on the hydraulic diameter of the micro-fin tube.
double Get_ALFAIcon_Rippled_Kedzierski(double x, double G, double pr, double dT, const tRefPhysProps& props,
                                       const tTubeSurface& inner, double d, double Si, int32_t& lngErr,
                                       std::string& sErrMsg);

}  // namespace meridel
