// Refrigerant states off the saturation line as a test reads them from the reference tables.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "fluid_tables.h"

namespace fluid_tables {

// The superheated vapour table of a refrigerant at (p, T): linear in T along the two isobars of
// the table around p, then linear in p between them.
inline double Vapour(const Refrigerant& f, double p, double T, const std::string& column) {
    const Table vap(kTables + "refrigerants/" + f.name + ".vap.csv");
    const std::size_t cp = vap.column("p"), cT = vap.column("T"), cy = vap.column(column);
    std::vector<std::pair<double, double>> isobars;  // (p, value at T)
    const std::vector<double>* previous = nullptr;
    for (const auto& row : vap.rows()) {
        if (previous && (*previous)[cp] == row[cp] && (*previous)[cT] <= T && row[cT] >= T)
            isobars.emplace_back(row[cp], (*previous)[cy] + (row[cy] - (*previous)[cy]) *
                                                                (T - (*previous)[cT]) /
                                                                (row[cT] - (*previous)[cT]));
        previous = &row;
    }
    for (std::size_t i = 1; i < isobars.size(); ++i) {
        const auto [p0, y0] = isobars[i - 1];
        const auto [p1, y1] = isobars[i];
        if (p0 <= p && p <= p1) return y0 + (y1 - y0) * (p - p0) / (p1 - p0);
    }
    throw std::runtime_error("no vapour rows around the state");
}

// The subcooled liquid table at a temperature of its grid, linear in p between its isobars.
inline double Liquid(const Refrigerant& f, double p, double T, const std::string& column) {
    const Table liq(kTables + "refrigerants/" + f.name + ".liq.csv");
    const std::size_t cp = liq.column("p"), cT = liq.column("T"), cy = liq.column(column);
    const std::vector<double>* previous = nullptr;
    for (const auto& row : liq.rows()) {
        if (row[cT] != T) continue;
        if (previous && (*previous)[cp] <= p && row[cp] >= p)
            return (*previous)[cy] +
                   (row[cy] - (*previous)[cy]) * (p - (*previous)[cp]) / (row[cp] - (*previous)[cp]);
        previous = &row;
    }
    throw std::runtime_error("no liquid rows around the state");
}

}  // namespace fluid_tables
