// A limit test of an input check judged as its warning item shows it.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "calc/status.h"

namespace calc {

// A limit test judged as the modules' items show its two values, with two decimals: true when
// the test failed and the value and the limit differ at that precision.  The number judged is the
// number the item formats (Fixed2 of the same double).
inline bool FailsAsShown(bool failed, double value, double limit) {
    return failed && Fixed2(value).text() != Fixed2(limit).text();
}

// 32-bit floats are shown from their own seven digits (4.995 as "5.00") where Fixed2 of the same
// number widened to a double shows every bit (4.99499988555908 as "4.99"): a check of floats
// passes the texts its message shows.
bool FailsAsShown(bool failed, float value, float limit) = delete;

// A window's limit test judged on the texts its refusal shows for the value and the limit: true
// when the test failed and the two texts differ.  The check and its text judge one number
// formatted one way, in the unit system shown, so that a refusal never says "must be higher than"
// or "is higher than" between two numbers it shows equal: a value shown equal to its limit passes.
inline bool FailsAsShown(bool failed, const std::string& valueText, const std::string& limitText) {
    return failed && valueText != limitText;
}

// Blocks with the item when the test failed on the values as computed and the item's value and
// limit texts differ.  The values reach a check along other paths than the window's (another
// bubble temperature, a difference or product of floats), a few last bits apart: a value its item
// shows equal to the limit is at the limit and passes, as the window lets it pass, and no item says
// "below" or "above" between two numbers it shows equal.  True when it blocked.
inline bool BlockBeyond(bool failed, int32_t& lngErr, std::string& sErrMsg, const std::string& code,
                        const WarningValue& value, const WarningValue& limit, int32_t kind) {
    if (!failed || value.text() == limit.text()) return false;
    Block(lngErr, sErrMsg, code, value, limit, kind);
    return true;
}

// A value above its limit by so little that the program, which converts a flow to the user's
// unit (m³/h, gpm) as a 32-bit float and shows it with at most seven more decimals, could not show
// the two apart: within half a unit of the sixth significant digit, which every conversion keeps
// apart.  A check passes such a value as at its limit, so that no item says "above" between two
// flows it shows equal.
inline bool AboveAsShown(double value, double limit) {
    constexpr double kSixDigits = 5e-7;
    return value > limit && value - limit > kSixDigits * std::max(std::fabs(value), std::fabs(limit));
}

// Blocks with the item when the value is at or below the limit as computed, whatever the texts
// show: for a limit beyond which the fluid library has no state to give (a gas outlet at the dew
// temperature), where a value shown equal to its limit must block too.  AddWarning gives a value
// below its limit the decimals that tell them apart.  True when it blocked.
inline bool BlockAtOrBelow(double value, double limit, int32_t& lngErr, std::string& sErrMsg,
                           const std::string& code, int32_t kind) {
    if (value > limit) return false;
    Block(lngErr, sErrMsg, code, Fixed2(value), Fixed2(limit), kind);
    return true;
}

}  // namespace calc
