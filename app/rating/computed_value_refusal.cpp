#include "rating/computed_value_refusal.h"

#include <array>

#include "frame/entry_validation.h"
#include "frame/number_format.h"
#include "frame/unit_conversion.h"

namespace rating {

namespace {

// The value as the box shows it, written apart from the bound it breaks (a number the unit
// cannot hold as the exact conversion gives it).
std::string ValueApart(float value, const ValueBoxDefinition& box, const frame::RangeFailure& failure,
                       int16_t unitSystem) {
    const std::optional<float> shown = ShownNumber(value, box, unitSystem);
    if (!shown)
        return frame::LocalNumberText(frame::ExactUnitConversion(value, -1, unitSystem, box.quantity));
    int16_t unitError = 0;
    const frame::EntryRules rules = EntryRulesFor(box, unitSystem, unitError);
    const std::optional<double>& bound = failure.bound == "min" ? rules.minimum : rules.maximum;
    const std::string pattern = box.quantity < 0 ? std::string() : DisplayPattern(box.quantity, unitSystem);
    return frame::TextsApart(*shown, static_cast<float>(bound.value_or(*shown)), pattern)[0];
}

}  // namespace

std::string ComputedValueRefusal(const std::string& name, float value, const ValueBoxDefinition& box,
                                 int16_t unitSystem) {
    int16_t unitError = 0;
    const frame::EntryVerdict verdict = KeptValueVerdict(value, {}, box, unitSystem, unitError);
    if (!verdict.failure) return {};
    const frame::RangeFailure& failure = *verdict.failure;
    const std::string label = BoxUnitLabel(box, unitSystem);
    const std::string unit = label.empty() ? label : " " + label;
    return "The heat balance gives the " + name + " " + ValueApart(value, box, failure, unitSystem) + unit +
           ", which its box does not take (" +
           frame::RangeMessageText(failure.mode, failure.bound, failure.value) + unit +
           "): change the input data!";
}

std::string BalancedQuantityName(int option) {
    static const std::array<const char*, 5> kNames = {"capacity", "", "flow", "brine inlet temperature",
                                                      "brine outlet temperature"};
    return option >= 0 && option < static_cast<int>(kNames.size()) ? kNames[static_cast<size_t>(option)]
                                                                   : std::string();
}

}  // namespace rating
