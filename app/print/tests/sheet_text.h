// The content of a built data sheet as the sheet tests read it: the rows of its tables and its
// paragraphs, in the order they were written.
#pragma once

#include <QStringList>

#include "print/report_document.h"

namespace printtest {

// One line per table row: the cells after the indent cell joined by "=" (empty cells at the end
// left out: the document fills a row up to its columns), then "*" for a bold row
// and "/" for an italic one; a spacer row is " ".  Rows of the customer table included.
QStringList TableLines(const print::ReportDocument& doc);
// The texts of the paragraphs.
QStringList Paragraphs(const print::ReportDocument& doc);
// The table line whose label (the text before the first "=") is `label`, or "" when none is.
QString LineOf(const QStringList& lines, const QString& label);

}  // namespace printtest
