// The condensing state judged against the fluid's own limits, beyond which the fluid-property
// library holds no saturation state: the one rule both calculation modules block by.
#pragma once

#include <cstdint>
#include <string>

#include "calc/shown_limit.h"

namespace calc {

// Blocks with W5830 when a condensing temperature lies at or above the fluid's critical temperature
// (its temperature limit in the library): the critical temperature itself is refused, however
// closely the two are written, and the item tells two different numbers apart.  The two are written
// with two decimals of their own digits (a Single's seven, a Double's fifteen).  True when it
// blocked; a test that passes writes nothing.
template <class T>
[[gnu::always_inline]] inline bool BlockAtCriticalTemperature(T temperature, T critical, int32_t& lngErr,
                                                              std::string& sErrMsg) {
    return BlockBeyond(temperature >= critical, lngErr, sErrMsg, "W5830", Fixed(temperature, 2),
                       Fixed(critical, 2), kind::kTemperature, AtLimit::Fails);
}

// Blocks with W5831 when a condensing pressure lies at or above the fluid's pressure limit, as
// BlockAtCriticalTemperature does for the temperature.
template <class T>
[[gnu::always_inline]] inline bool BlockAtPressureLimit(T pressure, T limit, int32_t& lngErr,
                                                        std::string& sErrMsg) {
    return BlockBeyond(pressure >= limit, lngErr, sErrMsg, "W5831", Fixed(pressure, 2), Fixed(limit, 2),
                       kind::kPressure, AtLimit::Fails);
}

}  // namespace calc
