/*
 * Looks up a list entry by index; the negative test comes first, before the cast to size_t.
 */
#include "rating/chosen_fluid.h"

#include "basic/run_error.h"

namespace rating {

const frame::tFluidEntry& ChosenFluid(const std::vector<frame::tFluidEntry>& fluids, int index) {
    if (index < 0 || static_cast<size_t>(index) >= fluids.size()) basic::raise(basic::err::Subscript);
    return fluids[static_cast<size_t>(index)];
}

}  // namespace rating
