// FDesup: job files and default inputs, and the built-in presets.
//
// A job file is read and checked whole before anything is applied; then each line goes through
// the window's own controls, so the choice cascade runs as for a user's choices.  When a list
// lookup fails on the way, the window is put back to its inputs from before the import.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <array>

#include "basic/number_text.h"
#include "basic/rounding.h"
#include "basic/run_error.h"
#include "calc/fluid_selection.h"
#include "desuperheater/f_desup.h"
#include "desuperheater/f_desup_parts.h"
#include "desuperheater/job_lines_d.h"
#include "frame/form_events.h"
#include "frame/message.h"
#include "frame/number_format.h"
#include "frame/program_state.h"
#include "rating/fouling_advice.h"
#include "rating/job_controls.h"
#include "rating/job_file.h"
#include "rating/job_inputs.h"
#include "rating/value_boxes.h"

namespace desuperheater {

using namespace fdesup;

namespace {

using rating::JobValue;
namespace L = desup_job;

int FluidIndex(const std::vector<frame::tFluidEntry>& list, double code) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].sngCode == static_cast<float>(code)) return static_cast<int>(i);
    return -1;
}

}  // namespace

void FDesup::SetFixedDefaults(const std::string& code) {
    const bool known =
        code == "T" || code == "C" || code == "M" || code == "1P" || code == "2P" || code == "4P";
    if (known) {
        values_.sngBrineTin = code == "C" || code == "4P" ? 35.0f : 40.0f;
        values_.sngBrineTout = 45;
        values_.sngBrineFouling = rating::kFoulingNormal;
        values_.sngInletPressure = 2000000;
        values_.sngVaporTin = 85;
        values_.sngRefFouling = 0;
    }
    const int16_t unit = g.giUnitSystem;
    for (int i : {3, 4, 5}) ShowValue(txtBrine[static_cast<size_t>(i)], BrineBox(i), unit);
    for (int i : {0, 2}) ShowValue(txtRef[static_cast<size_t>(i)], RefBox(i), unit);
    txtRef[5]->setText(Q(frame::FormatNumber(values_.sngRefFouling, "0.00")));
    if (!mboLoading) UpdateDewTemperature();
}

// ---------------------------------------------------------------------------------------------
// Writing

std::vector<JobValue> FDesup::JobValues() const {
    std::vector<JobValue> v(L::Count);
    const float brineCode = BrineCode();
    auto box = [&](const QLineEdit* b, float DesupValues::*member) {
        return b->text().isEmpty() || !member ? JobValue::Empty() : JobValue::Number(values_.*member);
    };
    v[L::BrineCode] = JobValue::Number(brineCode);
    v[L::Configuration] = JobValue::Number(cboConfiguration->currentIndex());
    v[L::Flow] = JobValue::Number(cboFlow->currentIndex());
    v[L::TubeMaterial] = JobValue::Text(S(cboTubeMat->currentText()));
    v[L::Series] = JobValue::Text(S(cboSeries->currentText()));
    v[L::Model] = JobValue::Text(S(cboModel->currentText()));
    for (int i = 0; i < 6; ++i)
        v[L::BrineBox0 + static_cast<size_t>(i)] = box(txtBrine[static_cast<size_t>(i)], BrineBox(i).member);
    v[L::BrineBox0 + 1] = JobValue::Text(frame::WithFileSeparator(S(txtBrine[1]->text())));
    v[L::BrineCodeAgain] = JobValue::Number(brineCode);
    rating::PutUserFluidLines(v, L::OtherFluidOK, tUserFluid);
    v[L::RefCode] = JobValue::Number(RefrigerantCode());
    for (int i = 0; i < 6; ++i)
        v[L::RefBox0 + static_cast<size_t>(i)] = box(txtRef[static_cast<size_t>(i)], RefBox(i).member);
    v[L::CorrIndex] = JobValue::Number(cboCorr->currentIndex());
    v[L::NozzleDin] = rating::TypedNumber(txtDin);
    v[L::NozzleDout] = rating::TypedNumber(txtDout);
    v[L::NozzleNConn] = rating::TypedNumber(txtNConn);
    return v;
}

// ---------------------------------------------------------------------------------------------
// Reading

void FDesup::CheckJobValues(const std::vector<JobValue>& v) const {
    rating::CheckListIndex(v[L::Configuration].number, cboConfiguration->count());
    rating::CheckListIndex(v[L::Flow].number, cboFlow->count());
    rating::CheckListIndex(v[L::CorrIndex].number, cboCorr->count());
    rating::CheckNumberText(v[L::BrineBox0 + 1]);
}

