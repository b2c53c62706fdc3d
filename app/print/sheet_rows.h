// The data table of a data sheet written as a row table: each row is a label key (or several,
// joined " / "), a value cell, a unit cell, the marks set after it is added (table-cell setting
// 25 bold, 26 italic) and the condition under which it is printed.  A sheet lists its rows once
// as data and SheetTable writes them through MakeTableRow, so the same table serves the document
// and a test that walks the sheet's label keys against the translation files.
//
//   const SheetContext ctx{rec, dict, "GenerateDoc_CondOut"};
//   SheetTable table(doc, ctx, "<+1.5cm|<+7 cm|<+5 cm|<+3 cm");
//   table.start();
//   table.add({Row("Series", TextCells(FieldText(&frame::tResultRecord::sSeries))),
//              Row("Margin", TextCells(FieldText(&frame::tResultRecord::sMargin), FixedText("%"))).Bold(),
//              Row("NTubes", TextCells(SlotCountText(154))).When(InternalDetails),
//              Row("Surface", SlotCells(7, frame::kSurface)),
//              Spacer(),
//              Heading("TubeSide")});
//   table.end();
//
// Cells: a data row has an empty indent cell, the label, and then the value and the unit where
// the row has them (a row without a unit cell has three cells); a heading has the indent cell and
// the upper-cased label, marked 25 and 26; a spacer's body is a single blank.  The first row of a
// table starts it, every later one is appended.
//
// Every value and unit cell is computed through CellValue with the sheet's routine: a type
// mismatch prints "-" in that cell alone, any other error stops the sheet (RunReportGenerator).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "frame/types.h"
#include "frame/warning_texts.h"
#include "print/report_document.h"

namespace print {

// What the cells of a sheet are computed from: the record printed, the printout dictionary and
// the routine name of the sheet's messages.
struct SheetContext {
    const frame::tResultRecord& rec;
    const frame::TranslationDictionary& dict;
    std::string routine;
};

using SheetText = std::function<std::string(const SheetContext&)>;
using SheetTest = std::function<bool(const SheetContext&)>;

// The value and the unit cell of a data row; an empty function leaves the cell out.
struct SheetCells {
    SheetText value;
    SheetText unit;
};

struct SheetRow {
    enum Kind { Data, Heading, Spacer };
    Kind kind = Data;
    std::vector<std::string> labelKeys;  // Data: joined " / "; Heading: one key, upper-cased
    SheetCells cells;
    bool bold = false;    // setting 25 on the row after it is added
    bool italic = false;  // setting 26
    SheetTest when;       // empty: always printed

    SheetRow Bold() const;
    SheetRow Italic() const;
    SheetRow When(SheetTest test) const;
};

// A data row: indent cell, label, and the cells given.
SheetRow Row(const std::string& labelKey, SheetCells cells = {});
// The same with the labels of several keys joined " / " ("NTubes / LTubes").
SheetRow JoinedLabelRow(std::vector<std::string> labelKeys, SheetCells cells);
// A side heading: indent cell and the upper-cased label, marked 25 then 26.
SheetRow Heading(const std::string& labelKey);
// A row whose body is a single blank.
SheetRow Spacer();

// Appends rows to a row table.
void AppendRows(std::vector<SheetRow>& rows, const std::vector<SheetRow>& more);

// ---- cells ----
// A result slot in the user's units and display format of the quantity, beside its unit label.
SheetCells SlotCells(int slot, int16_t quantity);
// Any value, with a unit cell or none.
SheetCells TextCells(SheetText value, SheetText unit = {});
// Value cells.
SheetText SlotText(int slot, int16_t quantity);
// Two slots of one quantity, each converted and formatted on its own, joined by the separator.
SheetText SlotPairText(int first, int second, int16_t quantity, const std::string& separator);
// A slot converted for the quantity but formatted with a fixed pattern ("0.0"); unset: "-".
SheetText SlotPatternText(int slot, int16_t quantity, const std::string& pattern);
// A count, not converted, formatted "0"; unset: "-".
SheetText SlotCountText(int slot);
// A text field of the record, printed as it stands.
SheetText FieldText(std::string frame::tResultRecord::*field);
// A fixed text ("%", "-").
SheetText FixedText(const std::string& text);
// The unit label of a quantity in the user's unit system.
SheetText UnitText(int16_t quantity);
// The slot holds the unset marker (at or below frame::kUnsetThreshold); a slot outside the
// results raises subscript (9).
bool SlotUnset(const frame::tResultRecord& rec, int slot);
// Slot k of the results; a slot outside them raises subscript (9).
float SlotValue(const frame::tResultRecord& rec, int slot);

// ---- conditions ----
// The rows and lines for internal use (gboPrintInternalDetails).
bool InternalDetails(const SheetContext& ctx);
// The slot's raw value is above the limit (strict); an unset value is never above.
SheetTest SlotAbove(int slot, float limit);

// The frame of a data sheet: gboPrintInternalDetails set as every sheet sets it at entry, then the
// body run under the generator's error scheme (RunReportGenerator) with the sheet's context for
// the record given.  True when the body ran through.
bool RunSheet(const frame::tResultRecord& rec, const frame::TranslationDictionary& dict,
              const std::string& routine, const std::function<void(const SheetContext&)>& body);

// Writes rows into one table of the document.
class SheetTable {
  public:
    SheetTable(ReportDocument& doc, const SheetContext& ctx, std::string format);

    // Font size 10, bold off, start a table with border 0.
    void start();
    // Adds the row when its condition holds; the first row added starts the table body.
    void add(const SheetRow& row);
    void add(const std::vector<SheetRow>& rows);
    // Adds a row of cells as they stand, marked as asked.
    void addCells(const TableRow& cells, bool bold = false, bool italic = false);
    // Ends the table and adds one empty line.
    void end();

    const std::string& format() const { return format_; }
    const SheetContext& context() const { return ctx_; }
    ReportDocument& document() { return doc_; }

  private:
    ReportDocument& doc_;
    SheetContext ctx_;
    std::string format_;
    bool started_ = false;
};

// The label text of a row: the dictionary texts of its keys joined " / ".
std::string RowLabel(const SheetRow& row, const frame::TranslationDictionary& dict);
// The cells SheetTable writes for a data row or heading (a spacer: one blank).
TableRow RowCells(const SheetRow& row, const SheetContext& ctx);

}  // namespace print
