// FDesup: the desuperheater rating window.  The user picks the tube-side passes, tube material,
// series and model of the condenser catalogue, a refrigerant and a secondary fluid, types the
// thermal conditions and rates the series as desuperheaters; the rated models are listed with
// their margins and warnings.  The window keeps every value in the calculation modules' units and
// shows it in the chosen unit system; its calculation run is RunDesupSeries on the inputs read
// from the controls, after the checks and the heat balance of run_preparation_d.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "desuperheater/desup_inputs.h"
#include "desuperheater/input_checks_d.h"
#include "desuperheater/kept_values_d.h"
#include "desuperheater/run_preparation_d.h"
#include "frame/types.h"
#include "frame/widget_classes.h"
#include "rating/inputs_before_import.h"
#include "rating/job_controls.h"
#include "rating/product_lines.h"
#include "rating/rating_window.h"
#include "rating/ref_nozzles.h"

namespace desuperheater {

class FDesup : public rating::RatingWindow {
    Q_OBJECT
  public:
    explicit FDesup(QWidget* parent = nullptr);
    ~FDesup() override;

    // The test seams (with those of the frame).
    // The built-in presets of a passes code.
    void SetFixedDefaults(const std::string& configuration);
    // The inputs of a run as the controls and the kept values hold them.
    DesupInputs ReadInputs() const;
    // The internal-results export of the listed records; false when it failed (reported).
    bool SaveInternalResults(const std::string& path) override;

    // Read-only state for the print snapshot and tests.
    bool ResultsShown() const { return mboCalculated; }
    const std::string& ConfigurationCode() const { return sConfigCode; }
    const std::string& ApprovalVersion() const { return sApprovalVersion; }
    const frame::tOtherFluidData& UserFluid() const { return tUserFluid; }
    int32_t CorrRefCode() const;
    const std::string& JobFolder() const { return msLastFolder; }
    const DesupValues& Values() const { return values_; }
    const BalanceCase& LastBalance() const { return balance_; }

  private:
    // Build and load (f_desup.cpp).
    void buildControls();
    void wireEvents();
    void load();
    void SetUnitTags();
    void RefreshUnits(int16_t iTo) override;
    void ConvertDisplayedValues(int16_t fromColumn, int16_t toColumn);

    // Choices (f_desup_choices.cpp).
    void cboConfiguration_Click();
    void cboBrine_Click();
    void cboTubeMat_Click();
    void cboSeries_Click();
    void cboModel_Click();
    void cboRef_Click();
    void cboCorr_Click();
    void RefreshComboSeries();
    void FillCapacityRangeCombo(int16_t fromColumn, int16_t toColumn);
    void UpdateCaption();
    void UpdateNozzle(const std::string& series, const std::string& model);
    void UpdateDewTemperature();
    void ClearResults();
    void ClearBrineBoxes();
    void ClearRefrigerantBoxes();
    // The user-defined secondary fluid chosen in the fluid list (not while a job is imported).
    void EditUserFluid();

    // Value boxes (f_desup_boxes.cpp).
    void txtBrine_Change(int index);
    void txtRef_Change(int index);
    bool txtBrine_Validate(int index);
    bool txtRef_Validate(int index);
    void txtBrine_LostFocus(int index);
    void txtRef_LostFocus(int index);
    DesupValueBox BrineBox(int index) const;
    DesupValueBox RefBox(int index) const;
    void KeepTypedValue(const QLineEdit* box, const DesupValueBox& described);
    void ShowValue(QLineEdit* box, const DesupValueBox& described, int16_t unitSystem);
    std::vector<rating::NozzleBox> NozzleBoxes() const override;
    // The lists the product lines of a job file stand for.
    rating::ProductLists ProductCombos() const;

    // The run and the frame's steps (f_desup_run.cpp).
    void cmdCalculate_Click() override;
    bool IsWarningShown(const std::string& warning, int16_t status) const override;
    rating::PrintChoices PrintChoicesNow() const override;
    DesupRunRequest ReadRunRequest() const;
    // The balanced values into the kept values and their boxes.
    void ShowBalance(const DesupRunVerdict& verdict);

    // Job files (f_desup_files.cpp).
    std::vector<rating::JobValue> JobValues() const override;
    void CheckJobValues(const std::vector<rating::JobValue>& values) const override;
    bool ApplyJobValues(const std::vector<rating::JobValue>& values, bool restoring,
                        std::string& failure) override;
    void KeepInputs() override;
    void PutInputsBack() override;
    // The value boxes of a read file, with their kept values.
    void FillBrineBoxes(const std::vector<rating::JobValue>& values);
    void FillRefBoxes(const std::vector<rating::JobValue>& values);

    // What an import may change, kept to put the window back when a list lookup fails.
    rating::InputsBeforeImport<DesupValues> before_;

    const frame::tFluidEntry& BrineEntry() const;
    float BrineCode() const;
    float RefrigerantCode() const;

    // The values the boxes show, in the modules' units, and what the last heat balance filled.
    DesupValues values_;
    BalanceCase balance_;

    frame::tOtherFluidData tUserFluid;
    bool userFluidAsked_ = false;  // the user-fluid dialog ran (set by EditUserFluid)

    std::string sConfigCode;
    std::string sApprovalVersion;
    std::string sApprovalMessage;
    std::vector<std::string> sQRangeList;

    // Controls.
    QComboBox* cboConfiguration = nullptr;
    QComboBox* cboFlow = nullptr;
    QLabel* labFlow = nullptr;
    QComboBox* cboTubeMat = nullptr;
    QComboBox* cboSeries = nullptr;
    QComboBox* cboQRange = nullptr;
    QComboBox* cboModel = nullptr;
    QComboBox* cboCorr = nullptr;
    QLabel* labCorr = nullptr;
    QComboBox* cboRef = nullptr;
    QComboBox* cboBrine = nullptr;
    std::array<QLineEdit*, 6> txtBrine{};
    std::array<QLabel*, 6> LabBrineUnit{};
    std::array<QLineEdit*, 6> txtRef{};
    std::array<QLabel*, 6> LabRefUnit{};
    QLabel* labRefFouling = nullptr;  // "Fouling * 10000" of the refrigerant
    QGroupBox* fraNozzle = nullptr;
    QLineEdit* txtDin = nullptr;
    QLineEdit* txtDout = nullptr;
    QLineEdit* txtNConn = nullptr;
    // The buttons, the run counter and the result list are those of the frame.
};

// Joins the desuperheater windows to the main window's menu: "&Calculate" (a new window per
// click) and "&Validation" (the single validation window) of the Desuperheater items.
void RegisterDesupWindows();

}  // namespace desuperheater
