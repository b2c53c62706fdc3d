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
template <class Limit>
[[gnu::always_inline]] inline bool BeyondPlainLimit(bool failed, const calc::WarningValue& value,
                                                    Limit limit) {
    return failed &&
           calc::Beyond(failed, value, calc::Fixed(static_cast<double>(limit), value.fixedDecimals()));
}

// Adds the warning item when the test is beyond its limit (BeyondPlainLimit).  True when it warned.
template <class Limit>
[[gnu::always_inline]] inline bool WarnBeyondPlainLimit(bool failed, std::string& sErrMsg,
                                                        std::string_view code,
                                                        const calc::WarningValue& value, Limit limit,
                                                        int32_t kind) {
    if (!BeyondPlainLimit(failed, value, limit)) return false;
    sErrMsg = calc::AddWarning(sErrMsg, std::string(code), value, limit, kind);
    return true;
}

// Blocks with the item when the test is beyond its limit (BeyondPlainLimit).  True when it blocked.
template <class Limit>
[[gnu::always_inline]] inline bool BlockBeyondPlainLimit(bool failed, int32_t& lngErr, std::string& sErrMsg,
                                                         std::string_view code,
                                                         const calc::WarningValue& value, Limit limit,
                                                         int32_t kind) {
    if (!BeyondPlainLimit(failed, value, limit)) return false;
    calc::Block(lngErr, sErrMsg, std::string(code), value, limit, kind);
    return true;
}

}  // namespace meridel
