// The hot end of the shell-side fluid's property tables, as the fluid-property library answers.
#pragma once

namespace meridel {

// True when the library gives the shell-side fluid's density at T.
bool ShellFluidAnswers(double T);

// The highest temperature, to within 0.001 K, at which the library gives the shell-side fluid's
// density, between `held`, which it answers, and `refused`, above it, which it refuses.
double BrineTableEnd(double held, double refused);

}  // namespace meridel
