// FCondBrineDP: "Calculation of tube side pressure drop".  The secondary fluid, the condenser
// models chosen through the condenser's query cascade and a range of velocities or flow rates
// go to the pressure-drop calculation; the window lists every point, shows the details of the
// selected one with its model's curve, collects single-model rows in R&D mode and exports the
// points.  Units are fixed: deg C, kg/m3, cP, m/s or m3/h, mm.
#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "automation/object.h"
#include "basic/run_error.h"
#include "frame/entry_validation.h"
#include "frame/widget_classes.h"
#include "tools/brine_dp.h"

namespace frame {
class FormEvents;
class ResultList;
}  // namespace frame

namespace tools {

class FCondBrineDP : public QWidget {
    Q_OBJECT
  public:
    explicit FCondBrineDP(QWidget* parent = nullptr);
    ~FCondBrineDP() override;

    void cmdCalculate_Click();
    void cmdAdd_Click();
    void cmdShow_Click();
    void cmdWarning_Click();
    void cmdSave_Click();
    void lstResult_ItemClick(int item);

    // The export of the listed rows to the path; false when it failed (its message shown).
    bool ExportTo(const std::string& path);

    bool IsUserBrine() const;
    bool IsVelocityInput() const;
    // The row and point of the list item (1-based), from the pair the item carries.
    bool GetRowAndPoint(int item, int& row, int& point) const;
    const std::vector<tDPModelRow>& ModelRows() const { return tModelRows; }
    const std::vector<tDPModelRow>& KeptRows() const { return tKeptRows; }
    frame::ResultList* ResultList() const { return lstResult; }
    bool Loading() const { return boLoading; }
    frame::FormEvents* Events() const { return events_.get(); }

  private:
    void build();
    void load();
    void cboConfiguration_Click();
    void cboBrine_Click();
    void cboTubeMat_Click();
    void cboSeries_Click();
    void cboModel_Click();
    void cboIn_Click();
    void chkMore_Click();
    void ClearResults(bool keepOverrides);
    void InitListHeader();
    void ShowResult();
    void ShowPointDetails(int item);
    bool CheckDPInputData();
    BrineDPInputs ReadInputs() const;
    bool Validate(QLineEdit* box, double minimum, const char* minimumMode, std::optional<double> maximum);
    // The entry check of the concentration box: the chosen fluid's concentration range.
    frame::EntryRules ConcentrationRules() const;
    void Say(int16_t style, const std::string& text, const std::string& routine = {}) const;
    const frame::tFluidEntry& BrineEntry() const;
    void ListAfterCalculation();

    // Controls, by the names a test finds them with.
    QComboBox *cboBrine = nullptr, *cboConfiguration = nullptr, *cboTubeMat = nullptr;
    QComboBox *cboSeries = nullptr, *cboModel = nullptr, *cboIn = nullptr;
    QLineEdit* txtConc = nullptr;
    std::array<QLineEdit*, 3> Text1{};
    std::array<QLabel*, 3> Label1{};
    std::array<QLineEdit*, 3> Text2{};
    QLabel* labUnit = nullptr;
    QCheckBox *chkNoCorr = nullptr, *chkMore = nullptr;
    QGroupBox* fraMore = nullptr;
    std::array<QLineEdit*, kGeometryBoxes> txtMore{};
    QPushButton *cmdAdd = nullptr, *cmdShow = nullptr, *cmdCalculate = nullptr, *cmdSave = nullptr;
    QPushButton *cmdClose = nullptr, *cmdWarning = nullptr;
    frame::ResultList* lstResult = nullptr;
    std::array<QLineEdit*, 3> txtRe{}, txtVel{}, txtPerc{}, txtCoeff{};
    std::array<QLineEdit*, 5> txtDP{};
    std::array<QLabel*, 5> labVal{};

    automation::Object objCalcModule;
    basic::ErrorInfo loadFailure_;  // the load's error, refused again at Calculate
    std::string sConfiguration;
    std::vector<tDPModelRow> tModelRows;
    std::vector<tDPModelRow> tKeptRows;
    bool boKeptRowsEmpty = true;
    int iCurrentItem = 0;
    bool boLoading = false;
    std::string sSaveFolder;
    // The (row, point) of each list item.
    std::vector<std::pair<int, int>> items_;

    QObject handlers_;
    std::unique_ptr<frame::FormEvents> events_;
};

}  // namespace tools
