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

    // Column y ("rho", "cp", "T_freeze" ...) at temperature T; a concentration between two the table
    // lists a hundredth apart is linear between them.
    double at(double T, const std::string& y) const {
        if (listed(c_)) return atListed(c_, T, y);
        const double below = std::floor(c_ * 100 + 1e-9) / 100;
        const double a = atListed(below, T, y), b = atListed(below + 0.01, T, y);
        return a + (b - a) * (c_ - below) * 100;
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
    bool listed(double c) const {
        const std::size_t cc = table_.column("concentration");
        for (const auto& row : table_.rows())
            if (std::fabs(row[cc] - c) <= 1e-9) return true;
        return false;
    }

    double atListed(double c, double T, const std::string& y) const {
        const std::size_t cc = table_.column("concentration"), ct = table_.column("T"), cy = table_.column(y);
        const std::vector<double>* previous = nullptr;
        for (const auto& row : table_.rows()) {
            if (std::fabs(row[cc] - c) > 1e-9) continue;
            if (previous && T >= (*previous)[ct] && T <= row[ct])
                return (*previous)[cy] +
                       (row[cy] - (*previous)[cy]) * (T - (*previous)[ct]) / (row[ct] - (*previous)[ct]);
            previous = &row;
        }
        throw std::runtime_error("T outside the brine table");
    }

    fluid_tables::Table table_;
    double c_;
};

// A property at T of any concentration of the table (BrineTable::at).
inline double PropertyBetween(const std::string& table, double concentration, double T,
                              const std::string& y) {
    return BrineTable(table, concentration).at(T, y);
}

}  // namespace meridel::test
