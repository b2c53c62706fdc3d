// The data sheets of the condenser and desuperheater ratings, each a report generator of the
// print preview's dispatch:
//   GenerateDoc_CondOutNEW  application code 8, the condenser window's results;
//   GenerateDoc_DesupOut    code 4, the desuperheater window's results;
//   GenerateDoc_CondOut     code 1, the older condenser results (no window sets this code).
// Each lays out the whole document (heading, one data table, warnings, notes, drawing page) on
// the preview's document from the preview's copy of the record; the record itself is not changed.
// A generator answers whether it ran through and ended its document: any error but a type
// mismatch in a cell stops it (its message shown) and nothing may be printed or saved.
#pragma once

#include <vector>

#include "print/report_dispatch.h"
#include "print/sheet_rows.h"

namespace print::cond_sheets {

bool GenerateDoc_CondOutNEW(const ReportCall& call);
bool GenerateDoc_DesupOut(const ReportCall& call);
bool GenerateDoc_CondOut(const ReportCall& call);

// Puts the three generators into their dispatch slots.
void RegisterCondenserSheets();

// The data table of each sheet, in order (conditions included), as the sheet writes it.
std::vector<SheetRow> CondOutNEWRows();
std::vector<SheetRow> DesupOutRows();
std::vector<SheetRow> CondOutRows();

}  // namespace print::cond_sheets
