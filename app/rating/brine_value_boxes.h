// The secondary-fluid boxes of the condenser-family windows (condenser, desuperheater):
// txtBrine(0) .. (5), capacity, concentration, flow, inlet and outlet temperature, fouling, with
// the same bounds in both windows.  The concentration is kept as typed and labelled in per cent,
// its bounds the chosen fluid's range (none without one); the fouling's upper bound is check
// value 6 of the stored condenser check values.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "frame/types.h"
#include "rating/value_boxes.h"

namespace rating {

// A box as it is described apart from the member that keeps its value.
struct BoxDescription {
    ValueBoxDefinition definition;
    int16_t unitTag = -1;
};

// Box `index` of the row; any index other than 0 .. 4 is the fouling box.
BoxDescription CondenserBrineBox(int index, const frame::tFluidEntry* brine,
                                 const std::vector<float>& storedCondenserCheckValues);

// The members of a window's record that keep the six boxes' values, in box order (the
// concentration's is nullptr: it is kept as typed).
template <class Values>
using BrineBoxMembers = std::array<float Values::*, 6>;

// Box `index` of the row kept in the window's record.
template <class Values>
ValueBox<Values> CondenserBrineBox(int index, const frame::tFluidEntry* brine,
                                   const std::vector<float>& storedCondenserCheckValues,
                                   const BrineBoxMembers<Values>& kept) {
    const BoxDescription described = CondenserBrineBox(index, brine, storedCondenserCheckValues);
    ValueBox<Values> box;
    box.definition = described.definition;
    box.unitTag = described.unitTag;
    box.member = kept[index >= 0 && index < 5 ? static_cast<size_t>(index) : 5];
    return box;
}

}  // namespace rating
