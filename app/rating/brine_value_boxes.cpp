#include "rating/brine_value_boxes.h"

#include "frame/quantity_codes.h"
#include "rating/concentration_box.h"

namespace rating {

namespace {

BoxDescription Described(int16_t quantity, BoxBound lower, BoxBound upper, bool fouling = false) {
    return {DefinitionOf(quantity, lower, upper, fouling), quantity};
}

}  // namespace

BoxDescription CondenserBrineBox(int index, const frame::tFluidEntry* brine,
                                 const std::vector<float>& storedCondenserCheckValues) {
    switch (index) {
        case 0:
            return Described(frame::kCapacity, BoxBound::Fixed(0, "S"), BoxBound::Internal(5500000, "L"));
        case 1: {
            BoxDescription box;  // shown as typed, labelled in per cent
            box.unitTag = frame::kPercentage;
            box.definition = ConcentrationBox(brine);
            return box;
        }
        case 2:
            return Described(frame::kVolumeFlowRate, BoxBound::Fixed(0, "S"), BoxBound::Fixed(1.0E+35, "S"));
        case 3:
        case 4:
            return Described(frame::kTemperature, BoxBound::Internal(-10, "L"), BoxBound::Internal(140, "L"));
        default:
            return Described(
                frame::kFoulingFactor, BoxBound::Fixed(0, "L"),
                BoxBound::Internal(storedCondenserCheckValues.size() > 6 ? storedCondenserCheckValues[6] : 0,
                                   "L"),
                true);
    }
}

}  // namespace rating
