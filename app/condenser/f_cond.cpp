#include "condenser/f_cond.h"

#include <QApplication>
#include <QButtonGroup>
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
#include "condenser/input_checks.h"
#include "condenser/model_inputs.h"
#include "frame/db_routines.h"
#include "frame/entry_validation.h"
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
#include "rating/capacity_range.h"
#include "rating/design_temperature.h"
#include "rating/notice.h"
#include "rating/series_run.h"
#include "rating/warning_filter.h"

namespace condenser {

namespace {

using frame::g;

constexpr const char* kForm = "FCond";
constexpr float kUserFluid = 9999.0f;
constexpr float kSeaWater = 10001.0f;
constexpr float kFoulingScale = 10000.0f;
// Fouling factors the window suggests (m2 K/W) and the outlet temperature above which the higher
// one applies (degrees C).
constexpr float kFoulingNormal = 0.000043f;
constexpr float kFoulingHot = 0.000065f;
constexpr float kFoulingSeaWater = 0.000086f;
constexpr float kHotOutlet = 60.0f;

const int16_t kBrineTags[6] = {frame::kCapacity,    frame::kPercentage,  frame::kVolumeFlowRate,
                               frame::kTemperature, frame::kTemperature, frame::kFoulingFactor};
const int16_t kRefTags[6] = {frame::kTemperature,   frame::kTemperature, frame::kTemperatureDifference,
                             frame::kFoulingFactor, frame::kTemperature, frame::kTemperature};

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}
std::string S(const QString& s) {
    return s.toStdString();
}

QLineEdit* Box(QWidget* parent, const QString& name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight);
    box->setMinimumWidth(70);
    box->setMaximumWidth(120);  // the unit labels beside keep their room
    return box;
}

QLabel* Caption(QWidget* parent, const QString& text, const QString& name = {}) {
    auto* label = new QLabel(text, parent);
    if (!name.isEmpty()) label->setObjectName(name);
    return label;
}

QComboBox* Combo(QWidget* parent, const QString& name) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setMinimumWidth(150);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return combo;
}

QPushButton* Button(QWidget* parent, const QString& name, const QString& text, const QString& tip) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    if (!tip.isEmpty()) button->setToolTip(tip);
    return button;
}

std::string Upper(const std::string& text) {
    return Q(text).toUpper().toStdString();
}

void Say(int16_t style, const std::string& text, const std::string& title = "Warning!") {
    frame::ShowMessage(style, text, title);
}

}  // namespace

FCond::FCond(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(kForm);
    setProperty("Tag", QString());
    buildControls();
    wireEvents();
    load();
}

FCond::~FCond() = default;

