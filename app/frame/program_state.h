// The program's global state: settings, data read at start and values shared between windows.
// One object for the whole process, `g`; every window reads and writes the names directly.
// Tests put it back to its start values with ResetProgramState().
#pragma once

#include <array>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "frame/types.h"

namespace frame {

class ProductDatabase;

struct ProgramState {
    // Program, run and screen.
    std::string gsAppPath;  // program folder with a trailing "/"
    tPgmInfo gtPgmInfo;
    int16_t giLogFileNumber = 0;
    std::ofstream logFile;  // errlog.csv while it is open
    bool gboRnDVersion = false;
    bool gboDevelopmentMode = false;  // False in the program; tests may set it
    int16_t giScreenWidthPx = 0;
    int16_t giScreenHeightPx = 0;

    // Settings.
    int16_t giProductsVersion = 0;  // 0 CE code, 1 ASME code
    int16_t giUnitSystem = 0;
    std::vector<tUnitSystem> gtUnitSystems;
    tUnitStringTable gtUnitStrings;
    std::string gsDecimalSeparator;
    std::string gsOtherSeparator;
    std::string gsPrintoutLanguageFile;
    int16_t giPrintoutLanguageIndex = 0;
    bool gboOilHeaterEnabled = false;

    // Printing.
    tPrintoutHeader gtPrintoutHeader;
    bool gboShowApproval = false;
    bool gboAddDrawingDefault = false;
    std::string gsCustomerName;
    std::string gsCustomerReference;
    std::string gsPermanentNote;
    std::array<std::string, 3> gsPrintNotes;
    int16_t giPrintPageCount = 0;
    bool gboCombinedEvapHP = false;
    tResultRecord gtPrintResult;
    tResultRecord gtPrintResultEvap;
    std::string gsPrinterName;  // device name chosen in the printer dialog

    // Data read at start.
    std::vector<tFluidEntry> gtCondRefrigerants;
    std::vector<tFluidEntry> gtCondBrines;
    std::vector<tFluidEntry> gtEvapRefrigerants;
    std::vector<tFluidEntry> gtEvapBrines;
    std::vector<tFluidEntry> gtDesupRefrigerants;
    std::vector<tFluidEntry> gtDesupBrines;
    std::vector<tFluidEntry> gtOilTubeFluids;   // nothing fills it
    std::vector<tFluidEntry> gtOilShellFluids;  // nothing fills it
    std::vector<float> gsngCondCheckValues;
    std::vector<float> gsngEvapCheckValues;
    std::vector<float> gsngHPCheckValues;
    std::vector<float> gsngDesupCheckValues;
    std::array<float, 2> gsngCondCalcParameters{};
    std::array<float, 2> gsngEvapCalcParameters{};
    std::array<float, 2> gsngDesupCalcParameters{};
    std::vector<std::string> gsCondCustomerWarnings;
    std::vector<std::string> gsDesupCustomerWarnings;
    std::vector<std::string> gsEvapCustomerWarnings;
    std::array<int16_t, 9> giApplicationCode{};
    int32_t glngDesupCorrRefCode = 0;

    // Product database in use: the one connection every query uses, and its file.
    std::shared_ptr<ProductDatabase> gdbProducts;
    std::string gsDBFile;

    // Exchange with the file dialog FSaveOpen.
    std::string gsDialogPattern;
    std::string gsDialogComment;
    std::string gsDialogFile;
    std::string gsDialogFolder;
    int16_t giDialogMode = 0;  // 0 open, -1 save
};

extern ProgramState g;

// Back to the values before the start-up sequence (closes the log).
void ResetProgramState();

// The product database in use; raises 3704 "Operation is not allowed when the object is closed."
// when none is open.
const ProductDatabase& ProductsDatabase();

}  // namespace frame
