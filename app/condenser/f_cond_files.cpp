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
#include "rating/inputs_before_import.h"
#include "rating/job_controls.h"
#include "rating/job_file.h"
#include "rating/job_inputs.h"
#include "rating/kept_value_boxes.h"
#include "rating/print_hand_off.h"
#include "rating/product_lines.h"
#include "rating/ref_nozzles.h"
#include "rating/value_boxes.h"

namespace condenser {

using namespace fcond;

namespace {

using rating::JobValue;
namespace L = cond_job;

// The condenser's entry of the application codes (8).
constexpr size_t kCondenserApplication = 7;

}  // namespace

std::vector<rating::NozzleBox> FCond::NozzleBoxes() const {
    return {{txtDin, false}, {txtNConnIn, true}, {txtDout, false}, {txtNConnOut, true}};
}

rating::ProductLists FCond::ProductCombos() const {
    return {cboBrine, cboConfiguration, cboFlow, cboTubeMat, cboSeries, cboModel};
}

// ---------------------------------------------------------------------------------------------
// Writing

std::vector<JobValue> FCond::JobValues() const {
    std::vector<JobValue> v(L::Count);
    const float brineCode = BrineCode();
    rating::PutProductLines(v, L::BrineCode, brineCode, ProductCombos());
    for (size_t i = 0; i < 6; ++i) {
        v[L::OptBrine0 + i] = JobValue::Number(optBrine[i]->isChecked() ? -1 : 0);
        v[L::BrineBox0 + i] =
            rating::KeptValueLine(txtBrine[i], BrineValueBoxNow(static_cast<int>(i)), values_);
    }
    v[L::BrineBox0 + 1] = JobValue::Text(frame::WithFileSeparator(S(txtBrine[1]->text())));
    v[L::BrineCodeAgain] = JobValue::Number(brineCode);
    rating::PutUserFluidLines(v, L::OtherFluidOK, mtOtherFluid);
    v[L::RefCode] = JobValue::Number(RefrigerantCode());
    for (size_t i = 0; i < 6; ++i)
        v[L::RefBox0 + i] = rating::KeptValueLine(txtRef[i], RefValueBox(static_cast<int>(i)), values_);
    v[L::ChkSuph] = JobValue::Number(frame::CheckBoxValue(chkSuph));
    v[L::ChkSubc] = JobValue::Number(frame::CheckBoxValue(chkSubc));
    v[L::ChkResult] = JobValue::Number(frame::CheckBoxValue(chkResult));
    v[L::CorrIndex] = JobValue::Number(cboCorr->currentIndex());
    v[L::ChkPhysProp] = JobValue::Number(frame::CheckBoxValue(chkPhysProp));
    rating::PutNozzleLines(v, L::NozzleDin, NozzleBoxes());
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
    rating::CheckConcentrationLine(v, L::BrineBox0 + 1,
                                   rating::ListedFluid(cboBrine, g.gtCondBrines, v[L::BrineCodeAgain].number),
                                   g.giUnitSystem);
    // Every number a box takes, judged as its box judges it (the bounds do not depend on the
    // lists but for the concentration's, which is kept as typed).
    rating::CheckCondenserFamilyLines(
        v, L::BrineBox0, [](int i) { return BrineValueBox(i, nullptr, g.gsngCondCheckValues); }, L::RefBox0,
        txtRef.size(), &RefValueBox, L::NozzleDin, NozzleBoxes(), g.giUnitSystem);
}

bool FCond::ApplyJobValues(const std::vector<JobValue>& v, bool restoring, std::string& failure) {
    // The default file opens the user-fluid dialog when it selects that fluid: the dialog shows
    // the file's fluid, and what the user answers there is the fluid kept.
    const rating::JobUserFluid fileFluid(v, L::BrineCodeAgain, L::OtherFluidOK, mtOtherFluid, mboImporting,
                                         otherFluidAsked_);
    // The option of the computed quantity goes with the choices.
    auto chooseOptions = [&] {
        for (int i = 0; i < 6; ++i)
            if (v[L::OptBrine0 + static_cast<size_t>(i)].number != 0) SelectOption(i);
    };
    const rating::FluidLineSteps steps{[&] { FillBrineBoxes(v); }, [&] { FillRefBoxes(v); }, chooseOptions,
                                       [this] { UpdateCaption(); }};
    if (!rating::ApplyProductAndFluidLines(*events_, v, L::BrineCode, {L::BrineCodeAgain, L::RefCode},
                                           ProductCombos(), cboRef, fileFluid, steps, restoring, failure))
        return false;

    const std::pair<QCheckBox*, size_t> checks[] = {
        {chkSuph, L::ChkSuph}, {chkSubc, L::ChkSubc}, {chkResult, L::ChkResult}};
    for (auto [box, line] : checks) events_->setCheckValue(box, static_cast<int>(v[line].number));
    rating::SetCorrectionIndex(*events_, cboCorr, static_cast<int>(v[L::CorrIndex].number), restoring);
    events_->setCheckValue(chkPhysProp, static_cast<int>(v[L::ChkPhysProp].number));

    // A nozzle above 0 goes into its box; nozzle sizes that came with the file are the ones to
    // use, so "Customize nozzles" is ticked for them.
    const bool anyNozzle = rating::FillNozzleBoxes(v, L::NozzleDin, NozzleBoxes());
    if (anyNozzle && !restoring && chkRefNoz->isEnabled()) events_->setChecked(chkRefNoz, true);
    return true;
}

void FCond::FillBrineBoxes(const std::vector<JobValue>& v) {
    rating::FillBrineBoxes(txtBrine, v, L::BrineBox0, [this](int i, QLineEdit* box, const JobValue& value) {
        rating::FillKeptValue(box, BrineValueBoxNow(i), value, values_, g.giUnitSystem, miUnitError);
    });
}

void FCond::FillRefBoxes(const std::vector<JobValue>& v) {
    rating::FillKeptValues(txtRef, v, L::RefBox0, &RefValueBox, values_, g.giUnitSystem, miUnitError);
}

void FCond::KeepInputs() {
    before_.Keep(JobValues(), txtBrine, txtRef, NozzleBoxes(), values_, mtOtherFluid, mlngCorrRefCode,
                 labCorr);
    customNozzlesBefore_ = chkRefNoz->isChecked();
}

void FCond::PutInputsBack() {
    std::string ignored;
    ApplyJobValues(before_.Lines(), true, ignored);
    before_.PutBackTexts();
    events_->setChecked(chkRefNoz, customNozzlesBefore_);
    chkRefNoz_Click();
    before_.PutBackValues(values_, mtOtherFluid, mlngCorrRefCode, labCorr);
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
