// Whether an argument or result of a call by name holds a number that is not finite (NaN or an
// infinity).  Such a number never enters a method and never leaves one as a success; the unset
// marker -1E35 is an ordinary finite number.
#pragma once

#include <cmath>
#include <concepts>
#include <vector>

#include "automation/variant.h"

namespace automation {

template <class T>
bool HoldsNonFinite(const T&) noexcept {
    return false;
}

template <std::floating_point T>
bool HoldsNonFinite(const T& x) noexcept {
    return !std::isfinite(x);
}

template <std::floating_point T>
bool HoldsNonFinite(const std::vector<T>& values) noexcept {
    for (T x : values)
        if (!std::isfinite(x)) return true;
    return false;
}

// A Variant: its value, or the caller's variable it refers to.
bool HoldsNonFinite(const Variant& v) noexcept;

}  // namespace automation
