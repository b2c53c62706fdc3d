/*
 * Builds outline fonts sized in twips and keeps the measurements of each distinct spec until the
 * program ends. TextWidth asks MetricsOf, which calls TwipsFont only when its cache has no entry
 * for the spec. Painting with TwipsFont therefore uses the same font settings that were measured.
 */
#include "print/font_metrics.h"

#include <QFontInfo>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

namespace print {

namespace {

void InstallSubstitutions() {
    static const bool installed = [] {
        // The reports name "Arial"; Liberation Sans has its metrics and ships with the program's
        // packages, so the pages are the same on every machine.
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        return true;
    }();
    (void)installed;
}

// Orders by all four fields, so specs share a cache entry only if they agree in each. A new field
// that changes the font must be added here too.
struct SpecLess {
    bool operator()(const FontSpec& a, const FontSpec& b) const {
        return std::tie(a.name, a.size, a.bold, a.italic) < std::tie(b.name, b.size, b.bold, b.italic);
    }
};

// m.metrics points at the object fm owns; being on the heap, it stays put when the struct is moved
// into the map.
struct CachedMetrics {
    std::unique_ptr<QFontMetricsF> fm;
    TwipsMetrics m;
};

}  // namespace

QFont TwipsFont(const FontSpec& fontSpec) {
    InstallSubstitutions();
    QFont font(fontSpec.name);
    // 9.5 points give 190 pixels. The lower bound of 1 is there because Qt rejects a pixel size of
    // zero or less.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(fontSpec.size * 20.0))));
    font.setBold(fontSpec.bold);
    font.setItalic(fontSpec.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

// The returned reference stays valid: map nodes don't move on insertion, and nothing is erased.
const TwipsMetrics& MetricsOf(const FontSpec& fontSpec) {
    static std::map<FontSpec, CachedMetrics, SpecLess> cache;
    auto it = cache.find(fontSpec);
    if (it == cache.end()) {
        CachedMetrics c;
        c.fm = std::make_unique<QFontMetricsF>(TwipsFont(fontSpec));
        c.m.ascent = c.fm->ascent();
        c.m.descent = c.fm->descent();
        c.m.lineHeight = c.fm->lineSpacing();
        c.m.metrics = c.fm.get();
        it = cache.emplace(fontSpec, std::move(c)).first;
    }
    return it->second.m;
}

double TextWidth(const FontSpec& fontSpec, const QString& text) {
    return MetricsOf(fontSpec).metrics->horizontalAdvance(text);
}

}  // namespace print
