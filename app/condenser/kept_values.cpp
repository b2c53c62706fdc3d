#include "condenser/kept_values.h"

#include "frame/quantity_codes.h"

namespace condenser {

namespace {

using rating::BoxBound;

ValueBox Box(int16_t quantity, BoxBound lower, BoxBound upper, float KeptValues::*member,
             bool fouling = false) {
    return rating::DescribedBox<KeptValues>(quantity, lower, upper, member, fouling);
}

}  // namespace

ValueBox BrineValueBox(int index, const frame::tFluidEntry* brine,
                       const std::vector<float>& storedCheckValues) {
    switch (index) {
        case 0:
            return Box(frame::kCapacity, BoxBound::Fixed(0, "S"), BoxBound::Internal(5500000, "L"),
                       &KeptValues::msngCapacity);
        case 1: {
            ValueBox box;  // shown as typed, labelled in per cent
            box.unitTag = frame::kPercentage;
            if (brine) {
                box.definition.lower = BoxBound::Fixed(brine->sngConcMin, "L");
                box.definition.upper = BoxBound::Fixed(brine->sngConcMax, "L");
            }
            return box;
        }
        case 2:
            return Box(frame::kVolumeFlowRate, BoxBound::Fixed(0, "S"), BoxBound::Fixed(1.0E+35, "S"),
                       &KeptValues::msngBrineFlow);
        case 3:
            return Box(frame::kTemperature, BoxBound::Internal(-10, "L"), BoxBound::Internal(140, "L"),
                       &KeptValues::msngBrineTin);
        case 4:
            return Box(frame::kTemperature, BoxBound::Internal(-10, "L"), BoxBound::Internal(140, "L"),
                       &KeptValues::msngBrineTout);
        default:
            return Box(frame::kFoulingFactor, BoxBound::Fixed(0, "L"),
                       BoxBound::Internal(storedCheckValues.size() > 6 ? storedCheckValues[6] : 0, "L"),
                       &KeptValues::msngBrineFouling, true);
    }
}

ValueBox RefValueBox(int index) {
    switch (index) {
        case 0:
            return Box(frame::kTemperature, BoxBound::Fixed(0, "L"), BoxBound::Internal(160, "L"),
                       &KeptValues::msngRefTin);
        case 1:
            return Box(frame::kTemperature, BoxBound::Fixed(0, "L"), BoxBound::Internal(160, "L"),
                       &KeptValues::msngTdew);
        case 2:
            return Box(frame::kTemperatureDifference, BoxBound::Fixed(0, "L"), BoxBound::Internal(50, "L"),
                       &KeptValues::msngSubcooling);
        case 3:
            return Box(frame::kFoulingFactor, BoxBound::Fixed(0, "L"), BoxBound::Internal(0.000344, "L"),
                       &KeptValues::msngRefFouling, true);
        case 4: {
            ValueBox box;
            box.definition.quantity = frame::kTemperature;
            box.unitTag = frame::kTemperature;
            box.member = &KeptValues::msngTbubble;
            box.entered = false;
            return box;
        }
        default: {
            ValueBox box;
            box.definition.quantity = frame::kTemperature;
            box.unitTag = frame::kTemperature;
            box.member = &KeptValues::msngTmean;
            box.entered = false;
            return box;
        }
    }
}

}  // namespace condenser
