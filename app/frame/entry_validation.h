// Checking a number or a short text typed in a box.  CheckEntry is the pure check: text, kind,
// type and bounds in, the verdict, the text to write back and the message out.  ValidateTextBox
// applies it to a box (writes the text back, beeps, shows the range message); a window calls it
// from the validate handler it gives the form-event helper, which keeps the focus in the box and
// selects its text when the answer is False.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class QLineEdit;

namespace frame {

struct tFluidEntry;

struct EntryRules {
    std::string kind;               // "numeric" or "string"; any other kind accepts everything
    std::string type;               // numeric: "integer", "long", "single" or "double"; any other: no rewrite
    std::optional<int> maxLength;   // string: largest number of characters
    std::optional<double> minimum;  // not tested when absent
    std::string minimumMode;        // "S" strict, "L" inclusive, other: not tested
    std::optional<double> maximum;
    std::string maximumMode;
};

// A bound the entry violates, as ShowRangeMessage takes it.
struct RangeFailure {
    std::string mode;   // "str", "S" or "L"
    std::string bound;  // "min", "max" or "" for a length
    std::string value;  // the bound (or length) as shown
};

struct EntryVerdict {
    bool accepted = true;
    std::string text;                     // the box text afterwards
    bool beepOnly = false;                // refused without a message (not a number of the type)
    std::optional<RangeFailure> failure;  // refused with a range message
};

EntryVerdict CheckEntry(const std::string& text, const EntryRules& rules);

// The bound a number (of the rules' type, in the unit the rules' bounds are in) violates, or
// nothing: the one judgement of a box's bounds, for a typed text (CheckEntry) and for a value a
// window keeps or a job file brings.  Within half a thousandth of a bound counts as on it; a
// value that is not finite lies beyond its bound.
std::optional<RangeFailure> BoundFailure(double value, const EntryRules& rules);

// The message text for a bound; empty for a mode other than "str", "S" and "L" (any case).
std::string RangeMessageText(const std::string& mode, const std::string& bound, const std::string& value);
// Beeps, shows the range message (style 0, "Warning!") and answers False.
bool ShowRangeMessage(const std::string& mode, const std::string& bound, const std::string& value);

// The check on a box: the rewritten text goes back into it, a refusal beeps or shows its message.
bool ValidateTextBox(QLineEdit* box, const EntryRules& rules);
// A verdict applied to its box as ValidateTextBox applies CheckEntry's.
bool ApplyVerdict(QLineEdit* box, const EntryVerdict& verdict);

// Enables the concentration box of a fluid that takes a concentration and clears a value outside
// its limits (or no number); greys, clears and disables it for a fluid without one.
void EnableLimitedText(const tFluidEntry& fluidEntry, QLineEdit* box);

}  // namespace frame
