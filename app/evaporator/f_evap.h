// FEvap: the evaporator and heat-pump rating window.  The user picks the application (evaporator
// or the condenser of a heat pump), series, tube material, circuits, model, refrigerant and
// secondary fluid, types the thermal conditions and rates the series; the rated models are listed
// with their margins and warnings.  The window keeps every value in the calculation modules'
// units (one EvaporatorInputs record) and shows it in the chosen unit system; its calculation run
// is RunEvaporatorSeries on the inputs read from the controls.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "evaporator/evaporator_inputs.h"
#include "evaporator/run_preparation_e.h"
#include "evaporator/value_box_table.h"
#include "frame/types.h"
#include "frame/widget_classes.h"
#include "rating/job_controls.h"
#include "rating/job_file.h"
#include "rating/rating_window.h"

namespace evaporator {

class FEvap : public rating::RatingWindow {
    Q_OBJECT
  public:
    explicit FEvap(QWidget* parent = nullptr);
    ~FEvap() override;

    // The test seams (with those of the frame).
    // The inputs of a run as the controls and the kept values hold them.
    EvaporatorInputs ReadInputs() const;

    // State for tests.
    bool CombinedEvapHP() const { return mboCombinedEvapHP; }
    bool Evaporator() const { return mboEvaporator; }
    const EvaporatorInputs& Values() const { return values_; }
    frame::tOtherFluidData& OtherFluid() { return values_.tOtherFluid; }
    int32_t RefCorrCode() const { return mlngCorrRefCode; }
    const std::vector<float>& CheckValues() const { return sngCheckValue; }
    QLineEdit* BrineBox(int i) const { return txtBrine[static_cast<size_t>(i)]; }
    QLineEdit* RefBox(int i) const { return txtRef[static_cast<size_t>(i)]; }
    QLineEdit* OilBox(int i) const { return txtOil[static_cast<size_t>(i)]; }
    QRadioButton* BrineOption(int i) const { return optBrine[static_cast<size_t>(i)]; }

  private:
    // Build and load (f_evap.cpp).
    void buildControls();
    void wireEvents();
    void load();
    void SetUnitTags();

    // Choices and modes (f_evap_choices.cpp).
    void cboApp_Click();
    void cboSeries_Click();
    void cboTubeMat_Click();
    void cboModel_Click();
    void cboRef_Click();
    void cboBrine_Click();
    void cboCorr_Click();
    void SelectionChanged();
    void FillSeriesCombo();
    void FillTubeMaterialCombo();
    void RefreshComboModels();
    void RefreshComboFlow();
    void ShowSeriesRefrigerants();
    void RestrictTubeMaterial();
    void SetApplicationLabels();
    void FillCorrectionExclusions(bool evaporatorMode);
    void SetFixedDefaults();
    void UpdateCaption();
    void UpdateTmean();
    void ClearResults();
    void ClearBrineBoxes();
    void ClearRefBoxes();
    bool RefreshAllowed() const { return !mboLoading || mboImporting; }

    // Value boxes and units (f_evap_boxes.cpp).
    // The controls of a group; the boxes as described for the application and the secondary
    // fluid chosen.
    std::span<QLineEdit* const> Controls(BoxGroup group) const;
    EvaporatorValueBoxes ValueBoxesNow() const;
    // The boxes as described in application `application` (an index of cboApp, -1: none).
    EvaporatorValueBoxes ValueBoxesOf(int application) const;
    EvapValueBox ValueBoxNow(BoxGroup group, int index) const;
    bool Validate(BoxGroup group, int index);
    void LostFocus(BoxGroup group, int index);
    void txtBrine_Change(int index);
    void optBrine_Click(int index);
    void SelectOption(int index);
    int SelectedOption() const;
    void ShowValue(BoxGroup group, int index);
    void RefreshUnits(int16_t iTo) override;
    void ConvertDisplayedValues(int16_t fromColumn, int16_t toColumn);
    void ShowDPModelOfResult(float value);

