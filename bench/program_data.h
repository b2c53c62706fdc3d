// The program's settings and data read from the build's program folder for a benchmark, as the
// program reads them when it starts (nothing is written): products version, units, decimal
// separator, fluid lists, check values, the calculation parameters of every application, warning
// codes, and the product database of that path (the CE one of the program folder by default); the
// module objects as the windows hold them.
#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "automation/create_object.h"
#include "calc/status.h"
#include "database/product_database.h"
#include "frame/module_clients.h"
#include "frame/program_state.h"
#include "frame/startup.h"

inline void LoadProgramData(const QString& database = {}) {
    frame::SetAppPath(PROGRAM_DIR);
    frame::GetPgmInfo();  // the stamp of the job files a run saves and opens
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

// A writable copy of the build's sample product database (CE) in `dir`, a folder of the benchmark
// run's own, for a benchmark that adds the series it rates.
inline QString SampleDatabaseCopy(const QTemporaryDir& dir) {
    const QString path = dir.filePath("stgen.db");
    QFile::copy(frame::ProductDatabase::defaultPath(PROGRAM_DIR, 0), path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

// The program data given back at the end of a benchmark: the product database closed, the
// program's state as before LoadProgramData.
inline void CloseProgramData() {
    frame::g.gdbProducts->close();
    frame::ResetProgramState();
}

// The folder the module files are loaded from: the build's program folder, or another one that
// holds the module files of another build (the rating sweep's --modules), whose ratings are then
// compared with the same program data, product database and fluid-property library.
inline std::string& ModuleFolder() {
    static std::string folder = PROGRAM_DIR;
    return folder;
}

// A module object of the module folder as a window holds it: the fluid folder of the build's
// program folder set.
inline automation::Object ModuleObject(const std::string& file, const std::string& className) {
    automation::Object module = automation::CreateObjectFromDll(ModuleFolder() + file, className);
    int32_t lngErr = 0;
    std::string sErrMsg;
    frame::ModuleClient(module).SetWorkingFolder_CAS(std::string(PROGRAM_DIR) + "veltrop", lngErr, sErrMsg);
    return module;
}

inline automation::Object EvaporatorModule() {
    return ModuleObject("libmeridel.so", "cSTEvapInside");
}

inline automation::Object CondenserModule() {
    return ModuleObject("libfolquin.so", "cSTCondOutside");
}

// The condenser module with the fluids of a rating window's run: the refrigerant on the shell
// side (1), the secondary fluid in the tubes (2), neither with a concentration.
inline automation::Object CondenserModule(int32_t refrigerantCode, int32_t brineCode) {
    automation::Object module = CondenserModule();
    const frame::FolquinClient folquin(module);
    int32_t lngErr = 0;
    std::string sErrMsg;
    folquin.SetFluid_CAS(refrigerantCode, calc::kUnset, 1, lngErr, sErrMsg);
    folquin.SetFluid_CAS(brineCode, calc::kUnset, 2, lngErr, sErrMsg);
    return module;
}
