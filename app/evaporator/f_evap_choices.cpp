// FEvap: the selection controls, the application mode and the values derived through the module.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "basic/rounding.h"
#include "calc/status.h"
#include "evaporator/evaporator_queries.h"
#include "evaporator/evaporator_run.h"
#include "evaporator/f_evap.h"
#include "evaporator/f_evap_support.h"
#include "evaporator/run_preparation_e.h"
#include "evaporator/series_rules.h"
#include "frame/db_routines.h"
#include "frame/entry_validation.h"
#include "frame/form_controls.h"
#include "frame/form_events.h"
#include "frame/list_routines.h"
#include "frame/number_format.h"
#include "frame/product_rules.h"
#include "frame/program_state.h"
#include "frame/result_list.h"
#include "frame/ui_sink.h"
#include "frame/warning_texts.h"
#include "frame/window_routines.h"
#include "rating/f_other_fluid.h"
#include "rating/fluid_choice.h"
#include "rating/fouling_advice.h"
#include "rating/kept_value_boxes.h"
#include "rating/notice.h"
#include "rating/value_boxes.h"

namespace evaporator {

using namespace window;
using frame::g;

namespace {

// The code is a whole number that a float holds exactly, so comparing with == is reliable as long
// as the other side is whole too.
constexpr float kHighPressureRefrigerant = 1005;  // not offered in SELBAR3 heat pumps outside R&D

// Works on a copy of the widget's palette and changes one role, so the widget's other colours stay
// as they were.
void Paint(QWidget* w, const QColor& colour, QPalette::ColorRole role) {
    QPalette p = w->palette();
    p.setColor(role, colour);
    w->setPalette(p);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Lists

void FEvap::FillSeriesCombo() {
    // Entries are appended without emptying the list, so this belongs to a combo that is still
    // empty; a second call would list each series twice.
    frame::RecordSet rs;
    if (!GetSeries_E(Db(), rs, rating::ShowingSink())) return;
    frame::DbError err;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) cboSeries->addItem(rs.text("Series", err));
}

// The list is emptied before the query, so a failed query leaves no materials instead of those of
// the previous series. cboSeries_Click relies on this when it picks entry 0 or, for an empty list,
// -1.
void FEvap::FillTubeMaterialCombo() {
    cboTubeMat->clear();
    frame::RecordSet rs;
    if (!GetPossibleTubeMaterial_E(Db(), S(cboSeries->currentText()), rs, rating::ShowingSink())) return;
    frame::DbError err;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) cboTubeMat->addItem(rs.text("TubeMaterial", err));
}

// Refills the model list for the current application, series, tube material and number of
// circuits, then selects the former model again by its text, because its position may differ in
// the new list. The four filters are read from the combos, so they must be settled before the
// call.
void FEvap::RefreshComboModels() {
    frame::Guarded("RefreshComboModels", [this] {
        // Taken before the refill, which replaces the entries and with them the current text.
        const std::string model = S(cboModel->currentText());
        frame::RecordSet rs;
        if (!GetComboModels_E(Db(), rs, ApplicationIndex(cboApp->currentIndex() == 0),
                              S(cboSeries->currentText()), S(cboTubeMat->currentText()),
                              S(cboNC->currentText()), rating::ShowingSink()))
            return;
        // An empty model list is a state other methods test for: cmdCalculate_Click refuses to run
        // and cmdHP_Click stops after switching the application.
        if (rs.recordCount() == 0) {
            Say(0, "No available models to calculate!");
            cboModel->clear();
            return;
        }
        frame::FillComboFromRecordset(rs, QStringLiteral("MODEL"), cboModel, QStringLiteral("-- ALL --"),
                                      false);
        events_->setComboIndex(cboModel, frame::FindComboItem(cboModel, model));
    });
}

// Sets the flow arrangement from the application and series, overriding what was chosen before. A
// copper-only series in heat pump mode gets entry 1; the same series in evaporator mode, or
// another series in either mode, gets entry 0.
void FEvap::RefreshComboFlow() {
    frame::Guarded("RefreshComboFlow", [this] {
        // Enabled first, so that a lock set for an earlier series or application does not outlast
        // it.
        cboFlow->setEnabled(true);
        const bool coCurrent = !mboEvaporator && IsCopperOnlySeries(S(cboSeries->currentText()));
        events_->setComboIndex(cboFlow, coCurrent ? 1 : 0);
        if (coCurrent && g.gboRnDVersion) cboFlow->setEnabled(g.gboDevelopmentMode);
    });
}

// Keeps the current refrigerant when the new series accepts it, and otherwise moves to the default
// of the series. An empty selection counts as not accepted and also ends at the default.
void FEvap::ShowSeriesRefrigerants() {
    // cboRef_Click may have disabled the button for a refrigerant that the previous series
    // refused; a new series starts with it enabled.
    cmdCalculate->setEnabled(true);
    const std::string series = S(cboSeries->currentText());
    const std::string list = SeriesRefrigerantsMessage(series);
    if (!list.empty()) Say(0, list);
    const std::string current = S(cboRef->currentText());
    if (!current.empty() &&
        CheckRefrigerantForSeries(current, series, mboEvaporator, g.gboRnDVersion, rating::ShowingSink()))
        return;
    events_->setComboIndex(cboRef, frame::FindComboItem(cboRef, DefaultRefrigerant(series)));
    cboRef->setEnabled(true);
}

// Looks up "Cu" in the list as it stands, so the materials of the new series must have been filled
// in before the call.
void FEvap::RestrictTubeMaterial() {
    if (IsCopperOnlySeries(S(cboSeries->currentText()))) {
        events_->setComboIndex(cboTubeMat, frame::FindComboItem(cboTubeMat, "Cu"));
        cboTubeMat->setEnabled(g.gboRnDVersion);
    } else {
        // Releases the lock that a copper-only series leaves behind outside the R&D version.
        cboTubeMat->setEnabled(true);
    }
}

// ---------------------------------------------------------------------------------------------
// Selection handlers

void FEvap::SelectionChanged() {
    ClearResults();
    // The flag says that the current heat pump rating belongs to the evaporator kept by
    // cmdHP_Click, and PrintChoicesNow adds that evaporator to the printout while it is set. Once
    // a selection changes, the pair no longer matches, so the handlers here drop it.
    mboCombinedEvapHP = false;
}

// The order matters: materials are filled and one is selected before the models are queried, since
// the model query filters on the material. The refrigerant, the copper restriction and the flow
// rule follow, and the application lock comes last because it depends on the refrigerant that
// ShowSeriesRefrigerants may have changed.
void FEvap::cboSeries_Click() {
    frame::Guarded("cboSeries_Click", kForm, [this] {
        ClearResults();
        UpdateCaption();
        if (RefreshAllowed()) {
            FillTubeMaterialCombo();
            // Index -1 clears the selection when the series has no material; index 0 would point
            // past the end of an empty list.
            events_->setComboIndex(cboTubeMat, cboTubeMat->count() > 0 ? 0 : -1);
            RefreshComboModels();
            ShowSeriesRefrigerants();
            RestrictTubeMaterial();
            // The flow rule of the application holds for the new series too, and the application
            // may be chosen again unless the series and refrigerant forbid it.
            RefreshComboFlow();
            // Outside R&D, SELBAR3 with refrigerant 1005 locks both ways into heat pump mode, the
            // application list and the switch button. Changing either the series or the
            // refrigerant makes the condition false and unlocks them.
            const bool forbidden = UpperSeries(S(cboSeries->currentText())) == "SELBAR3" &&
                                   !g.gboRnDVersion && RefrigerantCode() == kHighPressureRefrigerant;
            cboApp->setEnabled(!forbidden);
            cmdHP->setEnabled(!forbidden);
        }
        mboCombinedEvapHP = false;
    });
}

// The material narrows only the model list, so the refrigerant and flow rules are not run again
// here.
void FEvap::cboTubeMat_Click() {
    frame::Guarded("cboTubeMat_Click", kForm, [this] {
        ClearResults();
        UpdateCaption();
        if (RefreshAllowed()) RefreshComboModels();
        mboCombinedEvapHP = false;
    });
}

void FEvap::cboModel_Click() {
    ClearResults();
    UpdateCaption();
    mboCombinedEvapHP = false;
}

void FEvap::cboRef_Click() {
    frame::Guarded("cboRef_Click", kForm, [this] {
        // Without a selection there is no table entry for RefrigerantCode to read.
        if (cboRef->currentIndex() < 0) return;
        // Rounded to a whole number so that the equality test against the constant below cannot
        // miss by a fraction.
        const float code = static_cast<float>(std::lround(RefrigerantCode()));
        // Enabled again before the checks, so a refusal of the previous refrigerant does not stick
        // to this one.
        cmdCalculate->setEnabled(true);
        const std::string series = S(cboSeries->currentText());
        // For other series the application lock is left alone here; cboSeries_Click releases it
        // when the series changes.
        if (UpperSeries(series) == "SELBAR3") {
            const bool forbidden = !g.gboRnDVersion && code == kHighPressureRefrigerant;
            // The switch to evaporator mode comes before the lock, otherwise the window would be
            // held in heat pump mode. It also comes before the refrigerant check below, which
            // depends on mboEvaporator.
            if (forbidden && cboApp->currentIndex() != 0) events_->setComboIndex(cboApp, 0);
            cboApp->setEnabled(!forbidden);
            cmdHP->setEnabled(!forbidden);
        }
        const std::string refrigerant = S(cboRef->currentText());
        if (!CheckRefrigerantForSeries(refrigerant, series, mboEvaporator, g.gboRnDVersion,
                                       rating::ShowingSink())) {
            Say(0, "The selected refrigerant " + refrigerant + " is not allowed for calculation with " +
                       series + " series!");
            // In the R&D version the refusal is only a message and the calculation stays
            // available; elsewhere the button remains disabled until another series or refrigerant
            // is chosen.
            if (!g.gboRnDVersion) {
                cmdCalculate->setEnabled(false);
                Say(0, "No models to calculate. Please, change the evaporator series or the refrigerant!");
            }
        }
        ClearResults();
        // The start and mean temperatures depend on the refrigerant, so they are derived again
        // from the values already entered.
        UpdateTmean();
        UpdateCaption();
        mboCombinedEvapHP = false;
    });
}

void FEvap::cboBrine_Click() {
    frame::Guarded("cboBrine_Click", kForm, [this] {
        const frame::tFluidEntry& entry = BrineEntry();
        // Box 1 holds the concentration, whose use depends on the chosen fluid.
        frame::EnableLimitedText(entry, txtBrine[1]);
        const float code = entry.sngCode;
        // The user-defined fluid: its dialog, filled with the fluid confirmed before.  An import
        // keeps the fluid the file gave.
        rating::TakeSecondaryFluid(code, values_.tOtherFluid, mboImporting,
                                   [this] { rating::AskOtherFluidData(values_.tOtherFluid, this); });
        ClearResults();
        UpdateCaption();
        mboCombinedEvapHP = false;
        // While the window is loading, the fouling box is left as it is and no advice is given.
        if (mboLoading) return;
        // Sea-water advice on the fouling factor; an empty fouling box gets none.
        double shown = 0;
        if (!frame::ParseLocalNumber(S(txtBrine[5]->text()), shown)) return;
        // The callback sends the advised value through the same handling as a value typed by the
        // user when the box is left, so that the kept number can follow the text.
        rating::TakeAdvisedFouling(
            rating::ChosenFluidFouling(code, S(txtBrine[5]->text()), g.giUnitSystem, miUnitError),
            txtBrine[5], [this] { LostFocus(BoxGroup::Brine, 5); });
    });
}

void FEvap::cboCorr_Click() {
    // Both codes are reset on every choice, so a reference refrigerant given for an earlier choice
    // cannot carry over. Only entry 3 asks for a new one.
    mlngCorrRefCode = -1;
    mlngRefFactorCode = -1;
    ClearResults();
    if (cboCorr->currentIndex() != 3) return;
    const QString prompt = QString("Select which refrigerant is to be considered to get the capacity") +
                           " corrective factors:" + "\r\n" + "81=R134a" + "\r\n" + "79=R22" + "\r\n" +
                           "1004=R407C" + "\r\n" + "1001=R404A";
    // Repeats until the answer parses as a number; a cancelled box gives no answer and leads to
    // the same message and another prompt. Accepting the preset text stores 81.
    while (true) {
        const std::optional<QString> answer =
            frame::InputBox(prompt, "Select the reference refrigerant", "81");
        double value = 0;
        if (answer && frame::ParseLocalNumber(S(answer->trimmed()), value)) {
            frame::Guarded("", [&] { mlngCorrRefCode = basic::CLng(value); });
            return;
        }
        Say(0, "Please, enter a valid number");
    }
}

// ---------------------------------------------------------------------------------------------
// Application mode

void FEvap::cboApp_Click() {
    frame::Guarded("cboApp_Click", kForm, [this] {
        // Set before anything else, because the flow rule and the refrigerant check read this
        // member and not the combo.
        mboEvaporator = cboApp->currentIndex() == 0;
        SetApplicationLabels();
        ClearResults();
        UpdateCaption();
        if (RefreshAllowed()) {
            RefreshComboModels();
            RefreshComboFlow();
        }
        // Outside the refresh condition on purpose of order: the exclusion rows must match the
        // application even when the database lists are not refreshed.
        FillCorrectionExclusions(mboEvaporator);
        mboCombinedEvapHP = false;
    });
}

// Swaps captions, colours and visible boxes between the two applications. The hot and cold sides
// change places, so the brine list is red for an evaporator and blue for a heat pump, and the
// refrigerant list the reverse.
void FEvap::SetApplicationLabels() {
    const bool evaporator = cboApp->currentIndex() == 0;
    const QColor red(255, 0, 0), blue(0, 0, 192), navy(0, 0, 128);
    frame::ColourClosedList(cboBrine, evaporator ? red : blue, Qt::white);
    frame::ColourClosedList(cboRef, evaporator ? blue : red, Qt::white);
    // Row 0 is the evaporator and row 1 the heat pump, in the order of the refrigerant boxes. The
    // empty captions at positions 1 and 5 belong to the boxes that are hidden in heat pump mode
    // further down.
    const char* captions[2][ref::kFouling] = {
        {"Tcond. (bubble)", "DTsubcooling", "Evap. Temp. (DEW)", "Tstart", "Tmean", "DT superheating"},
        {"Inlet Vapor Temp.", "", "Cond.Temp. (DEW)", "Tbubble", "Tmean", ""}};
    for (size_t k = 0; k < ref::kFouling; ++k) refCaptions_[k]->setText(captions[evaporator ? 0 : 1][k]);
    for (size_t k = 2; k < brineCaptions_.size(); ++k)
        Paint(brineCaptions_[k], evaporator ? red : navy, QPalette::WindowText);
    for (QLabel* label : refCaptions_) Paint(label, evaporator ? navy : red, QPalette::WindowText);
    fraOil->setVisible(evaporator && g.gboRnDVersion);
    cmdHP->setVisible(evaporator);
    for (int i : {1, 5}) {
        const size_t k = static_cast<size_t>(i);
        refCaptions_[k]->setVisible(evaporator);
        txtRef[k]->setVisible(evaporator);
        LabRefUnit[k]->setVisible(evaporator);
    }
    if (evaporator)
        for (QLineEdit* box : txtOil) box->clear();
    // The same box now stands for another quantity, for instance box 0 changes from condensing to
    // inlet vapour temperature, so old texts must not remain. The loop stops before the fouling
    // box, which keeps its meaning. Only texts are cleared; the numbers in values_ stay, and
    // RefValuesKept skips them while the boxes are empty.
    for (size_t k = 0; k < ref::kFouling; ++k) txtRef[k]->clear();
    txtBrine[3]->clear();
    txtBrine[4]->clear();
}

void FEvap::FillCorrectionExclusions(bool evaporatorMode) {
    // Blocks the list's signals until the method returns, so refilling is not taken for a change
    // of selection by the user.
    const QSignalBlocker quiet(lstICorr);
    lstICorr->clear();
    lstICorr->addItem("Exclude size corr.");
    // ReadInputs and PrintChoicesNow identify the rows by position: row 0 is the size correction
    // and row 1 the low-temperature one. A new row must therefore go after these, and row 1 is
    // absent in heat pump mode.
    if (evaporatorMode) lstICorr->addItem("Exclude LowT corr.");
    lstICorr->clearSelection();
    lstICorr->setVisible(evaporatorMode && g.gboRnDVersion);
}

void FEvap::SetFixedDefaults() {
    values_.sngBrineTin = 12.0f;
    values_.sngBrineTout = 7.0f;
    // The order is that of the boxes. With the evaporator captions: condensing 45.26, subcooling
    // 3, evaporation 2.749994, start -1.490873, mean 0.6295602, superheating 5, and last the
    // fouling factor 0.
    values_.sngRefValue = {45.26f, 3.0f, 2.749994f, -1.490873f, 0.6295602f, 5.0f, 0.0f};
    values_.sngBrineFouling = 0.000043f;
    values_.sngOilValue = {0.0f, 0.001f};
    ShowValue(BoxGroup::Brine, 3);
    ShowValue(BoxGroup::Brine, 4);
    for (int i = 0; i < static_cast<int>(ref::kFouling); ++i) ShowValue(BoxGroup::Ref, i);
    // While loading, the start and mean values set above stand; later they are recalculated from
    // the other defaults.
    if (!mboLoading) UpdateTmean();
    ShowValue(BoxGroup::Brine, 5);
    ShowValue(BoxGroup::Ref, 6);
    // This box has its own two-decimal format and bypasses ShowValue, so the number behind the
    // text has to be noted separately on the next line.
    txtOil[0]->setText(Q(frame::FormatNumber(values_.sngOilValue[0], "0.00")));
    rating::NoteKeptValue(txtOil[0], values_.sngOilValue[0]);
    ShowValue(BoxGroup::Oil, 1);
    // Option 2 makes the flow in box 2 the unknown: it is cleared with the results and filled in
    // by the thermal balance.
    SelectOption(2);
}

// ---------------------------------------------------------------------------------------------
// Caption, derived temperatures, results

void FEvap::UpdateCaption() {
    QString model = Q(frame::ResolveModelName(UpperSeries(S(cboSeries->currentText())),
                                              S(cboModel->currentText()), S(cboNC->currentText())));
    // Takes the dashes out of the entry for all models, so "-- ALL --" would appear as " ALL " in
    // the title.
    model.remove("--");
    // A confirmed user-defined fluid is shown by its own name instead of its list entry.
    const QString fluid = values_.tOtherFluid.boOK ? Q(values_.tOtherFluid.sName) : cboBrine->currentText();
    const QString conc = txtBrine[1]->text();
    setWindowTitle(cboApp->currentText() + ": " + cboSeries->currentText() + "  " + model + "  -  Fluids:  " +
                   cboRef->currentText() + "  /  " + fluid + " " + (conc.isEmpty() ? "" : conc + "%"));
}

// Derives the start and mean temperatures from the filled refrigerant boxes and stores them both
// in values_ and in boxes 3 and 4. Missing inputs empty the two boxes; an outcome that is neither
// missing nor computed leaves them unchanged.
void FEvap::UpdateTmean() {
    if (!ModuleReady("UpdateTmean")) return;
    const MeanRefTemperatures t = CalculateMeanRefTemperatures(
        objCalcModule, mboEvaporator, RefrigerantCode(), RefValuesKept(), g.giUnitSystem, lngErr, sErrMsg);
    if (t.outcome == MeanRefTemperatures::Missing) {
        txtRef[3]->clear();
        txtRef[4]->clear();
    }
    if (t.outcome != MeanRefTemperatures::Computed) return;
    values_.sngRefValue[ref::kTstart] = t.tstart;
    values_.sngRefValue[ref::kTmean] = t.tmean;
    // The former state is restored afterwards instead of plain false, so a call made in the middle
    // of a unit update does not end that update early.
    const bool updating = mboUpdatingUnits;
    mboUpdatingUnits = true;  // the derived boxes discard nothing
    ShowValue(BoxGroup::Ref, 3);
    ShowValue(BoxGroup::Ref, 4);
    mboUpdatingUnits = updating;
}

KeptRefValues FEvap::RefValuesKept() const {
    // A value counts only while its box has text; an empty box leaves its entry at the default.
    // The number comes from values_, not from the text, so rounding in the display does not enter
    // the calculation.
    KeptRefValues kept;
    for (size_t i = 0; i < kept.size(); ++i)
        if (!txtRef[i]->text().isEmpty()) kept[i] = values_.sngRefValue[i];
    return kept;
}

void FEvap::ClearResults() {
    // The brine box of the selected option holds a calculated value, so it is cleared together
    // with the result list. A negative option means none is selected and no box is touched.
    const int option = SelectedOption();
    if (option >= 0) txtBrine[static_cast<size_t>(option)]->clear();
    ClearList();
    labDPModel->clear();
}

void FEvap::ClearBrineBoxes() {
    // Empties the texts only; the numbers in values_ remain until something sets them again.
    for (QLineEdit* box : txtBrine) box->clear();
}

void FEvap::ClearRefBoxes() {
    for (QLineEdit* box : txtRef) box->clear();
}

}  // namespace evaporator
