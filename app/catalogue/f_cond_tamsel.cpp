/*
 * Supplies the condenser's part of the catalogue window: its setup data, the header summary, the
 * inputs and callbacks for a run, and the result lines. The base class holds the shared state,
 * such as the input read and the records of the run, which ResultContent formats afterwards. Both
 * catalogue windows are registered here.
 */
#include "catalogue/f_cond_tamsel.h"

#include "catalogue/cond_catalogue_run.h"
#include "catalogue/cond_result_file.h"
#include "catalogue/f_evap_tamsel.h"
#include "frame/program_state.h"
#include "frame/window_registry.h"

namespace catalogue {

namespace {

using frame::g;

CatalogueWindowSetup CondenserSetup() {
    CatalogueWindowSetup setup;
    setup.form = "FCondTamsel";
    setup.caption = "Condenser: catalogue performance calculations";
    setup.moduleFile = "libfolquin.so";
    setup.className = "cSTCondOutside";
    setup.heightTwips = 5700;
    // The fluid sides are numbered the other way round from the evaporator module, where the
    // refrigerant is 2 and the brine 1.
    setup.refSide = 1;
    setup.brineSide = 2;
    setup.statusZeroText = "Warning (iErrLevel=0): possible convergence problems";
    setup.layout = kCondenserLayout;
    return setup;
}

}  // namespace

FCondTamsel::FCondTamsel(QWidget* parent) : CatalogueWindow(CondenserSetup(), parent) {
    sJobFolder = g.gsAppPath + "jobs/c_cat/";
    LoadFrame();
}

void FCondTamsel::ShowInputSummary() {
    // Indexes the header without a range check, so an input with all its header lines must be
    // loaded first.
    auto f = [this](size_t line) { return input_.header[line]; };
    ShowText(txtGen, "Input file: " + sInputFile + "\r\nSeries: " + f(chead::kSeries) +
                         "\r\nConfiguration: " + f(chead::kConfiguration) + "\r\nTube material: " +
                         f(chead::kTubeMaterial) + "\r\nSuph treated: " + f(chead::kSuperheating) +
                         "   Subc treated: " + f(chead::kSubcooling) + "   Phys Prop recalculation: " + f(4) +
                         "  (0=No/1=Yes)\r\n");
}

CatalogueRun FCondTamsel::RunCatalogue() {
    CondCatalogueInputs in;
    in.file = input_;
    in.find = FindMode();
    in.matchInputTemp = MatchInputMode();
    in.tolQ = TolQ();
    in.tolDP = TolDP();
    in.refSide = iRefSide;
    in.brineSide = iBrineSide;
    in.storedCheckValues = g.gsngCondCheckValues;
    in.calcParameters = g.gsngCondCalcParameters;
    in.customerCodes = g.gsCondCustomerWarnings;
    in.productsVersion = g.giProductsVersion;
    CondCatalogueHooks hooks;
    hooks.notify = RunMessages();
    // The callbacks capture this window, so they must not be kept beyond its lifetime.
    hooks.progress = [this](const std::string& model) { ShowModel(model); };
    hooks.fatal = [this](const std::string& text) { ShowRunNote(text); };
    return RunCondenserCatalogue(in, objCalcModule, frame::ProductsDatabase(), hooks);
}

ResultFileContent FCondTamsel::ResultContent() {
    ResultFileContent content = FrameContent();
    content.dataLines = CondenserResultLines(tResults, tResultLines, input_);
    return content;
}

void RegisterCatalogueWindows() {
    // The first argument is the key a menu entry is matched by, and the lambda creates the window
    // on demand.
    frame::RegisterWindow("mnuApplicationTamselCalculation", {[] { return new FCondTamsel(); }, false});
    frame::RegisterWindow("mnuAppEvapTamselCalculation", {[] { return new FEvapTamsel(); }, false});
}

}  // namespace catalogue
