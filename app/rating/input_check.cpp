/*
 * Gives the input checks one way to judge limits and one way to show them. Verdicts rest on SI
 * numbers cut to the decimals a window displays, while messages convert the same pair to the units
 * shown. DifferenceBelowLowest joins the two: it first asks Beyond, then builds its text from
 * ShownApart. Refusals come back as text, empty when nothing is refused.
 */
#include "rating/input_check.h"

#include <cmath>

#include "basic/rounding.h"
#include "basic/run_error.h"
#include "calc/fluid_selection.h"
#include "frame/number_format.h"
#include "frame/quantity_codes.h"
#include "frame/unit_conversion.h"
#include "rating/value_boxes.h"

namespace rating {

double ShownTemperature(float limit, int16_t unitSystem) {
    return basic::Round(frame::UnitCoversion(limit, -1, unitSystem, frame::kTemperature), 2);
}

int PatternDecimals(const std::string& pattern) {
    if (pattern.empty() || pattern.find_first_of("Ee") != std::string::npos) return -1;
    const size_t point = pattern.find('.');
    // Counts the characters after the point: "0.00" has four, the point at index 1, so 4 - 1 - 1 =
    // 2.
    return point == std::string::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
}

calc::WarningValue SIWritten(float value, int16_t quantity) {
    const float si = frame::UnitCoversion(value, -1, frame::kSIUnits, quantity);
    const int decimals = PatternDecimals(DisplayPattern(quantity, frame::kSIUnits));
    // With two decimals 12.346 is judged as 12.35; without a fixed count the converted number goes
    // in as it is.
    return decimals < 0 ? calc::WarningValue(si) : calc::WarningValue(calc::Fixed(si, decimals));
}

bool Beyond(bool failed, float value, float limit, int16_t quantity, calc::AtLimit atLimit) {
    // The raw comparison must have failed already, so rounding can never turn a passing value into
    // a refusal.
    return failed && calc::Beyond(failed, SIWritten(value, quantity), SIWritten(limit, quantity), atLimit);
}

std::array<std::string, 2> ShownApart(float value, float limit, int16_t quantity, int16_t unitSystem) {
    const auto shown = [&](float v) {
        return std::isfinite(v) ? frame::UnitCoversion(v, -1, unitSystem, quantity) : v;
    };
    return frame::TextsApart(shown(value), shown(limit), DisplayPattern(quantity, unitSystem));
}

std::string DifferenceBelowLowest(const std::string& between, float difference, float lowest,
                                  int16_t unitSystem) {
    if (!Beyond(difference < lowest, difference, lowest, frame::kTemperatureDifference)) return {};
    const auto shown = ShownApart(difference, lowest, frame::kTemperatureDifference, unitSystem);
    return "The difference between " + between + " (" + shown[0] + ") must be higher than " + shown[1] + " " +
           UnitLabel(frame::kTemperatureDifference, unitSystem) + ": change the input data!";
}

std::string SeaWaterRefusal(float brineCode, const std::function<bool()>& isMarineSeries) {
    // The series is asked about only once the code is sea water, and an empty function is tested
    // before the call, which would otherwise throw.
    if (brineCode != calc::kSeaWater || (isMarineSeries && isMarineSeries())) return {};
    return std::string("You can't use the selected series with sea water!") + "\r\n" +
           "Select a marine series or change the brine";
}

}  // namespace rating
