// The desuperheater windows opened from the main window's menu of a test program folder (the
// condenser tests' Program), and the user's gestures on them.
#pragma once

#include <QString>

#include "desuperheater/f_desup.h"
#include "desuperheater/f_desup_validation.h"
#include "user_gestures.h"
#include "window_support.h"

namespace desuptest {

// The window of a menu item of the Desuperheater menu (the rating window maximised); nullptr when
// none opened.
desuperheater::FDesup* OpenDesup(condtest::Program& program);
desuperheater::FDesupValidation* OpenValidation(condtest::Program& program);

// A saturation or superheated-vapour table of the fluid tables (first line the column names).
class FluidTable {
  public:
    explicit FluidTable(const std::string& relativePath);
    // Linear interpolation in column `from` at x over the rows where `where` equals whereValue
    // (every row when `where` is empty): the value of `to`.
    double at(const std::string& from, double x, const std::string& to, const std::string& where = {},
              double whereValue = 0) const;
    // The value of the column nearest to x.
    double nearest(const std::string& column, double x) const;

  private:
    size_t column(const std::string& name) const;
    std::vector<std::string> names_;
    std::vector<std::vector<double>> rows_;
};

}  // namespace desuptest
