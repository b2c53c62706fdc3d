#include "rating/brine_value_boxes.h"

#include "folquin/cond_rating_slots.h"
#include "folquin/desup_rating_slots.h"
#include "frame/quantity_codes.h"
#include "rating/concentration_box.h"

namespace rating {

namespace {

BoxDescription Described(int16_t quantity, BoxBound lower, BoxBound upper, bool fouling = false) {
    return {DefinitionOf(quantity, lower, upper, fouling), quantity};
}

// The largest fouling factor the box takes is the check value both condensing ratings judge it by
// (W5018): the same entry of the stored condenser check values, which both are given.
constexpr size_t kFoulingMax = folquin::tCondRatingSlots::cv::kFoulingMax;
static_assert(kFoulingMax == folquin::tDesupRatingSlots::cv::kFoulingMax);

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
            return Described(frame::kFoulingFactor, BoxBound::Fixed(0, "L"),
                             BoxBound::Internal(storedCondenserCheckValues.size() > kFoulingMax
                                                    ? storedCondenserCheckValues[kFoulingMax]
                                                    : 0,
                                                "L"),
                             true);
    }
}

}  // namespace rating
