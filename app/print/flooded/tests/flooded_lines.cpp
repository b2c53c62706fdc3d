/*
 * Flattens a report document into plain lines that tests can compare or look up by label, without
 * knowing how blocks, rows and cells are nested.
 */
#include "flooded_lines.h"

#include <utility>

namespace sheettest {

std::vector<Line> Lines(const print::ReportDocument& document) {
    std::vector<Line> out;
    for (const print::Block& block : document.blocks()) {
        if (block.kind != print::Block::Table) {
            out.push_back({block.page + 1, block.firstLine, block.text, block.font.bold, block.font.italic});
            continue;
        }
        for (const print::TableRowContent& row : block.rows) {
            Line line{row.page + 1, row.firstLine, {}, row.font.bold, row.font.italic};
            bool first = true;
            for (const print::TableCellContent& cell : row.cells) {
                if (cell.text.empty()) continue;
                if (first) {
                    // A cell's own mark wins over the row's font. Empty cells before it were
                    // skipped, so an indent never decides.
                    line.bold = cell.bold.value_or(row.font.bold);
                    line.italic = cell.italic.value_or(row.font.italic);
                }
                if (!first) line.text += "|";
                line.text += cell.text;
                first = false;
            }
            out.push_back(std::move(line));
        }
    }
    return out;
}

// The "|" keeps a label from matching a longer one that begins with it. The result points into
// `lines`, so that vector must outlive it.
const Line* RowOf(const std::vector<Line>& lines, const std::string& label) {
    for (const Line& l : lines)
        if (l.text.rfind(label + "|", 0) == 0) return &l;
    return nullptr;
}

std::vector<std::string> Texts(const std::vector<Line>& lines) {
    std::vector<std::string> out;
    for (const Line& l : lines) out.push_back(l.text);
    return out;
}

}  // namespace sheettest
