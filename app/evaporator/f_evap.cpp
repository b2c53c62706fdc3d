/*
 * Builds the evaporator and heat-pump rating window, connects its controls and brings it to its
 * starting state. The constructor runs these three steps in order: the widgets must exist before
 * signals are connected to them, and the lists must be filled before selections are made. Loading
 * goes from the module object through lists, selections and units to the saved defaults, with the
 * loading flag set throughout so that handlers which ask RefreshAllowed hold back. The window also
 * registers itself here for the main menu.
 */
#include "evaporator/f_evap.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "calc/status.h"
#include "evaporator/evaporator_tables.h"
#include "evaporator/f_evap_support.h"
#include "evaporator/job_lines_e.h"
#include "frame/form_controls.h"
#include "frame/form_events.h"
#include "frame/list_routines.h"
#include "frame/message.h"
#include "frame/module_object.h"
#include "frame/program_state.h"
#include "frame/result_list.h"
#include "frame/warning_texts.h"
#include "frame/window_registry.h"
#include "frame/window_routines.h"
#include "rating/notice.h"
#include "rating/secondary_fluid_frame.h"

namespace evaporator {

using namespace window;
using frame::g;

namespace {

// The series the window opens on: the third of the list, or the last of a shorter one.
int StartSeries(int count) {
    // Zero-based: five series give index 2, two give index 1, and an empty list gives -1, which
    // selects nothing.
    return count > 2 ? 2 : count - 1;
}

}  // namespace

FEvap::FEvap(QWidget* parent)
    : rating::RatingWindow({kForm, &EvaporatorResultColumns, kEvaporatorMarginSlot, &EvaporatorJobFormat,
                            "e_default.dat", "e_usadef.dat"},
                           parent) {
    // Each step relies on the one before: wireEvents dereferences the widget pointers, and load
    // fills and selects in the same widgets.
    buildControls();
    wireEvents();
    load();
}

FEvap::~FEvap() = default;

// Widgets are created with a Qt parent that deletes them, so the members are plain pointers and
// must not be deleted by hand. Object names are set as well, so that controls can be found by
// name.
void FEvap::buildControls() {
    auto* root = new QVBoxLayout(this);

    auto* fraProduct = new QGroupBox(this);
    fraProduct->setObjectName("fraProduct");
    auto* product = new QGridLayout(fraProduct);
    cboApp = frame::NewCombo(this, "cboApp");
    cboSeries = frame::NewCombo(this, "cboSeries");
    cboTubeMat = frame::NewCombo(this, "cboTubeMat");
    cboNC = frame::NewCombo(this, "cboNC");
    cboModel = frame::NewCombo(this, "cboModel");
    cboFlow = frame::NewCombo(this, "cboFlow");
    Label16 = frame::NewCaption(this, "Flow", "Label16");
    cboCorr = frame::NewCombo(this, "cboCorr");
    cboNPref = frame::NewCombo(this, "cboNPref");
    cboNPref->setToolTip("No. of passes (refrigerant side): - = default from database");
    labNPref = frame::NewCaption(this, "NPref", "labNPref");
    cboDPModel = frame::NewCombo(this, "cboDPModel");
    cboDPModel->setToolTip(
        "Select model for DPw calculation: - default; BD=Bell-Delaware; WJ=Wills-Johnston");
    labDPModel = frame::NewCaption(this, {}, "labDPModel");
    int row = 0;
    // The application list spans both columns. From here on a caption uses row as it stands and
    // its control uses row++, so the two share a line and the next pair starts below them.
    product->addWidget(cboApp, row++, 0, 1, 2);
    for (auto [caption, combo] :
         std::initializer_list<std::pair<const char*, QComboBox*>>{{"Series", cboSeries},
                                                                   {"Tube Material", cboTubeMat},
                                                                   {"No. of Circuits", cboNC},
                                                                   {"Model", cboModel}}) {
        product->addWidget(frame::NewCaption(this, caption), row, 0);
        product->addWidget(combo, row++, 1);
    }
    product->addWidget(Label16, row, 0);
    product->addWidget(cboFlow, row++, 1);
    // This list has no caption, so column 0 of its row stays empty.
    product->addWidget(cboCorr, row++, 1);
    product->addWidget(labNPref, row, 0);
    product->addWidget(cboNPref, row++, 1);
    product->addWidget(labDPModel, row, 0);
    product->addWidget(cboDPModel, row++, 1);
    lstICorr = new QListWidget(this);
    lstICorr->setObjectName("lstICorr");
    lstICorr->setToolTip(
        QString("Check to exclude the corrective factor vs size and the performance correction vs Te "
                "at low temperature  (< - 5") +
        QChar(0xB0) + "C)");
    lstICorr->setSelectionMode(QAbstractItemView::MultiSelection);
    lstICorr->setMaximumHeight(45);
    product->addWidget(lstICorr, row++, 0, 1, 2);

    // The shared helper creates the secondary-fluid group; only its pointers are copied here, and
    // the index into the options, boxes, units and captions is the same for one quantity.
    const rating::SecondaryFluidFrame brine = rating::NewSecondaryFluidFrame(this);
    QGroupBox* fraBrine = brine.frame;
    cboBrine = brine.fluids;
    optBrine = brine.options;
    txtBrine = brine.boxes;
    LabBrineUnit = brine.units;
    brineCaptions_ = brine.captions;

    const frame::FluidGroup refGroup = frame::NewFluidGroup(this, "fraRef", "cboRef", 3);
    QGroupBox* fraRef = refGroup.frame;
    QGridLayout* ref = refGroup.grid;
    cboRef = refGroup.fluids;
    // Listed by box index, not by label number: Label11 belongs to box 2 and Label13 to box 6.
    // Sorting the names would attach them to the wrong captions.
    const char* captionNames[] = {"Label10", "Label12", "Label11", "Label14",
                                  "Label15", "Label17", "Label13"};
    for (size_t k = 0; k < txtRef.size(); ++k) {
        const int i = static_cast<int>(k);
        txtRef[k] = frame::NewValueBox(this, QString("txtRef%1").arg(i));
        refCaptions_[k] =
            frame::NewCaption(this, k == evaporator::ref::kFouling ? "Fouling * 10000" : "", captionNames[k]);
        LabRefUnit[k] = frame::NewCaption(this, {}, QString("LabRefUnit%1").arg(i));
        // Grid rows start at 1 here, since row 0 is not used for the value boxes.
        ref->addWidget(refCaptions_[k], i + 1, 0);
        ref->addWidget(txtRef[k], i + 1, 1);
        ref->addWidget(LabRefUnit[k], i + 1, 2);
    }
    // Boxes 3 and 4 are the start and mean temperatures, which the window derives from the other
    // values, so the user cannot type in them. Their unit labels are hidden, and SetUnitTags skips
    // them for that reason.
    txtRef[3]->setEnabled(false);
    txtRef[4]->setEnabled(false);
    LabRefUnit[3]->setVisible(false);
    LabRefUnit[4]->setVisible(false);

    fraOil = new QGroupBox(this);
    fraOil->setObjectName("fraOil");
    auto* oil = new QGridLayout(fraOil);
    const char* oilTexts[] = {"Oil mass", "Oil viscosity"};
    for (size_t k = 0; k < txtOil.size(); ++k) {
        const int i = static_cast<int>(k);
        // The oil widgets are children of fraOil, so hiding that group in load hides them too.
        txtOil[k] = frame::NewValueBox(fraOil, QString("txtOil%1").arg(i));
        LabOilUnit[k] = frame::NewCaption(fraOil, {}, QString("LabOilUnit%1").arg(i));
        oil->addWidget(frame::NewCaption(fraOil, oilTexts[i]), i, 0);
        oil->addWidget(txtOil[k], i, 1);
        oil->addWidget(LabOilUnit[k], i, 2);
    }
    chkPoly = new QCheckBox("Use polynomia", this);
    chkPoly->setObjectName("chkPoly");
    chkResult = new QCheckBox("Find Tdew to get the entered capacity", this);
    chkResult->setObjectName("chkResult");
    auto* fraOptions = new QWidget(this);
    auto* opt = new QVBoxLayout(fraOptions);
    opt->addWidget(chkPoly);
    opt->addWidget(chkResult);
    opt->addStretch(1);

    auto* inputs = new QHBoxLayout;
    inputs->addWidget(fraProduct);
    inputs->addWidget(fraBrine);
    // The oil boxes (R&D, evaporators) under the refrigerant's: the window keeps within a 1024 px
    // screen.
    auto* refColumn = new QVBoxLayout;
    refColumn->addWidget(fraRef);
    refColumn->addWidget(fraOil);
    inputs->addLayout(refColumn);
    inputs->addWidget(fraOptions);
    root->addLayout(inputs);

    AddButtonsAndList(this, root, "labCounter", {},
                      {{"cmdHP", "HP", "Change to Condenser (Heat Pump) application"}});
    // HP is the only button described in the call above, so it is the first of ownButtons. Another
    // button placed ahead of it would be taken for cmdHP.
    cmdHP = ownButtons.front();
}

// Choices that influence other lists or labels get a handler of their own, while those that matter
// only to the rating just clear the results, which would no longer match the controls.
void FEvap::wireEvents() {
    events_->enterMovesOn();
    events_->onComboClick(cboApp, [this] { cboApp_Click(); });
    events_->onComboClick(cboSeries, [this] { cboSeries_Click(); });
    events_->onComboClick(cboTubeMat, [this] { cboTubeMat_Click(); });
    // The number of circuits shares the tube material's handler, so a change to that handler
    // affects both lists.
    events_->onComboClick(cboNC, [this] { cboTubeMat_Click(); });
    events_->onComboClick(cboModel, [this] { cboModel_Click(); });
    events_->onComboClick(cboRef, [this] { cboRef_Click(); });
    events_->onComboClick(cboBrine, [this] { cboBrine_Click(); });
    events_->onComboClick(cboCorr, [this] { cboCorr_Click(); });
    events_->onComboClick(cboDPModel, [this] { ClearResults(); });
    events_->onComboClick(cboFlow, [this] { SelectionChanged(); });
    events_->onComboClick(cboNPref, [this] { SelectionChanged(); });
    events_->onCheckClick(chkPoly, [this] { ClearResults(); });
    events_->onCheckClick(chkResult, [this] { ClearResults(); });
    connect(lstICorr, &QListWidget::itemSelectionChanged, &handlers_, [this] { ClearResults(); });
    for (size_t k = 0; k < txtBrine.size(); ++k) {
        const int i = static_cast<int>(k);
        connect(optBrine[k], &QRadioButton::clicked, this, [this, i] { optBrine_Click(i); });
        connect(txtBrine[k], &QLineEdit::textChanged, this, [this, i] { txtBrine_Change(i); });
    }
    for (BoxGroup group : {BoxGroup::Ref, BoxGroup::Oil})
        for (QLineEdit* box : Controls(group))
            connect(box, &QLineEdit::textChanged, &handlers_, [this] {
                // A unit change rewrites the texts without changing the quantities behind them, so
                // results are kept while the flag is set. Without this test, switching units would
                // empty the result list.
                if (!mboUpdatingUnits) ClearResults();
            });
    for (BoxGroup group : kBoxGroups) {
        const auto controls = Controls(group);
        for (size_t k = 0; k < controls.size(); ++k) {
            const int i = static_cast<int>(k);
            // The definition is fetched when the event occurs, not stored here, because it depends
            // on the application and secondary fluid chosen at that moment. The group and index
            // are captured by value, since the loop variables are gone by then.
            WireValueBox(
                controls[k], [this, group, i] { return Validate(group, i); },
                [this, group, i] { return ValueBoxNow(group, i).definition; },
                [this, group, i] { LostFocus(group, i); });
        }
    }
    WireButtons();
    connect(cmdHP, &QPushButton::clicked, &handlers_,
            [this] { frame::Guarded("cmdHP_Click", kForm, [this] { cmdHP_Click(); }); });
}

// Brings the window to its starting state. An exception is reported and not passed on, so the
// constructor still completes and the window keeps what was set up before the failure.
void FEvap::load() {
    mboLoading = true;
    mboImporting = false;
    try {
        // 13700 x 7250 twips.  Without its module object the window stays usable; every module
        // call then refuses with the creation message.
        LoadFrame(913, 483, "libmeridel.so", "cSTEvapInside", "Load", "PhysProp path Set: ");
        events_->setChecked(chkPoly, false);
        // Items are added before an index is set, as an index beyond the end of a combo box cannot
        // be selected. The same order holds for the lists below.
        for (const char* item : {"-", "BD", "WJ"}) cboDPModel->addItem(item);
        events_->setComboIndex(cboDPModel, 0);
        for (const char* item : {"Evaporator", "Condenser (Heat Pump)"}) cboApp->addItem(item);
        events_->setComboIndex(cboApp, 0);
        frame::FillFlowCombo(cboFlow);
        events_->setComboIndex(cboFlow, 0);
        FillSeriesCombo();
        // The series is selected before the tube materials, refrigerants and models are filled in.
        events_->setComboIndex(cboSeries, StartSeries(cboSeries->count()));
        FillTubeMaterialCombo();
        // With no materials loaded the index is -1, which leaves the combo box without a
        // selection.
        events_->setComboIndex(cboTubeMat, cboTubeMat->count() > 0 ? 0 : -1);
        for (const char* item : {"1", "2", "3", "4"}) cboNC->addItem(item);
        events_->setComboIndex(cboNC, 0);
        ClearBrineBoxes();
        ClearRefBoxes();
        frame::FillFluidCombo(cboRef, g.gtEvapRefrigerants, -1);
        ShowSeriesRefrigerants();
        frame::FillFluidCombo(cboBrine, g.gtEvapBrines, -1);
        // Water is looked up by its text because its position depends on the loaded fluid list.
        events_->setComboIndex(cboBrine, frame::FindComboItem(cboBrine, "Water"));
        events_->setChecked(chkResult, true);
        frame::FillCorrectionCombo(cboCorr, "FEvap_Load");
        events_->setComboIndex(cboCorr, 1);
        // Comes after the series, tube material, circuits and refrigerants have been set, so the
        // model list starts from a complete set of choices.
        RefreshComboModels();
        frame::FillRefPassesCombo(cboNPref);
        events_->setComboIndex(cboNPref, 0);
        InitListHeader();
        // No user-defined fluid has been entered yet.
        values_.tOtherFluid.boOK = false;
        SetFixedDefaults();
        LabCounter->setVisible(false);
        // Outside the R&D version these controls are hidden but still hold the selections made
        // above, such as index 0 for flow and passes and index 1 for the correction. A new default
        // given there therefore applies to users who cannot see it.
        for (QWidget* w : std::initializer_list<QWidget*>{
                 labNPref, cboNPref, lstICorr, cboDPModel, labDPModel, cboFlow, Label16, cboCorr,
                 refCaptions_[6], txtRef[6], LabRefUnit[6], cmdSave, fraOil})
            w->setVisible(g.gboRnDVersion);
        // Both option boxes are hidden in either version, so the user cannot change the states set
        // above: polynomials off, the search for Tdew on.
        chkPoly->setVisible(false);
        chkResult->setVisible(false);
        chkResult->setEnabled(true);
        mboCalculated = false;
        SetUnitTags();
        // The boxes are redrawn from the kept values, so there is no earlier unit column to
        // convert from and -1 is passed.
        UpdateUnits(-1, g.giUnitSystem);
        mboUpdatingUnits = false;
        msLastFolder = g.gsAppPath + "jobs/";
        // The defaults are read as an import: with this flag set RefreshAllowed answers true
        // although loading is still in progress, so dependent lists can follow the values read.
        mboImporting = true;
        LoadDefaults();
        mboImporting = false;
    } catch (const std::exception&) {
        frame::ReportError(basic::currentErrorInfo(), "Load", kForm);
    }
    // Placed after the handler so that a failed load also ends the loading state; otherwise
    // RefreshAllowed would go on refusing refreshes.
    mboLoading = false;
}

// Writes each box's unit tag, as text, to the box and to its unit label, so that both carry the
// same one. The descriptions are taken once, for the application and fluid selected at the time of
// the call.
void FEvap::SetUnitTags() {
    const EvaporatorValueBoxes boxes = ValueBoxesNow();
    auto tag = [](QWidget* widget, const EvapValueBox& box) {
        widget->setProperty("Tag", QString::number(box.unitTag));
    };
    for (size_t k = 0; k < txtBrine.size(); ++k) {
        tag(txtBrine[k], boxes.brine[k]);
        tag(LabBrineUnit[k], boxes.brine[k]);
    }
    for (size_t k = 0; k < txtRef.size(); ++k) {
        tag(txtRef[k], boxes.ref[k]);
        if (k != ref::kTstart && k != ref::kTmean) tag(LabRefUnit[k], boxes.ref[k]);  // hidden labels
    }
    for (size_t k = 0; k < txtOil.size(); ++k) {
        tag(txtOil[k], boxes.oil[k]);
        tag(LabOilUnit[k], boxes.oil[k]);
    }
}

void RegisterEvaporatorWindows() {
    // Only a factory is registered, so no window is built at this point; the one it creates has no
    // parent yet.
    frame::RegisterWindow("mnuApplicationEvapRating", {[] { return new FEvap(); }, false});
}

}  // namespace evaporator
