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

}  // namespace meridel::test
