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

// The smallest size a table cell shrinks a piece of text to.
inline constexpr float kSmallestCellFontSize = 6;

// A line of a table cell and the font it is drawn in.
struct CellLine {
    QString text;
    FontSpec font;
};

// The lines of a table cell's text in a width (twips): line breaks in the text are kept; a line
// breaks only after a blank, "/", "·" or "-" (a mark followed by a digit, as in "5/8" or "-3.3",
// holds), so a word or a unit label is never split between letters.  A piece between two such
// breaks that is wider than the width by itself gets a line of its own in a smaller font, the
// largest half point that fits, not below kSmallestCellFontSize.  An empty text is one empty line.
std::vector<CellLine> WrapCellText(const FontSpec& font, const QString& text, double width);

// The text without blanks at its end.
QString TrimmedRight(const QString& text);

// A line of text with its top at `top` and its left edge at x, its words placed.
PlacedText PlaceText(const FontSpec& font, const QString& line, double x, double top);

}  // namespace print
