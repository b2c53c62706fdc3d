// The first check of a method that is given the code of the refrigerant it asks the fluid-property
// library about.
#pragma once

#include <cstdint>
#include <string>

#include "calc/fluid_selection.h"
#include "declare.h"

namespace meridel {

// Blocks where no refrigerant is selected on the library's refrigerant side (2), or where that side
// holds another fluid than the one the code at input position `codeSlot` names (a selection an
// earlier call made, which the library keeps), before any question about it: the method would read
// one fluid's states from the library and the other's from the code.  True when it blocked.
inline bool RefrigerantNotAsNamed(int32_t code, int16_t codeSlot, int32_t& lngErr, std::string& sErrMsg) {
    constexpr int16_t kRefrigerantSide = 2;
    return calc::BlockWithoutFluids(gSet.get(), {{kRefrigerantSide, code, codeSlot}}, lngErr, sErrMsg);
}

}  // namespace meridel
