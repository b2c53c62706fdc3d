// The desuperheater's slots judged once the fluid-property library has refused a rating: the
// states a typed value asks that lie beyond the fluid's tables are named with the slot's range
// instead of the library's failure.  Only a refused rating pays for the questions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace folquin {

// After a library failure (lngErr 1020) of a desuperheater rating: the secondary fluid's inlet and
// outlet (a fluid of the library) beyond its table (W5835 at or below its freezing point, else
// the slot's domain item), then the gas inlet pressure under which the library holds no vapour of
// the refrigerant (W5606 above the design pressure, else the slot's domain item with the lowest
// and highest pressure the vapour is held at), then the gas outlet pressure `outletPressure` the
// rating asked (the inlet's less the shell side's drop) under which it holds none (the inlet
// pressure's domain item, its lowest end raised by that drop).  True when a slot blocked; otherwise
// the status pair is left as the library left it.
[[gnu::cold, gnu::noinline]] bool BlockDesupSlotsBeyondTables(const std::vector<float>& sngIN,
                                                              const std::vector<float>& sngCheckValue,
                                                              double outletPressure, int32_t& lngErr,
                                                              std::string& sErrMsg);

}  // namespace folquin
