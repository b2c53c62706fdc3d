/*
 * Turns a value in the modules' units into the text a value box would hold, and that text back
 * into the value the box keeps. ShownNumber converts to the unit shown, Rounded cuts the decimals,
 * TypeShown writes the number text and Kept reads it back, so `kept` carries the rounding of the
 * text. The conversions read the unit table in frame::g, which must be filled first. The entry
 * checks at the end report through the shared list ShownTexts().
 */
#include "sweep_typing.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "frame/entry_validation.h"
#include "frame/number_format.h"
#include "frame/program_state.h"
#include "frame/quantity_codes.h"
#include "frame/unit_conversion.h"
#include "rating/box_entry.h"
#include "rating/fouling_advice.h"
#include "sweep_support.h"

namespace sweep {

namespace {

constexpr double kFoulingScale = 10000;
// Passed where a unit system is expected, this picks the modules' own units in the unit table and
// in UnitCoversion.
constexpr int16_t kModuleColumn = -1;
constexpr int16_t kSiSystem = 0;

double Rounded(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

// A number typed as the box shows it and the value the box keeps from the text.
Typed Kept(const rating::ValueBoxDefinition& box, std::string text, int16_t unitSystem) {
    Typed t;
    t.text = std::move(text);
    int16_t unitError = 0;
    // A text StoredValue gives no value for is kept as 0, the same as a typed zero.
    t.kept = rating::StoredValue(t.text, box, unitSystem, unitError).value_or(0.0f);
    return t;
}

Typed TypeShown(const rating::ValueBoxDefinition& box, double shown, int16_t unitSystem) {
    return Kept(box, frame::LocalNumberText(shown), unitSystem);
}

}  // namespace

double ShownNumber(double value, const rating::ValueBoxDefinition& box, int16_t unitSystem) {
    double shown = value;
    const auto& units = frame::g.gtUnitStrings;
    if (box.quantity == frame::kTemperature) {
        // Through kelvin only between different scales, as the windows convert.
        if (units.at(unitSystem, box.quantity).sLabel != units.at(kModuleColumn, box.quantity).sLabel)
            shown = frame::UnitCoversion(static_cast<float>(value), kModuleColumn, unitSystem, box.quantity);
    } else if (box.quantity >= 0) {
        // Each factor is the size of its unit: with 1 for the modules' unit and 1000 for the one
        // shown, 300000 becomes 300. A negative quantity takes no conversion.
        shown = value * units.at(kModuleColumn, box.quantity).sngFactor /
                units.at(unitSystem, box.quantity).sngFactor;
    }
    return box.fouling ? shown * kFoulingScale : shown;
}

double ModuleNumber(double shown, const rating::ValueBoxDefinition& box, int16_t unitSystem) {
    // Undoes ShownNumber: 0.43 in a fouling box becomes 0.000043, and the two unit factors below
    // change places.
    double value = box.fouling ? shown / kFoulingScale : shown;
    const auto& units = frame::g.gtUnitStrings;
    if (box.quantity == frame::kTemperature) {
        if (units.at(unitSystem, box.quantity).sLabel != units.at(kModuleColumn, box.quantity).sLabel)
            value = frame::UnitCoversion(static_cast<float>(value), unitSystem, kModuleColumn, box.quantity);
    } else if (box.quantity >= 0) {
        value = value * units.at(unitSystem, box.quantity).sngFactor /
                units.at(kModuleColumn, box.quantity).sngFactor;
    }
    return value;
}

int ShownDecimals(const rating::ValueBoxDefinition& box, int siDecimals, int16_t unitSystem) {
    const auto& units = frame::g.gtUnitStrings;
    // Temperatures are converted through kelvin; their factors are not sizes.
    if (unitSystem == kSiSystem || box.quantity < 0 || box.quantity == frame::kTemperature) return siDecimals;
    const double ratio = static_cast<double>(units.at(kSiSystem, box.quantity).sngFactor) /
                         static_cast<double>(units.at(unitSystem, box.quantity).sngFactor);
    // With 2 SI decimals and 3.28 shown units to the SI one, 2 - 0.52 = 1.48 is rounded up to 2;
    // with 3412 to one the result is negative and held at 0. The 1e-9 keeps an exact power of ten
    // from gaining a decimal through floating-point error in the logarithm.
    return std::max(0, static_cast<int>(std::ceil(siDecimals - std::log10(ratio) - 1e-9)));
}

Typed TypeInto(const rating::ValueBoxDefinition& box, double value, int decimals, int16_t unitSystem) {
    return TypeShownNumber(box, ShownNumber(value, box, unitSystem), ShownDecimals(box, decimals, unitSystem),
                           unitSystem);
}

Typed TypeShownNumber(const rating::ValueBoxDefinition& box, double shown, int decimals, int16_t unitSystem) {
    return TypeShown(box, Rounded(shown, decimals), unitSystem);
}

Typed TypeAtMost(const rating::ValueBoxDefinition& box, float limit, int siDecimals, int16_t unitSystem) {
    const int decimals = ShownDecimals(box, siDecimals, unitSystem);
    const double step = std::pow(10.0, -decimals);
    double shown = Rounded(sweep::ShownNumber(limit, box, unitSystem), decimals);
    Typed t = TypeShown(box, shown, unitSystem);
    // Rounding to nearest can land above the limit: 7.126 at two decimals starts as 7.13, and one
    // step down gives 7.12. The comparison uses the value read back from the text, since that is
    // what the box keeps.
    while (t.kept > limit) {
        shown = Rounded(shown - step, decimals);
        t = TypeShown(box, shown, unitSystem);
    }
    return t;
}

int DisplayDecimals(const rating::ValueBoxDefinition& box, float kept, int16_t unitSystem) {
    const std::string text = ShownText(box, kept, unitSystem);
    // Either separator is accepted, and digits are counted up to the first other character, so
    // 24.30 gives 2.
    const size_t point = text.find_first_of(".,");
    if (point == std::string::npos) return 0;
    size_t end = point + 1;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    return static_cast<int>(end - point - 1);
}

Typed TypeNear(const rating::ValueBoxDefinition& box, double target, double steps, Draws& draws,
               int16_t unitSystem) {
    const int shown = DisplayDecimals(box, static_cast<float>(target), unitSystem);
    // With two decimals shown and `steps` 1, the offset lies within 0.01 either side. It is drawn
    // before the decimals; swapping the two draws would change the texts a given state of `draws`
    // leads to.
    const double offset = draws.uniform(-steps, steps) * std::pow(10.0, -shown);
    const int decimals = shown + 1 + static_cast<int>(draws.index(2));
    // The decimals already belong to the unit shown, so this goes past TypeInto, which would
    // convert them from SI.
    return TypeShownNumber(box, ShownNumber(target, box, unitSystem) + offset, decimals, unitSystem);
}

std::string ShownText(const rating::ValueBoxDefinition& box, float kept, int16_t unitSystem) {
    int16_t unitError = 0;
    return rating::ShownText(kept, box, unitSystem, unitError);
}

std::string ReshownText(const rating::ValueBoxDefinition& box, float kept, const std::string& text,
                        int16_t unitSystem) {
    return text.empty() ? std::string() : ShownText(box, kept, unitSystem);
}

Typed TypeAsShown(const rating::ValueBoxDefinition& box, float computed, int16_t unitSystem) {
    // The value kept comes from the text, so a computed 7.126 shown as 7.13 is kept as 7.13.
    return Kept(box, ShownText(box, computed, unitSystem), unitSystem);
}

Typed TypeFouling(const rating::ValueBoxDefinition& box, double factor, int16_t unitSystem) {
    return TypeInto(box, factor, 2, unitSystem);
}

std::string UnitSystemName(int16_t unitSystem) {
    const auto& systems = frame::g.gtUnitSystems;
    for (const frame::tUnitSystem& system : systems)
        if (system.iCode == unitSystem) return system.sName;
    return std::to_string(unitSystem);
}

std::string TypedTexts(std::span<const std::string> texts, int16_t unitSystem) {
    std::string s = "boxes (" + UnitSystemName(unitSystem) + ")";
    for (const std::string& text : texts) s += " '" + text + "'";
    return s;
}

void AskFoulingAdvice(float brineCode, const std::string& outletText, const std::string& foulingText,
                      int16_t unitSystem) {
    constexpr int16_t kOutletBox = 4;
    int16_t unitError = 0;
    rating::HotOutletFouling(kOutletBox, outletText, foulingText, unitSystem, unitError);
    rating::ChosenFluidFouling(brineCode, foulingText, unitSystem, unitError);
}

bool BoxRefuses(const rating::ValueBoxDefinition& box, const std::string& text, int16_t unitSystem,
                std::optional<float> kept) {
    int16_t unitError = 0;
    const frame::EntryVerdict verdict = rating::BoxVerdict(text, kept, box, unitSystem, unitError);
    if (verdict.accepted) return false;
    // A refusal may come without range details; it then shows no message here but still counts.
    if (verdict.failure)
        frame::ShowRangeMessage(verdict.failure->mode, verdict.failure->bound, verdict.failure->value);
    return true;
}

std::vector<std::string> LeftRefusals(std::span<const ShownBox> boxes, int16_t unitSystem) {
    std::vector<std::string> refused;
    for (const ShownBox& box : boxes) {
        if (box.text.empty()) continue;
        const size_t shown = ShownTexts().size();
        if (!BoxRefuses(box.definition, box.text, unitSystem, box.kept)) continue;
        // Without a new text the message stays empty, so an older one is not credited to this box.
        const std::string message = ShownTexts().size() > shown ? ShownTexts().back() : std::string();
        // The message is copied out before the list is cut back; the cut keeps these refusals from
        // being taken for texts of other steps.
        ShownTexts().resize(shown);
        refused.push_back("box " + std::to_string(box.index) + " '" + box.text + "': " + message);
    }
    return refused;
}

}  // namespace sweep
