// The temperature at which a rating window asks the refrigerant's saturation pressure for the
// design-pressure check: the entered dew temperature, already in internal units (degrees C),
// reduced to 2 decimals and at least 55.  A value the unit conversion could not make (the unset
// marker) gives 55.
#pragma once

namespace rating {

inline constexpr float kLowestDesignTemperature = 55.0f;

float GetDesignTemperature(float dewTemperature);

}  // namespace rating
