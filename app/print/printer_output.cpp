/*
 * Sends the pages of a document to a printer, one sheet each, by way of PaintPageAtZoom at 100 per
 * cent.
 */
#include "print/printer_output.h"

#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include "basic/run_error.h"
#include "print/page_painter.h"

namespace print {

void PrintDocument(const ReportDocument& document, QPrinter& printer) {
    if (document.pageCount() <= 0) return;
    // Puts the origin at the paper's edge instead of the printable area, as the page coordinates
    // expect.
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&printer)) basic::raise(basic::err::PrinterError);
    for (int i = 0; i < document.pageCount(); ++i) {
        if (i > 0 && !printer.newPage()) basic::raise(basic::err::PrinterError);
        PaintPageAtZoom(painter, document, i, 100);
    }
    // The end of the job can fail as well and is reported like a failed start.
    if (!painter.end()) basic::raise(basic::err::PrinterError);
}

}  // namespace print
