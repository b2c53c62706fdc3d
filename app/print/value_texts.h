// Values the data sheets print as composed texts: approval texts, a secondary-fluid property in
// the user's units, the secondary fluid with its concentration, passes and quantity texts.
#pragma once

#include <cstdint>
#include <string>

#include "frame/types.h"
#include "frame/warning_texts.h"

namespace print {

// "-" for no category, the exempt text for "PedExempt", else the category.
std::string GetPedCategoryText(const std::string& category, const std::string& exemptText);
// The not-applicable text for "NA"; with a passes text, the approval with every "_" replaced by
// the series' passes mark; else the approval unchanged.
std::string GetAsmeApprovalText(const std::string& series, const std::string& approval,
                                const std::string& notApplicableText, const std::string& passesText);
// The user's value (userFluid set) or the calculated one, in the user's units of the quantity
// with its display format; an unset value prints "-".
std::string FormatPropertyValue(bool userFluid, float userValue, float calculatedValue, int16_t quantity);
// The user fluid's name when it is in use; else the dictionary text of the fluid code and, for a
// concentration of 0 or more, " ", the concentration ("0.0") and " %".
std::string GetFluidDescription(int16_t fluidCode, float concentration,
                                const frame::tOtherFluidData& userFluid,
                                const frame::TranslationDictionary& dictionary);
// "M"/"1P", "T"/"2P", "C"/"4P": the dictionary's "1 pass", "2 passes", "4 passes"; else "".
std::string GetPassesText(const std::string& passesCode, const frame::TranslationDictionary& dictionary);
// The text alone for a count of 1, else "<count> x <text>".
std::string GetQuantityText(const std::string& text, int16_t count);

}  // namespace print
