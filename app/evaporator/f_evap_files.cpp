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
#include "basic/run_error.h"
#include "calc/fluid_selection.h"
#include "evaporator/f_evap.h"
#include "evaporator/f_evap_support.h"
#include "evaporator/internal_results_e.h"
#include "evaporator/job_lines_e.h"
#include "frame/form_events.h"
#include "frame/message.h"
#include "frame/number_format.h"
#include "frame/program_state.h"
#include "frame/result_list.h"
#include "frame/window_routines.h"
#include "rating/job_controls.h"
#include "rating/job_inputs.h"
#include "rating/kept_value_boxes.h"
#include "rating/value_boxes.h"

namespace evaporator {

using namespace window;
using frame::g;
using rating::JobValue;
namespace L = evap_job;

// ---------------------------------------------------------------------------------------------
// Writing

std::vector<JobValue> FEvap::JobValues() const {
    // Each line is addressed by its constant, so the order of the assignments is free except where
    // one overwrites another.
    std::vector<JobValue> v(L::Count);
    const EvaporatorValueBoxes boxes = ValueBoxesNow();
    // Writes one box group to consecutive lines starting at firstLine; ApplyBoxes reads them back
    // with the same offsets.
    auto putBoxes = [&](BoxGroup group, size_t firstLine) {
        const auto controls = Controls(group);
        for (size_t k = 0; k < controls.size(); ++k)
            v[firstLine + k] = rating::KeptValueLine(controls[k], boxes.of(group)[k], values_);
    };
    const float brineCode = BrineEntry().sngCode;
    v[L::Application] = JobValue::Number(cboApp->currentIndex());
    v[L::Flow] = JobValue::Number(cboFlow->currentIndex());
    v[L::Series] = JobValue::Text(S(cboSeries->currentText()));
    v[L::TubeMaterial] = JobValue::Text(S(cboTubeMat->currentText()));
    v[L::Circuits] = JobValue::Text(S(cboNC->currentText()));
    v[L::Model] = JobValue::Text(S(cboModel->currentText()));
    for (size_t k = 0; k < optBrine.size(); ++k)
        v[L::OptBrine0 + k] = JobValue::Number(optBrine[k]->isChecked() ? -1 : 0);
    // Fills all the brine lines, including the one for the concentration, which the next statement
    // replaces with the text of the box. In the opposite order that text would be lost.
    putBoxes(BoxGroup::Brine, L::BrineBox0);
    v[L::BrineBox0 + 1] = JobValue::Text(frame::WithFileSeparator(S(txtBrine[1]->text())));
    v[L::BrineCode] = JobValue::Number(brineCode);
    rating::PutUserFluidLines(v, L::OtherFluidOK, values_.tOtherFluid);
    v[L::RefCode] = JobValue::Number(RefrigerantCode());
    putBoxes(BoxGroup::Ref, L::RefBox0);
    v[L::CorrIndex] = JobValue::Number(cboCorr->currentIndex());
    v[L::ChkPoly] = JobValue::Number(frame::CheckBoxValue(chkPoly));
    v[L::ChkResult] = JobValue::Number(frame::CheckBoxValue(chkResult));
    v[L::DPModel] = JobValue::Text(S(cboDPModel->currentText()));
    putBoxes(BoxGroup::Oil, L::OilBox0);
    return v;
}

// ---------------------------------------------------------------------------------------------
// Reading

void FEvap::CheckJobValues(const std::vector<JobValue>& v) const {
    // Checks the file against the lists and limits without changing the window. The application
    // index is tested first because the box limits further down are chosen by it.
    rating::CheckListIndex(v[L::Application].number, cboApp->count());
    rating::CheckListIndex(v[L::Flow].number, cboFlow->count());
    rating::CheckListIndex(v[L::CorrIndex].number, cboCorr->count());
    for (size_t line : {L::ChkPoly, L::ChkResult}) rating::CheckCheckValue(v[line].number);
    // The concentration is judged with the fluid named in the file, since the brine selected in
    // the window at this moment may be another one.
    rating::CheckConcentrationLine(v, L::BrineBox0 + 1,
                                   rating::ListedFluid(cboBrine, g.gtEvapBrines, v[L::BrineCode].number),
                                   g.giUnitSystem);
    // Every number a box takes, judged as its box judges it in the file's application.
    const EvaporatorValueBoxes boxes = ValueBoxesOf(static_cast<int>(v[L::Application].number));
    std::vector<rating::JobBoxLine> lines;
    const std::pair<BoxGroup, size_t> rows[] = {
        {BoxGroup::Brine, L::BrineBox0}, {BoxGroup::Ref, L::RefBox0}, {BoxGroup::Oil, L::OilBox0}};
    // The init capture copies the group under its own name, because a structured binding cannot be
    // captured directly by a lambda in C++17.
    for (const auto& [group, first] : rows)
        rating::AddKeptValueLines(lines, first, boxes.of(group).size(), [&, group = group](int i) {
            return boxes.of(group)[static_cast<size_t>(i)];
        });
    rating::CheckJobBoxValues(v, lines, g.giUnitSystem);
}

// A value line into its box: the box emptied, then (for a number) the kept value set and shown
// in the current unit system.  An empty line leaves the kept value as it was.
void FEvap::ApplyBox(BoxGroup group, int index, const JobValue& value) {
    // The box description is that of the window's current application, so the application has to
    // be applied before any value line.
    rating::FillKeptValue(Controls(group)[static_cast<size_t>(index)], ValueBoxNow(group, index), value,
                          values_, g.giUnitSystem, miUnitError);
}

void FEvap::ApplyBoxes(BoxGroup group, const std::vector<JobValue>& v, size_t firstLine) {
    for (size_t k = 0; k < Controls(group).size(); ++k)
        ApplyBox(group, static_cast<int>(k), v[firstLine + k]);
}

// Applies the lines in the order in which the choices depend on each other and stops at the first
// lookup that fails, with the reason in failure. Lines applied up to then stay in the window;
// PutInputsBack is what undoes them.
bool FEvap::ApplyJobValues(const std::vector<JobValue>& v, bool restoring, std::string& failure) {
    auto choose = [&](QComboBox* combo, const std::string& text, const char* kind) {
        return rating::ChooseListText(*events_, combo, text, kind, restoring, failure);
    };

    // The application comes first because its handler clears temperature boxes and rebuilds the
    // model list, which would wipe out anything applied earlier.
    events_->setComboIndex(cboApp, static_cast<int>(v[L::Application].number));
    events_->setComboIndex(cboFlow, static_cast<int>(v[L::Flow].number));
    // The series refills the material and model lists, and the number of circuits and the material
    // both filter the models. Looking up the model earlier could search a list that is about to be
    // replaced.
    if (!choose(cboSeries, v[L::Series].text, "The series ")) return false;
    if (!choose(cboTubeMat, v[L::TubeMaterial].text, "The tube material ")) return false;
    if (!choose(cboNC, v[L::Circuits].text, "The number of circuits ")) return false;
    if (!choose(cboModel, v[L::Model].text, "The model ")) return false;
    // A new series sets the flow arrangement of its rule; the file's arrangement (an R&D choice)
    // is the one kept.
    if (cboFlow->currentIndex() != static_cast<int>(v[L::Flow].number))
        events_->setComboIndex(cboFlow, static_cast<int>(v[L::Flow].number));
    // JobValues writes -1 for a checked option and 0 for the others; any value other than 0
    // selects.
    for (size_t k = 0; k < optBrine.size(); ++k) {
        if (v[L::OptBrine0 + k].number != 0)
            SelectOption(static_cast<int>(k));
        else
            optBrine[k]->setChecked(false);
    }
    for (int i = 0; i < static_cast<int>(txtBrine.size()); ++i) {
        const JobValue& value = v[L::BrineBox0 + static_cast<size_t>(i)];
        // Box 1 is the concentration, which is kept as text and has no number in values_ to set.
        if (i == 1)
            rating::ShowNumberText(txtBrine[1], value);
        else
            ApplyBox(BoxGroup::Brine, i, value);
    }

    const double code = v[L::BrineCode].number;
    if (!rating::ChooseFluidCode(*events_, cboBrine, code, "The brine ", restoring, failure)) return false;
    if (static_cast<float>(code) == calc::kUserFluid) {
        // Set after the brine has been selected, so the fluid of the file has the last word. The
        // caption is renewed because it shows the name of this fluid.
        values_.tOtherFluid = rating::UserFluidOfLines(v, L::OtherFluidOK);
        UpdateCaption();
    }

    // The refrigerant goes before its boxes: its handler recalculates the start and mean
    // temperatures and would overwrite the values of the file in boxes 3 and 4.
    if (!rating::ChooseFluidCode(*events_, cboRef, v[L::RefCode].number, "The refrigerant ", restoring,
                                 failure))
        return false;
    ApplyBoxes(BoxGroup::Ref, v, L::RefBox0);

    rating::SetCorrectionIndex(*events_, cboCorr, static_cast<int>(v[L::CorrIndex].number), restoring);
    // The box is unchecked whatever the ChkPoly line says. PutInputsBack therefore sets it again
    // itself after calling this method.
    events_->setChecked(chkPoly, false);
    events_->setCheckValue(chkResult, static_cast<int>(v[L::ChkResult].number));
    if (!choose(cboDPModel, v[L::DPModel].text, "The DPw model ")) return false;
    ApplyBoxes(BoxGroup::Oil, v, L::OilBox0);
    return true;
}

void FEvap::KeepInputs() {
    // The job lines alone cannot restore the window exactly, so the box texts, the numbers in
    // values_ and the two refrigerant codes, which have no line of their own, are kept beside
    // them.
    InputsBeforeImport& kept = before_;
    kept.values = JobValues();
    std::vector<QLineEdit*> boxes(txtBrine.begin(), txtBrine.end());
    boxes.insert(boxes.end(), txtRef.begin(), txtRef.end());
    boxes.insert(boxes.end(), txtOil.begin(), txtOil.end());
    kept.texts.Keep(boxes);
    kept.kept = values_;
    kept.corrRefCode = mlngCorrRefCode;
    kept.refFactorCode = mlngRefFactorCode;
}

// The job lines run first, because the handlers they set off rewrite boxes, kept numbers and
// codes; cboCorr_Click, for one, resets both codes to -1. The exact texts, numbers and codes are
// then laid over the result, and a reversed order would lose them.
void FEvap::PutInputsBack() {
    const InputsBeforeImport& kept = before_;
    // The failure text is dropped: this is already the way back from a failed import.
    std::string ignored;
    ApplyJobValues(kept.values, true, ignored);
    kept.texts.PutBack();
    events_->setChecked(chkPoly, kept.values[L::ChkPoly].number != 0);
    values_ = kept.kept;
    mlngCorrRefCode = kept.corrRefCode;
    mlngRefFactorCode = kept.refFactorCode;
    // Comes last because the title uses the concentration text and the user-defined fluid just
    // restored.
    UpdateCaption();
}

// ---------------------------------------------------------------------------------------------
// Internal results

bool FEvap::SaveInternalResults(const std::string& path) {
    // An exception is reported to the user here and becomes false, so the caller need not handle
    // it.
    try {
        SaveInternalResults_E(mboEvaporator, mtResults, path);
        return true;
    } catch (const std::exception&) {
        frame::ReportError(basic::currentErrorInfo(), "SaveInternalResults_E", kForm, 1);
        return false;
    }
}

}  // namespace evaporator