void FCond::buildControls() {
    auto* root = new QVBoxLayout(this);

    // Configuration, series and model.
    auto* fraProduct = new QGroupBox(this);
    fraProduct->setObjectName("fraProduct");
    auto* product = new QGridLayout(fraProduct);
    cboConfiguration = Combo(this, "cboConfiguration");
    cboFlow = Combo(this, "cboFlow");
    cboTubeMat = Combo(this, "cboTubeMat");
    cboSeries = Combo(this, "cboSeries");
    cboQRange = Combo(this, "cboQRange");
    cboQRange->setEnabled(false);
    cboModel = Combo(this, "cboModel");
    cboCorr = Combo(this, "cboCorr");
    labCorr = Caption(this, {}, "labCorr");
    Label16 = Caption(this, "Flow", "Label16");
    int row = 0;
    product->addWidget(Caption(this, "Passes no. (tube side)"), row, 0);
    product->addWidget(cboConfiguration, row++, 1);
    product->addWidget(Label16, row, 0);
    product->addWidget(cboFlow, row++, 1);
    product->addWidget(Caption(this, "Tube Material"), row, 0);
    product->addWidget(cboTubeMat, row++, 1);
    product->addWidget(Caption(this, "Series"), row, 0);
    product->addWidget(cboSeries, row++, 1);
    product->addWidget(Caption(this, "Nom. Capacity"), row, 0);
    product->addWidget(cboQRange, row++, 1);
    product->addWidget(Caption(this, "Model"), row, 0);
    product->addWidget(cboModel, row++, 1);
    product->addWidget(labCorr, row, 0);
    product->addWidget(cboCorr, row++, 1);

    // Secondary fluid.
    auto* fraBrine = new QGroupBox(this);
    fraBrine->setObjectName("fraBrine");
    auto* brine = new QGridLayout(fraBrine);
    cboBrine = Combo(this, "cboBrine");
    brine->addWidget(cboBrine, 0, 0, 1, 4);
    const char* brineCaptions[6] = {"Capacity",           "Conc.",           "Flow rate", "Inlet Temperature",
                                    "Outlet Temperature", "Fouling  * 10000"};
    auto* options = new QButtonGroup(this);
    for (int i = 0; i < 6; ++i) {
        const size_t k = static_cast<size_t>(i);
        optBrine[k] = new QRadioButton(this);
        optBrine[k]->setObjectName(QString("optBrine%1").arg(i));
        optBrine[k]->setFocusPolicy(Qt::ClickFocus);  // Enter and the arrows go from box to box
        options->addButton(optBrine[k], i);
        txtBrine[k] = Box(this, QString("txtBrine%1").arg(i));
        LabBrineUnit[k] = Caption(this, {}, QString("LabBrineUnit%1").arg(i));
        brine->addWidget(optBrine[k], i + 1, 0);
        brine->addWidget(Caption(this, brineCaptions[i]), i + 1, 1);
        brine->addWidget(txtBrine[k], i + 1, 2);
        brine->addWidget(LabBrineUnit[k], i + 1, 3);
    }
    optBrine[1]->setVisible(false);
    optBrine[5]->setVisible(false);

    // Refrigerant.
    auto* fraRef = new QGroupBox(this);
    fraRef->setObjectName("fraRef");
    auto* ref = new QGridLayout(fraRef);
    cboRef = Combo(this, "cboRef");
    ref->addWidget(cboRef, 0, 0, 1, 3);
    const char* refCaptions[6] = {"Inlet Vapor Temp.", "Cond.Temp. (DEW)", "Subcooling DT",
                                  "Fouling * 10000",   "Tbubble",          "Tmean"};
    for (int i = 0; i < 6; ++i) {
        const size_t k = static_cast<size_t>(i);
        txtRef[k] = Box(this, QString("txtRef%1").arg(i));
        QLabel* caption = Caption(this, refCaptions[i]);
        if (i == 3) {
            Label13 = caption;
            Label13->setObjectName("Label13");
        }
        ref->addWidget(caption, i + 1, 0);
        ref->addWidget(txtRef[k], i + 1, 1);
        if (i < 4) {
            LabRefUnit[k] = Caption(this, {}, QString("LabRefUnit%1").arg(i));
            ref->addWidget(LabRefUnit[k], i + 1, 2);
        }
    }
    txtRef[4]->setEnabled(false);
    txtRef[5]->setEnabled(false);

    // Options and nozzles.
    auto* fraOptions = new QWidget(this);
    auto* opt = new QVBoxLayout(fraOptions);
    chkPhysProp = new QCheckBox("Recalculate refr. physical properties", this);
    chkPhysProp->setObjectName("chkPhysProp");
    chkSubc = new QCheckBox("Subcooling treated", this);
    chkSubc->setObjectName("chkSubc");
    chkSuph = new QCheckBox("Superheating treated", this);
    chkSuph->setObjectName("chkSuph");
    chkResult = new QCheckBox("Find Tdew to get the entered capacity", this);
    chkResult->setObjectName("chkResult");
    for (QCheckBox* c : {chkPhysProp, chkSubc, chkSuph, chkResult}) opt->addWidget(c);
    fraNozzle = new QGroupBox("Ref Nozzles", this);
    fraNozzle->setObjectName("fraNozzle");
    auto* noz = new QGridLayout(fraNozzle);
    chkRefNoz = new QCheckBox("Customize nozzles", fraNozzle);
    chkRefNoz->setObjectName("chkRefNoz");
    txtDin = Box(fraNozzle, "txtDin");
    txtNConnIn = Box(fraNozzle, "txtNConnIn");
    txtDout = Box(fraNozzle, "txtDout");
    txtNConnOut = Box(fraNozzle, "txtNConnOut");
    noz->addWidget(chkRefNoz, 0, 0, 1, 4);
    noz->addWidget(Caption(fraNozzle, "D in (mm)"), 1, 0);
    noz->addWidget(txtDin, 1, 1);
    noz->addWidget(Caption(fraNozzle, "No."), 1, 2);
    noz->addWidget(txtNConnIn, 1, 3);
    noz->addWidget(Caption(fraNozzle, "D out (mm)"), 2, 0);
    noz->addWidget(txtDout, 2, 1);
    noz->addWidget(Caption(fraNozzle, "No."), 2, 2);
    noz->addWidget(txtNConnOut, 2, 3);
    opt->addWidget(fraNozzle);
    opt->addStretch(1);

    auto* inputs = new QHBoxLayout;
    inputs->addWidget(fraProduct);
    inputs->addWidget(fraBrine);
    inputs->addWidget(fraRef);
    inputs->addWidget(fraOptions);
    root->addLayout(inputs);

    // Buttons.
    auto* buttons = new QHBoxLayout;
    cmdCalculate = Button(this, "cmdCalculate", "CALCULATE", "Press to start the calculation");
    cmdMsg = Button(this, "cmdMsg", "Warnings", "Press to see eventual warnings");
    cmdPrint = Button(this, "cmdPrint", {}, "Print/Save to file");
    cmdPrint->setIcon(QIcon(Q(g.gsAppPath + "draw/print.bmp")));
    cmdImport = Button(this, "cmdImport", "Import", "Import calculation data from file");
    cmdExport = Button(this, "cmdExport", "Export", "Export calculation data to file");
    cmdDefault = Button(this, "cmdDefault", "Set as default",
                        "Click to save the entered data as default values for this application");
    cmdSave = Button(this, "cmdSave", {}, "Save internal results  to csv file");
    cmdSave->setIcon(QIcon(Q(g.gsAppPath + "draw/save.bmp")));
    cmdClose = Button(this, "cmdClose", "Close", {});
    LabCounter = Caption(this, {}, "LabCounter");
    for (QPushButton* b : {cmdCalculate, cmdMsg, cmdPrint, cmdImport, cmdExport, cmdDefault, cmdSave})
        buttons->addWidget(b);
    buttons->addWidget(LabCounter, 1);
    buttons->addWidget(cmdClose);
    root->addLayout(buttons);

    lstResult = new frame::ResultList(this);
    lstResult->setObjectName("resultList");
    lstResult->headerList()->setObjectName("lstHeader");
    lstResult->resultList()->setObjectName("lstResult");
    root->addWidget(lstResult, 1);
}

