// The desuperheater's balance (cSTCondOutside::BalanceBrineSideDesup) after the fluid library
// refused a state it asked: the value beyond what the library holds, named in the order the balance
// asks the fluids.  Asked only once the library has refused: a balance that passes costs nothing.
#pragma once

#include <cstdint>
#include <string>

#include "balance_domains.h"
#include "calc/brine_table_end.h"

namespace folquin {

// The codes of the ratings for a secondary-fluid temperature their balance computed beyond the
// table: heated beyond its hottest row, cooled to its freezing point.
inline constexpr calc::ComputedEndCodes kComputedEndCodes{"W5028", "W5835"};

// The refused call's arguments `a` and inlet pressure `Pin`, `reached` the last secondary-fluid end
// it computed (NaN before it computed one): the secondary fluid's typed ends it used and the end it
// computed beyond the fluid's table (calc::BlockBrineEndsBeyondTable); a pressure at which the
// library holds no vapour of the refrigerant, else a typed gas temperature it used beyond the vapour
// it holds at that pressure, each blocking with the range held (calc::kOutsideDomain).  The library
// is asked again for these; a failure there, or values that do not explain the refusal, leave the
// status as it is.
[[gnu::cold]] void BlockDesupBalanceBeyondTables(const DesupBalanceArgs& a, float Pin, float reached,
                                                 int32_t& lngErr, std::string& sErrMsg);

}  // namespace folquin
