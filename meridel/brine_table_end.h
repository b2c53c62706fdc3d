// Whether the fluid-property library answers the shell-side fluid at a temperature.
#pragma once

namespace meridel {

// True when the library gives the shell-side fluid's density at T.
bool ShellFluidAnswers(double T);

}  // namespace meridel
