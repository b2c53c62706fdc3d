// A failure of the fluid-property library caught before a method's error handler turns it into
// the status pair, told by the same test as the status (IsFluidLibraryFailure).
#pragma once

#include <cstdint>

#include "basic/run_error.h"
#include "calc/status.h"

namespace calc {

// The status a failure of number `errorNumber` leaves (HandleError): 1000, 1010, 1020 or 1030 for
// the fluid-property library's failures, 0 for any other number.
int32_t FluidLibraryStatus(int32_t errorNumber);

// A failure raised by the fluid-property library.
inline bool IsFluidLibraryFailure(const basic::RunError& e) {
    return IsFluidLibraryFailure(FluidLibraryStatus(e.number()));
}

}  // namespace calc