void FCond::wireEvents() {
    events_ = std::make_unique<frame::FormEvents>(this);
    events_->enterMovesOn();
    events_->onComboClick(cboConfiguration, [this] { cboConfiguration_Click(); });
    events_->onComboClick(cboBrine, [this] { cboBrine_Click(); });
    events_->onComboClick(cboTubeMat, [this] { cboTubeMat_Click(); });
    events_->onComboClick(cboSeries, [this] { cboSeries_Click(); });
    events_->onComboClick(cboModel, [this] { cboModel_Click(); });
    events_->onComboClick(cboRef, [this] { cboRef_Click(); });
    events_->onComboClick(cboCorr, [this] { cboCorr_Click(); });
    events_->onComboClick(cboFlow, [this] { ClearResults(); });
    for (QCheckBox* c : {chkPhysProp, chkResult, chkSubc, chkSuph})
        events_->onCheckClick(c, [this] { ClearResults(); });
    events_->onCheckClick(chkRefNoz, [this] { chkRefNoz_Click(); });
    for (int i = 0; i < 6; ++i) {
        const size_t k = static_cast<size_t>(i);
        connect(optBrine[k], &QRadioButton::clicked, &handlers_, [this, i] { optBrine_Click(i); });
        connect(txtBrine[k], &QLineEdit::textChanged, &handlers_, [this, i] { txtBrine_Change(i); });
        connect(txtRef[k], &QLineEdit::textChanged, &handlers_, [this, i] { txtRef_Change(i); });
        events_->onValidate(txtBrine[k], [this, i] { return txtBrine_Validate(i); });
        events_->onValidate(txtRef[k], [this, i] { return txtRef_Validate(i); });
        // The lost-focus handlers run only for an accepted entry (a refused one keeps the focus).
        events_->onLeave(
            txtBrine[k],
            [this, i] {
                return frame::CheckEntry(
                           S(txtBrine[static_cast<size_t>(i)]->text()),
                           rating::EntryRulesFor(BrineValueBoxNow(i).definition, g.giUnitSystem, miUnitError))
                    .accepted;
            },
            [this, i] { txtBrine_LostFocus(i); });
        events_->onLeave(
            txtRef[k],
            [this, i] {
                return frame::CheckEntry(
                           S(txtRef[static_cast<size_t>(i)]->text()),
                           rating::EntryRulesFor(RefValueBox(i).definition, g.giUnitSystem, miUnitError))
                    .accepted;
            },
            [this, i] { txtRef_LostFocus(i); });
    }
    for (QLineEdit* box : {txtDin, txtDout, txtNConnIn, txtNConnOut}) {
        connect(box, &QLineEdit::textChanged, &handlers_, [this] { ClearResults(); });
        const bool count = box == txtNConnIn || box == txtNConnOut;
        events_->onValidate(box, [this, box, count] { return Nozzle_Validate(box, count); });
    }
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        events_->enableKeyNavigation(box);
        events_->selectAllOnFocus(box);
    }
    connect(cmdCalculate, &QPushButton::clicked, &handlers_, [this] { cmdCalculate_Click(); });
    connect(cmdMsg, &QPushButton::clicked, &handlers_, [this] { cmdMsg_Click(); });
    connect(cmdClose, &QPushButton::clicked, &handlers_, [this] { cmdClose_Click(); });
    connect(cmdDefault, &QPushButton::clicked, &handlers_, [this] { cmdDefault_Click(); });
    connect(cmdExport, &QPushButton::clicked, &handlers_, [this] { cmdExport_Click(); });
    connect(cmdImport, &QPushButton::clicked, &handlers_, [this] { cmdImport_Click(); });
    connect(cmdSave, &QPushButton::clicked, &handlers_, [this] { cmdSave_Click(); });
    connect(cmdPrint, &QPushButton::clicked, &handlers_, [this] { cmdPrint_Click(); });
    connect(lstResult, &frame::ResultList::rowSelected, &handlers_,
            [this](int row) { lstResult_ItemClick(row); });
}

// ---------------------------------------------------------------------------------------------
// Load

void FCond::load() {
    mboLoading = true;
    mboImporting = false;
    try {
        frame::SetFormFont(this, "Arial");
        resize(870, 483);  // 13050 x 7250 twips
        int32_t height = 0, width = 0;
        frame::AdaptFormToResolution(this, height, width, QString());
        setWindowIcon(QIcon(Q(g.gsAppPath + "draw/logo.ico")));
        // A module that cannot be created has shown its box; the load ends there.
        objCalcModule =
            frame::LoadModuleObject("libfolquin.so", "cSTCondOutside", kForm, "Load", &creationError_);
        if (objCalcModule.isNothing()) return;
        const std::string folder = frame::GetFluidDataFolder();
        frame::WriteLog("FCond_Load", "PPWF_" + folder);
        frame::SetWorkingFolder_CAS(objCalcModule, lngErr, sErrMsg);
        if (lngErr > 0) frame::ShowMessage(1, rating::ErrorText(lngErr, sErrMsg), "Error", kForm);
        miRefSide = 1;
        miBrineSide = 2;
        ClearBrineBoxes();
        ClearRefBoxes();
        cboQRange->clear();
        for (const std::string& item : PassesItems()) cboConfiguration->addItem(Q(item));
        events_->setComboIndex(cboConfiguration, 1);
        SetFixedDefaults(msCfgCode);
        frame::FillFlowCombo(cboFlow);
        events_->setComboIndex(cboFlow, 0);
        frame::WriteLog("FCond_Load", "done FillComboFlow");
        frame::FillFluidCombo(cboRef, g.gtCondRefrigerants, -1);
        frame::WriteLog("FCond_Load", "done FillComboFluidsRef");
        events_->setComboIndex(cboRef, frame::FindComboItem(cboRef, "R134a"));
        frame::FillFluidCombo(cboBrine, g.gtCondBrines, -1);
        frame::WriteLog("FCond_Load", "done FillComboFluidsBrine");
        events_->setComboIndex(cboBrine, frame::FindComboItem(cboBrine, "Water"));
        SetCalculationFlags();
        frame::WriteLog("FCond_Load", "done SetCalculationFlags");
        frame::FillCorrectionCombo(cboCorr, "FCond_Load");
        events_->setComboIndex(cboCorr, 1);
        InitListHeaderNEW();
        msLastFolder = g.gsAppPath + "jobs/";
        mtOtherFluid.boOK = false;
        msngMarginMin = kCondMarginMin;
        msngMarginMax = kCondMarginMax;
        LabCounter->setVisible(false);
        for (QWidget* w :
             std::initializer_list<QWidget*>{cboCorr, labCorr, chkSuph, chkSubc, chkPhysProp, cboFlow,
                                             Label16, Label13, txtRef[3], LabRefUnit[3], cmdSave})
            w->setVisible(g.gboRnDVersion);
        mboLoading = false;
        cboConfiguration_Click();
        chkResult->setEnabled(true);
        chkResult->setVisible(g.gboRnDVersion && g.gboDevelopmentMode);
        fraNozzle->setVisible(g.gboRnDVersion);
        mboCalculated = false;
        SetUnitTags();
        UpdateUnits(-1, g.giUnitSystem);
        mboUpdatingUnits = false;
        LoadDefaults();
    } catch (const std::exception&) {
        frame::ReportError(basic::currentErrorInfo(), "Load", kForm);
    }
}

void FCond::SetUnitTags() {
    for (size_t i = 0; i < 6; ++i) {
        txtBrine[i]->setProperty("Tag", QString::number(kBrineTags[i]));
        LabBrineUnit[i]->setProperty("Tag", QString::number(kBrineTags[i]));
        txtRef[i]->setProperty("Tag", QString::number(kRefTags[i]));
        if (i < 4) LabRefUnit[i]->setProperty("Tag", QString::number(kRefTags[i]));
    }
}

// ---------------------------------------------------------------------------------------------
// Presets

