// The content of a sheet as lines, in the order written: a paragraph, or a table row with its
// cells that hold text joined by "|" (the empty indent cell left out), whatever their wrapping on
// the page; with the page and the line of the page where each starts and the emphasis of its
// first cell.
#pragma once

#include <string>
#include <vector>

#include "print/report_document.h"

namespace sheettest {

struct Line {
    int page = 0;      // 1-based
    int baseline = 0;  // line index on the page where it starts
    std::string text;
    bool bold = false;
    bool italic = false;
};

std::vector<Line> Lines(const print::ReportDocument& document);
// The line that starts with `label` followed by "|" (a table row with that label); null when none.
const Line* RowOf(const std::vector<Line>& lines, const std::string& label);
// The texts of the lines, in order.
std::vector<std::string> Texts(const std::vector<Line>& lines);

}  // namespace sheettest
