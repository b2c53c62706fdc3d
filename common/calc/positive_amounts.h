// The amounts a heat balance carries, judged above 0 before anything is computed from them: the
// capacity (W5602: it leaves no flow to carry it), the secondary fluid's volume flow (W5601: no
// velocity, no coefficient, no temperature change) and the refrigerant's mass flow (W5604).  Each
// blocks (lngErr 500000, the list restarts with its item) and is shared by the ratings and the
// balance methods of both calculation modules.
#pragma once

#include <cstdint>
#include <string>

namespace calc {

[[gnu::cold]] void BlockCapacity(double capacity, int32_t& lngErr, std::string& sErrMsg);
[[gnu::cold]] void BlockFlow(double flow, int32_t& lngErr, std::string& sErrMsg);
[[gnu::cold]] void BlockMassFlow(double massFlow, int32_t& lngErr, std::string& sErrMsg);

// A value not above 0 blocks with the item `block` writes; one above 0 costs its comparison.  True
// when it blocked.
template <void (*block)(double, int32_t&, std::string&)>
[[gnu::always_inline]] inline bool BlockUnlessPositive(double value, int32_t& lngErr, std::string& sErrMsg) {
    if (value > 0) [[likely]]
        return false;
    block(value, lngErr, sErrMsg);
    return true;
}
inline constexpr auto BlockCapacityNotPositive = BlockUnlessPositive<BlockCapacity>;
inline constexpr auto BlockFlowNotPositive = BlockUnlessPositive<BlockFlow>;
inline constexpr auto BlockMassFlowNotPositive = BlockUnlessPositive<BlockMassFlow>;

}  // namespace calc
