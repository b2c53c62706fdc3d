/*
 * Hands both sheet generators to the report dispatch, which finds them by slot.
 */
#include "print/flooded/flooded_sheets.h"
#include "print/report_dispatch.h"

namespace print {

void RegisterFloodedSheets() {
    SetReportGenerator(ReportSlot::FloodedEv, GenerateDoc_FloodedEv);
    SetReportGenerator(ReportSlot::OilHeater, GenerateDoc_OilHeater);
}

}  // namespace print
