// What the source files of the condenser window share: its form name and the text helpers.
// Private to f_cond*.cpp.
#pragma once

#include <string>

#include "frame/program_state.h"
#include "frame/qt_text.h"

namespace condenser::fcond {

using frame::g;

inline constexpr const char* kForm = "FCond";

using frame::Q;
using frame::S;
inline std::string Upper(const std::string& text) {
    return Q(text).toUpper().toStdString();
}

}  // namespace condenser::fcond
