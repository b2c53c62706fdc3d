#include "desup_window_support.h"

namespace desuptest {

namespace {

template <class Window>
Window* Open(condtest::Program& program, const char* item, bool maximised) {
    desuperheater::RegisterDesupWindows();
    auto* w = program.open<Window>(item);
    if (maximised) condtest::Maximise(w);
    return w;
}

}  // namespace

desuperheater::FDesup* OpenDesup(condtest::Program& program) {
    return Open<desuperheater::FDesup>(program, "mnuApplicationDesupRating", true);
}

desuperheater::FDesupValidation* OpenValidation(condtest::Program& program) {
    return Open<desuperheater::FDesupValidation>(program, "mnuApplicationDesupValidation", false);
}

}  // namespace desuptest
