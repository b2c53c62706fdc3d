#include "condenser/input_checks.h"

#include "condenser/check_values.h"
#include "frame/number_format.h"
#include "frame/quantity_codes.h"
#include "frame/unit_conversion.h"
#include "rating/input_check.h"
#include "rating/value_boxes.h"

namespace condenser {

namespace {

constexpr float kFoulingScale = 10000.0f;
constexpr float kLowestSubcooling = 1.0f;  // K
constexpr float kLowestDewMargin = 0.5f;   // K between the dew temperature and the brine outlet

using frame::LocalNumber;
using rating::ShownTemperature;

}  // namespace

InputCheckVerdict CheckInputData(const InputCheckData& d) {
    InputCheckVerdict v;
    if (std::string seaWater = rating::SeaWaterRefusal(d.brineCode, d.isMarineSeries); !seaWater.empty())
        return rating::Refused(v, std::move(seaWater), -1);
    for (int box = 0; box < 12; ++box)
        if (d.required[static_cast<size_t>(box)] && d.texts[static_cast<size_t>(box)].empty())
            return rating::Refused(v, "Some input data is missing!", box);

    const double limit = rating::ShownFouling(d.minimumFouling, d.unitSystem);
    const std::string& fouling = d.texts[kBrineBox + 5];
    if (!fouling.empty() && LocalNumber(fouling) < limit)
        v.foulingAdvice = "The entered tube side fouling factor is lower than the minimum suggested " +
                          frame::FormatNumber(limit / kFoulingScale, "0.000000") + " " +
                          rating::UnitLabel(frame::kFoulingFactor, d.unitSystem);

    const double vapourInlet = LocalNumber(d.texts[kRefBox + 0]);
    const double dew = LocalNumber(d.texts[kRefBox + 1]);
    const double subcooling = LocalNumber(d.texts[kRefBox + 2]);
    const float maximum =
        ShownTemperature(d.maxVapourInlet, d.unitSystem) < -274 ? d.maxVapourInletSecond : d.maxVapourInlet;
    // The limit judged as the version rule judges it: an inlet the rule keeps in a version is
    // within that version's limit.
    if (!WithinLimit(rating::TypedTemperature(d.texts[kRefBox + 0], d.unitSystem), maximum))
        return rating::Refused(v,
                               "Vapor inlet temperature must be lower than " +
                                   frame::LocalNumberText(ShownTemperature(maximum, d.unitSystem)) + "!",
                               kRefBox + 0);
    const float minimumSubcooling =
        frame::UnitCoversion(kLowestSubcooling, -1, d.unitSystem, frame::kTemperatureDifference);
    const float typedSubcooling =
        frame::UnitCoversion(static_cast<float>(subcooling), d.unitSystem, -1, frame::kTemperatureDifference);
    if (rating::Beyond(typedSubcooling < kLowestSubcooling, typedSubcooling, kLowestSubcooling,
                       frame::kTemperatureDifference))
        return rating::Refused(
            v, "DTsubc must be at least equal to " + frame::FormatNumber(minimumSubcooling, "0.00") + "!",
            kRefBox + 2);
    if (vapourInlet - dew < 0) return rating::Refused(v, "DTsuph must be higher than 0!", kRefBox + 0);
    return v;
}

std::string CheckBalanceInputData(float brineTin, float brineTout, float dewTemperature, bool counterCurrent,
                                  int16_t unitSystem) {
    if (!(brineTout > brineTin)) return "Brine Tout is lower than Tin: check the input data!";
    if (!counterCurrent) return {};
    return rating::DifferenceBelowLowest("the dew condensing temperature and the brine Tout",
                                         dewTemperature - brineTout, kLowestDewMargin, unitSystem);
}

}  // namespace condenser
