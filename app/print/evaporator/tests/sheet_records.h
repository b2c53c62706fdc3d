// Records and program state for the evaporator sheet tests and benchmarks: a rated evaporator and
// a rated heat-pump condenser written by hand in the modules' units (round numbers, so each
// printed text can be worked out from the unit factors), the program folder's units and
// translation files.
#pragma once

#include <string>

#include "frame/types.h"
#include "frame/warning_texts.h"

namespace evapsheettest {

// The program state of printtest::PrepareSheetProgram in the unit system given (0 SI, 2 US); the
// dictionary of `languageFile` as the preview loads it.
void PrepareProgram(frame::TranslationDictionary& dictionary, int unitSystem = 0,
                    const std::string& languageFile = "steng.txt");

// An evaporator record (code 7) of model "EV_ 120" of series "EVX", water 12 -> 7 degrees C:
//   1 water, 2 unset, 5 0.005 m3/s, 6 12, 7 10 m2, 8 5 K, 9 40, 10 3 K, 12 0.00005, 13 0.00002,
//   22 7.2, 38 36000 Pa, 52 45000 Pa, 59 0.25, 60 1.5, 61 2, 62 125000 W, 63 25 %, 64 6.5 K,
//   65 1600, 66..69 4200 / 0.57 / 1000 / 0.0014, 70 -0.5, 71 0.6 kg/s, 72 120, 81 7, 97 35000 Pa,
//   111 48000 Pa, 120 unset, 123 7.5 K, 124 1500, 125..128 4190 / 0.58 / 999.5 / 0.0013,
//   129 0.62 kg/s, 130 125, 149 2, 156 2.5 m, 159 0.12, 171 0.1, 194 120, 206 0, 207 0.01,
//   208 9.5 m/s, 209 10.25 m/s, 210 480000 Pa, 216 0.0125 m3/s; volumes 25 and 40 (thousandths
//   of m3), shell 0.273 m, tubes 2500 (thousandths of m); connections "DN 65" / "DN 65" for the
//   water, "28 mm" / "42 mm" for the refrigerant; margin "+25.0"; no warning.
frame::tResultRecord EvaporatorRecord();
// The same model rated as heat-pump condenser (code 9): water 40 -> 45, dew 50, superheat 20,
// 60 48 (end of condensation), 120 unset, sVersion "HP".
frame::tResultRecord HeatPumpRecord();

}  // namespace evapsheettest
