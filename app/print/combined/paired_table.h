// The data table of the combined evaporator and heat-pump sheets: six columns, label, value and
// unit of the shell side (the secondary fluid) on the left, the same of the tube side (the
// refrigerant) on the right, and the writer of its rows.  Every row of the table goes through
// one PairedTable, which keeps the table's format and knows the row just added, so the marks a
// row takes (bold, a cell spanning two columns) always name that row.
#pragma once

#include <optional>
#include <string>

#include "print/report_blocks.h"
#include "print/report_document.h"

namespace print::combined {

// "<+5.07 cm|<+2 cm|<+1.8 cm|<+5.07 cm|<+2 cm|<+1.8 cm".
std::string PairedTableFormat();

// Label, value and unit of one side of a paired row.
struct SideCells {
    std::string label;
    std::string value;
    std::string unit;
};

class PairedTable {
  public:
    explicit PairedTable(ReportDocument& document) : doc_(document), format_(PairedTableFormat()) {}

    // Adds a row: the first row starts the table (the document's table block must be open),
    // every further row is appended below the rows there.
    void add(const TableRow& cells);
    // Six cells, or three when there is no right side.
    void paired(const SideCells& left, const std::optional<SideCells>& right);
    // Three empty cells, then the right side.
    void rightOnly(const SideCells& right);
    // Six empty cells.
    void empty();
    // A heading of one cell that spans the label and value columns, bold across all six columns.
    void heading(const std::string& text);

    // Marks on the row just added: bold on or off for the whole row or for its columns first to
    // last; a cell spanning two columns.
    void boldRow(bool on);
    void boldColumns(int first, int last, bool on);
    void spanTwo(int column);

    // The row just added: the table's row count.
    int lastRow() const;

  private:
    ReportDocument& doc_;
    std::string format_;
    bool started_ = false;
};

}  // namespace print::combined
