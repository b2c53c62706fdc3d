// The one rule by which every limit check of the modules and of the windows judges a value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/status.h"

namespace calc {

// What a limit test makes of a value its item writes equal to the limit.
enum class AtLimit : int8_t {
    Passes,  // the value is at its limit, which it may reach
    Fails,   // the limit itself is refused: a state the fluid library holds none of (a gas at its
             // dew temperature), a fluid at its freezing point
};

// A limit test judged as its item writes the two values in SI (the decimals or the form of the
// item's values): true when the test failed on the numbers and the value is beyond the limit as
// written.  A value written equal to a limit it may reach is at that limit and passes, so that an
// item never says "above" or "below" between two numbers it shows equal, and one value gets one
// verdict whatever unit system the windows show it in.  A limit that is itself refused fails a
// value written equal to it as well; its item then tells the two apart (AddWarning).  Nothing is
// written for a test that passed on the numbers.
[[gnu::always_inline]] inline bool Beyond(bool failed, const WarningValue& value, const WarningValue& limit,
                                          AtLimit atLimit = AtLimit::Passes) {
    return failed && (atLimit == AtLimit::Fails || value.text() != limit.text());
}

// Blocks with the item when the test is beyond its limit (Beyond).  True when it blocked.
// The code is a view, made a text only for an item: a check that passes costs a comparison.
[[gnu::always_inline]] inline bool BlockBeyond(bool failed, int32_t& lngErr, std::string& sErrMsg,
                                               std::string_view code, const WarningValue& value,
                                               const WarningValue& limit, int32_t kind,
                                               AtLimit atLimit = AtLimit::Passes) {
    if (!failed || !Beyond(failed, value, limit, atLimit)) return false;
    Block(lngErr, sErrMsg, std::string(code), value, limit, kind);
    return true;
}

// Adds the warning item when the test is beyond its limit (Beyond).  True when it warned.
[[gnu::always_inline]] inline bool WarnBeyond(bool failed, std::string& sErrMsg, std::string_view code,
                                              const WarningValue& value, const WarningValue& limit,
                                              int32_t kind) {
    if (!failed || !Beyond(failed, value, limit)) return false;
    sErrMsg = AddWarning(sErrMsg, std::string(code), value, limit, kind);
    return true;
}

}  // namespace calc
