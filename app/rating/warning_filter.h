// Which warnings of a rated model the user sees: every one of a blocked or failed rating, and in
// R&D mode; otherwise only those that carry a code of the window's customer list or one of its
// extra codes (letter case aside).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rating {

bool IsWarningShown(const std::string& warning, int16_t status, bool rndMode,
                    const std::vector<std::string>& customerCodes,
                    const std::vector<std::string>& extraCodes);

}  // namespace rating
