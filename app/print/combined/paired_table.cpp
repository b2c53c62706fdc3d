/*
 * Feeds the six-column table to the document one row at a time and marks cells of the row just
 * added. Marks are looked up through the document's current row count, so they must follow their
 * own row before the next one is added.
 */
#include "print/combined/paired_table.h"

namespace print::combined {

std::string PairedTableFormat() {
    static const char* const widths[] = {"5.07 cm", "2 cm", "1.8 cm", "5.07 cm", "2 cm", "1.8 cm"};
    std::string format;
    for (const char* width : widths) format += (format.empty() ? "<+" : "|<+") + std::string(width);
    return format;
}

void PairedTable::add(const TableRow& cells) {
    // The last argument is false for the first row, which starts the table, and true from then on,
    // which appends.
    doc_.addTable(format_, "", cells, started_);
    started_ = true;
}

void PairedTable::paired(const SideCells& left, const std::optional<SideCells>& right) {
    if (right)
        add(MakeTableRow(left.label, left.value, left.unit, right->label, right->value, right->unit));
    else
        add(MakeTableRow(left.label, left.value, left.unit));
}

void PairedTable::rightOnly(const SideCells& right) {
    add(MakeTableRow("", "", "", right.label, right.value, right.unit));
}

void PairedTable::empty() {
    add(MakeTableRow("", "", "", "", "", ""));
}

void PairedTable::heading(const std::string& text) {
    add(MakeTableRow(text));
    spanTwo(1);
    // The bold covers columns 1 to 6 although the row was given one cell.
    boldColumns(1, 6, true);
}

int PairedTable::lastRow() const {
    return doc_.tableRowCount();
}

void PairedTable::boldRow(bool on) {
    doc_.setCellBold(CellRange::Row(lastRow()), on);
}

void PairedTable::boldColumns(int first, int last, bool on) {
    doc_.setCellBold(CellRange::Columns(lastRow(), first, last), on);
}

void PairedTable::spanTwo(int column) {
    doc_.setCellSpan(CellRange::Cell(lastRow(), column), 2);
}

}  // namespace print::combined
