// The number text a file or a window writes in a digit pattern.
#pragma once

#include <string>
#include <string_view>

namespace basic {

// Format as a file or a window writes a number: a value its pattern shows as zero is written as
// the zero, without a sign (FormatShown(-0.001, "0.00") = "0.00"; Format keeps the classic
// runtime's "-0.00").
std::string FormatShown(double x, std::string_view pattern);
std::string FormatShown(float x, std::string_view pattern);

}  // namespace basic
