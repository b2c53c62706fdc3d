// FCond: the condenser rating window.  The user picks the passes, secondary fluid, tube material,
// series, model and refrigerant, types the thermal conditions and rates the series; the rated
// models are listed with their margins and warnings.  The window keeps every value in the
// calculation modules' units and shows it in the chosen unit system; its calculation run is
// RunCondenserSeries on the inputs read from the controls.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "automation/object.h"
#include "basic/run_error.h"
#include "condenser/condenser_inputs.h"
#include "frame/types.h"
#include "rating/value_boxes.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace rating {
struct JobValue;
}

namespace frame {
class FormEvents;
class ProductDatabase;
class ResultList;
}  // namespace frame

namespace condenser {

class FCond : public QWidget {
    Q_OBJECT
  public:
    explicit FCond(QWidget* parent = nullptr);
    ~FCond() override;

    // Unit change of the main window: labels, result header, capacity ranges and every value box
    // rendered again in unit system iTo from the values kept.
    Q_INVOKABLE void UpdateUnits(qint16 iFrom, qint16 iTo);
    // The result list from the records of the last run; the best record selected (the selected
    // one while the units change).
    void ShowResult();
    void InitListHeaderNEW();

    // Buttons and list.
    void cmdCalculate_Click();
    void cmdMsg_Click();
    void cmdClose_Click();
    void cmdDefault_Click();
    void cmdExport_Click();
    void cmdImport_Click();
    void cmdSave_Click();
    void cmdPrint_Click();
    void lstResult_ItemClick(int row);

    // Leaving a value box: its check, then (when accepted) the value kept.  True when accepted.
    bool LeaveBox(QLineEdit* box);
    void txtBrine_LostFocus(int index);
    void txtRef_LostFocus(int index);

    // Presets and options.
    void SetFixedDefaults(const std::string& configuration);
    void SetCalculationFlags();

    // The inputs of a run as the controls and members hold them.
    CondenserInputs ReadInputs() const;

    // Checks and heat balance before a run (messages shown; false stops the run).
    bool CheckInputData(float maxVapourInlet, float maxVapourInletSecond);
    bool CalculateThermalBalance();
    bool CheckBalanceInputData();

    // The series rule of LUMAR (refrigerant R134a) and the capacity ranges of the listed series.
    void ApplySeriesRefrigerantRule();
    void FillCapacityRangeCombo(int16_t fromColumn, int16_t toColumn);

    // Job files, default inputs, the user-defined fluid, internal results and printing: the
    // routines of f_cond_files.cpp.
    bool Export2File(const std::string& path);
    bool ImportFromFile(const std::string& path);
    void LoadDefaults();
    std::string DefaultInputsPath() const;
    // The user-defined secondary fluid chosen in the fluid list (not while a job is imported):
    // its dialog, filled from mtOtherFluid when that is valid, sets mtOtherFluid.
    void EditOtherFluid();
    void SaveInternalResults(const std::string& path);
    // The selected result and the window's choices into the print snapshot.
    void SetPrintData();

    // State for the job files, the print snapshot and tests.
    const std::vector<frame::tResultRecord>& Results() const { return mtResults; }
    int16_t SelectedResult() const { return miSelectedResult; }
    bool Calculated() const { return mboCalculated; }
    bool Calculating() const { return mboCalculating; }
    const automation::Object& CalcModule() const { return objCalcModule; }
    const std::vector<float>& CheckValues() const { return sngCheckValue; }
    const std::string& Version() const { return msVersion; }
    const std::string& ConfigurationCode() const { return msCfgCode; }
    frame::tOtherFluidData& OtherFluid() { return mtOtherFluid; }
    int32_t RefCorrCode() const { return mlngCorrRefCode; }
    void SetImporting(bool importing) { mboImporting = importing; }
    bool Importing() const { return mboImporting; }
    std::string& LastFolder() { return msLastFolder; }

