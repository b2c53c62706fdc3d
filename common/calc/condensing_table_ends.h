// The ends of a refrigerant's tables a condensing record reaches, judged once the fluid library
// has refused a state of the record: the condenser ratings and the condensing property methods of
// both modules name the entered value beyond them instead of the library's failure.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "calc/shown_limit.h"
#include "calc/slot_domain.h"
#include "calc/status.h"
#include "calc/table_end.h"

namespace calc {

// The library's property codes the judgement asks.
namespace condensing_query {
inline constexpr int32_t kSatPressure = 0, kSatTemperature = 1, kHLiq = 12, kHVap = 13;
}  // namespace condensing_query

// The `beforeSubcooling` of a caller without checks of the entered conditions (a property method).
inline constexpr auto kNoEnteredConditionChecks = [](double /*Tbub*/) { return false; };

// The entered condensing state the library refused: a dew temperature above the one at the top of
// the vapour table blocks with W5016 and the highest dew the tables hold, found from `held` (a dew
// temperature whose saturated vapour the tables hold); else an outlet liquid, the subcooling below
// the bubble point, below the liquid table: `beforeSubcooling(Tbub)` is asked first (a caller's own
// checks of the entered conditions, true when they blocked), then the subcooling outside its range
// blocks (calc::kOutsideDomain of slot `subcoolingSlot`, its range to the hundredth within the
// table).  ask(property, T, P, X) is the module's question of the refrigerant's side, nothing where
// the library refuses it.  False when the refusal is none of these (nothing is set).
template <class Ask, class BeforeSubcooling>
bool BlockCondensingBeyondTables(double Tdew, double subcooling, float held, int16_t subcoolingSlot, Ask ask,
                                 BeforeSubcooling beforeSubcooling, int32_t& lngErr, std::string& sErrMsg) {
    namespace q = condensing_query;
    constexpr double kNotGiven = kUnset;
    // The saturated vapour at a dew temperature, on both tables the record reads it from: the
    // vapour table ends at a top pressure, below the critical one, and the saturation table about
    // 1 K below the critical temperature, which for a blend may come first.
    const auto vapourHeld = [&](float T) {
        const std::optional<double> P = ask(q::kSatPressure, T, kNotGiven, 1);
        return P && ask(q::kHVap, T, *P, 1).has_value() && ask(q::kHVap, kNotGiven, *P, 1).has_value();
    };
    if (!vapourHeld(held)) return false;
    if (!vapourHeld(static_cast<float>(Tdew))) {
        const float hottest = LastAnswered(held, static_cast<float>(Tdew), vapourHeld);
        BlockBeyond(true, lngErr, sErrMsg, "W5016", Restated2(Tdew), Fixed2(hottest), kind::kTemperature,
                    AtLimit::Fails);
        return true;
    }
    const std::optional<double> P = ask(q::kSatPressure, Tdew, kNotGiven, 1);
    if (!P) return false;
    const std::optional<double> Tbub = ask(q::kSatTemperature, kNotGiven, *P, 0);
    if (!Tbub) return false;
    const auto liquidHeld = [&](float T) { return ask(q::kHLiq, T, *P, 0).has_value(); };
    const double Tout = *Tbub - subcooling;
    if (liquidHeld(static_cast<float>(Tout)) || !liquidHeld(static_cast<float>(*Tbub))) return false;
    if (beforeSubcooling(*Tbub)) return true;
    const float coldest = LastAnswered(static_cast<float>(*Tbub), static_cast<float>(Tout), liquidHeld);
    // The range's end to the hundredth below: a subcooling written at it is held.
    const double most = std::floor((*Tbub - coldest) * 100) / 100;
    const SlotDomain domain{subcoolingSlot, 0, most, End::Closed, End::Closed, kind::kDifference};
    BlockOutsideDomain(domain, static_cast<float>(subcooling), lngErr, sErrMsg);
    return true;
}

}  // namespace calc
