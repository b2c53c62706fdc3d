#include "rating/refused_value.h"

#include <cmath>
#include <optional>

#include "basic/number_text.h"
#include "basic/parse.h"

#include "frame/number_format.h"
#include "frame/unit_conversion.h"

namespace rating {

namespace {

constexpr double kFoulingScale = 10000;

std::string Labelled(const std::string& text, const std::string& label) {
    return label.empty() ? text : text + " " + label;
}

}  // namespace

RefusedValueTexts RefusedTexts(double value, const ValueBoxDefinition& box,
                               const frame::RangeFailure& failure, int16_t unitSystem,
                               const std::string& label) {
    int16_t unitError = 0;
    const frame::EntryRules rules = EntryRulesFor(box, unitSystem, unitError);
    const frame::BoundSide side = failure.bound == "min" ? frame::BoundSide::Lower : frame::BoundSide::Upper;
    const double scale = box.fouling ? kFoulingScale : 1;
    const std::optional<double>& bound = side == frame::BoundSide::Lower ? rules.minimum : rules.maximum;
    // A fouling factor at its own size, in the pattern its magnitude chooses.
    const std::string pattern =
        box.quantity < 0 || box.fouling ? std::string() : DisplayPattern(box.quantity, unitSystem);
    std::string boundText = failure.value;
    if (box.fouling && bound)
        boundText = frame::BoundText(
            side, rules, [](double x) { return frame::FormatNumber(static_cast<float>(x), ""); }, scale);

    std::string valueText;
    // A value at or below the unset marker's threshold is not converted: it is written exactly.
    const bool shownAsItIs = basic::FitsSingle(value) && value > frame::kUnsetThreshold;
    const std::optional<float> shown =
        shownAsItIs ? ShownNumber(static_cast<float>(value), box, unitSystem) : std::nullopt;
    if (shown && std::isfinite(*shown)) {
        const float own = static_cast<float>(*shown / scale);
        // A number whose general text has an exponent in the pattern its magnitude chooses, not in
        // a pattern of fixed decimals that would write all its digits.
        const bool exponent = basic::SingleText(own).find('E') != std::string::npos;
        valueText = frame::TextsApart(own, static_cast<float>(bound.value_or(*shown) / scale),
                                      exponent ? std::string() : pattern)[0];
    } else {
        valueText = frame::LocalNumberText(
            box.quantity < 0 ? value : frame::ExactUnitConversion(value, -1, unitSystem, box.quantity));
    }
    frame::RangeFailure written = failure;
    written.value = boundText;
    return LabelledTexts(valueText, written, label);
}

RefusedValueTexts LabelledTexts(const std::string& valueText, const frame::RangeFailure& failure,
                                const std::string& label) {
    return {Labelled(valueText, label),
            Labelled(frame::RangeMessageText(failure.mode, failure.bound, failure.value), label)};
}

std::string RefusalUnitLabel(const ValueBoxDefinition& box, int16_t unitTag, int16_t unitSystem) {
    if (box.quantity >= 0) return UnitLabel(box.quantity, unitSystem);
    return unitTag >= 0 ? UnitLabel(unitTag, unitSystem) : std::string();
}

}  // namespace rating
