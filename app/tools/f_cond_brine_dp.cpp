// FCondBrineDP: building and loading the window, the choices and the input boxes.
#include "tools/f_cond_brine_dp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "basic/checked.h"
#include "condenser/combo_fillers.h"
#include "condenser/condenser_queries.h"
#include "condenser/model_inputs.h"
#include "frame/db_routines.h"
#include "frame/entry_validation.h"
#include "frame/form_controls.h"
#include "frame/form_events.h"
#include "frame/list_routines.h"
#include "frame/message.h"
#include "frame/module_object.h"
#include "frame/number_format.h"
#include "frame/program_state.h"
#include "frame/qt_text.h"
#include "frame/result_list.h"
#include "frame/window_routines.h"
#include "rating/concentration_box.h"
#include "rating/list_click.h"
#include "rating/notice.h"

namespace tools {

namespace {

constexpr const char* kForm = "FCondBrineDP";

using frame::Q;

// A locked box refuses typing and takes no focus, so keyboard movement passes over it, but the
// program can still fill it with setText.
QLineEdit* Box(QWidget* parent, const QString& name, bool locked = false) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight);
    box->setMaximumWidth(90);
    if (locked) {
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setStyleSheet(QStringLiteral("background: #d4d0c8"));
    }
    return box;
}

QComboBox* Combo(QWidget* parent, const QString& name) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setMinimumWidth(120);
    return combo;
}

QLabel* Caption(QWidget* parent, const QString& text, const QString& name = {}) {
    auto* label = new QLabel(text, parent);
    if (!name.isEmpty()) label->setObjectName(name);
    return label;
}

QPushButton* Button(QWidget* parent, const QString& name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

// A missing database becomes a raised error instead of a null dereference. The list handlers call
// this inside their guards, so the error ends there and does not escape into Qt's event loop.
const frame::ProductDatabase& Database() {
    if (!frame::g.gdbProducts) basic::raise(3704, "Operation is not allowed when the object is closed.");
    return *frame::g.gdbProducts;
}

}  // namespace

FCondBrineDP::FCondBrineDP(QWidget* parent) : QWidget(parent) {
    // Qt deletes the window when it closes, so it must be created with new, and a pointer to it
    // must not be used after closing. events_ has to exist before build registers handlers on it,
    // and build has to finish before load fills the lists.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(kForm);
    setWindowTitle(QStringLiteral("Calculation of tube side pressure drop"));
    events_ = std::make_unique<frame::FormEvents>(this);
    events_->enterMovesOn();
    build();
    load();
}

// Defined here because destroying events_ through its unique_ptr needs the complete FormEvents
// type, which this file includes.
FCondBrineDP::~FCondBrineDP() = default;

