// The preview's work for one page of a document: the first page painted at zoom 100 on an image
// of the preview's size, once per iteration.
#pragma once

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "print/page_painter.h"

inline void PaintFirstPageForPreview(benchmark::State& state, const print::ReportDocument& doc) {
    QImage page(800, 1130, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        page.fill(Qt::white);
        QPainter painter(&page);
        painter.setRenderHint(QPainter::TextAntialiasing);
        print::PaintPageAtZoom(painter, doc, 0, 100);
    }
}
