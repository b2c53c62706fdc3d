// Small helpers shared by the files of the evaporator window.
#pragma once

#include <string>

#include "frame/message.h"
#include "frame/qt_text.h"

namespace evaporator::window {

inline constexpr const char* kForm = "FEvap";

using frame::Q;
using frame::S;

inline void Say(int16_t style, const std::string& text, const std::string& title = "Warning!") {
    frame::ShowMessage(style, text, title);
}

}  // namespace evaporator::window
