// The condenser window's job files and default inputs, its user-defined secondary fluid, the
// internal-results export and the hand-off to the printing.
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
#include <array>

#include "basic/number_text.h"
#include "basic/rounding.h"
#include "basic/run_error.h"
#include "condenser/f_cond.h"
#include "condenser/f_cond_parts.h"
#include "condenser/internal_results_c.h"
#include "condenser/job_lines.h"
#include "frame/form_events.h"
#include "frame/message.h"
#include "frame/number_format.h"
#include "frame/program_state.h"
#include "frame/result_list.h"
#include "frame/ui_sink.h"
#include "frame/window_routines.h"
#include "rating/f_other_fluid.h"
#include "rating/job_controls.h"
#include "rating/job_file.h"
#include "rating/job_inputs.h"
#include "rating/print_hand_off.h"
#include "rating/value_boxes.h"

namespace condenser {

using namespace fcond;

namespace {

using rating::JobValue;
namespace L = cond_job;

// The condenser's entry of the application codes (8).
constexpr size_t kCondenserApplication = 7;

// The kept value of a box, or nothing for an empty box.
JobValue BoxValue(const QLineEdit* box, const KeptValues& values, const ValueBox& described) {
    if (box->text().isEmpty()) return JobValue::Empty();
    return JobValue::Number(described.member ? values.*described.member : 0.0f);
}

}  // namespace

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
    rating::PutUserFluidLines(v, L::OtherFluidOK, mtOtherFluid);
    v[L::RefCode] = JobValue::Number(RefrigerantCode());
    for (size_t i = 0; i < 6; ++i)
        v[L::RefBox0 + i] = BoxValue(txtRef[i], values_, RefValueBox(static_cast<int>(i)));
    v[L::ChkSuph] = JobValue::Number(frame::CheckBoxValue(chkSuph));
    v[L::ChkSubc] = JobValue::Number(frame::CheckBoxValue(chkSubc));
    v[L::ChkResult] = JobValue::Number(frame::CheckBoxValue(chkResult));
    v[L::CorrIndex] = JobValue::Number(cboCorr->currentIndex());
    v[L::ChkPhysProp] = JobValue::Number(frame::CheckBoxValue(chkPhysProp));
    const std::array<QLineEdit*, 4> nozzles = NozzleBoxes();
    for (size_t i = 0; i < 4; ++i) v[L::NozzleDin + i] = rating::TypedNumber(nozzles[i]);
    return v;
}

// ---------------------------------------------------------------------------------------------
// Reading

void FCond::CheckJobValues(const std::vector<JobValue>& v) const {
    rating::CheckListIndex(v[L::Configuration].number, cboConfiguration->count());
    rating::CheckListIndex(v[L::Flow].number, cboFlow->count());
    rating::CheckListIndex(v[L::CorrIndex].number, cboCorr->count());
    for (size_t line : {L::ChkSuph, L::ChkSubc, L::ChkResult, L::ChkPhysProp})
        rating::CheckCheckValue(v[line].number);
    rating::CheckNumberText(v[L::BrineBox0 + 1]);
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
        return rating::ChooseListText(*events_, combo, text, kind, restoring, failure);
    };
    auto fluidOfTheFile = [&] { mtOtherFluid = rating::UserFluidOfLines(v, L::OtherFluidOK); };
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
    const int brine = rating::FluidItem(cboBrine, v[L::BrineCode].number);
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
    const int again = rating::FluidItem(cboBrine, code);
    if (again < 0) {
        failure = rating::NotAvailableToImport("The brine ", basic::SingleText(static_cast<float>(code)));
        if (!restoring) return false;
    } else if (again != cboBrine->currentIndex()) {
        events_->setComboIndex(cboBrine, again);
    }
    if (static_cast<float>(code) == kUserFluidCode) {
        if (!otherFluidAsked_) fluidOfTheFile();
        UpdateCaption();
    }

    if (!rating::ChooseFluidCode(*events_, cboRef, v[L::RefCode].number, "The refrigerant ", restoring,
                                 failure))
        return false;
    FillRefBoxes(v);

    const std::pair<QCheckBox*, size_t> checks[] = {
        {chkSuph, L::ChkSuph}, {chkSubc, L::ChkSubc}, {chkResult, L::ChkResult}};
    for (auto [box, line] : checks) events_->setCheckValue(box, static_cast<int>(v[line].number));
    rating::SetCorrectionIndex(*events_, cboCorr, static_cast<int>(v[L::CorrIndex].number), restoring);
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
    rating::FillBrineBoxes(txtBrine, v, L::BrineBox0, [this](int i, QLineEdit* box, const JobValue& value) {
        ApplyValueBox(box, values_, BrineValueBoxNow(i), value, miUnitError);
    });
}

void FCond::FillRefBoxes(const std::vector<JobValue>& v) {
    for (int i = 0; i < 6; ++i)
        ApplyValueBox(txtRef[static_cast<size_t>(i)], values_, RefValueBox(i),
                      v[L::RefBox0 + static_cast<size_t>(i)], miUnitError);
}

void FCond::KeepInputs() {
    InputsBeforeImport& kept = before_;
    kept.values = JobValues();
    std::vector<QLineEdit*> boxes(txtBrine.begin(), txtBrine.end());
    boxes.insert(boxes.end(), txtRef.begin(), txtRef.end());
    const std::array<QLineEdit*, 4> nozzles = NozzleBoxes();
    boxes.insert(boxes.end(), nozzles.begin(), nozzles.end());
    kept.texts.Keep(boxes);
    kept.kept = values_;
    kept.otherFluid = mtOtherFluid;
    kept.customNozzles = chkRefNoz->isChecked();
    kept.corrRefCode = mlngCorrRefCode;
    kept.corrLabel = labCorr->text();
}

void FCond::PutInputsBack() {
    const InputsBeforeImport& kept = before_;
    std::string ignored;
    ApplyJobValues(kept.values, true, ignored);
    kept.texts.PutBack();
    events_->setChecked(chkRefNoz, kept.customNozzles);
    chkRefNoz_Click();
    values_ = kept.kept;
    mtOtherFluid = kept.otherFluid;
    mlngCorrRefCode = kept.corrRefCode;
    labCorr->setText(kept.corrLabel);
    UpdateCaption();
}

// ---------------------------------------------------------------------------------------------
// The user-defined fluid

void FCond::EditOtherFluid() {
    otherFluidAsked_ = true;
    rating::AskOtherFluidData(mtOtherFluid, this);
}

// ---------------------------------------------------------------------------------------------
// Internal results

bool FCond::SaveInternalResults(const std::string& path) {
    try {
        const std::string fluid = mtOtherFluid.boOK ? mtOtherFluid.sName : S(cboBrine->currentText());
        SaveInternalResults_C(fluid, S(cboRef->currentText()), mtResults, path);
        return true;
    } catch (const std::exception&) {
        frame::ReportError(basic::currentErrorInfo(), "SaveInternalResults_C", kForm, 1);
        return false;
    }
}

// ---------------------------------------------------------------------------------------------
// Printing

rating::PrintChoices FCond::PrintChoicesNow() const {
    rating::PrintChoices c =
        ListChoices(cboRef, cboBrine, cboTubeMat, mtOtherFluid, g.giApplicationCode[kCondenserApplication]);
    c.sOptions = rating::PrintOptionsText(frame::CheckBoxValue(chkSuph), frame::CheckBoxValue(chkSubc),
                                          frame::CheckBoxValue(chkResult), cboCorr->currentIndex(),
                                          mlngCorrRefCode, frame::CheckBoxValue(chkPhysProp));
    return c;
}

}  // namespace condenser
