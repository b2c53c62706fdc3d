/*
 * Describes the evaporator window's value boxes as three rows, brine, refrigerant and oil, tying a
 * quantity code and bounds to an accessor for the float the box keeps. ValueBoxesFor builds the
 * rows for one mode from the fixed limits and that mode's check values, and of() hands out one
 * row. Position is the key throughout: the heat balance picks a brine box by its option number,
 * and RefBoxQuantity reads the same code list as the refrigerant row.
 */
#include "evaporator/value_box_table.h"

#include <optional>

#include "frame/quantity_codes.h"
#include "meridel/evap_rating_slots.h"
#include "meridel/hp_rating_slots.h"
#include "rating/concentration_box.h"

namespace evaporator {

namespace {

using rating::BoxBound;
using Bound = std::optional<BoxBound>;

constexpr double kLargestCapacity = 3000000;  // W
// This lies below the largest float, about 3.4E+38, so a flow at the bound can still be stored in
// the record.
constexpr double kLargestFlow = 1.0E+35;      // m3/s, as typed
constexpr double kLowestBrineT = -40;         // degrees C
constexpr double kHighestBrineT = 130;
constexpr double kLowestLiquidT = -20;  // evaporator: liquid feeding the valve
constexpr double kHighestLiquidT = 160;
constexpr double kHighestVapourT = 150;    // heat pump: entering vapour
constexpr double kLargestSubcooling = 45;  // K
constexpr double kLargestOilMass = 20;
constexpr double kLargestOilViscosity = 1;

// Entry n belongs to sngRefValue[n] and KeptRef<n>, so the order must follow the record. A list
// shorter than ref::kCount would still compile and leave the last codes at 0.
const int16_t kRefQuantity[ref::kCount] = {
    frame::kTemperature, frame::kTemperatureDifference, frame::kTemperature,  frame::kTemperature,
    frame::kTemperature, frame::kTemperatureDifference, frame::kFoulingFactor};

// The values of the inputs record the boxes keep.
template <float EvaporatorInputs::*member>
float& Kept(EvaporatorInputs& in) {
    // Taking the field as a template argument gives each one its own plain function to hand to
    // Box. It returns a reference, so the same accessor serves reading and writing.
    return in.*member;
}
template <size_t index>
float& KeptRef(EvaporatorInputs& in) {
    return in.sngRefValue[index];
}
template <size_t index>
float& KeptOil(EvaporatorInputs& in) {
    return in.sngOilValue[index];
}

EvapValueBox Box(int16_t quantity, Bound lower, Bound upper, rating::KeptFloat<EvaporatorInputs> member,
                 bool fouling = false) {
    return rating::DescribedBox<EvaporatorInputs>(quantity, lower, upper, member, fouling);
}

double CheckValue(const std::vector<float>* table, size_t n) {
    // With a missing or short table, a bound taken from it becomes 0 rather than disappearing: the
    // dew temperature box would then run from 0 to 0.
    return table != nullptr && n < table->size() ? (*table)[n] : 0.0;
}

// The dew temperature's range and the largest fouling factor the boxes take are the check values the
// module judges those slots by (W5560 / W5830-W5831): the same entry of either mode's table.
namespace evap_cv = meridel::slots::evap_cv;
namespace hp_cv = meridel::slots::hp_cv;
// One set of indices serves both modes. Should the two layouts ever differ, the build stops here
// instead of one mode reading the wrong check value.
static_assert(evap_cv::kTdewMin == hp_cv::kTdewMin && evap_cv::kTdewMax == hp_cv::kTdewMax &&
              evap_cv::kFoulingMax == hp_cv::kFoulingMax);
constexpr size_t kTdewMin = evap_cv::kTdewMin, kTdewMax = evap_cv::kTdewMax,
                 kFoulingMax = evap_cv::kFoulingMax;

}  // namespace

std::span<const EvapValueBox> EvaporatorValueBoxes::of(BoxGroup group) const {
    // The span points into this object's arrays, so the object must outlive it; calling this on a
    // temporary result of ValueBoxesFor and keeping the span would leave it dangling.
    if (group == BoxGroup::Brine) return brine;
    if (group == BoxGroup::Ref) return ref;
    return oil;
}

EvaporatorValueBoxes ValueBoxesFor(bool evaporatorMode, const BoxLimits& limits) {
    const std::vector<float>* modeTable = evaporatorMode ? limits.evapCheckValues : limits.hpCheckValues;
    const BoxBound none0 = BoxBound::Fixed(0, "L");
    const Bound largestFouling = BoxBound::Internal(CheckValue(modeTable, kFoulingMax), "L");
    // Outside evaporator mode this yields an empty bound, which leaves the subcooling and
    // superheat boxes unbounded for a heat pump.
    auto inMode = [evaporatorMode](Bound bound) { return evaporatorMode ? bound : Bound(); };

    EvaporatorValueBoxes boxes{
        .brine = {Box(frame::kCapacity, BoxBound::Fixed(0, "S"), BoxBound::Internal(kLargestCapacity, "L"),
                      &Kept<&EvaporatorInputs::sngCapacity>),
                  {rating::ConcentrationBox(limits.brine)},  // read as typed
                  Box(frame::kVolumeFlowRate, BoxBound::Fixed(0, "S"), BoxBound::Fixed(kLargestFlow, "S"),
                      &Kept<&EvaporatorInputs::sngBrineFlow>),
                  Box(frame::kTemperature, BoxBound::Internal(kLowestBrineT, "L"),
                      BoxBound::Internal(kHighestBrineT, "L"), &Kept<&EvaporatorInputs::sngBrineTin>),
                  Box(frame::kTemperature, BoxBound::Internal(kLowestBrineT, "L"),
                      BoxBound::Internal(kHighestBrineT, "L"), &Kept<&EvaporatorInputs::sngBrineTout>),
                  Box(frame::kFoulingFactor, none0, largestFouling, &Kept<&EvaporatorInputs::sngBrineFouling>,
                      true)},
        .ref = {Box(kRefQuantity[0],
                    // heat pump: 0 in the unit shown, as the window has always taken it
                    evaporatorMode ? BoxBound::Internal(kLowestLiquidT, "L") : none0,
                    BoxBound::Internal(evaporatorMode ? kHighestLiquidT : kHighestVapourT, "L"), &KeptRef<0>),
                Box(kRefQuantity[1], inMode(none0), inMode(BoxBound::Internal(kLargestSubcooling, "L")),
                    &KeptRef<1>),
                Box(kRefQuantity[2], BoxBound::Internal(CheckValue(modeTable, kTdewMin), "L"),
                    BoxBound::Internal(CheckValue(modeTable, kTdewMax), "L"), &KeptRef<2>),
                // the derived temperatures: a number, no bounds
                Box(kRefQuantity[3], {}, {}, &KeptRef<3>), Box(kRefQuantity[4], {}, {}, &KeptRef<4>),
                Box(kRefQuantity[5], inMode(none0),
                    inMode(BoxBound::Internal(CheckValue(modeTable, 16), "L")), &KeptRef<5>),
                Box(kRefQuantity[6], none0, largestFouling, &KeptRef<6>, true)},
        .oil = {Box(frame::kPercentage, none0, BoxBound::Fixed(kLargestOilMass, "L"), &KeptOil<0>),
                Box(frame::kDynamicViscosity, none0, BoxBound::Internal(kLargestOilViscosity, "L"),
                    &KeptOil<1>)}};
    // The concentration box is built from its definition alone and has no float accessor, because
    // the record keeps the concentration as text. Its unit tag is therefore set separately.
    boxes.brine[1].unitTag = frame::kPercentage;
    // The bounds are removed after the rows are built, and from the refrigerant row only; the
    // brine and oil boxes keep theirs.
    if (!limits.applicationChosen)
        for (EvapValueBox& box : boxes.ref) box.definition.lower.reset(), box.definition.upper.reset();
    return boxes;
}

int16_t RefBoxQuantity(size_t index) {
    // There is no range check, so index must be below ref::kCount.
    return kRefQuantity[index];
}

}  // namespace evaporator
