// A secondary fluid's temperature that the fluid library refused, judged once it has: both
// calculation modules name the state the library holds none of the same way.  The library holds a
// fluid's liquid from its freezing point (where it has one, else its table's first row) to a band
// beyond its table's hottest row; a refused temperature lies beyond one of these ends.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

namespace calc {

// The fluid as the library answers about it, on the side the caller asks: whether it holds the
// liquid at T, its freezing point (below -275 degrees C: none) and the hottest row of its table.
struct SecondaryFluidTable {
    std::function<bool(float T)> holds;
    std::function<float()> freezingPoint;
    std::function<float()> hottestRow;
};

// A freezing point below this means the fluid has none (degrees C).
inline constexpr float kNoFreezingPointBelow = -275.0f;

// A secondary fluid at T at or below its freezing point Tf blocks with W5835, however the two are
// written (a fluid without a freezing point never).  True when it blocked.
bool BlockAtFreezingPoint(float T, float Tf, int32_t& lngErr, std::string& sErrMsg);

// A temperature T given to a method (the slot or argument `slot` names it) that the library does
// not hold: at or below the fluid's freezing point W5835, else the domain item (kOutsideDomain) with
// the range of temperatures the library holds, found by halving from the table's hottest row.
// False, with nothing set, where the library holds T after all or holds nothing at its hottest row:
// the refusal is then the library's.
[[gnu::cold]] bool BlockBrineBeyondTable(float T, int16_t slot, const SecondaryFluidTable& fluid,
                                         int32_t& lngErr, std::string& sErrMsg);

// The codes of a module's ratings that name a temperature its own balance computed beyond the
// fluid's table: heated above the hottest row (`heated`, value and hottest row) and cooled to its
// freezing point (`frozen`, value and freezing point).
struct ComputedEndCodes {
    const char* heated;
    const char* frozen;
};

// The block of a fluid without a freezing point (a thermal oil) that a balance computed below the
// first temperature its table holds, with the computed value and that temperature.
inline constexpr const char* kCooledBeyondTable = "W5619";

// A temperature `reached` that a balance computed from a typed end the library holds, where the
// library refused the fluid on the way to it: above the hottest row the code `heated`, at or below
// the freezing point the code `frozen`, and for a fluid without one, below the first temperature
// its table holds, kCooledBeyondTable; each with the computed value and the end it passes.  False,
// with nothing set, where the library holds `reached`: the refusal is then the library's.
[[gnu::cold]] bool BlockComputedBrineBeyondTable(float reached, const SecondaryFluidTable& fluid,
                                                 const ComputedEndCodes& codes, int32_t& lngErr,
                                                 std::string& sErrMsg);

// After the library refused a balance: where the end it computed, `reached`, lies beyond the fluid's
// table (BlockComputedBrineBeyondTable), the status and list take that block; an end the table
// holds, or a failure while judging (`procedure` names it), leave the library's own failure standing.
[[gnu::cold]] void BlockRefusedBalanceEnd(const char* procedure, float reached,
                                          const SecondaryFluidTable& fluid, const ComputedEndCodes& codes,
                                          int32_t& lngErr, std::string& sErrMsg);

// A temperature typed into a balance's argument list: its value and its position there.
struct TypedEnd {
    float value;
    int16_t slot;
};

// A balance of the secondary fluid that the library refused: the typed ends it used, in order
// (BlockBrineBeyondTable), then the end it computed from them, `reached` (NaN where it computes none
// or had not started to), when every typed end is held (BlockComputedBrineBeyondTable).  True when
// it blocked; false, with nothing set, where none of them explains the refusal.
[[gnu::cold]] bool BlockBrineEndsBeyondTable(std::initializer_list<TypedEnd> typed, float reached,
                                             const SecondaryFluidTable& fluid, const ComputedEndCodes& codes,
                                             int32_t& lngErr, std::string& sErrMsg);

// BalanceBrineSide of either module, case iCase (1 inlet, 2 outlet temperature, 3 flow, 4 capacity
// computed), after the library refused the fluid (status lngErr): the typed end it starts from (both
// where it takes the flow or the capacity from their difference), else the end it computed,
// `reached`, beyond what the library holds (BlockBrineEndsBeyondTable).  The library is asked again
// for the ends; a failure there, or ends that do not explain the refusal, leave the status as it is.
[[gnu::cold]] void BlockBrineBalanceBeyondTable(int16_t iCase, float Ti, float Tu, float reached,
                                                const SecondaryFluidTable& fluid,
                                                const ComputedEndCodes& codes, int32_t& lngErr,
                                                std::string& sErrMsg);

}  // namespace calc
