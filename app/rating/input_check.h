// What the input checks of the rating windows share: the refusal that ends a check with its
// message and the box to focus, the limits as the messages show
// them, and the rule that sea water needs a marine series.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "calc/shown_limit.h"

namespace rating {

// The verdict refusing with the message, the focus on the box (-1: none); what the verdict
// gathered before (advice, notices) stays.
template <class Verdict>
Verdict Refused(Verdict verdict, std::string message, int box) {
    verdict.ok = false;
    verdict.message = std::move(message);
    verdict.focusBox = box;
    return verdict;
}

// A temperature limit (degrees C) in the unit system shown, rounded to two decimals.
double ShownTemperature(float limit, int16_t unitSystem);

// The decimals of a display pattern ("0.00": 2); -1 for the empty pattern (chosen by magnitude)
// and one with an exponent.
int PatternDecimals(const std::string& pattern);

// The number of a value of the quantity (in the modules' units) as the window writes it in SI: the
// decimals of its display pattern there, or its general text where the pattern is chosen by
// magnitude or has an exponent.
calc::WarningValue SIWritten(float value, int16_t quantity);

// A window's limit test judged by the modules' one rule (calc::Beyond) on the SI number at the
// decimals the window shows the quantity with in SI, whatever unit system is shown: one value, one
// verdict, as a job file keeps it in SI.  `value` and `limit` are in the modules' units.
bool Beyond(bool failed, float value, float limit, int16_t quantity,
            calc::AtLimit atLimit = calc::AtLimit::Passes);

// A value and the limit it is compared with as a window's text shows them in the unit system:
// converted, in the quantity's display pattern, told apart where they read alike
// (frame::TextsApart), a zero without a sign.  A value that is not a finite number reads the same
// in every unit: it is not converted.
std::array<std::string, 2> ShownApart(float value, float limit, int16_t quantity, int16_t unitSystem);

// The refusal of a temperature difference below the lowest allowed, judged by the one rule and shown
// as the window's texts show temperature differences, or "" where it is not below:
// "The difference between <between> (<difference>) must be higher than <lowest> <unit>: ...".
std::string DifferenceBelowLowest(const std::string& between, float difference, float lowest,
                                  int16_t unitSystem);

// The refusal of sea water on a series that is not marine (asked only for sea water; no
// question: not marine), or "".
std::string SeaWaterRefusal(float brineCode, const std::function<bool()>& isMarineSeries);

}  // namespace rating
