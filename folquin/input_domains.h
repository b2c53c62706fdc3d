// The domains of the input slots both condenser ratings and both desuperheater ratings take
// alike (their arrays share these indices): counts, the rib geometry a ribbed-tube method needs,
// and the design pressure of the check values.  Each is judged before the rating asks the fluid
// library anything; the first slot outside its domain blocks with its item (calc::kOutsideDomain).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calc/slot_domain.h"

namespace folquin {

// The design pressure (check-value slot 9): a pressure above 0, the highest the refrigerant's
// record is asked at.
inline constexpr calc::SlotDomain kDesignPressureDomain{
    9, 0, calc::kNoUpperEnd, calc::End::Open, calc::End::Closed, calc::kind::kPressure};

// The refrigerant and tube passes and the tube count, at least 1 each; where the tube-side
// friction (slot 28) or coefficient method (slot 30) is the helically ribbed one (code 1), which
// scales with the ribs, rib starts of at least 1, a rib height and a helix angle above 0; then the
// design pressure of `sngCheckValue`.  True when a slot blocked.
bool BlockOutsideBundleDomains(const std::vector<float>& sngIN, const std::vector<float>& sngCheckValue,
                               int32_t& lngErr, std::string& sErrMsg);

}  // namespace folquin
