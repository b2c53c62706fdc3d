// FCond: the condenser rating window.  The user picks the passes, secondary fluid, tube material,
// series, model and refrigerant, types the thermal conditions and rates the series; the rated
// models are listed with their margins and warnings.  The window keeps every value in the
// calculation modules' units and shows it in the chosen unit system; its calculation run is
// RunCondenserSeries on the inputs read from the controls.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "condenser/condenser_inputs.h"
#include "condenser/kept_values.h"
#include "condenser/run_preparation.h"
#include "frame/types.h"
#include "frame/widget_classes.h"
#include "rating/inputs_before_import.h"
#include "rating/job_controls.h"
#include "rating/product_lines.h"
#include "rating/rating_window.h"
#include "rating/ref_nozzles.h"
#include "rating/value_boxes.h"

namespace condenser {

class FCond : public rating::RatingWindow {
    Q_OBJECT
  public:
    explicit FCond(QWidget* parent = nullptr);
    ~FCond() override;

    // The test seams (with those of the frame).
    // The presets of a passes code.
    void SetFixedDefaults(const std::string& configuration);
    // The inputs of a run as the controls and the kept values hold them.
    CondenserInputs ReadInputs() const;

    // Read-only state for the print snapshot and tests.
    const std::vector<float>& CheckValues() const { return sngCheckValue; }
    const std::string& Version() const { return msVersion; }
    const std::string& ConfigurationCode() const { return msCfgCode; }
    frame::tOtherFluidData& OtherFluid() { return mtOtherFluid; }
    int32_t RefCorrCode() const { return mlngCorrRefCode; }
    // The values kept, in the modules' units (the boxes' values).
    const KeptValues& Values() const { return values_; }
    QRadioButton* BrineOption(int i) const { return optBrine[static_cast<size_t>(i)]; }

  private:
    // Build and load (f_cond.cpp).
    void buildControls();
    void load();
    void wireEvents();
    void SetUnitTags();
    void SetCalculationFlags();
    void RefreshUnits(int16_t iTo) override;
    void ConvertDisplayedValues(int16_t fromColumn, int16_t toColumn);

    // The run and the frame's steps (f_cond_run.cpp).
    void cmdCalculate_Click() override;
    bool IsWarningShown(const std::string& warning, int16_t status) const override;
    // What the checks before a run read of the window, and a verdict's settled values, balanced
    // box and focus taken over; true when the run goes on.
    RunRequest ReadRunRequest() const;
    bool Settle(const RunVerdict& verdict);

    // The user-defined fluid, internal results and printing (f_cond_files.cpp).
    // The user-defined secondary fluid chosen in the fluid list (not while a job is imported):
    // its dialog, filled from mtOtherFluid when that is valid, sets mtOtherFluid.
    void EditOtherFluid();
    bool SaveInternalResults(const std::string& path) override;
    rating::PrintChoices PrintChoicesNow() const override;

    // Job files (f_cond_files.cpp): the inputs as the lines of a job file, the checks of a read
    // file, the lines applied through the controls, and the inputs kept to undo an import.
    std::vector<rating::JobValue> JobValues() const override;
    void CheckJobValues(const std::vector<rating::JobValue>& values) const override;
    bool ApplyJobValues(const std::vector<rating::JobValue>& values, bool restoring,
                        std::string& failure) override;
    // The value boxes of a read file, with their kept values.
    void FillBrineBoxes(const std::vector<rating::JobValue>& values);
    void FillRefBoxes(const std::vector<rating::JobValue>& values);
    void KeepInputs() override;
    void PutInputsBack() override;
    std::vector<rating::NozzleBox> NozzleBoxes() const override;
    // The lists the product lines of a job file stand for.
    rating::ProductLists ProductCombos() const;

    // What an import may change, kept to put the window back when a list lookup fails.
    rating::InputsBeforeImport<KeptValues> before_;
    bool customNozzlesBefore_ = false;

    // Choices (f_cond_choices.cpp).
    void cboConfiguration_Click();
    void cboBrine_Click();
    void cboTubeMat_Click();
    void cboSeries_Click();
    void cboModel_Click();
    void cboRef_Click();
    void cboCorr_Click();
    void chkRefNoz_Click();
    void optBrine_Click(int index);
    void SelectOption(int index);
    void RefreshComboSeries();
    void UpdateCaption();
    void UpdateNozzle(const std::string& series, const std::string& model);
    void UpdateTmean();
    void ClearResults();
    void ClearBrineBoxes();
    void ClearRefBoxes();
    int SelectedOption() const;
    // The series rule of LUMAR (refrigerant R134a) and the capacity ranges of the listed series.
    void ApplySeriesRefrigerantRule();
    void FillCapacityRangeCombo(int16_t fromColumn, int16_t toColumn);

    // Value boxes (f_cond_boxes.cpp).
    void txtBrine_Change(int index);
    void txtRef_Change(int index);
    bool txtBrine_Validate(int index);
    bool txtRef_Validate(int index);
    void txtBrine_LostFocus(int index);
    void txtRef_LostFocus(int index);
    // The secondary-fluid box as described for the fluid chosen; the value typed into a box kept.
    ValueBox BrineValueBoxNow(int index) const;
    void KeepTypedValue(const QLineEdit* box, const ValueBox& described);

    // The fluids chosen.
    const frame::tFluidEntry& BrineEntry() const;
    float BrineCode() const;
    float RefrigerantCode() const;

    // The values the boxes show, in the modules' units.
    KeptValues values_;

    // The check values of the run.
    std::vector<float> sngCheckValue;
    frame::tOtherFluidData mtOtherFluid;
    bool otherFluidAsked_ = false;  // the user-fluid dialog ran (set by EditOtherFluid)

    std::string msCfgCode;
    std::string msVersion;
    std::string msVersionMsg;
    std::vector<std::string> msQRangeList;
    bool mboCustomNozzles = false;
    int32_t mlngCorrRefCode = -1;

    // Controls.
    QComboBox* cboConfiguration = nullptr;
    QComboBox* cboFlow = nullptr;
    QComboBox* cboTubeMat = nullptr;
    QComboBox* cboSeries = nullptr;
    QComboBox* cboQRange = nullptr;
    QComboBox* cboModel = nullptr;
    QComboBox* cboCorr = nullptr;
    QLabel* labCorr = nullptr;
    QComboBox* cboBrine = nullptr;
    QComboBox* cboRef = nullptr;
    std::array<QLineEdit*, 6> txtBrine{};
    std::array<QRadioButton*, 6> optBrine{};
    std::array<QLabel*, 6> LabBrineUnit{};
    std::array<QLineEdit*, 6> txtRef{};
    std::array<QLabel*, 4> LabRefUnit{};
    QLabel* Label16 = nullptr;  // "Flow"
    QLabel* Label13 = nullptr;  // refrigerant "Fouling * 10000"
    QCheckBox* chkPhysProp = nullptr;
    QCheckBox* chkSubc = nullptr;
    QCheckBox* chkSuph = nullptr;
    QCheckBox* chkResult = nullptr;
    QGroupBox* fraNozzle = nullptr;
    QCheckBox* chkRefNoz = nullptr;
    QLineEdit* txtDin = nullptr;
    QLineEdit* txtNConnIn = nullptr;
    QLineEdit* txtDout = nullptr;
    QLineEdit* txtNConnOut = nullptr;
    // The buttons, the run counter and the result list are those of the frame.
};

// Joins the condenser window to the main window's menu ("&Calculate" of the Condenser items).
void RegisterCondenserWindows();

}  // namespace condenser
