// The start-up sequence and the readers and writers of the settings and data files it reads.
// Every reader reports its own failure and leaves defaults; none stops the sequence.
#pragma once

#include <string>
#include <vector>

#include "frame/types.h"

namespace frame {

void InitSession();

// gsAppPath = the folder of the running program, with a trailing "/".
void SetAppPath();
void SetAppPath(const std::string& folder);  // a given program folder (tests, benchmark)

void GetPgmInfo();
void GetScreenResolution();
void GetProductVersion();
void GetSystemOfUnits();
void GetPrintoutLanguage();
void GetVersionType();
void GetDecimalSeparator();
void SetApplicationCode();
void GetOilHeater();
void GetFluids();
void ReadFluids(const std::string& path, std::vector<tFluidEntry>& list);
void ReadFluidsEvap(const std::string& path, std::vector<tFluidEntry>& list);
void GetCheckValues();
void SetCalculationParameters_Condenser();
void SetCalculationParameters_Evaporator();
void SetCalculationParameters_Desuperheater();
void SetWarnings();

// Unit systems and the units table.
void GetAvailableUnitSystems();
void SetStringsForUnits();

// Written at exit: the number on a line of its own.
void SaveProductVersion();
void SaveUnitSystem();

}  // namespace frame
