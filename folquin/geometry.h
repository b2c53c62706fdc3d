// Geometry of the bundle and of the flow: tube pitches by layout, Kern's equivalent diameter and
// cross-flow mass velocity, the flow arrangement, the tubes per pass and the flows and velocities
// they allow, and the condensate level and flooded segment at the bottom of the shell.
//
// Tube layout codes: 1 and 4 triangular, 2 and 3 square, 3 and 4 turned.  Tubes per pass: up to
// four counts, a count that is not positive is missing.  d is the tube inner (root) diameter,
// pi is 3.1415926.  Routines with a status pair clear it and report a failure under their own
// name; the others raise a failure to the caller.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "records.h"

namespace folquin {

using PassCounts = std::array<double, 4>;

// Horizontal pitch of the layout: pitch (1, 2), 1.414 pitch (3), 1.732 pitch (4); another layout
// blocks with W5024 and gives -1.
double Get_HTubePitch(double layout, double pitch, int32_t& lngErr, std::string& sErrMsg);
// Vertical pitch: 0.866 pitch (1), pitch (2), 0.707 pitch (3), 0.5 pitch (4); -1 for another.
double Get_VTubePitch(double layout, double pitch, int32_t& lngErr, std::string& sErrMsg);

// Kern's equivalent diameter of the layout for pitch P and tube diameter D; another layout blocks
// with W5100 and gives 0.
double Get_DE_KERN(double layout, double P, double D, int32_t& lngErr, std::string& sErrMsg);
// Kern's cross-flow mass velocity m / ((P - D) Ds B / P).
double Get_Gs_KERN(double massFlow, double P, double D, const tShell& shell, double B, int32_t& lngErr,
                   std::string& sErrMsg);

// Exchanger type of the temperature-difference correction: one refrigerant (shell) pass gives 0
// with one tube pass and 1 with more; two give 2 with two tube passes and 3 with more (0 with
// fewer); any other number of refrigerant passes -1.
int16_t GetFlowArrangement(double tubePasses, double refrigerantPasses);
// False only with one tube pass and the flow-direction flag 0.
bool IsCounterCurrentFlow(double tubePasses, double flowDirection);
// 0.85 for the refrigerant nozzle configurations 2 and 4, else 1.
double GetNozzleConfigFactor(double refNozzleCfg);

// Tube count of the narrowest and of the widest pass.
double GetNarrowestPassTubes(double N, double n, const PassCounts& c);
double GetWidestPassTubes(double N, double n, const PassCounts& c);
// The flow at which the widest pass runs at the velocity.
double GetFlowFromVelocity(double velocity, double N, const PassCounts& c, double n, double d);
// The largest flow that keeps every pass at or below vmax.
double GetMaxTubeVelocityFlow(double d, double N, double n, double vmax, const PassCounts& c);
// The smaller of that flow and the flow of the nozzle of diameter Dn at its velocity limit.
double GetMaxTubeFlow(double vmaxTube, double vmaxNozzle, double N, const PassCounts& c, double n, double d,
                      double Dn);
// The tube velocity shown for a flow: the mean velocity, or with passes of different width the
// straight line through (nmax vlo, vlo) and (nmin vhi, vhi) at the mean velocity times N / n.
double GetTubeVelocityMultiPass(double V, double N, double nmin, double nmax, double n, double d, double vlo,
                                double vhi);

// The flooded segment of the shell below the liquid height h: its central angle and its area.
void InitializeSubcParameters(double h, const tShell& shell, double& angle, double& area, int32_t& lngErr,
                              std::string& sErrMsg);
// The central angle of the segment of area Af in a circle of diameter D (bisection to 1 %).
double CalculateAngleFl(double Af, double D, int32_t& lngErr, std::string& sErrMsg);
// The condensate level when Nf tubes are flooded, rows counted from the bottom (tubes per row),
// D the tube diameter, HL1 the height of the lowest row; -1E35 when the angle could not be found.
double CalculateLiquidHeight(const std::vector<double>& rows, double Nf, double D, double HL1, double pitch,
                             int32_t& lngErr, std::string& sErrMsg);

}  // namespace folquin
