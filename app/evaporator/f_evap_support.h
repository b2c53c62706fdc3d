// Small helpers shared by the files of the evaporator window.
#pragma once

#include <QString>
#include <string>

#include "frame/message.h"

namespace evaporator::window {

inline constexpr const char* kForm = "FEvap";

inline QString Q(const std::string& s) {
    return QString::fromStdString(s);
}
inline std::string S(const QString& s) {
    return s.toStdString();
}

inline void Say(int16_t style, const std::string& text, const std::string& title = "Warning!") {
    frame::ShowMessage(style, text, title);
}

}  // namespace evaporator::window
