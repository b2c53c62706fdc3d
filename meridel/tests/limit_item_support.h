// Support of the tests of limit items: values a few 32-bit float steps from a limit (beyond it on
// the numbers, written equal to it by every item that shows fewer than seven digits), the item of
// one code in a warning list and its numbers.
#pragma once

#include <cmath>
#include <string>

namespace meridel::test {

// The float `steps` steps from `x` toward `toward`.
inline float FloatSteps(float x, int steps, float toward) {
    for (int k = 0; k < steps; ++k) x = std::nextafter(x, toward);
    return x;
}

// The item "code_value_limit_kind/" of the list, empty when the list holds none.
inline std::string ItemOf(const std::string& list, const std::string& code) {
    const size_t at = list.find(code + "_");
    return at == std::string::npos ? std::string() : list.substr(at, list.find('/', at) + 1 - at);
}

// The n-th number of an item "code_value_limit_kind/": 1 its value, 2 its limit.
inline double ItemNumber(const std::string& item, int n) {
    size_t at = 0;
    for (int k = 0; k < n; ++k) at = item.find('_', at) + 1;
    return std::stod(item.substr(at, item.find('_', at) - at));
}

}  // namespace meridel::test
