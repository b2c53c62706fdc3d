// The program data the evaporator application reads at start-up, for the benchmarks that rate
// with the evaporator run: program folder, products version, units, fluids, check values,
// calculation constants, customer warnings, and the product database given.
#pragma once

#include <QString>
#include <memory>

#include "database/product_database.h"
#include "frame/program_state.h"
#include "frame/startup.h"

inline void LoadEvaporatorProgramData(const QString& database) {
    frame::SetAppPath(PROGRAM_DIR);
    frame::GetProductVersion();
    frame::GetSystemOfUnits();
    frame::GetDecimalSeparator();
    frame::GetFluids();
    frame::GetCheckValues();
    frame::SetCalculationParameters_Evaporator();
    frame::SetWarnings();
    frame::GetAvailableUnitSystems();
    frame::SetStringsForUnits();
    frame::g.gdbProducts = std::make_shared<frame::ProductDatabase>();
    frame::g.gdbProducts->open(database);
}
