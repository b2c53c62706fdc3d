// The facts of a model a result record carries beside its outputs, set in one call by the tests
// that build records by hand (result files, print sheets).
#pragma once

#include <array>
#include <string>

#include "frame/types.h"

namespace frametest {

// The connection texts (secondary fluid in and out, refrigerant in and out), the volumes (l), the
// shell's outer diameter (m) and the length (mm).
struct ModelFacts {
    std::array<std::string, 4> connections;
    float volumeR = 0;
    float reserveR = 0;
    float volumeB = 0;
    float dext = 0;
    float length = 0;
};

void SetModelFacts(frame::tResultRecord& r, const ModelFacts& facts);

}  // namespace frametest
