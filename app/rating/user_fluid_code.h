// The code of the fluid-list entry that stands for the user-defined secondary fluid.
#pragma once

namespace rating {

inline constexpr float kUserFluidCode = 9999.0f;

}  // namespace rating
