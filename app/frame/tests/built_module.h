// A calculation module of the build's program folder, created as a window creates it.
#pragma once

#include "automation/object.h"

namespace testprogram {

// The module object of `library` (a file of the program folder) with its fluid folder set.
automation::Object BuiltModule(const char* library, const char* className);

}  // namespace testprogram
