// The first check of a method that asks the fluid-property library about the refrigerant: that it is
// selected, and where the method is given its code, that it is the one named.
#pragma once

#include <cstdint>
#include <string>

#include "calc/fluid_selection.h"
#include "declare.h"

namespace meridel {

// The side of the library the refrigerant is selected on.
inline constexpr int16_t kRefrigerantSide = 2;

// Blocks where no refrigerant is selected on its side, before any question about it.  True when it
// blocked.
inline bool RefrigerantNotSelected(int32_t& lngErr, std::string& sErrMsg) {
    return calc::BlockWithoutFluid(gSet.get(), kRefrigerantSide, lngErr, sErrMsg);
}

// Blocks where no refrigerant is selected on its side, or where that side holds another fluid than
// the one the code at input position `codeSlot` names (a selection an earlier call made, which the
// library keeps), before any question about it: the method would read one fluid's states from the
// library and the other's from the code.  True when it blocked.
inline bool RefrigerantNotAsNamed(int32_t code, int16_t codeSlot, int32_t& lngErr, std::string& sErrMsg) {
    return calc::BlockWithoutFluids(gSet.get(), {{kRefrigerantSide, code, codeSlot}}, lngErr, sErrMsg);
}

}  // namespace meridel
