// The look of a row of the rating windows' result lists: the status sign in bold green ("-"),
// orange ("!!") or red ("?"), and the margin in bold, red when it is negative.
#pragma once

#include <cstdint>

namespace frame {
class ResultList;
}

namespace rating {

// Column 1 holds the sign, column 2 the margin.
void StyleStatusRow(frame::ResultList* list, int row, int16_t status);

}  // namespace rating
