#include "calc/brine_table_end.h"

#include <cmath>
#include <limits>

#include "calc/balance_domains.h"
#include "calc/held_range.h"
#include "calc/shown_limit.h"
#include "calc/slot_domain.h"
#include "calc/status.h"
#include "calc/table_end.h"

namespace calc {

namespace {

// The last temperature from the hottest row `top` towards `end` (either end of the Single's range) at
// which the library holds the fluid, found by halving.
float HeldTowards(const SecondaryFluidTable& fluid, float top, float end) {
    return LastAnswered(top, end, fluid.holds);
}

constexpr float kLargest = std::numeric_limits<float>::max();

}  // namespace

bool BlockAtFreezingPoint(float T, float Tf, int32_t& lngErr, std::string& sErrMsg) {
    if (Tf < kNoFreezingPointBelow) return false;
    // A fluid at its freezing point blocks, however it is written.
    return BlockBeyond(T <= Tf, lngErr, sErrMsg, "W5835", Restated2(T), Fixed2(Tf), kind::kTemperature,
                       AtLimit::Fails);
}

bool BlockBrineBeyondTable(float T, int16_t slot, const SecondaryFluidTable& fluid, int32_t& lngErr,
                           std::string& sErrMsg) {
    if (fluid.holds(T)) return false;
    if (BlockAtFreezingPoint(T, fluid.freezingPoint(), lngErr, sErrMsg)) return true;
    // The hottest row of the fluid's table, from which both ends are found.
    const float top = fluid.hottestRow();
    if (!fluid.holds(top)) return false;
    const SlotDomain domain{slot,
                            HeldTowards(fluid, top, -kLargest),
                            HeldTowards(fluid, top, kLargest),
                            End::Closed,
                            End::Closed,
                            kind::kTemperature};
    BlockOutsideDomain(domain, T, lngErr, sErrMsg);
    return true;
}

bool BlockComputedBrineBeyondTable(float reached, const SecondaryFluidTable& fluid,
                                   const ComputedEndCodes& codes, int32_t& lngErr, std::string& sErrMsg) {
    if (!std::isfinite(reached) || fluid.holds(reached)) return false;
    // The library holds no state beyond either end: the item blocks however close to it, and tells
    // the two apart where they read alike.
    const float Tf = fluid.freezingPoint();
    const bool freezes = Tf >= kNoFreezingPointBelow;
    if (freezes && reached <= Tf)
        return BlockBeyond(true, lngErr, sErrMsg, codes.frozen, Fixed2(reached), Fixed2(Tf),
                           kind::kTemperature, AtLimit::Fails);
    const float top = fluid.hottestRow();
    if (reached > top)
        return BlockBeyond(true, lngErr, sErrMsg, codes.heated, Fixed2(reached), Fixed2(top),
                           kind::kTemperature, AtLimit::Fails);
    // A fluid without a freezing point (a thermal oil) ends at the first temperature its table holds,
    // found by halving from the hottest row and taken inward.
    if (freezes || !fluid.holds(top)) return false;
    const float lowest = static_cast<float>(InwardUp(HeldTowards(fluid, top, -kLargest)));
    return BlockBeyond(reached < lowest, lngErr, sErrMsg, kCooledBeyondTable, Fixed2(reached), Fixed2(lowest),
                       kind::kTemperature, AtLimit::Fails);
}

void BlockRefusedBalanceEnd(const char* procedure, float reached, const SecondaryFluidTable& fluid,
                            const ComputedEndCodes& codes, int32_t& lngErr, std::string& sErrMsg) {
    int32_t status = 0;
    std::string list;
    Guarded(procedure, status, list,
            [&] { BlockComputedBrineBeyondTable(reached, fluid, codes, status, list); });
    if (status != kBlocking) return;
    lngErr = status;
    sErrMsg = list;
}

bool BlockBrineEndsBeyondTable(std::initializer_list<TypedEnd> typed, float reached,
                               const SecondaryFluidTable& fluid, const ComputedEndCodes& codes,
                               int32_t& lngErr, std::string& sErrMsg) {
    for (const TypedEnd& end : typed)
        if (BlockBrineBeyondTable(end.value, end.slot, fluid, lngErr, sErrMsg)) return true;
    return BlockComputedBrineBeyondTable(reached, fluid, codes, lngErr, sErrMsg);
}

void BlockBrineBalanceBeyondTable(int16_t iCase, float Ti, float Tu, float reached,
                                  const SecondaryFluidTable& fluid, const ComputedEndCodes& codes,
                                  int32_t& lngErr, std::string& sErrMsg) {
    namespace a = brine_balance_arg;
    const TypedEnd inlet{Ti, a::kInlet}, outlet{Tu, a::kOutlet};
    int32_t status = 0;
    std::string list;
    Guarded("BalanceBrineSide", status, list, [&] {
        if (iCase == 1)
            BlockBrineEndsBeyondTable({outlet}, reached, fluid, codes, status, list);
        else if (iCase == 2)
            BlockBrineEndsBeyondTable({inlet}, reached, fluid, codes, status, list);
        else
            BlockBrineEndsBeyondTable({inlet, outlet}, std::numeric_limits<float>::quiet_NaN(), fluid, codes,
                                      status, list);
    });
    if (status != kBlocking) return;
    lngErr = status;
    sErrMsg = list;
}

}  // namespace calc
