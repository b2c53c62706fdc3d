// The superheat and subcooling slots of the module's methods, in the order each method judges their
// signs: the one table per method that its sign check (calc::BlockNegativeSigns) and its binding by
// name (which lets minus infinity reach that check) both read.
#pragma once

#include "calc/refrigerant_signs.h"
#include "folquin/cond_rating_slots.h"

namespace folquin {

using calc::SignedDifference;
using calc::SignedSlot;

// Condenser ratings (MakeRatingNEW, MakeRating), slots of sngIN: the vapour entering, then the
// liquid leaving.
inline constexpr SignedSlot kCondenserSignedSlots[] = {
    {tCondRatingSlots::in::kSuperheat, SignedDifference::Superheat},
    {tCondRatingSlots::in::kSubcooling, SignedDifference::Subcooling}};

// CalculateCondensingFluidProperties(rTdew, rDTsubc, rDTsuph, ...): parameter positions, as the
// condenser ratings judge them.
inline constexpr SignedSlot kCondensingPropertySignedSlots[] = {{2, SignedDifference::Superheat},
                                                                {1, SignedDifference::Subcooling}};

}  // namespace folquin
