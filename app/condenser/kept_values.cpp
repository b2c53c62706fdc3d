/*
 * Describes the window's value boxes by index: the quantity, the bounds and a pointer to the
 * member of KeptValues that holds the value. No value is stored here; the caller applies the
 * pointer to its own KeptValues.
 */
#include "condenser/kept_values.h"

#include "frame/quantity_codes.h"
#include "rating/brine_value_boxes.h"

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
    // The member pointers stand in box order. Place 1, the concentration, is null because
    // KeptValues has no member for it, so callers must not write through that pointer.
    return rating::CondenserBrineBox<KeptValues>(
        index, brine, storedCheckValues,
        {&KeptValues::msngCapacity, nullptr, &KeptValues::msngBrineFlow, &KeptValues::msngBrineTin,
         &KeptValues::msngBrineTout, &KeptValues::msngBrineFouling});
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
        case 4:
            return rating::DerivedBox<KeptValues>(frame::kTemperature, &KeptValues::msngTbubble);
        // Index 5 arrives here, and so does any index outside 0 to 5, since the range is not
        // checked.
        default:
            return rating::DerivedBox<KeptValues>(frame::kTemperature, &KeptValues::msngTmean);
    }
}

}  // namespace condenser
