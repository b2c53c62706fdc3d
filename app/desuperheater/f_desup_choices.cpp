// FDesup: the selection lists and what a change of selection sets off, the caption, the
// refrigerant nozzles of a model, the dew temperature and the clearing of stale results.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

#include "basic/checked.h"
#include "basic/number_text.h"
#include "basic/rounding.h"
#include "basic/run_error.h"
#include "condenser/combo_fillers.h"
#include "condenser/condenser_queries.h"
#include "desuperheater/f_desup.h"
#include "desuperheater/f_desup_parts.h"
#include "desuperheater/model_inputs_d.h"
#include "frame/db_routines.h"
#include "frame/entry_validation.h"
#include "frame/form_events.h"
#include "frame/list_routines.h"
#include "frame/message.h"
#include "frame/module_object.h"
#include "frame/number_format.h"
#include "frame/product_rules.h"
#include "frame/program_state.h"
#include "frame/quantity_codes.h"
#include "frame/result_list.h"
#include "frame/ui_sink.h"
#include "frame/unit_conversion.h"
#include "rating/capacity_range.h"
#include "rating/f_other_fluid.h"
#include "rating/fluid_choice.h"
#include "rating/fouling_advice.h"
#include "rating/list_click.h"
#include "rating/notice.h"
#include "rating/ref_nozzles.h"
#include "rating/reference_refrigerant.h"
#include "rating/window_caption.h"

