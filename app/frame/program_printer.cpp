/*
 * Selects the device in a fixed order, an installed preparation before the stored name before the
 * system default, and leaves the QPrinter as it came when none applies.
 */
#include "frame/program_printer.h"

#include <QPrinter>
#include <QPrinterInfo>

#include "frame/program_state.h"

namespace frame {

namespace {

// Built on first use, so it is ready whichever function asks first.
std::function<void(QPrinter&)>& preparation() {
    static std::function<void(QPrinter&)> p;
    return p;
}

}  // namespace

void ChooseProgramPrinter(QPrinter& printer) {
    if (preparation()) {
        preparation()(printer);
        return;
    }
    // A stored name that is no longer installed falls through to the default but stays in
    // gsPrinterName.
    const QString chosen = QString::fromStdString(g.gsPrinterName);
    if (!chosen.isEmpty() && QPrinterInfo::availablePrinterNames().contains(chosen)) {
        printer.setPrinterName(chosen);
        return;
    }
    const QString system = QPrinterInfo::defaultPrinterName();
    if (!system.isEmpty()) printer.setPrinterName(system);
}

void SetPrinterPreparation(std::function<void(QPrinter&)> p) {
    preparation() = std::move(p);
}

}  // namespace frame
