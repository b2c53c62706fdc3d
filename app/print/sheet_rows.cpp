/*
 * Turns rows held as data into table cells. The builders only store label keys and functions;
 * nothing is read from a record until SheetTable::add tests a row's condition and RowCells calls
 * its cell functions with the context. RunSheet supplies that context and sets the
 * internal-details switch first, since conditions such as InternalDetails read it. A table is used
 * in the order start, add, end, and started_ carries over whether its body has begun.
 */
#include "print/sheet_rows.h"

#include "basic/checked.h"
#include "frame/unit_conversion.h"
#include "print/print_dictionary.h"
#include "print/report_blocks.h"

namespace print {

// Works on a copy, as the other modifiers do, so calls can be chained but the returned row must be
// used; the row it is called on stays unmarked.
SheetRow SheetRow::Bold() const {
    SheetRow row = *this;
    row.bold = true;
    return row;
}

SheetRow SheetRow::Italic() const {
    SheetRow row = *this;
    row.italic = true;
    return row;
}

// A row holds one condition: a second When replaces the first rather than adding to it.
SheetRow SheetRow::When(SheetTest test) const {
    SheetRow row = *this;
    row.when = std::move(test);
    return row;
}

SheetRow SheetRow::Literal() const {
    SheetRow row = *this;
    row.literal = true;
    return row;
}

SheetRow Row(const std::string& labelKey, SheetCells cells) {
    return JoinedLabelRow({labelKey}, std::move(cells));
}

SheetRow JoinedLabelRow(std::vector<std::string> labelKeys, SheetCells cells) {
    SheetRow row;
    row.labelKeys = std::move(labelKeys);
    row.cells = std::move(cells);
    return row;
}

SheetRow Heading(const std::string& labelKey) {
    SheetRow row;
    row.kind = SheetRow::Heading;
    row.labelKeys = {labelKey};
    row.bold = true;
    row.italic = true;
    return row;
}

SheetRow Spacer() {
    SheetRow row;
    row.kind = SheetRow::Spacer;
    return row;
}

// The two lists must be different vectors, as insert may not take its range from the vector it is
// growing.
void AppendRows(std::vector<SheetRow>& rows, const std::vector<SheetRow>& more) {
    rows.insert(rows.end(), more.begin(), more.end());
}

float SlotValue(const frame::tResultRecord& rec, int slot) {
    return basic::At(rec.sngResults, slot);
}

bool SlotUnset(const frame::tResultRecord& rec, int slot) {
    // At or below, not equal, so the threshold itself counts as unset.
    return SlotValue(rec, slot) <= frame::kUnsetThreshold;
}

SheetCells SlotCells(int slot, int16_t quantity) {
    return {SlotText(slot, quantity), UnitText(quantity)};
}

SheetCells TextCells(SheetText value, SheetText unit) {
    return {std::move(value), std::move(unit)};
}

SheetText SlotText(int slot, int16_t quantity) {
    return [slot, quantity](const SheetContext& ctx) { return ResultValueText(ctx.rec, slot, quantity); };
}

SheetText SlotPairText(int first, int second, int16_t quantity, const std::string& separator) {
    return [=](const SheetContext& ctx) {
        return ResultValueText(ctx.rec, first, quantity) + separator +
               ResultValueText(ctx.rec, second, quantity);
    };
}

SheetText SlotPatternText(int slot, int16_t quantity, const std::string& pattern) {
    return [=](const SheetContext& ctx) {
        return ConvertedValueText(SlotValue(ctx.rec, slot), quantity, pattern);
    };
}

SheetText SlotCountText(int slot) {
    return [slot](const SheetContext& ctx) {
        const float value = SlotValue(ctx.rec, slot);
        return value <= frame::kUnsetThreshold ? std::string("-") : CountText(value);
    };
}

SheetText FieldText(std::string frame::tResultRecord::*field) {
    return [field](const SheetContext& ctx) { return ctx.rec.*field; };
}

SheetText FixedText(const std::string& text) {
    return [text](const SheetContext&) { return text; };
}

SheetText UnitText(int16_t quantity) {
    return [quantity](const SheetContext&) { return UnitLabel(quantity); };
}

bool InternalDetails(const SheetContext&) {
    return gboPrintInternalDetails;
}

// The unset test matters when the limit lies below the threshold, where an unset value could pass
// the second comparison. With limit 0, a slot of 0 fails and 0.5 passes.
SheetTest SlotAbove(int slot, float limit) {
    return [slot, limit](const SheetContext& ctx) {
        const float value = SlotValue(ctx.rec, slot);
        return value > frame::kUnsetThreshold && value > limit;
    };
}

std::string RowLabel(const SheetRow& row, const frame::TranslationDictionary& dict) {
    std::string label;
    for (size_t i = 0; i < row.labelKeys.size(); ++i) {
        // Written before each label but the first, so two keys give "A / B" and one key gives no
        // separator.
        if (i > 0) label += " / ";
        label += row.literal ? row.labelKeys[i] : DictText(dict, row.labelKeys[i]);
    }
    return label;
}

// The label is looked up outside CellValue, so the "-" that replaces a mismatched value or unit
// does not cover it.
TableRow RowCells(const SheetRow& row, const SheetContext& ctx) {
    switch (row.kind) {
        case SheetRow::Spacer:
            return TableRow{" "};
        case SheetRow::Heading:
            return MakeTableRow("", UpperText(RowLabel(row, ctx.dict)));
        case SheetRow::Data:
            break;
    }
    OptionalCell value, unit;
    // An empty function leaves the cell unset instead of blank, which is how a row without a unit
    // ends up with three cells.
    if (row.cells.value) value = CellValue(ctx.routine, [&] { return row.cells.value(ctx); });
    if (row.cells.unit) unit = CellValue(ctx.routine, [&] { return row.cells.unit(ctx); });
    return MakeTableRow("", RowLabel(row, ctx.dict), value, unit);
}

bool RunSheet(const frame::tResultRecord& rec, const frame::TranslationDictionary& dict,
              const std::string& routine, const std::function<void(const SheetContext&)>& body) {
    // Must come before the body, whose row conditions and options line read
    // gboPrintInternalDetails.
    SetPrintInternalDetails();
    const SheetContext ctx{rec, dict, routine};
    return RunReportGenerator(routine, [&] { body(ctx); });
}

// The context is copied, but its record and dictionary are references, as is the document; all
// three must outlive the table.
SheetTable::SheetTable(ReportDocument& doc, const SheetContext& ctx, std::string format)
    : doc_(doc), ctx_(ctx), format_(std::move(format)) {}

void SheetTable::start() {
    doc_.setFontSize(10);
    doc_.setFontBold(false);
    doc_.startTable();
    doc_.setTableBorder(0);
    // Lets the same object write a further table after end().
    started_ = false;
}

void SheetTable::add(const SheetRow& row) {
    // Tested before the cells are computed, so a row left out cannot raise an error from its
    // values.
    if (row.when && !row.when(ctx_)) return;
    addCells(RowCells(row, ctx_), row.bold, row.italic);
    // A heading goes to the next page with the row below it rather than end a page.
    if (row.kind == SheetRow::Heading) doc_.setRowKeepWithNext(doc_.tableRowCount());
}

void SheetTable::add(const std::vector<SheetRow>& rows) {
    for (const SheetRow& row : rows) add(row);
}

void SheetTable::addCells(const TableRow& cells, bool bold, bool italic) {
    // started_ is still false for the first row that is really added, even when rows before it
    // were skipped by their conditions, so that one starts the body and later ones are appended.
    doc_.addTable(format_, "", cells, started_);
    started_ = true;
    // tableRowCount is read after the row is in, so it points at the new row; marking earlier
    // would hit the one above.
    if (bold) doc_.setCellBold(CellRange::Row(doc_.tableRowCount()), true);
    if (italic) doc_.setCellItalic(CellRange::Row(doc_.tableRowCount()), true);
}

void SheetTable::end() {
    doc_.endTable();
    PrintEmptyLines(doc_, 1);
}

}  // namespace print
