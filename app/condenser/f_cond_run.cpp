// The condenser window's run and list: the inputs read, the checks before the run, the
// series rated, the result list, warnings and the buttons.
#include "condenser/f_cond.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "calc/status.h"
#include "condenser/condenser_run.h"
#include "condenser/condenser_tables.h"
#include "condenser/f_cond_parts.h"
#include "frame/message.h"
#include "frame/program_state.h"
#include "frame/result_list.h"
#include "rating/busy_status.h"
#include "rating/kept_value_boxes.h"
#include "rating/notice.h"
#include "rating/series_choice.h"
#include "rating/warning_filter.h"

namespace condenser {

using namespace fcond;

// ---------------------------------------------------------------------------------------------
// Calculate

CondenserInputs FCond::ReadInputs() const {
    CondenserInputs in;
    in.sCfgCode = msCfgCode;
    rating::ReadSeriesChoice(in, cboFlow, cboTubeMat, cboSeries, cboModel);
    in.brineCode = BrineCode();
    in.sConcentration = S(txtBrine[1]->text());
    in.refrigerantCode = RefrigerantCode();
    in.sRefrigerant = S(cboRef->currentText());
    in.corrIndex = cboCorr->currentIndex();
    in.lngCorrRefCode = mlngCorrRefCode;
    in.chkPhysProp = chkPhysProp->isChecked();
    in.chkSubc = chkSubc->isChecked();
    in.chkSuph = chkSuph->isChecked();
    // A partly checked box counts as ticked here, while ReadRunRequest sets resultTicked for the
    // fully checked state alone, so the two flags can differ for the same box.
    in.chkResult = chkResult->checkState() != Qt::Unchecked;
    in.chkRefNoz = chkRefNoz->isChecked();
    in.sDin = S(txtDin->text());
    in.sNConnIn = S(txtNConnIn->text());
    in.sDout = S(txtDout->text());
    in.sNConnOut = S(txtNConnOut->text());
    in.boCustomNozzles = mboCustomNozzles;
    // The thermal values come from values_, in the modules' units, and not from the box texts, so
    // the unit system and the rounding of the display do not enter the rating.
    in.sngCapacity = values_.msngCapacity;
    in.sngBrineFlow = values_.msngBrineFlow;
    in.sngBrineTin = values_.msngBrineTin;
    in.sngBrineTout = values_.msngBrineTout;
    in.sngBrineFouling = values_.msngBrineFouling;
    in.sngRefTin = values_.msngRefTin;
    in.sngTdew = values_.msngTdew;
    in.sngSubcooling = values_.msngSubcooling;
    in.sngRefFouling = values_.msngRefFouling;
    in.tOtherFluid = mtOtherFluid;
    in.sngCheckValue = sngCheckValue;
    in.sVersion = msVersion;
    in.rndMode = g.gboRnDVersion;
    in.productsVersion = g.giProductsVersion;
    in.calcParameters = g.gsngCondCalcParameters;
    in.customerCodes = g.gsCondCustomerWarnings;
    return in;
}

// Takes a snapshot of the window for the checks. It has to be read anew for each stage of a
// calculation, because Settle may have changed the kept values, the boxes and the version since
// the last one.
RunRequest FCond::ReadRunRequest() const {
    RunRequest request;
    request.inputs = ReadInputs();
    request.sVersionMsg = msVersionMsg;
    request.modelCount = cboModel->count();
    request.sBrine = S(cboBrine->currentText());
    request.resultTicked = chkResult->checkState() == Qt::Checked;
    request.selectedOption = SelectedOption();
    // Brine boxes take places 0 to 5 and refrigerant boxes 6 to 11, the numbering that Settle
    // undoes for the focus; txtRef[2] is therefore place 8.
    for (size_t i = 0; i < 6; ++i) {
        request.texts[i] = S(txtBrine[i]->text());
        request.texts[6 + i] = S(txtRef[i]->text());
        // A box the user cannot see keeps its stored value.
        request.required[i] = txtBrine[i]->isEnabled() && !txtBrine[i]->isHidden();
        request.required[6 + i] = txtRef[i]->isEnabled() && !txtRef[i]->isHidden();
    }
    request.storedCheckValues = g.gsngCondCheckValues;
    request.unitSystem = g.giUnitSystem;
    return request;
}

// Carries the outcome of one check stage back into the window and returns whether the run may go
// on. The check value and version are stored even for a refusal, and the next ReadInputs passes
// them on.
bool FCond::Settle(const RunVerdict& verdict) {
    sngCheckValue = verdict.sngCheckValue;
    msVersion = verdict.sVersion;
    msVersionMsg = verdict.sVersionMsg;
    // A negative balancedOption means that no value was computed. The box described must have a
    // kept member, since the value is written through that pointer.
    if (verdict.balancedOption >= 0) {
        const ValueBox described = BrineValueBoxNow(verdict.balancedOption);
        // The kept value is stored before the box is shown, because ShowKeptValue is handed
        // values_ to show from.
        values_.*described.member = verdict.balancedValue;
        rating::ShowKeptValue(txtBrine[static_cast<size_t>(verdict.balancedOption)], described, values_,
                              g.giUnitSystem, miUnitError);
    }
    // Box 8, for example, gives txtRef[2]; a negative number leaves the focus where it is.
    if (verdict.focusBox >= 0)
        FocusBox(verdict.focusBox < 6 ? txtBrine[static_cast<size_t>(verdict.focusBox)]
                                      : txtRef[static_cast<size_t>(verdict.focusBox - 6)]);
    return verdict.ok;
}

// Runs three check stages and then rates the series. Each stage must be settled before the next
// request is read, and the first refusal ends the run.
void FCond::cmdCalculate_Click() {
    RunCalculation(FailureReport::UnderCalculate, [this](rating::BusyStatus& scope) {
        // The error state and the old results go first, so a run refused by a check leaves no
        // earlier results standing beside its message.
        lngErr = 0;
        sErrMsg.clear();
        ClearResults();
        const rating::NoticeSink notify = rating::ShowingSink();
        // This verdict is kept beyond Settle because its p is needed again by the check after the
        // balance.
        const RunVerdict before = CheckBeforeBalance(ReadRunRequest(), objCalcModule, Db(), notify);
        if (!Settle(before)) return;
        // The request is read again so that the balance sees what the first Settle stored; the
        // next stage does the same to see the balanced value.
        if (!Settle(BalanceSecondaryFluid(ReadRunRequest(), objCalcModule, notify))) return;
        if (!Settle(CheckAfterBalance(ReadRunRequest(), before.p, objCalcModule, Db(), notify))) return;
        // The busy state starts after the last check has passed.
        scope.showBusy();
        // ReadInputs is called afresh here, so the rating uses the balanced value and the settled
        // version.
        CondenserRunResult run = RunCondenserSeries(ReadInputs(), objCalcModule, Db(),
                                                    ShowingHooks<CondenserRunHooks>(scope, notify));
        msVersion = run.sVersion;
        // The nozzle flag goes back into the next ReadInputs as boCustomNozzles, so it lasts from
        // one run to the next.
        mboCustomNozzles = run.boCustomNozzles;
        // The records are moved out, so run.records must not be read after this call.
        KeepRunRecords(std::move(run.records), run.calculated, run.listed);
    });
}

// ---------------------------------------------------------------------------------------------
// Warnings

bool FCond::IsWarningShown(const std::string& warning, int16_t status) const {
    return rating::IsWarningShown(warning, status, g.gboRnDVersion, g.gsCondCustomerWarnings,
                                  CondenserShownVersionCodes());
}

}  // namespace condenser
