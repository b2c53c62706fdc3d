// The reference fluid tables as a test reads them, and values worked out from them by hand:
// linear interpolation between the rows of a table.
#pragma once

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace fluid_tables {

inline const std::string kTables = FLUID_TABLES;

// One CSV file of the reference tables.
class Table {
  public:
    explicit Table(const std::string& path) {
        std::ifstream in(path);
        if (!in) throw std::runtime_error("cannot read " + path);
        std::string line, cell;
        std::getline(in, line);
        for (std::istringstream header(line); std::getline(header, cell, ',');) names_.push_back(cell);
        while (std::getline(in, line)) {
            std::vector<double> row;
            for (std::istringstream cells(line); std::getline(cells, cell, ',');)
                row.push_back(cell.empty() ? NAN : std::stod(cell));
            rows_.push_back(row);
        }
    }
    // Column y at x of column x, linear between the rows that bracket it (x rising).
    double at(const std::string& x, double value, const std::string& y) const {
        const std::size_t cx = column(x), cy = column(y);
        for (std::size_t i = 1; i < rows_.size(); ++i) {
            const auto &a = rows_[i - 1], &b = rows_[i];
            if (value >= a[cx] && value <= b[cx])
                return a[cy] + (b[cy] - a[cy]) * (value - a[cx]) / (b[cx] - a[cx]);
        }
        throw std::runtime_error(x + " outside the table");
    }
    std::size_t column(const std::string& name) const {
        for (std::size_t i = 0; i < names_.size(); ++i)
            if (names_[i] == name) return i;
        throw std::runtime_error("no column " + name);
    }
    const std::vector<std::vector<double>>& rows() const { return rows_; }

  private:
    std::vector<std::string> names_;
    std::vector<std::vector<double>> rows_;
};

// A refrigerant's tables: saturation by temperature, its description, and for a blend the
// two-phase temperatures by pressure and quality.
struct Refrigerant {
    int32_t code;
    std::string name;
    Table sat;
    std::map<std::string, std::string> info;

    Refrigerant(int32_t c, const std::string& n)
        : code(c), name(n), sat(kTables + "refrigerants/" + n + ".sat.csv") {
        std::ifstream in(kTables + "refrigerants/" + n + ".info");
        for (std::string line; std::getline(in, line);)
            if (auto eq = line.find('='); eq != std::string::npos)
                info[line.substr(0, eq)] = line.substr(eq + 1);
    }
    double number(const std::string& key) const { return std::stod(info.at(key)); }
    bool blend() const { return info.at("composition") != "pure"; }

    // Enthalpy of the subcooled liquid at a temperature of the liquid table's grid, linear in
    // pressure between the table's isobars.
    double hLiquid(double T, double p) const {
        const Table liq(kTables + "refrigerants/" + name + ".liq.csv");
        std::vector<std::pair<double, double>> isobar;  // (p, h) at T
        for (const auto& row : liq.rows())
            if (row[liq.column("T")] == T) isobar.emplace_back(row[liq.column("p")], row[liq.column("h")]);
        for (std::size_t i = 1; i < isobar.size(); ++i) {
            const auto [p0, h0] = isobar[i - 1];
            const auto [p1, h1] = isobar[i];
            if (p >= p0 && p <= p1) return h0 + (h1 - h0) * (p - p0) / (p1 - p0);
        }
        throw std::runtime_error("no liquid row at this state");
    }
    // The hottest vapour of each of the two isobars of the vapour table that bracket the pressure
    // p, the smaller first: where the table ends between them.
    std::pair<double, double> hottestVapourAround(double p) const {
        const Table vap(kTables + "refrigerants/" + name + ".vap.csv");
        const std::size_t cp = vap.column("p"), cT = vap.column("T");
        std::map<double, double> hottest;  // by isobar
        for (const auto& row : vap.rows()) hottest[row[cp]] = std::max(hottest[row[cp]], row[cT]);
        const auto above = hottest.upper_bound(p);
        if (above == hottest.begin() || above == hottest.end())
            throw std::runtime_error("p outside the table");
        const double a = std::prev(above)->second, b = above->second;
        return {std::min(a, b), std::max(a, b)};
    }
    double pDew(double T) const { return sat.at("T", T, "p_dew"); }
    double pBubble(double T) const { return sat.at("T", T, "p_bubble"); }
    double TDew(double p) const { return sat.at("p_dew", p, "T"); }
    double TBubble(double p) const { return sat.at("p_bubble", p, "T"); }
    // The saturated liquid at the bubble point of pressure p, the saturated vapour at T.
    double liquidAtPressure(double p, const std::string& col) const { return sat.at("T", TBubble(p), col); }
    // Temperature of the two-phase mixture of mass quality q at p: along the isobars of the
    // two-phase table of a blend, the saturation temperature of a pure fluid.
    double TTwoPhase(double p, double q) const {
        if (!blend()) return TDew(p);
        const Table satp(kTables + "refrigerants/" + name + ".satp.csv");
        const int k = std::min(9, static_cast<int>(q * 10));
        const double w = q * 10 - k;
        const std::string lo = "T_q" + std::to_string(k), hi = "T_q" + std::to_string(k + 1);
        return (1 - w) * satp.at("p", p, lo) + w * satp.at("p", p, hi);
    }
};

inline const Refrigerant& R134a() {
    static const Refrigerant r(81, "R134a");
    return r;
}
inline const Refrigerant& R407C() {
    static const Refrigerant r(1004, "R407C");
    return r;
}
inline const Refrigerant& R410A() {
    static const Refrigerant r(1005, "R410A");
    return r;
}
inline const Refrigerant& R744() {
    static const Refrigerant r(5075, "R744");
    return r;
}
inline const Refrigerant& R718() {
    static const Refrigerant r(46, "R718");
    return r;
}

// Quality entering the evaporator: liquid at Tc - DTsubc and the bubble pressure of Tc,
// throttled to the dew pressure of Tdew.
inline double InletQuality(const Refrigerant& f, double Tdew, double Tc, double DTsubc) {
    const double pd = f.pDew(Tdew);
    const double hin = f.hLiquid(Tc - DTsubc, f.pBubble(Tc));
    const double hL = f.liquidAtPressure(pd, "h_liq");
    const double hV = f.sat.at("T", Tdew, "h_vap");
    return (hin - hL) / (hV - hL);
}

}  // namespace fluid_tables
