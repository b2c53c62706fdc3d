#include "calc/arrays.h"

namespace calc {

void FillSingleArray(std::vector<float>& values, double value) {
    const float v = static_cast<float>(value);
    for (float& element : values) element = v;
}

}  // namespace calc