void FCond::SetFixedDefaults(const std::string& code) {
    if (code == "T" || code == "M" || code == "1P" || code == "2P") {
        values_.msngBrineTin = 29.4f;
        values_.msngBrineTout = 35;
        values_.msngBrineFouling = kFoulingNormal;
        values_.msngRefTin = 85;
        values_.msngTdew = 44.5f;
        values_.msngSubcooling = 3;
        values_.msngRefFouling = 0;
    } else if (code == "C" || code == "4P") {
        values_.msngBrineTin = 15;
        values_.msngBrineTout = 30;
        values_.msngBrineFouling = kFoulingNormal;
        values_.msngRefTin = 85;
        values_.msngTdew = 39.6f;
        values_.msngSubcooling = 3;
        values_.msngRefFouling = 0;
    }
    const int16_t unit = g.giUnitSystem;
    txtBrine[3]->setText(
        Q(rating::ShownText(values_.msngBrineTin, BrineValueBoxNow(3).definition, unit, miUnitError)));
    txtBrine[4]->setText(
        Q(rating::ShownText(values_.msngBrineTout, BrineValueBoxNow(4).definition, unit, miUnitError)));
    txtBrine[5]->setText(
        Q(rating::ShownText(values_.msngBrineFouling, BrineValueBoxNow(5).definition, unit, miUnitError)));
    txtRef[0]->setText(
        Q(rating::ShownText(values_.msngRefTin, RefValueBox(0).definition, unit, miUnitError)));
    txtRef[1]->setText(Q(rating::ShownText(values_.msngTdew, RefValueBox(1).definition, unit, miUnitError)));
    if (!mboLoading) UpdateTmean();
    txtRef[2]->setText(
        Q(rating::ShownText(values_.msngSubcooling, RefValueBox(2).definition, unit, miUnitError)));
    txtRef[3]->setText(Q(frame::FormatNumber(values_.msngRefFouling, "0.00")));
    SelectOption(2);
}

void FCond::SetCalculationFlags() {
    events_->setChecked(chkSubc, true);
    events_->setChecked(chkSuph, true);
    events_->setChecked(chkResult, true);
    events_->setChecked(chkPhysProp, false);
}

// ---------------------------------------------------------------------------------------------
// Value boxes

ValueBox FCond::BrineValueBoxNow(int index) const {
    const int i = cboBrine->currentIndex();
    const bool chosen = i >= 0 && static_cast<size_t>(i) < g.gtCondBrines.size();
    return BrineValueBox(index, chosen ? &g.gtCondBrines[static_cast<size_t>(i)] : nullptr,
                         g.gsngCondCheckValues);
}

bool FCond::LeaveBox(QLineEdit* box) {
    for (int i = 0; i < 6; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (box == txtBrine[k]) {
            if (!txtBrine_Validate(i)) return false;
            txtBrine_LostFocus(i);
            return true;
        }
        if (box == txtRef[k]) {
            if (!txtRef_Validate(i)) return false;
            txtRef_LostFocus(i);
            return true;
        }
    }
    if (box == txtDin || box == txtDout) return Nozzle_Validate(box, false);
    if (box == txtNConnIn || box == txtNConnOut) return Nozzle_Validate(box, true);
    return true;
}

void FCond::txtBrine_Change(int) {
    if (mboCalculating || mboUpdatingUnits) return;
    const int option = SelectedOption();
    if (option >= 0) txtBrine[static_cast<size_t>(option)]->clear();
    ClearResults();
}

void FCond::txtRef_Change(int) {
    if (!mboUpdatingUnits) ClearResults();
}

bool FCond::txtBrine_Validate(int index) {
    QLineEdit* box = txtBrine[static_cast<size_t>(index)];
    const bool ok = frame::ValidateTextBox(
        box, rating::EntryRulesFor(BrineValueBoxNow(index).definition, g.giUnitSystem, miUnitError));
    if (!mboLoading) {
        // Fouling advice for a hot outlet, also on a refused text.
        const int16_t unit = g.giUnitSystem;
        double shownFouling = 0;
        frame::ParseLocalNumber(S(txtBrine[5]->text()), shownFouling);
        float advised = 0;
        const float limit = frame::UnitCoversion(kHotOutlet, -1, unit, frame::kTemperature, miUnitError);
        const float low = frame::UnitCoversion(kFoulingNormal, -1, unit, frame::kFoulingFactor, miUnitError);
        const float high = frame::UnitCoversion(kFoulingHot, -1, unit, frame::kFoulingFactor, miUnitError);
        if (frame::CheckFoulingFactorTemp(static_cast<int16_t>(index), S(box->text()),
                                          static_cast<float>(shownFouling), limit, low, high, advised)) {
            const double advisedRead = std::stod(basic::SingleText(advised));
            txtBrine[5]->setText(Q(frame::LocalNumberText(basic::Round(advisedRead * kFoulingScale, 2))));
            txtBrine_LostFocus(5);
        }
    }
    if (!ok) frame::SelectAllText(box);
    return ok;
}

bool FCond::txtRef_Validate(int index) {
    QLineEdit* box = txtRef[static_cast<size_t>(index)];
    const bool ok = frame::ValidateTextBox(
        box, rating::EntryRulesFor(RefValueBox(index).definition, g.giUnitSystem, miUnitError));
    if (!ok) frame::SelectAllText(box);
    return ok;
}

bool FCond::Nozzle_Validate(QLineEdit* box, bool count) {
    rating::ValueBoxDefinition s;
    s.type = count ? "integer" : "single";
    s.lower = rating::BoxBound::Fixed(0, "S");
    s.upper = rating::BoxBound::Fixed(count ? 10 : 1000, "L");
    const bool ok = frame::ValidateTextBox(box, rating::EntryRulesFor(s, g.giUnitSystem, miUnitError));
    if (!ok) frame::SelectAllText(box);
    return ok;
}

void FCond::txtBrine_LostFocus(int index) {
    if (index == 1) UpdateCaption();
    KeepTypedValue(txtBrine[static_cast<size_t>(index)], BrineValueBoxNow(index));
}

void FCond::txtRef_LostFocus(int index) {
    if (index == 1) UpdateTmean();
    KeepTypedValue(txtRef[static_cast<size_t>(index)], RefValueBox(index));
}

