// FDesup: the selection lists and what a change of selection sets off, the caption, the
// refrigerant nozzles of a model, the dew temperature and the clearing of stale results.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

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
#include "rating/chosen_fluid.h"
#include "rating/f_other_fluid.h"
#include "rating/fouling_advice.h"
#include "rating/notice.h"

namespace desuperheater {

using namespace fdesup;

namespace {

double NumberOr0(const QLineEdit* box) {
    double v = 0;
    return frame::ParseLocalNumber(S(box->text()), v) ? v : 0.0;
}

}  // namespace

const frame::tFluidEntry& FDesup::BrineEntry() const {
    return rating::ChosenFluid(g.gtDesupBrines, cboBrine->currentIndex());
}

float FDesup::BrineCode() const {
    return BrineEntry().sngCode;
}

float FDesup::RefrigerantCode() const {
    return rating::ChosenFluid(g.gtDesupRefrigerants, cboRef->currentIndex()).sngCode;
}

int32_t FDesup::CorrRefCode() const {
    return g.glngDesupCorrRefCode;
}

void FDesup::ClearResults() {
    // The values the last balance filled in go; the record of them goes first, so the boxes
    // emptied here find nothing more to take back.
    const BalanceCase last = balance_;
    balance_ = {};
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

void FDesup::cboConfiguration_Click() {
    frame::Guarded("cboConfiguration_Click", kForm, [this] {
        const QString model = cboModel->currentText();
        const float din = static_cast<float>(NumberOr0(txtDin));
        const float dout = static_cast<float>(NumberOr0(txtDout));
        const int16_t nconn = basic::CInt(NumberOr0(txtNConn));
        GetPassesCode_D(cboConfiguration->currentIndex(), sConfigCode);
        if (mboLoading) return;
        condenser::FillComboTubeMaterials_C(Db(), sConfigCode, BrineCode(), cboTubeMat, cboSeries, cboModel,
                                            events_.get(), rating::ShowingSink());
        ClearResults();
        // The same model still chosen: the user's nozzles stay.
        if (cboModel->currentText() != model) return;
        if (din > 0) txtDin->setText(Q(frame::LocalNumberText(din)));
        if (dout > 0) txtDout->setText(Q(frame::LocalNumberText(dout)));
        if (nconn > 0) txtNConn->setText(QString::number(nconn));
    });
}

void FDesup::cboBrine_Click() {
    frame::Guarded("cboBrine_Click", kForm, [this] {
        const frame::tFluidEntry& entry = BrineEntry();
        frame::EnableLimitedText(entry, txtBrine[1]);
        const float code = entry.sngCode;
        if (code != kUserFluid) {
            tUserFluid.boOK = false;
        } else if (!mboImporting) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            EditUserFluid();
            QApplication::restoreOverrideCursor();
        }
        ClearResults();
        UpdateCaption();
        if (mboLoading) return;
        condenser::FillComboTubeMaterials_C(Db(), sConfigCode, code, cboTubeMat, cboSeries, cboModel,
                                            events_.get(), rating::ShowingSink());
        if (code > 10000) {
            const int vkb = cboSeries->findText("VKB", Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (vkb >= 0 && cboSeries->currentIndex() != vkb) events_->setComboIndex(cboSeries, vkb);
        }
        if (const auto advised =
                rating::ChosenFluidFouling(code, S(txtBrine[5]->text()), g.giUnitSystem, miUnitError)) {
            txtBrine[5]->setText(Q(*advised));
            txtBrine_LostFocus(5);
        }
    });
}

void FDesup::EditUserFluid() {
    userFluidAsked_ = true;
    rating::AskOtherFluidData(tUserFluid, this);
}

void FDesup::cboTubeMat_Click() {
    frame::Guarded("cboTubeMat_Click", kForm, [this] { RefreshComboSeries(); });
}

void FDesup::RefreshComboSeries() {
    const float code = condenser::GetQueryBrineCode_C(BrineCode());
    frame::RecordSet rs;
    if (!condenser::GetSeries_C(Db(), rs, sConfigCode, code, S(cboTubeMat->currentText()),
                                rating::ShowingSink()))
        return;
    if (rs.recordCount() > 0) {
        frame::FillComboFromRecordset(rs, QStringLiteral("QRANGE"), cboQRange, QString(), false);
        sQRangeList.clear();
        for (int i = 0; i < cboQRange->count(); ++i) sQRangeList.push_back(S(cboQRange->itemText(i)));
        FillCapacityRangeCombo(-1, g.giUnitSystem);
        frame::FillComboFromRecordset(rs, QStringLiteral("SERIES"), cboSeries, QString(), false,
                                      events_.get());
        return;
    }
    frame::ShowMessage(0, "No available series to calculate!", "Warning!");
    cboSeries->clear();
    cboModel->clear();
}

void FDesup::FillCapacityRangeCombo(int16_t fromColumn, int16_t toColumn) {
    rating::FillCapacityRangeCombo(cboQRange, sQRangeList, fromColumn, toColumn, miUnitError);
}

void FDesup::cboSeries_Click() {
    try {
        ClearResults();
        cboQRange->setCurrentIndex(cboSeries->currentIndex() < cboQRange->count() ? cboSeries->currentIndex()
                                                                                  : -1);
        const std::string model = S(cboModel->currentText());
        cboModel->clear();
        frame::RecordSet rs;
        if (condenser::GetModels_C(Db(), rs, sConfigCode, S(cboSeries->currentText()), rating::ShowingSink()))
            frame::FillComboFromRecordset(rs, QStringLiteral("MODEL"), cboModel, QStringLiteral("-- ALL --"),
                                          false);
        events_->setComboIndex(cboModel, frame::FindComboItem(cboModel, model));
    } catch (const std::exception&) {
        // An index the list cannot take ends the handler without a message.
        const basic::ErrorInfo info = basic::currentErrorInfo();
        if (info.number != 380) frame::ReportError(info, "cboSeries_Click", kForm);
    }
}

void FDesup::cboModel_Click() {
    frame::Guarded("cboModel_Click", kForm, [this] {
        ClearResults();
        UpdateCaption();
        UpdateNozzle(S(cboSeries->currentText()), S(cboModel->currentText()));
    });
}

void FDesup::UpdateNozzle(const std::string& series, const std::string& model) {
    frame::Guarded(property("Tag").toString().toStdString() + "/UpdateNozzle", [&] {
        const std::array<QLineEdit*, 3> boxes = {txtDin, txtDout, txtNConn};
        for (QLineEdit* box : boxes) box->clear();
        if (cboModel->currentIndex() <= 0) return;
        // Without a nozzle record (reported by the query) the boxes stay empty: the model's own
        // nozzles are rated, never a size of 0.
        float refin = -1, refout = -1;
        int16_t nozzleCfg = 0;
        condenser::GetRefNozzle_C(Db(), series, model, refin, refout, nozzleCfg, rating::ShowingSink(),
                                  "GetRefNozzle_D");
        if (refin < 0 || refout < 0) return;
        txtDin->setText(Q(frame::LocalNumberText(basic::Round(double(refin) * 1000, 3))));
        const int n = nozzleCfg == 2 || nozzleCfg == 3 ? 2 : 1;
        txtNConn->setText(QString::number(n));
        txtDout->setText(
            Q(frame::LocalNumberText(basic::Round(double(refout) * 1000 / std::sqrt(double(n)), 3))));
    });
}

void FDesup::cboRef_Click() {
    frame::Guarded("cboRef_Click", kForm, [this] {
        ClearResults();
        UpdateDewTemperature();
        UpdateCaption();
    });
}

void FDesup::UpdateDewTemperature() {
    if (objCalcModule.isNothing()) return;  // the load has reported it
    const DewTemperature dew = UpdateDewTemperature_D(objCalcModule, RefrigerantCode(), S(txtRef[0]->text()),
                                                      g.giUnitSystem, rating::ShowingSink());
    if (dew.outcome == DewTemperature::NoPressure) {
        txtRef[1]->clear();
    } else if (dew.outcome == DewTemperature::Computed) {
        values_.sngDewTemp = dew.value;
        ShowValue(txtRef[1], RefBox(1), g.giUnitSystem);
    }
}

void FDesup::cboCorr_Click() {
    g.glngDesupCorrRefCode = -1;
    ClearResults();
    labCorr->clear();
    if (cboCorr->currentIndex() != 3) return;
    const QString prompt = QString("Select which refrigerant is to be considered to get the capacity") +
                           " corrective factors:" + "\r\n" + "81=R134a" + "\r\n" + "1004=R407C" + "\r\n" +
                           "1001=R404A";
    while (true) {
        const std::optional<QString> answer =
            frame::InputBox(prompt, "Select the reference refrigerant", "79");
        double value = 0;
        if (answer && frame::ParseLocalNumber(S(answer->trimmed()), value)) {
            frame::Guarded("cboCorr_Click", kForm, [&] {
                g.glngDesupCorrRefCode = basic::CLng(value);
                labCorr->setText(QString::number(g.glngDesupCorrRefCode));
            });
            return;
        }
        frame::ShowMessage(0, "Please, enter a valid number", "Warning!");
    }
}

void FDesup::UpdateCaption() {
    QString model = cboModel->currentText();
    model.remove("--");
    const QString fluid = tUserFluid.boOK ? Q(tUserFluid.sName) : cboBrine->currentText();
    const QString conc = txtBrine[1]->text();
    setWindowTitle("Desuperheater (TEST): " + model + " [" + cboConfiguration->currentText() + "]" +
                   " -  Fluids:  " + cboRef->currentText() + "  /  " + fluid + " " + conc +
                   (conc.isEmpty() ? "" : "%"));
}

}  // namespace desuperheater
