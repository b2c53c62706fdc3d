// The pressures at which the fluid-property library holds the vapour of a refrigerant, asked once a
// rating or balance has been refused: a pressure beyond the vapour table is named with the range the
// library holds instead of its failure.  The ratings and the desuperheater's balance reach the same
// question and the same range.
#pragma once

#include <cstdint>
#include <optional>

#include "calc/slot_domain.h"

namespace folquin {

// A gas temperature every vapour table holds under a pressure: this far above its dew point (K).
inline constexpr float kAboveTheDew = 1;

// Whether the library holds the vapour of the refrigerant on `side` under the pressure p: its dew
// point and the gas kAboveTheDew above it, the first superheat its vapour table holds on every isobar.
bool VapourHeldAt(float p, int16_t side);

// The dew point of the refrigerant on `side` under the pressure p where the library holds its vapour
// (VapourHeldAt), nothing where it does not.
std::optional<double> DewWhereVapourHeld(float p, int16_t side);

// The domain row of slot `slot` for a pressure P under which the library holds no vapour of the
// refrigerant on `side`: the lowest and the highest pressure under which it holds it, found by halving
// from the dew pressure of half the critical temperature toward 0 and toward the largest Single.
// Nothing where P is held, is not given (calc::kNotGivenBelow) or is no finite number, or where the
// vapour is not held at that start.  A failure of the library other than its refusal of a state is
// raised.
std::optional<calc::SlotDomain> VapourNotHeldRow(float P, int16_t slot, int16_t side);

}  // namespace folquin
