#include "automation/finite_values.h"

namespace automation {

bool HoldsNonFinite(const Variant& v) noexcept {
    return std::visit(
        [](const auto& x) -> bool {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_pointer_v<T>) {
                return x && HoldsNonFinite(*x);
            } else {
                return HoldsNonFinite(x);
            }
        },
        v.value());
}

}  // namespace automation
