// The margin of a rated model as the result list and the sheets show it.
#pragma once

#include <string>

namespace rating {

// "+12.3", "0.0", "-3.3": a margin in per cent with one decimal and the user's decimal separator
// ("+12,3"), "+" when the text shown is above 0.
std::string MarginText(float margin);

}  // namespace rating
