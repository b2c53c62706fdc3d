// The condenser window: its controls built and wired, the load, the presets and the unit change.
#include "condenser/f_cond.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

#include "basic/number_text.h"
#include "basic/rounding.h"
#include "calc/status.h"
#include "condenser/check_values.h"
#include "condenser/combo_fillers.h"
#include "condenser/condenser_queries.h"
#include "condenser/condenser_run.h"
#include "condenser/condenser_tables.h"
#include "condenser/f_cond_parts.h"
#include "condenser/input_checks.h"
#include "condenser/job_lines.h"
#include "condenser/model_inputs.h"
#include "frame/db_routines.h"
#include "frame/entry_validation.h"
#include "frame/form_controls.h"
#include "frame/form_events.h"
#include "frame/list_routines.h"
#include "frame/message.h"
#include "frame/module_object.h"
#include "frame/number_format.h"
#include "frame/product_rules.h"
#include "frame/program_state.h"
#include "frame/quantity_codes.h"
#include "frame/result_list.h"
#include "frame/result_ordering.h"
#include "frame/ui_sink.h"
#include "frame/unit_conversion.h"
#include "frame/warning_texts.h"
#include "frame/window_registry.h"
#include "frame/window_routines.h"
#include "rating/box_entry.h"
#include "rating/capacity_range.h"
#include "rating/design_temperature.h"
#include "rating/fouling_advice.h"
#include "rating/kept_value_boxes.h"
#include "rating/notice.h"
#include "rating/secondary_fluid_frame.h"
#include "rating/series_run.h"
#include "rating/warning_filter.h"

