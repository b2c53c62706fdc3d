// FDesup: the rating run behind CALCULATE, the result list, the Warnings and Print buttons and the
// internal-results export.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "calc/status.h"
#include "desuperheater/desup_run.h"
#include "desuperheater/desup_tables.h"
#include "desuperheater/f_desup.h"
#include "desuperheater/f_desup_parts.h"
#include "desuperheater/internal_results_d.h"
#include "desuperheater/result_record_d.h"
#include "frame/f_save_open.h"
#include "frame/message.h"
#include "frame/program_state.h"
#include "frame/result_list.h"
#include "frame/result_ordering.h"
#include "frame/warning_texts.h"
#include "rating/busy_status.h"
#include "rating/notice.h"
#include "rating/print_hand_off.h"
#include "rating/series_choice.h"

namespace desuperheater {

using namespace fdesup;

namespace {

// The desuperheater's entry of the application codes (4).
constexpr size_t kDesupApplication = 3;

}  // namespace

// Collects what a series run needs from three places: the kept values, the window's controls and
// the program state. The physical quantities come from values_ in the modules' units, so the
// rounding or unit system of the boxes does not reach the rating; the concentration and the nozzle
// entries travel as text.
DesupInputs FDesup::ReadInputs() const {
    DesupInputs in;
    // The cast assigns just the DesupValues base part, leaving the other fields of in to the lines
    // below.
    static_cast<DesupValues&>(in) = values_;
    in.sConfigCode = sConfigCode;
    rating::ReadSeriesChoice(in, cboFlow, cboTubeMat, cboSeries, cboModel);
    in.brineCode = BrineCode();
    in.sConcentration = S(txtBrine[1]->text());
    in.refrigerantCode = RefrigerantCode();
    in.corrIndex = cboCorr->currentIndex();
    in.lngCorrRefCode = g.glngDesupCorrRefCode;
    in.sDin = S(txtDin->text());
    in.sDout = S(txtDout->text());
    in.sNConn = S(txtNConn->text());
    in.tUserFluid = tUserFluid;
    in.sApprovalVersion = sApprovalVersion;
    in.rndMode = g.gboRnDVersion;
    in.productsVersion = g.giProductsVersion;
    in.calcParameter = g.gsngDesupCalcParameters[1];
    in.customerCodes = g.gsDesupCustomerWarnings;
    return in;
}

DesupRunRequest FDesup::ReadRunRequest() const {
    DesupRunRequest r;
    r.inputs = ReadInputs();
    r.sRefrigerant = S(cboRef->currentText());
    r.sBrine = S(cboBrine->currentText());
    r.modelCount = cboModel->count();
    // Both rows share one numbering, 0 to 5 for txtBrine and 6 to 11 for txtRef, which the
    // focusBox of a verdict uses as well.
    for (size_t i = 0; i < 6; ++i) {
        r.texts[i] = S(txtBrine[i]->text());
        r.texts[6 + i] = S(txtRef[i]->text());
    }
    r.concentrationEnabled = txtBrine[1]->isEnabled();
    // isHidden() reports an explicit hide, whereas isVisible() would also be false while a parent
    // window is not shown.
    r.refFoulingShown = txtRef[5]->isEnabled() && !txtRef[5]->isHidden();
    r.storedCheckValues = g.gsngDesupCheckValues;
    r.unitSystem = g.giUnitSystem;
    return r;
}

// Takes over the balanced values, then rewrites the boxes the balance filled. An index of 0 means
// nothing was computed on that side; brineBox 4, for example, refreshes txtBrine[4], the outlet
// temperature.
void FDesup::ShowBalance(const DesupRunVerdict& v) {
    balance_ = v.balance;
    values_ = v.values;
    if (balance_.capacity > 0) ShowValue(txtBrine[0], BrineBox(0), g.giUnitSystem);
    if (balance_.brineBox > 0)
        ShowValue(txtBrine[static_cast<size_t>(balance_.brineBox)], BrineBox(balance_.brineBox),
                  g.giUnitSystem);
    if (balance_.refBox > 0)
        ShowValue(txtRef[static_cast<size_t>(balance_.refBox)], RefBox(balance_.refBox), g.giUnitSystem);
}

void FDesup::cmdCalculate_Click() {
    RunCalculation(FailureReport::Bare, [this](rating::BusyStatus& scope) {
        ClearResults();
        const rating::NoticeSink notify = rating::ShowingSink();
        DesupRunRequest request = ReadRunRequest();
        DesupRunVerdict v = CheckBeforeBalance_D(request, objCalcModule, Db(), notify);
        // Keeps the approval texts when the verdict carries check values, then tells whether the
        // run may go on. A refusal with a box moves the focus there: focusBox 8 is txtRef[2]. A
        // negative focusBox leaves the focus alone.
        auto settle = [&](const DesupRunVerdict& verdict) {
            if (!verdict.sngCheckValue.empty()) {
                sApprovalVersion = verdict.sApprovalVersion;
                sApprovalMessage = verdict.sApprovalMessage;
            }
            if (verdict.ok || verdict.focusBox < 0) return verdict.ok;
            FocusBox(verdict.focusBox < 6 ? txtBrine[static_cast<size_t>(verdict.focusBox)]
                                          : txtRef[static_cast<size_t>(verdict.focusBox - 6)]);
            return false;
        };
        if (!settle(v)) return;
        const DesupRunVerdict balanced = CalculateThermalBalance_D(request, objCalcModule, notify);
        if (!balanced.ok) return;
        ShowBalance(balanced);
        // The request is read again because ShowBalance has changed the kept values and the boxes;
        // the old one still describes the entries before the balance.
        request = ReadRunRequest();
        // The first verdict goes in as an argument and is then replaced by the second, whose check
        // values the series run uses.
        if (!settle(v = CheckAfterBalance_D(request, v, balanced.balance, Db(), notify))) return;

        scope.showBusy();
        // Read after settle, so that sApprovalVersion is the one the last check stored.
        DesupInputs in = ReadInputs();
        in.sngCheckValue = v.sngCheckValue;
        DesupRunResult run =
            RunDesupSeries(in, objCalcModule, Db(), ShowingHooks<DesupRunHooks>(scope, notify));
        KeepRunRecords(std::move(run.records), run.calculated, run.listed);
    });
}

bool FDesup::IsWarningShown(const std::string& warning, int16_t status) const {
    return IsWarningShown_D(warning, status, g.gboRnDVersion, g.gsDesupCustomerWarnings);
}

rating::PrintChoices FDesup::PrintChoicesNow() const {
    return ListChoices(cboRef, cboBrine, cboTubeMat, tUserFluid, g.giApplicationCode[kDesupApplication]);
}

bool FDesup::SaveInternalResults(const std::string& path) {
    return frame::Guarded("SaveInternalResults_D", kForm, [&] { SaveInternalResults_D(mtResults, path); });
}

}  // namespace desuperheater