// Creates all widgets and layouts first and attaches the handlers last, because handlers such as
// ClearResults touch widgets from the whole window. The lists stay empty until load.
void FCondBrineDP::build() {
    auto* top = new QHBoxLayout();
    auto* inputs = new QGridLayout();
    int r = 0;
    cboBrine = Combo(this, "cboBrine");
    QFont bold = cboBrine->font();
    bold.setBold(true);
    cboBrine->setFont(bold);
    frame::ColourClosedList(cboBrine, QColor(0, 0, 128), Qt::white);
    inputs->addWidget(cboBrine, r, 0, 1, 2);
    inputs->addWidget(Caption(this, QStringLiteral("Conc. %")), r, 2);
    txtConc = Box(this, "txtConc");
    inputs->addWidget(txtConc, r++, 3);
    const QStringList fluidCaptions = {QStringLiteral("Temperature (\u00b0C)"),
                                       QStringLiteral("Density (kg/m3)"), QStringLiteral("Viscosity (cP)")};
    for (int i = 0; i < 3; ++i) {
        Label1[i] = Caption(this, fluidCaptions[i], QString("Label1%1").arg(i));
        Text1[i] = Box(this, QString("Text1%1").arg(i));
    }
    inputs->addWidget(Label1[0], r, 0);
    inputs->addWidget(Text1[0], r, 1);
    // The viscosity takes the same grid cells as the temperature. That works because
    // cboBrine_Click shows either the temperature or the density and viscosity, never both.
    inputs->addWidget(Label1[2], r, 0);
    inputs->addWidget(Text1[2], r, 1);
    inputs->addWidget(Label1[1], r, 2);
    inputs->addWidget(Text1[1], r++, 3);
    inputs->addWidget(Caption(this, QStringLiteral("Passes")), r, 0);
    cboConfiguration = Combo(this, "cboConfiguration");
    inputs->addWidget(cboConfiguration, r, 1);
    inputs->addWidget(Caption(this, QStringLiteral("Tube")), r, 2);
    cboTubeMat = Combo(this, "cboTubeMat");
    inputs->addWidget(cboTubeMat, r++, 3);
    inputs->addWidget(Caption(this, QStringLiteral("Series")), r, 0);
    cboSeries = Combo(this, "cboSeries");
    inputs->addWidget(cboSeries, r, 1);
    inputs->addWidget(Caption(this, QStringLiteral("Model")), r, 2);
    cboModel = Combo(this, "cboModel");
    inputs->addWidget(cboModel, r++, 3);
    chkNoCorr = new QCheckBox(QStringLiteral("No corrective factors"), this);
    chkNoCorr->setObjectName("chkNoCorr");
    inputs->addWidget(chkNoCorr, r++, 0, 1, 2);
    cboIn = Combo(this, "cboIn");
    inputs->addWidget(cboIn, r, 0);
    labUnit = Caption(this, {}, "labUnit");
    labUnit->setFont(bold);
    inputs->addWidget(labUnit, r++, 1);
    const QStringList rangeCaptions = {QStringLiteral("Min"), QStringLiteral("Max"), QStringLiteral("Step")};
    auto* range = new QHBoxLayout();
    for (int i = 0; i < 3; ++i) {
        Text2[i] = Box(this, QString("Text2%1").arg(i));
        range->addWidget(Caption(this, rangeCaptions[i]));
        range->addWidget(Text2[i]);
    }
    inputs->addLayout(range, r++, 0, 1, 4);
    top->addLayout(inputs);

    fraMore = new QGroupBox(QStringLiteral("Modified geometry data"), this);
    fraMore->setObjectName("fraMore");
    auto* more = new QGridLayout(fraMore);
    chkMore = new QCheckBox(QStringLiteral("Use modified data"), fraMore);
    chkMore->setObjectName("chkMore");
    more->addWidget(chkMore, 0, 0, 1, 4);
    // captions and tips are parallel lists read with the same index as txtMore, so each needs an
    // entry for every geometry box, in the same order.
    const QStringList captions = {
        "NT",     "LT mm",  "Di mm", "nRibs", "FH mm", QStringLiteral("Elicity \u00b0"),
        "wDi mm", "wDo mm", "SR",    "FBend", "FFenh"};
    const QStringList tips = {"Number of tubes",
                              "Tube Length",
                              "Internal tube diameter (fin base)",
                              "Rib starts",
                              "Fin height",
                              "Helical rib angle",
                              "Internal diameter of the brine inlet nozzle",
                              "Internal diameter of the brine outlet nozzle",
                              "Surfaces ratio to calculate nozzle pressure drop (0-1)",
                              "Multiplier of velocity head to calculate bends DP",
                              "Correction factor of inside tube friction factor"};
    for (size_t i = 0; i < kGeometryBoxes; ++i) {
        const int k = static_cast<int>(i);
        txtMore[i] = Box(fraMore, QString("txtMore%1").arg(k));
        txtMore[i]->setToolTip(tips[k]);
        QLabel* label = Caption(fraMore, captions[k], QString("labMore%1").arg(k));
        label->setToolTip(tips[k]);
        // Two label and box pairs share a row, starting below the check box in row 0. Box 5 goes
        // to row 3, label in column 2 and edit in column 3; box 10 goes to row 6, just above the
        // buttons in row 7.
        more->addWidget(label, 1 + k / 2, (k % 2) * 2);
        more->addWidget(txtMore[i], 1 + k / 2, (k % 2) * 2 + 1);
    }
    cmdAdd = Button(fraMore, "cmdAdd", QStringLiteral("Add"));
    cmdShow = Button(fraMore, "cmdShow", QStringLiteral("Show"));
    more->addWidget(cmdAdd, 7, 0, 1, 2);
    more->addWidget(cmdShow, 7, 2, 1, 2);
    // The panel starts hidden and cboModel_Click decides when it appears. Its hidden state is also
    // read by ClearResults and by several handlers, so it is more than a matter of looks.
    fraMore->setVisible(false);
    top->addWidget(fraMore);

    lstResult = new frame::ResultList(this);
    lstResult->setObjectName("lstResult");
    lstResult->setMinimumHeight(180);

    auto* details = new QGridLayout();
    const QStringList heads = {"Nozzle IN", "Nozzle OUT", "TUBE"};
    for (int i = 0; i < 3; ++i) details->addWidget(Caption(this, heads[i]), 0, 1 + i);
    details->addWidget(Caption(this, "Re"), 1, 0);
    details->addWidget(Caption(this, "Vel (m/s)"), 2, 0);
    for (size_t i = 0; i < 3; ++i) {
        txtRe[i] = Box(this, QString("txtRe%1").arg(i), true);
        txtVel[i] = Box(this, QString("txtVel%1").arg(i), true);
        details->addWidget(txtRe[i], 1, 1 + static_cast<int>(i));
        details->addWidget(txtVel[i], 2, 1 + static_cast<int>(i));
    }
    auto* drops = new QGroupBox(QStringLiteral("Pressure drop (kPa)"), this);
    auto* dropGrid = new QGridLayout(drops);
    const QStringList dropCaptions = {"Nozzle IN", "Nozzle OUT", "Bends", "Tube Cnc", "Tube Dst"};
    // Row and column of each caption, with its box one column to the right. The fifth pair sits
    // alone in row 2, which leaves columns 2 and 3 there for the warnings button.
    const int dropRow[] = {0, 0, 1, 1, 2};
    const int dropColumn[] = {0, 2, 0, 2, 0};
    for (size_t i = 0; i < 5; ++i) {
        txtDP[i] = Box(drops, QString("txtDP%1").arg(i), true);
        dropGrid->addWidget(Caption(drops, dropCaptions[static_cast<int>(i)]), dropRow[i], dropColumn[i]);
        dropGrid->addWidget(txtDP[i], dropRow[i], dropColumn[i] + 1);
    }
    dropGrid->addWidget(Caption(drops, "% DPtot"), 3, 4);
    for (size_t i = 0; i < 3; ++i) {
        txtPerc[i] = Box(drops, QString("txtPerc%1").arg(i), true);
        txtPerc[i]->setAlignment(Qt::AlignCenter);
        QFont f = txtPerc[i]->font();
        f.setBold(true);
        txtPerc[i]->setFont(f);
        dropGrid->addWidget(txtPerc[i], static_cast<int>(i), 4);
    }
    cmdWarning = Button(drops, "cmdWarning", QStringLiteral("Warnings"));
    QFont wf = cmdWarning->font();
    wf.setBold(true);
    cmdWarning->setFont(wf);
    dropGrid->addWidget(cmdWarning, 2, 2, 1, 2);
    auto* curve = new QHBoxLayout();
    const QStringList curveCaptions = {"DP=", "+", "* X +", "* X2"};
    // Four captions surround three boxes, so the last one is added after the loop. The row reads
    // as DP = c0 + c1 * X + c2 * X2, with the coefficients in index order.
    for (size_t i = 0; i < 3; ++i) {
        txtCoeff[i] = Box(drops, QString("txtCoeff%1").arg(i), true);
        curve->addWidget(Caption(drops, curveCaptions[static_cast<int>(i)]));
        curve->addWidget(txtCoeff[i]);
    }
    curve->addWidget(Caption(drops, curveCaptions[3]));
    dropGrid->addLayout(curve, 4, 0, 1, 5);
    auto* labels = new QHBoxLayout();
    for (size_t i = 0; i < 5; ++i) {
        labVal[i] = Caption(this, {}, QString("labVal%1").arg(i));
        labels->addWidget(labVal[i]);
    }
    cmdCalculate = Button(this, "cmdCalculate", QStringLiteral("Calculate"));
    cmdSave = Button(this, "cmdSave", QStringLiteral("Save"));
    cmdSave->setToolTip(QStringLiteral("Save to file"));
    cmdClose = Button(this, "cmdClose", QStringLiteral("Close"));
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(cmdCalculate);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);

    details->setRowStretch(3, 1);
    auto* bottom = new QHBoxLayout();
    bottom->addLayout(details);
    bottom->addWidget(drops);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(lstResult, 1);
    layout->addLayout(labels);
    layout->addLayout(bottom);
    layout->addLayout(buttons);

    events_->onComboClick(cboConfiguration, [this] { cboConfiguration_Click(); });
    events_->onComboClick(cboBrine, [this] { cboBrine_Click(); });
    events_->onComboClick(cboTubeMat, [this] { cboTubeMat_Click(); });
    events_->onComboClick(cboSeries, [this] { cboSeries_Click(); });
    events_->onComboClick(cboModel, [this] { cboModel_Click(); });
    events_->onComboClick(cboIn, [this] { cboIn_Click(); });
    events_->onCheckClick(chkMore, [this] { chkMore_Click(); });
    // With the geometry panel shown the argument is true, so changing this option drops the
    // results but keeps the modified geometry. isHidden is used since isVisible would also be
    // false while the window itself is not yet on screen.
    events_->onCheckClick(chkNoCorr, [this] { ClearResults(!fraMore->isHidden()); });
    // Temperature is bounded by -50 and 100, density by 10 and 4000, viscosity by 0.1 and 500. The
    // range boxes below have a minimum of 0.05 and no maximum, as they may hold a flow rate or a
    // velocity.
    events_->onValidate(Text1[0], [this] { return Validate(Text1[0], -50, "S", 100.0); });
    events_->onValidate(Text1[1], [this] { return Validate(Text1[1], 10, "L", 4000.0); });
    events_->onValidate(Text1[2], [this] { return Validate(Text1[2], 0.1, "L", 500.0); });
    for (QLineEdit* box : Text2)
        events_->onValidate(box, [this, box] { return Validate(box, 0.05, "L", {}); });
    // The rules are built each time the box is left, since the concentration limits depend on the
    // brine selected at that moment.
    events_->onValidate(txtConc, [this] { return frame::ValidateTextBox(txtConc, ConcentrationRules()); });
    // The empty mode switches the minimum off, so the 0 is not used and the geometry boxes are
    // checked only for being numbers.
    for (QLineEdit* box : txtMore) events_->onValidate(box, [this, box] { return Validate(box, 0, "", {}); });
    std::vector<QLineEdit*> boxes = {txtConc, Text1[0], Text1[1], Text1[2], Text2[0], Text2[1], Text2[2]};
    for (QLineEdit* box : txtMore) boxes.push_back(box);
    for (QLineEdit* box : boxes) {
        events_->selectAllOnFocus(box);
        events_->enableKeyNavigation(box);
    }
    // Results belong to the inputs they were calculated from, so an edit here drops them at once.
    // The geometry boxes are left out: typing in them does not clear the results. handlers_ is the
    // context object, so these connections end with it, before the base class deletes the child
    // widgets.
    for (QLineEdit* box : {txtConc, Text1[0], Text1[1], Text1[2], Text2[0], Text2[1], Text2[2]})
        connect(box, &QLineEdit::textChanged, &handlers_, [this] {
            if (!boLoading) ClearResults(!fraMore->isHidden());
        });
    connect(cmdCalculate, &QPushButton::clicked, &handlers_, [this] { cmdCalculate_Click(); });
    connect(cmdAdd, &QPushButton::clicked, &handlers_, [this] { cmdAdd_Click(); });
    connect(cmdShow, &QPushButton::clicked, &handlers_, [this] { cmdShow_Click(); });
    connect(cmdWarning, &QPushButton::clicked, &handlers_, [this] { cmdWarning_Click(); });
    connect(cmdSave, &QPushButton::clicked, &handlers_, [this] { cmdSave_Click(); });
    connect(cmdClose, &QPushButton::clicked, &handlers_, [this] { frame::CloseChildWindow(this); });
    connect(lstResult, &frame::ResultList::rowSelected, &handlers_,
            [this](int row) { lstResult_ItemClick(row + 1); });
}

