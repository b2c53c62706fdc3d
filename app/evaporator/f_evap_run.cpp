// FEvap: the checks before a run, the run itself and the result list.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <functional>

#include "basic/checked.h"
#include "calc/status.h"
#include "evaporator/corrective_factors_e.h"
#include "evaporator/evaporator_queries.h"
#include "evaporator/evaporator_run.h"
#include "evaporator/evaporator_tables.h"
#include "evaporator/f_evap.h"
#include "evaporator/f_evap_support.h"
#include "evaporator/input_checks_e.h"
#include "evaporator/model_inputs_e.h"
#include "evaporator/pressure_version.h"
#include "evaporator/run_preparation_e.h"
#include "evaporator/series_rules.h"
#include "evaporator/thermal_balance_e.h"
#include "frame/form_events.h"
#include "frame/module_object.h"
#include "frame/number_format.h"
#include "frame/program_state.h"
#include "frame/result_list.h"
#include "frame/result_ordering.h"
#include "frame/unit_conversion.h"
#include "frame/warning_texts.h"
#include "rating/busy_status.h"
#include "rating/notice.h"
#include "rating/status_row.h"
#include "rating/value_boxes.h"
#include "rating/warning_filter.h"

namespace evaporator {

using namespace window;
using frame::g;

namespace {

// A zero-based index, so a record needs at least 139 results to have this entry; ShowSelectedRow
// tests for that before reading.
constexpr size_t kDPModelSlot = 138;  // echo of the shell-side pressure-drop model

}  // namespace

// ---------------------------------------------------------------------------------------------
// Helpers

const frame::tFluidEntry& FEvap::BrineEntry() const {
    // The list position is used directly as the table index, so the combo must hold the fluids in
    // the order of the table. Sorting or filtering the list would return the wrong fluid without
    // any error.
    return basic::At(g.gtEvapBrines, cboBrine->currentIndex());
}

// Follows the same rule as the brine: list and table share one order. Callers that can run without
// a selection have to test the index first, as cboRef_Click does.
float FEvap::RefrigerantCode() const {
    return basic::At(g.gtEvapRefrigerants, cboRef->currentIndex()).sngCode;
}

bool FEvap::IsWarningShown(const std::string& text, int16_t status) const {
    return rating::IsWarningShown(text, status, g.gboRnDVersion,
                                  GetCustomerWarningCodes_E(g.gsEvapCustomerWarnings),
                                  EvaporatorShownVersionCodes());
}

// Collects a snapshot for the calculation: the numbers come from values_ with their full
// precision, and the current selections are laid over them. It is a copy, so what a calculation
// changes in it does not reach the window by itself.
EvaporatorInputs FEvap::ReadInputs() const {
    EvaporatorInputs in = values_;
    in.boEvaporator = mboEvaporator;
    in.sSeries = S(cboSeries->currentText());
    in.modelIndex = cboModel->currentIndex();
    in.sModel = S(cboModel->currentText());
    in.sNC = S(cboNC->currentText());
    in.sNPref = S(cboNPref->currentText());
    in.sTubeMaterial = S(cboTubeMat->currentText());
    in.flowIndex = cboFlow->currentIndex();
    in.dpModelIndex = cboDPModel->currentIndex();
    in.corrIndex = cboCorr->currentIndex();
    in.lngCorrRefCode = mlngCorrRefCode;
    in.lngRefFactorCode = mlngRefFactorCode;
    in.brineCode = GetBrineCode_E(static_cast<int16_t>(cboBrine->currentIndex()));
    in.sConcentration = S(txtBrine[1]->text());
    in.refrigerantCode = RefrigerantCode();
    in.sRefrigerant = S(cboRef->currentText());
    in.chkPoly = chkPoly->checkState() != Qt::Unchecked;
    in.chkResult = chkResult->checkState() != Qt::Unchecked;
    // The counts are tested because the list may be empty, and in heat pump mode it has only row
    // 0, which makes the low-temperature exclusion false there.
    in.excludeSizeCorrection = lstICorr->count() > 0 && lstICorr->item(0)->isSelected();
    in.excludeLowTCorrection = lstICorr->count() > 1 && lstICorr->item(1)->isSelected();
    in.sngCheckValue = sngCheckValue;
    in.rndMode = g.gboRnDVersion;
    in.productsVersion = g.giProductsVersion;
    in.calcParameters = g.gsngEvapCalcParameters;
    in.customerCodes = GetCustomerWarningCodes_E(g.gsEvapCustomerWarnings);
    return in;
}

// ---------------------------------------------------------------------------------------------
// Checks

bool FEvap::CheckInputData() {
    // Gathers the window state into plain data, leaves the judgement to the function of the same
    // name in the namespace, and then carries its verdict back to the boxes, messages and focus.
    InputCheckData d;
    d.boEvaporator = mboEvaporator;
    d.refrigerantCode = RefrigerantCode();
    d.sTubeMaterial = S(cboTubeMat->currentText());
    // Brine and refrigerant boxes share one numbering, brine first and refrigerant from kRefBox
    // on. The verdict's focusBox uses the same numbering and is translated back in the same way at
    // the end.
    for (int i = 0; i < kBrineBoxes + kRefBoxes; ++i) {
        QLineEdit* box =
            i < kBrineBoxes ? txtBrine[static_cast<size_t>(i)] : txtRef[static_cast<size_t>(i - kRefBox)];
        d.filled[static_cast<size_t>(i)] = !box->text().isEmpty();
        // Only a box the user can reach is required. isHidden tells whether the box itself was
        // hidden, whereas isVisible would also be false while the window is not on screen.
        d.required[static_cast<size_t>(i)] = box->isEnabled() && !box->isHidden();
    }
    for (size_t k = 0; k < txtOil.size(); ++k) d.oilFilled[k] = !txtOil[k]->text().isEmpty();
    const std::vector<float>& table = mboEvaporator ? g.gsngEvapCheckValues : g.gsngHPCheckValues;
    // The first check value of the application is the lower limit for fouling; without a table the
    // limit is 0.
    d.minimumFouling = table.empty() ? 0 : table[0];
    d.unitSystem = g.giUnitSystem;
    d.sSeries = S(cboSeries->currentText());
    d.rndMode = g.gboRnDVersion;
    d.sngBrineTout = values_.sngBrineTout;
    d.sngBrineFouling = values_.sngBrineFouling;
    d.refValues = values_.sngRefValue;
    const InputCheckVerdict v = evaporator::CheckInputData(d);
    for (size_t k = 0; k < txtOil.size(); ++k)
        if (!v.oilTexts[k].empty()) txtOil[k]->setText(Q(v.oilTexts[k]));
    for (const std::string& notice : v.notices) Say(0, notice);
    // Applied even when the input is refused. The factor does not build up over repeated runs,
    // because cmdCalculate_Click creates the check values anew before each call.
    if (sngCheckValue.size() > 6) sngCheckValue[6] *= v.vapourVelocityFactor;
    if (v.ok) return true;
    // A refusal may come without a message, for which no empty box is shown.
    if (!v.message.empty()) Say(0, v.message);
    if (v.focusBox >= 0)
        FocusBox(v.focusBox < kBrineBoxes ? txtBrine[static_cast<size_t>(v.focusBox)]
                                          : txtRef[static_cast<size_t>(v.focusBox - kRefBox)]);
    return false;
}

bool FEvap::CalculateThermalBalance(float& sngBrineDensity) {
    try {
        // The balance works on a copy, so a failure leaves the kept values untouched. On success,
        // only the value of the selected option is taken over and shown.
        EvaporatorInputs in = ReadInputs();
        const int option = SelectedOption();
        if (!evaporator::CalculateThermalBalance(objCalcModule, option, in, sngBrineDensity, lngErr, sErrMsg))
            return false;
        // The pointer is null for an option without a value of its own. The same option is used
        // for both structures, so this one test also covers the second call.
        if (float* member = BalanceMember(values_, option)) {
            *member = *BalanceMember(in, option);
            ShowValue(BoxGroup::Brine, option);
        }
        return true;
    } catch (const std::exception&) {
        frame::ReportError(basic::currentErrorInfo(), "CalculateThermalBalance", {}, 1);
        return false;
    }
}

bool FEvap::CheckBalanceInputData() {
    try {
        // An empty text means accepted. A refusal and an exception both end in false after being
        // shown, so the caller simply stops.
        const std::string refusal =
            evaporator::CheckBalanceInputData(ReadInputs(), sngCheckValue, g.giUnitSystem);
        if (refusal.empty()) return true;
        Say(0, refusal);
        return false;
    } catch (const std::exception&) {
        frame::ReportError(basic::currentErrorInfo(), "CheckBalanceInputData");
        return false;
    }
}

// ---------------------------------------------------------------------------------------------
// Calculate

void FEvap::cmdCalculate_Click() {
    // Runs the checks from cheap to costly and returns at the first refusal, which has already
    // been reported or has set its error by then. Several steps prepare data for later ones, so
    // their order is not free.
    RunCalculation(FailureReport::UnderCalculate, [this](rating::BusyStatus& scope) {
        // The old results go first, so that a refused run does not leave them standing beside
        // changed inputs.
        ClearResults();
        const rating::NoticeSink notify = rating::ShowingSink();
        if (cboModel->count() == 0) return Say(0, "No model is available: change your input!");
        const EvaporatorInputs selections = ReadInputs();
        // Must come before CheckInputData, which scales one of these values, and before the series
        // values are assigned into the same list.
        sngCheckValue = RunCheckValues(mboEvaporator, g.gboRnDVersion, selections.excludeSizeCorrection,
                                       selections.excludeLowTCorrection);
        if (!CheckInputData()) return;
        if (chkResult->checkState() != Qt::Checked)
            return Say(
                0,
                "Nothing to calculated. Please check that the \"Find Tdew to get the entered capacity\" "
                "check-box is ticked!");
        float density = calc::kUnset;
        if (!CalculateThermalBalance(density)) return;
        // Stored so that the later ReadInputs calls carry the density to the balance check and the
        // run.
        values_.sngBrineDensity = density;
        const std::optional<int32_t> code =
            SelectRunRefrigerant(objCalcModule, RefrigerantCode(), lngErr, sErrMsg);
        if (!code) return;
        // Placed ahead of CheckBalanceInputData, which judges the inputs against these values.
        AssignSeriesCheckValues(Db(), S(cboSeries->currentText()), sngCheckValue, notify);
        if (!CheckBalanceInputData()) return;
        if (!CheckTypedRefrigerantStates(objCalcModule, mboEvaporator, *code, RefValuesKept(), g.giUnitSystem,
                                         lngErr, sErrMsg, notify))
            return;
        // The busy state starts only here, after the checks that may still put a message on the
        // screen.
        scope.showBusy();
        // The inputs are read again, because the snapshot in selections predates the balanced
        // value, the density and the check values of the series.
        EvaporatorRunResult run = RunEvaporatorSeries(ReadInputs(), objCalcModule, Db(),
                                                      ShowingHooks<EvaporatorRunHooks>(scope, notify));
        KeepRunRecords(std::move(run.records), run.calculated, run.listed);
    });
}

// ---------------------------------------------------------------------------------------------
// Result list

void FEvap::ShowSelectedRow(const frame::tResultRecord& record) {
    // A shorter record carries no echo of the model, and the label is then left as it is.
    if (record.sngResults.size() > kDPModelSlot) ShowDPModelOfResult(record.sngResults[kDPModelSlot]);
}

}  // namespace evaporator