    // Job files (f_evap_files.cpp).
    std::vector<rating::JobValue> JobValues() const override;
    void CheckJobValues(const std::vector<rating::JobValue>& v) const override;
    bool ApplyJobValues(const std::vector<rating::JobValue>& v, bool restoring,
                        std::string& failure) override;
    // A value line into its box, and the lines from `firstLine` on into the boxes of a group.
    void ApplyBox(BoxGroup group, int index, const rating::JobValue& value);
    void ApplyBoxes(BoxGroup group, const std::vector<rating::JobValue>& v, size_t firstLine);
    void KeepInputs() override;
    void PutInputsBack() override;

    // What an import may change, kept to put the window back when a list lookup fails.
    struct InputsBeforeImport {
        std::vector<rating::JobValue> values;
        rating::BoxTexts texts;  // the secondary-fluid, refrigerant and oil boxes
        EvaporatorInputs kept;   // with the user-defined fluid
        int32_t corrRefCode = -1;
        int32_t refFactorCode = -1;
    };
    InputsBeforeImport before_;

    // The run and the frame's steps (f_evap_run.cpp).
    void cmdCalculate_Click() override;
    bool IsWarningShown(const std::string& text, int16_t status) const override;
    void ShowSelectedRow(const frame::tResultRecord& record) override;
    bool CheckInputData();
    bool CalculateThermalBalance(float& sngBrineDensity);
    bool CheckBalanceInputData();
    // The values the condensing temperature, subcooling and dew temperature boxes keep.
    evaporator::KeptRefValues RefValuesKept() const;

    // Printing and the heat-pump switch (f_evap_print.cpp).
    rating::PrintChoices PrintChoicesNow() const override;
    // The heat-pump switch: the selected evaporator kept for the printouts, the same model in
    // heat-pump mode with the evaporator's flow.
    void cmdHP_Click();

    // The internal-results export (f_evap_files.cpp).
    bool SaveInternalResults(const std::string& path) override;

    const frame::tFluidEntry& BrineEntry() const;
    float RefrigerantCode() const;

    // The values kept, in the modules' units, and the check values of the run.
    EvaporatorInputs values_;
    std::vector<float> sngCheckValue;

    bool mboEvaporator = true;
    bool mboCombinedEvapHP = false;
    frame::tResultRecord evaporatorForPrint_;  // the evaporator record of this window's switch
    int32_t mlngCorrRefCode = -1;
    int32_t mlngRefFactorCode = -1;

    // Controls; the handlers are connected with the frame's handlers_ as their context, so none
    // runs once the window is being destroyed.
    QComboBox* cboApp = nullptr;
    QComboBox* cboSeries = nullptr;
    QComboBox* cboTubeMat = nullptr;
    QComboBox* cboNC = nullptr;
    QComboBox* cboModel = nullptr;
    QComboBox* cboRef = nullptr;
    QComboBox* cboBrine = nullptr;
    QComboBox* cboFlow = nullptr;
    QLabel* Label16 = nullptr;  // "Flow"
    QComboBox* cboCorr = nullptr;
    QComboBox* cboNPref = nullptr;
    QLabel* labNPref = nullptr;
    QComboBox* cboDPModel = nullptr;
    QLabel* labDPModel = nullptr;
    QListWidget* lstICorr = nullptr;
    std::array<QLineEdit*, kBrineBoxCount> txtBrine{};
    std::array<QRadioButton*, kBrineBoxCount> optBrine{};
    std::array<QLabel*, kBrineBoxCount> LabBrineUnit{};
    std::array<QLabel*, kBrineBoxCount> brineCaptions_{};
    std::array<QLineEdit*, ref::kCount> txtRef{};
    std::array<QLabel*, ref::kCount> LabRefUnit{};
    // Label10, Label12, Label11, Label14, Label15, Label17, Label13
    std::array<QLabel*, ref::kCount> refCaptions_{};
    std::array<QLineEdit*, kOilBoxCount> txtOil{};
    std::array<QLabel*, kOilBoxCount> LabOilUnit{};
    QGroupBox* fraOil = nullptr;
    QCheckBox* chkPoly = nullptr;
    QCheckBox* chkResult = nullptr;
    QPushButton* cmdHP = nullptr;
    // The other buttons, the run counter and the result list are those of the frame.
};

// Joins the evaporator window to the main window's menu.
void RegisterEvaporatorWindows();

}  // namespace evaporator
