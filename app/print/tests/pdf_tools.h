// Reading PDF files in the tests through poppler-utils (pdftotext, pdfinfo, pdftoppm) and running
// outside programs.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace printtest {

// Runs a program with arguments (no shell); its standard output.  Fails the calling test through
// the returned flag when it cannot run or ends with an error.
bool RunTool(const QString& program, const QStringList& arguments, QByteArray* output = nullptr);

struct PdfWord {
    double xMin, yMin, xMax, yMax;  // points from the page's top-left edge
    QString text;
};
// The words of each page as pdftotext -bbox finds them.
std::vector<std::vector<PdfWord>> PdfWords(const QString& pdf);
// The text of a PDF (pdftotext -layout).
QString PdfText(const QString& pdf);
// The number of pages (pdfinfo).
int PdfPageCount(const QString& pdf);

}  // namespace printtest