void FCond::KeepTypedValue(const QLineEdit* box, const ValueBox& described) {
    const std::string text = S(box->text());
    if (text.empty() || !described.member || !described.entered) return;
    if (auto value = rating::StoredValue(text, described.definition, g.giUnitSystem, miUnitError))
        values_.*described.member = *value;
}

int FCond::SelectedOption() const {
    for (int i = 0; i < 6; ++i)
        if (optBrine[static_cast<size_t>(i)]->isChecked()) return i;
    return -1;
}

void FCond::SelectOption(int index) {
    optBrine[static_cast<size_t>(index)]->setChecked(true);
    optBrine_Click(index);
}

void FCond::optBrine_Click(int index) {
    for (size_t i = 0; i < 6; ++i) {
        if (i == 1) continue;
        txtBrine[i]->setEnabled(true);
        txtBrine[i]->setBackgroundRole(QPalette::Base);
    }
    QLineEdit* box = txtBrine[static_cast<size_t>(index)];
    box->clear();
    box->setEnabled(false);
    box->setBackgroundRole(QPalette::Button);
}

// ---------------------------------------------------------------------------------------------
// Choices

const frame::tFluidEntry& FCond::BrineEntry() const {
    const int i = cboBrine->currentIndex();
    if (i < 0 || static_cast<size_t>(i) >= g.gtCondBrines.size()) basic::raise(basic::err::Subscript);
    return g.gtCondBrines[static_cast<size_t>(i)];
}

// The fluid codes travel as the lists' item data.
float FCond::BrineCode() const {
    if (cboBrine->currentIndex() < 0) basic::raise(basic::err::Subscript);
    return cboBrine->currentData().toFloat();
}

float FCond::RefrigerantCode() const {
    if (cboRef->currentIndex() < 0) basic::raise(basic::err::Subscript);
    return cboRef->currentData().toFloat();
}

const frame::ProductDatabase& FCond::Db() const {
    if (!g.gdbProducts) basic::raise(3704, "Operation is not allowed when the object is closed.");
    return *g.gdbProducts;
}

void FCond::ClearResults() {
    const int option = SelectedOption();
    if (option >= 0) txtBrine[static_cast<size_t>(option)]->clear();
    lstResult->clearRows();
    LabCounter->setText(QString());
    mtResults.assign(1, frame::tResultRecord());
    mboCalculated = false;
}

void FCond::ClearBrineBoxes() {
    for (QLineEdit* box : txtBrine) box->clear();
}

void FCond::ClearRefBoxes() {
    for (QLineEdit* box : txtRef) box->clear();
}

void FCond::cboConfiguration_Click() {
    frame::Guarded("cboConfiguration_Click", kForm, [this] {
        const QString model = cboModel->currentText();
        auto number = [](QLineEdit* box) {
            double v = 0;
            return frame::ParseLocalNumber(S(box->text()), v) ? v : 0.0;
        };
        const float din = static_cast<float>(number(txtDin));
        const float dout = static_cast<float>(number(txtDout));
        const int16_t nin = basic::CInt(number(txtNConnIn));
        const int16_t nout = basic::CInt(number(txtNConnOut));
        msCfgCode = frame::GetPassesCode_C(static_cast<int16_t>(cboConfiguration->currentIndex()));
        if (mboLoading) return;
        FillComboTubeMaterials_C(Db(), msCfgCode, BrineCode(), cboTubeMat, cboSeries, cboModel, events_.get(),
                                 rating::ShowingSink());
        ClearResults();
        if (cboModel->currentText() != model) return;
        if (din > 0) txtDin->setText(Q(frame::LocalNumberText(din)));
        if (nin > 0) txtNConnIn->setText(QString::number(nin));
        if (dout > 0) txtDout->setText(Q(frame::LocalNumberText(dout)));
        if (nout > 0) txtNConnOut->setText(QString::number(nout));
    });
}

void FCond::cboBrine_Click() {
    frame::Guarded("cboBrine_Click", kForm, [this] {
        const frame::tFluidEntry& entry = BrineEntry();
        frame::EnableLimitedText(entry, txtBrine[1]);
        const float code = entry.sngCode;
        if (code != kUserFluid) {
            mtOtherFluid.boOK = false;
        } else if (!mboImporting) {
            frame::WaitCursor hourglass;
            EditOtherFluid();
        }
        ClearResults();
        UpdateCaption();
        if (mboLoading) return;
        FillComboTubeMaterials_C(Db(), msCfgCode, code, cboTubeMat, cboSeries, cboModel, events_.get(),
                                 rating::ShowingSink());
        if (code > 10000) {
            for (int i = 0; i < cboSeries->count(); ++i) {
                if (cboSeries->itemText(i) != "VKB") continue;
                if (cboSeries->currentIndex() != i) events_->setComboIndex(cboSeries, i);
                break;
            }
        }
        const int16_t unit = g.giUnitSystem;
        double shown = 0;
        frame::ParseLocalNumber(S(txtBrine[5]->text()), shown);
        const float fouling = static_cast<float>(shown / kFoulingScale);
        const float normal =
            frame::UnitCoversion(kFoulingNormal, -1, unit, frame::kFoulingFactor, miUnitError);
        const float sea =
            frame::UnitCoversion(kFoulingSeaWater, -1, unit, frame::kFoulingFactor, miUnitError);
        float advised = 0;
        if (frame::CheckSeaWaterFouling(code, fouling, normal, sea, advised)) {
            txtBrine[5]->setText(Q(frame::LocalNumberText(basic::Round(double(advised) * kFoulingScale, 2))));
            txtBrine_LostFocus(5);
        }
    });
}

void FCond::cboTubeMat_Click() {
    frame::Guarded("cboTubeMat_Click", kForm, [this] { RefreshComboSeries(); });
}

void FCond::RefreshComboSeries() {
    const float code = GetQueryBrineCode_C(BrineCode());
    frame::RecordSet rs;
    if (!GetSeries_C(Db(), rs, msCfgCode, code, S(cboTubeMat->currentText()), rating::ShowingSink())) return;
    if (rs.recordCount() > 0) {
        frame::FillComboFromRecordset(rs, QStringLiteral("QRANGE"), cboQRange, QString(), false);
        msQRangeList.clear();
        for (int i = 0; i < cboQRange->count(); ++i) msQRangeList.push_back(S(cboQRange->itemText(i)));
        FillCapacityRangeCombo(-1, g.giUnitSystem);
        frame::FillComboFromRecordset(rs, QStringLiteral("SERIES"), cboSeries, QString(), false,
                                      events_.get());
        return;
    }
    Say(0, "No available series to calculate!");
    cboSeries->clear();
    cboModel->clear();
}

