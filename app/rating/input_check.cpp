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

namespace {

constexpr float kFoulingScale = 10000.0f;

}  // namespace

double ShownTemperature(float limit, int16_t unitSystem) {
    return basic::Round(frame::UnitCoversion(limit, -1, unitSystem, frame::kTemperature), 2);
}

double ShownFouling(float limit, int16_t unitSystem) {
    return basic::Round(frame::UnitCoversion(limit, -1, unitSystem, frame::kFoulingFactor) * kFoulingScale,
                        2);
}

namespace {

constexpr int16_t kSIUnits = 0;

// The number of a value of the quantity as the window writes it in SI: the decimals of its display
// pattern there, or its general text where the pattern is chosen by magnitude or has an exponent.
calc::WarningValue SIWritten(float value, int16_t quantity) {
    const float si = frame::UnitCoversion(value, -1, kSIUnits, quantity);
    const std::string pattern = DisplayPattern(quantity, kSIUnits);
    const size_t point = pattern.find('.');
    if (pattern.empty() || pattern.find_first_of("Ee") != std::string::npos) return calc::WarningValue(si);
    return calc::Fixed(si, point == std::string::npos ? 0 : static_cast<int>(pattern.size() - point - 1));
}

}  // namespace

bool Beyond(bool failed, float value, float limit, int16_t quantity, calc::AtLimit atLimit) {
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

float TypedTemperature(const std::string& text, int16_t unitSystem) {
    return frame::UnitCoversion(static_cast<float>(frame::LocalNumber(text)), unitSystem, -1,
                                frame::kTemperature);
}

std::string SeaWaterRefusal(float brineCode, const std::function<bool()>& isMarineSeries) {
    if (brineCode != calc::kSeaWater || (isMarineSeries && isMarineSeries())) return {};
    return std::string("You can't use the selected series with sea water!") + "\r\n" +
           "Select a marine series or change the brine";
}

}  // namespace rating
