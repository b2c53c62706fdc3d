// The value boxes of the evaporator window described once, in one table: for each box its
// quantity code, its bounds in the application chosen and the value of the inputs record it
// keeps.  The window's entry checks, stored values, job lines and unit refresh all come from it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "evaporator/evaporator_inputs.h"
#include "frame/types.h"
#include "rating/value_boxes.h"

namespace evaporator {

// A value box of the evaporator window; the refrigerant and oil values sit in arrays of the
// inputs record.
using EvapValueBox = rating::ValueBox<EvaporatorInputs, rating::KeptFloat<EvaporatorInputs>>;

enum class BoxGroup { Brine, Ref, Oil };  // txtBrine 0-5, txtRef 0-6, txtOil 0-1
inline constexpr BoxGroup kBoxGroups[] = {BoxGroup::Brine, BoxGroup::Ref, BoxGroup::Oil};

inline constexpr size_t kBrineBoxCount = 6;
inline constexpr size_t kOilBoxCount = 2;

// What the bounds depend on besides the application: the check-value tables of the two modes,
// the chosen secondary fluid (its concentration range; none chosen: no bounds), and whether an
// application is chosen at all (without one the refrigerant boxes have no bounds).
struct BoxLimits {
    const std::vector<float>* evapCheckValues = nullptr;
    const std::vector<float>* hpCheckValues = nullptr;
    const frame::tFluidEntry* brine = nullptr;
    bool applicationChosen = true;
};

// The window's boxes in the order of its controls.
struct EvaporatorValueBoxes {
    std::array<EvapValueBox, kBrineBoxCount> brine;
    std::array<EvapValueBox, ref::kCount> ref;
    std::array<EvapValueBox, kOilBoxCount> oil;

    std::span<const EvapValueBox> of(BoxGroup group) const;
};

// The boxes as described in evaporator mode (false: heat-pump mode) with these limits; a check
// value missing from its table counts as 0.
EvaporatorValueBoxes ValueBoxesFor(bool evaporatorMode, const BoxLimits& limits);

// The quantity codes of the refrigerant boxes (the same in either mode).
int16_t RefBoxQuantity(size_t index);

}  // namespace evaporator
