// Painting the laid-out pages of a report document on any device: the preview at a zoom, a
// printer (printer_output.h), a PDF file.  Every device gets the same pages; only the scale
// differs.
#pragma once

#include <QPainter>
#include <string>

#include "print/report_document.h"

namespace print {

// Paints one page with the painter's origin at the page's top-left edge; `scale` is device units
// per twip.
void PaintPage(QPainter& painter, const Page& page, double scale);
// Paints page `index` (0-based) at a zoom in per cent of the page's real size on the painter's
// device (100: the page as large as on paper at the device's resolution).
void PaintPageAtZoom(QPainter& painter, const ReportDocument& document, int index, double zoom);

// Writes every page as a PDF file (1200 dpi, fonts embedded): the file is made in memory and
// then replaces `path` whole.  Raises "Path/File access error" (75) when it cannot be written,
// "Path not found" (76) when its folder does not exist.
void WritePdf(const ReportDocument& document, const std::string& path);
// The PDF file's bytes.
QByteArray PdfBytes(const ReportDocument& document);

// The converter that writes a document as PDF: its setting is accepted and changes nothing.
class PdfConverter {
  public:
    void setSetting(int value) { setting_ = value; }
    void convertDocument(const ReportDocument& document, const std::string& path) const {
        WritePdf(document, path);
    }

  private:
    int setting_ = 0;
};

}  // namespace print