namespace condenser {

using namespace fcond;

using frame::NewButton;
using frame::NewCaption;
using frame::NewCombo;
using frame::NewValueBox;

// The order is fixed: wiring needs the controls to exist, and the load selects entries through the
// event object, so it comes after both. The base class receives the window's name, its column
// table, margin slot, job format and the names of its two default files.
FCond::FCond(QWidget* parent)
    : rating::RatingWindow({kForm, &CondenserResultColumns, kCondenserMarginSlot, &CondenserJobFormat,
                            "c_default.dat", "c_usadef.dat"},
                           parent) {
    buildControls();
    wireEvents();
    load();
}

FCond::~FCond() = default;

// Creates the controls and their layout only; the lists are filled and the starting values set
// later by load. The pointers go into members because the wiring, the presets and the unit change
// reach the controls through them.
void FCond::buildControls() {
    auto* root = new QVBoxLayout(this);

    // Configuration, series and model.
    auto* fraProduct = new QGroupBox(this);
    fraProduct->setObjectName("fraProduct");
    auto* product = new QGridLayout(fraProduct);
    cboConfiguration = NewCombo(this, "cboConfiguration");
    cboFlow = NewCombo(this, "cboFlow");
    cboTubeMat = NewCombo(this, "cboTubeMat");
    cboSeries = NewCombo(this, "cboSeries");
    cboQRange = NewCombo(this, "cboQRange");
    cboQRange->setEnabled(false);
    cboModel = NewCombo(this, "cboModel");
    cboCorr = NewCombo(this, "cboCorr");
    labCorr = NewCaption(this, {}, "labCorr");
    Label16 = NewCaption(this, "Flow", "Label16");
    int row = 0;
    // A caption and its box share a grid row, and row is advanced in the statement that adds the
    // box. A new pair must follow the same pattern, or the pairs after it overlap.
    product->addWidget(NewCaption(this, "Passes no. (tube side)"), row, 0);
    product->addWidget(cboConfiguration, row++, 1);
    product->addWidget(Label16, row, 0);
    product->addWidget(cboFlow, row++, 1);
    product->addWidget(NewCaption(this, "Tube Material"), row, 0);
    product->addWidget(cboTubeMat, row++, 1);
    product->addWidget(NewCaption(this, "Series"), row, 0);
    product->addWidget(cboSeries, row++, 1);
    product->addWidget(NewCaption(this, "Nom. Capacity"), row, 0);
    product->addWidget(cboQRange, row++, 1);
    product->addWidget(NewCaption(this, "Model"), row, 0);
    product->addWidget(cboModel, row++, 1);
    product->addWidget(labCorr, row, 0);
    product->addWidget(cboCorr, row++, 1);

    // Secondary fluid.
    const rating::SecondaryFluidFrame brine = rating::NewSecondaryFluidFrame(this);
    QGroupBox* fraBrine = brine.frame;
    // The secondary-fluid frame is built by a shared routine. Its controls are copied into members
    // so that the window's handlers can address them by index.
    cboBrine = brine.fluids;
    optBrine = brine.options;
    txtBrine = brine.boxes;
    LabBrineUnit = brine.units;

    // Refrigerant.
    const frame::FluidGroup refGroup = frame::NewFluidGroup(this, "fraRef", "cboRef", 3);
    QGroupBox* fraRef = refGroup.frame;
    QGridLayout* ref = refGroup.grid;
    cboRef = refGroup.fluids;
    // The position of a caption is the index of its value box in txtRef, and wiring, presets and
    // unit tags use the same index. Reordering this list alone would put captions beside the wrong
    // boxes.
    const char* refCaptions[6] = {"Inlet Vapor Temp.", "Cond.Temp. (DEW)", "Subcooling DT",
                                  "Fouling * 10000",   "Tbubble",          "Tmean"};
    for (int i = 0; i < 6; ++i) {
        const size_t k = static_cast<size_t>(i);
        txtRef[k] = NewValueBox(this, QString("txtRef%1").arg(i));
        QLabel* caption = NewCaption(this, refCaptions[i]);
        // The fouling caption is kept as a member because load hides it together with its box and
        // unit label outside R&D mode.
        if (i == 3) {
            Label13 = caption;
            Label13->setObjectName("Label13");
        }
        ref->addWidget(caption, i + 1, 0);
        ref->addWidget(txtRef[k], i + 1, 1);
        // Only boxes 0 to 3 have a unit label, so LabRefUnit must not be used for indexes 4 and 5.
        // SetUnitTags observes the same limit.
        if (i < 4) {
            LabRefUnit[k] = NewCaption(this, {}, QString("LabRefUnit%1").arg(i));
            ref->addWidget(LabRefUnit[k], i + 1, 2);
        }
    }
    // The bubble and mean temperatures are shown for information and cannot be typed in.
    txtRef[4]->setEnabled(false);
    txtRef[5]->setEnabled(false);

    // Options and nozzles (R&D boxes): the check boxes beside the nozzle frame.
    auto* fraOptions = new QWidget(this);
    auto* opt = new QHBoxLayout(fraOptions);
    auto* checks = new QVBoxLayout;
    chkPhysProp = new QCheckBox("Recalculate refr. physical properties", this);
    chkPhysProp->setObjectName("chkPhysProp");
    chkSubc = new QCheckBox("Subcooling treated", this);
    chkSubc->setObjectName("chkSubc");
    chkSuph = new QCheckBox("Superheating treated", this);
    chkSuph->setObjectName("chkSuph");
    chkResult = new QCheckBox("Find Tdew to get the entered capacity", this);
    chkResult->setObjectName("chkResult");
    for (QCheckBox* c : {chkPhysProp, chkSubc, chkSuph, chkResult}) checks->addWidget(c);
    checks->addStretch(1);
    opt->addLayout(checks);
    fraNozzle = new QGroupBox("Ref Nozzles", this);
    fraNozzle->setObjectName("fraNozzle");
    auto* noz = new QGridLayout(fraNozzle);
    // The nozzle controls are children of the group box, so hiding the group in load hides them
    // with it.
    chkRefNoz = new QCheckBox("Customize nozzles", fraNozzle);
    chkRefNoz->setObjectName("chkRefNoz");
    txtDin = NewValueBox(fraNozzle, "txtDin");
    txtNConnIn = NewValueBox(fraNozzle, "txtNConnIn");
    txtDout = NewValueBox(fraNozzle, "txtDout");
    txtNConnOut = NewValueBox(fraNozzle, "txtNConnOut");
    // Spans the four columns that the two rows below fill with caption, diameter, caption and
    // number.
    noz->addWidget(chkRefNoz, 0, 0, 1, 4);
    noz->addWidget(NewCaption(fraNozzle, "D in (mm)"), 1, 0);
    noz->addWidget(txtDin, 1, 1);
    noz->addWidget(NewCaption(fraNozzle, "No."), 1, 2);
    noz->addWidget(txtNConnIn, 1, 3);
    noz->addWidget(NewCaption(fraNozzle, "D out (mm)"), 2, 0);
    noz->addWidget(txtDout, 2, 1);
    noz->addWidget(NewCaption(fraNozzle, "No."), 2, 2);
    noz->addWidget(txtNConnOut, 2, 3);
    opt->addWidget(fraNozzle, 0, Qt::AlignTop);
    opt->addStretch(1);

    auto* inputs = new QHBoxLayout;
    inputs->addWidget(fraProduct);
    inputs->addWidget(fraBrine);
    inputs->addWidget(fraRef);
    root->addLayout(inputs);
    // In R&D mode the options take a row under the inputs, so that the window keeps within a
    // 1024 px screen; outside it their boxes are hidden and the column beside the inputs stays.
    if (g.gboRnDVersion)
        root->addWidget(fraOptions);
    else
        inputs->addWidget(fraOptions);

    // Called last, so that the buttons and the list are added after the input rows in the root
    // layout.
    AddButtonsAndList(this, root, "LabCounter");
}

// Connects the controls to their handlers. Choices that other inputs depend on have a handler of
// their own, while a change that merely makes the shown results outdated goes straight to
// ClearResults.
void FCond::wireEvents() {
    events_->enterMovesOn();
    events_->onComboClick(cboConfiguration, [this] { cboConfiguration_Click(); });
    events_->onComboClick(cboBrine, [this] { cboBrine_Click(); });
    events_->onComboClick(cboTubeMat, [this] { cboTubeMat_Click(); });
    events_->onComboClick(cboSeries, [this] { cboSeries_Click(); });
    events_->onComboClick(cboModel, [this] { cboModel_Click(); });
    events_->onComboClick(cboRef, [this] { cboRef_Click(); });
    events_->onComboClick(cboCorr, [this] { cboCorr_Click(); });
    // The flow direction changes no other input here, but results rated for the former direction
    // no longer apply.
    events_->onComboClick(cboFlow, [this] { ClearResults(); });
    for (QCheckBox* c : {chkPhysProp, chkResult, chkSubc, chkSuph})
        events_->onCheckClick(c, [this] { ClearResults(); });
    events_->onCheckClick(
        chkRefNoz, [this] { frame::Guarded("chkRefNoz_Click", kForm, [this] { chkRefNoz_Click(); }); });
    // The lambdas take i by value because they run long after this loop has ended; a reference to
    // the counter would be left dangling.
    for (int i = 0; i < 6; ++i) {
        const size_t k = static_cast<size_t>(i);
        // handlers_ is the context object of the connection, so Qt drops the connection when that
        // object is destroyed and the lambda cannot run with a window that is gone.
        connect(optBrine[k], &QRadioButton::clicked, &handlers_,
                [this, i] { frame::Guarded("optBrine_Click", kForm, [this, i] { optBrine_Click(i); }); });
        connect(txtBrine[k], &QLineEdit::textChanged, &handlers_,
                [this, i] { frame::Guarded("txtBrine_Change", kForm, [this, i] { txtBrine_Change(i); }); });
        connect(txtRef[k], &QLineEdit::textChanged, &handlers_,
                [this, i] { frame::Guarded("txtRef_Change", kForm, [this, i] { txtRef_Change(i); }); });
        // The definition is requested through a callback and not stored, so a secondary-fluid box
        // is described as it stands at the moment of the call. The refrigerant boxes below need
        // only their index, which is why their lambda does not capture the window.
        WireValueBox(
            txtBrine[k], [this, i] { return txtBrine_Validate(i); },
            [this, i] { return BrineValueBoxNow(i).definition; }, [this, i] { txtBrine_LostFocus(i); });
        WireValueBox(
            txtRef[k], [this, i] { return txtRef_Validate(i); }, [i] { return RefValueBox(i).definition; },
            [this, i] { txtRef_LostFocus(i); });
    }
    // The nozzle boxes get no validation or unit callbacks here; an edit simply discards the
    // results.
    for (QLineEdit* box : {txtDin, txtDout, txtNConnIn, txtNConnOut})
        connect(box, &QLineEdit::textChanged, &handlers_, [this] { ClearResults(); });
    WireButtons();
}

// ---------------------------------------------------------------------------------------------
// Load

void FCond::load() {
    // Stays set while the lists are filled and the first entries are selected, so that code can
    // tell these changes from a user's. SetFixedDefaults, for one, leaves out the mean temperature
    // meanwhile.
    mboLoading = true;
    mboImporting = false;
    try {
        // 13050 x 7250 twips.  A module that cannot be created has shown its box; the load ends
        // there.
        if (!LoadFrame(870, 483, "libfolquin.so", "cSTCondOutside", "Load", "PPWF_")) return;
        ClearBrineBoxes();
        ClearRefBoxes();
        cboQRange->clear();
        for (const std::string& item : PassesItems()) cboConfiguration->addItem(Q(item));
        // Selected through the event object, as elsewhere in this method, and not directly on the
        // combo box. Index 1 is the second entry of the passes list, which therefore has to be
        // filled first.
        events_->setComboIndex(cboConfiguration, 1);
        SetFixedDefaults(msCfgCode);
        frame::FillFlowCombo(cboFlow);
        events_->setComboIndex(cboFlow, 0);
        frame::WriteLog("FCond_Load", "done FillComboFlow");
        frame::FillFluidCombo(cboRef, g.gtCondRefrigerants, -1);
        frame::WriteLog("FCond_Load", "done FillComboFluidsRef");
        // Looked up by text because the position of a fluid depends on the list loaded into the
        // program state. The secondary fluid is found in the same way.
        events_->setComboIndex(cboRef, frame::FindComboItem(cboRef, "R134a"));
        frame::FillFluidCombo(cboBrine, g.gtCondBrines, -1);
        frame::WriteLog("FCond_Load", "done FillComboFluidsBrine");
        events_->setComboIndex(cboBrine, frame::FindComboItem(cboBrine, "Water"));
        SetCalculationFlags();
        frame::WriteLog("FCond_Load", "done SetCalculationFlags");
        frame::FillCorrectionCombo(cboCorr, "FCond_Load");
        events_->setComboIndex(cboCorr, 1);
        InitListHeader();
        msLastFolder = g.gsAppPath + "jobs/";
        mtOtherFluid.boOK = false;
        LabCounter->setVisible(false);
        // These controls are shown in R&D mode only. Outside it they keep the values set above, so
        // a hidden fouling box or check box still holds a defined value.
        for (QWidget* w :
             std::initializer_list<QWidget*>{cboCorr, labCorr, chkSuph, chkSubc, chkPhysProp, cboFlow,
                                             Label16, Label13, txtRef[3], LabRefUnit[3], cmdSave})
            w->setVisible(g.gboRnDVersion);
        // Lowered before the handler is called directly, so that the configuration is applied once
        // as a normal choice, with the lists already filled.
        mboLoading = false;
        cboConfiguration_Click();
        chkResult->setEnabled(true);
        // The option needs both the R&D version and development mode, unlike the controls in the
        // loop above, which need the first alone.
        chkResult->setVisible(g.gboRnDVersion && g.gboDevelopmentMode);
        fraNozzle->setVisible(g.gboRnDVersion);
        mboCalculated = false;
        // The tags name the quantity behind each box and label, so they are written before the
        // unit pass. The default values are loaded last, when the controls, tags and units are
        // ready.
        SetUnitTags();
        UpdateUnits(-1, g.giUnitSystem);
        mboUpdatingUnits = false;
        LoadDefaults();
    } catch (const std::exception&) {
        // The load runs inside the constructor, so an exception that escaped would abort the
        // construction. Reporting it here leaves a window object that can still be closed
        // normally.
        frame::ReportError(basic::currentErrorInfo(), "Load", kForm);
    }
}

// Stores the quantity code of each value box as text in its Tag property, and the same code on the
// unit label beside it, so that box and label are treated as the same quantity.
void FCond::SetUnitTags() {
    for (size_t i = 0; i < 6; ++i) {
        const int16_t brineTag = BrineValueBoxNow(static_cast<int>(i)).unitTag;
        const int16_t refTag = RefValueBox(static_cast<int>(i)).unitTag;
        txtBrine[i]->setProperty("Tag", QString::number(brineTag));
        LabBrineUnit[i]->setProperty("Tag", QString::number(brineTag));
        txtRef[i]->setProperty("Tag", QString::number(refTag));
        if (i < 4) LabRefUnit[i]->setProperty("Tag", QString::number(refTag));
    }
}

// ---------------------------------------------------------------------------------------------
// Presets

void FCond::SetFixedDefaults(const std::string& code) {
    // The codes T, M, 1P and 2P start with warmer water than C and 4P.
    const bool warmer = code == "T" || code == "M" || code == "1P" || code == "2P";
    // A code outside the six known ones leaves the kept values as they are, and the lines below
    // then simply show them again. For 2P the fluid goes from 29.4 to 35 with a dew point of 44.5;
    // for 4P it goes from 15 to 30 with 39.6.
    if (warmer || code == "C" || code == "4P") {
        values_.msngBrineTin = warmer ? 29.4f : 15.0f;
        values_.msngBrineTout = warmer ? 35.0f : 30.0f;
        values_.msngBrineFouling = rating::kFoulingNormal;
        values_.msngRefTin = 85;
        values_.msngTdew = warmer ? 44.5f : 39.6f;
        values_.msngSubcooling = 3;
        values_.msngRefFouling = 0;
    }
    const int16_t unit = g.giUnitSystem;
    // The presets are first stored in values_ and then shown in the current unit system, so the
    // stored numbers do not depend on the units on screen. Only boxes 3 to 5 are written; the
    // first three keep their contents.
    for (size_t i : {3, 4, 5})
        rating::ShowKeptValue(txtBrine[i], BrineValueBoxNow(static_cast<int>(i)), values_, unit, miUnitError);
    for (size_t i : {0, 1})
        rating::ShowKeptValue(txtRef[i], RefValueBox(static_cast<int>(i)), values_, unit, miUnitError);
    // Left out during the load, when the fluids have not been selected yet: load applies the
    // presets before it fills the refrigerant list.
    if (!mboLoading) UpdateTmean();
    rating::ShowKeptValue(txtRef[2], RefValueBox(2), values_, unit, miUnitError);
    // Written directly with two decimals, so the preset 0 appears as 0.00; unlike the other boxes
    // it does not pass through the unit display here.
    txtRef[3]->setText(Q(frame::FormatNumber(values_.msngRefFouling, "0.00")));
    SelectOption(2);
}

// Turns on the subcooling, superheating and dew-point options and turns off the recalculation of
// properties. It uses the event object, so it must run after the check boxes have been wired.
void FCond::SetCalculationFlags() {
    events_->setChecked(chkSubc, true);
    events_->setChecked(chkSuph, true);
    events_->setChecked(chkResult, true);
    events_->setChecked(chkPhysProp, false);
}

// ---------------------------------------------------------------------------------------------
// Units

void FCond::RefreshUnits(int16_t iTo) {
    // The capacity ranges are listed anew in the target units, and then the value boxes follow, so
    // both show the same system when the method returns.
    FillCapacityRangeCombo(-1, iTo);
    ConvertDisplayedValues(-1, iTo);
}

// The former unit system is not needed and its parameter has no name. The boxes are filled again
// from values_ and not converted from their text, so switching back and forth does not build up
// rounding errors.
void FCond::ConvertDisplayedValues(int16_t, int16_t toColumn) {
    rating::ShowKeptValues(
        txtBrine, [this](int i) { return BrineValueBoxNow(i); }, values_, toColumn, miUnitError);
    // RefValueBox can be passed as it is because it needs only the index; the secondary-fluid
    // boxes go through a lambda because their description is asked of this window.
    rating::ShowKeptValues(txtRef, &RefValueBox, values_, toColumn, miUnitError);
}

// Registers a factory and not a window: nothing is built until it is called, and each call yields
// a new window without a parent, whose lifetime is up to the caller. This must have run before the
// menu entry is used.
void RegisterCondenserWindows() {
    frame::RegisterWindow("mnuApplicationCondRating", {[] { return new FCond(); }, false});
}

}  // namespace condenser
