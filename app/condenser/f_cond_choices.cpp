// The condenser window's choices: passes, secondary fluid, tube material, series, model,
// refrigerant, corrections and nozzles, with the caption and the derived temperatures.
#include "condenser/f_cond.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

#include "basic/number_text.h"
#include "basic/rounding.h"
#include "calc/status.h"
#include "condenser/check_values.h"
#include "condenser/combo_fillers.h"
#include "condenser/condenser_queries.h"
#include "condenser/condenser_run.h"
#include "condenser/condenser_tables.h"
#include "condenser/f_cond_parts.h"
#include "condenser/input_checks.h"
#include "condenser/model_inputs.h"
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
#include "frame/result_ordering.h"
#include "frame/ui_sink.h"
#include "frame/unit_conversion.h"
#include "frame/warning_texts.h"
#include "frame/window_registry.h"
#include "frame/window_routines.h"
#include "rating/capacity_range.h"
#include "rating/chosen_fluid.h"
#include "rating/design_temperature.h"
#include "rating/fouling_advice.h"
#include "rating/notice.h"
#include "rating/series_run.h"
#include "rating/warning_filter.h"

namespace condenser {

using namespace fcond;

// ---------------------------------------------------------------------------------------------
// Choices

const frame::tFluidEntry& FCond::BrineEntry() const {
    return rating::ChosenFluid(g.gtCondBrines, cboBrine->currentIndex());
}

// The fluid codes travel as the lists' item data.
float FCond::BrineCode() const {
    if (cboBrine->currentIndex() < 0) basic::raise(basic::err::Subscript);
    return cboBrine->currentData().toFloat();
}

float FCond::RefrigerantCode() const {
    if (cboRef->currentIndex() < 0) basic::raise(basic::err::Subscript);
    return cboRef->currentData().toFloat();
}

void FCond::ClearResults() {
    const int option = SelectedOption();
    if (option >= 0) txtBrine[static_cast<size_t>(option)]->clear();
    ClearList();
}

void FCond::ClearBrineBoxes() {
    for (QLineEdit* box : txtBrine) box->clear();
}

void FCond::ClearRefBoxes() {
    for (QLineEdit* box : txtRef) box->clear();
}

void FCond::cboConfiguration_Click() {
    frame::Guarded("cboConfiguration_Click", kForm, [this] {
        const QString model = cboModel->currentText();
        auto number = [](QLineEdit* box) {
            double v = 0;
            return frame::ParseLocalNumber(S(box->text()), v) ? v : 0.0;
        };
        const float din = static_cast<float>(number(txtDin));
        const float dout = static_cast<float>(number(txtDout));
        const int16_t nin = basic::CInt(number(txtNConnIn));
        const int16_t nout = basic::CInt(number(txtNConnOut));
        msCfgCode = frame::GetPassesCode_C(static_cast<int16_t>(cboConfiguration->currentIndex()));
        if (mboLoading) return;
        FillComboTubeMaterials_C(Db(), msCfgCode, BrineCode(), cboTubeMat, cboSeries, cboModel, events_.get(),
                                 rating::ShowingSink());
        ClearResults();
        if (cboModel->currentText() != model) return;
        if (din > 0) txtDin->setText(Q(frame::LocalNumberText(din)));
        if (nin > 0) txtNConnIn->setText(QString::number(nin));
        if (dout > 0) txtDout->setText(Q(frame::LocalNumberText(dout)));
        if (nout > 0) txtNConnOut->setText(QString::number(nout));
    });
}

void FCond::cboBrine_Click() {
    frame::Guarded("cboBrine_Click", kForm, [this] {
        const frame::tFluidEntry& entry = BrineEntry();
        frame::EnableLimitedText(entry, txtBrine[1]);
        const float code = entry.sngCode;
        if (code != kUserFluid) {
            mtOtherFluid.boOK = false;
        } else if (!mboImporting) {
            frame::WaitCursor hourglass;
            EditOtherFluid();
        }
        ClearResults();
        UpdateCaption();
        if (mboLoading) return;
        FillComboTubeMaterials_C(Db(), msCfgCode, code, cboTubeMat, cboSeries, cboModel, events_.get(),
                                 rating::ShowingSink());
        if (code > 10000) {
            for (int i = 0; i < cboSeries->count(); ++i) {
                if (cboSeries->itemText(i) != "VKB") continue;
                if (cboSeries->currentIndex() != i) events_->setComboIndex(cboSeries, i);
                break;
            }
        }
        if (const auto advised =
                rating::ChosenFluidFouling(code, S(txtBrine[5]->text()), g.giUnitSystem, miUnitError)) {
            txtBrine[5]->setText(Q(*advised));
            txtBrine_LostFocus(5);
        }
    });
}

void FCond::cboTubeMat_Click() {
    frame::Guarded("cboTubeMat_Click", kForm, [this] { RefreshComboSeries(); });
}

void FCond::RefreshComboSeries() {
    const float code = GetQueryBrineCode_C(BrineCode());
    frame::RecordSet rs;
    if (!GetSeries_C(Db(), rs, msCfgCode, code, S(cboTubeMat->currentText()), rating::ShowingSink())) return;
    if (rs.recordCount() > 0) {
        frame::FillComboFromRecordset(rs, QStringLiteral("QRANGE"), cboQRange, QString(), false);
        msQRangeList.clear();
        for (int i = 0; i < cboQRange->count(); ++i) msQRangeList.push_back(S(cboQRange->itemText(i)));
        FillCapacityRangeCombo(-1, g.giUnitSystem);
        frame::FillComboFromRecordset(rs, QStringLiteral("SERIES"), cboSeries, QString(), false,
                                      events_.get());
        return;
    }
    Say(0, "No available series to calculate!");
    cboSeries->clear();
    cboModel->clear();
}

void FCond::cboSeries_Click() {
    try {
        ClearResults();
        cboQRange->setCurrentIndex(cboSeries->currentIndex() < cboQRange->count() ? cboSeries->currentIndex()
                                                                                  : -1);
        const std::string model = S(cboModel->currentText());
        cboModel->clear();
        frame::RecordSet rs;
        if (GetModels_C(Db(), rs, msCfgCode, S(cboSeries->currentText()), rating::ShowingSink()))
            frame::FillComboFromRecordset(rs, QStringLiteral("MODEL"), cboModel, QStringLiteral("-- ALL --"),
                                          false);
        events_->setComboIndex(cboModel, frame::FindComboItem(cboModel, model));
        ApplySeriesRefrigerantRule();
    } catch (const std::exception&) {
        const basic::ErrorInfo info = basic::currentErrorInfo();
        if (info.number != 380) frame::ReportError(info, "cboSeries_Click", kForm);
    }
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
        chkRefNoz->setEnabled(false);
        mboCustomNozzles = false;
        const std::array<QLineEdit*, 4> boxes = {txtDin, txtDout, txtNConnIn, txtNConnOut};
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
        txtDin->setText(Q(frame::LocalNumberText(basic::Round(double(refin) * 1000, 3))));
        txtNConnIn->setText("1");
        const int n = nozzleCfg == 2 || nozzleCfg == 3 ? 2 : 1;
        txtNConnOut->setText(QString::number(n));
        const float dout = static_cast<float>(basic::Round(double(refout) * 1000 / std::sqrt(double(n)), 3));
        txtDout->setText(Q(frame::LocalNumberText(dout)));
        for (QLineEdit* box : boxes) box->setEnabled(false);
        chkRefNoz->setEnabled(true);
    });
}

