// The refrigerant entering an evaporator after the expansion valve: a mixture of liquid and vapour
// whose quality the fluid-property library is asked about.  Liquid that reaches the evaporating
// pressure below its bubble point there has no such quality, and the library holds no two-phase
// state at one outside 0 .. 1.
#pragma once

#include <cstdint>
#include <string>

#include "calc/shown_limit.h"
#include "calc/status.h"

namespace calc {

// Whether an inlet quality is one of a mixture of liquid and vapour (0 to 1).
[[gnu::always_inline]] inline bool EntersAsMixture(double quality) {
    return quality >= 0 && quality <= 1;
}

// Blocks when the liquid leaving the condenser at `liquidIn` (its temperature less the
// subcooling) gives no inlet quality at the dew temperature `dew`: with W5581 for a quality below
// 0 (the liquid reaches the dew pressure below its bubble point), with W5588 for one above 1 (it
// holds more heat than the saturated vapour there); the item writes both temperatures.  True when
// it blocked; a quality that passes costs its comparisons only.
[[gnu::always_inline]] inline bool BlockWithoutInletQuality(double quality, double dew, double liquidIn,
                                                            int32_t& lngErr, std::string& sErrMsg) {
    return BlockBeyond(!EntersAsMixture(quality), lngErr, sErrMsg, quality > 1 ? "W5588" : "W5581", dew,
                       liquidIn, kind::kTemperature, AtLimit::Fails);
}

}  // namespace calc
