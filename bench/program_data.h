// The program's settings and data read from the build's program folder for a benchmark, as the
// program reads them when it starts (nothing is written): products version, units, decimal
// separator, fluid lists, check values, the calculation parameters of every application, warning
// codes, and the product database of that path (the CE one of the program folder by default); and
// the evaporator module object.
#pragma once

#include <QString>
#include <memory>
#include <string>

#include "automation/create_object.h"
#include "database/product_database.h"
#include "frame/program_state.h"
#include "frame/startup.h"

inline void LoadProgramData(const QString& database = {}) {
    frame::SetAppPath(PROGRAM_DIR);
    frame::GetProductVersion();
    frame::GetSystemOfUnits();
    frame::GetDecimalSeparator();
    frame::GetFluids();
    frame::GetCheckValues();
    frame::SetCalculationParameters_Condenser();
    frame::SetCalculationParameters_Evaporator();
    frame::SetCalculationParameters_Desuperheater();
    frame::SetWarnings();
    frame::GetAvailableUnitSystems();
    frame::SetStringsForUnits();
    frame::g.gdbProducts = std::make_shared<frame::ProductDatabase>();
    frame::g.gdbProducts->open(database.isEmpty() ? frame::ProductDatabase::defaultPath(PROGRAM_DIR, 0)
                                                  : database);
}

// The evaporator module object as a window holds it: its fluid folder set.
inline automation::Object EvaporatorModule() {
    automation::Object module =
        automation::CreateObjectFromDll(std::string(PROGRAM_DIR) + "libmeridel.so", "cSTEvapInside");
    int32_t lngErr = 0;
    std::string sErrMsg, drive;
    module.call("SetWorkingFolder_CAS", std::string(PROGRAM_DIR) + "veltrop", lngErr, sErrMsg, drive);
    return module;
}
