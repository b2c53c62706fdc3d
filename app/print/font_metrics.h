// Fonts of the report document: the one place that turns a FontSpec into a QFont and measures
// text.  Fonts are sized in twips (pixel size = points x 20) without hinting, so the layout is
// the same whatever device paints it.  "Arial" is Liberation Sans, its metric twin, on every
// machine.
#pragma once

#include <QFont>
#include <QFontMetricsF>

#include "print/report_document.h"

namespace print {

// The font for painting and measuring in twips.
QFont TwipsFont(const FontSpec& fontSpec);

// Metrics of a font in twips (cached per font).
struct TwipsMetrics {
    double ascent = 0;
    double descent = 0;
    double lineHeight = 0;  // distance between the baselines of two lines
    const QFontMetricsF* metrics = nullptr;
};
const TwipsMetrics& MetricsOf(const FontSpec& fontSpec);

// Width of a text in twips.
double TextWidth(const FontSpec& fontSpec, const QString& text);

}  // namespace print
