#include "program_windows.h"

#include "catalogue/f_cond_tamsel.h"
#include "condenser/f_cond.h"
#include "desuperheater/f_desup.h"
#include "evaporator/f_evap.h"
#include "frame/window_registry.h"
#include "print/combined/combined_sheets.h"
#include "print/condenser/condenser_sheets.h"
#include "print/evaporator/evap_sheet.h"
#include "print/f_legend.h"
#include "print/f_print.h"
#include "tools/tool_windows.h"

// Each window joins its menu item here, as a new window per click or as the single one:
//   frame::RegisterWindow("mnuApplicationCondRating", {[] { return new FCond(); }, false});
// An item without a window tells the user that the window is not available in this version.
void RegisterProgramWindows() {
    condenser::RegisterCondenserWindows();
    desuperheater::RegisterDesupWindows();
    evaporator::RegisterEvaporatorWindows();
    tools::RegisterToolWindows();
    catalogue::RegisterCatalogueWindows();
    // Every rating window's Print opens the print dialog.
    print::InstallPrintDialog();
    print::RegisterPrintWindows();
    // The data sheets in their dispatch slots.
    print::cond_sheets::RegisterCondenserSheets();
    print::RegisterEvaporatorSheets();
    print::combined::RegisterCombinedSheets();
}
