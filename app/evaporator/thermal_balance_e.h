// The secondary-fluid heat balance of the evaporator and heat-pump runs: the missing one of
// capacity, flow and temperatures computed by the module, and the plausibility of the completed
// set against the refrigerant side and the check values.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "automation/object.h"
#include "evaporator/evaporator_inputs.h"

namespace evaporator {

// Fluid slot of the secondary fluid in the module.
inline constexpr int16_t kBrineSide = 1;

// Selects the secondary fluid on its side (not the user-defined one) and computes the value of
// the option button `option` (0 capacity, 2 flow, 3 inlet, 4 outlet temperature; any other: none)
// into its member of `in`.  sngBrineDensity: the density used, the unset marker when none was
// computed.  False after the window's refusal of typed temperatures the fluid library holds no
// properties for, of equal temperatures where the flow is computed, or of a heat pump's computed
// inlet or outlet temperature whose mean with the other one (where its rating first asks for the
// fluid) the library holds no properties at (its message in the program's unit system, the one the
// window shows), or after CheckCalcError has shown another module error; nothing is written then.
bool CalculateThermalBalance(const automation::Object& module, int option, EvaporatorInputs& in,
                             float& sngBrineDensity, int32_t& lngErr, std::string& sErrMsg);

// The member a balance option writes, nullptr for none.
float* BalanceMember(EvaporatorInputs& in, int option);

// The refusal of the completed set (internal units), or "" when it is plausible.  Evaporator:
// outlet below inlet, superheating within the factor of check value 8 (capped by 16), inlet minus
// dew temperature within 15.  Heat pump: outlet above inlet, approach of check value 12 at the
// outlet (dew temperature counter-current, bubble temperature co-current), dew minus inlet within 14.
std::string CheckBalanceInputData(const EvaporatorInputs& in, const std::vector<float>& sngCheckValue,
                                  int16_t unitSystem);

}  // namespace evaporator
