/*
 * Decides whether a selected result may be printed, writes its options text and copies it into the
 * global print state. A window refuses first, then sets the data, then opens the dialog: the
 * opening call takes no record, so the snapshot must already be in place. The installed dialog
 * call and its counter last for the whole program.
 */
#include "rating/print_hand_off.h"

#include "frame/message.h"
#include "frame/program_state.h"

namespace rating {

namespace {

// Built on first use, so a call installed during static initialization finds it ready.
std::function<void()>& PrintDialogCall() {
    static std::function<void()> call;
    return call;
}

int& CallCount() {
    static int count = 0;
    return count;
}

}  // namespace

std::string PrintRefusal(bool resultListEmpty, int16_t selectedStatus) {
    if (resultListEmpty) return "You must do a calculation before printing!";
    if (selectedStatus == 1 || selectedStatus == 2)
        return "This result can't be printed: click on the Warning button to see why!";
    return {};
}

bool RefusePrinting(bool resultListEmpty, const std::vector<frame::tResultRecord>& records,
                    int16_t selected) {
    // A negative selection would turn into a huge index, so its sign is tested as well; without a
    // readable record the status is 0, and an empty list is refused by its own flag.
    const auto index = static_cast<size_t>(selected);
    const int16_t status =
        resultListEmpty || selected < 0 || index >= records.size() ? 0 : records[index].iStatus;
    const std::string refusal = PrintRefusal(resultListEmpty, status);
    if (refusal.empty()) return false;
    frame::ShowMessage(0, refusal, "WARNING");
    return true;
}

std::string PrintOptionsText(int chkSuph, int chkSubc, int chkResult, int corrIndex, int32_t refCorrCode,
                             int chkPhysProp) {
    return std::to_string(chkSuph) + "/" + std::to_string(chkSubc) + "/" + std::to_string(chkResult) + "/" +
           std::to_string(corrIndex) + "(" + std::to_string(refCorrCode) + ")/" + std::to_string(chkPhysProp);
}

std::string EvaporatorPrintOptionsText(int chkResult, int corrIndex, int32_t refCorrCode, int chkPoly,
                                       bool evaporatorMode, bool excludeSize, bool excludeLowT) {
    std::string text = std::to_string(chkResult) + "/" + std::to_string(corrIndex) + "(" +
                       std::to_string(refCorrCode) + ")/" + std::to_string(chkPoly);
    // Written as words because std::to_string would give 1 and 0.
    if (evaporatorMode)
        text += std::string("/") + (excludeSize ? "True" : "False") + "/" + (excludeLowT ? "True" : "False");
    return text;
}

frame::tResultRecord PrintSnapshot(const frame::tResultRecord& selected, const PrintChoices& choices) {
    frame::tResultRecord snapshot = selected;
    snapshot.sRefrigerant = choices.sRefrigerant;
    snapshot.sBrine = choices.sBrine;
    snapshot.tOtherFluid = choices.tOtherFluid;
    snapshot.sTubeMaterial = choices.sTubeMaterial;
    snapshot.iApplicationCode = choices.iApplicationCode;
    snapshot.sOptions = choices.sOptions;
    return snapshot;
}

void SetPrintData(const frame::tResultRecord& selected, const PrintChoices& choices) {
    frame::g.gtPrintResult = PrintSnapshot(selected, choices);
    frame::g.gboCombinedEvapHP = choices.combinedEvaporator != nullptr;
    // Without a combined evaporator the earlier record stays in the global, so gboCombinedEvapHP
    // must be read before it.
    if (choices.combinedEvaporator) frame::g.gtPrintResultEvap = *choices.combinedEvaporator;
}

void OpenPrintDialog() {
    // Counted whether or not a dialog is installed, and never reset.
    ++CallCount();
    if (PrintDialogCall()) PrintDialogCall()();
}

void SetPrintDialogCall(std::function<void()> call) {
    PrintDialogCall() = std::move(call);
}

int PrintDialogCallCount() {
    return CallCount();
}

}  // namespace rating
