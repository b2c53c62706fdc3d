// The array slots of the modules' rating methods as the sweep's by-name ratings name them: the DX
// evaporator, heat pump and flooded evaporator of the evaporating-inside-tubes module (the
// application's names, evaporator/rating_slots.h), the condenser and desuperheater of the
// condensing-outside-tubes module.
#pragma once

#include "evaporator/rating_slots.h"
#include "folquin/cond_rating_slots.h"
#include "folquin/desup_rating_slots.h"

namespace sweep::slot {
namespace dx = evaporator::slot::in;
namespace dxcv = evaporator::slot::cv;
namespace hp = evaporator::slot::hp_in;
namespace hpcv = evaporator::slot::hp_cv;
namespace fl = evaporator::slot::flood_in;
namespace cin = folquin::tCondRatingSlots::in;
namespace ccv = folquin::tCondRatingSlots::cv;
namespace din = folquin::tDesupRatingSlots::in;
namespace dcv = folquin::tDesupRatingSlots::cv;
}  // namespace sweep::slot
