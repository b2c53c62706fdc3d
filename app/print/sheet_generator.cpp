/*
 * Runs a sheet described as data through one fixed sequence, from heading and table to notes,
 * warnings and document end, with the warning items split once for both paragraph printers.
 */
#include "print/sheet_generator.h"

#include "print/report_blocks.h"

namespace print {

bool GenerateRowSheet(const ReportCall& c, const RowSheet& sheet) {
    return RunSheet(c.rec, c.dict, sheet.routine, [&](const SheetContext& ctx) {
        const std::vector<std::string> items = WarningItems(c.rec);
        PrintSheetHeading(c.doc, c.dict, c.boSaveToWord, sheet.titleKey);
        SheetTable table(c.doc, ctx, sheet.tableFormat);
        table.start();
        table.add(sheet.rows);
        table.end();
        if (sheet.versionNotes) PrintVersionNotes(c.doc, c.rec, items, c.dict, *sheet.versionNotes);
        PrintRecordWarnings(c.doc, c.rec, items, c.dict, sheet.warningCodes);
        // Follows the warnings because it leaves font size 8 in force, which would shrink them.
        if (sheet.optionsLine) PrintOptionsLine(c.doc, c.rec);
        FinishSheet(c.doc, c.boAddDrawing, c.imaDraw, c.rec, c.dict, c.boSaveToWord);
    });
}

}  // namespace print
