// A data sheet made of one row table and the paragraphs under it, the shape of the condenser,
// desuperheater and evaporator sheets:
//   heading (company block, title, program line, customer table), the row table, the version
//   notes, the record's warnings through a code list, the internal options line, the notes, the
//   end of the document with or without the drawing page.
// Everything runs inside RunSheet: the internal details are set at entry, a type mismatch in a
// cell prints "-" there, any other error stops the sheet and the build fails.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "print/report_dispatch.h"
#include "print/sheet_rows.h"
#include "print/sheet_warnings.h"

namespace print {

struct RowSheet {
    std::string routine;                          // the routine named in the sheet's messages
    std::string titleKey;                         // "CondOut", "DesupOut", "Evap" ...
    std::string tableFormat;                      // "<+1.5cm|<+7 cm|<+5 cm|<+3 cm"
    std::vector<SheetRow> rows;                   // the data table
    std::optional<VersionNoteWalk> versionNotes;  // none: the sheet prints no version notes
    std::vector<std::string> warningCodes;        // the codes a customer may see on this sheet
    bool optionsLine = false;                     // the internal options line under the warnings
};

// Builds the sheet for the call's record; true when it ran through and ended the document.
bool GenerateRowSheet(const ReportCall& call, const RowSheet& sheet);

}  // namespace print
