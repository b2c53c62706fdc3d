/*
 * Recognises numbers and unit labels with a small recursive parser and marks a text so that
 * wrapping cannot split them. The parse functions share one index that moves forward over what
 * they have read, and a label counts only when the index reaches its end; after a failure the
 * index has no useful position. KeepUnitsWhole walks the text word by word, asks whether each word
 * is a unit or a number followed by one, and writes the special characters.
 */
#include "frame/unit_words.h"

#include <algorithm>
#include <vector>

namespace frame {

namespace {

constexpr QChar kNoBreakSpace(0x00A0);
constexpr QChar kWordJoiner(0x2060);
constexpr QChar kMiddleDot(0x00B7);

// The unit symbols a label is made of, longest first so that "mm" is tried before "m".
const std::vector<QStringView>& Symbols() {
    // The list is built once, and its views point to string literals, which live as long as the
    // program.
    static const std::vector<QStringView> symbols = [] {
        std::vector<QStringView> s = {
            u"mmH2O", u"ftH2O", u"inH2O", u"lbmol", u"mH2O", u"kmol", u"kcal", u"mbar", u"psig",
            u"psia",  u"mmHg",  u"inHg",  u"Btu",   u"bar",  u"psi",  u"atm",  u"kPa",  u"MPa",
            u"hPa",   u"mPa",   u"kWh",   u"mol",   u"cal",  u"lbf",  u"kgf",  u"dyn",  u"gal",
            u"gpm",   u"cSt",   u"rpm",   u"ppm",   u"min",  u"°C",   u"°F",   u"mm",   u"cm",
            u"dm",    u"km",    u"µm",    u"in",    u"ft",   u"kg",   u"lb",   u"kW",   u"MW",
            u"kJ",    u"MJ",    u"Pa",    u"mN",    u"kN",   u"cP",   u"K",    u"°",    u"%",
            u"m",     u"s",     u"h",     u"W",     u"g",    u"J",    u"N",    u"l",    u"L"};
        std::stable_sort(s.begin(), s.end(),
                         [](QStringView a, QStringView b) { return a.size() > b.size(); });
        return s;
    }();
    return symbols;
}

// The degree sign counts as a letter because it begins "°C" and "°F"; a symbol therefore cannot
// end right before it.
bool IsLetter(QChar c) {
    return c.isLetter() || c == QChar(0x00B0);
}

// A symbol with its exponent at `i`; moves `i` past it.
bool ParseSymbol(QStringView s, qsizetype& i) {
    const auto accept = [&](QStringView symbol) {
        if (!s.mid(i).startsWith(symbol)) return false;
        const qsizetype end = i + symbol.size();
        // A letter after the symbol rules it out, so "m" does not match the start of "min"; a
        // digit may follow, as it can be the exponent.
        return end == s.size() || !IsLetter(s[end]);
    };
    const auto symbol = std::find_if(Symbols().begin(), Symbols().end(), accept);
    if (symbol == Symbols().end()) return false;
    i += symbol->size();
    // An exponent: "²", "³", or the digit 2 or 3 alone ("m2", "m3").
    if (i < s.size() && (s[i] == QChar(0x00B2) || s[i] == QChar(0x00B3))) {
        ++i;
    } else if (i < s.size() && (s[i] == u'2' || s[i] == u'3') && (i + 1 == s.size() || !s[i + 1].isDigit())) {
        // In "m2" the digit is taken; in "m25" it is left, so the index stops short of the end and
        // the label is refused.
        ++i;
    }
    return true;
}

// Declared ahead because ParseFactor and ParseUnit call each other for brackets.
bool ParseUnit(QStringView s, qsizetype& i, int depth);

// A symbol or a bracketed unit.
bool ParseFactor(QStringView s, qsizetype& i, int depth) {
    if (i < s.size() && s[i] == u'(') {
        ++i;
        // The depth starts at 0, so five nested brackets are accepted and a sixth fails, which
        // bounds the recursion whatever the text holds.
        if (depth > 4 || !ParseUnit(s, i, depth + 1)) return false;
        if (i >= s.size() || s[i] != u')') return false;
        ++i;
        return true;
    }
    return ParseSymbol(s, i);
}

// Factors joined by "/" or "·".
bool ParseUnit(QStringView s, qsizetype& i, int depth) {
    if (!ParseFactor(s, i, depth)) return false;
    while (i < s.size() && (s[i] == u'/' || s[i] == kMiddleDot)) {
        ++i;
        // A factor must follow each joining mark, so "m/" is no unit.
        if (!ParseFactor(s, i, depth)) return false;
    }
    return true;
}

bool IsUnitLabel(QStringView label) {
    qsizetype i = 0;
    return !label.isEmpty() && ParseUnit(label, i, 0) && i == label.size();
}

// Tabs and line ends are not blanks: they end a word, but a number and a unit parted by one are
// not tied together.
bool IsBlank(QChar c) {
    return c == u' ' || c == kNoBreakSpace;
}

bool EndsWord(QChar c) {
    return IsBlank(c) || c == u'\r' || c == u'\n' || c == u'\t';
}

qsizetype WordEnd(QStringView text, qsizetype from) {
    qsizetype k = from;
    while (k < text.size() && !EndsWord(text[k])) ++k;
    return k;
}

}  // namespace

// Sentence marks come off first, then at most one unmatched closing bracket: "m/s)." passes,
// "m/s.)" does not. An ordinary word such as "in" passes too.
bool IsUnitWord(QStringView word) {
    // Sentence marks after the label.
    while (!word.isEmpty() && QStringView(u".,;:!?").contains(word.back())) word.chop(1);
    if (IsUnitLabel(word)) return true;
    // The closing bracket of a bracket opened before the word: "(at 8 m/s)".
    return word.endsWith(u')') && word.count(u'(') < word.count(u')') && IsUnitLabel(word.chopped(1));
}

bool IsNumberWord(QStringView word) {
    while (!word.isEmpty() && word.front() == u'(') word = word.mid(1);
    qsizetype i = 0;
    if (i < word.size() && (word[i] == u'-' || word[i] == u'+' || word[i] == QChar(0x2212))) ++i;
    const auto digits = [&] {
        const qsizetype start = i;
        while (i < word.size() && word[i].isDigit()) ++i;
        return i > start;
    };
    if (!digits()) return false;
    // A mark is taken only with a digit behind it, so "1,234.5" is read to its end, while "8,"
    // stops at the comma and is refused. The length of the groups is not checked.
    while (i + 1 < word.size() && (word[i] == u'.' || word[i] == u',') && word[i + 1].isDigit()) {
        ++i;
        digits();
    }
    if (i < word.size() && (word[i] == u'E' || word[i] == u'e')) {
        ++i;
        if (i < word.size() && (word[i] == u'-' || word[i] == u'+')) ++i;
        if (!digits()) return false;
    }
    return i == word.size();
}

qsizetype NumberWithUnitEnd(QStringView text, qsizetype from) {
    const qsizetype numberEnd = WordEnd(text, from);
    if (!IsNumberWord(text.mid(from, numberEnd - from))) return -1;
    qsizetype unitStart = numberEnd;
    while (unitStart < text.size() && IsBlank(text[unitStart])) ++unitStart;
    // The number must be followed by at least one blank and then more text. For "8 m/s" from 0,
    // the number ends at 1, the unit starts at 2 and the answer is 5.
    if (unitStart == numberEnd || unitStart == text.size()) return -1;
    const qsizetype unitEnd = WordEnd(text, unitStart);
    return IsUnitWord(text.mid(unitStart, unitEnd - unitStart)) ? unitEnd : -1;
}

// The result is meant for display: a label with a word joiner inside is no longer recognised by
// IsUnitWord.
QString KeepUnitsWhole(const QString& text) {
    QString out;
    out.reserve(text.size() + 8);
    qsizetype i = 0;
    while (i < text.size()) {
        if (EndsWord(text[i])) {
            out += text[i++];
            continue;
        }
        const qsizetype end = WordEnd(text, i);
        const QStringView word = QStringView(text).mid(i, end - i);
        if (IsUnitWord(word)) {
            for (QChar c : word) {
                out += c;
                if (c == u'/' || c == kMiddleDot) out += kWordJoiner;
            }
        } else {
            out += word;
            if (NumberWithUnitEnd(text, i) > 0)
                for (qsizetype k = end; k < text.size() && IsBlank(text[k]); ++k) {
                    out += kNoBreakSpace;
                    // Moves past the blank just replaced, so that the outer loop does not copy it
                    // a second time.
                    i = k + 1;
                }
        }
        // The index still stands at the start of the word unless blanks after a number have moved
        // it on.
        if (i < end) i = end;
    }
    return out;
}

}  // namespace frame
