/*
 * Describes the window's value boxes by tying a quantity and its bounds to a member of
 * DesupValues. The brine boxes come from the condenser's shared description, the refrigerant boxes
 * from the switch below. Member pointers let one description serve any DesupValues object, be it
 * the live values or a copy.
 */
#include "desuperheater/kept_values_d.h"

#include "frame/quantity_codes.h"
#include "rating/brine_value_boxes.h"

namespace desuperheater {

namespace {

using rating::BoxBound;

DesupValueBox Box(int16_t quantity, std::optional<BoxBound> lower, std::optional<BoxBound> upper,
                  float DesupValues::*member, bool fouling = false) {
    return rating::DescribedBox<DesupValues>(quantity, lower, upper, member, fouling);
}

}  // namespace

DesupValueBox BrineValueBox_D(int index, const frame::tFluidEntry* brine,
                              const std::vector<float>& storedCondenserCheckValues) {
    // The members stand in box order; the concentration has nullptr because DesupValues holds no
    // number for it.
    return rating::CondenserBrineBox<DesupValues>(
        index, brine, storedCondenserCheckValues,
        {&DesupValues::sngCapacity, nullptr, &DesupValues::sngBrineFlow, &DesupValues::sngBrineTin,
         &DesupValues::sngBrineTout, &DesupValues::sngBrineFouling});
}

DesupValueBox RefValueBox_D(int index) {
    switch (index) {
        case 0:
            return Box(frame::kPressure, BoxBound::Fixed(0.1, "L"), BoxBound::Internal(4800000, "L"),
                       &DesupValues::sngInletPressure);
        case 1:
            // A derived box has no bounds of its own, as its value follows from the pressure.
            return rating::DerivedBox<DesupValues>(frame::kTemperature, &DesupValues::sngDewTemp);
        case 2:
            return Box(frame::kTemperature, BoxBound::Fixed(0, "L"), BoxBound::Internal(160, "L"),
                       &DesupValues::sngVaporTin);
        case 3:
            return Box(frame::kTemperature, BoxBound::Fixed(0, "L"), BoxBound::Internal(160, "L"),
                       &DesupValues::sngVaporTout);
        case 4:
            return Box(frame::kMassFlowRate, BoxBound::Fixed(0, "S"), BoxBound::Internal(100, "L"),
                       &DesupValues::sngRefMassFlow);
        // Meant for index 5, but any other index outside 0 to 4 gets the fouling box too.
        default:
            return Box(frame::kFoulingFactor, std::nullopt, std::nullopt, &DesupValues::sngRefFouling, true);
    }
}

}  // namespace desuperheater