void FCond::chkRefNoz_Click() {
    for (QLineEdit* box : {txtDin, txtDout, txtNConnIn, txtNConnOut}) box->setEnabled(chkRefNoz->isChecked());
}

void FCond::cboRef_Click() {
    frame::Guarded("cboRef_Click", kForm, [this] {
        ClearResults();
        UpdateTmean();
        UpdateCaption();
    });
}

void FCond::cboCorr_Click() {
    mlngCorrRefCode = -1;
    ClearResults();
    labCorr->clear();
    if (cboCorr->currentIndex() != 3) return;
    const QString prompt = QString("Select which refrigerant is to be considered to get the capacity") +
                           " corrective factors:" + "\r\n" + "81=R134a" + "\r\n" + "1004=R407C" + "\r\n" +
                           "1001=R404A";
    while (true) {
        const std::optional<QString> answer =
            frame::InputBox(prompt, "Select the reference refrigerant", "81");
        double value = 0;
        if (answer && frame::ParseLocalNumber(S(answer->trimmed()), value)) {
            frame::Guarded("cboCorr_Click", kForm, [&] {
                mlngCorrRefCode = basic::CLng(value);
                labCorr->setText(QString::number(mlngCorrRefCode));
            });
            return;
        }
        Say(0, "Please, enter a valid number");
    }
}

void FCond::UpdateCaption() {
    QString model = cboModel->currentText();
    model.remove("--");
    const QString fluid = mtOtherFluid.boOK ? Q(mtOtherFluid.sName) : cboBrine->currentText();
    const QString conc = txtBrine[1]->text();
    setWindowTitle("Condenser: " + model + " [" + cboConfiguration->currentText() + "]" + " -  Fluids:  " +
                   cboRef->currentText() + "  /  " + fluid + " " + conc + (conc.isEmpty() ? "" : "%"));
}

void FCond::ApplySeriesRefrigerantRule() {
    if (Upper(S(cboSeries->currentText())) == "LUMAR") {
        const int index = frame::FindComboItem(cboRef, "R134a");
        if (cboRef->currentIndex() != index) events_->setComboIndex(cboRef, index);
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
        const MeanTemperatures t = CalculateMeanTemperatures(
            objCalcModule, RefrigerantCode(), S(txtRef[1]->text()), g.giUnitSystem, rating::ShowingSink());
        if (t.outcome == MeanTemperatures::NoDew) {
            txtRef[4]->clear();
            txtRef[5]->clear();
        }
        if (t.outcome != MeanTemperatures::Computed) return;
        values_.msngTbubble = t.bubble;
        values_.msngTmean = t.mean;
        txtRef[4]->setText(
            Q(rating::ShownText(t.bubble, RefValueBox(4).definition, g.giUnitSystem, miUnitError)));
        txtRef[5]->setText(
            Q(rating::ShownText(t.mean, RefValueBox(5).definition, g.giUnitSystem, miUnitError)));
    });
}

}  // namespace condenser
