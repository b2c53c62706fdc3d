// Text and number routines of the list helpers that need no widget: duplicates, fields of a
// text, linear interpolation and the passes code of a configuration index.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace frame {

// Moves the distinct elements (letter case aside) to the front in first-seen order and empties
// the places behind them; answers the number of duplicates.
int32_t RemoveDuplicates(std::vector<std::string>& elements);

// Field n (from 0) of the text split at the delimiter; a failure shows its box (routine
// "GetComponent") and gives "".
std::string GetComponent(const std::string& text, int16_t n, const std::string& delimiter);

// y1 + (y2 - y1) (x - x1) / (x2 - x1); x1 = x2 raises division by zero (11).
double LinearInterpolation(double x1, double x2, double y1, double y2, double x);

// "1P", "2P", "4P" for the configuration indexes 0, 1, 2; "" for any other.
std::string GetPassesCode_C(int16_t configurationIndex);

}  // namespace frame
