#include "print/text_wrap.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>
#include <utility>

#include "frame/unit_words.h"
#include "print/font_metrics.h"

namespace print {

QString TrimmedRight(const QString& text) {
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == QLatin1Char(' ')) --n;
    return text.left(n);
}

namespace {

// The text split at its line breaks ("\r\n", "\n", "\r").
QStringList TextLines(const QString& text) {
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    return text.split(breaks);
}

// The first position from `from` on that holds no blank (the text's end when none).
qsizetype PastBlanks(const QString& s, qsizetype from) {
    while (from < s.size() && s[from] == QLatin1Char(' ')) ++from;
    return from;
}

// The end of the word at `from`: the next blank or the text's end.
qsizetype WordEnd(const QString& s, qsizetype from) {
    while (from < s.size() && s[from] != QLatin1Char(' ')) ++from;
    return from;
}

// Adds the piece of `s` from `i` to `k` (blanks up to `j`, then a word) to `line` when the line
// holds no word yet or the piece fits the width; otherwise the full line is returned and the next
// starts with the word alone.
std::optional<QString> Added(QString& line, const QString& s, qsizetype i, qsizetype j, qsizetype k,
                             const FontSpec& font, double width) {
    const QString candidate = line + s.mid(i, k - i);
    if (TrimmedRight(line).isEmpty() || TextWidth(font, TrimmedRight(candidate)) <= width) {
        line = candidate;
        return std::nullopt;
    }
    return std::exchange(line, s.mid(j, k - j));
}

// The longest start of `word` that fits the width (at least one character).
qsizetype FittingChars(const FontSpec& font, const QString& word, double width) {
    qsizetype n = 1;
    while (n < word.size() && TextWidth(font, word.left(n + 1)) <= width) ++n;
    return n;
}

void WrapLine(const FontSpec& font, const QString& s, double width, std::vector<QString>& out) {
    QString line;
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n) {
        const qsizetype j = PastBlanks(s, i);
        qsizetype k = WordEnd(s, j);
        // A number goes to the next line with its unit when both fit the width.
        if (const qsizetype unitEnd = frame::NumberWithUnitEnd(s, j);
            unitEnd > 0 && TextWidth(font, s.mid(j, unitEnd - j)) <= width)
            k = unitEnd;
        if (std::optional<QString> full = Added(line, s, i, j, k, font, width)) out.push_back(*full);
        // A word wider than the whole width is broken between characters.
        while (TrimmedRight(line).size() > 1 && TextWidth(font, TrimmedRight(line)) > width) {
            const qsizetype take = FittingChars(font, line, width);
            out.push_back(line.left(take));
            line = line.mid(take);
        }
        i = k;
    }
    out.push_back(line);
}

// A line may break after these marks, as after a blank.
bool IsBreakMark(QChar c) {
    return c == QLatin1Char('/') || c == QChar(0x00B7) || c == QLatin1Char('-');
}

// The end of the piece that starts at `from`: a number with the unit word after it, or a unit word,
// whole when `keepUnits` is set; else past the next break mark (unless a digit follows it) or up
// to the next blank.
qsizetype PieceEnd(const QString& s, qsizetype from, bool keepUnits) {
    if (keepUnits) {
        if (const qsizetype end = frame::NumberWithUnitEnd(s, from); end > 0) return end;
        const qsizetype blank = s.indexOf(QLatin1Char(' '), from);
        const qsizetype wordEnd = blank < 0 ? s.size() : blank;
        if (frame::IsUnitWord(QStringView(s).mid(from, wordEnd - from))) return wordEnd;
    }
    qsizetype k = from;
    while (k < s.size() && s[k] != QLatin1Char(' ')) {
        const bool mark = IsBreakMark(s[k]);
        ++k;
        if (mark && k < s.size() && s[k] != QLatin1Char(' ') && !s[k].isDigit()) break;
    }
    return k;
}

// The font, at most as large as `font`, in which `piece` fits the width: half-point steps down
// to kSmallestCellFontSize.
FontSpec FittingFont(const FontSpec& font, const QString& piece, double width) {
    FontSpec fitted = font;
    while (fitted.size > kSmallestCellFontSize && TextWidth(fitted, piece) > width)
        fitted.size = std::max(kSmallestCellFontSize, fitted.size - 0.5f);
    return fitted;
}

void WrapCellLine(const FontSpec& font, const QString& s, double width, std::vector<CellLine>& out) {
    QString line;
    const auto flush = [&](const QString& full) {
        const QString shown = TrimmedRight(full);
        out.push_back({full, TextWidth(font, shown) > width ? FittingFont(font, shown, width) : font});
    };
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n) {
        const qsizetype j = PastBlanks(s, i);
        // A number with its unit and a unit word stay whole, drawn smaller when they must; when
        // they do not fit even at the smallest size they break as any other text.
        FontSpec smallest = font;
        smallest.size = std::min(font.size, kSmallestCellFontSize);
        qsizetype k = PieceEnd(s, j, true);
        if (TextWidth(smallest, s.mid(j, k - j)) > width) k = PieceEnd(s, j, false);
        if (std::optional<QString> full = Added(line, s, i, j, k, font, width)) flush(*full);
        i = k;
    }
    flush(line);
}

}  // namespace

std::vector<CellLine> WrapCellText(const FontSpec& font, const QString& text, double width) {
    std::vector<CellLine> lines;
    for (const QString& part : TextLines(text)) WrapCellLine(font, part, width, lines);
    return lines;
}

std::vector<QString> WrapText(const FontSpec& font, const QString& text, double width, bool breakWords) {
    std::vector<QString> lines;
    const QStringList parts = TextLines(text);
    if (!breakWords) {
        // Only whole words: when the first word does not fit, the first line stays empty.
        const QString& first = parts.front();
        const qsizetype k = WordEnd(first, PastBlanks(first, 0));
        if (TextWidth(font, first.left(k)) > width) return {QString()};
    }
    for (const QString& part : parts) WrapLine(font, part, width, lines);
    return lines;
}

PlacedText PlaceText(const FontSpec& font, const QString& line, double x, double top) {
    const TwipsMetrics& m = MetricsOf(font);
    PlacedText t;
    t.x = x;
    t.baseline = top + m.ascent;
    t.ascent = m.ascent;
    t.descent = m.descent;
    t.font = font;
    t.text = line;
    t.width = TextWidth(font, TrimmedRight(line));
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (i < n) {
        i = PastBlanks(line, i);
        const qsizetype k = WordEnd(line, i);
        if (k > i)
            t.words.emplace_back(x + (i > 0 ? TextWidth(font, line.left(i)) : 0.0), line.mid(i, k - i));
        i = k;
    }
    return t;
}

}  // namespace print
