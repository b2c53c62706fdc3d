#include "frame/warning_texts.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cmath>

#include "basic/checked.h"
#include "basic/number_text.h"
#include "basic/parse.h"
#include "basic/rounding.h"
#include "basic/run_error.h"
#include "database/product_database.h"
#include "frame/error_text.h"
#include "frame/message.h"
#include "frame/number_format.h"
#include "frame/program_state.h"
#include "frame/text_routines.h"
#include "frame/unit_conversion.h"

namespace frame {

namespace {

constexpr int32_t kBlockingStatus = 500000;

void RemoveTrailingSlash(std::string& list) {
    if (!list.empty() && list.back() == '/') list.pop_back();
}

std::string JoinItems(const std::vector<std::string>& items, bool slashAfterEach) {
    std::string list;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0 && !slashAfterEach) list += '/';
        list += items[i];
        if (slashAfterEach) list += '/';
    }
    return list;
}

thread_local MessageTextCache* activeCache = nullptr;

// The text of a code from Get_Message; raises on a missing code, a Null text or a database fault.
std::string StoredText(const std::string& code) {
    MessageTextCache* cache = MessageTextCache::active();
    if (cache)
        if (const std::string* kept = cache->find(code)) return *kept;
    if (!g.gdbProducts) basic::raise(3704, "Operation is not allowed when the object is closed.");
    DbError err;
    RecordSet records = g.gdbProducts->runSavedQuery(
        QStringLiteral("Get_Message"), {{QStringLiteral("[CODE?]"), QString::fromStdString(code)}}, err);
    if (!err.failed()) err = records.moveFirst();
    const QString text = err.failed() ? QString() : records.text(QStringLiteral("Message"), err);
    if (err.failed()) basic::raise(err.number, err.description.toStdString());
    std::string stored = text.toStdString();
    if (cache) cache->keep(code, stored);
    return stored;
}

// The value of field k converted to the current unit system: the number and its unit label, or
// unset (the modules' -1E35, shown as "-"); `written` is the field's own number.  A value that is
// no finite number (the runtime's "1.#QNAN", "1.#INF" ...) keeps the module's text, and one that
// a Single does not hold, or whose conversion it does not hold, is converted at double precision
// (`single` false): neither has a Single to convert.
struct ShownValue {
    bool set = false;
    bool single = false;
    float number = 0;
    const tUnitString* cell = nullptr;
    double written = 0;
    int16_t kind = 0;
    std::string asWritten;
};

ShownValue ConvertedValue(const std::vector<std::string>& fields, size_t k) {
    const int16_t kind = basic::CInt(basic::ToDouble(fields.at(3)));
    const std::string& field = fields.at(k);
    const tUnitString* cell = &g.gtUnitStrings.at(g.giUnitSystem, kind);
    double written = 0;
    if (!basic::ParseDouble(field, written)) {
        if (basic::IsNonFiniteText(field)) return {true, false, 0, cell, 0, kind, field};
        written = basic::ToDouble(field);  // raises for a text that is no number
    }
    if (!basic::FitsSingle(written)) {
        if (written <= kUnsetThreshold) return {};
        return {true, false, 0, cell, written, kind, {}};
    }
    const float value = static_cast<float>(written);
    if (value <= kUnsetThreshold) return {};
    const double exact = ExactUnitConversion(written, -1, g.giUnitSystem, kind);
    if (std::isfinite(exact) && !basic::FitsSingle(exact)) return {true, false, 0, cell, written, kind, {}};
    int16_t errorFlag = 0;
    return {true, true, UnitCoversion(value, -1, g.giUnitSystem, kind, errorFlag), cell, written, kind, {}};
}

// A number text in fixed notation with the user's separator without the zeros that end its
// decimals (and a separator left bare); a text in exponent form as it is.
std::string WithoutEndingZeros(std::string text) {
    if (text.find_first_of("Ee") != std::string::npos) return text;
    const std::string separator = WithDecimalSeparator(".");
    if (text.find(separator) == std::string::npos) return text;
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (text.size() >= separator.size() &&
        text.compare(text.size() - separator.size(), separator.size(), separator) == 0)
        text.resize(text.size() - separator.size());
    return text;
}

// The converted value as plain number text with the user's separator: the display pattern decides
// the digits, `extra` more decimals on request; its trailing zeros go again (the Single's own text
// of the number shown).  A number the pattern rounds beyond the largest Single (3.403E+38) keeps
// its text.
std::string NumberPart(const ShownValue& shown, float number, int extra) {
    const std::string text = FormatWidened(number, shown.cell->sFormat, extra);
    const double read = LocalNumber(text);
    return basic::FitsSingle(read) ? LocalNumberText(static_cast<float>(read)) : WithoutEndingZeros(text);
}