void FCond::cboSeries_Click() {
    try {
        ClearResults();
        cboQRange->setCurrentIndex(cboSeries->currentIndex() < cboQRange->count() ? cboSeries->currentIndex()
                                                                                  : -1);
        const std::string model = S(cboModel->currentText());
        cboModel->clear();
        frame::RecordSet rs;
        if (GetModels_C(Db(), rs, msCfgCode, S(cboSeries->currentText()), rating::ShowingSink()))
            frame::FillComboFromRecordset(rs, QStringLiteral("MODEL"), cboModel, QStringLiteral("-- ALL --"),
                                          false);
        events_->setComboIndex(cboModel, frame::FindComboItem(cboModel, model));
        ApplySeriesRefrigerantRule();
    } catch (const std::exception&) {
        const basic::ErrorInfo info = basic::currentErrorInfo();
        if (info.number != 380) frame::ReportError(info, "cboSeries_Click", kForm);
    }
}

void FCond::cboModel_Click() {
    frame::Guarded("cboModel_Click", kForm, [this] {
        ClearResults();
        UpdateCaption();
        UpdateNozzle(S(cboSeries->currentText()), S(cboModel->currentText()));
    });
}

void FCond::UpdateNozzle(const std::string& series, const std::string& model) {
    try {
        chkRefNoz->setEnabled(false);
        mboCustomNozzles = false;
        const std::array<QLineEdit*, 4> boxes = {txtDin, txtDout, txtNConnIn, txtNConnOut};
        if (cboModel->currentIndex() <= 0) {
            for (QLineEdit* box : boxes) {
                box->clear();
                box->setEnabled(false);
            }
            return;
        }
        float refin = 0, refout = 0;
        int16_t nozzleCfg = 0;
        GetRefNozzle_C(Db(), series, model, refin, refout, nozzleCfg, rating::ShowingSink(), "/UpdateNozzle");
        txtDin->setText(Q(frame::LocalNumberText(basic::Round(double(refin) * 1000, 3))));
        txtNConnIn->setText("1");
        const int n = nozzleCfg == 2 || nozzleCfg == 3 ? 2 : 1;
        txtNConnOut->setText(QString::number(n));
        const float dout = static_cast<float>(basic::Round(double(refout) * 1000 / std::sqrt(double(n)), 3));
        txtDout->setText(Q(frame::LocalNumberText(dout)));
        for (QLineEdit* box : boxes) box->setEnabled(false);
        chkRefNoz->setEnabled(true);
    } catch (const std::exception&) {
        frame::ReportError(basic::currentErrorInfo(), "/UpdateNozzle");
    }
}

void FCond::chkRefNoz_Click() {
    for (QLineEdit* box : {txtDin, txtDout, txtNConnIn, txtNConnOut}) box->setEnabled(chkRefNoz->isChecked());
}

void FCond::cboRef_Click() {
    frame::Guarded("cboRef_Click", kForm, [this] {
        ClearResults();
        UpdateTmean();
        UpdateCaption();
    });
}

void FCond::cboCorr_Click() {
    mlngCorrRefCode = -1;
    ClearResults();
    labCorr->clear();
    if (cboCorr->currentIndex() != 3) return;
    const QString prompt = QString("Select which refrigerant is to be considered to get the capacity") +
                           " corrective factors:" + "\r\n" + "81=R134a" + "\r\n" + "1004=R407C" + "\r\n" +
                           "1001=R404A";
    while (true) {
        const std::optional<QString> answer =
            frame::InputBox(prompt, "Select the reference refrigerant", "81");
        double value = 0;
        if (answer && frame::ParseLocalNumber(S(answer->trimmed()), value)) {
            try {
                mlngCorrRefCode = basic::CLng(value);
                labCorr->setText(QString::number(mlngCorrRefCode));
                return;
            } catch (const std::exception&) {
                frame::ReportError(basic::currentErrorInfo(), "cboCorr_Click", kForm);
                return;
            }
        }
        Say(0, "Please, enter a valid number");
    }
}

void FCond::UpdateCaption() {
    QString model = cboModel->currentText();
    model.remove("--");
    const QString fluid = mtOtherFluid.boOK ? Q(mtOtherFluid.sName) : cboBrine->currentText();
    const QString conc = txtBrine[1]->text();
    setWindowTitle("Condenser: " + model + " [" + cboConfiguration->currentText() + "]" + " -  Fluids:  " +
                   cboRef->currentText() + "  /  " + fluid + " " + conc + (conc.isEmpty() ? "" : "%"));
}

void FCond::ApplySeriesRefrigerantRule() {
    if (Upper(S(cboSeries->currentText())) == "LUMAR") {
        const int index = frame::FindComboItem(cboRef, "R134a");
        if (cboRef->currentIndex() != index) events_->setComboIndex(cboRef, index);
        cboRef->setEnabled(g.gboRnDVersion);
    } else {
        cboRef->setEnabled(true);
    }
}

void FCond::FillCapacityRangeCombo(int16_t fromColumn, int16_t toColumn) {
    rating::FillCapacityRangeCombo(cboQRange, msQRangeList, fromColumn, toColumn, miUnitError);
}

// ---------------------------------------------------------------------------------------------
// Module calls

bool FCond::ModuleReady(const std::string& routine) {
    if (!objCalcModule.isNothing()) return true;
    basic::ErrorInfo info = creationError_;
    if (info.number == 0) info = {424, "Object required"};
    frame::ReportError(info, routine, kForm);
    return false;
}

void FCond::UpdateTmean() {
    if (!ModuleReady("UpdateTmean")) return;
    frame::Guarded("UpdateTmean", kForm, [this] {
        const MeanTemperatures t = CalculateMeanTemperatures(
            objCalcModule, RefrigerantCode(), S(txtRef[1]->text()), g.giUnitSystem, rating::ShowingSink());
        if (t.outcome == MeanTemperatures::NoDew) {
            txtRef[4]->clear();
            txtRef[5]->clear();
        }
        if (t.outcome != MeanTemperatures::Computed) return;
        values_.msngTbubble = t.bubble;
        values_.msngTmean = t.mean;
        txtRef[4]->setText(
            Q(rating::ShownText(t.bubble, RefValueBox(4).definition, g.giUnitSystem, miUnitError)));
        txtRef[5]->setText(
            Q(rating::ShownText(t.mean, RefValueBox(5).definition, g.giUnitSystem, miUnitError)));
    });
}

