/*
 * Converts a value between two columns of the shared units table, at single or double precision.
 * UnitCoversion and QuietUnitConversion both go through Convert, which turns raised errors into a
 * status, so they differ only in how they report a failure. ExactUnitConversion applies the same
 * formulas without rounding to a Single on the way and answers a failure with NaN. It does not
 * test for the unset marker, which it would convert like an ordinary number, so its callers must
 * test first.
 */
#include "frame/unit_conversion.h"

#include <limits>
#include <string>

#include "basic/checked.h"
#include "frame/message.h"
#include "frame/program_state.h"
#include "frame/quantity_codes.h"

namespace frame {

namespace {

enum class TemperatureScale { Celsius, Kelvin, Fahrenheit, Unknown };

// The letters are tested in the order C, K, F, case-sensitively, anywhere in the label.
TemperatureScale ScaleOf(const std::string& label) {
    if (label.find('C') != std::string::npos) return TemperatureScale::Celsius;
    if (label.find('K') != std::string::npos) return TemperatureScale::Kelvin;
    if (label.find('F') != std::string::npos) return TemperatureScale::Fahrenheit;
    return TemperatureScale::Unknown;
}

// Gives false, with the result untouched, when either label names no known scale. A column outside
// the table raises an error instead, which Convert catches.
bool ConvertTemperature(float value, int16_t fromColumn, int16_t toColumn, float& result) {
    const TemperatureScale from = ScaleOf(g.gtUnitStrings.at(fromColumn, kTemperature).sLabel);
    const TemperatureScale to = ScaleOf(g.gtUnitStrings.at(toColumn, kTemperature).sLabel);
    if (from == TemperatureScale::Unknown || to == TemperatureScale::Unknown) return false;
    // The same scale on both sides is no conversion: going through kelvin in single precision
    // would turn 0 °C into -6E-06, which a "0.00" pattern shows as "-0.00".
    if (from == to) {
        result = value;
        return true;
    }
    float kelvin = value;
    // Both steps round to a Single, so small errors remain: 20 °C becomes about 293.149994 K, and
    // from there about 67.99999 °F instead of 68.
    if (from == TemperatureScale::Celsius) kelvin = basic::ToSingle(static_cast<double>(value) + 273.15);
    if (from == TemperatureScale::Fahrenheit) kelvin = basic::ToSingle((value - 32.0) / 1.8 + 273.15);
    result = kelvin;
    if (to == TemperatureScale::Celsius) result = basic::ToSingle(kelvin - 273.15);
    if (to == TemperatureScale::Fahrenheit) result = basic::ToSingle((kelvin - 273.15) * 1.8 + 32.0);
    return true;
}

}  // namespace

namespace {

// An unknown scale is kept apart from the other failures because UnitCoversion gives it its own
// message, flag and return value.
enum class Converted { Done, UnknownScale, Failed };

// The 32-bit conversion of a value that is set; a failure of the table or of the 32-bit range
// (an error raised on the way) is Failed.
Converted Convert(float value, int16_t fromColumn, int16_t toColumn, int16_t quantity, float& result) {
    try {
        if (quantity == kTemperature)
            return ConvertTemperature(value, fromColumn, toColumn, result) ? Converted::Done
                                                                           : Converted::UnknownScale;
        const double fromFactor = g.gtUnitStrings.at(fromColumn, quantity).sngFactor;
        const double toFactor = g.gtUnitStrings.at(toColumn, quantity).sngFactor;
        // An empty cell of either column has factor 0: no conversion is possible.
        if (fromFactor == 0) return Converted::Failed;
        // The product is rounded to a Single before the division, so it can leave the 32-bit range
        // and fail even where the quotient would fit. With factors 2 and 4, a value of 10 gives 20
        // and then 5.
        result = basic::ToSingle(basic::Div(basic::ToSingle(fromFactor * value), toFactor));
        return Converted::Done;
    } catch (const std::exception&) {
        return Converted::Failed;
    }
}

}  // namespace

float UnitCoversion(float value, int16_t fromColumn, int16_t toColumn, int16_t quantity, int16_t& errorFlag) {
    // This comes before the table is read, so an unset value passes even with a column outside the
    // table. Each value in the unset range comes back as the one marker: -6E34 gives -1E35.
    if (value <= kUnsetThreshold) return kUnsetValue;
    float result = 0;
    switch (Convert(value, fromColumn, toColumn, quantity, result)) {
        case Converted::Done:
            return result;
        case Converted::UnknownScale:
            // The flag is written only here and is not cleared on success, so a caller that reads
            // it must set it to 0 before the call.
            errorFlag = 1;
            ShowMessage(0, "Temperature conversion: quantity " + std::to_string(quantity) + " not known!",
                        "Warning!", {}, {}, {}, "UnitCoversion");
            return kUnsetValue;
        case Converted::Failed:
            break;
    }
    ShowMessage(0, "Error in units conversion - quantity " + std::to_string(quantity), "Warning!", {}, {}, {},
                "UnitCoversion");
    return 0;
}

std::optional<float> QuietUnitConversion(float value, int16_t fromColumn, int16_t toColumn,
                                         int16_t quantity) {
    // An unset input counts as a success and gives the marker, so callers must tell the marker
    // apart from an empty answer.
    if (value <= kUnsetThreshold) return kUnsetValue;
    float result = 0;
    if (Convert(value, fromColumn, toColumn, quantity, result) != Converted::Done) return std::nullopt;
    return result;
}

double ExactUnitConversion(double value, int16_t fromColumn, int16_t toColumn, int16_t quantity) {
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    try {
        if (quantity == kTemperature) {
            const TemperatureScale from = ScaleOf(g.gtUnitStrings.at(fromColumn, kTemperature).sLabel);
            const TemperatureScale to = ScaleOf(g.gtUnitStrings.at(toColumn, kTemperature).sLabel);
            if (from == TemperatureScale::Unknown || to == TemperatureScale::Unknown) return kNone;
            // The value goes back untouched because adding and subtracting 273.15 can change its
            // last digits in double precision too.
            if (from == to) return value;
            double kelvin = value;
            if (from == TemperatureScale::Celsius) kelvin = value + 273.15;
            if (from == TemperatureScale::Fahrenheit) kelvin = (value - 32.0) / 1.8 + 273.15;
            if (to == TemperatureScale::Celsius) return kelvin - 273.15;
            if (to == TemperatureScale::Fahrenheit) return (kelvin - 273.15) * 1.8 + 32.0;
            return kelvin;
        }
        // The factors are Singles widened to double, so the added precision lies in the value and
        // the arithmetic, not in the factors.
        const double fromFactor = g.gtUnitStrings.at(fromColumn, quantity).sngFactor;
        const double toFactor = g.gtUnitStrings.at(toColumn, quantity).sngFactor;
        // Both factors are tested because a plain double division by 0 raises nothing and would
        // give an infinity or NaN unnoticed.
        return fromFactor == 0 || toFactor == 0 ? kNone : fromFactor * value / toFactor;
    } catch (const std::exception&) {
        return kNone;
    }
}

float UnitCoversion(float value, int16_t fromColumn, int16_t toColumn, int16_t quantity) {
    int16_t errorFlag = 0;
    return UnitCoversion(value, fromColumn, toColumn, quantity, errorFlag);
}

}  // namespace frame
