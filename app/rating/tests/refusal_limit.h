// The limit a window's refusal of a typed value names, as the user would type it back.
#pragma once

#include <string>

namespace ratingtest {

// The last number of a refusal ("... the highest ..., 98.53 °C: change the input data!"): the
// number text in front of its unit; "" when the text ends without a number there.
inline std::string NamedLimit(const std::string& refusal) {
    const size_t end = refusal.rfind(' ', refusal.rfind(':'));
    if (end == std::string::npos) return {};
    size_t begin = end;
    while (begin > 0 && refusal[begin - 1] != ' ') --begin;
    return refusal.substr(begin, end - begin);
}

}  // namespace ratingtest
