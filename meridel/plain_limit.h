// Limit items that name their limit in a plainer form than their value: a constant as itself ("0.5",
// "15000") or a computed limit in its general text, against a value with fixed decimals ("0.49").
// The test is judged as the item writes the value (calc::Beyond): the limit with the value's
// decimals, so that 0.4996 written "0.50" is at the limit 0.5.  The item keeps the limit's own form.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/shown_limit.h"
#include "calc/status.h"

namespace meridel {

// Whether the test is beyond `limit` as the item writes `value`, a fixed-decimal number.
template <class Value, class Limit>
[[gnu::always_inline]] inline bool BeyondPlainLimit(bool failed, const Value& value, Limit limit) {
    return failed &&
           calc::Beyond(failed, value, calc::Fixed(static_cast<double>(limit), value.fixedDecimals()));
}

// The item of a failed test that is beyond its limit, outside the checks' own code (as
// calc::WarnIfBeyond and calc::BlockIfBeyond).  A list that holds the code already is not judged
// again.  True when it blocked.
template <class Value, class Limit>
[[gnu::noinline, gnu::cold]] void WarnIfBeyondPlainLimit(std::string& sErrMsg, std::string_view code,
                                                         Value value, Limit limit, int32_t kind) {
    if (sErrMsg.find(code) != std::string::npos) return;  // AddWarning would leave the list as it is
    const auto& shown = calc::AsWarningValue(value);
    if (BeyondPlainLimit(true, shown, limit))
        sErrMsg = calc::AddWarning(sErrMsg, std::string(code), shown, limit, kind);
}
template <class Value, class Limit>
[[gnu::noinline, gnu::cold]] bool BlockIfBeyondPlainLimit(int32_t& lngErr, std::string& sErrMsg,
                                                          std::string_view code, Value value, Limit limit,
                                                          int32_t kind) {
    const auto& shown = calc::AsWarningValue(value);
    if (!BeyondPlainLimit(true, shown, limit)) return false;
    calc::Block(lngErr, sErrMsg, std::string(code), shown, limit, kind);
    return true;
}

// Adds the warning item when the test is beyond its limit (BeyondPlainLimit).
template <class Code, class Value, class Limit>
[[gnu::always_inline]] inline void WarnBeyondPlainLimit(bool failed, std::string& sErrMsg, const Code& code,
                                                        const Value& value, Limit limit, int32_t kind) {
    if (failed) WarnIfBeyondPlainLimit(sErrMsg, code, value, limit, kind);
}

// Blocks with the item when the test is beyond its limit (BeyondPlainLimit).  True when it blocked.
template <class Code, class Value, class Limit>
[[gnu::always_inline]] inline bool BlockBeyondPlainLimit(bool failed, int32_t& lngErr, std::string& sErrMsg,
                                                         const Code& code, const Value& value, Limit limit,
                                                         int32_t kind) {
    return failed && BlockIfBeyondPlainLimit(lngErr, sErrMsg, code, value, limit, kind);
}

}  // namespace meridel
