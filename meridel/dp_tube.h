// Tube-side pressure drops: a two-phase refrigerant (friction by quality steps with a
// Friedel-type multiplier and a rough-tube limit for enhanced tubes, acceleration by the
// Rouhani-Axelsson void fraction, nozzles, headers and bends), superheated vapour (smooth or
// enhanced-tube friction and two nozzles), and the catalogue pressure-drop law of a flooded
// evaporator's secondary fluid corrected to its actual properties.
//
// Pressures in Pa; friction factors are Fanning factors.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "ref_phys_props.h"
#include "shell_records.h"
#include "tube_records.h"

namespace meridel {

// The Reynolds number of one phase flowing alone at which the friction steps of the two-phase
// drop take the turbulent friction factor in place of the laminar one.
inline constexpr double kTurbulentAloneRe = 2300;

// The Reynolds numbers of the liquid and of the vapour flowing alone in those friction steps.
struct AloneReynolds {
    double liquid = 0, vapour = 0;
};
// Those Reynolds numbers at mass flux `G` in a tube of inner diameter `d`, the viscosities of the
// saturated phases of `props`.
AloneReynolds AloneReynoldsAt(double d, double G, const tRefPhysProps& props);
// Whether two states lie on the two sides of the laminar-turbulent switch of either phase flowing
// alone: the two-phase drop, and the capacity with it, jumps there.
inline bool AcrossAloneFrictionSwitch(const AloneReynolds& a, const AloneReynolds& b) {
    const auto across = [](double x, double y) { return (x < kTurbulentAloneRe) != (y < kTurbulentAloneRe); };
    return across(a.liquid, b.liquid) || across(a.vapour, b.vapour);
}
// Whether a state lies at that switch of either phase, within a ten-thousandth of its Reynolds
// number: where the drop jumps there, the in-tube zones' liquid pressure passes close on the switch
// and leave the mass flux at it.
inline bool AtAloneFrictionSwitch(const AloneReynolds& a) {
    const auto at = [](double x) { return std::fabs(x / kTurbulentAloneRe - 1) < 1e-4; };
    return at(a.liquid) || at(a.vapour);
}

// Catalogue law of the tube-side pressure drop of a flooded evaporator (kPa over the flow
// value V): A V^2 + B V + C, measured with the fluid at dblTRef.
struct tFloodBrineDPLaw {
    double dblTRef = 0.0;
    double dblA = 0.0;
    double dblB = 0.0;
    double dblC = 0.0;
};

// Two-phase drop over tubes, nozzles, headers and bends; the parts go to result[0..12]:
// 0 total, 1 outlet term, 2 nozzle velocity, 3 nozzle Reynolds number, 4 nozzle mass flux,
// 5 inlet contraction, 6 and 7 header terms (contraction and expansion form), 8 U-bends,
// 9 return bends, 10 friction, 11 acceleration, 12 single-phase inlet nozzle.
// twoPhaseNozzles true: two-phase nozzle terms and roughness constant 0.3; false: single-phase
// nozzle losses with the condensed liquid and the constant 0.18.  0 after a failure.
double Get_DP2ph(bool twoPhaseNozzles, double xin, double xout, double L, double G, double massFlow,
                 double nozzles, double passes, double n, double rb, double dp, double dn, double s1,
                 double s2, double method, const tCalcOptions& options, const tRefPhysProps& props,
                 const tTubeSurface& inner, std::vector<double>& result, double kf, double Kb,
                 int32_t& lngErr, std::string& sErrMsg);

// Friction drop by method 0 (smooth) or 1 (enhanced); another blocks with W5508.
double Get_DPtube2ph(bool twoPhaseNozzles, double method, double xin, double xout, double n, double G,
                     double L, const tRefPhysProps& props, const tTubeSurface& inner, double kf,
                     int32_t& lngErr, std::string& sErrMsg);
double Get_DP2ph_Cavallini(bool twoPhaseNozzles, double method, double xin, double xout, double n, double G,
                           double rho_v, double mu_v, double rho_l, double mu_l, double sigma, double L,
                           double d, double h, double beta, double kf, int32_t& lngErr, std::string& sErrMsg);
// Local frictional gradient (Pa/m) at quality x.
double Get_FX_Cavallini(double G, double x, double rho_v, double mu_v, double rho_l, double mu_l,
                        double sigma, double d, double fGO, double fLO, int32_t& lngErr,
                        std::string& sErrMsg);

// Acceleration drop between the two end qualities (0 taken as 0.01, 1 as 0.99).
double Get_DPtube_A(double xin, double xout, double G, const tRefPhysProps& props, const tTubeSurface& inner,
                    int32_t& lngErr, std::string& sErrMsg);
double Get_VoidFraction(double x, double G, double d, double rho_v, double rho_l, double sigma,
                        int32_t& lngErr, std::string& sErrMsg);

// Sudden expansion (separated flow) and contraction (homogeneous flow) at area ratio s.
double Get_DP2ph_Expansion(double x, double rho_v, double rho_l, double s, double G, int32_t& lngErr,
                           std::string& sErrMsg);
double Get_DP2ph_Contraction(double x, double rho_v, double rho_l, double s, double G, int32_t& lngErr,
                             std::string& sErrMsg);

// Headers between passes, return bends (loss coefficient Kb) and U-bends (radius ratio rb).
double Get_DPtube_InOut(bool contraction, bool uTube, const tRefPhysProps& props, double xin, double xout,
                        double s, double G, double passes, int32_t& lngErr, std::string& sErrMsg);
double Get_DPtube_Bend(bool uTube, const tRefPhysProps& props, double xin, double xout, double G,
                       double passes, double Kb, int32_t& lngErr, std::string& sErrMsg);
double Get_DPtube_BendU(bool uTube, const tRefPhysProps& props, double xin, double xout, double G,
                        double passes, double rb, int32_t& lngErr, std::string& sErrMsg);

// Single-phase drop: tube friction and two nozzles; result[0..6]: 0 total, 1 tube friction,
// 2 first nozzle, 3 second nozzle, 4 nozzle mass flux, 5 nozzle Reynolds number, 6 nozzle
// velocity.  inletFirst true: the first nozzle (tube-flow quantities) is an inlet, the second
// an outlet; false the other way round.
double Get_DPsh(bool inletFirst, double G, double massFlow, double nozzles, double dp, double dn, double d,
                double dBase, double L, double rho, double mu, double method, double s1, double s2,
                std::vector<double>& result, int32_t& lngErr, std::string& sErrMsg);

// Single-phase friction drop of tube length L: method 0 smooth (Blasius family), 1 enhanced
// (Mori, on the equivalent diameter); another blocks with W5507.  Writes the friction factor
// and Reynolds number; L of 0 gives 0 and writes neither.
double Get_DPTubeSuph(double method, double L, double d, double dBase, double G, double rho, double mu,
                      double& f, double& Re, int32_t& lngErr, std::string& sErrMsg);
double Get_FF_Smooth_Blasius(double Re, int32_t& lngErr, std::string& sErrMsg);
double Get_FF_Rippled_Mori(double Re, int32_t& lngErr, std::string& sErrMsg);

// The catalogue law at flow V, corrected from the catalogue temperature to T with the fluid's
// density and kinematic viscosity (not for the user-defined fluid 9999), times the total
// correction factor of `result`; written to result.dblDPTotal in Pa.
void Get_DPBrine_Flooded(double V, double code, double T, const tRefPhysProps& props,
                         const tFloodBrineDPLaw& law, tShellPressureDrop& result, int32_t& lngErr,
                         std::string& sErrMsg);

}  // namespace meridel
