// What the two refrigerant-property windows (FCondRPP condensing, FEvapRPP evaporating) share:
// the refrigerant list in bold on its colour, whose choice clears the results and names the
// window; the load with that list filled; the grid of the general data; and the table of the six
// property rows with a column of boxes for each state of the refrigerant.
#pragma once

#include <QColor>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "frame/types.h"
#include "tools/property_window.h"

class QComboBox;
class QGridLayout;

namespace tools {

class RefrigerantPropertyWindow : public PropertyWindow {
    Q_OBJECT
  public:
    // A refrigerant chosen: no results, and the window named after it and the process.
    void cboRef_Click();

  protected:
    // `process`: "condensing" or "evaporating", as the caption names it.
    RefrigerantPropertyWindow(const char* form, const char* moduleFile, const char* className,
                              const char* process, QWidget* parent);

    // The refrigerant list, bold, its closed box in its colours (frame::ColourClosedList); its
    // choice runs cboRef_Click.
    void MakeRefrigerantList(const QColor& background, std::optional<QColor> text = std::nullopt);
    // The load (10000 x 5500 twips) and the list filled from the refrigerants, R407C chosen.
    void LoadWithRefrigerants(const std::vector<frame::tFluidEntry>& refrigerants);

    // General-data box `i` in a grid of three rows: its box, unit label and caption made in this
    // order and placed side by side, the box a result of the quantity.  Returns the unit label.
    QLabel* AddGeneralDataBox(QGridLayout* grid, size_t i, const char* caption, int16_t quantity,
                              QLineEdit*& box);

    // A column of the property table: its heading, the name its boxes are found by ("txtLiq0"
    // ..) and the boxes, one a property row.
    struct PropertyColumn {
        const char* heading;
        const char* name;
        std::array<QLineEdit*, 6>* boxes;
    };
    // The table: a row of headings, then each property row with its caption, its unit label and a
    // box in each column (the first column's box carries the unit label).
    QGridLayout* MakePropertyTable(std::initializer_list<PropertyColumn> columns,
                                   std::array<QLabel*, 6>& captions, std::array<QLabel*, 6>& units);

    QComboBox* cboRef = nullptr;

  private:
    QString process_;
};

}  // namespace tools
