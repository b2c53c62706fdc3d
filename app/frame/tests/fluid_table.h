// A table of the fluid tables (fluxen/data/), read by the test itself: the independent numbers
// that rating results are checked against.  The file is read by the tests' one table reader
// (fluid_tables::Table): a column of a name the file does not hold fails the test.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "fluid_tables.h"

namespace frametest {

class FluidTable {
  public:
    // A file under the fluid tables' folder, its first line the column names.
    explicit FluidTable(const std::string& relativePath);
    // Linear interpolation in column `from` at x over the rows where `where` equals whereValue
    // (every row when `where` is empty): the value of `to`; NAN when no two rows bracket x.
    double at(const std::string& from, double x, const std::string& to, const std::string& where = {},
              double whereValue = 0) const;
    // The value of the column nearest to x.
    double nearest(const std::string& column, double x) const;
    // The value of `to` in the first row where `column` holds x (to 1e-9); a value the column
    // does not hold fails the test (interpolate with `at` between the rows).
    double exact(const std::string& column, double x, const std::string& to) const;
    // Every row, in the file's column order.
    const std::vector<std::vector<double>>& rows() const { return table_.rows(); }

  private:
    fluid_tables::Table table_;
};

// Density and specific heat of water at a temperature the water table holds.
std::pair<double, double> Water(double t);

}  // namespace frametest
