// Printing a report document on a real printer: the same pages the preview and the PDF file show,
// painted at the printer's resolution.
#pragma once

#include "print/report_document.h"

class QPrinter;

namespace print {

// Prints every page on the printer, pages from its edge.  Nothing happens for a document
// without pages; a printer that cannot be opened raises "Printer error" (482).
void PrintDocument(const ReportDocument& document, QPrinter& printer);

}  // namespace print
