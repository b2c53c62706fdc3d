// Whether a saved result ends the model loop of a rating run.
#pragma once

#include "frame/types.h"

namespace rating {

// True when the record's status is 2 (a stop code or a module error).
bool IsFatalResult(const frame::tResultRecord& record);

}  // namespace rating
