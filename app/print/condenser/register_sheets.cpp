/*
 * Hands the three generators to the report dispatch, as the tests do before installing the print
 * dialog.
 */
#include "print/condenser/condenser_sheets.h"

namespace print::cond_sheets {

void RegisterCondenserSheets() {
    SetReportGenerator(ReportSlot::CondOutNEW, GenerateDoc_CondOutNEW);
    SetReportGenerator(ReportSlot::DesupOut, GenerateDoc_DesupOut);
    SetReportGenerator(ReportSlot::CondOut, GenerateDoc_CondOut);
}

}  // namespace print::cond_sheets
