// The arguments of the brine-side heat balance for the quantity the user lets the rating compute.
#pragma once

#include <cstdint>

namespace rating {

// BalanceBrineSide's case for the computed quantity (the option button index): 4 capacity, 3 flow,
// 1 inlet temperature, 2 outlet temperature, 0 none.
int16_t BalanceCase(int optionIndex);

// BalanceBrineSide's case and its three known values for the computed quantity (the option button
// index); the unknown ones and those of case 0 are the unset marker.
struct BalanceArguments {
    int16_t iCase = 0;
    float ti, tu, mv, q;  // inlet, outlet temperature, flow, capacity
};
BalanceArguments BalanceArgumentsFor(int optionIndex, float brineTin, float brineTout, float brineFlow,
                                     float capacity);

}  // namespace rating