namespace desuperheater {

using namespace fdesup;

// Needs a selected fluid: the index goes to basic::At as it is, and that is -1 for an empty
// selection. BrineBox is the one to use where nothing may be selected.
const frame::tFluidEntry& FDesup::BrineEntry() const {
    return basic::At(g.gtDesupBrines, cboBrine->currentIndex());
}

float FDesup::BrineCode() const {
    return BrineEntry().sngCode;
}

float FDesup::RefrigerantCode() const {
    return basic::At(g.gtDesupRefrigerants, cboRef->currentIndex()).sngCode;
}

// The code lives in the program state and not in the window, so it is shared by whatever else
// reads that global.
int32_t FDesup::CorrRefCode() const {
    return g.glngDesupCorrRefCode;
}

// Empties the result list and the boxes that the last heat balance filled, while values typed by
// the user stay.
void FDesup::ClearResults() {
    // The values the last balance filled in go; the record of them goes first, so the boxes
    // emptied here find nothing more to take back.
    const BalanceCase last = balance_;
    balance_ = {};
    // Box 0 cannot be named by these two indices, so 0 means that the balance filled none. With
    // brineBox = 4 the outlet temperature is emptied; the capacity, box 0 of the secondary fluid,
    // has its own flag.
    if (last.brineBox > 0) txtBrine[static_cast<size_t>(last.brineBox)]->clear();
    if (last.refBox > 0) txtRef[static_cast<size_t>(last.refBox)]->clear();
    if (last.capacity > 0) txtBrine[0]->clear();
    ClearList();
}

void FDesup::ClearBrineBoxes() {
    for (QLineEdit* box : txtBrine) box->clear();
}

void FDesup::ClearRefrigerantBoxes() {
    for (QLineEdit* box : txtRef) box->clear();
}

// Sets the passes code and refills the lists that depend on it. The model and the typed nozzles
// are noted before the refill, because choosing a model again makes UpdateNozzle overwrite the
// nozzle boxes.
void FDesup::cboConfiguration_Click() {
    frame::Guarded("cboConfiguration_Click", kForm, [this] {
        const QString model = cboModel->currentText();
        const rating::TypedNozzles typed(NozzleBoxes());
        // Runs during the load too, since SetFixedDefaults needs the code there.
        GetPassesCode_D(cboConfiguration->currentIndex(), sConfigCode);
        if (mboLoading) return;
        condenser::FillComboTubeMaterials_C(Db(), sConfigCode, BrineCode(), cboTubeMat, cboSeries, cboModel,
                                            events_.get(), rating::ShowingSink());
        ClearResults();
        // The same model still chosen: the user's nozzles stay.
        if (cboModel->currentText() == model) typed.PutBack();
    });
}

// The user fluid is taken before the caption is renewed, because the caption reads tUserFluid.
// While loading, the handler stops before the catalogue lists and the fouling advice; load fills
// the lists afterwards through cboConfiguration_Click.
void FDesup::cboBrine_Click() {
    frame::Guarded("cboBrine_Click", kForm, [this] {
        const frame::tFluidEntry& entry = BrineEntry();
        frame::EnableLimitedText(entry, txtBrine[1]);
        const float code = entry.sngCode;
        rating::TakeSecondaryFluid(code, tUserFluid, mboImporting, [this] { EditUserFluid(); });
        ClearResults();
        UpdateCaption();
        if (mboLoading) return;
        condenser::FillListsOfBrine_C(Db(), sConfigCode, code, cboTubeMat, cboSeries, cboModel, events_.get(),
                                      rating::ShowingSink());
        // The advice starts from the text now in the fouling box. The lost-focus step then carries
        // the new text into values_, from which later unit changes and job files are served.
        rating::TakeAdvisedFouling(
            rating::ChosenFluidFouling(code, S(txtBrine[5]->text()), g.giUnitSystem, miUnitError),
            txtBrine[5], [this] { txtBrine_LostFocus(5); });
    });
}

// The flag is set before the dialog opens, whatever the user answers. ApplyJobValues hands it on
// so that an answer given during an import can be told from the file's own fluid.
void FDesup::EditUserFluid() {
    userFluidAsked_ = true;
    rating::AskOtherFluidData(tUserFluid, this);
}

void FDesup::cboTubeMat_Click() {
    frame::Guarded("cboTubeMat_Click", kForm, [this] { RefreshComboSeries(); });
}

// When the query returns false the filling step is skipped. Otherwise sQRangeList is filled along
// with the series list and kept, so that a unit change can rewrite the capacities without a new
// query.
void FDesup::RefreshComboSeries() {
    frame::RecordSet rs;
    if (!condenser::GetSeriesList_C(Db(), rs, sConfigCode, BrineCode(), S(cboTubeMat->currentText()),
                                    cboSeries, cboModel, rating::ShowingSink()))
        return;
    condenser::FillComboSeries_C(rs, cboSeries, cboQRange, sQRangeList, events_.get(), g.giUnitSystem,
                                 miUnitError);
}

void FDesup::FillCapacityRangeCombo(int16_t fromColumn, int16_t toColumn) {
    rating::FillCapacityRangeCombo(cboQRange, sQRangeList, fromColumn, toColumn, miUnitError);
}

// The series drives two other lists: the nominal capacity shown beside it and the models to choose
// from.
void FDesup::cboSeries_Click() {
    rating::GuardedListClick("cboSeries_Click", kForm, [this] {
        ClearResults();
        condenser::FollowSeries_C(Db(), sConfigCode, cboSeries, cboQRange, cboModel, events_.get(),
                                  rating::ShowingSink());
    });
}

// UpdateNozzle replaces nozzle sizes typed for the previous model; cboConfiguration_Click is the
// handler that puts them back when the model is unchanged.
void FDesup::cboModel_Click() {
    frame::Guarded("cboModel_Click", kForm, [this] {
        ClearResults();
        UpdateCaption();
        UpdateNozzle(S(cboSeries->currentText()), S(cboModel->currentText()));
    });
}

// Shows the catalogue nozzles of a model. The boxes are emptied first, so that an early return
// cannot leave the sizes of the model chosen before.
void FDesup::UpdateNozzle(const std::string& series, const std::string& model) {
    frame::Guarded(property("Tag").toString().toStdString() + "/UpdateNozzle", [&] {
        const std::array<QLineEdit*, 3> boxes = {txtDin, txtDout, txtNConn};
        for (QLineEdit* box : boxes) box->clear();
        // Covers no selection (-1) and the first entry (0), for which no nozzle is looked up.
        if (cboModel->currentIndex() <= 0) return;
        // Without a nozzle record (reported by the query) the boxes stay empty: the model's own
        // nozzles are rated, never a size of 0.
        float refin = -1, refout = -1;
        int16_t nozzleCfg = 0;
        condenser::GetRefNozzle_C(Db(), series, model, refin, refout, nozzleCfg, rating::ShowingSink(),
                                  "GetRefNozzle_D");
        if (refin < 0 || refout < 0) return;
        const rating::ModelNozzles nozzles = rating::ModelNozzlesOf(refin, refout, nozzleCfg);
        txtDin->setText(Q(frame::LocalNumberText(nozzles.inlet)));
        txtNConn->setText(QString::number(nozzles.outletCount));
        txtDout->setText(Q(frame::LocalNumberText(nozzles.outlet)));
    });
}

// The dew temperature depends on the refrigerant as well as on the pressure, so it is computed
// again although the pressure has not changed.
void FDesup::cboRef_Click() {
    frame::Guarded("cboRef_Click", kForm, [this] {
        ClearResults();
        UpdateDewTemperature();
        UpdateCaption();
    });
}

// Computes the dew temperature from the kept inlet pressure. Whether there is a pressure is judged
// by the box text, because the float in values_ holds a number even when the box is empty. No
// pressure clears the dew box, a computed value is kept and shown, and with another outcome the
// box stays as it was.
void FDesup::UpdateDewTemperature() {
    if (objCalcModule.isNothing()) return;  // the load has reported it
    const DewTemperature dew = UpdateDewTemperature_D(
        objCalcModule, RefrigerantCode(),
        txtRef[0]->text().isEmpty() ? std::nullopt : std::optional<float>(values_.sngInletPressure),
        g.giUnitSystem, rating::ShowingSink());
    if (dew.outcome == DewTemperature::NoPressure) {
        txtRef[1]->clear();
    } else if (dew.outcome == DewTemperature::Computed) {
        values_.sngDewTemp = dew.value;
        ShowValue(txtRef[1], RefBox(1), g.giUnitSystem);
    }
}

// The code and its label are reset on each choice, before the question is asked, so a reference
// refrigerant picked earlier does not survive a change to another entry.
void FDesup::cboCorr_Click() {
    g.glngDesupCorrRefCode = -1;
    ClearResults();
    labCorr->clear();
    if (cboCorr->currentIndex() == 3)
        rating::AskReferenceRefrigerant("79", g.glngDesupCorrRefCode, labCorr, kForm);
}

// Composes the title from the current controls each time, so it must be called after the controls
// and tUserFluid have their new values.
void FDesup::UpdateCaption() {
    setWindowTitle(rating::RatingCaption("Desuperheater (TEST)", cboModel, cboConfiguration, cboRef, cboBrine,
                                         tUserFluid, txtBrine[1]->text()));
}

}  // namespace desuperheater