bool FDesup::ApplyJobValues(const std::vector<JobValue>& v, bool restoring, std::string& failure) {
    auto choose = [&](QComboBox* combo, const std::string& text, const char* kind) {
        return rating::ChooseListText(*events_, combo, text, kind, restoring, failure);
    };
    auto fluidOfTheFile = [&] { tUserFluid = rating::UserFluidOfLines(v, L::OtherFluidOK); };
    // The default file opens the user-fluid dialog when it selects that fluid: the dialog shows
    // the file's fluid, and what the user answers there is the fluid kept.
    const bool userFluid = static_cast<float>(v[L::BrineCodeAgain].number) == calc::kUserFluid;
    if (userFluid && !mboImporting) fluidOfTheFile();
    userFluidAsked_ = false;
    // The choices' handlers read the boxes (the fouling factor for the fluid's advice, the inlet
    // pressure for the dew temperature): the file's values go in before anything is chosen, so no
    // message speaks of values the file does not hold.  The choices may clear or advise boxes, so
    // the values are applied again after them.
    FillBrineBoxes(v);
    FillRefBoxes(v);
    const int brine = FluidIndex(g.gtDesupBrines, v[L::BrineCode].number);
    if (brine >= 0) events_->setComboIndex(cboBrine, brine);
    events_->setComboIndex(cboConfiguration, static_cast<int>(v[L::Configuration].number));
    events_->setComboIndex(cboFlow, static_cast<int>(v[L::Flow].number));
    if (!choose(cboTubeMat, v[L::TubeMaterial].text, "The tube material ")) return false;
    if (!choose(cboSeries, v[L::Series].text, "The series ")) return false;
    if (!choose(cboModel, v[L::Model].text, "The model ")) return false;
    FillBrineBoxes(v);

    const double code = v[L::BrineCodeAgain].number;
    const int again = FluidIndex(g.gtDesupBrines, code);
    if (again < 0) {
        failure = rating::NotAvailableToImport("The brine ", basic::SingleText(static_cast<float>(code)));
        if (!restoring) return false;
    } else if (again != cboBrine->currentIndex()) {
        events_->setComboIndex(cboBrine, again);
    }
    if (userFluid) {
        if (!userFluidAsked_) fluidOfTheFile();
        UpdateCaption();
    }

    const int ref = FluidIndex(g.gtDesupRefrigerants, v[L::RefCode].number);
    if (ref < 0) {
        failure = rating::NotAvailableToImport("The refrigerant ",
                                               basic::SingleText(static_cast<float>(v[L::RefCode].number)));
        if (!restoring) return false;
    } else {
        events_->setComboIndex(cboRef, ref);
    }
    FillRefBoxes(v);

    rating::SetCorrectionIndex(*events_, cboCorr, static_cast<int>(v[L::CorrIndex].number), restoring);

    // A nozzle above 0 goes into its box; 0 or none leaves the model's.
    const std::pair<QLineEdit*, size_t> nozzles[] = {
        {txtDin, L::NozzleDin}, {txtDout, L::NozzleDout}, {txtNConn, L::NozzleNConn}};
    for (auto [box, line] : nozzles) {
        const JobValue& value = v[line];
        if (value.empty) continue;
        box->setText(line == L::NozzleNConn ? QString::number(basic::CInt(value.number))
                                            : Q(frame::LocalNumberText(static_cast<float>(value.number))));
    }
    return true;
}

void FDesup::FillValueBox(QLineEdit* box, const DesupValueBox& described, const JobValue& value) {
    box->clear();
    if (value.empty || !described.member) return;
    values_.*described.member = static_cast<float>(value.number);
    ShowValue(box, described, g.giUnitSystem);
}

void FDesup::FillBrineBoxes(const std::vector<JobValue>& v) {
    rating::FillBrineBoxes(txtBrine, v, L::BrineBox0, [this](int i, QLineEdit* box, const JobValue& value) {
        FillValueBox(box, BrineBox(i), value);
    });
}

void FDesup::FillRefBoxes(const std::vector<JobValue>& v) {
    for (int i = 0; i < 6; ++i)
        FillValueBox(txtRef[static_cast<size_t>(i)], RefBox(i), v[L::RefBox0 + static_cast<size_t>(i)]);
}

void FDesup::KeepInputs() {
    InputsBeforeImport& kept = before_;
    kept.values = JobValues();
    std::vector<QLineEdit*> boxes(txtBrine.begin(), txtBrine.end());
    boxes.insert(boxes.end(), txtRef.begin(), txtRef.end());
    boxes.insert(boxes.end(), {txtDin, txtDout, txtNConn});
    kept.texts.Keep(boxes);
    kept.kept = values_;
    kept.userFluid = tUserFluid;
    kept.corrRefCode = g.glngDesupCorrRefCode;
    kept.corrLabel = labCorr->text();
}

void FDesup::PutInputsBack() {
    const InputsBeforeImport& kept = before_;
    std::string ignored;
    ApplyJobValues(kept.values, true, ignored);
    kept.texts.PutBack();
    values_ = kept.kept;
    tUserFluid = kept.userFluid;
    g.glngDesupCorrRefCode = kept.corrRefCode;
    labCorr->setText(kept.corrLabel);
    UpdateCaption();
}

}  // namespace desuperheater
