/*
 * Shows a report document as a vertical stack of white pages on grey inside a scroll area. The
 * inner widget keeps no copy of document or zoom; it reads both from the view whenever it sizes or
 * paints itself. Changes therefore go through refresh(), which resizes the widget first and then
 * repaints it.
 */
#include "print/document_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <cmath>

#include "frame/ui_sink.h"
#include "print/page_painter.h"

namespace print {

namespace {

constexpr int kGap = 12;  // pixels around and between the pages

class PagesWidget : public QWidget {
  public:
    explicit PagesWidget(const DocumentView& view) : view_(view) { setObjectName(QStringLiteral("pages")); }

    // Page size in pixels, from twips: at 100 % and 96 dpi, 1440 twips become 96 pixels. Both
    // fit() and paintEvent() use it, so layout and drawing agree.
    QSize pageSize() const {
        const double scale = view_.zoom() / 100.0 * logicalDpiX() / kTwipsPerInch;
        return {static_cast<int>(std::lround(kPageWidth * scale)),
                static_cast<int>(std::lround(kPageHeight * scale))};
    }
    // Without a document the height shrinks to a single gap.
    void fit() {
        const int pages = view_.document() ? view_.document()->pageCount() : 0;
        const QSize page = pageSize();
        resize(page.width() + 2 * kGap, pages * (page.height() + kGap) + kGap);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), QColor(128, 128, 128));
        const ReportDocument* document = view_.document();
        if (!document) return;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        const QSize page = pageSize();
        for (int i = 0; i < document->pageCount(); ++i) {
            const QRect frame(kGap, kGap + i * (page.height() + kGap), page.width(), page.height());
            // Pages outside the exposed area are skipped, which keeps scrolling cheap in long
            // reports.
            if (!frame.intersects(event->rect())) continue;
            painter.fillRect(frame, Qt::white);
            painter.save();
            painter.translate(frame.topLeft());
            // The clip is in page coordinates, so it must follow the translate; restore() undoes
            // both before the next page.
            painter.setClipRect(QRect(QPoint(0, 0), page));
            PaintPageAtZoom(painter, *document, i, view_.zoom());
            painter.restore();
        }
    }

  private:
    const DocumentView& view_;
};

}  // namespace

DocumentView::DocumentView(QWidget* parent) : QScrollArea(parent) {
    setWidget(new PagesWidget(*this));
    setAlignment(Qt::AlignHCenter);
    setBackgroundRole(QPalette::Dark);
    refresh();
}

// Only the pointer is kept, so the document must outlive its display here.
void DocumentView::setDocument(const ReportDocument* document) {
    document_ = document;
    refresh();
}

// Zero or a negative percentage leaves the previous zoom in force.
void DocumentView::setZoom(double percent) {
    if (percent > 0) zoom_ = percent;
    refresh();
}

void DocumentView::refresh() {
    // The cast relies on the constructor having installed a PagesWidget.
    static_cast<PagesWidget*>(widget())->fit();
    widget()->update();
}

int DocumentView::PrinterDialog(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    return frame::ExecDialog(dialog) == QDialog::Accepted ? 1 : 0;
}

}  // namespace print
