// The program data the evaporator application reads at start-up, for the benchmarks that rate
// with the evaporator run: the program's data of program_data.h with the product database given.
#pragma once

#include <QString>

#include "program_data.h"

inline void LoadEvaporatorProgramData(const QString& database) {
    LoadProgramData(database);
}
