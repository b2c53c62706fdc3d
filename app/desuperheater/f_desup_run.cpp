// FDesup: the rating run behind CALCULATE, the result list, the Warnings and Print buttons and the
// internal-results export.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "calc/status.h"
#include "condenser/result_rows.h"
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
#include "rating/notice.h"
#include "rating/print_hand_off.h"
#include "rating/series_run.h"

namespace desuperheater {

using namespace fdesup;

namespace {

// The desuperheater's entry of the application codes (4).
constexpr size_t kDesupApplication = 3;

}  // namespace

DesupInputs FDesup::ReadInputs() const {
    DesupInputs in;
    static_cast<DesupValues&>(in) = values_;
    in.sConfigCode = sConfigCode;
    in.flowIndex = cboFlow->currentIndex();
    in.sTubeMaterial = S(cboTubeMat->currentText());
    in.sSeries = S(cboSeries->currentText());
    in.modelIndex = cboModel->currentIndex();
    in.sModel = S(cboModel->currentText());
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
    for (size_t i = 0; i < 6; ++i) {
        r.texts[i] = S(txtBrine[i]->text());
        r.texts[6 + i] = S(txtRef[i]->text());
    }
    r.concentrationEnabled = txtBrine[1]->isEnabled();
    r.refFoulingShown = txtRef[5]->isEnabled() && !txtRef[5]->isHidden();
    r.storedCheckValues = g.gsngDesupCheckValues;
    r.unitSystem = g.giUnitSystem;
    return r;
}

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
    if (!ModuleReady("cmdCalculate_Click")) return;
    rating::RunScope scope(boCalculating, LabCounter);
    try {
        ClearResults();
        const rating::NoticeSink notify = rating::ShowingSink();
        DesupRunRequest request = ReadRunRequest();
        DesupRunVerdict v = CheckBeforeBalance_D(request, objCalcModule, Db(), notify);
        auto settle = [&](const DesupRunVerdict& verdict) {
            if (!verdict.sngCheckValue.empty()) {
                sApprovalVersion = verdict.sApprovalVersion;
                sApprovalMessage = verdict.sApprovalMessage;
            }
            if (verdict.ok || verdict.focusBox < 0) return verdict.ok;
            QLineEdit* box = verdict.focusBox < 6 ? txtBrine[static_cast<size_t>(verdict.focusBox)]
                                                  : txtRef[static_cast<size_t>(verdict.focusBox - 6)];
            if (box->isVisible()) box->setFocus();
            return false;
        };
        if (!settle(v)) return;
        const DesupRunVerdict balanced = CalculateThermalBalance_D(request, objCalcModule, notify);
        if (!balanced.ok) return;
        ShowBalance(balanced);
        request = ReadRunRequest();
        if (!settle(v = CheckAfterBalance_D(request, v, Db(), notify))) return;

        scope.startModels();
        DesupInputs in = ReadInputs();
        in.sngCheckValue = v.sngCheckValue;
        DesupRunHooks hooks;
        hooks.notify = notify;
        hooks.progress = [&scope](const std::string& model) { scope.showModel(model); };
        DesupRunResult run = RunDesupSeries(in, objCalcModule, Db(), hooks);
        boResultsShown = run.calculated;
        tResults = std::move(run.records);
        if (tResults.empty()) tResults.assign(1, frame::tResultRecord());
        if (run.listed) ShowResult();
    } catch (const std::exception&) {
        boResultsShown = false;
        frame::ReportError(basic::currentErrorInfo(), {});
    }
}

void FDesup::ShowResult() {
    frame::Guarded("ShowResult", [this] {
        const int16_t remembered = iSelectedResult;
        if (!condenser::ListResults(lstResult, DesupResultColumns(), tResults)) return;
        iSelectedResult = boUpdatingUnits ? remembered : frame::FindBestResult(tResults, 68, false);
        lstResult->selectRow(iSelectedResult);
        LabCounter->setText(Q(tResults[static_cast<size_t>(iSelectedResult)].sModel));
    });
}

void FDesup::lstResult_ItemClick(int row) {
    frame::Guarded("lstResult_ItemClick", kForm, [this, row] {
        if (row < 0 || static_cast<size_t>(row) >= tResults.size()) return;
        iSelectedResult = static_cast<int16_t>(row);
        const frame::tResultRecord& r = tResults[static_cast<size_t>(row)];
        cmdMsg->setEnabled(!r.sWarnings.empty() && !r.sWarnings.front().empty());
        LabCounter->setText(Q(r.sModel));
    });
}

void FDesup::cmdMsg_Click() {
    frame::Guarded("cmdMsg_Click", kForm, [this] {
        if (lstResult->rowCount() == 0) return;
        frame::tResultRecord& r = tResults.at(static_cast<size_t>(iSelectedResult));
        if (r.lngErrCode == 0 || r.lngErrCode == calc::kBlocking) frame::GetMessage(r.sErrText, r.sWarnings);
        if (r.sWarnings.empty() || r.sWarnings.front().empty()) return;
        std::string message;
        for (const std::string& warning : r.sWarnings)
            if (IsWarningShown_D(warning, r.iStatus, g.gboRnDVersion, g.gsDesupCustomerWarnings))
                message += warning + frame::kCrLf;
        if (!message.empty()) frame::ShowMessage(0, message, "Warnings about model " + r.sModel);
    });
}

void FDesup::cmdPrint_Click() {
    frame::Guarded("cmdPrint_Click", kForm, [this] {
        if (rating::RefusePrinting(lstResult->rowCount() == 0, tResults, iSelectedResult)) return;
        SetPrintData();
        rating::OpenPrintDialog();
    });
}

void FDesup::SetPrintData() {
    rating::PrintChoices c;
    c.sRefrigerant = S(cboRef->currentText());
    c.sBrine = S(cboBrine->currentText());
    c.tOtherFluid = tUserFluid;
    c.sTubeMaterial = S(cboTubeMat->currentText());
    c.iApplicationCode = g.giApplicationCode[kDesupApplication];
    rating::SetPrintData(tResults.at(static_cast<size_t>(iSelectedResult)), c);
}

void FDesup::cmdSave_Click() {
    frame::Guarded("cmdSave_Click", kForm, [this] {
        if (lstResult->rowCount() == 0) return;
        rating::SaveFromButton(this, cmdSave, sJobFolder,
                               [this](const std::string& path) { SaveInternalResults(path); });
    });
}

bool FDesup::SaveInternalResults(const std::string& path) {
    return frame::Guarded("SaveInternalResults_D", kForm, [&] { SaveInternalResults_D(tResults, path); });
}

}  // namespace desuperheater