// A number at double precision in the display pattern with `extra` more decimals, its trailing
// zeros dropped: past the seven digits of a 32-bit float.
std::string ExactNumberPart(const ShownValue& shown, double number, int extra) {
    return WithoutEndingZeros(FormatWidened(number, shown.cell->sFormat, extra));
}

// The number part of a value alone: a Single's own text in the display pattern, a value a Single
// does not hold converted at double precision, a value that is no finite number as written.
std::string OwnNumberPart(const ShownValue& shown) {
    if (!shown.asWritten.empty()) return shown.asWritten;
    if (shown.single) return NumberPart(shown, shown.number, 0);
    const double exact = ExactUnitConversion(shown.written, -1, g.giUnitSystem, shown.kind);
    return std::isfinite(exact) ? ExactNumberPart(shown, exact, 0) : basic::DoubleText(shown.written);
}

// The converted value, a blank and the unit label; "-" alone for an unset value, as the data
// sheets print it.
std::string ValueText(const ShownValue& shown, const std::string& number) {
    return shown.set ? number + " " + shown.cell->sLabel : "-";
}

// The number parts of two values of a warning item, converted first and then told apart
// (TextsApart) when they are different numbers that the display pattern shows alike.  Number
// parts are written as a Single's own text, one text for one number; two values that those
// texts cannot tell apart (the conversion or the seven digits bring them together) are written
// from the item's own numbers converted at double precision.  A value that is no finite number
// is told apart by its text alone.
std::array<std::string, 2> NumbersApart(const ShownValue& first, const ShownValue& second) {
    std::array<std::string, 2> numbers;
    if (first.set) numbers[0] = OwnNumberPart(first);
    if (second.set) numbers[1] = OwnNumberPart(second);
    // Two different texts are two numbers already: nothing to tell apart.
    if (first.set && second.set && numbers[0] == numbers[1]) {
        if (first.single && second.single)
            numbers = TextsApart(first.number, second.number, [&](double number, int extra) {
                return NumberPart(first, static_cast<float>(number), extra);
            });
        if (numbers[0] == numbers[1] && first.asWritten.empty() && second.asWritten.empty() &&
            first.written != second.written) {
            const double a = ExactUnitConversion(first.written, -1, g.giUnitSystem, first.kind);
            const double b = ExactUnitConversion(second.written, -1, g.giUnitSystem, first.kind);
            if (std::isfinite(a) && std::isfinite(b) && a != b) {
                // The decimals go as far as fifteen digits of the larger, a Double's: two values
                // the module wrote apart (with up to nine digits) read apart however small they are.
                constexpr int kDoubleDigits = 15;
                const int most =
                    std::max(kMostExtraDecimals, ExtraDecimalsForDigits(std::max(std::fabs(a), std::fabs(b)),
                                                                        first.cell->sFormat, kDoubleDigits));
                numbers = TextsApart(
                    a, b, [&](double number, int extra) { return ExactNumberPart(first, number, extra); },
                    most);
            }
        }
    }
    return numbers;
}

// Field 4 of an item whose values are a value and the two ends of its range (field 2 the lower):
// the third value, of the same kind.
constexpr size_t kThirdValueField = 4;

// The texts of the values of a warning item: the value (field 1) and its limit (field 2), and where
// the item holds one a third value (field 4), each told apart from the value (NumbersApart).  The
// value is written as it is told apart from the limit its text meets, the limit first.
std::vector<std::string> ValueTexts(const std::vector<std::string>& fields) {
    const ShownValue first = ConvertedValue(fields, 1);
    const ShownValue second = ConvertedValue(fields, 2);
    const std::array<std::string, 2> numbers = NumbersApart(first, second);
    std::vector<std::string> texts{ValueText(first, numbers[0]), ValueText(second, numbers[1])};
    if (fields.size() <= kThirdValueField) {
        texts.push_back(ValueText({}, {}));  // an item without a third value shows it unset
        return texts;
    }
    const ShownValue third = ConvertedValue(fields, kThirdValueField);
    const std::array<std::string, 2> withThird = NumbersApart(first, third);
    if (first.set && third.set && OwnNumberPart(first) == OwnNumberPart(third) &&
        numbers[0] == OwnNumberPart(first))
        texts[0] = ValueText(first, withThird[0]);
    texts.push_back(ValueText(third, withThird[1]));
    return texts;
}

}  // namespace

MessageTextCache::MessageTextCache() : outer_(activeCache) {
    activeCache = this;
}

MessageTextCache::~MessageTextCache() {
    activeCache = outer_;
}

const std::string* MessageTextCache::find(const std::string& code) const {
    const auto kept = texts_.find(code);
    return kept == texts_.end() ? nullptr : &kept->second;
}

