/*
 * Puts a temperature or pressure to a fluid library refusal in the desuperheater's balance.
 * BlockDesupGasNotHeld runs before the gas enthalpies are asked and writes straight to the
 * caller's status. The other two run after a refusal, search on a status and list of their own,
 * and replace the caller's only when they end in a block.
 */
#include "balance_table_ends.h"

#include <initializer_list>
#include <limits>
#include <optional>

#include "calc/brine_table_end.h"
#include "calc/gas_at_dew.h"
#include "calc/held_range.h"
#include "calc/status.h"
#include "held_vapour.h"
#include "property_query.h"

namespace folquin {

using namespace desup_balance_arg;

bool BlockDesupGasNotHeld(float P, std::initializer_list<calc::TypedEnd> typed, int16_t side, int32_t& lngErr,
                          std::string& sErrMsg) {
    // No dew point means no vapour is held under P. If no range of pressures can be named either,
    // the result is false and the balance goes on to ask the library itself.
    const std::optional<double> dew = DewWhereVapourHeld(P, side);
    if (!dew) {
        const std::optional<calc::SlotDomain> row = VapourNotHeldRow(P, kInletPressure, side);
        if (row) calc::BlockOutsideDomain(*row, P, lngErr, sErrMsg);
        return row.has_value();
    }
    // At or below the dew point the library may answer the saturated vapour: no gas, and two such ends
    // would carry no heat between them.
    const auto gasHeld = [side, P, Tdew = *dew](float t) {
        // The tests run from left to right, so an unset temperature or one at the dew point is
        // turned down before the library is asked for its enthalpy.
        return t > calc::kNotGivenBelow && !calc::AtOrBelowDew(t, Tdew) &&
               GPIfGiven(prop::HVap, t, P, 1, side).has_value();
    };
    const auto heldGas = [Tdew = *dew] { return static_cast<float>(Tdew + kAboveTheDew); };
    for (const calc::TypedEnd& end : typed)
        if (calc::BlockNotAnswered(end.value, end.slot, calc::kind::kTemperature, gasHeld, heldGas, lngErr,
                                   sErrMsg))
            return true;
    return false;
}

bool BlockGasInletBeyondTable(float P, float RTu, double hIn, int16_t side, int32_t& lngErr,
                              std::string& sErrMsg) {
    // Guarded clears the status it works on. Giving it the caller's would lose the library's
    // failure whenever this search finds no explanation.
    int32_t status = 0;
    std::string list;
    calc::Guarded("BalanceBrineSideDesup", status, list, [&] {
        const auto held = [side, P](float t) { return GPIfGiven(prop::HVap, t, P, 1, side).has_value(); };
        // The search needs a starting temperature that the library answers.
        if (!held(RTu)) return;
        const float hottest = calc::LastAnswered(RTu, std::numeric_limits<float>::max(), held);
        // At one pressure the gas enthalpy rises with temperature, so the hottest gas bounds what
        // can be reached. If it holds 500, an hIn of 520 blocks, while 480 lies within the table
        // and the refusal had another cause.
        if (GP(prop::HVap, hottest, P, 1, side) >= hIn) return;
        calc::Block(status, list, kGasInletBeyondTable, calc::Fixed2(hottest), calc::kUnset,
                    calc::kind::kTemperature);
    });
    if (status != calc::kBlocking) return false;
    lngErr = status;
    sErrMsg = list;
    return true;
}

void BlockDesupBalanceBeyondTables(const DesupBalanceArgs& a, float reached, int32_t& lngErr,
                                   std::string& sErrMsg) {
    constexpr float kNone = std::numeric_limits<float>::quiet_NaN();
    const calc::TypedEnd inlet{a.Ti, kInletT}, outlet{a.Tu, kOutletT};
    int32_t status = 0;
    std::string list;
    calc::Guarded("BalanceBrineSideDesup", status, list, [&] {
        const calc::SecondaryFluidTable brine = SecondaryFluidOn(a.sideB);
        const auto brineEnds = [&](std::initializer_list<calc::TypedEnd> typed, float computed) {
            return !a.userFluid &&
                   calc::BlockBrineEndsBeyondTable(typed, computed, brine, kComputedEndCodes, status, list);
        };
        // The capacity from the secondary fluid, then its value, as the balance asks.
        if (a.JT == 1 && brineEnds({inlet, outlet}, kNone)) return;
        // JB 3 computed the inlet from the typed outlet and JB 4 the outlet from the typed inlet.
        // Only the known end is passed as typed, since the other argument played no part in that
        // step.
        if ((a.JB == 2 && brineEnds({inlet, outlet}, kNone)) || (a.JB == 3 && brineEnds({outlet}, reached)) ||
            (a.JB == 4 && brineEnds({inlet}, reached)))
            return;
    });
    if (status != calc::kBlocking) return;
    lngErr = status;
    sErrMsg = list;
}

}  // namespace folquin
