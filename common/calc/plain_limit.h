// Limit items that name their limit in a plainer form than their value: a constant as itself ("0.5",
// "15000"), a computed limit in its general text, or, for an item whose text names its range, the
// unset marker; against a value with fixed decimals ("0.49").  The test is judged as the item writes
// the value (calc::Beyond): the limit with the value's decimals, so that 0.4996 written "0.50" is at
// the limit 0.5.  The item keeps the limit's own form.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/shown_limit.h"
#include "calc/status.h"

namespace calc {

// Whether the test is beyond `limit` as the item writes `value`, a fixed-decimal number.
template <class Value, class Limit>
[[gnu::always_inline]] inline bool BeyondPlainLimit(bool failed, const Value& value, Limit limit) {
    return failed && Beyond(failed, value, Fixed(static_cast<double>(limit), value.fixedDecimals()));
}

// The item of a failed test that is beyond `limit`, outside the checks' own code (as WarnIfBeyond
// and BlockIfBeyond); the item writes `named` as its limit.  A list that holds the code already is
// not judged again.  True when it blocked.
template <class Value, class Limit, class Named>
[[gnu::noinline, gnu::cold]] void WarnIfBeyondPlainLimit(std::string& sErrMsg, std::string_view code,
                                                         Value value, Limit limit, Named named,
                                                         int32_t kind) {
    if (sErrMsg.find(code) != std::string::npos) return;  // AddWarning would leave the list as it is
    const auto& shown = AsWarningValue(value);
    if (BeyondPlainLimit(true, shown, limit))
        sErrMsg = AddWarning(sErrMsg, std::string(code), shown, named, kind);
}
template <class Value, class Limit>
[[gnu::noinline, gnu::cold]] bool BlockIfBeyondPlainLimit(int32_t& lngErr, std::string& sErrMsg,
                                                          std::string_view code, Value value, Limit limit,
                                                          int32_t kind) {
    const auto& shown = AsWarningValue(value);
    if (!BeyondPlainLimit(true, shown, limit)) return false;
    Block(lngErr, sErrMsg, std::string(code), shown, limit, kind);
    return true;
}

// Adds the warning item when the test is beyond its limit (BeyondPlainLimit).
template <class Code, class Value, class Limit>
[[gnu::always_inline]] inline void WarnBeyondPlainLimit(bool failed, std::string& sErrMsg, const Code& code,
                                                        const Value& value, Limit limit, int32_t kind) {
    if (failed) WarnIfBeyondPlainLimit(sErrMsg, code, value, limit, limit, kind);
}

// Blocks with the item when the test is beyond its limit (BeyondPlainLimit).  True when it blocked.
template <class Code, class Value, class Limit>
[[gnu::always_inline]] inline bool BlockBeyondPlainLimit(bool failed, int32_t& lngErr, std::string& sErrMsg,
                                                         const Code& code, const Value& value, Limit limit,
                                                         int32_t kind) {
    return failed && BlockIfBeyondPlainLimit(lngErr, sErrMsg, code, value, limit, kind);
}

// Adds the warning item of a value outside the range `lowest` .. `highest` (a correlation's or the
// catalogue's), judged at the end it lies beyond as the item writes the value (BeyondPlainLimit):
// a value written equal to an end is within the range.  The item's text names the range; it writes
// the value and `named` as its limit.
template <class Code, class Named>
[[gnu::always_inline]] inline void WarnOutsideRange(std::string& sErrMsg, const Code& code,
                                                    const WrittenNumber& value, double lowest, double highest,
                                                    const Named& named, int32_t kind) {
    if (value.number < lowest)
        WarnIfBeyondPlainLimit(sErrMsg, code, value, lowest, named, kind);
    else if (value.number > highest)
        WarnIfBeyondPlainLimit(sErrMsg, code, value, highest, named, kind);
}

}  // namespace calc
