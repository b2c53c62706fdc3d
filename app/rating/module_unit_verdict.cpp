#include "rating/module_unit_verdict.h"

#include <cmath>

#include "basic/number_text.h"
#include "frame/number_format.h"

namespace rating {

namespace {

// The bound in the modules' units; a fixed bound is converted from the unit shown.
std::optional<float> ModuleBound(const std::optional<BoxBound>& bound, const ValueBoxDefinition& box,
                                 int16_t unitSystem, int16_t& unitError) {
    if (!bound) return std::nullopt;
    if (bound->internal) return static_cast<float>(bound->value);
    return StoredValue(basic::DoubleText(bound->value), box, unitSystem, unitError);
}

// Whether `value` lies beyond the bound on its side (`lower`).  Within a millionth of the bound
// (the rounding of a unit conversion: -58 F is -50.000004 C) counts as on it.
bool Beyond(float value, float bound, const std::string& mode, bool lower) {
    if (std::isnan(value)) return true;
    if (std::abs(double(value) - bound) <= 1E-6 * std::abs(double(bound))) value = bound;
    if (lower) return mode == "S" ? value <= bound : value < bound;
    return mode == "S" ? value >= bound : value > bound;
}

std::string Pattern(const ValueBoxDefinition& box, int16_t unitSystem) {
    if (box.fouling) return "0.00";
    return box.quantity < 0 ? std::string() : DisplayPattern(box.quantity, unitSystem);
}

// The pattern that writes a number as `text` does with `more` decimals ("0.860" and 1: "0.0000",
// "1.00E-04" and 1: "0.000E+00").
std::string WithMoreDecimals(const std::string& text, int more) {
    const size_t e = text.find_first_of("Ee");
    const std::string mantissa = text.substr(0, e);
    const size_t mark = mantissa.find_first_of(".,");
    const size_t decimals = (mark == std::string::npos ? 0 : mantissa.size() - mark - 1) + size_t(more);
    std::string pattern = decimals > 0 ? "0." + std::string(decimals, '0') : "0";
    if (e != std::string::npos) pattern += "E+00";
    return pattern;
}

}  // namespace

frame::EntryVerdict ModuleUnitVerdict(const std::string& text, std::optional<float> kept,
                                      const ValueBoxDefinition& box, int16_t unitSystem, int16_t& unitError) {
    frame::EntryVerdict verdict;
    verdict.text = text;
    if (!kept) {
        frame::EntryRules plain;
        plain.kind = "numeric";
        plain.type = box.type;
        verdict = frame::CheckEntry(text, plain);
        if (!verdict.accepted || text.empty()) return verdict;
    }
    const std::optional<float> value = kept ? kept : StoredValue(verdict.text, box, unitSystem, unitError);
    if (!value) return verdict;
    for (const bool lower : {true, false}) {
        const std::optional<BoxBound>& bound = lower ? box.lower : box.upper;
        const std::optional<float> limit = ModuleBound(bound, box, unitSystem, unitError);
        if (!limit || !Beyond(*value, *limit, bound->mode, lower)) continue;
        // The bound at the display digits, moved a digit inward while its text typed back would
        // not get the verdict the message gives it.
        const bool strict = bound->mode == "S";
        // Written as every range message writes a bound: the pattern its magnitude chooses.
        const double shown = ShownNumber(*limit, box, unitSystem).value_or(0);
        std::string written = frame::FormatNumber(static_cast<float>(shown), "");
        const double step = frame::LastDigitUnit(written);
        for (int move = 1; move <= 2; ++move) {
            const std::optional<float> back = StoredValue(written, box, unitSystem, unitError);
            if (!back || Beyond(*back, *limit, bound->mode, lower) == strict) break;
            const double inward = (lower ? 1 : -1) * (strict ? -1 : 1);
            written = frame::FormatNumber(static_cast<float>(shown + inward * step * move), "");
        }
        verdict.accepted = false;
        verdict.failure = frame::RangeFailure{bound->mode, lower ? "min" : "max", written};
        return verdict;
    }
    return verdict;
}

std::string ModuleUnitText(float value, const ValueBoxDefinition& box, int16_t unitSystem,
                           int16_t& unitError) {
    const std::optional<float> shown = ShownNumber(value, box, unitSystem);
    const std::string pattern = Pattern(box, unitSystem);
    if (!shown) return ShownText(value, box, unitSystem, unitError);
    const bool within = ModuleUnitVerdict({}, value, box, unitSystem, unitError).accepted;
    const std::string first = frame::FormatNumber(*shown, pattern);
    std::string text;
    for (int more = 0; more <= 6; ++more) {
        text = basic::WithoutSignOfZero(
            more == 0 ? first : frame::FormatNumber(*shown, WithMoreDecimals(first, more)));
        const std::optional<float> back = StoredValue(text, box, unitSystem, unitError);
        if (!within || (back && ModuleUnitVerdict({}, *back, box, unitSystem, unitError).accepted)) break;
    }
    return text;
}

}  // namespace rating
