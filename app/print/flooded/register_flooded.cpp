#include "print/flooded/flooded_sheets.h"
#include "print/report_dispatch.h"

namespace print {

void RegisterFloodedSheets() {
    SetReportGenerator(ReportSlot::FloodedEv, [](const ReportCall& c) {
        return GenerateDoc_FloodedEv(c.doc, c.dict, c.boAddDrawing, c.rec, c.imaDraw, c.boSaveToWord);
    });
    SetReportGenerator(ReportSlot::OilHeater, [](const ReportCall& c) {
        return GenerateDoc_OilHeater(c.doc, c.dict, c.boAddDrawing, c.rec, c.imaDraw, c.boSaveToWord);
    });
}

}  // namespace print
