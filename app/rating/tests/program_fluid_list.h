// A fluid list of the program folder the build laid out, read as the program reads it.
#pragma once

#include <string>
#include <vector>

#include "frame/program_state.h"
#include "frame/startup.h"
#include "frame/types.h"

namespace ratingtest {

// The entries of data/<file> of the build's program folder.  The folder's settings give the
// scheme its data files are written in, so they are the program's own whatever folder a test
// runs in.
inline std::vector<frame::tFluidEntry> ProgramFluidList(const std::string& file) {
    frame::g.gsAppPath = PROGRAM_DIR;
    std::vector<frame::tFluidEntry> list;
    frame::ReadFluids(std::string(PROGRAM_DIR) + "data/" + file, list);
    return list;
}

}  // namespace ratingtest
