// The signs of the refrigerant's superheat and subcooling, which every rating that takes one judges
// before it asks for any refrigerant state.
#pragma once

#include <cstdint>
#include <string>

#include "calc/shown_limit.h"
#include "calc/status.h"

namespace calc {

// A vapour below its dew temperature and a liquid above its bubble temperature are states no fluid
// holds: below 0 the superheat blocks with W5010, the subcooling with W5562, however little (the
// limit 0 is refused, so a value written "0.00" blocks as well), and the item writes the value apart
// from that limit ("-0.004" against "0.000").  A zero of either sign passes.  True when it blocked;
// a value that passes costs its comparison only.
[[gnu::always_inline]] inline bool BlockNegativeSuperheat(double superheat, int32_t& lngErr,
                                                          std::string& sErrMsg) {
    return BlockBeyond(superheat < 0, lngErr, sErrMsg, "W5010", Fixed2(superheat), Fixed2(0.0),
                       kind::kDifference, AtLimit::Fails);
}
[[gnu::always_inline]] inline bool BlockNegativeSubcooling(double subcooling, int32_t& lngErr,
                                                           std::string& sErrMsg) {
    return BlockBeyond(subcooling < 0, lngErr, sErrMsg, "W5562", Fixed2(subcooling), Fixed2(0.0),
                       kind::kDifference, AtLimit::Fails);
}

}  // namespace calc
