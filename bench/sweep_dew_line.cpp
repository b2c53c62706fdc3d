/*
 * Takes the refrigerants of the text tables one by one through a single set of library objects and
 * adds reads, mismatches and a line of text for each bad one to the tally. A refrigerant whose
 * line throws counts as one fault, and the loop goes on with the next.
 */
#include "sweep_dew_line.h"

#include <exception>
#include <string>

#include "dew_line.h"

namespace sweep {

void SweepDewLines(Tally& tally) {
    const std::string tables = FLUID_TABLES;
    fluxen::LibraryObjects library = fluxen::CreateLibraryObjects();
    library.setting->SetPhysPropWorkingFolder(std::string(PROGRAM_DIR) + "veltrop");
    for (const fluxen::detail::CodeEntry& refrigerant : fluxen::dewline::Refrigerants(tables)) {
        try {
            const fluxen::dewline::DewLine line = fluxen::dewline::ReadDewLine(library, tables, refrigerant);
            tally.dewReads += static_cast<int64_t>(line.reads);
            // The reads are already counted here, so a refrigerant without mismatches still adds
            // to the total.
            if (line.mismatches() == 0) continue;
            tally.dewFaults += static_cast<int64_t>(line.mismatches());
            tally.dewInputs.push_back(refrigerant.data + ": " + std::to_string(line.mismatches()) +
                                      " mismatches of " + std::to_string(line.reads) + " reads" +
                                      line.atDew.first + line.asModulesAsk.first + line.above.first +
                                      line.refused.first);
        } catch (const std::exception& e) {
            ++tally.dewFaults;
            tally.dewInputs.push_back(refrigerant.data + ": its dew line could not be read: " + e.what());
        }
    }
}

}  // namespace sweep
