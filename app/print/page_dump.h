// The laid-out pages as text, one line per text item and picture, for the data-sheet tests:
//   page <TAB> x <TAB> baseline <TAB> style <TAB> text
// page 1-based, x and baseline in whole twips from the page's top-left edge, style the font
// name, size and "bold"/"italic" when set ("Arial 10 bold"); a picture's line has the style
// "picture <width>x<height>" (twips) and no text.
#pragma once

#include <string>

#include "print/report_document.h"

namespace print {

std::string PageDump(const ReportDocument& document);

}  // namespace print
