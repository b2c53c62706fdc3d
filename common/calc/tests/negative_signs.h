// Superheats and subcoolings below 0, from those a two-decimal item writes "0.00" or "-0.01" to whole
// kelvins, as a module's 32-bit input slots hold them, with what follows the code in the item that
// refuses each: the value written apart from the limit 0, then the kind of a temperature difference.
#pragma once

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

}  // namespace sign_cases
