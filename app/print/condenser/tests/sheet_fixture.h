// Records and program state of the condenser-sheet tests: a condenser result and a
// desuperheater result with every slot the sheets read set to a value whose printed text is
// worked out by hand, the program folder's units table, warning lists and application codes,
// and the sheets in their dispatch slots.
#pragma once

#include <string>

#include "frame/types.h"
#include "frame/warning_texts.h"
#include "print/report_document.h"

namespace condsheettest {

inline constexpr int kSi = 0;
inline constexpr int kUs = 2;

// The program state of a printout (program folder, units, warning lists, codes, the English
// dictionary) with the condenser sheets registered; unit system SI, approval box ticked.
void PrepareSheets(frame::TranslationDictionary& dict);

// A condenser result (application code 8): VKA 323-20, R134a, water 30 -> 35 C, 312.6 kW at a
// margin of 4.2 % (300 kW required), PED category II, no warnings.
frame::tResultRecord CondenserRecord();
// A desuperheater result (code 4): VKA 212-10, R407C, water 40 -> 45 C, 70 kW required.
frame::tResultRecord DesupRecord();

// Builds the record's sheet through the dispatch as the preview does; true when it was
// completed.
bool Build(print::ReportDocument& doc, const frame::TranslationDictionary& dict,
           const frame::tResultRecord& rec, bool boAddDrawing = false, bool boSaveToWord = false);

}  // namespace condsheettest
