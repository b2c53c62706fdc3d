// Liquid properties of a secondary fluid as a test reads them from the reference tables: the
// rows of one tabulated concentration, linear in temperature between them.
#pragma once

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "fluid_tables.h"

namespace meridel::test {

class BrineTable {
  public:
    BrineTable(const std::string& name, double concentration)
        : table_(fluid_tables::kTables + "brines/" + name + ".csv"), c_(concentration) {}

    // Column y ("rho", "cp", "T_freeze" ...) at temperature T.
    double at(double T, const std::string& y) const {
        const std::size_t cc = table_.column("concentration"), ct = table_.column("T"), cy = table_.column(y);
        const std::vector<double>* previous = nullptr;
        for (const auto& row : table_.rows()) {
            if (std::fabs(row[cc] - c_) > 1e-9) continue;
            if (previous && T >= (*previous)[ct] && T <= row[ct])
                return (*previous)[cy] +
                       (row[cy] - (*previous)[cy]) * (T - (*previous)[ct]) / (row[ct] - (*previous)[ct]);
            previous = &row;
        }
        throw std::runtime_error("T outside the brine table");
    }

    // The hottest row's temperature, where the table ends.
    double hottest() const {
        const std::size_t cc = table_.column("concentration"), ct = table_.column("T");
        double end = -1e300;
        for (const auto& row : table_.rows())
            if (std::fabs(row[cc] - c_) <= 1e-9) end = std::max(end, row[ct]);
        return end;
    }

  private:
    fluid_tables::Table table_;
    double c_;
};

// A property at T of a concentration between two that the table lists a hundredth apart: linear
// between them.
inline double PropertyBetween(const std::string& table, double concentration, double T,
                              const std::string& y) {
    const double below = std::floor(concentration * 100 + 1e-9) / 100;
    const double share = (concentration - below) * 100;
    const double a = BrineTable(table, below).at(T, y);
    if (share < 1e-9) return a;
    const double b = BrineTable(table, below + 0.01).at(T, y);
    return a + (b - a) * share;
}

}  // namespace meridel::test
