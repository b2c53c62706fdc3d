#include "desuperheater/kept_values_d.h"

#include "frame/quantity_codes.h"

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
    switch (index) {
        case 0:
            return Box(frame::kCapacity, BoxBound::Fixed(0, "S"), BoxBound::Internal(5500000, "L"),
                       &DesupValues::sngCapacity);
        case 1: {
            DesupValueBox box;  // shown as typed
            box.unitTag = frame::kPercentage;
            if (brine) {
                box.definition.lower = BoxBound::Fixed(brine->sngConcMin, "L");
                box.definition.upper = BoxBound::Fixed(brine->sngConcMax, "L");
            }
            return box;
        }
        case 2:
            return Box(frame::kVolumeFlowRate, BoxBound::Fixed(0, "S"), BoxBound::Fixed(1.0E+35, "S"),
                       &DesupValues::sngBrineFlow);
        case 3:
            return Box(frame::kTemperature, BoxBound::Internal(-10, "L"), BoxBound::Internal(140, "L"),
                       &DesupValues::sngBrineTin);
        case 4:
            return Box(frame::kTemperature, BoxBound::Internal(-10, "L"), BoxBound::Internal(140, "L"),
                       &DesupValues::sngBrineTout);
        default:
            return Box(frame::kFoulingFactor, BoxBound::Fixed(0, "L"),
                       BoxBound::Internal(
                           storedCondenserCheckValues.size() > 6 ? storedCondenserCheckValues[6] : 0, "L"),
                       &DesupValues::sngBrineFouling, true);
    }
}

DesupValueBox RefValueBox_D(int index) {
    switch (index) {
        case 0:
            return Box(frame::kPressure, BoxBound::Fixed(0.1, "L"), BoxBound::Internal(4800000, "L"),
                       &DesupValues::sngInletPressure);
        case 1: {
            DesupValueBox box =
                Box(frame::kTemperature, std::nullopt, std::nullopt, &DesupValues::sngDewTemp);
            box.entered = false;
            return box;
        }
        case 2:
            return Box(frame::kTemperature, BoxBound::Fixed(0, "L"), BoxBound::Internal(160, "L"),
                       &DesupValues::sngVaporTin);
        case 3:
            return Box(frame::kTemperature, BoxBound::Fixed(0, "L"), BoxBound::Internal(160, "L"),
                       &DesupValues::sngVaporTout);
        case 4:
            return Box(frame::kMassFlowRate, BoxBound::Fixed(0, "S"), BoxBound::Internal(100, "L"),
                       &DesupValues::sngRefMassFlow);
        default:
            return Box(frame::kFoulingFactor, std::nullopt, std::nullopt, &DesupValues::sngRefFouling, true);
    }
}

}  // namespace desuperheater
