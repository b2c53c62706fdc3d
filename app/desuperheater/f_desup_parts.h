// What the source files of the desuperheater window share: its form name and the text helpers.
// Private to f_desup*.cpp.
#pragma once

#include <string>

#include "frame/program_state.h"
#include "frame/qt_text.h"

namespace desuperheater::fdesup {

using frame::g;

inline constexpr const char* kForm = "FDesup";

using frame::Q;
using frame::S;

}  // namespace desuperheater::fdesup