void MessageTextCache::keep(const std::string& code, const std::string& text) {
    texts_.insert_or_assign(code, text);
}

MessageTextCache* MessageTextCache::active() {
    return activeCache;
}

std::vector<std::string> SplitText(const std::string& text, char delimiter) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(delimiter, start);
        parts.push_back(text.substr(start, at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}

std::string FillMessageValues(std::string sText, const std::vector<std::string>& sFields) {
    if (sFields.size() < 4) basic::raise(basic::err::Subscript);
    for (const std::string& replacement : ValueTexts(sFields)) {
        const size_t at = sText.find("%V");
        if (at != std::string::npos) sText.replace(at, 2, replacement);
    }
    // The fields after the third value are texts: each fills the next "%S" as it stands; a text
    // the item does not hold shows as an unset value.
    for (size_t k = kThirdValueField + 1, at = sText.find("%S"); at != std::string::npos; ++k) {
        const std::string text = k < sFields.size() ? sFields[k] : ValueText({}, {});
        sText.replace(at, 2, text);
        at = sText.find("%S", at + text.size());
    }
    std::string collapsed;
    for (size_t i = 0; i < sText.size(); ++i) {
        collapsed += sText[i];
        if (sText[i] == ' ' && i + 1 < sText.size() && sText[i + 1] == ' ') ++i;
    }
    return "[" + sFields[0] + "]" + collapsed;
}

void GetMessage(std::string& sList, std::vector<std::string>& sMessages) {
    sMessages.clear();
    RemoveTrailingSlash(sList);
    const std::vector<std::string> items = SplitText(sList, '/');
    if (items.empty()) {
        sMessages.emplace_back();
        return;
    }
    bool reported = false;
    for (const std::string& item : items) {
        const std::vector<std::string> fields = SplitText(item, '_');
        const std::string code = fields.empty() ? std::string() : fields[0];
        std::string text;
        try {
            text = StoredText(code);
            sMessages.push_back(FillMessageValues(text, fields));
        } catch (const std::exception&) {
            // The warning stays in the list with its text as stored.
            sMessages.push_back("[" + code + "]" + text);
            if (!reported) {
                ReportError(basic::currentErrorInfo(), "GetMessage");
                reported = true;
            }
        }
    }
}

bool CheckCalcError(int32_t lngErr, std::string& sErrMsg, bool boShowMessage) {
    if (lngErr == 0) return false;
    if (!boShowMessage) return true;
    ShowMessage(1, CalcErrorPrompt(lngErr, sErrMsg), "Warning!");
    return true;
}

std::string CalcErrorPrompt(int32_t lngErr, std::string& sErrMsg) {
    std::vector<std::string> texts;
    if (lngErr == kBlockingStatus)
        GetMessage(sErrMsg, texts);
    else
        texts.push_back(ErrorText(lngErr, sErrMsg));
    std::string prompt;
    for (const std::string& text : texts) prompt += text + kCrLf;
    return prompt;
}

std::string GetTranslatedMessage(const std::vector<std::string>& sItems,
                                 const TranslationDictionary& dictionary, const std::string& sCode) {
    try {
        if (sItems.empty()) basic::raise(basic::err::Subscript);
        const std::string* item = &sItems.front();
        for (const std::string& candidate : sItems) {
            if (candidate.find(sCode) != std::string::npos) {
                item = &candidate;
                break;
            }
        }
        const auto entry = dictionary.find(sCode);
        const std::string text = entry == dictionary.end() ? std::string() : entry->second;
        return FillMessageValues(text, SplitText(*item, '_'));
    } catch (const std::exception&) {
        const basic::ErrorInfo error = basic::currentErrorInfo();
        ShowMessage(0, "Error: " + std::to_string(error.number) + kCrLf + error.description, "Warning!", {},
                    {}, {}, "GetTranslatedMessage");
        return {};
    }
}

void RemoveDuplicateItems(std::string& sList) {
    if (sList.empty()) return;
    RemoveTrailingSlash(sList);
    std::vector<std::string> items = SplitText(sList, '/');
    const int32_t removed = RemoveDuplicates(items);
    if (removed == 0) return;
    items.resize(items.size() - static_cast<size_t>(removed));
    sList = JoinItems(items, false);
}

void RemoveItemsContaining(std::string& sList, const std::string& sFind) {
    if (sFind.empty() || sList.find(sFind) == std::string::npos) return;
    RemoveTrailingSlash(sList);
    std::vector<std::string> kept;
    for (const std::string& item : SplitText(sList, '/'))
        if (item.find(sFind) == std::string::npos) kept.push_back(item);
    sList = JoinItems(kept, true);
}

}  // namespace frame
