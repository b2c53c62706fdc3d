// The fouling advice of the rating windows: after a secondary-fluid outlet temperature was left,
// and after the choice of a secondary fluid, the fouling box may get the suggested factor (with
// the program's advice box, as CheckFoulingFactorTemp and CheckSeaWaterFouling give it).  The box
// shows the factor times 10000 with two decimals in the unit system shown.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace rating {

// Fouling factors the windows suggest (m2 K/W): other fluids, a hot outlet, sea water; and the
// outlet temperature above which the hot one applies (degrees C).
inline constexpr float kFoulingNormal = 0.000043f;
inline constexpr float kFoulingHot = 0.000065f;
inline constexpr float kFoulingSeaWater = 0.000086f;
inline constexpr float kHotOutlet = 60.0f;

// The advice on a kept fouling factor (m2 K/W) below the minimum suggested (m2 K/W), judged by the
// one rule as the fouling box writes both in SI (times 10000, two decimals): one verdict whatever
// unit system the box shows the factor in.  "The entered <side> side fouling factor is lower than
// the minimum suggested <minimum> <unit>" (`side` "tube" or "shell"), the minimum written as the
// factor itself (six decimals) in the unit system shown, with its unit and with the decimals that
// tell it apart from the factor where six would show both alike; "" when not below.
std::string FoulingAdvice(float fouling, float minimum, const char* side, int16_t unitSystem);

// The fouling box's new text after the secondary-fluid box `box` (4 the outlet temperature, the
// only one advised on) was left with `boxText`, or nothing.
std::optional<std::string> HotOutletFouling(int16_t box, const std::string& boxText,
                                            const std::string& foulingText, int16_t unitSystem,
                                            int16_t& unitError);

// The fouling box's new text after the secondary fluid of code `fluidCode` was chosen, or nothing.
std::optional<std::string> ChosenFluidFouling(float fluidCode, const std::string& foulingText,
                                              int16_t unitSystem, int16_t& unitError);

}  // namespace rating
