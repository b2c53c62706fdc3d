/*
 * Rounds first, then applies the floor: 61.237 gives 61.24, 40 gives 55.
 */
#include "rating/design_temperature.h"

#include "basic/rounding.h"

namespace rating {

float GetDesignTemperature(float dewTemperature) {
    const float t = static_cast<float>(basic::Round(dewTemperature, 2));
    return t > kLowestDesignTemperature ? t : kLowestDesignTemperature;
}

}  // namespace rating
