// FDesup: building the window, its load, the unit change and its menu items.
#include "desuperheater/f_desup.h"
#include "desuperheater/f_desup_parts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "condenser/condenser_tables.h"
#include "desuperheater/desup_tables.h"
#include "desuperheater/f_desup_validation.h"
#include "desuperheater/job_lines_d.h"
#include "desuperheater/model_inputs_d.h"
#include "frame/entry_validation.h"
#include "frame/form_controls.h"
#include "frame/form_events.h"
#include "frame/list_routines.h"
#include "frame/message.h"
#include "frame/module_object.h"
#include "frame/program_state.h"
#include "frame/result_list.h"
#include "frame/window_registry.h"
#include "frame/window_routines.h"
#include "rating/box_entry.h"
#include "rating/kept_value_boxes.h"
#include "rating/value_boxes.h"

namespace desuperheater {

using namespace fdesup;

// The frame gets DesupResultColumns as a function, not as a finished list. The three steps depend
// on their order: wireEvents connects controls that buildControls has created, and load fills
// those same controls with the handlers already in place.
FDesup::FDesup(QWidget* parent)
    : rating::RatingWindow({kForm, &DesupResultColumns, condenser::kCondenserMarginSlot, &DesupJobFormat,
                            "d_default.dat", "d_usadef.dat"},
                           parent) {
    buildControls();
    wireEvents();
    load();
}

// Defined here although defaulted, so that the members are destroyed in this source file and not
// in each file that includes the header.
FDesup::~FDesup() = default;

// Creates the controls and lays them out, without filling a list or setting a value; load does
// that. The indices of the txtBrine and txtRef arrays fixed here are the ones BrineBox, RefBox and
// the job lines use, so moving a caption means moving its meaning everywhere.
void FDesup::buildControls() {
    auto* root = new QVBoxLayout(this);

    // Passes, series and model.
    auto* fraProduct = new QGroupBox(this);
    fraProduct->setObjectName("fraProduct");
    auto* product = new QGridLayout(fraProduct);
    cboConfiguration = frame::NewCombo(this, "cboConfiguration");
    cboFlow = frame::NewCombo(this, "cboFlow");
    labFlow = frame::NewCaption(this, "Flow", "labFlow");
    cboTubeMat = frame::NewCombo(this, "cboTubeMat");
    cboSeries = frame::NewCombo(this, "cboSeries");
    cboQRange = frame::NewCombo(this, "cboQRange");
    // The user cannot open this list: its entry follows the chosen series in cboSeries_Click, and
    // its texts are rebuilt on a unit change.
    cboQRange->setEnabled(false);
    cboModel = frame::NewCombo(this, "cboModel");
    cboCorr = frame::NewCombo(this, "cboCorr");
    labCorr = frame::NewCaption(this, {}, "labCorr");
    int row = 0;
    product->addWidget(frame::NewCaption(this, "Passes no. (tube side)"), row, 0);
    product->addWidget(cboConfiguration, row++, 1);
    product->addWidget(labFlow, row, 0);
    product->addWidget(cboFlow, row++, 1);
    product->addWidget(frame::NewCaption(this, "Tube Material"), row, 0);
    product->addWidget(cboTubeMat, row++, 1);
    product->addWidget(frame::NewCaption(this, "Series"), row, 0);
    product->addWidget(cboSeries, row++, 1);
    product->addWidget(frame::NewCaption(this, "Nom. Capacity"), row, 0);
    product->addWidget(cboQRange, row++, 1);
    product->addWidget(frame::NewCaption(this, "Model"), row, 0);
    product->addWidget(cboModel, row++, 1);
    product->addWidget(labCorr, row, 0);
    product->addWidget(cboCorr, row++, 1);
    fraNozzle = new QGroupBox("Ref Nozzles", this);
    fraNozzle->setObjectName("fraNozzle");
    auto* noz = new QGridLayout(fraNozzle);
    txtDin = frame::NewValueBox(fraNozzle, "txtDin");
    txtDout = frame::NewValueBox(fraNozzle, "txtDout");
    txtNConn = frame::NewValueBox(fraNozzle, "txtNConn");
    noz->addWidget(frame::NewCaption(fraNozzle, "D in (mm)"), 0, 0);
    noz->addWidget(txtDin, 0, 1);
    noz->addWidget(frame::NewCaption(fraNozzle, "D out (mm)"), 1, 0);
    noz->addWidget(txtDout, 1, 1);
    noz->addWidget(frame::NewCaption(fraNozzle, "No."), 1, 2);
    noz->addWidget(txtNConn, 1, 3);
    // The nozzle group spans both columns of the grid, and it is kept as a member because load
    // shows or hides it as a whole.
    product->addWidget(fraNozzle, row++, 0, 1, 2);

    // Secondary fluid (blue) and refrigerant (red).
    const frame::FluidGroup brineGroup = frame::NewFluidGroup(this, "fraBrine", "cboBrine", 3);
    QGroupBox* fraBrine = brineGroup.frame;
    QGridLayout* brine = brineGroup.grid;
    cboBrine = brineGroup.fluids;
    frame::ColourClosedList(cboBrine, Qt::blue, Qt::white);
    const char* brineCaptions[6] = {"Capacity",           "Conc.",           "Flow rate", "Inlet Temperature",
                                    "Outlet Temperature", "Fouling  * 10000"};
    const frame::FluidGroup refGroup = frame::NewFluidGroup(this, "fraRef", "cboRef", 3);
    QGroupBox* fraRef = refGroup.frame;
    QGridLayout* ref = refGroup.grid;
    cboRef = refGroup.fluids;
    frame::ColourClosedList(cboRef, Qt::red, Qt::white);
    const char* refCaptions[6] = {"Inlet vapor Pressure", "Cond.Temp. (DEW)", "Vapor inlet Temp.",
                                  "Vapor outlet Temp.",   "Mass flow rate",   "Fouling * 10000"};
    // Box i goes into grid row i + 1, so the fouling box, i = 5, lands in row 6 and row 0 is not
    // used by this loop. Both fluids have six boxes, which lets one loop build the two groups.
    for (int i = 0; i < 6; ++i) {
        const size_t k = static_cast<size_t>(i);
        txtBrine[k] = frame::NewValueBox(this, QString("txtBrine%1").arg(i));
        LabBrineUnit[k] = frame::NewCaption(this, {}, QString("LabBrineUnit%1").arg(i));
        brine->addWidget(frame::NewCaption(this, brineCaptions[i]), i + 1, 0);
        brine->addWidget(txtBrine[k], i + 1, 1);
        brine->addWidget(LabBrineUnit[k], i + 1, 2);
        txtRef[k] = frame::NewValueBox(this, QString("txtRef%1").arg(i));
        LabRefUnit[k] = frame::NewCaption(this, {}, QString("LabRefUnit%1").arg(i));
        QLabel* caption = frame::NewCaption(this, refCaptions[i]);
        // Of the captions made in this loop, this is the one kept in a member: load has to hide it
        // together with txtRef[5] and its unit label.
        if (i == 5) {
            labRefFouling = caption;
            labRefFouling->setObjectName("labRefFouling");
        }
        ref->addWidget(caption, i + 1, 0);
        ref->addWidget(txtRef[k], i + 1, 1);
        ref->addWidget(LabRefUnit[k], i + 1, 2);
    }
    txtBrine[0]->setStyleSheet("QLineEdit { background-color: rgb(255, 255, 192); }");
    txtRef[1]->setEnabled(false);  // computed from the inlet pressure

    auto* inputs = new QHBoxLayout;
    inputs->addWidget(fraProduct);
    inputs->addWidget(fraBrine);
    inputs->addWidget(fraRef);
    root->addLayout(inputs);

    // Buttons and the result list; Calculate and Warnings have no tool tips here.
    AddButtonsAndList(this, root, "LabCounter", rating::RunButtonTips{{}, {}});
}

// Connects the controls to their handlers. The box definitions are passed as functions, so
// BrineBox(i) is asked anew at each check and follows the fluid chosen at that moment. The loop
// index is captured by value, since the handlers run long after the loop has ended.
void FDesup::wireEvents() {
    events_->enterMovesOn();
    events_->onComboClick(cboConfiguration, [this] { cboConfiguration_Click(); });
    events_->onComboClick(cboFlow, [this] { ClearResults(); });
    events_->onComboClick(cboTubeMat, [this] { cboTubeMat_Click(); });
    events_->onComboClick(cboSeries, [this] { cboSeries_Click(); });
    events_->onComboClick(cboModel, [this] { cboModel_Click(); });
    events_->onComboClick(cboRef, [this] { cboRef_Click(); });
    events_->onComboClick(cboBrine, [this] { cboBrine_Click(); });
    events_->onComboClick(cboCorr, [this] { cboCorr_Click(); });
    for (int i = 0; i < 6; ++i) {
        const size_t k = static_cast<size_t>(i);
        // textChanged also fires when the program sets a text, not just when the user types. That
        // is why the change handlers test the calculating and unit-update flags before they drop
        // the results. The context object handlers_ ends these connections when it is destroyed.
        connect(txtBrine[k], &QLineEdit::textChanged, &handlers_, [this, i] { txtBrine_Change(i); });
        connect(txtRef[k], &QLineEdit::textChanged, &handlers_, [this, i] { txtRef_Change(i); });
        WireValueBox(
            txtBrine[k], [this, i] { return txtBrine_Validate(i); },
            [this, i] { return BrineBox(i).definition; }, [this, i] { txtBrine_LostFocus(i); });
        WireValueBox(
            txtRef[k], [this, i] { return txtRef_Validate(i); }, [this, i] { return RefBox(i).definition; },
            [this, i] { txtRef_LostFocus(i); });
    }
    // The nozzle boxes have no entry in values_ and no lost-focus step here; a change of their
    // text just makes the listed results stale.
    for (QLineEdit* box : {txtDin, txtDout, txtNConn})
        connect(box, &QLineEdit::textChanged, &handlers_, [this] { ClearResults(); });
    WireButtons();
}

// Fills the lists and presets with mboLoading set, so that the choice handlers stop before they
// query the catalogue for a half-filled window. Once the flag is off, one call of
// cboConfiguration_Click fills the dependent lists, and the default inputs come last.
void FDesup::load() {
    mboLoading = true;
    mboImporting = false;
    frame::Guarded("Form_Load", kForm, [this] {
        // 12900 x 7050 twips.  A module that cannot be created has shown its box; the load ends
        // there.
        if (!LoadFrame(860, 470, "libfolquin.so", "cSTCondOutside", "Form_Load", {})) return;
        ClearBrineBoxes();
        ClearRefrigerantBoxes();
        cboQRange->clear();
        for (const std::string& item : PassesItems_D()) cboConfiguration->addItem(Q(item));
        events_->setComboIndex(cboConfiguration, 0);
        // Needs sConfigCode, which the passes choice has just set. With mboLoading on it leaves
        // the dew temperature alone, as no refrigerant has been chosen yet.
        SetFixedDefaults(sConfigCode);
        frame::FillFlowCombo(cboFlow);
        events_->setComboIndex(cboFlow, 0);
        frame::FillFluidCombo(cboRef, g.gtDesupRefrigerants, -1);
        // A refrigerant that is not in the list gives -1, which max turns into 0, so the first
        // entry is chosen instead of none.
        events_->setComboIndex(cboRef, std::max<int>(0, frame::FindComboItem(cboRef, "R407C")));
        frame::FillFluidCombo(cboBrine, g.gtDesupBrines, -1);
        events_->setComboIndex(cboBrine, frame::FindComboItem(cboBrine, "Water"));
        frame::FillCorrectionCombo(cboCorr, "FDesup_Load");
        // Entry 1 opens no dialog; cboCorr_Click asks for a reference refrigerant at entry 3
        // alone.
        events_->setComboIndex(cboCorr, 1);
        InitListHeader();
        msLastFolder = g.gsAppPath + "jobs/";
        tUserFluid.boOK = false;
        LabCounter->setVisible(false);
        // Outside the R&D version these controls are hidden but still exist and keep their
        // selections, so code that reads cboFlow or cboCorr needs no special case.
        for (QWidget* w : std::initializer_list<QWidget*>{cboCorr, labCorr, cboFlow, labFlow, labRefFouling,
                                                          txtRef[5], LabRefUnit[5], cmdSave})
            w->setVisible(g.gboRnDVersion);
        // Must be cleared before the cboConfiguration_Click below. With the flag still set, that
        // handler would return after reading the passes code, and the material, series and model
        // lists would stay empty.
        mboLoading = false;
        fraNozzle->setVisible(g.gboRnDVersion);
        cboConfiguration_Click();
        mboCalculated = false;
        SetUnitTags();
        UpdateUnits(-1, g.giUnitSystem);
        mboUpdatingUnits = false;
        LoadDefaults();
    });
}

// Gives each value box and its unit label the same unit tag, stored as text. The brine tags come
// from BrineBox and so from the selected fluid, which is why load calls this after the fluid lists
// are filled.
void FDesup::SetUnitTags() {
    for (int i = 0; i < 6; ++i) {
        const size_t k = static_cast<size_t>(i);
        const QString brineTag = QString::number(BrineBox(i).unitTag);
        const QString refTag = QString::number(RefBox(i).unitTag);
        txtBrine[k]->setProperty("Tag", brineTag);
        LabBrineUnit[k]->setProperty("Tag", brineTag);
        txtRef[k]->setProperty("Tag", refTag);
        LabRefUnit[k]->setProperty("Tag", refTag);
    }
}

// The capacity list and the value boxes are both rewritten in the new units. The source column is
// passed as -1 because neither is converted from what is on screen: the list is rebuilt from
// sQRangeList and the boxes from values_.
void FDesup::RefreshUnits(int16_t iTo) {
    FillCapacityRangeCombo(-1, iTo);
    ConvertDisplayedValues(-1, iTo);
}

// The old unit column is ignored, since the texts are made from the kept values. A preset inlet
// pressure of 2000000 stays 2000000 in values_ however often the units change, so rounding in the
// display does not add up.
void FDesup::ConvertDisplayedValues(int16_t, int16_t toColumn) {
    rating::ShowKeptValues(
        txtBrine, [this](int i) { return BrineBox(i); }, values_, toColumn, miUnitError);
    rating::ShowKeptValues(txtRef, RefValueBox_D, values_, toColumn, miUnitError);
}

// The lambdas create a window when they are called, not at registration, and give it no parent.
void RegisterDesupWindows() {
    frame::RegisterWindow("mnuApplicationDesupRating", {[] { return new FDesup(); }, false});
    frame::RegisterWindow("mnuApplicationDesupValidation", {[] { return new FDesupValidation(); }, true});
}

}  // namespace desuperheater