// Fills the lists with boLoading set, so the handlers run by these selections store their state
// but start no database queries. Once the module is loaded the flag is dropped and the
// configuration is selected again, which fills the tube, series and model lists a single time with
// brine and configuration both known.
void FCondBrineDP::load() {
    boLoading = true;
    const bool loaded = frame::Guarded("Form_Load", [this] {
        frame::SetFormFont(this, QStringLiteral("Arial"));
        resize(1000, 680);
        for (const std::string& item : condenser::PassesItems()) cboConfiguration->addItem(Q(item));
        events_->setComboIndex(cboConfiguration, 0);
        frame::FillFluidCombo(cboBrine, frame::g.gtCondBrines, -1);
        events_->setComboIndex(cboBrine, frame::FindComboItem(cboBrine, "Water"));
        cboIn->addItems({QStringLiteral("Flow rate"), QStringLiteral("Velocity")});
        events_->setComboIndex(cboIn, 1);
        InitListHeader();
        sSaveFolder = frame::g.gsAppPath + "jobs/";
        if (frame::g.gboRnDVersion) tKeptRows.assign(1, tDPModelRow());
        objCalcModule =
            frame::LoadModuleObject("libfolquin.so", "cSTCondOutside", kForm, "Form_Load", &loadFailure_);
        // Without the module the dependent lists stay unfilled, and the reason is in loadFailure_.
        if (objCalcModule.isNothing()) return;
        boLoading = false;
        events_->setComboIndex(cboConfiguration, cboConfiguration->currentIndex());
    });
    // An error caught by the guard gets a general number and text here, but only if the module
    // loader has not already recorded its own, more exact reason.
    if (!loaded && loadFailure_.number == 0)
        loadFailure_ = {91, "Object variable or With block variable not set"};
    // Needed for the paths that leave the guarded block early, by the return or by an error;
    // otherwise later choices and edits would be ignored as if still loading.
    boLoading = false;
}

