// Desuperheater gas outlets at or below the dew temperature of the inlet pressure (R134a, water
// 30 -> 40 C, 50 kW, gas entering at 100 C), which both modules block with W5607 before the fluid
// library is asked for a vapour state there (it has none: it answers error 1020).  Dew temperatures
// of the library: 47.40419 C at 12.34 bar, 50.002853 C at 13.18 bar; at 11.16448 bar the outlet of
// 43.532 C lies less than 4 mK below it.  Both are written with the digits of the Singles the
// module holds (the outlet typed, the dew temperature of the typed pressure).
#pragma once

#include <string>

#include "basic/parse.h"

namespace gas_outlet_test {

struct Case {
    const char* what;
    float P;                 // Pa
    float Tout;              // C
    const char* item;        // the blocking item up to its limit, or whole
    double dewLow, dewHigh;  // the limit the item shows lies in [dewLow, dewHigh]
};

inline const Case kCases[] = {
    {"12.34 bar, 3 mK below the dew", 1.234e6f, 47.401f, "W5607_47.401_47.40419_1/", 47.40419, 47.40419},
    {"12.34 bar, 6 mK below the dew", 1.234e6f, 47.398f, "W5607_47.398_47.40419_1/", 47.40419, 47.40419},
    {"13.18 bar, 2 mK below the dew", 1.318e6f, 50.001f, "W5607_50.001_50.002853_1/", 50.002853, 50.002853},
    {"11.16448 bar, less than 4 mK below the dew", 1116448.0f, 43.532f, "W5607_43.532_", 43.5321, 43.536},
    {"12.34 bar, 0.5 K below the dew", 1.234e6f, 46.9f, "W5607_46.9_47.40419_1/", 47.40419, 47.40419},
};

constexpr float kTin = 100, kCapacity = 50000, kWaterIn = 30, kWaterOut = 40;

// The limit (third field) of the first item of a list.
inline double ShownLimit(const std::string& list) {
    const size_t first = list.find('_'), second = list.find('_', first + 1);
    const size_t third = list.find('_', second + 1);
    return basic::ToDouble(list.substr(second + 1, third - second - 1));
}

}  // namespace gas_outlet_test
