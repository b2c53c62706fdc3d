// The condensing state judged against the fluid's own limits, beyond which the fluid-property
// library holds no saturation state: the one rule both calculation modules block by.
#pragma once

#include <cstdint>
#include <string>

#include "calc/shown_limit.h"
#include "calc/table_end.h"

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

// Blocks with W5021 a vapour entering at `inlet` that the library does not hold under the dew
// pressure: its vapour table ends at a hottest temperature on each isobar, found from the dew
// temperature `dew` by asking held(T) (whether the library holds the vapour at T under that
// pressure).  The item writes the inlet and that hottest temperature, with two decimals.  Where
// the library holds no vapour at the dew temperature either (a pressure beyond its vapour table),
// the inlet is not what it refuses: its refusal is raised on, for the caller's own verdict on
// the dew temperature.  Called only once the library has refused the inlet: a rating whose inlet
// is held pays nothing.
template <class Held>
[[gnu::noinline, gnu::cold]] void BlockInletBeyondVapourTable(double inlet, double dew, const Held& held,
                                                              int32_t& lngErr, std::string& sErrMsg) {
    if (!held(static_cast<float>(dew))) basic::raise(fluxen::errc::InvalidProperty);
    const float hottest = LastAnswered(static_cast<float>(dew), static_cast<float>(inlet), held);
    BlockBeyond(true, lngErr, sErrMsg, "W5021", Fixed(inlet, 2), Fixed(hottest, 2), kind::kTemperature,
                AtLimit::Fails);
}

}  // namespace calc
