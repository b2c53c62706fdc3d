// The inputs of the secondary-fluid heat balances both calculation modules offer by name
// (BalanceBrineSide of each), judged before a balance asks the fluid library anything or divides:
// each argument its case uses, in the order of the arguments; the first outside its domain
// blocks (lngErr 500000, the list restarts with its item).  An argument outside a range names its
// position in the method's argument list, counted from 0, as its slot (calc::kOutsideDomain); a
// flow not above 0 blocks with its own code (calc/positive_amounts.h).  The capacity takes either
// sign: a negative one turns the temperature change round.  A case that computes nothing (iCase
// not 1 to 4) reads nothing and judges nothing.
#pragma once

#include <cstdint>
#include <string>

namespace calc {

// The positions of BalanceBrineSide's arguments the refusals name (both modules).
namespace brine_balance_arg {
inline constexpr int16_t kDensity = 1, kSpecificHeat = 2, kCode = 3, kInlet = 4, kOutlet = 5, kSide = 8;
}  // namespace brine_balance_arg

// A fluid of the user's own brings its density and specific heat along (the arguments at positions
// densitySlot and specificHeatSlot), each above 0: the balance divides by their product.
bool BlockUserFluidOutsideDomains(float density, float specificHeat, int16_t densitySlot,
                                  int16_t specificHeatSlot, int32_t& lngErr, std::string& sErrMsg);

// A fluid of the library is asked on a side of the library, 1 or 2 (the argument at position `slot`).
bool BlockSideOutsideDomain(int16_t side, int16_t slot, int32_t& lngErr, std::string& sErrMsg);

// BalanceBrineSide's case iCase (1 inlet, 2 outlet temperature, 3 flow, 4 capacity computed): the
// user's fluid's density ro and specific heat cp and the volume flow mv where a temperature or the
// capacity is computed from it, each above 0, then a library fluid's side.  True when it blocked.
bool BlockBrineBalanceOutsideDomains(int16_t iCase, bool userFluid, float ro, float cp, float mv,
                                     int16_t side, int32_t& lngErr, std::string& sErrMsg);

// Equal temperatures at both ends of a change a balance divides by blocks with `code`, the ratings'
// own code of a fluid not warmed or not cooled (W5008, W5563, W5603), naming `first` and `second`
// in its order.  True when it blocked.
bool BlockEqualEnds(const char* code, float first, float second, int32_t& lngErr, std::string& sErrMsg);

// BalanceBrineSide's case iCase where it divides by the secondary fluid's temperature change (the
// flow computed, 3): equal ends block as the ratings' fluid that is not cooled (W5563, `cooled`) or
// not warmed (W5008).  True when it blocked.
bool BlockEqualBrineEnds(int16_t iCase, bool cooled, float Ti, float Tu, int32_t& lngErr,
                         std::string& sErrMsg);

}  // namespace calc
