// The data sheets of a flooded evaporator (application code 6) and of an oil heater (code 5),
// each a report generator of the preview's dispatch that builds the whole document in one call
// (from the call's record; the second record is not used), and their registration.
//
// The flooded-evaporator sheet prints its labels from the chosen translation file and its numbers
// in the user's unit system.  The oil-heater sheet is English only (the print dialog always gives
// it steng.txt) and prints its numbers in fixed units and patterns whatever unit system is chosen.
//
// Each answers whether it ran through and ended its document; on an error other than a type
// mismatch it shows the message, stops and gives false, so nothing is printed or saved.
#pragma once

#include <string>
#include <vector>

#include "print/report_dispatch.h"
#include "print/sheet_rows.h"

namespace print {

bool GenerateDoc_FloodedEv(const ReportCall& call);
bool GenerateDoc_OilHeater(const ReportCall& call);

// Fills the dispatch slots of codes 6 and 5.
void RegisterFloodedSheets();

// The row tables of the sheets, for the tests that walk their label keys: the flooded sheet's
// rows before the connection rows, and the oil heater's rows for a condensing tube side or not.
std::vector<SheetRow> FloodedEvRows();
std::vector<SheetRow> OilHeaterRows(bool condensingTubeSide);

}  // namespace print