void FCondBrineDP::Say(int16_t style, const std::string& text, const std::string& routine) const {
    frame::ShowMessage(style, text, "Warning!", {}, {}, {}, routine);
}

const frame::tFluidEntry& FCondBrineDP::BrineEntry() const {
    // The combo index is used directly as an index into gtCondBrines, so the list must keep the
    // order in which load filled it from there.
    return basic::At(frame::g.gtCondBrines, cboBrine->currentIndex());
}

frame::EntryRules FCondBrineDP::ConcentrationRules() const {
    int16_t unitError = 0;
    return rating::EntryRulesFor(rating::ConcentrationBox(&BrineEntry()), frame::g.giUnitSystem, unitError);
}

bool FCondBrineDP::IsUserBrine() const {
    return BrineEntry().sngCode == calc::kUserFluid;
}

bool FCondBrineDP::IsVelocityInput() const {
    // Anything but the first entry counts as velocity, including no selection at all. This matches
    // cboIn_Click, which shows m3/h only for index 0.
    return cboIn->currentIndex() != 0;
}

void FCondBrineDP::cboConfiguration_Click() {
    frame::Guarded("cboConfiguration_Click", kForm, [this] {
        // The code is stored even while loading, because the other list handlers pass
        // sConfiguration to their queries. Only the refill of the dependent lists waits.
        sConfiguration = frame::GetPassesCode_C(static_cast<int16_t>(cboConfiguration->currentIndex()));
        if (boLoading) return;
        condenser::FillComboTubeMaterials_C(Database(), sConfiguration, BrineEntry().sngCode, cboTubeMat,
                                            cboSeries, cboModel, events_.get(), rating::ShowingSink());
        ClearResults(false);
    });
}