// ---------------------------------------------------------------------------------------------
// Calculate

CondenserInputs FCond::ReadInputs() const {
    CondenserInputs in;
    in.sCfgCode = msCfgCode;
    in.flowIndex = cboFlow->currentIndex();
    in.sTubeMaterial = S(cboTubeMat->currentText());
    in.sSeries = S(cboSeries->currentText());
    in.modelIndex = cboModel->currentIndex();
    in.sModel = S(cboModel->currentText());
    in.brineCode = BrineCode();
    in.sConcentration = S(txtBrine[1]->text());
    in.refrigerantCode = RefrigerantCode();
    in.sRefrigerant = S(cboRef->currentText());
    in.corrIndex = cboCorr->currentIndex();
    in.lngCorrRefCode = mlngCorrRefCode;
    in.chkPhysProp = chkPhysProp->isChecked();
    in.chkSubc = chkSubc->isChecked();
    in.chkSuph = chkSuph->isChecked();
    in.chkResult = chkResult->checkState() != Qt::Unchecked;
    in.chkRefNoz = chkRefNoz->isChecked();
    in.sDin = S(txtDin->text());
    in.sNConnIn = S(txtNConnIn->text());
    in.sDout = S(txtDout->text());
    in.sNConnOut = S(txtNConnOut->text());
    in.boCustomNozzles = mboCustomNozzles;
    in.sngCapacity = values_.msngCapacity;
    in.sngBrineFlow = values_.msngBrineFlow;
    in.sngBrineTin = values_.msngBrineTin;
    in.sngBrineTout = values_.msngBrineTout;
    in.sngBrineFouling = values_.msngBrineFouling;
    in.sngRefTin = values_.msngRefTin;
    in.sngTdew = values_.msngTdew;
    in.sngSubcooling = values_.msngSubcooling;
    in.sngRefFouling = values_.msngRefFouling;
    in.tOtherFluid = mtOtherFluid;
    in.sngCheckValue = sngCheckValue;
    in.sVersion = msVersion;
    in.rndMode = g.gboRnDVersion;
    in.productsVersion = g.giProductsVersion;
    in.calcParameters = g.gsngCondCalcParameters;
    in.customerCodes = g.gsCondCustomerWarnings;
    return in;
}

RunRequest FCond::ReadRunRequest() const {
    RunRequest request;
    request.inputs = ReadInputs();
    request.sVersionMsg = msVersionMsg;
    request.modelCount = cboModel->count();
    request.sBrine = S(cboBrine->currentText());
    request.resultTicked = chkResult->checkState() == Qt::Checked;
    request.selectedOption = SelectedOption();
    for (size_t i = 0; i < 6; ++i) {
        request.texts[i] = S(txtBrine[i]->text());
        request.texts[6 + i] = S(txtRef[i]->text());
        // A box the user cannot see keeps its stored value.
        request.required[i] = txtBrine[i]->isEnabled() && !txtBrine[i]->isHidden();
        request.required[6 + i] = txtRef[i]->isEnabled() && !txtRef[i]->isHidden();
    }
    request.storedCheckValues = g.gsngCondCheckValues;
    request.unitSystem = g.giUnitSystem;
    return request;
}

bool FCond::Settle(const RunVerdict& verdict) {
    sngCheckValue = verdict.sngCheckValue;
    msVersion = verdict.sVersion;
    msVersionMsg = verdict.sVersionMsg;
    if (verdict.balancedOption >= 0) {
        const ValueBox described = BrineValueBoxNow(verdict.balancedOption);
        values_.*described.member = verdict.balancedValue;
        txtBrine[static_cast<size_t>(verdict.balancedOption)]->setText(
            Q(rating::ShownText(verdict.balancedValue, described.definition, g.giUnitSystem, miUnitError)));
    }
    if (verdict.focusBox >= 0) {
        QLineEdit* box = verdict.focusBox < 6 ? txtBrine[static_cast<size_t>(verdict.focusBox)]
                                              : txtRef[static_cast<size_t>(verdict.focusBox - 6)];
        if (box->isVisible()) box->setFocus();
    }
    return verdict.ok;
}

void FCond::cmdCalculate_Click() {
    if (!ModuleReady("cmdCalculate_Click")) return;
    rating::RunScope scope(mboCalculating, LabCounter);
    try {
        lngErr = 0;
        sErrMsg.clear();
        ClearResults();
        const rating::NoticeSink notify = rating::ShowingSink();
        const RunVerdict before = CheckBeforeBalance(ReadRunRequest(), objCalcModule, Db(), notify);
        if (!Settle(before)) return;
        if (!Settle(BalanceSecondaryFluid(ReadRunRequest(), objCalcModule, notify))) return;
        if (!Settle(CheckAfterBalance(ReadRunRequest(), before.p, objCalcModule, Db(), notify))) return;
        scope.startModels();
        CondenserRunHooks hooks;
        hooks.notify = notify;
        hooks.progress = [&scope](const std::string& model) { scope.showModel(model); };
        CondenserRunResult run = RunCondenserSeries(ReadInputs(), objCalcModule, Db(), hooks);
        msVersion = run.sVersion;
        msStdMarker = run.sStdMarker;
        mboCustomNozzles = run.boCustomNozzles;
        mboCalculated = run.calculated;
        mtResults = std::move(run.records);
        if (mtResults.empty()) mtResults.assign(1, frame::tResultRecord());
        if (run.listed) ShowResult();
    } catch (const std::exception&) {
        mboCalculated = false;
        frame::ReportError(basic::currentErrorInfo(), "cmdCalculate_Click", kForm);
    }
}

// ---------------------------------------------------------------------------------------------
// Result list

