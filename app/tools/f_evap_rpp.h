// FEvapRPP: the properties of a refrigerant along an evaporation in a direct-expansion
// evaporator (the mixture after the expansion with its liquid phase, saturated vapour, superheated
// vapour at the outlet) with its general data, from the evaporating module's property table.  The
// liquid is given by the condensing bubble temperature and the subcooling or by the condensing
// pressure and the liquid temperature.
#pragma once

#include <array>

#include "tools/refrigerant_property_window.h"

class QComboBox;

namespace tools {

class FEvapRPP : public RefrigerantPropertyWindow {
    Q_OBJECT
  public:
    explicit FEvapRPP(QWidget* parent = nullptr);

    void cboIN_Click();

    // The values kept, in the modules' units.
    float sngTdew = 0;
    float sngPcond = 0;
    float sngTliq = 0;
    float sngDTsubc = 0;
    float sngTCbub = 0;
    float sngDTsuph = 0;
    float sngDPref = 0;
    float sngPoly = 0;  // the hidden "Use polynomia" switch: always off

  protected:
    void ShowValues(int16_t toColumn) override;
    bool Calculate() override;
    std::vector<std::string> CsvLines() const override;

  private:
    void buildControls();
    bool PressureMode() const;

    QComboBox* cboIN = nullptr;
    std::array<QLineEdit*, 5> txtIN{};
    std::array<QLabel*, 5> labIN{};
    std::array<QLabel*, 5> LabUMin{};
    std::array<QLineEdit*, 5> txtGen{};
    std::array<QLineEdit*, 4> txtRin{};
    std::array<QLabel*, 4> labRin{};
    std::array<QLabel*, 4> LabUMRin{};
    std::array<QLabel*, 6> Label1{};
    std::array<QLabel*, 6> LabUMout{};
    std::array<QLineEdit*, 6> txtBub{};
    std::array<QLineEdit*, 6> txtDew{};
    std::array<QLineEdit*, 6> txtVap{};
};

}  // namespace tools
