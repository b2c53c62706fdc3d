#include "calc/status.h"

#include "basic/number_text.h"
#include "basic/parse.h"

namespace calc {

namespace {
std::string DecimalPattern(int decimals) {
    return decimals > 0 ? "0." + std::string(static_cast<size_t>(decimals), '0') : "0";
}

// The scientific pattern with `extra` more optional mantissa decimals: 0.0##E+00, 0.0###E+00, ...
std::string ScientificPattern(int extra) {
    return "0.0##" + std::string(static_cast<size_t>(extra), '#') + "E+00";
}

// A number's text without the minus sign of a zero: a negative value that rounds to zero in its
// pattern ("-0.00", "-0.0E+00"), and a negative zero, read as the zero they show.
std::string WithoutSignOfZero(std::string text) {
    if (!text.empty() && text[0] == '-') {
        const size_t exponent = text.find_first_of("Ee");
        if (text.find_first_of("123456789") >= exponent) text.erase(0, 1);
    }
    return text;
}
}  // namespace

WarningValue::WarningValue(float v) : WarningValue(WithoutSignOfZero(basic::SingleText(v)), v, true, -1) {}
WarningValue::WarningValue(double v) : WarningValue(WithoutSignOfZero(basic::DoubleText(v)), v, false, -1) {}
WarningValue::WarningValue(int32_t v) : WarningValue(std::to_string(v), v, false, -1) {}

namespace {

// The number a value's text stands for, as the program reads it back from the list.
float TextReadBack(const WarningValue& v) {
    return static_cast<float>(basic::ToDouble(v.text()));
}

// Two values with the decimals that tell apart two different numbers that their texts show alike;
// up to four more decimals (a 32-bit float holds about seven digits).
std::pair<WarningValue, WarningValue> TextsApart(const WarningValue& value, const WarningValue& limit) {
    if (!value.hasNumber() || !limit.hasNumber() || value.readBack() == limit.readBack() ||
        TextReadBack(value) != TextReadBack(limit))
        return {value, limit};
    constexpr int kMostExtraDecimals = 4;
    for (int extra = 1; extra <= kMostExtraDecimals; ++extra) {
        const WarningValue wider = value.widened(extra), widerLimit = limit.widened(extra);
        if (TextReadBack(wider) != TextReadBack(widerLimit)) return {wider, widerLimit};
    }
    return {value, limit};
}
}  // namespace

WarningValue WarningValue::Fixed(double v, int decimals) {
    return {WithoutSignOfZero(basic::Format(v, DecimalPattern(decimals))), v, false, decimals};
}

WarningValue WarningValue::Fixed(float v, int decimals) {
    return {WithoutSignOfZero(basic::Format(v, DecimalPattern(decimals))), v, true, decimals};
}

WarningValue WarningValue::Scientific(double v, int extraDecimals) {
    WarningValue value{WithoutSignOfZero(basic::Format(v, ScientificPattern(extraDecimals))), v, false, 0};
    value.scientific_ = true;
    return value;
}

WarningValue WarningValue::widened(int extra) const {
    if (scientific_) return Scientific(number_, extra);
    if (decimals_ < 0) return *this;
    return single_ ? Fixed(static_cast<float>(number_), decimals_ + extra)
                   : Fixed(number_, decimals_ + extra);
}

std::string AddWarning(const std::string& list, const std::string& code, const WarningValue& value,
                       const WarningValue& limit, int32_t kind) {
    if (list.find(code) != std::string::npos) return list;
    const auto [shown, shownLimit] = TextsApart(value, limit);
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
