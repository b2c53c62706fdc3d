// The RTF export of a report document, for the word-processor output: the same pages as the
// layout (a page break wherever the layout began a page), fonts, emphasis, alignment, exact line
// heights, tables with their column widths and spans, the pictures of each page at their place
// and the anchored pictures given.  Every text is escaped: "\", "{", "}" and every character
// beyond ASCII as \uN.
#pragma once

#include <string>
#include <vector>

#include "print/report_document.h"

namespace print {

std::string RtfText(const ReportDocument& document, const std::vector<AnchoredPicture>& pictures = {});
// Writes the RTF text to `path` through basic::ReplaceFile (raises as it does).
void WriteRtfFile(const ReportDocument& document, const std::string& path,
                  const std::vector<AnchoredPicture>& pictures = {});

// A text as RTF: "\", "{" and "}" escaped, line breaks as \line, tabs as \tab, every character
// beyond ASCII as \uN with "?" for readers without Unicode.
std::string RtfEscape(const QString& text);

}  // namespace print
