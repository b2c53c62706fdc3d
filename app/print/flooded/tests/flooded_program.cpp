/*
 * Puts the global program state into a fixed condition, so that printed numbers and codes do not
 * depend on what ran before.
 */
#include "flooded_program.h"

#include "frame/program_state.h"
#include "frame/startup.h"
#include "model_document.h"

namespace sheettest {

void PrepareFloodedProgram(frame::TranslationDictionary& dict, int16_t system, const std::string& folder) {
    frame::ProgramState& g = frame::g;
    printtest::PrepareProgram(dict);
    if (!folder.empty()) g.gsAppPath = folder;
    frame::GetAvailableUnitSystems();
    frame::SetStringsForUnits();
    g.giUnitSystem = system;
    g.gsDecimalSeparator = ".";
    g.gsOtherSeparator = ",";
    // Index k - 1 holds code k, so element 5 gives 6.
    for (int k = 1; k <= 9; ++k) g.giApplicationCode[static_cast<size_t>(k - 1)] = static_cast<int16_t>(k);
}

}  // namespace sheettest
