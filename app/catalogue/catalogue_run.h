// What a catalogue run hands back to its window: one record per rated model with the data line
// it came from, whether the run got to its end, and the message of an early end.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "frame/types.h"

namespace catalogue {

struct CatalogueRun {
    std::vector<frame::tResultRecord> records;
    std::vector<size_t> dataLines;  // per record, the index of its data line (0: the first)
    bool completed = false;         // false: the run ended early and writes no file
    std::string message;            // the box of an early end
    std::string routine;            // the routine it names
    int ratings = 0;                // ratings made by the module
};

}  // namespace catalogue
