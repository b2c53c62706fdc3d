// The fluid lists of the rating windows: the entry chosen in a list, and the code of the entry
// that stands for the user-defined secondary fluid.
#pragma once

#include <vector>

#include "frame/types.h"

namespace rating {

inline constexpr float kUserFluidCode = 9999.0f;

// The entry at the list index chosen; error Subscript when none is chosen or the index lies past
// the list.
const frame::tFluidEntry& ChosenFluid(const std::vector<frame::tFluidEntry>& fluids, int index);

}  // namespace rating
