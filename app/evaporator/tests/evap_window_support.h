// The evaporator window in the tests' program: opened from the main window's menu, driven as a
// user drives it.
#pragma once

#include <QtTest>

#include "evaporator/f_evap.h"
#include "window_support.h"

namespace evaptest {

// A new evaporator window through the menu, shown maximised; nullptr when the menu lacks it.
inline evaporator::FEvap* Open(condtest::Program& program) {
    evaporator::RegisterEvaporatorWindows();
    auto* w = program.open<evaporator::FEvap>("mnuApplicationEvapRating");
    condtest::Maximise(w);
    return w;
}

inline void Calculate(evaporator::FEvap* w) {
    frametest::Click(w, "cmdCalculate");
}

}  // namespace evaptest
