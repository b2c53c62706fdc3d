// Whether an argument or result of a call by name holds a number that is not finite (NaN or an
// infinity).  Such a number never enters a method and never leaves one as a success; the unset
// marker -1E35 is an ordinary finite number.  The one exception: a signed difference (a superheat,
// a subcooling) whose sign the method judges before anything else takes minus infinity, which that
// judgement refuses as it refuses any value below 0.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <span>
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

// An argument of a method that holds a signed difference whose sign the method judges first: the
// parameter's position and, in an array parameter, the element (kWhole for a scalar parameter).
struct SignFirstArgument {
    static constexpr int16_t kWhole = -1;
    int16_t parameter = 0;
    int16_t element = kWhole;
};
using SignFirstArguments = std::vector<SignFirstArgument>;

// The elements `table` (anything with a member `slot`) names of the array parameter `parameter`.
template <class Slots>
SignFirstArguments SignFirstElements(int16_t parameter, const Slots& table) {
    SignFirstArguments r;
    for (const auto& s : table) r.push_back({parameter, static_cast<int16_t>(s.slot)});
    return r;
}
// The scalar parameters at the positions `table` names.
template <class Slots>
SignFirstArguments SignFirstScalars(const Slots& table) {
    SignFirstArguments r;
    for (const auto& s : table) r.push_back({static_cast<int16_t>(s.slot), SignFirstArgument::kWhole});
    return r;
}

// Whether `element` of parameter `parameter` (kWhole: the scalar parameter itself) takes minus
// infinity.
inline bool AdmitsMinusInfinity(std::span<const SignFirstArgument> signFirst, int parameter,
                                int element = SignFirstArgument::kWhole) noexcept {
    for (const SignFirstArgument& a : signFirst)
        if (a.parameter == parameter && a.element == element) return true;
    return false;
}

namespace detail {
// Whether the number, at `element` of parameter `parameter`, is refused: a number that is not
// finite, except minus infinity where the method judges the sign first.
template <std::floating_point T>
bool RefusedAt(T x, int parameter, int element, std::span<const SignFirstArgument> signFirst) noexcept {
    if (std::isfinite(x)) return false;
    return !(std::isinf(x) && x < 0 && AdmitsMinusInfinity(signFirst, parameter, element));
}

// HoldsRefusedNumber of a value that holds a number that is not finite, where some argument's sign is
// judged first.
template <class T>
[[gnu::cold, gnu::noinline]] bool RefusedWhereSignsFirst(
    const T& value, int parameter, std::span<const SignFirstArgument> signFirst) noexcept {
    if constexpr (std::floating_point<T>) {
        return RefusedAt(value, parameter, SignFirstArgument::kWhole, signFirst);
    } else if constexpr (std::same_as<T, std::vector<float>> || std::same_as<T, std::vector<double>>) {
        for (std::size_t i = 0; i < value.size(); ++i)
            if (RefusedAt(value[i], parameter, static_cast<int>(i), signFirst)) return true;
        return false;
    } else {
        return true;  // a Variant takes no exception
    }
}
}  // namespace detail

// Whether parameter `parameter`'s value holds a number the call refuses (HoldsNonFinite, but for
// minus infinity in an argument of `signFirst`).  A value that holds none costs HoldsNonFinite only.
template <class T>
[[gnu::always_inline]] inline bool HoldsRefusedNumber(const T& value, int parameter,
                                                      std::span<const SignFirstArgument> signFirst) noexcept {
    return HoldsNonFinite(value) &&
           (signFirst.empty() || detail::RefusedWhereSignsFirst(value, parameter, signFirst));
}

}  // namespace automation
