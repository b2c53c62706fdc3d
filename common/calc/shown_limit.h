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
// written for a test that passed on the numbers.  The value and the limit are anything a
// WarningValue is made of (a number, its WrittenNumber, a text), made one only for a failed test.
template <class Value, class Limit>
[[gnu::always_inline]] inline bool Beyond(bool failed, const Value& value, const Limit& limit,
                                          AtLimit atLimit = AtLimit::Passes) {
    return failed &&
           (atLimit == AtLimit::Fails || WrittenApart(AsWarningValue(value), AsWarningValue(limit)));
}

// The item of a failed test that is beyond its limit, outside the checks' own code: a check that
// passes costs its comparison only (the values go by value, so that nothing is made of them
// before the test has failed).  True when it blocked or warned.
template <class Value, class Limit>
[[gnu::noinline, gnu::cold]] bool BlockIfBeyond(int32_t& lngErr, std::string& sErrMsg, std::string_view code,
                                                Value value, Limit limit, int32_t kind, AtLimit atLimit) {
    const auto& shown = AsWarningValue(value);
    const auto& shownLimit = AsWarningValue(limit);
    if (!Beyond(true, shown, shownLimit, atLimit)) return false;
    Block(lngErr, sErrMsg, std::string(code), shown, shownLimit, kind);
    return true;
}
// A list that holds the code already is not judged again where the verdict is not asked
// (`verdictAsked` false): AddWarning would leave it as it is.
template <class Value, class Limit>
[[gnu::noinline, gnu::cold]] bool WarnIfBeyond(std::string& sErrMsg, std::string_view code, Value value,
                                               Limit limit, int32_t kind, bool verdictAsked) {
    if (!verdictAsked && sErrMsg.find(code) != std::string::npos) return false;
    const auto& shown = AsWarningValue(value);
    const auto& shownLimit = AsWarningValue(limit);
    if (!Beyond(true, shown, shownLimit)) return false;
    sErrMsg = AddWarning(sErrMsg, std::string(code), shown, shownLimit, kind);
    return true;
}

// Blocks with the item when the test is beyond its limit (Beyond).  True when it blocked.
// The code and the values are made only for a failed test.
template <class Code, class Value, class Limit>
[[gnu::always_inline]] inline bool BlockBeyond(bool failed, int32_t& lngErr, std::string& sErrMsg,
                                               const Code& code, const Value& value, const Limit& limit,
                                               int32_t kind, AtLimit atLimit = AtLimit::Passes) {
    return failed && BlockIfBeyond(lngErr, sErrMsg, code, value, limit, kind, atLimit);
}

// Adds the warning item when the test is beyond its limit (Beyond).
template <class Code, class Value, class Limit>
[[gnu::always_inline]] inline void WarnBeyond(bool failed, std::string& sErrMsg, const Code& code,
                                              const Value& value, const Limit& limit, int32_t kind) {
    if (failed) WarnIfBeyond(sErrMsg, code, value, limit, kind, false);
}

// WarnBeyond that tells its verdict: true when the test is beyond its limit, whether the list
// held the item already or got it now.
template <class Code, class Value, class Limit>
[[gnu::always_inline]] inline bool WarnedBeyond(bool failed, std::string& sErrMsg, const Code& code,
                                                const Value& value, const Limit& limit, int32_t kind) {
    return failed && WarnIfBeyond(sErrMsg, code, value, limit, kind, true);
}

}  // namespace calc
