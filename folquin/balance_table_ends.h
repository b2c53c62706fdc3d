// The desuperheater's balance (cSTCondOutside::BalanceBrineSideDesup) and what the fluid library
// holds: the gas judged as vapour before its enthalpies are asked, and the secondary fluid's value
// beyond its table named once the library refused it (a balance that passes costs nothing there).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "balance_domains.h"
#include "calc/brine_table_end.h"

namespace folquin {

// The codes of the ratings for a secondary-fluid temperature their balance computed beyond the
// table: heated beyond its hottest row, cooled to its freezing point.
inline constexpr calc::ComputedEndCodes kComputedEndCodes{"W5028", "W5835"};

// The gas on `side` under the inlet pressure P, before the balance asks its enthalpies: P at which the
// library holds its vapour (else the range of such pressures), then each typed temperature above the
// dew point under P and held there (else the range of gas temperatures held under P), each blocking
// with the range (calc::kOutsideDomain).  True when it blocked.
bool BlockDesupGasNotHeld(float P, std::initializer_list<calc::TypedEnd> typed, int16_t side, int32_t& lngErr,
                          std::string& sErrMsg);

// The code of a gas inlet the balance computes (JR 2) beyond the hottest gas the library holds under
// the inlet pressure: the capacity asks more heat of the gas above its outlet than its table holds.
inline constexpr const char* kGasInletBeyondTable = "W5618";

// After the library refused the gas inlet the balance computed from the typed outlet RTu (held) and
// the inlet enthalpy hIn under the pressure P: where the hottest gas held under P, found by halving
// from RTu, holds less than hIn, the block naming that temperature (the list restarted, as at a
// table's end).  A failure of the library asked for it, or an inlet within the table, leaves the
// status as it is.  True when it blocked.
[[gnu::cold]] bool BlockGasInletBeyondTable(float P, float RTu, double hIn, int16_t side, int32_t& lngErr,
                                            std::string& sErrMsg);

// The refused call's arguments `a`, `reached` the last secondary-fluid end
// it computed (NaN before it computed one): the secondary fluid's typed ends it used and the end it
// computed beyond the fluid's table (calc::BlockBrineEndsBeyondTable).  The library
// is asked again for these; a failure there, or values that do not explain the refusal, leave the
// status as it is.
[[gnu::cold]] void BlockDesupBalanceBeyondTables(const DesupBalanceArgs& a, float reached, int32_t& lngErr,
                                                 std::string& sErrMsg);

}  // namespace folquin
