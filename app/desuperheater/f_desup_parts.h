// What the source files of the desuperheater window share: its form name, the code of the
// user-defined fluid and the text helpers.  Private to f_desup*.cpp.
#pragma once

#include <QString>
#include <string>

#include "frame/program_state.h"

namespace desuperheater::fdesup {

using frame::g;

inline constexpr const char* kForm = "FDesup";
inline constexpr float kUserFluid = 9999.0f;

inline QString Q(const std::string& s) {
    return QString::fromStdString(s);
}
inline std::string S(const QString& s) {
    return s.toStdString();
}

}  // namespace desuperheater::fdesup
