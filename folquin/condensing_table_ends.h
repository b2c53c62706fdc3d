// The ends of the refrigerant's tables a condensing record reaches, judged once the fluid library
// has refused a state of the record: the condenser ratings and the condensing property method name
// the entered value beyond them instead of the library's failure.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace folquin {

// The entered condensing state the library refused (fluid slot 1): a dew temperature above the one
// at the top of the vapour table blocks with W5016 and the highest dew the tables hold, found from
// `held` (a dew temperature whose saturated vapour the tables hold); else an outlet liquid, the
// subcooling below the bubble point, below the liquid table: `beforeSubcooling(Tbub)` is asked
// first (a caller's own checks of the entered conditions, true when they blocked), then the
// subcooling outside its range blocks (calc::kOutsideDomain of slot `subcoolingSlot`, its range to
// the hundredth within the table).  False when the refusal is none of these (nothing is set).
bool BlockCondensingBeyondTables(double Tdew, double subcooling, float held, int16_t subcoolingSlot,
                                 const std::function<bool(double Tbub)>& beforeSubcooling, int32_t& lngErr,
                                 std::string& sErrMsg);

}  // namespace folquin
