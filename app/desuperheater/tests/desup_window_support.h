// The desuperheater windows opened from the main window's menu of a test program folder (the
// condenser tests' Program), and the user's gestures on them.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QString>

#include "desuperheater/f_desup.h"
#include "desuperheater/f_desup_validation.h"
#include "window_support.h"

namespace desuptest {

// The window of a menu item of the Desuperheater menu (the rating window maximised); nullptr when
// none opened.
desuperheater::FDesup* OpenDesup(condtest::Program& program);
desuperheater::FDesupValidation* OpenValidation(condtest::Program& program);

// Types a text into a box as a user does and leaves the box: true when the box accepted it.
bool Type(desuperheater::FDesup* w, const char* box, const QString& text);
// Empties a box as a user does and leaves it.
bool Empty(desuperheater::FDesup* w, const char* box);
// Chooses the item of a combo box by its text, running its Click handler.
bool Choose(desuperheater::FDesup* w, const char* combo, const QString& item);
// Clicks a button of the window.
void Click(QWidget* w, const char* button);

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
