// FEvap: the job files and default inputs.
//
// A job file is read and checked whole before anything is applied; then each line goes through
// the window's own controls, so the choice cascade runs as for a user's choices.  When a list
// lookup fails on the way, the window is put back to its inputs from before the import.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "basic/number_text.h"
#include "basic/parse.h"
#include "basic/run_error.h"
#include "evaporator/f_evap.h"
#include "evaporator/f_evap_support.h"
#include "evaporator/internal_results_e.h"
#include "evaporator/job_lines_e.h"
#include "frame/f_save_open.h"
#include "frame/form_events.h"
#include "frame/job_stamp.h"
#include "frame/message.h"
#include "frame/number_format.h"
#include "frame/program_state.h"
#include "frame/result_list.h"
#include "frame/window_routines.h"
#include "rating/value_boxes.h"

namespace evaporator {

using namespace window;
using frame::g;
using rating::JobValue;
namespace L = evap_job;

namespace {

constexpr const char* kJobPattern = "*.cal";
constexpr const char* kJobComment = "Text file (*.CAL)";
constexpr float kUserFluidCode = 9999.0f;

// The item of a fluid list whose code (the item's data) is the code read, or -1.
int FluidIndex(const QComboBox* combo, double code) {
    return combo->findData(static_cast<float>(code));
}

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
struct FEvap::InputsBeforeImport {
    std::vector<JobValue> values;
    std::array<QString, 6> brineTexts;
    std::array<QString, 7> refTexts;
    std::array<QString, 2> oilTexts;
    EvaporatorInputs kept;
    int32_t corrRefCode = -1;
    int32_t refFactorCode = -1;
};

// ---------------------------------------------------------------------------------------------
// Buttons

void FEvap::cmdDefault_Click() {
    if (!Export2File(DefaultInputsPath())) Say(0, "Default values have not been set!");
}

void FEvap::cmdExport_Click() {
    Export2File({});
}

void FEvap::cmdImport_Click() {
    ImportFromFile({});
}

std::string FEvap::DefaultInputsPath() const {
    return g.gsAppPath + "data/" + (g.giProductsVersion != 0 ? "e_usadef.dat" : "e_default.dat");
}

void FEvap::LoadDefaults() {
    ImportFromFile(DefaultInputsPath());
}

// ---------------------------------------------------------------------------------------------
// Writing

std::vector<JobValue> FEvap::JobValues() const {
    std::vector<JobValue> v(L::Count);
    EvaporatorInputs kept = values_;
    auto box = [&kept, this](BoxGroup group, int index) {
        if (Box(group, index)->text().isEmpty()) return JobValue::Empty();
        const float* member = BoxMember(kept, group, index);
        return JobValue::Number(member ? *member : 0.0f);
    };
    const float brineCode = BrineEntry().sngCode;
    v[L::Application] = JobValue::Number(cboApp->currentIndex());
    v[L::Flow] = JobValue::Number(cboFlow->currentIndex());
    v[L::Series] = JobValue::Text(S(cboSeries->currentText()));
    v[L::TubeMaterial] = JobValue::Text(S(cboTubeMat->currentText()));
    v[L::Circuits] = JobValue::Text(S(cboNC->currentText()));
    v[L::Model] = JobValue::Text(S(cboModel->currentText()));
    for (int i = 0; i < 6; ++i) {
        const size_t k = static_cast<size_t>(i);
        v[L::OptBrine0 + k] = JobValue::Number(optBrine[k]->isChecked() ? -1 : 0);
        v[L::BrineBox0 + k] = box(BoxGroup::Brine, i);
    }
    v[L::BrineBox0 + 1] = JobValue::Text(frame::WithFileSeparator(S(txtBrine[1]->text())));
    v[L::BrineCode] = JobValue::Number(brineCode);
    const frame::tOtherFluidData& fluid = values_.tOtherFluid;
    v[L::OtherFluidOK] = JobValue::Number(fluid.boOK ? -1 : 0);
    v[L::OtherFluidName] = JobValue::Text(fluid.sName);
    v[L::OtherFluidDensity] = JobValue::Number(fluid.sngDensity);
    v[L::OtherFluidSpHeat] = JobValue::Number(fluid.sngSpHeat);
    v[L::OtherFluidThCond] = JobValue::Number(fluid.sngThCond);
    v[L::OtherFluidViscosity] = JobValue::Number(fluid.sngViscosity);
    v[L::OtherFluidFPoint] = JobValue::Number(fluid.sngFPoint);
    v[L::RefCode] = JobValue::Number(RefrigerantCode());
    for (int i = 0; i < 7; ++i) v[L::RefBox0 + static_cast<size_t>(i)] = box(BoxGroup::Ref, i);
    v[L::CorrIndex] = JobValue::Number(cboCorr->currentIndex());
    v[L::ChkPoly] = JobValue::Number(frame::CheckBoxValue(chkPoly));
    v[L::ChkResult] = JobValue::Number(frame::CheckBoxValue(chkResult));
    v[L::DPModel] = JobValue::Text(S(cboDPModel->currentText()));
    for (int i = 0; i < 2; ++i) v[L::OilBox0 + static_cast<size_t>(i)] = box(BoxGroup::Oil, i);
    return v;
}

bool FEvap::Export2File(const std::string& sJobFile) {
    std::string path = sJobFile;
    if (path.empty()) {
        const auto chosen = frame::AskFileName(this, -1, kJobPattern, kJobComment, msLastFolder);
        if (!chosen) return true;
        msLastFolder = chosen->parent_path().string();
        path = chosen->string();
    }
    try {
        const frame::tPgmInfo& p = g.gtPgmInfo;
        rating::WriteJobFile(path, EvaporatorJobFormat(), p.sPgmName + "/" + p.sPgmVersion + "/" + p.sPgmDate,
                             JobValues());
        return true;
    } catch (const std::exception&) {
        frame::ReportError(basic::currentErrorInfo(), "Export2File", {}, 1);
        return false;
    }
}

// ---------------------------------------------------------------------------------------------
// Reading

bool FEvap::ImportFromFile(const std::string& sJobFile) {
    std::string path = sJobFile;
    if (path.empty()) {
        const auto chosen = frame::AskFileName(this, 0, kJobPattern, kJobComment, msLastFolder);
        if (!chosen) return true;
        mboImporting = true;
        path = chosen->string();
    }
    // The import ends with the flag cleared, whichever way it ends.
    struct EndImport {
        bool& flag;
        ~EndImport() { flag = false; }
    } end{mboImporting};

    rating::JobReadResult read;
    try {
        read = rating::ReadJobFile(path, EvaporatorJobFormat(), frame::BadImportedFile);
        if (read.outcome == rating::JobReadOutcome::Read) CheckJobValues(read.values);
    } catch (const std::exception&) {
        frame::ReportError(basic::currentErrorInfo(), "ImportFromFile", {}, 1);
        return false;
    }
    if (read.outcome == rating::JobReadOutcome::BadStamp) {
        Say(0, "The imported file is not compatible with the current program version!");
        return false;
    }
    if (read.outcome == rating::JobReadOutcome::BadTag) {
        Say(0, "The imported file is not compatible with the current application!");
        return false;
    }
    InputsBeforeImport before;
    try {
        KeepInputs(before);
    } catch (const std::exception&) {
        frame::ReportError(basic::currentErrorInfo(), "ImportFromFile", {}, 1);
        return false;
    }
    std::string failure;
    basic::ErrorInfo error;
    try {
        if (ApplyJobValues(read.values, false, failure)) return true;
    } catch (const std::exception&) {
        error = basic::currentErrorInfo();
    }
    // The window goes back as it was, still importing, so no dialog opens on the way.
    try {
        PutInputsBack(before);
    } catch (const std::exception&) {
        if (error.number == 0) error = basic::currentErrorInfo();
    }
    if (error.number != 0)
        frame::ReportError(error, "ImportFromFile", {}, 1);
    else
        Say(1, failure);
    return false;
}

void FEvap::CheckJobValues(const std::vector<JobValue>& v) const {
    CheckIndex(v[L::Application].number, cboApp);
    CheckIndex(v[L::Flow].number, cboFlow);
    CheckIndex(v[L::CorrIndex].number, cboCorr);
    for (size_t line : {L::ChkPoly, L::ChkResult}) CheckCheckValue(v[line].number);
    const std::string& concentration = v[L::BrineBox0 + 1].text;
    double number = 0;
    if (!concentration.empty() && !basic::ParseDouble(concentration, number))
        basic::raise(basic::err::TypeMismatch);
}

// A value line into its box: the box emptied, then (for a number) the kept value set and shown
// in the current unit system.  An empty line leaves the kept value as it was.
void FEvap::ApplyBox(BoxGroup group, int index, const JobValue& value) {
    QLineEdit* box = Box(group, index);
    box->clear();
    if (value.empty) return;
    float* member = BoxMember(values_, group, index);
    if (member) *member = static_cast<float>(value.number);
    box->setText(Q(rating::ShownText(static_cast<float>(value.number), Definition(group, index),
                                     g.giUnitSystem, miUnitError)));
}

bool FEvap::ApplyJobValues(const std::vector<JobValue>& v, bool restoring, std::string& failure) {
    auto choose = [&](QComboBox* combo, const std::string& text, const char* kind) {
        const int index = combo->findText(Q(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0) {
            failure = NotAvailable(kind, text);
            return restoring;
        }
        events_->setComboIndex(combo, index);
        return true;
    };

    events_->setComboIndex(cboApp, static_cast<int>(v[L::Application].number));
    events_->setComboIndex(cboFlow, static_cast<int>(v[L::Flow].number));
    if (!choose(cboSeries, v[L::Series].text, "The series ")) return false;
    if (!choose(cboTubeMat, v[L::TubeMaterial].text, "The tube material ")) return false;
    if (!choose(cboNC, v[L::Circuits].text, "The number of circuits ")) return false;
    if (!choose(cboModel, v[L::Model].text, "The model ")) return false;
    // A new series sets the flow arrangement of its rule; the file's arrangement (an R&D choice)
    // is the one kept.
    if (cboFlow->currentIndex() != static_cast<int>(v[L::Flow].number))
        events_->setComboIndex(cboFlow, static_cast<int>(v[L::Flow].number));
    for (int i = 0; i < 6; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (v[L::OptBrine0 + k].number != 0)
            SelectOption(i);
        else
            optBrine[k]->setChecked(false);
    }
    for (int i = 0; i < 6; ++i) {
        const JobValue& value = v[L::BrineBox0 + static_cast<size_t>(i)];
        if (i == 1) {
            // The concentration as the user typed it, never rounded by a display format.
            txtBrine[1]->clear();
            if (!value.text.empty()) txtBrine[1]->setText(Q(frame::WithDecimalSeparator(value.text)));
            continue;
        }
        ApplyBox(BoxGroup::Brine, i, value);
    }

    const double code = v[L::BrineCode].number;
    const int brine = FluidIndex(cboBrine, code);
    if (brine < 0) {
        failure = NotAvailable("The brine ", basic::SingleText(static_cast<float>(code)));
        if (!restoring) return false;
    } else {
        events_->setComboIndex(cboBrine, brine);
    }
    if (static_cast<float>(code) == kUserFluidCode) {
        frame::tOtherFluidData& fluid = values_.tOtherFluid;
        fluid.boOK = v[L::OtherFluidOK].number != 0;
        fluid.sName = v[L::OtherFluidName].text;
        fluid.sngDensity = static_cast<float>(v[L::OtherFluidDensity].number);
        fluid.sngSpHeat = static_cast<float>(v[L::OtherFluidSpHeat].number);
        fluid.sngThCond = static_cast<float>(v[L::OtherFluidThCond].number);
        fluid.sngViscosity = static_cast<float>(v[L::OtherFluidViscosity].number);
        fluid.sngFPoint = static_cast<float>(v[L::OtherFluidFPoint].number);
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
    for (int i = 0; i < 7; ++i) ApplyBox(BoxGroup::Ref, i, v[L::RefBox0 + static_cast<size_t>(i)]);

    const int corr = static_cast<int>(v[L::CorrIndex].number);
    if (restoring)
        cboCorr->setCurrentIndex(corr);  // the reference refrigerant comes back with the kept inputs
    else
        events_->setComboIndex(cboCorr, corr);
    events_->setChecked(chkPoly, false);
    events_->setCheckValue(chkResult, static_cast<int>(v[L::ChkResult].number));
    if (!choose(cboDPModel, v[L::DPModel].text, "The DPw model ")) return false;
    for (int i = 0; i < 2; ++i) ApplyBox(BoxGroup::Oil, i, v[L::OilBox0 + static_cast<size_t>(i)]);
    return true;
}

void FEvap::KeepInputs(InputsBeforeImport& kept) const {
    kept.values = JobValues();
    for (size_t i = 0; i < 6; ++i) kept.brineTexts[i] = txtBrine[i]->text();
    for (size_t i = 0; i < 7; ++i) kept.refTexts[i] = txtRef[i]->text();
    for (size_t i = 0; i < 2; ++i) kept.oilTexts[i] = txtOil[i]->text();
    kept.kept = values_;
    kept.corrRefCode = mlngCorrRefCode;
    kept.refFactorCode = mlngRefFactorCode;
}

void FEvap::PutInputsBack(const InputsBeforeImport& kept) {
    mboImporting = true;
    std::string ignored;
    ApplyJobValues(kept.values, true, ignored);
    for (size_t i = 0; i < 6; ++i) txtBrine[i]->setText(kept.brineTexts[i]);
    for (size_t i = 0; i < 7; ++i) txtRef[i]->setText(kept.refTexts[i]);
    for (size_t i = 0; i < 2; ++i) txtOil[i]->setText(kept.oilTexts[i]);
    events_->setChecked(chkPoly, kept.values[L::ChkPoly].number != 0);
    values_ = kept.kept;
    mlngCorrRefCode = kept.corrRefCode;
    mlngRefFactorCode = kept.refFactorCode;
    UpdateCaption();
}

// ---------------------------------------------------------------------------------------------
// Internal results

void FEvap::cmdSave_Click() {
    frame::Guarded("cmdSave_Click", kForm, [this] {
        if (lstResult->rowCount() == 0) return;
        const auto chosen = frame::AskFileName(this, -1, "*.csv", "Comma Sep. Value (*.CSV)", msLastFolder);
        if (!chosen) return;
        frame::WaitCursor hourglass;
        msLastFolder = chosen->parent_path().string();
        cmdSave->setStyleSheet("background-color: red;");
        cmdSave->repaint();
        try {
            SaveInternalResults_E(mboEvaporator, mtResults, chosen->string());
        } catch (const std::exception&) {
            frame::ReportError(basic::currentErrorInfo(), "SaveInternalResults_E", kForm, 1);
        }
        cmdSave->setStyleSheet(QString());
        cmdSave->repaint();
    });
}

}  // namespace evaporator
