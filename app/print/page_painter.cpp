/*
 * Draws laid-out pages through a QPainter and makes PDF files from them. PaintPage does the
 * drawing in twips; PaintPageAtZoom and PdfBytes only work out the scale and hand it the pages.
 * WritePdf builds all bytes first and replaces the file afterwards.
 */
#include "print/page_painter.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>

#include "basic/replace_file.h"
#include "basic/run_error.h"
#include "print/font_metrics.h"

namespace print {

namespace {
constexpr int kPdfResolution = 1200;
}  // namespace

void PaintPage(QPainter& painter, const Page& page, double scale) {
    painter.save();
    // From here on coordinates, font sizes and pen widths are in twips, whatever the device.
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const PlacedPicture& p : page.pictures) painter.drawImage(p.rect, p.picture->image);
    if (!page.rules.empty()) {
        // 10 twips are half a point, so rules keep their thickness on paper at any scale.
        painter.setPen(QPen(Qt::black, 10));
        for (const QLineF& rule : page.rules) painter.drawLine(rule);
    }
    painter.setPen(Qt::black);
    const FontSpec* current = nullptr;
    for (const PlacedText& t : page.texts) {
        // The font is set only when it changes. `current` points into the page's own texts, which
        // stay in place during the loop.
        if (!current || !(*current == t.font)) {
            painter.setFont(TwipsFont(t.font));
            current = &t.font;
        }
        // Each word has its own x from the layout, so line widths do not drift with the device's
        // font metrics.
        for (const auto& [x, word] : t.words) painter.drawText(QPointF(x, t.baseline), word);
    }
    painter.restore();
}

void PaintPageAtZoom(QPainter& painter, const ReportDocument& document, int index, double zoom) {
    if (index < 0 || index >= document.pageCount()) return;
    const double dpi = painter.device() ? painter.device()->logicalDpiX() : 96.0;
    // At zoom 100 and 96 dpi this is 96 / 1440, about 0.067 pixels per twip.
    PaintPage(painter, document.pages()[static_cast<size_t>(index)], zoom / 100.0 * dpi / kTwipsPerInch);
}

QByteArray PdfBytes(const ReportDocument& document) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setCreator(QStringLiteral("Arvento"));
        QPainter painter;
        if (!painter.begin(&writer)) basic::raise(basic::err::PathFileAccess);
        const double scale = kPdfResolution / kTwipsPerInch;
        for (int i = 0; i < document.pageCount(); ++i) {
            // The writer starts on its first page, so a new one is needed only before the later
            // pages.
            if (i > 0) writer.newPage();
            PaintPage(painter, document.pages()[static_cast<size_t>(i)], scale);
        }
        painter.end();
    }
    return bytes;
}

void WritePdf(const ReportDocument& document, const std::string& path) {
    const QByteArray bytes = PdfBytes(document);
    basic::ReplaceFile(path, std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
}

}  // namespace print