void FCondBrineDP::cboBrine_Click() {
    frame::Guarded("cboBrine_Click", kForm, [this] {
        const frame::tFluidEntry& entry = BrineEntry();
        frame::EnableLimitedText(entry, txtConc);
        // A user-defined fluid needs its density and viscosity typed in, while a listed brine
        // needs only a temperature, so one set of boxes replaces the other.
        const bool user = entry.sngCode == calc::kUserFluid;
        Text1[0]->setVisible(!user);
        Label1[0]->setVisible(!user);
        for (size_t i = 1; i < 3; ++i) {
            Text1[i]->setVisible(user);
            Label1[i]->setVisible(user);
        }
        ClearResults(!fraMore->isHidden());
        // The boxes above must be right from the first selection on, so only the query is skipped
        // during loading. The tube list depends on the brine as well as on the passes, hence the
        // refill here too.
        if (boLoading) return;
        condenser::FillComboTubeMaterials_C(Database(), sConfiguration, entry.sngCode, cboTubeMat, cboSeries,
                                            cboModel, events_.get(), rating::ShowingSink());
    });
}

void FCondBrineDP::cboTubeMat_Click() {
    frame::Guarded("cboTubeMat_Click", kForm, [this] {
        frame::RecordSet rs;
        // The series depend on passes, brine and tube material together. The list is filled from
        // the record set only if the query succeeds. Filling goes through events_, so that the
        // choice of a series can lead on to its models.
        if (condenser::GetSeriesList_C(Database(), rs, sConfiguration, BrineEntry().sngCode,
                                       frame::S(cboTubeMat->currentText()), cboSeries, cboModel,
                                       rating::ShowingSink()))
            frame::FillComboFromRecordset(rs, QStringLiteral("SERIES"), cboSeries, QString(), false,
                                          events_.get());
    });
}

