// Which report generator builds the data sheet of a printout record: one slot per generator, filled
// by the data-sheet components as they register, chosen by the record's application code and the
// print type of the print dialog.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "frame/types.h"
#include "frame/warning_texts.h"
#include "print/report_document.h"

namespace print {

enum class ReportSlot {
    CondOut,     // code 1, legacy condenser sheet
    CondOutNEW,  // code 8
    Evap,        // code 2 (isEvap), code 3 other than the combined type (not isEvap)
    EvapNEW,     // code 7 (isEvap), code 9 other than the combined type (not isEvap)
    Evap_HP,     // code 3, combined type
    Evap_HPNEW,  // code 9, combined type
    DesupOut,    // code 4
    OilHeater,   // code 5
    FloodedEv,   // code 6
};

// What a generator receives: the document, the dictionary, the record (for the combined sheet the
// heat-pump record, with the evaporator record in rec2), the evaporator flag of the evaporator
// sheets and the preview's drawing and word-processor choices.
struct ReportCall {
    ReportDocument& doc;
    const frame::TranslationDictionary& dict;
    const frame::tResultRecord& rec;
    const frame::tResultRecord& rec2;
    bool isEvap;
    bool boAddDrawing;
    const Picture& imaDraw;
    bool boSaveToWord;
};

// A generator answers whether it ran through and ended its document.
using ReportGenerator = std::function<bool(const ReportCall&)>;
// Fills a slot; an empty generator empties it again.
void SetReportGenerator(ReportSlot slot, ReportGenerator generator);

struct DispatchChoice {
    ReportSlot slot;
    bool isEvap = false;
};
// The slot of an application code and print type; nothing for a code outside the table.
std::optional<DispatchChoice> DispatchReport(int16_t code, int printType);

// Runs the generator the record's code and the print type select.  A code outside the table shows
// "The application flag <code> is not valid..." and an empty slot says that no data sheet is
// available; both build nothing.  True when a generator ran and ended its document.
bool ShowReport(ReportDocument& doc, const frame::TranslationDictionary& dict,
                const frame::tResultRecord& rec, const frame::tResultRecord& rec2, int printType,
                bool boAddDrawing, const Picture& imaDraw, bool boSaveToWord);

}  // namespace print
