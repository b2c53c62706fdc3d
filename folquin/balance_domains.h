// The inputs of the desuperheater's balance (cSTCondOutside::BalanceBrineSideDesup), judged before
// it asks the fluid library anything or divides: each argument its cases use, in the order of the
// arguments; the first outside its domain blocks.  An argument outside a range names its position
// in the argument list, counted from 0, as its slot (calc::kOutsideDomain); a flow, a capacity or a
// mass flow not above 0 and a capacity below 0 block with their own codes (W5601, W5604, W5602,
// calc/positive_amounts.h).
#pragma once

#include <cstdint>
#include <string>

namespace folquin {

// The positions of BalanceBrineSideDesup's arguments the refusals name, counted from 0.
namespace desup_balance_arg {
inline constexpr int16_t kDensity = 3, kSpecificHeat = 4, kCode = 5, kInletT = 6, kOutletT = 7,
                         kGasInletT = 10, kGasOutletT = 11, kInletPressure = 13, kSideB = 17, kSideR = 18;
}  // namespace desup_balance_arg

// The arguments of one call of BalanceBrineSideDesup the domains judge.
struct DesupBalanceArgs {
    int16_t JT = 0, JB = 0, JR = 0;  // where the capacity comes from; what is computed on each side
    bool userFluid = false;
    float ro = 0, cp = 0;                 // the user's fluid's density and specific heat
    float Ti = 0, Tu = 0, MV = 0, Q = 0;  // the secondary fluid's ends, its flow, the capacity given
    float RTi = 0, RTu = 0, RM = 0;       // the gas's ends and its mass flow
    int16_t sideB = 0, sideR = 0;         // the library's sides of the secondary fluid and the gas
};

// The secondary fluid where the case asks it (the capacity from its ends, JT 1, or one of its values
// computed, JB 2 to 4): a user's fluid's density and specific heat above 0; its outlet not below its
// inlet where both are given and a capacity or the flow follows from their difference (JT 1, JB 2):
// it takes up the gas's heat; its flow above 0 where given and used (JT 1, JB 3, 4).  The capacity
// given not below 0 where a value follows from it (JT neither 1 nor 2, JB or JR 2 to 4).  The gas where
// the case asks it (JT 2, JR 2 to 4): its outlet not above its inlet where both are given and the
// capacity or the mass flow follows from their difference (JT 2, JR 4): the gas gives up heat; its
// mass flow above 0 where given and used (JT 2, JR 2, 3).  Equal ends where the case divides by
// their difference block as the ratings' fluid not warmed (W5008, JB 2) and gas not cooled (W5603,
// JR 4).  Then the library's sides, 1 or 2, of the fluids asked.  True when it blocked.
bool BlockDesupBalanceOutsideDomains(const DesupBalanceArgs& a, int32_t& lngErr, std::string& sErrMsg);

}  // namespace folquin