    // The values kept, in the modules' units (the boxes' members).
    float msngCapacity = 0;
    float msngBrineFlow = 0;
    float msngBrineTin = 0;
    float msngBrineTout = 0;
    float msngBrineFouling = 0;
    float msngRefTin = 0;
    float msngTdew = 0;
    float msngTbubble = 0;
    float msngTmean = 0;
    float msngSubcooling = 0;
    float msngRefFouling = 0;

    QLineEdit* BrineBox(int i) const { return txtBrine[static_cast<size_t>(i)]; }
    QLineEdit* RefBox(int i) const { return txtRef[static_cast<size_t>(i)]; }
    QRadioButton* BrineOption(int i) const { return optBrine[static_cast<size_t>(i)]; }
    frame::FormEvents* Events() const { return events_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Job files (f_cond_files.cpp): the inputs as the lines of a job file, the checks of a read
    // file, the lines applied through the controls, and the inputs kept to undo an import.
    struct InputsBeforeImport;
    std::vector<rating::JobValue> JobValues() const;
    void CheckJobValues(const std::vector<rating::JobValue>& values) const;
    bool ApplyJobValues(const std::vector<rating::JobValue>& values, bool restoring, std::string& failure);
    void SetCheckValue(QCheckBox* box, int value);
    void KeepInputs(InputsBeforeImport& kept) const;
    void PutInputsBack(const InputsBeforeImport& kept);
    std::array<float*, 11> ValueMembers();
    std::array<QLineEdit*, 4> NozzleBoxes() const;

    void buildControls();
    void load();
    void wireEvents();
    void SetUnitTags();
    void ConvertDisplayedValues(int16_t fromColumn, int16_t toColumn);

    // Choices.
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

    // Box handlers.
    void txtBrine_Change(int index);
    void txtRef_Change(int index);
    bool txtBrine_Validate(int index);
    bool txtRef_Validate(int index);
    bool Nozzle_Validate(QLineEdit* box, bool count);
    rating::ValueBoxDefinition BrineBoxDefinition(int index) const;
    rating::ValueBoxDefinition RefBoxDefinition(int index) const;
    float* BrineMember(int index);
    float* RefMember(int index);

    // Module calls.
    bool ModuleReady(const std::string& routine);
    void SetRefrigerant(int32_t& code, float& concentration, int32_t& lngErr, std::string& sErrMsg);
    float GetAppPresRef(float temperature, float quality, int32_t& lngErr, std::string& sErrMsg);
    void RunSeries();

    const frame::ProductDatabase& Db() const;
    const frame::tFluidEntry& BrineEntry() const;
    float BrineCode() const;
    float RefrigerantCode() const;

    // Module object and status pair.
    automation::Object objCalcModule;
    basic::ErrorInfo creationError_;
    int32_t lngErr = 0;
    std::string sErrMsg;

    // Arrays and records of the run.
    std::vector<float> sngCheckValue;
    std::vector<frame::tResultRecord> mtResults;
    int16_t miSelectedResult = 0;
    frame::tOtherFluidData mtOtherFluid;
    bool otherFluidAsked_ = false;  // the user-fluid dialog ran (set by EditOtherFluid)

    std::string msCfgCode;
    std::string msVersion;
    std::string msVersionMsg;
    std::string msStdMarker;
    std::string msLastFolder;
    std::vector<std::string> msQRangeList;
    bool mboLoading = false;
    bool mboImporting = false;
    bool mboCalculating = false;
    bool mboCalculated = false;
    bool mboUpdatingUnits = false;
    bool mboCustomNozzles = false;
    int16_t miRefSide = 1;
    int16_t miBrineSide = 2;
    int32_t mlngCorrRefCode = -1;
    int16_t miUnitError = 0;
    float msngMarginMin = -1;
    float msngMarginMax = 75;

    // Controls.
    frame::FormEvents* events_ = nullptr;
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
    frame::ResultList* lstResult = nullptr;
    QLabel* LabCounter = nullptr;
    QPushButton* cmdCalculate = nullptr;
    QPushButton* cmdMsg = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdImport = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdDefault = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClose = nullptr;
};

// Joins the condenser window to the main window's menu ("&Calculate" of the Condenser items).
void RegisterCondenserWindows();

}  // namespace condenser
