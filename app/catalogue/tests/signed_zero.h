// A test's reading of the numbers of a file the program writes.
#pragma once

#include <cstdlib>
#include <string>

namespace cattest {

// Whether a field is a zero written with a sign ("-0.00", "-0", "-0.0E+00").
inline bool IsSignedZero(const std::string& field) {
    if (field.size() < 2 || field[0] != '-') return false;
    char* end = nullptr;
    const double value = std::strtod(field.c_str(), &end);
    return end == field.c_str() + field.size() && value == 0;
}

}  // namespace cattest
