/*
 * Opens the rating and validation windows through their menu items, both by one template that
 * registers, opens and then, for rating only, maximises.
 */
#include "desup_window_support.h"

namespace desuptest {

namespace {

template <class Window>
Window* Open(frametest::Program& program, const char* item, bool maximised) {
    // Runs again at each opening, ahead of the menu item, so callers need no registration step of
    // their own.
    desuperheater::RegisterDesupWindows();
    auto* w = program.open<Window>(item);
    if (maximised) frametest::Maximise(w);
    return w;
}

}  // namespace

desuperheater::FDesup* OpenDesup(frametest::Program& program) {
    return Open<desuperheater::FDesup>(program, "mnuApplicationDesupRating", true);
}

desuperheater::FDesupValidation* OpenValidation(frametest::Program& program) {
    return Open<desuperheater::FDesupValidation>(program, "mnuApplicationDesupValidation", false);
}

}  // namespace desuptest
