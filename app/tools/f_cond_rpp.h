// FCondRPP: the properties of a refrigerant along a condensation (superheated vapour at the
// inlet, saturated vapour and liquid, subcooled liquid at the outlet) with its general data, from
// the condensing module's property table.
#pragma once

#include <array>

#include "tools/refrigerant_property_window.h"

namespace tools {

class FCondRPP : public RefrigerantPropertyWindow {
    Q_OBJECT
  public:
    explicit FCondRPP(QWidget* parent = nullptr);

    // The values kept, in the modules' units.
    float sngTvapIn = 0;
    float sngTdew = 0;
    float sngDTsubc = 0;
    float sngPmax = 0;
    float sngDTsuph = 0;

  protected:
    void ShowValues(int16_t toColumn) override;
    bool Calculate() override;
    std::vector<std::string> CsvLines() const override;

  private:
    void buildControls();

    std::array<QLineEdit*, 4> txtIN{};
    std::array<QLabel*, 4> labIN{};
    std::array<QLabel*, 4> LabUMin{};
    std::array<QLineEdit*, 6> txtGen{};
    std::array<QLabel*, 6> LabUMgen{};
    std::array<QLabel*, 6> Label1{};
    std::array<QLabel*, 6> LabUMout{};
    std::array<QLineEdit*, 6> txtLiq{};
    std::array<QLineEdit*, 6> txtBub{};
    std::array<QLineEdit*, 6> txtDew{};
    std::array<QLineEdit*, 6> txtVap{};
};

}  // namespace tools
