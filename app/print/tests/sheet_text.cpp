/*
 * Flattens a built report document into plain strings that can be compared. Two functions walk the
 * blocks in document order, one taking the tables and the other the paragraphs; the label lookup
 * then searches the table lines.
 */
#include "sheet_text.h"

namespace printtest {

QStringList TableLines(const print::ReportDocument& doc) {
    QStringList lines;
    for (const print::Block& block : doc.blocks()) {
        if (block.kind != print::Block::Table) continue;
        for (const print::TableRowContent& row : block.rows) {
            QStringList cells;
            bool bold = false, italic = false;
            for (const print::TableCellContent& cell : row.cells) {
                cells << QString::fromStdString(cell.text);
                bold = bold || cell.bold.value_or(false);
                italic = italic || cell.italic.value_or(false);
            }
            while (cells.size() > 1 && cells.back().isEmpty()) cells.removeLast();
            // A row trimmed to one cell shows that cell itself; otherwise the first cell is
            // dropped, so " ", "Flow", "12", "" becomes "Flow=12".
            QString line = cells.size() == 1 ? cells[0] : cells.mid(1).join("=");
            if (bold) line += "*";
            if (italic) line += "/";
            lines << line;
        }
    }
    return lines;
}

QStringList Paragraphs(const print::ReportDocument& doc) {
    QStringList texts;
    for (const print::Block& block : doc.blocks())
        if (block.kind == print::Block::Paragraph) texts << QString::fromStdString(block.text);
    return texts;
}

// The first match wins; a line without "=" is compared whole, with its "*" or "/".
QString LineOf(const QStringList& lines, const QString& label) {
    for (const QString& line : lines)
        if (line.section('=', 0, 0) == label) return line;
    return {};
}

}  // namespace printtest
