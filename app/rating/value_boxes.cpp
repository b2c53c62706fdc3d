#include "rating/value_boxes.h"

#include <cmath>
#include <utility>

#include "basic/number_text.h"
#include "frame/number_format.h"
#include "frame/program_state.h"
#include "frame/unit_conversion.h"

namespace rating {

namespace {

constexpr float kFoulingScale = 10000.0f;

std::optional<double> BoundValue(const std::optional<BoxBound>& bound, const ValueBoxDefinition& box,
                                 int16_t unitSystem, int16_t& unitError) {
    if (!bound) return std::nullopt;
    if (!bound->internal) return bound->value;
    float shown =
        frame::UnitCoversion(static_cast<float>(bound->value), -1, unitSystem, box.quantity, unitError);
    if (box.fouling) shown *= kFoulingScale;
    return shown;
}

}  // namespace

ValueBoxDefinition DefinitionOf(int16_t quantity, std::optional<BoxBound> lower,
                                std::optional<BoxBound> upper, bool fouling) {
    ValueBoxDefinition definition;
    definition.quantity = quantity;
    definition.lower = std::move(lower);
    definition.upper = std::move(upper);
    definition.fouling = fouling;
    return definition;
}

frame::EntryRules EntryRulesFor(const ValueBoxDefinition& box, int16_t unitSystem, int16_t& unitError) {
    frame::EntryRules rules;
    rules.kind = "numeric";
    rules.type = box.type;
    rules.minimum = BoundValue(box.lower, box, unitSystem, unitError);
    if (box.lower) rules.minimumMode = box.lower->mode;
    rules.maximum = BoundValue(box.upper, box, unitSystem, unitError);
    if (box.upper) rules.maximumMode = box.upper->mode;
    return rules;
}

std::optional<float> ShownNumber(float value, const ValueBoxDefinition& box, int16_t unitSystem) {
    std::optional<float> shown =
        box.quantity < 0 ? value : frame::QuietUnitConversion(value, -1, unitSystem, box.quantity);
    if (shown && box.fouling) *shown *= kFoulingScale;
    return shown;
}

frame::EntryVerdict KeptValueVerdict(float value, const std::string& text, const ValueBoxDefinition& box,
                                     int16_t unitSystem, int16_t& unitError) {
    const frame::EntryRules rules = EntryRulesFor(box, unitSystem, unitError);
    frame::EntryVerdict verdict;
    verdict.text = text;
    const std::optional<float> shown = ShownNumber(value, box, unitSystem);
    const bool outsideLower = !shown && !rules.maximum;
    verdict.failure = frame::BoundFailure(shown          ? double(*shown)
                                          : outsideLower ? -HUGE_VAL
                                                         : HUGE_VAL,
                                          rules);
    verdict.accepted = !verdict.failure;
    return verdict;
}

std::optional<float> StoredValue(const std::string& text, const ValueBoxDefinition& box, int16_t unitSystem,
                                 int16_t& unitError) {
    double typed = 0;
    if (text.empty() || !frame::ParseLocalNumber(text, typed)) return std::nullopt;
    float value = static_cast<float>(typed);
    if (box.fouling) value /= kFoulingScale;
    if (box.quantity < 0) return value;
    return frame::UnitCoversion(value, unitSystem, -1, box.quantity, unitError);
}

bool SameValue(const std::string& text, const std::string& other, const ValueBoxDefinition& box,
               int16_t unitSystem) {
    int16_t unitError = 0;
    const std::optional<float> value = StoredValue(text, box, unitSystem, unitError);
    return value && value == StoredValue(other, box, unitSystem, unitError) && unitError == 0;
}

std::string ShownText(float value, const ValueBoxDefinition& box, int16_t unitSystem, int16_t& unitError) {
    float shown =
        box.quantity < 0 ? value : frame::UnitCoversion(value, -1, unitSystem, box.quantity, unitError);
    // A value its decimals show as zero is written as the zero, without a sign.
    if (box.fouling) return basic::WithoutSignOfZero(frame::FormatNumber(shown * kFoulingScale, "0.00"));
    return basic::WithoutSignOfZero(frame::FormatNumber(
        shown, box.quantity < 0 ? std::string() : DisplayPattern(box.quantity, unitSystem)));
}

std::string DisplayPattern(int16_t quantity, int16_t unitSystem) {
    const auto& table = frame::g.gtUnitStrings;
    return table.has(unitSystem, quantity) ? table.at(unitSystem, quantity).sFormat : std::string();
}

std::string UnitLabel(int16_t quantity, int16_t unitSystem) {
    const auto& table = frame::g.gtUnitStrings;
    return table.has(unitSystem, quantity) ? table.at(unitSystem, quantity).sLabel : std::string();
}

}  // namespace rating
