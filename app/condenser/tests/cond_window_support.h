// The condenser window in the tests' program: opened from the main window's menu as a user opens
// it, and whether its calculation module rates.
#pragma once

#include "condenser/f_cond.h"
#include "rating_window_support.h"

namespace condtest {

// The tests' program with the condenser window registered for its menu.
class CondenserProgram : public frametest::Program {
  public:
    explicit CondenserProgram(bool rnd = false, int unitSystem = -1);
    // A new condenser window of the Condenser menu, maximised; nullptr when the menu lacks it.
    condenser::FCond* openCondenser();
};

// True when the module rates (its heat balance and rating are built).
bool ModuleRates(condenser::FCond* w);

}  // namespace condtest
