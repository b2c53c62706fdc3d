// Fillers of the refrigerant property record (fluid slot 1) and the vapour temperature of a
// given enthalpy.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "declare.h"
#include "phys_props.h"

namespace folquin {

// Condenser record from the dew temperature, subcooling, superheat and the maximum (design)
// pressure.  A dew temperature at or above the fluid's upper temperature limit (by any step)
// blocks with W5830 before any saturation state is asked for; the record then holds only Tdew and
// Tlimit.  `beforeStates`, when given, is asked next with the record holding Tdew, Tlimit and
// TdewPmax (the dew temperature at Pmax, at most Tlimit): a rating's own checks of the dew
// temperature, which block (false, the status pair set by them) before the library is asked for a
// state it may not hold.  An inlet enthalpy below the saturated vapour's becomes 1.2 times the
// latter.  No handler: a library failure is raised to the caller.  FluidCode is not written.
void CalculateCondRPP(double Tdew, double subcooling, double superheat, double Pmax, tPhysProps& r,
                      int32_t& lngErr, std::string& sErrMsg,
                      const std::function<bool(const tPhysProps&)>& beforeStates = {});

// Desuperheater record from the gas inlet and outlet temperature and pressure and the maximum
// pressure; Tbub, Pcopy, hLiqSat and the liquid fields keep what they held.  A gas outlet at or
// below the dew temperature of the inlet pressure blocks with W5607 (calc::BlockGasOutletAtDew),
// then a gas inlet there with W5600 (calc::BlockGasInletAtDew), before any vapour state is asked
// for; the record then holds only TdewPmax and Tdew.  No handler: a library failure is raised to
// the caller.
void CalculateDesupRPP(double Tin, double Tout, double Pin, double Pout, double Pmax, tPhysProps& r,
                       int32_t& lngErr, std::string& sErrMsg);

// The missing temperature of a gas state at pressure P: (T1, h1) is the inlet, (T2, h2) the
// outlet, one of the two temperatures is the unset marker.  False position on the vapour
// enthalpy of slot iSide, to 0.1 % of the target enthalpy.  The upper bracket of a given T2 is
// searched from T2 + 50 K in 25 K steps (21 evaluations at most); a search or a false position
// that runs out of its 21 evaluations appends W0041 and goes on with its last point (the false
// position returns its last estimate).  Failures are reported under its own name, result 0.
double CalculateTfromHandP(double P, double h1, double h2, double T1, double T2, int16_t iSide,
                           int32_t& lngErr, std::string& sErrMsg);

// The module's record gtRefProps for a rating that may reuse it: when `reuse` is set and the record
// was computed from `origin` it is taken as it stands; otherwise `fill` computes it (and returns
// false when it blocked), and the record carries `origin` only once the filling has succeeded, so
// that a record left half filled or computed by another rating is never reused.
template <class Fill>
bool ProvideRefProps(bool reuse, const tRefPropsOrigin& origin, Fill&& fill) {
    if (reuse && gtRefPropsOrigin == origin) return true;
    gtRefPropsOrigin = {};
    if (!fill()) return false;
    gtRefPropsOrigin = origin;
    return true;
}

}  // namespace folquin
