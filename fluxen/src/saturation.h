// Saturation of a refrigerant: bubble and dew lines, the saturated liquid (bubble point) and
// vapour (dew point) by temperature, and for blends the two-phase temperature at a vapour
// quality by pressure.
//
// Interpolation is monotone cubic (Steffen) in T on the 0.5 K rows, of the logarithm of p,
// rho_vap, cp, mu and k (which vary exponentially or steepen towards the critical point) and
// of rho_liq, h and sigma as they stand; temperatures at a pressure solve the ln p cubic (by
// Newton within the interval), so that they invert the pressures to rounding.  The two-phase
// temperature of a blend is monotone cubic in the quality on each isobar of its table and
// across four isobars in ln p.  The pressure lines continue from the last row (1 K or a little more below the
// critical point) to the critical point itself, which closes them; at and above the critical
// temperature (pressure) there is no saturation, and pressure() (temperature()) answers the
// critical pressure (temperature).  Below the first row is an error.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "fluid_file.h"
#include "text_tables.h"

namespace fluxen::detail {

// Rounding of T and p at the boundary of the library (32-bit floats) is tolerated at the edges
// of every table by continuing the edge interval's cubic this far.
inline constexpr double kTolT = 1e-3;    // K
inline constexpr double kTolLnP = 1e-6;  // in ln p

// Solves hermite(...) = target for t, for a cubic that rises on [0, 1].
double solveRisingHermite(double y0, double y1, double d0, double d1, double h, double target);

class Saturation {
  public:
    // Offset from the base tag of its scalars: first T, step, number of rows, critical T and
    // p, blend flag.
    static constexpr std::uint32_t kTagScalars = 0;
    // Compiles the saturation (and two-phase) tables into data under tags from base; throws
    // std::runtime_error when the tables are malformed.
    static void compile(const RefrigerantTables& t, DataSet& out, std::uint32_t base);
    // Reads compiled data (std::runtime_error when inconsistent); the object keeps it alive.
    Saturation(std::shared_ptr<const DataSet> data, std::uint32_t base, std::string name);
    // Compiles the tables for itself.
    explicit Saturation(const RefrigerantTables& t);

    const std::string& fluid() const { return name_; }
    bool blend() const { return blend_; }
    double Tmin() const { return T0_; }
    double Tmax() const { return T0_ + (n_ - 1) * dT_; }  // last row of the table
    double Tcrit() const { return Tc_; }
    double pcrit() const { return pc_; }
    // Pressure range of the two-phase table of a blend.
    double twoPhasePmin() const;
    double twoPhasePmax() const;

    // Pressure of the bubble (dew = false) or dew line at T.
    double pressure(double T, bool dew) const;
    // Temperature of the bubble or dew line at p.
    double temperature(double p, bool dew) const;
    // The same without raising: false when p lies below the line's table.
    bool findTemperature(double p, bool dew, double& T) const;

    // Saturated liquid (liquid columns) or vapour (vapour columns) property at T, Tmin..Tmax.
    double value(SatColumn c, double T) const;
    // The same as interpolated: the logarithm for the columns interpolated in it.
    double interpolated(SatColumn c, double T) const;
    static bool logColumn(SatColumn c);
    // interpolated() continued beyond the last row up to the critical temperature along the
    // slope of the last row: the saturated states of the grids' top isobar, whose saturation
    // temperature can lie between the last row and the critical point.
    double extended(SatColumn c, double T) const;

    // Blends: temperature at p and mass vapour quality q in (0, 1), and its inverse.
    double twoPhaseTemperature(double p, double q) const;
    double twoPhasePressure(double T, double q) const;

  private:
    struct Column {
        std::span<const double> y, d;  // (transformed) values and slopes at the nodes
        bool log = false;
    };
    double twoPhaseOnIsobar(std::size_t j, double q) const;
    double lineLnP(const Column& c, double T) const;

    std::shared_ptr<const DataSet> data_;
    std::string name_;
    bool blend_ = false;
    double T0_ = 0, dT_ = 0.5;
    int n_ = 0;
    double Tc_ = 0, pc_ = 0;
    std::array<Column, kSatColumns> col_;  // p columns carry one more node: the critical point

    // Two-phase table of a blend: isobars equally spaced in ln p, T and its slope in q.
    std::span<const double> tpLnP_;
    std::span<const double> tpT_, tpD_;  // [isobar * kQualities + k]
};

}  // namespace fluxen::detail
