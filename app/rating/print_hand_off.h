// Handing a rated model to the printing: the check the Print buttons of the rating windows make,
// the options text of the print snapshot, and the one call that opens the print dialog.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "frame/types.h"

namespace rating {

// The message that refuses printing, or an empty text when the selected result may be printed.
// A blocked (status 1) or failed (status 2) rating never reaches a data sheet.
std::string PrintRefusal(bool resultListEmpty, int16_t selectedStatus);

// The Print button's check of the selected record (`selected` in `records`): the refusal shown
// ("WARNING") and true, or false when the record may be printed.
bool RefusePrinting(bool resultListEmpty, const std::vector<frame::tResultRecord>& records, int16_t selected);

// The calculation options of the snapshot: superheating, subcooling, find-dew-temperature ticks,
// the correction index with the reference refrigerant's code, the physical-properties tick,
// for example "1/1/1/1(-1)/0".
std::string PrintOptionsText(int chkSuph, int chkSubc, int chkResult, int corrIndex, int32_t refCorrCode,
                             int chkPhysProp);

// The evaporator window's options: the find-dew-temperature tick, the correction index with the
// reference refrigerant's code and the polynomials tick, in evaporator mode followed by the two
// correction exclusions, for example "1/1(-1)/0/False/False" (heat pump: "1/1(-1)/0").
std::string EvaporatorPrintOptionsText(int chkResult, int corrIndex, int32_t refCorrCode, int chkPoly,
                                       bool evaporatorMode, bool excludeSize, bool excludeLowT);

// What the window shows beside the selected result, copied into the print snapshot.
struct PrintChoices {
    std::string sRefrigerant;  // text of the refrigerant list
    std::string sBrine;        // text of the secondary-fluid list (also for the user-defined fluid)
    frame::tOtherFluidData tOtherFluid;
    std::string sTubeMaterial;  // text of the tube-material list
    int16_t iApplicationCode = 0;
    std::string sOptions;  // PrintOptionsText of the window
    // The evaporator kept by a heat-pump switch for the combined printout, or none.
    const frame::tResultRecord* combinedEvaporator = nullptr;
};

// A whole copy of the selected result with the window's choices over it.
frame::tResultRecord PrintSnapshot(const frame::tResultRecord& selected, const PrintChoices& choices);

// Sets the global print snapshot gtPrintResult (PrintSnapshot) and gboCombinedEvapHP: False, or
// True with the combined evaporator in gtPrintResultEvap when the choices hold one.
void SetPrintData(const frame::tResultRecord& selected, const PrintChoices& choices);

// Opens the print dialog modally for the snapshot the window has just set.  The printing
// installs the dialog with SetPrintDialogCall; until then, and in tests, the call is counted.
void OpenPrintDialog();
void SetPrintDialogCall(std::function<void()> call);  // an empty call: back to counting
int PrintDialogCallCount();

}  // namespace rating
