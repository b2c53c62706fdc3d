#include "balance_table_ends.h"

#include <initializer_list>
#include <limits>
#include <optional>

#include "calc/brine_table_end.h"
#include "calc/held_range.h"
#include "calc/status.h"
#include "held_vapour.h"
#include "property_query.h"

namespace folquin {

namespace {

using namespace desup_balance_arg;

// The gas on `side` under the pressure P: P held (else the range of pressures at which the vapour is
// held), then each typed temperature (else the range of gas temperatures held under P).  True when it
// blocked.
bool BlockGasBeyondTable(float P, std::initializer_list<calc::TypedEnd> typed, int16_t side, int32_t& lngErr,
                         std::string& sErrMsg) {
    if (const std::optional<calc::SlotDomain> row = VapourNotHeldRow(P, kInletPressure, side)) {
        calc::BlockOutsideDomain(*row, P, lngErr, sErrMsg);
        return true;
    }
    // A temperature the library would read as not given is none it holds.
    const auto gasHeld = [side, P](float t) {
        return t > calc::kNotGivenBelow && GPIfGiven(prop::HVap, t, P, 1, side).has_value();
    };
    const auto heldGas = [side, P] {
        return static_cast<float>(GP(prop::SatTemperature, kNotGiven, P, 1, side) + kAboveTheDew);
    };
    for (const calc::TypedEnd& end : typed)
        if (calc::BlockNotAnswered(end.value, end.slot, calc::kind::kTemperature, gasHeld, heldGas, lngErr,
                                   sErrMsg))
            return true;
    return false;
}

}  // namespace

void BlockDesupBalanceBeyondTables(const DesupBalanceArgs& a, float Pin, float reached, int32_t& lngErr,
                                   std::string& sErrMsg) {
    constexpr float kNone = std::numeric_limits<float>::quiet_NaN();
    const calc::TypedEnd inlet{a.Ti, kInletT}, outlet{a.Tu, kOutletT}, gasInlet{a.RTi, kGasInletT},
        gasOutlet{a.RTu, kGasOutletT};
    int32_t status = 0;
    std::string list;
    calc::Guarded("BalanceBrineSideDesup", status, list, [&] {
        const calc::SecondaryFluidTable brine = SecondaryFluidOn(a.sideB);
        const auto brineEnds = [&](std::initializer_list<calc::TypedEnd> typed, float computed) {
            return !a.userFluid &&
                   calc::BlockBrineEndsBeyondTable(typed, computed, brine, kComputedEndCodes, status, list);
        };
        const auto gas = [&](std::initializer_list<calc::TypedEnd> typed) {
            return BlockGasBeyondTable(Pin, typed, a.sideR, status, list);
        };
        // The capacity from either side, the secondary fluid's value, then the gas's, as the balance asks.
        if ((a.JT == 1 && brineEnds({inlet, outlet}, kNone)) || (a.JT == 2 && gas({gasInlet, gasOutlet})))
            return;
        if ((a.JB == 2 && brineEnds({inlet, outlet}, kNone)) || (a.JB == 3 && brineEnds({outlet}, reached)) ||
            (a.JB == 4 && brineEnds({inlet}, reached)))
            return;
        if (a.JR == 2)
            gas({gasOutlet});
        else if (a.JR == 3)
            gas({gasInlet});
        else if (a.JR == 4)
            gas({gasInlet, gasOutlet});
    });
    if (status != calc::kBlocking) return;
    lngErr = status;
    sErrMsg = list;
}

}  // namespace folquin
