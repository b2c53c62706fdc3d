// What the two refrigerant windows share: the six property rows and their quantity codes.
#pragma once

#include <array>
#include <cstdint>

#include "frame/quantity_codes.h"

namespace tools {

inline constexpr std::array<int16_t, 6> iOutQuantity = {
    frame::kTemperature,  frame::kSpecificEnthalpy,    frame::kDensity,
    frame::kSpecificHeat, frame::kThermalConductivity, frame::kDynamicViscosity};
inline constexpr std::array<const char*, 6> kRowCaptions = {"Temperature", "Enthalpy",  "Density",
                                                            "Spec. heat",  "Th. cond.", "Dyn. viscosity"};

}  // namespace tools
