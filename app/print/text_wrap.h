// Breaking a text into the lines of a width, and placing a line on a page, for the report
// document's layout.
#pragma once

#include <QString>
#include <vector>

#include "print/report_document.h"

namespace print {

// The lines of a text in a width (twips): line breaks in the text ("\r\n", "\n", "\r") are kept,
// lines break after blanks; a word wider than the width is broken between characters when
// breakWords is set, else it gives an empty first line.  An empty text is one empty line.
std::vector<QString> WrapText(const FontSpec& font, const QString& text, double width,
                              bool breakWords = true);

// The text without blanks at its end.
QString TrimmedRight(const QString& text);

// A line of text with its top at `top` and its left edge at x, its words placed.
PlacedText PlaceText(const FontSpec& font, const QString& line, double x, double top);

}  // namespace print
