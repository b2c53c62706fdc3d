// FBrinePP ("Brine physical properties"): density, specific heat, conductivity, viscosity and
// freezing point of a secondary fluid of an application's list at the mean temperature, with the
// kinematic viscosity, from the condensing module.
#pragma once

#include <array>
#include <vector>

#include "tools/property_calcs.h"
#include "tools/property_window.h"

class QComboBox;

namespace tools {

class FBrinePP : public PropertyWindow {
    Q_OBJECT
  public:
    explicit FBrinePP(QWidget* parent = nullptr);

    void cboApp_Click();
    void cboBrine_Click();
    bool txtConc_Validate();

    // The temperatures kept, in the modules' units.
    float sngTin = 0;
    float sngTout = 0;
    float sngTmean = 0;

  protected:
    void ShowValues(int16_t toColumn) override;
    bool Calculate() override;
    std::vector<std::string> CsvLines() const override;
    void BoxLeft(QLineEdit* box) override;

  private:
    void buildControls();
    const BrineApplication& Application() const;

    std::vector<BrineApplication> applications_;
    QComboBox* cboApp = nullptr;
    QComboBox* cboBrine = nullptr;
    QLineEdit* txtConc = nullptr;
    std::array<QLineEdit*, 3> txtIN{};
    std::array<QLabel*, 3> labUMin{};
    std::array<QLineEdit*, 6> txtRes{};
    std::array<QLabel*, 6> Label1{};
    std::array<QLabel*, 6> labUMout{};
    QLineEdit* txtKin = nullptr;
};

}  // namespace tools
