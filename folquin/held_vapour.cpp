/*
 * One probe, dew point then slightly superheated gas, decides whether a pressure is held; the row
 * builder applies it to the refused pressure, the starting pressure and both range searches.
 */
#include "held_vapour.h"

#include <cmath>
#include <limits>

#include "calc/held_range.h"
#include "calc/table_end.h"
#include "property_query.h"

namespace folquin {

std::optional<double> DewWhereVapourHeld(float p, int16_t side) {
    // The negated test also turns away NaN, which a plain p <= 0 would let through to the library.
    if (!(p > 0)) return std::nullopt;
    const std::optional<double> dew = GPIfGiven(prop::SatTemperature, kNotGiven, p, 1, side);
    if (!dew || !GPIfGiven(prop::HVap, *dew + kAboveTheDew, p, 1, side)) return std::nullopt;
    return dew;
}

bool VapourHeldAt(float p, int16_t side) {
    return DewWhereVapourHeld(p, side).has_value();
}

std::optional<calc::SlotDomain> VapourNotHeldRow(float P, int16_t slot, int16_t side) {
    if (!std::isfinite(P) || P < calc::kNotGivenBelow || VapourHeldAt(P, side)) return std::nullopt;
    const double halfCritical = GP(prop::Tlimit, kNotGiven, kNotGiven, kNotGiven, side) / 2;
    const std::optional<double> start = GPIfGiven(prop::SatPressure, halfCritical, kNotGiven, 1, side);
    const auto held = [side](float p) { return VapourHeldAt(p, side); };
    // Tested after rounding to float, because that rounded value is where both searches begin.
    if (!start || !held(static_cast<float>(*start))) return std::nullopt;
    const float from = static_cast<float>(*start);
    // The downward search heads for 0, which the probe itself refuses.
    return calc::SlotDomain{slot,
                            calc::LastAnswered(from, 0.0f, held),
                            calc::LastAnswered(from, std::numeric_limits<float>::max(), held),
                            calc::End::Closed,
                            calc::End::Closed,
                            calc::kind::kPressure};
}

}  // namespace folquin
