#include "evaporator/value_box_table.h"

#include "frame/quantity_codes.h"

namespace evaporator {

namespace {

using rating::BoxBound;

const int16_t kBrineQuantity[6] = {frame::kCapacity,    frame::kPercentage,  frame::kVolumeFlowRate,
                                   frame::kTemperature, frame::kTemperature, frame::kFoulingFactor};
const int16_t kRefQuantity[7] = {
    frame::kTemperature, frame::kTemperatureDifference, frame::kTemperature,  frame::kTemperature,
    frame::kTemperature, frame::kTemperatureDifference, frame::kFoulingFactor};
const int16_t kOilQuantity[2] = {frame::kPercentage, frame::kDynamicViscosity};

constexpr double kLargestCapacity = 3000000;  // W
constexpr double kLowestBrineT = -40;         // degrees C
constexpr double kHighestBrineT = 130;
constexpr double kLowestLiquidT = -20;  // evaporator: liquid feeding the valve
constexpr double kHighestLiquidT = 160;
constexpr double kHighestVapourT = 150;    // heat pump: entering vapour
constexpr double kLargestSubcooling = 45;  // K
constexpr double kLargestOilMass = 20;
constexpr double kLargestOilViscosity = 1;

double CheckValue(const std::vector<float>* table, size_t n) {
    return table != nullptr && n < table->size() ? (*table)[n] : 0.0;
}

}  // namespace

int16_t BoxQuantity(BoxGroup group, int index) {
    switch (group) {
        case BoxGroup::Brine:
            return kBrineQuantity[index];
        case BoxGroup::Ref:
            return kRefQuantity[index];
        default:
            return kOilQuantity[index];
    }
}

rating::ValueBoxDefinition BoxDefinition(BoxGroup group, int index, bool evaporatorMode,
                                         const BoxLimits& limits) {
    rating::ValueBoxDefinition s;
    s.quantity = BoxQuantity(group, index);
    const std::vector<float>* modeTable = evaporatorMode ? limits.evapCheckValues : limits.hpCheckValues;
    auto range = [&](BoxBound lower, BoxBound upper) {
        s.lower = lower;
        s.upper = upper;
    };
    if (group == BoxGroup::Brine) {
        switch (index) {
            case 0:
                range(BoxBound::Fixed(0, "S"), BoxBound::Internal(kLargestCapacity, "L"));
                break;
            case 1:
                s.quantity = -1;  // read as typed
                range(BoxBound::Fixed(limits.concMin, "L"), BoxBound::Fixed(limits.concMax, "L"));
                break;
            case 2:
                range(BoxBound::Fixed(0, "S"), BoxBound::Fixed(1.0E+35, "S"));
                break;
            case 3:
            case 4:
                range(BoxBound::Internal(kLowestBrineT, "L"), BoxBound::Internal(kHighestBrineT, "L"));
                break;
            default:
                s.fouling = true;
                range(BoxBound::Fixed(0, "L"), BoxBound::Internal(CheckValue(modeTable, 1), "L"));
                break;
        }
        return s;
    }
    if (group == BoxGroup::Oil) {
        if (index == 0)
            range(BoxBound::Fixed(0, "L"), BoxBound::Fixed(kLargestOilMass, "L"));
        else
            range(BoxBound::Fixed(0, "L"), BoxBound::Internal(kLargestOilViscosity, "L"));
        return s;
    }
    switch (index) {
        case 0:
            if (evaporatorMode)
                range(BoxBound::Internal(kLowestLiquidT, "L"), BoxBound::Internal(kHighestLiquidT, "L"));
            else  // 0 in the unit shown, as the window has always taken it
                range(BoxBound::Fixed(0, "L"), BoxBound::Internal(kHighestVapourT, "L"));
            break;
        case 1:
            if (evaporatorMode) range(BoxBound::Fixed(0, "L"), BoxBound::Internal(kLargestSubcooling, "L"));
            break;
        case 2:
            range(BoxBound::Internal(CheckValue(modeTable, 10), "L"),
                  BoxBound::Internal(CheckValue(modeTable, 11), "L"));
            break;
        case 5:
            if (evaporatorMode)
                range(BoxBound::Fixed(0, "L"), BoxBound::Internal(CheckValue(modeTable, 16), "L"));
            break;
        case 6:
            s.fouling = true;
            range(BoxBound::Fixed(0, "L"), BoxBound::Internal(CheckValue(modeTable, 1), "L"));
            break;
        default:
            break;  // the derived temperatures: a number, no bounds
    }
    return s;
}

float* BoxMember(EvaporatorInputs& in, BoxGroup group, int index) {
    if (group == BoxGroup::Ref) return &in.sngRefValue[static_cast<size_t>(index)];
    if (group == BoxGroup::Oil) return &in.sngOilValue[static_cast<size_t>(index)];
    switch (index) {
        case 0:
            return &in.sngCapacity;
        case 2:
            return &in.sngBrineFlow;
        case 3:
            return &in.sngBrineTin;
        case 4:
            return &in.sngBrineTout;
        case 5:
            return &in.sngBrineFouling;
        default:
            return nullptr;
    }
}

}  // namespace evaporator
