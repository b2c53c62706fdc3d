// What the benchmarks of the evaporator windows read before a run: the program's settings, lists,
// check values, calculation parameters, warnings and units from the build's program folder, the
// product database as the program's connection, and the evaporator module with its fluid folder.
#pragma once

#include <QString>
#include <memory>
#include <string>

#include "automation/create_object.h"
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

inline automation::Object EvaporatorModule() {
    automation::Object module =
        automation::CreateObjectFromDll(std::string(PROGRAM_DIR) + "libmeridel.so", "cSTEvapInside");
    int32_t lngErr = 0;
    std::string sErrMsg, drive;
    module.call("SetWorkingFolder_CAS", std::string(PROGRAM_DIR) + "veltrop", lngErr, sErrMsg, drive);
    return module;
}
