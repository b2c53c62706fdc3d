// Desuperheater gas inlets at or below the dew temperature of the inlet pressure, the outlet above
// it (R134a, water 30 -> 40 C, 50 kW, gas leaving at 55 C), which both modules block with W5600
// (the refrigerant entering is not superheated vapour) before the fluid library is asked for a
// vapour state there.  Dew temperatures of the library as gas_outlet_at_dew_cases.h gives them:
// 47.40419 C at 12.34 bar, 50.002853 C at 13.18 bar.  The item restates the inlet typed and the
// dew temperature of the typed pressure with the digits of the Singles the module holds.
#pragma once

namespace gas_inlet_test {

struct Case {
    const char* what;
    float P;           // Pa
    float Tin;         // C
    const char* item;  // the whole blocking list
};

inline const Case kCases[] = {
    {"12.34 bar, 0.2 mK below the dew", 1.234e6f, 47.404f, "W5600_47.404_47.40419_1/"},
    {"12.34 bar, 4 mK below the dew", 1.234e6f, 47.4f, "W5600_47.4_47.40419_1/"},
    {"12.34 bar, 0.5 K below the dew", 1.234e6f, 46.9f, "W5600_46.9_47.40419_1/"},
    {"12.34 bar, 0 C", 1.234e6f, 0, "W5600_0_47.40419_1/"},
    {"13.18 bar, 3 mK below the dew", 1.318e6f, 50.0f, "W5600_50_50.002853_1/"},
};

constexpr float kTout = 55, kCapacity = 50000, kWaterIn = 30, kWaterOut = 40;

}  // namespace gas_inlet_test
