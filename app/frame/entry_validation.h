// Checking a number or a short text typed in a box.  CheckEntry is the pure check: text, kind,
// type and bounds in, the verdict, the text to write back and the message out.  ValidateTextBox
// applies it to a box (writes the text back, beeps, shows the range message); a window calls it
// from the validate handler it gives the form-event helper, which keeps the focus in the box and
// selects its text when the answer is False.
#pragma once

#include <cstdint>
#include <functional>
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

// One unit of the last digit a number text writes: 0.01 for "5.82", 1E+05 for "1.88E+07", 1 for
// "160".
double LastDigitUnit(const std::string& text);

// The bound a number (of the rules' type, in the unit the rules' bounds are in) violates, or
// nothing: the one judgement of a box's bounds, for a typed text (CheckEntry) and for a value a
// window keeps or a job file brings.  Within half a thousandth of a bound counts as on it; a
// value that is not finite lies beyond its bound.
std::optional<RangeFailure> BoundFailure(double value, const EntryRules& rules);

// The side of the rules' range a bound closes.
enum class BoundSide { Lower, Upper };

// The side whose bound a number breaks (as BoundFailure judges it), without a text.
std::optional<BoundSide> BrokenBound(double value, const EntryRules& rules);

// Writes a number as a box or a message shows it ("5.82", "1.88E+07").
using NumberWriter = std::function<std::string(double)>;

// The text of the rules' bound on `side` as a refusal writes it, by `write`: rounded at the digits
// written toward the inside of the range for an inclusive bound, so that the number written, typed
// back, is taken ("lower than or equal to 1.87E+07" for 1.8766E+07, never "1.88E+07"), and toward
// the outside for a strict one, so that it is refused as the text says.  `scale`: the figure a box
// judges per number written (10000 where a text writes a fouling factor whose box shows it times
// 10000); the rules' bounds are in the box's figures.  The one rounding of every bound a refusal
// writes.
std::string BoundText(BoundSide side, const EntryRules& rules, const NumberWriter& write, double scale = 1);

// The text of a number a box takes as `write` writes it, moved toward the inside of the rules'
// range at its last digit where it would read back beyond a bound (5500 kW shown in Btu/h
// "1.87E+07", not "1.88E+07"): a number shown of a value the box takes is one it takes typed back.
// `scale` as for BoundText.
std::string TextWithin(double value, const EntryRules& rules, const NumberWriter& write, double scale = 1);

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
