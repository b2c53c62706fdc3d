// Reading PDF files in the tests through poppler-utils (pdftotext, pdfinfo, pdftoppm), documents
// read back by LibreOffice, and running outside programs.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "print/report_document.h"

namespace printtest {

// The longest an outside program may run in a test: LibreOffice's first start with a fresh profile
// takes some 5 s on an idle machine and a minute or more on one the whole test suite loads.
inline constexpr int kToolTimeoutMs = 180000;

// The program's own conversions through LibreOffice (print::ConvertWithOffice) given as long as a
// tool of the tests, kToolTimeoutMs, in place of the program's limit for its users
// (print::kOfficeTimeoutMs), for the rest of the test program.
void GiveOfficeTheToolsTime();

// Runs a program with arguments (no shell); its standard output.  Fails the calling test through
// the returned flag when it cannot run, outlasts kToolTimeoutMs or ends with an error.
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
// The words of each laid-out page, where the layout put them (twips from the page's top-left edge).
struct LayoutWord {
    double x, baseline, ascent, descent;
    QString text;
};
std::vector<std::vector<LayoutWord>> LayoutWords(const print::ReportDocument& doc);
// Where the pages of the PDF of a document depart from its layout: "" when the PDF has the
// layout's pages and each page the characters the layout put on it (pdftotext may join or split
// words, so characters are compared, not words); otherwise the first page that differs.
QString PdfPageDeparture(const print::ReportDocument& doc, const QString& pdf);

// The documents (MS Word files the program wrote) as LibreOffice reads them, made PDF in one start
// of LibreOffice: a start takes seconds, many more on a loaded machine, converting one more
// document hardly any.  Each PDF is written beside its document as <name>_back.pdf; their paths in
// the documents' order, or none when LibreOffice failed or left one out.  The documents' names
// differ.
std::vector<QString> OfficePdfs(const std::vector<std::string>& documents);

}  // namespace printtest
