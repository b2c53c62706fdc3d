// The condenser window's choices: passes, secondary fluid, tube material, series, model,
// refrigerant, corrections and nozzles, with the caption and the derived temperatures.
#include "condenser/f_cond.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "basic/checked.h"
#include "calc/status.h"
#include "condenser/combo_fillers.h"
#include "condenser/condenser_queries.h"
#include "condenser/f_cond_parts.h"
#include "frame/entry_validation.h"
#include "frame/form_events.h"
#include "frame/list_routines.h"
#include "frame/message.h"
#include "frame/module_object.h"
#include "frame/number_format.h"
#include "frame/program_state.h"
#include "frame/result_list.h"
#include "rating/capacity_range.h"
#include "rating/fluid_choice.h"
#include "rating/fouling_advice.h"
#include "rating/list_click.h"
#include "rating/notice.h"
#include "rating/ref_nozzles.h"
#include "rating/reference_refrigerant.h"
#include "rating/window_caption.h"

namespace condenser {

using namespace fcond;

// ---------------------------------------------------------------------------------------------
// Choices

const frame::tFluidEntry& FCond::BrineEntry() const {
    return basic::At(g.gtCondBrines, cboBrine->currentIndex());
}

// The fluid codes travel as the lists' item data.
float FCond::BrineCode() const {
    // Without a selection the item data would be an invalid QVariant and convert to 0, which could
    // pass for a fluid code; raising stops the caller instead.
    if (cboBrine->currentIndex() < 0) basic::raise(basic::err::Subscript);
    return cboBrine->currentData().toFloat();
}

float FCond::RefrigerantCode() const {
    if (cboRef->currentIndex() < 0) basic::raise(basic::err::Subscript);
    return cboRef->currentData().toFloat();
}

// The box of the checked option holds a result and not an input, so it is emptied together with
// the list. With no option checked, only the list is cleared.
void FCond::ClearResults() {
    const int option = SelectedOption();
    if (option >= 0) txtBrine[static_cast<size_t>(option)]->clear();
    ClearList();
}

void FCond::ClearBrineBoxes() {
    // Only the texts go; values_ is not reset here. Code that reads a kept value must therefore
    // look at its box for emptiness first, as UpdateTmean does for the dew temperature.
    for (QLineEdit* box : txtBrine) box->clear();
}

void FCond::ClearRefBoxes() {
    for (QLineEdit* box : txtRef) box->clear();
}

void FCond::cboConfiguration_Click() {
    frame::Guarded("cboConfiguration_Click", kForm, [this] {
        // The model and the typed nozzles are taken before the lists are refilled, because a model
        // click on the way runs UpdateNozzle, which overwrites the nozzle boxes.
        const QString model = cboModel->currentText();
        const rating::TypedNozzles typed(NozzleBoxes());
        msCfgCode = frame::GetPassesCode_C(static_cast<int16_t>(cboConfiguration->currentIndex()));
        // While loading, the passes code is set but the dependent lists are left alone.
        if (mboLoading) return;
        FillComboTubeMaterials_C(Db(), msCfgCode, BrineCode(), cboTubeMat, cboSeries, cboModel, events_.get(),
                                 rating::ShowingSink());
        ClearResults();
        // Typed nozzle sizes belong to one model, so they return only if the refill ended on the
        // same model; for another model the boxes stay as the refill left them.
        if (cboModel->currentText() == model) typed.PutBack();
    });
}

void FCond::cboBrine_Click() {
    frame::Guarded("cboBrine_Click", kForm, [this] {
        const frame::tFluidEntry& entry = BrineEntry();
        frame::EnableLimitedText(entry, txtBrine[1]);
        const float code = entry.sngCode;
        // Runs before UpdateCaption, which reads mtOtherFluid: the user's fluid data must be
        // settled by the time the caption is built.
        rating::TakeSecondaryFluid(code, mtOtherFluid, mboImporting, [this] { EditOtherFluid(); });
        ClearResults();
        UpdateCaption();
        if (mboLoading) return;
        FillListsOfBrine_C(Db(), msCfgCode, code, cboTubeMat, cboSeries, cboModel, events_.get(),
                           rating::ShowingSink());
        // The advised fouling is written from code, which causes no lost focus. The callback runs
        // that step for box 5, so that values_ takes the new fouling along with the text.
        rating::TakeAdvisedFouling(
            rating::ChosenFluidFouling(code, S(txtBrine[5]->text()), g.giUnitSystem, miUnitError),
            txtBrine[5], [this] { txtBrine_LostFocus(5); });
    });
}

void FCond::cboTubeMat_Click() {
    frame::Guarded("cboTubeMat_Click", kForm, [this] { RefreshComboSeries(); });
}

void FCond::RefreshComboSeries() {
    frame::RecordSet rs;
    // The record set read here feeds the series list below; when the query reports failure there
    // is nothing to fill from, and the filler is skipped.
    if (!GetSeriesList_C(Db(), rs, msCfgCode, BrineCode(), S(cboTubeMat->currentText()), cboSeries, cboModel,
                         rating::ShowingSink()))
        return;
    FillComboSeries_C(rs, cboSeries, cboQRange, msQRangeList, events_.get(), g.giUnitSystem, miUnitError);
}

void FCond::cboSeries_Click() {
    rating::GuardedListClick("cboSeries_Click", kForm, [this] {
        ClearResults();
        FollowSeries_C(Db(), msCfgCode, cboSeries, cboQRange, cboModel, events_.get(), rating::ShowingSink());
        ApplySeriesRefrigerantRule();
    });
}

void FCond::cboModel_Click() {
    frame::Guarded("cboModel_Click", kForm, [this] {
        ClearResults();
        UpdateCaption();
        UpdateNozzle(S(cboSeries->currentText()), S(cboModel->currentText()));
    });
}

void FCond::UpdateNozzle(const std::string& series, const std::string& model) {
    frame::Guarded("/UpdateNozzle", [&] {
        // Disabled first and enabled again only as the last step, so that an early return or an
        // error in the lookup leaves customizing unavailable.
        chkRefNoz->setEnabled(false);
        mboCustomNozzles = false;
        const std::array<QLineEdit*, 4> boxes = {txtDin, txtDout, txtNConnIn, txtNConnOut};
        // Entry 0 counts as no model, just like -1 for no selection; both empty and lock the four
        // boxes.
        if (cboModel->currentIndex() <= 0) {
            for (QLineEdit* box : boxes) {
                box->clear();
                box->setEnabled(false);
            }
            return;
        }
        float refin = 0, refout = 0;
        int16_t nozzleCfg = 0;
        GetRefNozzle_C(Db(), series, model, refin, refout, nozzleCfg, rating::ShowingSink(), "/UpdateNozzle");
        const rating::ModelNozzles nozzles = rating::ModelNozzlesOf(refin, refout, nozzleCfg);
        txtDin->setText(Q(frame::LocalNumberText(nozzles.inlet)));
        // The inlet count is fixed at 1, while the outlet count comes from ModelNozzlesOf, which
        // is given the nozzle configuration.
        txtNConnIn->setText("1");
        txtNConnOut->setText(QString::number(nozzles.outletCount));
        txtDout->setText(Q(frame::LocalNumberText(static_cast<float>(nozzles.outlet))));
        for (QLineEdit* box : boxes) box->setEnabled(false);
        chkRefNoz->setEnabled(true);
    });
}

void FCond::chkRefNoz_Click() {
    // Unticking only locks the boxes; their texts stay as they are.
    for (QLineEdit* box : {txtDin, txtDout, txtNConnIn, txtNConnOut}) box->setEnabled(chkRefNoz->isChecked());
}

void FCond::cboRef_Click() {
    frame::Guarded("cboRef_Click", kForm, [this] {
        ClearResults();
        // The same dew temperature gives other bubble and mean temperatures for another
        // refrigerant, so both are worked out anew.
        UpdateTmean();
        UpdateCaption();
    });
}

void FCond::cboCorr_Click() {
    // Reset on each choice, so a reference refrigerant from an earlier one does not linger: going
    // from entry 3 to entry 1 leaves the code at -1 and the label empty.
    mlngCorrRefCode = -1;
    ClearResults();
    labCorr->clear();
    if (cboCorr->currentIndex() == 3) rating::AskReferenceRefrigerant("81", mlngCorrRefCode, labCorr, kForm);
}

void FCond::UpdateCaption() {
    setWindowTitle(rating::RatingCaption("Condenser", cboModel, cboConfiguration, cboRef, cboBrine,
                                         mtOtherFluid, txtBrine[1]->text()));
}

void FCond::ApplySeriesRefrigerantRule() {
    if (Upper(S(cboSeries->currentText())) == "LUMAR") {
        const int index = frame::FindComboItem(cboRef, "R134a");
        // Skipped when R134a is already selected, which spares a needless new selection of the
        // refrigerant.
        if (cboRef->currentIndex() != index) events_->setComboIndex(cboRef, index);
        // For this series the refrigerant can be changed by hand only when g.gboRnDVersion is set;
        // other series unlock the list and keep the refrigerant selected.
        cboRef->setEnabled(g.gboRnDVersion);
    } else {
        cboRef->setEnabled(true);
    }
}

void FCond::FillCapacityRangeCombo(int16_t fromColumn, int16_t toColumn) {
    rating::FillCapacityRangeCombo(cboQRange, msQRangeList, fromColumn, toColumn, miUnitError);
}

// ---------------------------------------------------------------------------------------------
// Module calls

void FCond::UpdateTmean() {
    if (!ModuleReady("UpdateTmean")) return;
    frame::Guarded("UpdateTmean", kForm, [this] {
        // An empty dew box is passed as nullopt, because values_.msngTdew may still hold the
        // number from before the box was cleared.
        const MeanTemperatures t = CalculateMeanTemperatures(
            objCalcModule, RefrigerantCode(),
            txtRef[1]->text().isEmpty() ? std::nullopt : std::optional<float>(values_.msngTdew),
            rating::ShowingSink());
        // Without a dew temperature the two derived boxes are emptied. An outcome that is neither
        // NoDew nor Computed leaves the boxes and values_ as they were.
        if (t.outcome == MeanTemperatures::NoDew) {
            txtRef[4]->clear();
            txtRef[5]->clear();
        }
        if (t.outcome != MeanTemperatures::Computed) return;
        // Kept as calculated, in the modules' units; only the texts below are converted to the
        // chosen unit system. Storing them here is needed because setting a text from code does
        // not run the lost-focus step that keeps typed values.
        values_.msngTbubble = t.bubble;
        values_.msngTmean = t.mean;
        txtRef[4]->setText(
            Q(rating::ShownText(t.bubble, RefValueBox(4).definition, g.giUnitSystem, miUnitError)));
        txtRef[5]->setText(
            Q(rating::ShownText(t.mean, RefValueBox(5).definition, g.giUnitSystem, miUnitError)));
    });
}

}  // namespace condenser
