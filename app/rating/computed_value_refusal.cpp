/*
 * Judges a computed value by its box's own rules and words the refusal from the value and the
 * bound it breaks. The quantity's name for that sentence can be had by box index.
 */
#include "rating/computed_value_refusal.h"

#include <array>

#include "rating/refused_value.h"

namespace rating {

std::string ComputedValueRefusal(const std::string& name, float value, const ValueBoxDefinition& box,
                                 int16_t unitSystem) {
    int16_t unitError = 0;
    const frame::EntryVerdict verdict = KeptValueVerdict(value, {}, box, unitSystem, unitError);
    // The failure is dereferenced below, so an accepted value has to leave here.
    if (!verdict.failure) return {};
    const RefusedValueTexts texts =
        RefusedTexts(value, box, *verdict.failure, unitSystem, BoxUnitLabel(box, unitSystem));
    return "The heat balance gives the " + name + " " + texts.value + ", which its box does not take (" +
           texts.bound + "): change the input data!";
}

std::string BalancedQuantityName(int option) {
    // Index 1, the concentration, is blank because no heat balance computes it.
    static const std::array<const char*, 5> kNames = {"capacity", "", "flow", "brine inlet temperature",
                                                      "brine outlet temperature"};
    return option >= 0 && option < static_cast<int>(kNames.size()) ? kNames[static_cast<size_t>(option)]
                                                                   : std::string();
}

}  // namespace rating
