// The evaporator window in the tests' program: opened from the main window's menu, driven as a
// user drives it.
#pragma once

#include <QtTest>

#include "evaporator/f_evap.h"
#include "rating_window_support.h"

namespace evaptest {

// A new evaporator window through the menu, shown maximised; nullptr when the menu lacks it.
inline evaporator::FEvap* Open(frametest::Program& program) {
    evaporator::RegisterEvaporatorWindows();
    auto* w = program.open<evaporator::FEvap>("mnuApplicationEvapRating");
    frametest::Maximise(w);
    return w;
}

// A new window; what it said while opening is taken out of the sink's record and handed back.
// The sample catalogue has no one-circuit evaporator in the series the window starts on, so the
// window says "No available models to calculate!" before its default file moves it on.
inline evaporator::FEvap* OpenWindow(frametest::Program& program, QStringList* said = nullptr) {
    evaporator::FEvap* w = Open(program);
    if (said) *said = frametest::Messages(program.sink);
    program.sink.log.clear();
    return w;
}

inline void Calculate(evaporator::FEvap* w) {
    frametest::Click(w, "cmdCalculate");
}

}  // namespace evaptest
