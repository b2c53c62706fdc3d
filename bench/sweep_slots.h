// The array slots of the modules' rating methods as the sweep's by-name ratings name them: the DX
// evaporator, heat pump and flooded evaporator of the evaporating-inside-tubes module (the
// application's own names where it has them),
// the condenser and desuperheater of the condensing-outside-tubes module.
#pragma once

#include "evaporator/rating_slots.h"
#include "folquin/cond_rating_slots.h"
#include "folquin/desup_rating_slots.h"

// Qt's keyword macro `slots` would swallow the module's namespace name.
#pragma push_macro("slots")
#undef slots
namespace sweep::slot {
namespace dx = evaporator::slot::in;
namespace dxcv = evaporator::slot::cv;
namespace hp = evaporator::slot::hp_in;
namespace hpcv = meridel::slots::hp_cv;
namespace fl = meridel::slots::flood_in;
namespace cin = folquin::tCondRatingSlots::in;
namespace ccv = folquin::tCondRatingSlots::cv;
namespace din = folquin::tDesupRatingSlots::in;
namespace dcv = folquin::tDesupRatingSlots::cv;
}  // namespace sweep::slot
#pragma pop_macro("slots")
