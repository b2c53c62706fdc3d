/*
 * Turns a refused condensing state into a block that names the entered value, by probing the
 * refrigerant's tables with lookups that may come back empty. The dew side is judged first,
 * because the bubble point and the outlet liquid are derived from the pressure at that dew
 * temperature. Each limit is then searched between a temperature the tables answer and one they
 * refuse.
 */
#include "condensing_table_ends.h"

#include <cmath>
#include <optional>

#include "calc/shown_limit.h"
#include "calc/slot_domain.h"
#include "calc/status.h"
#include "calc/table_end.h"
#include "property_query.h"

namespace folquin {

bool BlockCondensingBeyondTables(double Tdew, double subcooling, float held, int16_t subcoolingSlot,
                                 const std::function<bool(double Tbub)>& beforeSubcooling, int32_t& lngErr,
                                 std::string& sErrMsg) {
    constexpr int16_t S = kRefrigerantSide;
    // The saturated vapour at a dew temperature: the vapour table ends at a top pressure, below
    // the critical one.
    const auto vapourHeld = [](float T) {
        const std::optional<double> P = GPIfGiven(prop::SatPressure, T, kNotGiven, 1, S);
        // Both lookups must answer: a saturation pressure alone does not show that the vapour
        // table reaches that far.
        return P && GPIfGiven(prop::HVap, T, *P, 1, S).has_value();
    };
    // The search below needs an answered end to start from; without one no limit can be named.
    if (!vapourHeld(held)) return false;
    if (!vapourHeld(static_cast<float>(Tdew))) {
        const float hottest = calc::LastAnswered(held, static_cast<float>(Tdew), vapourHeld);
        calc::BlockBeyond(true, lngErr, sErrMsg, "W5016", calc::Restated2(Tdew), calc::Fixed2(hottest),
                          calc::kind::kTemperature, calc::AtLimit::Fails);
        return true;
    }
    const std::optional<double> P = GPIfGiven(prop::SatPressure, Tdew, kNotGiven, 1, S);
    if (!P) return false;
    const double Tbub = GP(prop::SatTemperature, kNotGiven, *P, 0, S);
    const auto liquidHeld = [&](float T) { return GPIfGiven(prop::HLiq, T, *P, 0, S).has_value(); };
    const double Tout = Tbub - subcooling;
    // The subcooling is to blame only if the outlet liquid is refused while the liquid at the
    // bubble point is held. The two also bracket the search for the coldest liquid.
    if (liquidHeld(static_cast<float>(Tout)) || !liquidHeld(static_cast<float>(Tbub))) return false;
    if (beforeSubcooling && beforeSubcooling(Tbub)) return true;
    const float coldest = calc::LastAnswered(static_cast<float>(Tbub), static_cast<float>(Tout), liquidHeld);
    // The range's end to the hundredth below: a subcooling written at it is held.
    const double most = std::floor((Tbub - coldest) * 100) / 100;
    // With a bubble point of 40 and a coldest liquid of 27.346 the difference of 12.654 gives a
    // range of 0 to 12.65, both ends allowed.
    const calc::SlotDomain domain{subcoolingSlot,         0, most, calc::End::Closed, calc::End::Closed,
                                  calc::kind::kDifference};
    calc::BlockOutsideDomain(domain, static_cast<float>(subcooling), lngErr, sErrMsg);
    return true;
}

}  // namespace folquin
