// Pressure losses of a fluid entering or leaving an exchanger through a nozzle: one velocity head
// of the nozzle flow times a loss coefficient that depends on the Reynolds number in the nozzle
// and on the area ratio sigma of the two sections.
//
// Both calculation modules carry these routines.  Each module has its own table routines for
// the coefficient of an abrupt expansion and of an abrupt contraction (they differ in how they
// report a limited area ratio); the loss routines take the module's routine as a parameter.
// The tables themselves are the same for both and are given here.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/status.h"

namespace calc {

// A loss-coefficient routine of a module: the coefficient at a Reynolds number and an area ratio,
// with the module's status pair (a failure leaves lngErr above 0).
using LossCoefficient = double (*)(double Re, double sigma, int32_t& lngErr, std::string& sErrMsg);

// Pressure drop (Pa) of an entry into a larger section: K = sigma^2 + Kexp - 1 with Kexp from
// `expansion`, result K rho v^2 / 2.  K and the result can be negative (pressure recovery).  The
// result is the unset marker when the coefficient routine fails; a run-time failure is reported
// under "Get_DPnozzle_IN".
double Get_DPnozzle_IN(double Re, double velocity, double rho, double sigma, double& K, int32_t& lngErr,
                       std::string& sErrMsg, LossCoefficient expansion);

// Pressure drop (Pa) of an exit into a smaller section: K = 1 - sigma^2 + Kc with Kc from
// `contraction`; otherwise as Get_DPnozzle_IN, reported under "Get_DPnozzle_OUT".
double Get_DPnozzle_OUT(double Re, double velocity, double rho, double sigma, double& K, int32_t& lngErr,
                        std::string& sErrMsg, LossCoefficient contraction);

// The straight line through (x1, y1) and (x2, y2) at x; y1 when x1 and x2 are the same point at
// three decimals.
double InterpolateVariant(double x, double x1, double y1, double x2, double y2);

// The contraction coefficient of turbulent flow as a quartic in sigma; 0 below 0.0001.
double Get_KEpolynomial(double sigma);

// How a module writes a limited area ratio into its warning.
using LimitedRatioText = WarningValue (*)(double sigma);

// Coefficient of an abrupt expansion.  From Re 4000 on (1 - sigma)^2 with sigma as received.
// Below, Re under 20 counts as 20 and sigma is held between 0.1 and 0.6 (above 0.6 with warning
// W0028, its value written by `shown`), and the table gives the value.  No handler: a failure is
// raised to the module's coefficient routine.
double ExpansionCoefficient(double Re, double sigma, std::string& sErrMsg, LimitedRatioText shown);

// Coefficient of an abrupt contraction.  From Re 2000 on the quartic of Get_KEpolynomial (0 for
// sigma exactly 1).  Below, Re under 10 counts as 10 and sigma above 0.95 is held at 0.95 with
// warning W0029 (its value written by `shown`), and the table gives the value.
double ContractionCoefficient(double Re, double sigma, std::string& sErrMsg, LimitedRatioText shown);

// The tabulated coefficient of an abrupt expansion below Re 4000, for Re of at least 20 and sigma
// already held within 0.1 .. 0.6: the column of the tabulated sigma nearest to sigma (the upper one
// on a tie), linear in Re between the tabulated Reynolds numbers.
double ExpansionTableValue(double Re, double sigma);

// The tabulated coefficient of an abrupt contraction below Re 2000, for Re of at least 10 and sigma
// already held at 0.95 at most: the row of the tabulated sigma nearest to sigma, up to Re 100 its
// power law, above it linear in Re and 0 when below 0.0001; 0.1 is taken off either.
double ContractionTableValue(double Re, double sigma);

// Coefficient of an abrupt expansion below Re 4000: rows Reynolds numbers, columns area ratios.
// The last row equals (1 - sigma)^2, the turbulent value used from Re 4000 on.
namespace expansion_table {
inline const std::vector<double> kSigma{0.1, 0.2, 0.3, 0.4, 0.5, 0.6};
inline const std::vector<double> kRe{20,   30,   50,   100,  200,  400,  500,  600, 800,
                                     1000, 1141, 1203, 1303, 1500, 2000, 3000, 4000};
inline constexpr std::array<std::array<double, 6>, 17> kK{{
    {3, 2.771, 2.563, 2.396, 2.229, 2.125},
    {2.396, 2.188, 1.958, 1.813, 1.667, 1.583},
    {1.958, 1.688, 1.438, 1.313, 1.167, 1.083},
    {1.708, 1.396, 1.188, 1.042, 0.917, 0.792},
    {1.646, 1.292, 1.083, 0.938, 0.792, 0.604},
    {1.688, 1.271, 1.063, 0.854, 0.667, 0.438},
    {1.708, 1.313, 1.104, 0.875, 0.688, 0.396},
    {1.771, 1.354, 1.146, 0.896, 0.708, 0.417},
    {1.958, 1.521, 1.25, 1, 0.813, 0.542},
    {2, 1.604, 1.292, 1.042, 0.875, 0.625},
    {1.979, 1.583, 1.292, 1.063, 0.896, 0.646},
    {1.958, 1.563, 1.27, 1.063, 0.896, 0.646},
    {1.938, 1.542, 1.25, 1.04, 0.885, 0.667},
    {1.854, 1.479, 1.167, 1, 0.833, 0.625},
    {1.604, 1.25, 0.938, 0.771, 0.646, 0.5},
    {1, 0.708, 0.563, 0.417, 0.292, 0.188},
    {0.81, 0.64, 0.49, 0.36, 0.25, 0.16},
}};
}  // namespace expansion_table

// Coefficient of an abrupt contraction below Re 2000, one row per area ratio: up to Re 100 the
// power law C Re^n, above it the tabulated values at the Reynolds numbers of kRe.
namespace contraction_table {
inline const std::vector<double> kSigma{0, 0.3, 0.6, 0.8, 0.9, 0.95};
inline const std::vector<double> kRe{100, 200, 300, 1000, 2000};
inline constexpr std::array<double, 6> kC{134.7, 108.87, 83.04, 41.027, 21.005, 9.9969};
inline constexpr std::array<double, 6> kN{-0.9036, -0.9034, -0.9032, -0.855, -0.8224, -0.774};
inline constexpr std::array<std::array<double, 5>, 6> kK{{
    {2.1, 1.297, 1.17, 1.16, 0.68},
    {1.699, 1.049, 0.913, 0.867, 0.567},
    {1.297, 0.8, 0.665, 0.573, 0.35},
    {0.8, 0.494, 0.41, 0.305, 0.175},
    {0.476, 0.305, 0.263, 0.195, 0.115},
    {0.283, 0.203, 0.181, 0.145, 0.1},
}};
}  // namespace contraction_table

}  // namespace calc