void FCondBrineDP::cboSeries_Click() {
    rating::GuardedListClick("cboSeries_Click", {}, [this] {
        condenser::FillComboModels_C(Database(), sConfiguration, frame::S(cboSeries->currentText()), cboModel,
                                     events_.get(), rating::ShowingSink());
        ClearResults(false);
    });
}

void FCondBrineDP::cboModel_Click() {
    frame::Guarded("cboModel_Click", kForm, [this] {
        // The geometry panel needs both the R&D version and a model beyond the first entry.
        // Visibility is set before ClearResults because that method tests it: with the panel now
        // hidden it stops after the results, with it shown it also resets the geometry.
        fraMore->setVisible(cboModel->currentIndex() > 0 && frame::g.gboRnDVersion);
        ClearResults(false);
    });
}

void FCondBrineDP::cboIn_Click() {
    frame::Guarded("cboIN_Click", kForm, [this] {
        labUnit->setText(cboIn->currentIndex() == 0 ? QStringLiteral("m3/h") : QStringLiteral("m/s"));
        // The numbers are cleared with the unit because they would change meaning: a minimum of 2
        // m/s is not 2 m3/h.
        for (QLineEdit* box : Text2) box->clear();
        ClearResults(!fraMore->isHidden());
    });
}

void FCondBrineDP::chkMore_Click() {
    // Ticking the box keeps the geometry values and drops only the results; unticking it discards
    // the values as well, and ClearResults then disables the box.
    frame::Guarded("chkMore_Click", kForm, [this] { ClearResults(chkMore->isChecked()); });
}

bool FCondBrineDP::Validate(QLineEdit* box, double minimum, const char* minimumMode,
                            std::optional<double> maximum) {
    frame::EntryRules rules;
    rules.kind = "numeric";
    rules.type = "single";
    // minimumMode must not be null, as its first character is read; an empty string means no
    // minimum. A maximum left empty means no upper limit, so 0, "" and {} together test only that
    // the text is a number.
    if (*minimumMode) {
        rules.minimum = minimum;
        rules.minimumMode = minimumMode;
    }
    if (maximum) {
        rules.maximum = maximum;
        rules.maximumMode = "L";
    }
    return frame::ValidateTextBox(box, rules);
}

// Works in two stages: results always go, while the modified geometry goes only if its panel is
// shown and keepOverrides is false. Rows and items_ are emptied together, so that no item is left
// without its row.
void FCondBrineDP::ClearResults(bool keepOverrides) {
    lstResult->clearRows();
    items_.clear();
    for (auto* box : txtRe) box->clear();
    for (auto* box : txtVel) box->clear();
    for (auto* box : txtDP) box->clear();
    for (auto* box : txtPerc) box->clear();
    for (auto* box : txtCoeff) box->clear();
    for (auto* label : labVal) label->clear();
    if (!!fraMore->isHidden() || keepOverrides) return;
    for (auto* box : txtMore) box->clear();
    {
        // Signals are blocked while unticking, so that the change does not come back through
        // chkMore_Click into this method. The braces end the block before the box is disabled.
        const QSignalBlocker quiet(chkMore);
        chkMore->setChecked(false);
    }
    chkMore->setEnabled(false);
    // One default row remains in place of an empty vector, so boKeptRowsEmpty, not the size, tells
    // whether a row has really been kept.
    tKeptRows.assign(1, tDPModelRow());
    boKeptRowsEmpty = true;
}

}  // namespace tools
