#include "condenser/input_checks.h"

#include "basic/rounding.h"
#include "basic/run_error.h"
#include "calc/fluid_selection.h"
#include "calc/status.h"
#include "frame/number_format.h"
#include "frame/quantity_codes.h"
#include "frame/unit_conversion.h"
#include "rating/value_boxes.h"

namespace condenser {

namespace {

constexpr float kFoulingScale = 10000.0f;
constexpr float kLowestSubcooling = 1.0f;  // K
constexpr float kLowestDewMargin = 0.5f;   // K between the dew temperature and the brine outlet

double Number(const std::string& text) {
    double value = 0;
    if (!frame::ParseLocalNumber(text, value)) basic::raise(basic::err::TypeMismatch);
    return value;
}

double ShownTemperatureLimit(float limit, int16_t unitSystem) {
    return basic::Round(frame::UnitCoversion(limit, -1, unitSystem, frame::kTemperature), 2);
}

}  // namespace

InputCheckVerdict CheckInputData(const InputCheckData& d) {
    InputCheckVerdict v;
    auto refuse = [&](std::string message, int box) {
        v.ok = false;
        v.message = std::move(message);
        v.focusBox = box;
        return v;
    };
    if (d.brineCode == calc::kSeaWater && !(d.isMarineSeries && d.isMarineSeries()))
        return refuse(std::string("You can't use the selected series with sea water!") + "\r\n" +
                          "Select a marine series or change the brine",
                      -1);
    for (int box = 0; box < 12; ++box)
        if (d.required[static_cast<size_t>(box)] && d.texts[static_cast<size_t>(box)].empty())
            return refuse("Some input data is missing!", box);

    const double limit = basic::Round(
        frame::UnitCoversion(d.minimumFouling, -1, d.unitSystem, frame::kFoulingFactor) * kFoulingScale, 2);
    const std::string& fouling = d.texts[kBrineBox + 5];
    if (!fouling.empty() && Number(fouling) < limit)
        v.foulingAdvice = "The entered tube side fouling factor is lower than the minimum suggested " +
                          frame::FormatNumber(limit / kFoulingScale, "0.000000") + " " +
                          rating::UnitLabel(frame::kFoulingFactor, d.unitSystem);

    const double vapourInlet = Number(d.texts[kRefBox + 0]);
    const double dew = Number(d.texts[kRefBox + 1]);
    const double subcooling = Number(d.texts[kRefBox + 2]);
    double maximum = ShownTemperatureLimit(d.maxVapourInlet, d.unitSystem);
    if (maximum < -274) maximum = ShownTemperatureLimit(d.maxVapourInletSecond, d.unitSystem);
    if (vapourInlet > maximum)
        return refuse("Vapor inlet temperature must be lower than " + frame::LocalNumberText(maximum) + "!",
                      kRefBox + 0);
    const float minimumSubcooling =
        frame::UnitCoversion(kLowestSubcooling, -1, d.unitSystem, frame::kTemperatureDifference);
    if (subcooling < minimumSubcooling)
        return refuse(
            "DTsubc must be at least equal to " + frame::FormatNumber(minimumSubcooling, "0.00") + "!",
            kRefBox + 2);
    if (vapourInlet - dew < 0) return refuse("DTsuph must be higher than 0!", kRefBox + 0);
    return v;
}

std::string CheckBalanceInputData(float brineTin, float brineTout, float dewTemperature, bool counterCurrent,
                                  int16_t unitSystem) {
    if (!(brineTout > brineTin)) return "Brine Tout is lower than Tin: check the input data!";
    if (!counterCurrent) return {};
    const float difference = dewTemperature - brineTout;
    if (!(difference < kLowestDewMargin)) return {};
    const std::string pattern = rating::DisplayPattern(frame::kTemperatureDifference, unitSystem);
    auto shown = [&](float k) {
        return frame::FormatNumber(frame::UnitCoversion(k, -1, unitSystem, frame::kTemperatureDifference),
                                   pattern);
    };
    return "The difference between the dew condensing temperature and the brine Tout (" + shown(difference) +
           ") must be higher than " + shown(kLowestDewMargin) + " " +
           rating::UnitLabel(frame::kTemperatureDifference, unitSystem) + ": change the input data!";
}

}  // namespace condenser
