#include "rating/value_boxes.h"

#include <algorithm>
#include <cfloat>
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

// The end of the box's figures in the unit system (the sign's side) that every unit system of the
// program can show: a value beyond it would leave the box without a number after a change of
// units.  Nothing where the units table gives no conversion.
std::optional<double> ShowableEnd(const ValueBoxDefinition& box, int16_t unitSystem, double sign) {
    const double scale = box.fouling ? kFoulingScale : 1;
    // The modules' own figure is a Single as well.
    double end = sign * FLT_MAX;
    for (const frame::tUnitSystem& system : frame::g.gtUnitSystems) {
        const double kept =
            frame::ExactUnitConversion(sign * FLT_MAX / scale, system.iCode, -1, box.quantity);
        if (!std::isnan(kept)) end = sign > 0 ? std::min(end, kept) : std::max(end, kept);
    }
    // A value at or below the unset marker's threshold stands for no value and is never converted.
    if (sign < 0) end = std::max(end, double(std::nextafter(frame::kUnsetThreshold, 0.0f)));
    // A little inside, so that the 32-bit conversion of a value on it stays within the range.
    const double shown = frame::ExactUnitConversion(end, -1, unitSystem, box.quantity) * scale * (1 - 1E-6);
    if (!std::isfinite(shown)) return std::nullopt;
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
    // A converted box without a bound on a side takes there what every unit system can show.
    if (box.quantity >= 0 && !rules.minimum) {
        rules.minimum = ShowableEnd(box, unitSystem, -1);
        rules.minimumMode = "L";
    }
    if (box.quantity >= 0 && !rules.maximum) {
        rules.maximum = ShowableEnd(box, unitSystem, 1);
        rules.maximumMode = "L";
    }
    return rules;
}

std::optional<float> ShownNumber(float value, const ValueBoxDefinition& box, int16_t unitSystem) {
    std::optional<float> shown =
        box.quantity < 0 ? value : frame::QuietUnitConversion(value, -1, unitSystem, box.quantity);
    if (shown && box.fouling) *shown *= kFoulingScale;
    return shown;
}

namespace {

// The bound a kept value breaks in a unit system: the number the box shows of it judged against
// the bounds the box judges a typed text by there.  A value the unit cannot hold lies beyond the
// upper bound (the lower one for a box without an upper one).
std::optional<frame::RangeFailure> KeptValueFailure(float value, const ValueBoxDefinition& box,
                                                    int16_t unitSystem, int16_t& unitError) {
    const frame::EntryRules rules = EntryRulesFor(box, unitSystem, unitError);
    const std::optional<float> shown = ShownNumber(value, box, unitSystem);
    const bool outsideLower = !shown && !rules.maximum;
    return frame::BoundFailure(shown ? double(*shown) : outsideLower ? -HUGE_VAL : HUGE_VAL, rules);
}

// Whether a unit system other than `shown` takes the kept value.  A text taken within half a
// thousandth of a bound in the unit it was typed in (-0.0004 K on a bound of 0) shows the value a
// little further beyond it in a smaller unit (-0.00072 F), and a bound fixed in the unit shown
// lies elsewhere in another (0 C or 0 F): the value was taken, and stays taken in every unit.
bool TakenInAnotherUnitSystem(float value, const ValueBoxDefinition& box, int16_t shown) {
    for (const frame::tUnitSystem& system : frame::g.gtUnitSystems) {
        int16_t unitError = 0;
        if (system.iCode != shown && !KeptValueFailure(value, box, system.iCode, unitError)) return true;
    }
    return false;
}

}  // namespace

frame::EntryVerdict KeptValueVerdict(float value, const std::string& text, const ValueBoxDefinition& box,
                                     int16_t unitSystem, int16_t& unitError) {
    frame::EntryVerdict verdict;
    verdict.text = text;
    verdict.failure = KeptValueFailure(value, box, unitSystem, unitError);
    if (verdict.failure && TakenInAnotherUnitSystem(value, box, unitSystem)) verdict.failure.reset();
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
    if (box.fouling) shown *= kFoulingScale;
    const std::string pattern = box.fouling        ? std::string("0.00")
                                : box.quantity < 0 ? std::string()
                                                   : DisplayPattern(box.quantity, unitSystem);
    const frame::NumberWriter write = [&pattern](double x) {
        return frame::FormatNumber(static_cast<float>(x), pattern);
    };
    // A value the box takes is written as a text it takes typed back; a value its decimals show as
    // zero is written as the zero, without a sign.
    const bool taken = KeptValueVerdict(value, {}, box, unitSystem, unitError).accepted;
    return basic::WithoutSignOfZero(
        taken ? frame::TextWithin(shown, EntryRulesFor(box, unitSystem, unitError), write) : write(shown));
}

std::string DisplayPattern(int16_t quantity, int16_t unitSystem) {
    const auto& table = frame::g.gtUnitStrings;
    return table.has(unitSystem, quantity) ? table.at(unitSystem, quantity).sFormat : std::string();
}

std::string UnitLabel(int16_t quantity, int16_t unitSystem) {
    const auto& table = frame::g.gtUnitStrings;
    return table.has(unitSystem, quantity) ? table.at(unitSystem, quantity).sLabel : std::string();
}

std::string BoxUnitLabel(const ValueBoxDefinition& box, int16_t unitSystem) {
    return box.quantity < 0 || box.fouling ? std::string() : UnitLabel(box.quantity, unitSystem);
}

}  // namespace rating
