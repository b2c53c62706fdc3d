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
#include "rating/inputs_before_import.h"
#include "rating/job_controls.h"
#include "rating/job_file.h"
#include "rating/job_inputs.h"
#include "rating/kept_value_boxes.h"
#include "rating/product_lines.h"
#include "rating/ref_nozzles.h"
#include "rating/value_boxes.h"

namespace desuperheater {

using namespace fdesup;

namespace {

using rating::JobValue;
namespace L = desup_job;

}  // namespace

rating::ProductLists FDesup::ProductCombos() const {
    return {cboBrine, cboConfiguration, cboFlow, cboTubeMat, cboSeries, cboModel};
}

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
    rating::PutProductLines(v, L::BrineCode, brineCode, ProductCombos());
    for (int i = 0; i < 6; ++i)
        v[L::BrineBox0 + static_cast<size_t>(i)] =
            rating::KeptValueLine(txtBrine[static_cast<size_t>(i)], BrineBox(i), values_);
    v[L::BrineBox0 + 1] = JobValue::Text(frame::WithFileSeparator(S(txtBrine[1]->text())));
    v[L::BrineCodeAgain] = JobValue::Number(brineCode);
    rating::PutUserFluidLines(v, L::OtherFluidOK, tUserFluid);
    v[L::RefCode] = JobValue::Number(RefrigerantCode());
    for (int i = 0; i < 6; ++i)
        v[L::RefBox0 + static_cast<size_t>(i)] =
            rating::KeptValueLine(txtRef[static_cast<size_t>(i)], RefBox(i), values_);
    v[L::CorrIndex] = JobValue::Number(cboCorr->currentIndex());
    rating::PutNozzleLines(v, L::NozzleDin, NozzleBoxes());
    return v;
}

// ---------------------------------------------------------------------------------------------
// Reading

void FDesup::CheckJobValues(const std::vector<JobValue>& v) const {
    rating::CheckListIndex(v[L::Configuration].number, cboConfiguration->count());
    rating::CheckListIndex(v[L::Flow].number, cboFlow->count());
    rating::CheckListIndex(v[L::CorrIndex].number, cboCorr->count());
    rating::CheckConcentrationLine(
        v, L::BrineBox0 + 1, rating::ListedFluid(cboBrine, g.gtDesupBrines, v[L::BrineCodeAgain].number),
        g.giUnitSystem);
    // Every number a box takes, judged as its box judges it (the bounds do not depend on the
    // lists but for the concentration's, which is kept as typed).
    rating::CheckCondenserFamilyLines(
        v, L::BrineBox0, [](int i) { return BrineValueBox_D(i, nullptr, g.gsngCondCheckValues); }, L::RefBox0,
        txtRef.size(), &RefValueBox_D, L::NozzleDin, NozzleBoxes(), g.giUnitSystem);
}

bool FDesup::ApplyJobValues(const std::vector<JobValue>& v, bool restoring, std::string& failure) {
    // The default file opens the user-fluid dialog when it selects that fluid: the dialog shows
    // the file's fluid, and what the user answers there is the fluid kept.
    const rating::JobUserFluid fileFluid(v, L::BrineCodeAgain, L::OtherFluidOK, tUserFluid, mboImporting,
                                         userFluidAsked_);
    const rating::FluidLineSteps steps{
        [&] { FillBrineBoxes(v); }, [&] { FillRefBoxes(v); }, {}, [this] { UpdateCaption(); }};
    if (!rating::ApplyProductAndFluidLines(*events_, v, L::BrineCode, {L::BrineCodeAgain, L::RefCode},
                                           ProductCombos(), cboRef, fileFluid, steps, restoring, failure))
        return false;

    rating::SetCorrectionIndex(*events_, cboCorr, static_cast<int>(v[L::CorrIndex].number), restoring);

    // A nozzle above 0 goes into its box; 0 or none leaves the model's.
    rating::FillNozzleBoxes(v, L::NozzleDin, NozzleBoxes());
    return true;
}

void FDesup::FillBrineBoxes(const std::vector<JobValue>& v) {
    rating::FillBrineBoxes(txtBrine, v, L::BrineBox0, [this](int i, QLineEdit* box, const JobValue& value) {
        rating::FillKeptValue(box, BrineBox(i), value, values_, g.giUnitSystem, miUnitError);
    });
}

void FDesup::FillRefBoxes(const std::vector<JobValue>& v) {
    rating::FillKeptValues(
        txtRef, v, L::RefBox0, [this](int i) { return RefBox(i); }, values_, g.giUnitSystem, miUnitError);
}

void FDesup::KeepInputs() {
    before_.Keep(JobValues(), txtBrine, txtRef, NozzleBoxes(), values_, tUserFluid, g.glngDesupCorrRefCode,
                 labCorr);
}

void FDesup::PutInputsBack() {
    std::string ignored;
    ApplyJobValues(before_.Lines(), true, ignored);
    before_.PutBackTexts();
    before_.PutBackValues(values_, tUserFluid, g.glngDesupCorrRefCode, labCorr);
    UpdateCaption();
}

}  // namespace desuperheater
