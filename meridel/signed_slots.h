// The superheat and subcooling slots of the module's methods, in the order each method judges their
// signs: the one table per method that its sign check (calc::BlockNegativeSigns) and its binding by
// name (which lets minus infinity reach that check) both read.
#pragma once

#include "calc/refrigerant_signs.h"
#include "meridel/evap_rating_slots.h"
#include "meridel/hp_rating_slots.h"

namespace meridel {

using calc::SignedDifference;
using calc::SignedSlot;

// DX evaporator (both generations), slots of sngIN: the liquid before the valve, then the vapour.
inline constexpr SignedSlot kDxSignedSlots[] = {{slots::evap_in::kSubcooling, SignedDifference::Subcooling},
                                                {slots::evap_in::kSuperheat, SignedDifference::Superheat}};

// Flooded evaporator, slot of sngIN: the liquid fed.
inline constexpr SignedSlot kFloodSignedSlots[] = {
    {slots::flood_in::kSubcooling, SignedDifference::Subcooling}};

// Heat-pump condenser (both generations), slots of sngIN: the vapour entering, then the liquid leaving.
inline constexpr SignedSlot kHeatPumpSignedSlots[] = {
    {slots::hp_in::kInletSuperheat, SignedDifference::Superheat},
    {slots::hp_in::kCondSubcooling, SignedDifference::Subcooling}};

// CalculateEvaporatingFluidProperties(rTdew, rDTsuph, rTCbub, rDTsubc, ...): parameter positions, as
// the evaporator rating judges them.
inline constexpr SignedSlot kEvaporatingPropertySignedSlots[] = {{3, SignedDifference::Subcooling},
                                                                 {1, SignedDifference::Superheat}};

// CalculateInletQuality(sngTdew, sngTc, sngDTsubc, ...) and CalculateMeanRefTemperature(boEvap, sngTdew,
// sngTmean, sngTx, sngPoly, lngCode, lngErr, sErrMsg, sngTc, sngDTsubc): the subcooling's parameter
// position, as the evaporator rating judges it (the mean temperature reads it only for an evaporator).
inline constexpr SignedSlot kInletQualitySignedSlots[] = {{2, SignedDifference::Subcooling}};
inline constexpr SignedSlot kMeanRefTemperatureSignedSlots[] = {{9, SignedDifference::Subcooling}};

// CalculateCondensingFluidProperties(rTdew, rDTsubc, rDTsuph, ...): parameter positions, as the
// condenser ratings judge them.
inline constexpr SignedSlot kCondensingPropertySignedSlots[] = {{2, SignedDifference::Superheat},
                                                                {1, SignedDifference::Subcooling}};

// CalculateALFAIvap(dblIN, ...) by name: the slots of its array that its refrigerant's record reads
// (dew, superheat, liquid temperature, subcooling), as the evaporator rating judges them.
inline constexpr SignedSlot kEvaporationCoefficientSignedSlots[] = {{4, SignedDifference::Subcooling},
                                                                    {2, SignedDifference::Superheat}};

// CalculateDPTUBE2ph and CalculateDPTUBEsuph by name, where they make the record: the slots of their
// arrays that hold its superheat and subcooling, as the evaporator rating judges them.
inline constexpr SignedSlot kTwoPhaseDropSignedSlots[] = {{8, SignedDifference::Subcooling},
                                                          {6, SignedDifference::Superheat}};
inline constexpr SignedSlot kVapourDropSignedSlots[] = {{9, SignedDifference::Subcooling},
                                                        {7, SignedDifference::Superheat}};

}  // namespace meridel
