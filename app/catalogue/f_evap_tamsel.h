// FEvapTamsel, the evaporator and heat-pump catalogue window of the R&D menu: the catalogue frame
// with the application (evaporator, or heat-pump condenser), the polynomial switch, the shell-side
// pressure-drop model and the correction exclusions; its run rates with libmeridel.so.
#pragma once

#include <string>

#include "catalogue/catalogue_window.h"
#include "catalogue/evap_catalogue_inputs.h"

class QCheckBox;
class QComboBox;
class QListWidget;

namespace catalogue {

class FEvapTamsel : public CatalogueWindow {
    Q_OBJECT
  public:
    explicit FEvapTamsel(QWidget* parent = nullptr);

    // Handlers and routines of the window's own controls (the tests' seams).
    void cboApp_Click();
    void chkPoly_Click();
    void FillDPModelCombo();
    void FillCorrectionExclusions(bool boEvap);
    void ClearSummaries();
    // The series' smallest refrigerant vapour velocity (6.0 for YR); always true.
    bool CheckSeriesVSTMin(const std::string& series, float& sngVSTMin) const;

    // The run's inputs from the controls as they stand.
    EvapCatalogueInputs RunInputs() const;
    bool Evaporator() const { return boEvap; }

  protected:
    void ShowInputSummary() override;
    CatalogueRun RunCatalogue() override;
    ResultFileContent ResultContent() override;

  private:
    bool ExclusionTicked(int item) const;

    bool boEvap = true;
    float sngPoly = 0;
    QComboBox* cboApp = nullptr;
    QCheckBox* chkPoly = nullptr;
    QComboBox* cboDPModel = nullptr;
    QListWidget* lstICorr = nullptr;
};

}  // namespace catalogue
