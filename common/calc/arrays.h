// Presetting of the result arrays of the ratings.
#pragma once

#include <vector>

namespace calc {

// Every element of the array becomes the value (as a 32-bit float); the ratings preset their
// result array with the unset marker.
void FillSingleArray(std::vector<float>& values, double value);

}  // namespace calc
