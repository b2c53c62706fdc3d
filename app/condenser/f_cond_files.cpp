// The condenser window's job files and default inputs, its user-defined secondary fluid, the
// internal-results export and the hand-off to the printing.
//
// A job file is read and checked whole before anything is applied; then each line goes through
// the window's own controls, so the choice cascade runs as for a user's choices.  When a list
// lookup fails on the way, the window is put back to its inputs from before the import.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <array>

#include "basic/number_text.h"
#include "basic/parse.h"
#include "basic/rounding.h"
#include "basic/run_error.h"
#include "condenser/f_cond.h"
#include "condenser/f_cond_parts.h"
#include "condenser/internal_results_c.h"
#include "condenser/job_lines.h"
#include "frame/f_save_open.h"
#include "frame/form_events.h"
#include "frame/job_stamp.h"
#include "frame/message.h"
#include "frame/number_format.h"
#include "frame/program_state.h"
#include "frame/result_list.h"
#include "frame/ui_sink.h"
#include "frame/window_routines.h"
#include "rating/f_other_fluid.h"
#include "rating/job_file.h"
#include "rating/print_hand_off.h"
#include "rating/value_boxes.h"

namespace condenser {

using namespace fcond;

namespace {

using rating::JobValue;
namespace L = cond_job;

constexpr const char* kJobPattern = "*.cal";
constexpr const char* kJobComment = "Text file (*.CAL)";
// The condenser's entry of the application codes (8).
constexpr size_t kCondenserApplication = 7;

// The kept value of a box, or nothing for an empty box.
JobValue BoxValue(const QLineEdit* box, const KeptValues& values, const ValueBox& described) {
    if (box->text().isEmpty()) return JobValue::Empty();
    return JobValue::Number(described.member ? values.*described.member : 0.0f);
}

// The number of a nozzle box as a 32-bit float, or nothing for an empty box.
JobValue NozzleValue(const QLineEdit* box) {
    if (box->text().isEmpty()) return JobValue::Empty();
    double value = 0;
    if (!frame::ParseLocalNumber(S(box->text()), value)) basic::raise(basic::err::TypeMismatch);
    return JobValue::Number(static_cast<float>(value));
}

// The item of a fluid list whose code (the item's data) is the code read, or -1.
int FluidIndex(const QComboBox* combo, double code) {
    return combo->findData(static_cast<float>(code));
}

// What a control answers to a value it cannot take.
[[noreturn]] void RaiseInvalidPropertyValue() {
    basic::raise(380, "Invalid property value");
}

// A list position read from a file must name an item of the list: anything else is refused
// before the file is applied, as the control would refuse it.
void CheckIndex(double index, const QComboBox* combo) {
    if (index < 0 || index >= combo->count()) RaiseInvalidPropertyValue();
}

void CheckCheckValue(double value) {
    if (value != 0 && value != 1 && value != 2) RaiseInvalidPropertyValue();
}

std::string NotAvailable(const char* kind, const std::string& value) {
    return kind + value + " is not available to calculate. Importing data is not possible!";
}

}  // namespace

// What an import may change, kept to put the window back when a list lookup fails.
struct FCond::InputsBeforeImport {
    std::vector<JobValue> values;
    std::array<QString, 6> brineTexts;
    std::array<QString, 6> refTexts;
    std::array<QString, 4> nozzleTexts;
    KeptValues kept;
    frame::tOtherFluidData otherFluid;
    bool customNozzles = false;
    int32_t corrRefCode = -1;
    QString corrLabel;
};

std::array<QLineEdit*, 4> FCond::NozzleBoxes() const {
    return {txtDin, txtNConnIn, txtDout, txtNConnOut};
}

// ---------------------------------------------------------------------------------------------
// Writing

std::vector<JobValue> FCond::JobValues() const {
    std::vector<JobValue> v(L::Count);
    const float brineCode = BrineCode();
    v[L::BrineCode] = JobValue::Number(brineCode);
    v[L::Configuration] = JobValue::Number(cboConfiguration->currentIndex());
    v[L::Flow] = JobValue::Number(cboFlow->currentIndex());
    v[L::TubeMaterial] = JobValue::Text(S(cboTubeMat->currentText()));
    v[L::Series] = JobValue::Text(S(cboSeries->currentText()));
    v[L::Model] = JobValue::Text(S(cboModel->currentText()));
    for (size_t i = 0; i < 6; ++i) {
        v[L::OptBrine0 + i] = JobValue::Number(optBrine[i]->isChecked() ? -1 : 0);
        v[L::BrineBox0 + i] = BoxValue(txtBrine[i], values_, BrineValueBoxNow(static_cast<int>(i)));
    }
    v[L::BrineBox0 + 1] = JobValue::Text(frame::WithFileSeparator(S(txtBrine[1]->text())));
    v[L::BrineCodeAgain] = JobValue::Number(brineCode);
    v[L::OtherFluidOK] = JobValue::Number(mtOtherFluid.boOK ? -1 : 0);
    v[L::OtherFluidName] = JobValue::Text(mtOtherFluid.sName);
    v[L::OtherFluidDensity] = JobValue::Number(mtOtherFluid.sngDensity);
    v[L::OtherFluidSpHeat] = JobValue::Number(mtOtherFluid.sngSpHeat);
    v[L::OtherFluidThCond] = JobValue::Number(mtOtherFluid.sngThCond);
    v[L::OtherFluidViscosity] = JobValue::Number(mtOtherFluid.sngViscosity);
    v[L::OtherFluidFPoint] = JobValue::Number(mtOtherFluid.sngFPoint);
    v[L::RefCode] = JobValue::Number(RefrigerantCode());
    for (size_t i = 0; i < 6; ++i)
        v[L::RefBox0 + i] = BoxValue(txtRef[i], values_, RefValueBox(static_cast<int>(i)));
    v[L::ChkSuph] = JobValue::Number(frame::CheckBoxValue(chkSuph));
    v[L::ChkSubc] = JobValue::Number(frame::CheckBoxValue(chkSubc));
    v[L::ChkResult] = JobValue::Number(frame::CheckBoxValue(chkResult));
    v[L::CorrIndex] = JobValue::Number(cboCorr->currentIndex());
    v[L::ChkPhysProp] = JobValue::Number(frame::CheckBoxValue(chkPhysProp));
    const std::array<QLineEdit*, 4> nozzles = NozzleBoxes();
    for (size_t i = 0; i < 4; ++i) v[L::NozzleDin + i] = NozzleValue(nozzles[i]);
    return v;
}

bool FCond::Export2File(const std::string& given) {
    std::string path = given;
    if (path.empty()) {
        const auto chosen = frame::AskFileName(this, -1, kJobPattern, kJobComment, msLastFolder);
        if (!chosen) return true;
        msLastFolder = chosen->parent_path().string();
        path = chosen->string();
    }
    try {
        const frame::tPgmInfo& p = g.gtPgmInfo;
        rating::WriteJobFile(path, CondenserJobFormat(), p.sPgmName + "/" + p.sPgmVersion + "/" + p.sPgmDate,
                             JobValues());
        return true;
    } catch (const std::exception&) {
        frame::ReportError(basic::currentErrorInfo(), "Export2File", {}, 1);
        return false;
    }
}

// ---------------------------------------------------------------------------------------------
// Reading

bool FCond::ImportFromFile(const std::string& given) {
    std::string path = given;
    if (path.empty()) {
        const auto chosen = frame::AskFileName(this, 0, kJobPattern, kJobComment, msLastFolder);
        if (!chosen) return true;
        path = chosen->string();
    }
    // A file the user chose keeps the imported fluid record; the default file (a path given by
    // the caller) lets the fluid choice ask for it.  The state goes back on every way out.
    QScopedValueRollback<bool> importing(mboImporting, given.empty());
    rating::JobReadResult read;
    try {
        read = rating::ReadJobFile(path, CondenserJobFormat(), frame::BadImportedFile);
        if (read.outcome == rating::JobReadOutcome::Read) CheckJobValues(read.values);
    } catch (const std::exception&) {
        frame::ReportError(basic::currentErrorInfo(), "ImportFromFile", {}, 1);
        return false;
    }
    if (read.outcome == rating::JobReadOutcome::BadStamp) {
        frame::ShowMessage(0, "The imported file is not compatible with the current program version!",
                           "Warning!");
        return false;
    }
    if (read.outcome == rating::JobReadOutcome::BadTag) {
        frame::ShowMessage(0, "The imported file is not compatible with the current application!",
                           "Warning!");
        return false;
    }
    InputsBeforeImport before;
    std::string failure;
    basic::ErrorInfo error;
    try {
        KeepInputs(before);
    } catch (const std::exception&) {
        frame::ReportError(basic::currentErrorInfo(), "ImportFromFile", {}, 1);
        return false;
    }
    try {
        if (ApplyJobValues(read.values, false, failure)) return true;
    } catch (const std::exception&) {
        error = basic::currentErrorInfo();
    }
    // The window goes back as it was, still importing, so no dialog opens on the way.
    mboImporting = true;
    try {
        PutInputsBack(before);
    } catch (const std::exception&) {
        if (error.number == 0) error = basic::currentErrorInfo();
    }
    if (error.number != 0)
        frame::ReportError(error, "ImportFromFile", {}, 1);
    else
        frame::ShowMessage(1, failure, "Warning!");
    return false;
}

void FCond::CheckJobValues(const std::vector<JobValue>& v) const {
    CheckIndex(v[L::Configuration].number, cboConfiguration);
    CheckIndex(v[L::Flow].number, cboFlow);
    CheckIndex(v[L::CorrIndex].number, cboCorr);
    for (size_t line : {L::ChkSuph, L::ChkSubc, L::ChkResult, L::ChkPhysProp})
        CheckCheckValue(v[line].number);
    const std::string& concentration = v[L::BrineBox0 + 1].text;
    double number = 0;
    if (!concentration.empty() && !basic::ParseDouble(concentration, number))
        basic::raise(basic::err::TypeMismatch);
}

namespace {

// A value line into its box: the box emptied, then (for a number) the member set and the value
// shown in the current unit system.  An empty line leaves the member as it was.
void ApplyValueBox(QLineEdit* box, KeptValues& values, const ValueBox& described, const JobValue& value,
                   int16_t& unitError) {
    box->clear();
    if (value.empty) return;
    if (described.member) values.*described.member = static_cast<float>(value.number);
    box->setText(Q(rating::ShownText(static_cast<float>(value.number), described.definition, g.giUnitSystem,
                                     unitError)));
}

}  // namespace

bool FCond::ApplyJobValues(const std::vector<JobValue>& v, bool restoring, std::string& failure) {
    auto choose = [&](QComboBox* combo, const std::string& text, const char* kind) {
        const int index = combo->findText(Q(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0) {
            failure = NotAvailable(kind, text);
            return restoring;
        }
        events_->setComboIndex(combo, index);
        return true;
    };

    auto fluidOfTheFile = [&] {
        mtOtherFluid.boOK = v[L::OtherFluidOK].number != 0;
        mtOtherFluid.sName = v[L::OtherFluidName].text;
        mtOtherFluid.sngDensity = static_cast<float>(v[L::OtherFluidDensity].number);
        mtOtherFluid.sngSpHeat = static_cast<float>(v[L::OtherFluidSpHeat].number);
        mtOtherFluid.sngThCond = static_cast<float>(v[L::OtherFluidThCond].number);
        mtOtherFluid.sngViscosity = static_cast<float>(v[L::OtherFluidViscosity].number);
        mtOtherFluid.sngFPoint = static_cast<float>(v[L::OtherFluidFPoint].number);
    };
    // The default file opens the user-fluid dialog when it selects that fluid: the dialog shows
    // the file's fluid, and what the user answers there is the fluid kept.
    const bool userFluid = static_cast<float>(v[L::BrineCodeAgain].number) == kUserFluidCode;
    if (userFluid && !mboImporting) fluidOfTheFile();
    otherFluidAsked_ = false;
    // The choices' handlers read the boxes (the dew temperature for the derived temperatures, the
    // fouling factor for the fluid's advice): the file's values go in before anything is chosen,
    // so no message speaks of values the file does not hold.  The choices may clear or advise
    // boxes, so the values are applied again after them.
    FillBrineBoxes(v);
    FillRefBoxes(v);
    const int brine = FluidIndex(cboBrine, v[L::BrineCode].number);
    if (brine >= 0) events_->setComboIndex(cboBrine, brine);
    events_->setComboIndex(cboConfiguration, static_cast<int>(v[L::Configuration].number));
    events_->setComboIndex(cboFlow, static_cast<int>(v[L::Flow].number));
    if (!choose(cboTubeMat, v[L::TubeMaterial].text, "The tube material ")) return false;
    if (!choose(cboSeries, v[L::Series].text, "The series ")) return false;
    if (!choose(cboModel, v[L::Model].text, "The model ")) return false;
    for (int i = 0; i < 6; ++i)
        if (v[L::OptBrine0 + static_cast<size_t>(i)].number != 0) SelectOption(i);
    FillBrineBoxes(v);

    const double code = v[L::BrineCodeAgain].number;
    const int again = FluidIndex(cboBrine, code);
    if (again < 0) {
        failure = NotAvailable("The brine ", basic::SingleText(static_cast<float>(code)));
        if (!restoring) return false;
    } else if (again != cboBrine->currentIndex()) {
        events_->setComboIndex(cboBrine, again);
    }
    if (static_cast<float>(code) == kUserFluidCode) {
        if (!otherFluidAsked_) fluidOfTheFile();
        UpdateCaption();
    }

    const int ref = FluidIndex(cboRef, v[L::RefCode].number);
    if (ref < 0) {
        failure =
            NotAvailable("The refrigerant ", basic::SingleText(static_cast<float>(v[L::RefCode].number)));
        if (!restoring) return false;
    } else {
        events_->setComboIndex(cboRef, ref);
    }
    FillRefBoxes(v);

    const std::pair<QCheckBox*, size_t> checks[] = {
        {chkSuph, L::ChkSuph}, {chkSubc, L::ChkSubc}, {chkResult, L::ChkResult}};
    for (auto [box, line] : checks) events_->setCheckValue(box, static_cast<int>(v[line].number));
    const int corr = static_cast<int>(v[L::CorrIndex].number);
    if (restoring)
        cboCorr->setCurrentIndex(corr);  // the reference refrigerant comes back with the kept inputs
    else
        events_->setComboIndex(cboCorr, corr);
    events_->setCheckValue(chkPhysProp, static_cast<int>(v[L::ChkPhysProp].number));

    // A nozzle above 0 goes into its box; nozzle sizes that came with the file are the ones to
    // use, so "Customize nozzles" is ticked for them.
    const std::array<QLineEdit*, 4> nozzles = NozzleBoxes();
    bool anyNozzle = false;
    for (size_t i = 0; i < 4; ++i) {
        const JobValue& value = v[L::NozzleDin + i];
        if (value.empty) continue;
        anyNozzle = true;
        const bool count = i == 1 || i == 3;
        nozzles[i]->setText(count ? QString::number(basic::CInt(value.number))
                                  : Q(frame::LocalNumberText(static_cast<float>(value.number))));
    }
    if (anyNozzle && !restoring && chkRefNoz->isEnabled()) events_->setChecked(chkRefNoz, true);
    return true;
}

void FCond::FillBrineBoxes(const std::vector<JobValue>& v) {
    for (int i = 0; i < 6; ++i) {
        const JobValue& value = v[L::BrineBox0 + static_cast<size_t>(i)];
        QLineEdit* box = txtBrine[static_cast<size_t>(i)];
        if (i == 1) {
            // The concentration as the user typed it, never rounded by a display format.
            box->clear();
            if (!value.text.empty()) box->setText(Q(frame::WithDecimalSeparator(value.text)));
            continue;
        }
        ApplyValueBox(box, values_, BrineValueBoxNow(i), value, miUnitError);
    }
}

void FCond::FillRefBoxes(const std::vector<JobValue>& v) {
    for (int i = 0; i < 6; ++i)
        ApplyValueBox(txtRef[static_cast<size_t>(i)], values_, RefValueBox(i),
                      v[L::RefBox0 + static_cast<size_t>(i)], miUnitError);
}

void FCond::KeepInputs(InputsBeforeImport& kept) const {
    kept.values = JobValues();
    for (size_t i = 0; i < 6; ++i) {
        kept.brineTexts[i] = txtBrine[i]->text();
        kept.refTexts[i] = txtRef[i]->text();
    }
    const std::array<QLineEdit*, 4> nozzles = NozzleBoxes();
    for (size_t i = 0; i < 4; ++i) kept.nozzleTexts[i] = nozzles[i]->text();
    kept.kept = values_;
    kept.otherFluid = mtOtherFluid;
    kept.customNozzles = chkRefNoz->isChecked();
    kept.corrRefCode = mlngCorrRefCode;
    kept.corrLabel = labCorr->text();
}

void FCond::PutInputsBack(const InputsBeforeImport& kept) {
    std::string ignored;
    ApplyJobValues(kept.values, true, ignored);
    for (size_t i = 0; i < 6; ++i) {
        txtBrine[i]->setText(kept.brineTexts[i]);
        txtRef[i]->setText(kept.refTexts[i]);
    }
    const std::array<QLineEdit*, 4> nozzles = NozzleBoxes();
    for (size_t i = 0; i < 4; ++i) nozzles[i]->setText(kept.nozzleTexts[i]);
    events_->setChecked(chkRefNoz, kept.customNozzles);
    chkRefNoz_Click();
    values_ = kept.kept;
    mtOtherFluid = kept.otherFluid;
    mlngCorrRefCode = kept.corrRefCode;
    labCorr->setText(kept.corrLabel);
    UpdateCaption();
}

void FCond::LoadDefaults() {
    ImportFromFile(DefaultInputsPath());
}

// ---------------------------------------------------------------------------------------------
// The user-defined fluid

void FCond::EditOtherFluid() {
    otherFluidAsked_ = true;
    rating::AskOtherFluidData(mtOtherFluid, this);
}

// ---------------------------------------------------------------------------------------------
// Internal results

void FCond::cmdSave_Click() {
    frame::Guarded("cmdSave_Click", kForm, [this] {
        if (lstResult->rowCount() == 0) return;
        const auto chosen = frame::AskFileName(this, -1, "*.csv", "Comma Sep. Value (*.CSV)", msLastFolder);
        if (!chosen) return;
        frame::WaitCursor hourglass;
        msLastFolder = chosen->parent_path().string();
        cmdSave->setStyleSheet("background-color: red;");
        cmdSave->repaint();
        SaveInternalResults(chosen->string());
        cmdSave->setStyleSheet(QString());
        cmdSave->repaint();
    });
}

void FCond::SaveInternalResults(const std::string& path) {
    try {
        const std::string fluid = mtOtherFluid.boOK ? mtOtherFluid.sName : S(cboBrine->currentText());
        SaveInternalResults_C(fluid, S(cboRef->currentText()), mtResults, path);
    } catch (const std::exception&) {
        frame::ReportError(basic::currentErrorInfo(), "SaveInternalResults_C", kForm, 1);
    }
}

// ---------------------------------------------------------------------------------------------
// Printing

void FCond::cmdPrint_Click() {
    if (rating::RefusePrinting(lstResult->rowCount() == 0, mtResults, miSelectedResult)) return;
    SetPrintData();
    rating::OpenPrintDialog();
}

void FCond::SetPrintData() {
    rating::PrintChoices c;
    c.sRefrigerant = S(cboRef->currentText());
    c.sBrine = S(cboBrine->currentText());
    c.tOtherFluid = mtOtherFluid;
    c.sTubeMaterial = S(cboTubeMat->currentText());
    c.iApplicationCode = g.giApplicationCode[kCondenserApplication];
    c.sOptions = rating::PrintOptionsText(frame::CheckBoxValue(chkSuph), frame::CheckBoxValue(chkSubc),
                                          frame::CheckBoxValue(chkResult), cboCorr->currentIndex(),
                                          mlngCorrRefCode, frame::CheckBoxValue(chkPhysProp));
    rating::SetPrintData(mtResults.at(static_cast<size_t>(miSelectedResult)), c);
}

}  // namespace condenser
