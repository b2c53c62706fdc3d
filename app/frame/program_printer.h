// The printer the program prints on: the one chosen in "Set a printer" (gsPrinterName) while it
// is installed, else the system's default.  Every print of the program takes its printer here.
#pragma once

#include <functional>

class QPrinter;

namespace frame {

// Points the printer at the program's printer.  A preparation installed for tests (a PDF file,
// for example) replaces the choice.
void ChooseProgramPrinter(QPrinter& printer);
void SetPrinterPreparation(std::function<void(QPrinter&)> preparation);  // empty: back to the choice

}  // namespace frame
