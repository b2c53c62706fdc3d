#include "calc/status.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "basic/format_shown.h"
#include "basic/number_text.h"
#include "basic/parse.h"
#include "basic/texts_apart.h"

namespace calc {

namespace {
std::string DecimalPattern(int decimals) {
    return decimals > 0 ? "0." + std::string(static_cast<size_t>(decimals), '0') : "0";
}

// The scientific pattern with `extra` more optional mantissa decimals: 0.0##E+00, 0.0###E+00, ...
std::string ScientificPattern(int extra) {
    return "0.0##" + std::string(static_cast<size_t>(extra), '#') + "E+00";
}

// The number a value's text stands for, as the program reads it back from the list: a restated
// value's text gives back its Single, which it is written from.
float TextReadBack(const WarningValue& v) {
    return v.restated() ? v.readBack() : static_cast<float>(basic::ToDouble(v.text()));
}

// True when two texts read back as two different 32-bit floats, seen without reading them: a
// Single tells apart any two numbers of at most six significant digits (within its normal range,
// which texts of up to 24 characters keep to).
bool ReadApartAtSight(const std::string& a, const std::string& b) {
    constexpr int kSingleDigits = 6;
    return basic::ReadApartAtSight(a, b, kSingleDigits, '.');
}

// Whether a value's text reads back as the value itself.
bool ReadsBackAsItself(const WarningValue& v) {
    return TextReadBack(v) == v.readBack();
}

// The decimals of a 32-bit float's own seven-digit text, -1 where that text has an exponent.
int OwnDecimals(float v) {
    const std::string digits = basic::SingleText(v);
    if (digits.find_first_of("Ee") != std::string::npos) return -1;
    const size_t point = digits.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(digits.size() - point - 1);
}

// The value `wider`, which has `fewest` more decimals, or with more up to `most` where those write
// it as its own number: for a fixed-decimal number the decimals of its own seven digits, for
// another form the fewest whose text reads back as the value.
WarningValue WrittenAsItself(const WarningValue& v, const WarningValue& wider, int fewest, int most) {
    if (v.fixedDecimals() >= 0) {
        const int own = OwnDecimals(v.readBack());
        const int extra = own < 0 ? most : std::clamp(own - v.fixedDecimals(), fewest, most);
        return extra == fewest ? wider : v.widened(extra);
    }
    if (ReadsBackAsItself(wider)) return wider;
    for (int extra = fewest + 1; extra < most; ++extra)
        if (WarningValue w = v.widened(extra); ReadsBackAsItself(w)) return w;
    return v.widened(most);
}

// Whether both values are Singles written with fixed decimals of their own seven digits, which
// those digits write alike (101.062004 and 101.061966): no count of their decimals tells them apart.
bool SingleDigitsAlike(const WarningValue& a, const WarningValue& b) {
    return a.form() == NumberForm::FixedSingle && b.form() == NumberForm::FixedSingle &&
           basic::SingleText(a.readBack()) == basic::SingleText(b.readBack());
}

// A Single with fixed decimals written from its exact value instead (fifteen digits).
WarningValue ExactDecimals(const WarningValue& v) {
    return WrittenNumber{v.number(), NumberForm::FixedDouble, v.fixedDecimals()};
}

// A unit of the last decimal of a number written with 0 to 9 decimals.
double UnitOfDecimal(int decimals) {
    static constexpr double kUnitOfDecimal[] = {1, 1e-1, 1e-2, 1e-3, 1e-4, 1e-5, 1e-6, 1e-7, 1e-8, 1e-9};
    return kUnitOfDecimal[decimals];
}

// Whether a restated value lies off the other value further than the other's text can hide (half
// a unit of its last fixed decimal, a millionth of the larger number beside): the restated text
// gives back its Single, which then reads apart from the other's text without either being read.
bool RestatedClearlyApart(const WarningValue& restated, const WarningValue& other) {
    const int decimals = other.fixedDecimals();
    if (!restated.restated() || other.form() == NumberForm::Scientific || decimals > 9) return false;
    const double x = restated.number(), y = other.number();
    const double hidden =
        (decimals >= 0 ? 0.5 * UnitOfDecimal(decimals) : 0.0) + 1e-6 * std::max(std::fabs(x), std::fabs(y));
    return std::fabs(x - y) > hidden;
}

std::optional<std::pair<WarningValue, WarningValue>> TextsApart(const WarningValue& value,
                                                                const WarningValue& limit);

// Two values with the decimals that tell apart two different numbers that their texts show alike
// (nothing where the texts are apart, the numbers equal or either not finite, whose texts are no
// numbers to read back);
// up to four more decimals (a 32-bit float holds about seven digits); a value and a limit written
// in one form, with the same decimals, get more where two neighbouring 32-bit floats need them
// (nine significant digits tell any two apart).  Texts seen to read apart are not read back.
// Once told apart, each goes on to the decimals that write it as its own number (within the four,
// or the decimals that told them apart): the program converts the values to the user's unit
// system and tells them apart there again, which a value rounded in SI would mislead ("0.398" m/s
// read as 1.306 ft/s where the velocity 0.3977 m/s is 1.305 ft/s).  More decimals keep apart two
// texts that read apart, and a pair that its own digits would write alike again keeps the decimals
// that first told it apart.
std::optional<std::pair<WarningValue, WarningValue>> TextsApart(const WarningValue& value,
                                                                const WarningValue& limit) {
    if (!value.hasNumber() || !limit.hasNumber()) return std::nullopt;
    if (RestatedClearlyApart(value, limit) || RestatedClearlyApart(limit, value)) return std::nullopt;
    if (!std::isfinite(value.readBack()) || !std::isfinite(limit.readBack()) ||
        value.readBack() == limit.readBack() || ReadApartAtSight(value.text(), limit.text()) ||
        TextReadBack(value) != TextReadBack(limit))
        return std::nullopt;
    if (SingleDigitsAlike(value, limit)) return TextsApart(ExactDecimals(value), ExactDecimals(limit));
    constexpr int kMostExtraDecimals = 4;
    constexpr int kMostForNeighbours = 9;
    const bool oneForm = value.form() == limit.form() && value.fixedDecimals() == limit.fixedDecimals();
    const auto readBack = [](const std::string& text) { return static_cast<float>(basic::ToDouble(text)); };
    const basic::TextsWidened widened = basic::WidenedUntilApart(
        [&](int extra) {
            return std::array{value.widened(extra).text(), limit.widened(extra).text()};
        },
        [&](const std::array<std::string, 2>& texts) { return readBack(texts[0]) == readBack(texts[1]); },
        oneForm ? kMostForNeighbours : kMostExtraDecimals);
    if (!widened.apart) return std::nullopt;
    const int extra = widened.extra;
    const int most = std::max(kMostExtraDecimals, extra);
    const WarningValue wider = value.widened(extra), widerLimit = limit.widened(extra);
    std::pair own{WrittenAsItself(value, wider, extra, most),
                  WrittenAsItself(limit, widerLimit, extra, most)};
    if (TextReadBack(own.first) == TextReadBack(own.second)) return std::pair{wider, widerLimit};
    return own;
}
}  // namespace

namespace {
// The text of a number in a form (a text value has its own).
std::string WrittenText(double number, NumberForm form, int decimals) {
    switch (form) {
        case NumberForm::Single:  // with `decimals` more significant digits; a zero of either sign is "0"
            return decimals > 0 ? basic::SingleText(static_cast<float>(number), decimals)
                                : basic::SingleText(static_cast<float>(number));
        case NumberForm::Double:
            return basic::DoubleText(number);
        case NumberForm::Whole:
            return std::to_string(static_cast<int32_t>(number));
        case NumberForm::FixedDouble:
            return basic::FormatShown(number, DecimalPattern(decimals));
        case NumberForm::FixedSingle:
            return basic::FormatShown(static_cast<float>(number), DecimalPattern(decimals));
        case NumberForm::Scientific:
            return basic::FormatShown(number, ScientificPattern(decimals));
        case NumberForm::Text:
            break;
    }
    return {};
}
}  // namespace

const std::string& WarningValue::text() const {
    if (written_) return text_;
    text_ = restated_ ? basic::SingleTextReadBack(static_cast<float>(number_))
                      : WrittenText(number_, form_, decimals_);
    written_ = true;
    return text_;
}

std::string WarningValue::judgedText() const {
    return restated_ ? WrittenText(number_, form_, decimals_) : text();
}

WarningValue WarningValue::widened(int extra) const {
    if (restated_) return *this;
    if (form_ != NumberForm::FixedDouble && form_ != NumberForm::FixedSingle &&
        form_ != NumberForm::Scientific && form_ != NumberForm::Single)
        return *this;
    return WrittenNumber{number_, form_, decimals_ + extra};
}

bool WrittenApart(const WarningValue& a, const WarningValue& b) {
    const int decimals = a.fixedDecimals();
    if (decimals >= 0 && decimals <= 9 && decimals == b.fixedDecimals()) {
        const double x = a.number(), y = b.number();
        const double hidden = UnitOfDecimal(decimals) + 1e-6 * std::max(std::fabs(x), std::fabs(y));
        if (std::fabs(x - y) > hidden) return true;
    }
    return a.judgedText() != b.judgedText();
}

std::string AddWarning(const std::string& list, const std::string& code, const WarningValue& value,
                       const WarningValue& limit, int32_t kind) {
    if (list.find(code) != std::string::npos) return list;
    const auto apart = TextsApart(value, limit);
    const WarningValue& shown = apart ? apart->first : value;
    const WarningValue& shownLimit = apart ? apart->second : limit;
    return list + code + "_" + shown.text() + "_" + shownLimit.text() + "_" + std::to_string(kind) + "/";
}

namespace {
// The automation error base plus 1000, 1010, 1020 and 1030 raised by the fluid library.
constexpr int32_t kFluidLibraryBase = -2147221504;
const char* fluidLibraryText(int32_t code) {
    switch (code) {
        case 1000:
            return "[FLUXEN.DLL] Data could not be read from file Fl_data.bnr!";
        case 1010:
            return "[FLUXEN.DLL] Fl_data.bnr could not be opened!";
        case 1020:
            return "[FLUXEN.DLL] You try to get an invalid property!";
        case 1030:
            return "[FLUXEN.DLL] Fluid not set!";
        default:
            return nullptr;
    }
}
}  // namespace

int32_t FluidLibraryStatus(int32_t errorNumber) {
    const int64_t offset = static_cast<int64_t>(errorNumber) - kFluidLibraryBase;
    if (offset < 0 || offset > 1030 || !fluidLibraryText(static_cast<int32_t>(offset))) return 0;
    return static_cast<int32_t>(offset);
}

void HandleError(const std::string& procedure, const basic::ErrorInfo& error, int32_t& lngErr,
                 std::string& sErrMsg) {
    const int32_t status = FluidLibraryStatus(error.number);
    std::string text;
    if (status != 0) {
        lngErr = status;
        text = fluidLibraryText(status);
    } else {
        // A failure must never read as success or as a blocking check.
        lngErr = error.number != 0 ? error.number : basic::err::InternalError;
        text = error.description;
    }
    sErrMsg = text + "\r\n" + procedure;
}

}  // namespace calc
