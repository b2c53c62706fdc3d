#include "rating/input_check.h"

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

std::string ShownDifference(float difference, int16_t unitSystem) {
    const std::string pattern = DisplayPattern(frame::kTemperatureDifference, unitSystem);
    const std::string text = frame::FormatNumber(
        frame::UnitCoversion(difference, -1, unitSystem, frame::kTemperatureDifference), pattern);
    double shown = 0;
    return frame::ParseLocalNumber(text, shown) && shown == 0 ? frame::FormatNumber(0.0f, pattern) : text;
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
