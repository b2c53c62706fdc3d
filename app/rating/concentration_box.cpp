/*
 * Makes a fluid's concentration limits into box bounds; a null fluid leaves the definition at its
 * defaults.
 */
#include "rating/concentration_box.h"

namespace rating {

ValueBoxDefinition ConcentrationBox(const frame::tFluidEntry* brine) {
    ValueBoxDefinition box;
    if (brine) {
        box.lower = BoxBound::Fixed(brine->sngConcMin, "L");
        box.upper = BoxBound::Fixed(brine->sngConcMax, "L");
    }
    return box;
}

}  // namespace rating
