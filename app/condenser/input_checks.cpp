/*
 * Judges the entered values before a run and the secondary-fluid temperatures after the balance.
 * CheckInputData stops at the first refusal and names the message and the box for the focus, while
 * fouling advice is added without stopping it. CheckBalanceInputData answers with a text alone,
 * empty when nothing is refused. Both work on internal units and use the unit system for the
 * messages.
 */
#include "condenser/input_checks.h"

#include "condenser/check_values.h"
#include "frame/number_format.h"
#include "frame/quantity_codes.h"
#include "frame/unit_conversion.h"
#include "rating/fouling_advice.h"
#include "rating/input_check.h"
#include "rating/value_boxes.h"

namespace condenser {

namespace {

constexpr float kLowestSubcooling = 1.0f;  // K
constexpr float kLowestDewMargin = 0.5f;   // K between the dew temperature and the brine outlet

using rating::ShownTemperature;

}  // namespace

InputCheckVerdict CheckInputData(const InputCheckData& d) {
    InputCheckVerdict v;
    // The sea water refusal concerns the choice of series and not a value box, hence the focus
    // index -1.
    if (std::string seaWater = rating::SeaWaterRefusal(d.brineCode, d.isMarineSeries); !seaWater.empty())
        return rating::Refused(v, std::move(seaWater), -1);
    // Completeness comes before the limits, so a required box left empty is reported as missing
    // and its kept value is not judged.
    for (int box = 0; box < 12; ++box)
        if (d.required[static_cast<size_t>(box)] && !d.filled[static_cast<size_t>(box)])
            return rating::Refused(v, "Some input data is missing!", box);

    if (d.filled[kBrineBox + 5])
        v.foulingAdvice = rating::FoulingAdvice(d.brineFouling, d.minimumFouling, "tube", d.unitSystem);

    // A first limit that shows below -274 degrees, under absolute zero, counts as unset and the
    // second one takes its place.
    const float maximum =
        ShownTemperature(d.maxVapourInlet, d.unitSystem) < -274 ? d.maxVapourInletSecond : d.maxVapourInlet;
    // The limit judged as the version rule judges it: an inlet the rule keeps in a version is
    // within that version's limit.
    if (!WithinLimit(d.vapourInlet, maximum))
        return rating::Refused(v,
                               "Vapor inlet temperature must be lower than " +
                                   frame::LocalNumberText(ShownTemperature(maximum, d.unitSystem)) + "!",
                               kRefBox + 0);
    if (rating::Beyond(d.subcooling < kLowestSubcooling, d.subcooling, kLowestSubcooling,
                       frame::kTemperatureDifference)) {
        // The limit is converted for the message alone; the comparison above stays in K.
        const float minimum =
            frame::UnitCoversion(kLowestSubcooling, -1, d.unitSystem, frame::kTemperatureDifference);
        return rating::Refused(
            v, "DTsubc must be at least equal to " + frame::FormatNumber(minimum, "0.00") + "!", kRefBox + 2);
    }
    // Vapour below its dew temperature is no gas, however close to it: the limit itself is refused.
    const float superheat = d.vapourInlet - d.dewTemperature;
    if (rating::Beyond(superheat < 0, superheat, 0.0f, frame::kTemperatureDifference, calc::AtLimit::Fails))
        return rating::Refused(v, "DTsuph must be higher than 0!", kRefBox + 0);
    return v;
}

std::string CheckBalanceInputData(float brineTin, float brineTout, float dewTemperature, bool counterCurrent,
                                  int16_t unitSystem) {
    // The negated comparison refuses equal temperatures too, and also a NaN on either side, which
    // a plain "less or equal" test would let through.
    if (!(brineTout > brineTin)) return "Brine Tout is lower than Tin: check the input data!";
    if (!counterCurrent) return {};
    // A dew temperature of 40 and a brine outlet of 39.7 leave 0.3 K, less than the 0.5 K asked
    // for.
    return rating::DifferenceBelowLowest("the dew condensing temperature and the brine Tout",
                                         dewTemperature - brineTout, kLowestDewMargin, unitSystem);
}

}  // namespace condenser
