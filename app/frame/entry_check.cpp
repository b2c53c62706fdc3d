// The pure entry check of a box (no widgets): CheckEntry, the bound judgement and the range
// messages.
#include "frame/entry_validation.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "basic/checked.h"
#include "basic/rounding.h"
#include "frame/message.h"
#include "frame/number_format.h"
#include "frame/types.h"
#include "frame/ui_sink.h"

namespace frame {

namespace {

size_t CharacterCount(const std::string& text) {
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](unsigned char c) { return (c & 0xC0) != 0x80; }));
}

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

bool IsWholeType(const std::string& type) {
    return type == "integer" || type == "long";
}

// The value as the type holds it; false when it does not fit the type.
bool ToType(const std::string& type, double typed, double& value, std::string& text) {
    try {
        if (type == "integer") {
            value = basic::CInt(typed);
            text = std::to_string(static_cast<int>(value));
        } else if (type == "long") {
            value = basic::CLng(typed);
            text = std::to_string(static_cast<long>(value));
        } else if (type == "single") {
            const float single = basic::ToSingle(typed);
            value = single;
            text = LocalNumberText(single);
        } else {
            value = typed;
            text = LocalNumberText(typed);
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// A bound as a range message writes it: a Single in the pattern its magnitude chooses, any other
// number in its general text.
NumberWriter BoundWriter(const std::string& type) {
    if (type == "single") return [](double bound) { return FormatNumber(static_cast<float>(bound), ""); };
    return [](double bound) { return LocalNumberText(bound); };
}

// True when the value violates the bound: below a minimum (`lower`) or above a maximum.
bool Violates(const std::string& type, double value, double bound, const std::string& mode, bool lower) {
    // A value no number can stand for lies beyond either bound; an infinite one beyond its own.
    if (!std::isfinite(value)) return std::isnan(value) || (value < 0) == lower;
    if (IsWholeType(type)) {
        if (lower) return mode == "S" ? value <= bound : value < bound;
        return mode == "S" ? value >= bound : value > bound;
    }
    // Within half a thousandth of the bound counts as on the bound.
    const double d = basic::Round(value - bound, 3);
    if (lower) return mode == "S" ? d <= 0 : d < 0;
    return mode == "S" ? d >= 0 : d > 0;
}

bool Tested(const std::optional<double>& bound, const std::string& mode) {
    return bound.has_value() && (mode == "S" || mode == "L");
}

// The number a text typed into a box of the type stands for, times `scale`, as the type holds it;
// nothing for a text that is no number of the type.
std::optional<double> TypedBack(const std::string& text, const std::string& type, double scale) {
    double typed = 0;
    double value = 0;
    std::string rewritten;
    if (!ParseLocalNumber(text, typed) || !ToType(type, typed * scale, value, rewritten)) return std::nullopt;
    return value;
}

// The text written again one unit of its last digit up (`direction` 1) or down (-1).
std::string MovedText(const std::string& text, double direction, const NumberWriter& write) {
    double shown = 0;
    if (!ParseLocalNumber(text, shown)) return text;
    return write(shown + direction * LastDigitUnit(text));
}

// A rounded text lies at most one unit of its last digit beyond the number it writes.
constexpr int kMostMoves = 2;

}  // namespace

double LastDigitUnit(const std::string& text) {
    const size_t e = text.find_first_of("Ee");
    const std::string mantissa = text.substr(0, e);
    const size_t mark = mantissa.find_first_of(".,");
    const int decimals = mark == std::string::npos ? 0 : static_cast<int>(mantissa.size() - mark - 1);
    const int exponent = e == std::string::npos ? 0 : std::atoi(text.c_str() + e + 1);
    return std::pow(10.0, exponent - decimals);
}

EntryVerdict CheckEntry(const std::string& text, const EntryRules& rules) {
    EntryVerdict verdict;
    verdict.text = text;
    if (text.empty()) return verdict;
    if (rules.kind == "string") {
        if (rules.maxLength && CharacterCount(text) > static_cast<size_t>(*rules.maxLength)) {
            verdict.accepted = false;
            verdict.failure = RangeFailure{"str", "", std::to_string(*rules.maxLength)};
        }
        return verdict;
    }
    if (rules.kind != "numeric") return verdict;
    double typed = 0;
    if (!ParseLocalNumber(text, typed)) {
        verdict.accepted = false;
        verdict.beepOnly = true;
        return verdict;
    }
    const std::string& type = rules.type;
    if (!IsWholeType(type) && type != "single" && type != "double") return verdict;
    double value = 0;
    if (!ToType(type, typed, value, verdict.text)) {
        verdict.accepted = false;
        verdict.beepOnly = true;
        return verdict;
    }
    verdict.failure = BoundFailure(value, rules);
    verdict.accepted = !verdict.failure;
    return verdict;
}

std::optional<BoundSide> BrokenBound(double value, const EntryRules& rules) {
    const std::string& type = rules.type;
    if (Tested(rules.minimum, rules.minimumMode) &&
        Violates(type, value, *rules.minimum, rules.minimumMode, true))
        return BoundSide::Lower;
    if (Tested(rules.maximum, rules.maximumMode) &&
        Violates(type, value, *rules.maximum, rules.maximumMode, false))
        return BoundSide::Upper;
    return std::nullopt;
}

std::optional<RangeFailure> BoundFailure(double value, const EntryRules& rules) {
    const std::optional<BoundSide> side = BrokenBound(value, rules);
    if (!side) return std::nullopt;
    const bool lower = *side == BoundSide::Lower;
    return RangeFailure{lower ? rules.minimumMode : rules.maximumMode, lower ? "min" : "max",
                        BoundText(*side, rules, BoundWriter(rules.type))};
}

std::string BoundText(BoundSide side, const EntryRules& rules, const NumberWriter& write, double scale) {
    const bool lower = side == BoundSide::Lower;
    const double bound = lower ? rules.minimum.value_or(0) : rules.maximum.value_or(0);
    const std::string& mode = lower ? rules.minimumMode : rules.maximumMode;
    const bool strict = mode == "S";
    const double inward = lower ? 1 : -1;
    std::string text = write(bound / scale);
    for (int move = 0; move < kMostMoves; ++move) {
        const std::optional<double> back = TypedBack(text, rules.type, scale);
        if (!back || Violates(rules.type, *back, bound, mode, lower) == strict) break;
        text = MovedText(text, strict ? -inward : inward, write);
    }
    return text;
}

std::string TextWithin(double value, const EntryRules& rules, const NumberWriter& write, double scale) {
    std::string text = write(value);
    for (int move = 0; move < kMostMoves; ++move) {
        const std::optional<double> back = TypedBack(text, rules.type, scale);
        const std::optional<BoundSide> side = back ? BrokenBound(*back, rules) : std::nullopt;
        if (!side) break;
        text = MovedText(text, *side == BoundSide::Lower ? 1 : -1, write);
    }
    return text;
}

std::string RangeMessageText(const std::string& mode, const std::string& bound, const std::string& value) {
    const std::string m = Upper(mode);
    const bool lower = Upper(bound) == "MIN";
    if (m == "STR") return "You can enter not more than " + value + " characters";
    if (m == "S")
        return (lower ? "Input value must be higher than " : "Input value must be lower than ") + value;
    if (m == "L")
        return (lower ? "Input value must be higher than or equal to "
                      : "Input value must be lower than or equal to ") +
               value;
    return {};
}

bool ShowRangeMessage(const std::string& mode, const std::string& bound, const std::string& value) {
    Beep();
    const std::string text = RangeMessageText(mode, bound, value);
    if (!text.empty()) ShowMessage(0, text, "Warning!");
    return false;
}

}  // namespace frame
