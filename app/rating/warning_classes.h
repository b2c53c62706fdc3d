// The status class of a rated model, from the module's status pair and its warning list.
// Each rating window passes its own code lists: the stop codes that end its model loop and the
// customer codes that decide whether a clean result carries a warning customers see.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rating {

// Status of a result record (iStatus).
namespace status {
inline constexpr int16_t kClean = -1;    // nothing customers see
inline constexpr int16_t kCustomer = 0;  // a customer-visible warning
inline constexpr int16_t kBlocked = 1;   // blocking status without a stop code: listed, not printable
inline constexpr int16_t kStop = 2;      // a stop code or another module error: the loop stops
}  // namespace status

// -1, 0, 1 or 2 as above.  With lngErr not 0 the stop codes are searched, else the customer
// codes; a code counts when it stands anywhere in the list text (case-sensitive, values and
// separators included), as the lists have always been searched.
int16_t ClassifyWarningCode(int32_t lngErr, const std::string& sWarningList,
                            const std::vector<std::string>& stopCodes,
                            const std::vector<std::string>& customerCodes);

}  // namespace rating
