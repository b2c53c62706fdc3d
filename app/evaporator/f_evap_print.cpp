// FEvap: the hand-off of a rated model to the printing, and the heat-pump switch, which keeps the
// selected evaporator for the heat-pump printouts and rates the same model as a heat-pump
// condenser with the evaporator's flow.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "basic/number_text.h"
#include "calc/status.h"
#include "evaporator/f_evap.h"
#include "evaporator/f_evap_support.h"
#include "frame/form_events.h"
#include "frame/list_routines.h"
#include "frame/number_format.h"
#include "frame/program_state.h"
#include "frame/result_list.h"
#include "frame/window_routines.h"
#include "rating/print_hand_off.h"

namespace evaporator {

using namespace window;
using frame::g;

namespace {

// The entries of the application codes: the evaporator (7) and the heat-pump condenser (9).
constexpr size_t kEvaporatorApplication = 6;
constexpr size_t kHeatPumpApplication = 8;

bool Selected(const QListWidget* list, int row) {
    return row < list->count() && list->item(row)->isSelected();
}

}  // namespace

rating::PrintChoices FEvap::PrintChoicesNow() const {
    rating::PrintChoices c =
        ListChoices(cboRef, cboBrine, cboTubeMat, values_.tOtherFluid,
                    g.giApplicationCode[mboEvaporator ? kEvaporatorApplication : kHeatPumpApplication]);
    c.sOptions = rating::EvaporatorPrintOptionsText(
        frame::CheckBoxValue(chkResult), cboCorr->currentIndex(), mlngCorrRefCode,
        frame::CheckBoxValue(chkPoly), mboEvaporator, Selected(lstICorr, 0), Selected(lstICorr, 1));
    // The evaporator kept by this window's switch, whatever another window switched since.
    if (mboCombinedEvapHP) c.combinedEvaporator = &evaporatorForPrint_;
    return c;
}

void FEvap::cmdHP_Click() {
    if (!mboEvaporator || lstResult->rowCount() == 0) return;
    const size_t selected = static_cast<size_t>(miSelectedResult);
    if (selected >= mtResults.size() || mtResults[selected].lngErrCode > 0) return;
    const std::string model = mtResults[selected].sModel;
    double flow = 0;
    frame::ParseLocalNumber(S(txtBrine[2]->text()), flow);
    const QString flowText = Q(frame::LocalNumberText(static_cast<float>(flow)));
    // The evaporator's snapshot becomes the print snapshot and the kept evaporator of the
    // combined printout.
    rating::PrintChoices choices = PrintChoicesNow();
    choices.combinedEvaporator = nullptr;
    evaporatorForPrint_ = rating::PrintSnapshot(mtResults[selected], choices);
    rating::SetPrintData(mtResults[selected], choices);
    g.gtPrintResultEvap = evaporatorForPrint_;
    events_->setComboIndex(cboApp, 1);
    if (cboModel->count() == 0) return;
    const int16_t item = frame::FindComboItem(cboModel, model);
    events_->setComboIndex(cboModel, item < 0 ? 0 : item);
    if (S(cboModel->currentText()) != model) {
        Say(0, "The evaporator " + model +
                   " can't be used as condenser in heat pump applications. Change your input data!");
        return;
    }
    SelectOption(0);
    txtBrine[2]->setText(flowText);
    LostFocus(BoxGroup::Brine, 2);
    mboCombinedEvapHP = true;
}

}  // namespace evaporator