void FCond::InitListHeaderNEW() {
    std::vector<frame::ResultColumn> columns;
    for (const ResultColumnDefinition& c : CondenserResultColumns()) {
        frame::ResultColumn column;
        const bool shown = !c.rndOnly || g.gboRnDVersion;
        column.title = shown ? QString(c.title) : QString(" ");
        column.quantity = shown ? c.quantity : int16_t(-1);
        column.rndOnly = c.rndOnly;
        column.format = c.pattern;
        column.unitPattern = column.format.empty();
        column.unconverted = c.unconverted;
        column.unsetText = "-";
        columns.push_back(column);
    }
    lstResult->setColumns(std::move(columns));
}

void FCond::ShowResult() {
    frame::Guarded("ShowResult", [this] {
        const int16_t remembered = miSelectedResult;
        QTreeWidget* list = lstResult->resultList();
        list->setVisible(false);
        lstResult->clearRows();
        const bool rated = !(mtResults.size() == 1 && mtResults.front().sngResults.empty());
        const std::vector<ResultColumnDefinition>& columns = CondenserResultColumns();
        for (size_t i = 0; rated && i < mtResults.size(); ++i) {
            const frame::tResultRecord& r = mtResults[i];
            const bool usable = r.iStatus == -1 || r.iStatus == 0;
            std::vector<frame::ResultCell> cells;
            for (const ResultColumnDefinition& c : columns) {
                switch (c.source) {
                    case ResultSource::Model:
                        cells.push_back(frame::ResultCell::text(r.sModel));
                        break;
                    case ResultSource::Sign:
                        cells.push_back(frame::ResultCell::text(StatusSign(r.iStatus)));
                        break;
                    case ResultSource::Margin:
                        cells.push_back(frame::ResultCell::text(usable ? r.sMargin : "-"));
                        break;
                    default:
                        cells.push_back(usable ? frame::ResultCell::value(ResultColumnValue(c, r))
                                               : frame::ResultCell::text("-"));
                        break;
                }
            }
            const int row = lstResult->addRow(std::move(cells), !usable);
            const QColor colour = r.iStatus == -1
                                      ? QColor(0, 255, 0)
                                      : (r.iStatus == 0 ? QColor(255, 128, 0) : QColor(255, 0, 0));
            lstResult->setCellStyle(row, 1, colour, true);
            const bool negative = lstResult->cellText(row, 2).startsWith('-');
            lstResult->setCellStyle(
                row, 2, negative ? QColor(255, 0, 0) : list->palette().color(QPalette::Text), true);
        }
        list->setVisible(true);
        if (!rated) return;
        miSelectedResult = mboUpdatingUnits ? remembered : frame::FindBestResult(mtResults, 68, false);
        lstResult->selectRow(miSelectedResult);
        LabCounter->setText(Q(mtResults[static_cast<size_t>(miSelectedResult)].sModel));
    });
}

void FCond::lstResult_ItemClick(int row) {
    if (row < 0 || static_cast<size_t>(row) >= mtResults.size()) return;
    miSelectedResult = static_cast<int16_t>(row);
    const frame::tResultRecord& r = mtResults[static_cast<size_t>(row)];
    cmdMsg->setEnabled(!r.sWarnings.empty() && !r.sWarnings.front().empty());
    LabCounter->setText(Q(r.sModel));
}

void FCond::cmdMsg_Click() {
    if (lstResult->rowCount() == 0) return;
    frame::tResultRecord& r = mtResults[static_cast<size_t>(miSelectedResult)];
    if (r.lngErrCode == 0 || r.lngErrCode == calc::kBlocking) frame::GetMessage(r.sErrText, r.sWarnings);
    if (r.sWarnings.empty() || r.sWarnings.front().empty()) return;
    std::string message;
    for (const std::string& warning : r.sWarnings)
        if (rating::IsWarningShown(warning, r.iStatus, g.gboRnDVersion, g.gsCondCustomerWarnings,
                                   CondenserShownVersionCodes()))
            message += warning + frame::kCrLf;
    if (!message.empty()) frame::ShowMessage(0, message, "Warnings about model " + r.sModel);
}

void FCond::cmdClose_Click() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

void FCond::cmdDefault_Click() {
    if (!Export2File(DefaultInputsPath())) Say(0, "Default values have not been set!");
}

void FCond::cmdExport_Click() {
    Export2File({});
}

void FCond::cmdImport_Click() {
    ImportFromFile({});
}

std::string FCond::DefaultInputsPath() const {
    return g.gsAppPath + "data/" + (g.giProductsVersion != 0 ? "c_usadef.dat" : "c_default.dat");
}

// ---------------------------------------------------------------------------------------------
// Units

void FCond::UpdateUnits(qint16, qint16 iTo) {
    mboUpdatingUnits = true;
    try {
        for (QLabel* label : findChildren<QLabel*>()) {
            const QString tag = label->property("Tag").toString();
            if (tag.isEmpty()) continue;
            bool ok = false;
            const int quantity = tag.toInt(&ok);
            if (!ok || !g.gtUnitStrings.has(iTo, quantity)) basic::raise(basic::err::Subscript);
            label->setText(Q(g.gtUnitStrings.at(iTo, quantity).sLabel));
        }
        lstResult->updateUnits();
        FillCapacityRangeCombo(-1, iTo);
        ConvertDisplayedValues(-1, iTo);
    } catch (const std::exception&) {
        frame::ReportError(basic::currentErrorInfo(),
                           property("Tag").toString().toStdString() + "/UpdateUnits");
    }
    mboUpdatingUnits = false;
}

void FCond::ConvertDisplayedValues(int16_t, int16_t toColumn) {
    for (int i = 0; i < 6; ++i) {
        QLineEdit* box = txtBrine[static_cast<size_t>(i)];
        const ValueBox described = BrineValueBoxNow(i);
        if (described.member && !box->text().isEmpty())
            box->setText(
                Q(rating::ShownText(values_.*described.member, described.definition, toColumn, miUnitError)));
    }
    for (int i = 0; i < 6; ++i) {
        QLineEdit* box = txtRef[static_cast<size_t>(i)];
        const ValueBox described = RefValueBox(i);
        if (!box->text().isEmpty())
            box->setText(
                Q(rating::ShownText(values_.*described.member, described.definition, toColumn, miUnitError)));
    }
}

void RegisterCondenserWindows() {
    frame::RegisterWindow("mnuApplicationCondRating", {[] { return new FCond(); }, false});
}

}  // namespace condenser
