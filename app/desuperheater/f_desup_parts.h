// What the source files of the desuperheater window share: its form name, the code of the
// user-defined fluid and the text helpers.  Private to f_desup*.cpp.
#pragma once

#include <string>

#include "frame/program_state.h"
#include "frame/qt_text.h"

namespace desuperheater::fdesup {

using frame::g;

inline constexpr const char* kForm = "FDesup";
inline constexpr float kUserFluid = 9999.0f;

using frame::Q;
using frame::S;

}  // namespace desuperheater::fdesup
