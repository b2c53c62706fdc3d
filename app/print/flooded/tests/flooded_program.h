// The program state the flooded-evaporator and oil-heater sheets print with in the tests.
#pragma once

#include <cstdint>
#include <string>

#include "frame/warning_texts.h"

namespace sheettest {

// The printing tests' program (its dictionary filled), the unit systems of the program folder
// with `system` shown, "." decimals ("," the other separator) and the application codes 1 to 9.
// `folder` (when given) is the program folder read from then on.
void PrepareFloodedProgram(frame::TranslationDictionary& dict, int16_t system,
                           const std::string& folder = {});

}  // namespace sheettest
