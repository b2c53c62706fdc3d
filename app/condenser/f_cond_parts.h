// What the source files of the condenser window share: its form name, the fluid codes and
// fouling factors it suggests, the unit tags of its boxes and the text helpers.  Private to
// f_cond*.cpp.
#pragma once

#include <cstdint>
#include <string>

#include "frame/message.h"
#include "frame/program_state.h"
#include "frame/qt_text.h"
#include "frame/quantity_codes.h"

namespace condenser::fcond {

using frame::g;

inline constexpr const char* kForm = "FCond";
inline constexpr float kUserFluid = 9999.0f;
inline constexpr float kFoulingScale = 10000.0f;
// Fouling factors the window suggests (m2 K/W) and the outlet temperature above which the higher
// one applies (degrees C).
inline constexpr float kFoulingNormal = 0.000043f;
inline constexpr float kFoulingHot = 0.000065f;
inline constexpr float kFoulingSeaWater = 0.000086f;
inline constexpr float kHotOutlet = 60.0f;

using frame::Q;
using frame::S;
inline std::string Upper(const std::string& text) {
    return Q(text).toUpper().toStdString();
}
inline void Say(int16_t style, const std::string& text, const std::string& title = "Warning!") {
    frame::ShowMessage(style, text, title);
}

}  // namespace condenser::fcond
