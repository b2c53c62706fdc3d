/*
 * Supplies the part of the catalogue window shared by evaporator and heat pump. The application
 * combo sets boEvap, and from it follow the job folder, the list of exclusions and the trailer of
 * the result file. RunInputs gathers the state of the controls for RunEvapCatalogue, and
 * ResultContent formats the records held by the base class. Several controls are read by item
 * position, so the order in which they are filled matters to the code that reads them.
 */
#include "catalogue/f_evap_tamsel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "catalogue/evap_catalogue_run.h"
#include "catalogue/evap_result_file.h"
#include "evaporator/pressure_version.h"
#include "frame/form_controls.h"
#include "frame/form_events.h"
#include "frame/program_state.h"
#include "frame/qt_text.h"

namespace catalogue {

namespace {

using frame::g;
using frame::Q;

const char* const kEvaporatorItem = "Evaporator";
const char* const kHeatPumpItem = "Condenser (Heat Pump)";
const char* const kExcludeSize = "Exclude size corr.";
const char* const kExcludeLowT = "Exclude LowT corr.";
const char* const kExcludeXiCorr = "Exclude XiCorr/R134a";
const char* const kExcludeCommercial = "Exclude commercial corr.";

// The values are positional and must follow the member order of CatalogueWindowSetup; the 2 and 1
// are the refrigerant and brine sides.
CatalogueWindowSetup EvapSetup() {
    return {"FEvapTamsel",
            "Evaporator performance calculations",
            "libmeridel.so",
            "cSTEvapInside",
            6400,
            2,
            1,
            "Warning (iErrLevel=0): check this model!",
            kEvapLayout};
}

}  // namespace

FEvapTamsel::FEvapTamsel(QWidget* parent) : CatalogueWindow(EvapSetup(), parent) {
    QGridLayout* area = ApplicationArea();
    cboApp = frame::NewCombo(this, "cboApp");
    chkPoly = new QCheckBox("Use polynomia", this);
    chkPoly->setObjectName("chkPoly");
    chkPoly->setToolTip(
        "Some refrigerant physical properties are calculated using polynomia to shorten time "
        "calculation");
    auto* label4 = frame::NewCaption(this, "DPw model", "Label4");
    cboDPModel = frame::NewCombo(this, "cboDPModel");
    cboDPModel->setToolTip(" - default (from database); BD=Bell-Delaware; WJ=Wills-Johnston");
    lstICorr = new QListWidget(this);
    lstICorr->setObjectName("lstICorr");
    lstICorr->setMaximumHeight(80);
    area->addWidget(cboApp, 0, 0);
    area->addWidget(chkPoly, 0, 1);
    area->addWidget(label4, 0, 2);
    area->addWidget(cboDPModel, 0, 3);
    area->addWidget(lstICorr, 0, 4, 2, 1);
    events_->onComboClick(cboApp, [this] { cboApp_Click(); });
    events_->onCheckClick(chkPoly, [this] { chkPoly_Click(); });

    LoadFrame();
    // The order counts: cboApp_Click takes index 0 as the evaporator.
    cboApp->addItems({kEvaporatorItem, kHeatPumpItem});
    events_->setComboIndex(cboApp, 0);
    events_->setChecked(chkPoly, false);
    FillDPModelCombo();
    cboDPModel->setCurrentIndex(0);
}

void FEvapTamsel::cboApp_Click() {
    boEvap = cboApp->currentIndex() == 0;
    sJobFolder = g.gsAppPath + "jobs/" + (boEvap ? "e_cat/" : "h_cat/");
    // The lines read belong to the other application: a run waits for a file of this one.
    input_ = CatalogueInput();
    sInputLines.clear();
    sInputFile.clear();
    sOutputFile.clear();
    ClearSummaries();
    FillCorrectionExclusions(boEvap);
}

void FEvapTamsel::chkPoly_Click() {
    sngPoly = chkPoly->isChecked() ? 1.0f : 0.0f;
}

void FEvapTamsel::FillDPModelCombo() {
    cboDPModel->clear();
    // The index goes to the run as dpModelIndex, 0 for the default. It is not the numbering of
    // result slot 138, where 0 already means Bell-Delaware.
    cboDPModel->addItems({"-", "BD", "WJ"});
}

// Item positions are read by number in RunInputs: 0 size, 1 low temperature, 2 XiCorr, 3
// commercial. In the heat pump's shorter list the commercial item sits at 1, so those numbers hold
// for the evaporator list only.
void FEvapTamsel::FillCorrectionExclusions(bool evaporator) {
    lstICorr->clear();
    const std::vector<const char*> items =
        evaporator ? std::vector<const char*>{kExcludeSize, kExcludeLowT, kExcludeXiCorr, kExcludeCommercial}
                   : std::vector<const char*>{kExcludeSize, kExcludeCommercial};
    for (const char* text : items) {
        // Passing the list as parent inserts the item and gives the list ownership; clear()
        // deletes it.
        auto* item = new QListWidgetItem(text, lstICorr);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        // Needed even for an unticked item: Qt draws no check box until a check state is set.
        item->setCheckState(Qt::Unchecked);
    }
    lstICorr->setVisible(evaporator);
}

void FEvapTamsel::ClearSummaries() {
    for (QPlainTextEdit* box : {txtGen, txtSummaryRef, txtSummaryBrine}) box->clear();
    txtFileOut->clear();
}

bool FEvapTamsel::CheckSeriesVSTMin(const std::string& series, float& sngVSTMin) const {
    // The qualified name is required; without it the member would find itself and call itself
    // without end.
    return catalogue::CheckSeriesVSTMin(series, sngVSTMin);
}

void FEvapTamsel::ShowInputSummary() {
    // Must come before the new text is set, as it empties txtGen too, along with the output file
    // box.
    ClearSummaries();
    const auto& h = input_.header;
    const std::string text = "Input file: " + sInputFile + "\r\n" + "Series: " + h[0] + "\r\n" +
                             "NC: " + h[1] + "\r\n" + "Tube material: " + h[2] +
                             "   Phys Prop recalculation: " + h[3] + "  (0=No/1=Yes)" + "\r\n";
    txtGen->setPlainText(Q(text).replace("\r\n", "\n"));
}

bool FEvapTamsel::ExclusionTicked(int item) const {
    if (!boEvap) return false;  // the heat pump's list is hidden: nothing can be ticked
    const QListWidgetItem* i = lstICorr->item(item);
    // item() returns null for a position the list does not have, which counts as not ticked.
    return i != nullptr && i->checkState() == Qt::Checked;
}

EvapCatalogueInputs FEvapTamsel::RunInputs() const {
    EvapCatalogueInputs in;
    in.boEvap = boEvap;
    in.sngPoly = sngPoly;
    in.dpModelIndex = cboDPModel->currentIndex();
    // The positions are those of the evaporator list; for the heat pump all four flags come back
    // false.
    in.excludeSize = ExclusionTicked(0);
    in.excludeLowT = ExclusionTicked(1);
    in.excludeXiCorr = ExclusionTicked(2);
    in.excludeCommercial = ExclusionTicked(3);
    in.findFactors = FindMode();
    in.matchInputTemp = MatchInputMode();
    in.sngTolQ = TolQ();
    in.sngTolDP = TolDP();
    in.input = input_;
    in.productsVersion = g.giProductsVersion;
    in.calcParameters = g.gsngEvapCalcParameters;
    in.customerCodes = evaporator::GetCustomerWarningCodes_E(g.gsEvapCustomerWarnings);
    return in;
}

CatalogueRun FEvapTamsel::RunCatalogue() {
    EvapCatalogueHooks hooks;
    hooks.notify = RunMessages();
    hooks.progress = [this](const std::string& model) { ShowModel(model); };
    hooks.fatal = [this](const std::string& text) { ShowRunNote(text); };
    return RunEvapCatalogue(RunInputs(), objCalcModule, frame::ProductsDatabase(), hooks);
}

ResultFileContent FEvapTamsel::ResultContent() {
    ResultFileContent content = FrameContent();
    content.dataLines = EvapResultLines(tResults, tResultLines, input_);
    // Appended behind whatever FrameContent has already put in the trailer. Of the four exclusions
    // the trailer names two, size and low temperature.
    for (std::string& line : EvapTrailerLines(sngPoly, boEvap, ExclusionTicked(0), ExclusionTicked(1)))
        content.trailer.push_back(std::move(line));
    return content;
}

}  // namespace catalogue
