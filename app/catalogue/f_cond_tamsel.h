// FCondTamsel: the condenser catalogue window (R&D menu Application > Condenser > Catalogue).  The
// frame is CatalogueWindow; this window adds the condenser's header summary, its run on the
// Folquin module (RunCondenserCatalogue) and its result file.
#pragma once

#include "catalogue/catalogue_window.h"

namespace catalogue {

class FCondTamsel : public CatalogueWindow {
    Q_OBJECT
  public:
    explicit FCondTamsel(QWidget* parent = nullptr);

  protected:
    void ShowInputSummary() override;
    CatalogueRun RunCatalogue() override;
    ResultFileContent ResultContent() override;
};

// The catalogue windows (FCondTamsel, FEvapTamsel) join the main window's menu.
void RegisterCatalogueWindows();

}  // namespace catalogue
