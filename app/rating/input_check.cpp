#include "rating/input_check.h"

#include "basic/rounding.h"
#include "basic/run_error.h"
#include "calc/fluid_selection.h"
#include "frame/number_format.h"
#include "frame/quantity_codes.h"
#include "frame/unit_conversion.h"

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

std::string SeaWaterRefusal(float brineCode, const std::function<bool()>& isMarineSeries) {
    if (brineCode != calc::kSeaWater || (isMarineSeries && isMarineSeries())) return {};
    return std::string("You can't use the selected series with sea water!") + "\r\n" +
           "Select a marine series or change the brine";
}

}  // namespace rating
