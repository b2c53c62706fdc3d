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

struct SpecLess {
    bool operator()(const FontSpec& a, const FontSpec& b) const {
        return std::tie(a.name, a.size, a.bold, a.italic) < std::tie(b.name, b.size, b.bold, b.italic);
    }
};

struct CachedMetrics {
    std::unique_ptr<QFontMetricsF> fm;
    TwipsMetrics m;
};

}  // namespace

QFont TwipsFont(const FontSpec& spec) {
    InstallSubstitutions();
    QFont font(spec.name);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(spec.size * 20.0))));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

const TwipsMetrics& MetricsOf(const FontSpec& spec) {
    static std::map<FontSpec, CachedMetrics, SpecLess> cache;
    auto it = cache.find(spec);
    if (it == cache.end()) {
        CachedMetrics c;
        c.fm = std::make_unique<QFontMetricsF>(TwipsFont(spec));
        c.m.ascent = c.fm->ascent();
        c.m.descent = c.fm->descent();
        c.m.lineHeight = c.fm->lineSpacing();
        c.m.metrics = c.fm.get();
        it = cache.emplace(spec, std::move(c)).first;
    }
    return it->second.m;
}

double TextWidth(const FontSpec& spec, const QString& text) {
    return MetricsOf(spec).metrics->horizontalAdvance(text);
}

}  // namespace print
