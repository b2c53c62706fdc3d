// The combined data sheets of one exchanger rated twice: the evaporator result the evaporator
// window kept when the user switched the model to heat-pump mode, and the heat-pump result, side
// by side in one six-column table.  GenerateDoc_Evap_HPNEW is the current sheet (application
// code 9), GenerateDoc_Evap_HP the older one (code 3); both are the same steps with their own
// layouts:
//
//   page header, title "EvapAndHP", program line, customer table, general table (heat-pump
//   record), data table: evaporator section (kept record), heat-pump section, closing rows
//   (flow limit, volumes, connections); version notes, "[E] " and "[HP] " warnings, notes, the
//   drawing page when asked for, the end of the document.
#pragma once

#include "print/report_dispatch.h"

namespace print::combined {

bool GenerateDoc_Evap_HPNEW(const ReportCall& call);
bool GenerateDoc_Evap_HP(const ReportCall& call);

// Fills the report slots Evap_HPNEW and Evap_HP.
void RegisterCombinedSheets();

}  // namespace print::combined
