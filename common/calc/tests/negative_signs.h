// Superheats and subcoolings below 0, from those a two-decimal item writes "0.00" or "-0.01" to whole
// kelvins, as a module's 32-bit input slots hold them, with what follows the code in the item that
// refuses each: the value written apart from the limit 0, then the kind of a temperature difference.
#pragma once

#include <limits>

namespace sign_cases {

struct Negative {
    float value;
    const char* item;
};

inline constexpr Negative kNegatives[] = {
    {-0.0001f, "_-0.0001_0.0000_0/"}, {-0.001f, "_-0.001_0.000_0/"}, {-0.004f, "_-0.004_0.000_0/"},
    {-0.0049f, "_-0.0049_0.000_0/"},  {-0.006f, "_-0.01_0.00_0/"},   {-1.0f, "_-1.00_0.00_0/"},
    {-30.0f, "_-30.00_0.00_0/"},
};

// Numbers that are not finite, as a caller by name may pass them in a superheat or subcooling slot:
// minus infinity lies below 0 and blocks as any negative value, its item written with the runtime's
// text of it; NaN and plus infinity have no sign to judge and end in Overflow (error 6), as every
// other number that is not finite does.
inline constexpr float kMinusInfinity = -std::numeric_limits<float>::infinity();
inline constexpr const char* kMinusInfinityItem = "_-1.#INF_0.00_0/";
inline constexpr float kRefusedAsOverflow[] = {std::numeric_limits<float>::quiet_NaN(),
                                               std::numeric_limits<float>::infinity()};
inline constexpr int kOverflow = 6;

}  // namespace sign_cases
