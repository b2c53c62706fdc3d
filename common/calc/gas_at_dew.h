// A desuperheater's gas judged against its dew temperature at the inlet pressure: the fluid-property
// library holds no vapour state at or below it, so that both ends of the gas are judged before any
// vapour state is asked for.  The one rule of every desuperheater rating of both modules, of the
// desuperheater's balance and window, and of the heat pump's dry zone (its vapour inlet against the
// dew its pressure drop leaves).
#pragma once

#include <cstdint>
#include <string>

#include "calc/shown_limit.h"
#include "calc/status.h"

namespace calc {

// Whether a gas temperature lies at or below the dew temperature, however the two are written: the
// library holds no vapour state there (a blend's answers its saturated vapour between its bubble and
// dew points, every fluid's just below the dew).
[[gnu::always_inline]] inline bool AtOrBelowDew(double Tgas, double Tdew) {
    return Tgas <= Tdew;
}

// Blocks with W5607 a gas outlet at or below the dew temperature, however the two are written (the
// dew itself holds no vapour state).  The item restates both temperatures.  True when it blocked.
[[gnu::always_inline]] inline bool BlockGasOutletAtDew(double TgasOut, double Tdew, int32_t& lngErr,
                                                       std::string& sErrMsg) {
    return BlockBeyond(AtOrBelowDew(TgasOut, Tdew), lngErr, sErrMsg, "W5607", Restated2(TgasOut),
                       Restated2(Tdew), kind::kTemperature, AtLimit::Fails);
}

// Blocks with W5600 a gas inlet at or below the dew temperature, however the two are written: the
// refrigerant entering is not superheated vapour.  The item restates the inlet and the dew
// temperature.  True when it blocked.
[[gnu::always_inline]] inline bool BlockGasInletAtDew(double TgasIn, double Tdew, int32_t& lngErr,
                                                      std::string& sErrMsg) {
    return BlockBeyond(AtOrBelowDew(TgasIn, Tdew), lngErr, sErrMsg, "W5600", Restated2(TgasIn),
                       Restated2(Tdew), kind::kTemperature, AtLimit::Fails);
}

}  // namespace calc
