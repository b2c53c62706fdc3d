// The number of the run-time error a call raises, 0 when it raises none.
#pragma once

#include <functional>

#include "basic/run_error.h"

namespace frametest {

inline int RaisedErrorNumber(const std::function<void()>& call) {
    try {
        call();
    } catch (const basic::RunError& e) {
        return e.number();
    }
    return 0;
}

}  // namespace frametest
