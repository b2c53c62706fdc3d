// The preview of a report document: its pages one below the other on a grey ground, at a zoom in
// per cent of the paper size (100: as large as on paper at the screen's resolution).
#pragma once

#include <QScrollArea>

#include "print/report_document.h"

class QPrinter;

namespace print {

class DocumentView : public QScrollArea {
    Q_OBJECT
  public:
    explicit DocumentView(QWidget* parent = nullptr);

    // The document shown (not owned; nullptr: none).  Call update() after it changed.
    void setDocument(const ReportDocument* document);
    const ReportDocument* document() const { return document_; }
    void setZoom(double percent);
    double zoom() const { return zoom_; }
    // Re-reads the document's pages (after a rebuild).
    void refresh();

    // The printer dialog for `printer` through the program's dialog sink: non-zero when confirmed.
    static int PrinterDialog(QPrinter& printer, QWidget* parent = nullptr);

  private:
    const ReportDocument* document_ = nullptr;
    double zoom_ = 100;
};

}  // namespace print
