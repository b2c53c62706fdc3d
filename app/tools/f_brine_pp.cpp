/*
 * Looks up the properties of a chosen fluid at a mean temperature and shows them in the current
 * unit system. Choosing an application refills the fluid list, and choosing a fluid sets up the
 * concentration box and clears old results. Calculate checks which boxes are filled, asks the
 * module and stores the answer unconverted in sngRes. ShowValues turns that into text for a unit
 * system, and CsvLines exports the texts as shown, so it depends on ShowValues having run.
 */
#include "tools/f_brine_pp.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <cmath>

#include "basic/checked.h"
#include "basic/rounding.h"
#include "frame/entry_validation.h"
#include "frame/form_events.h"
#include "frame/list_routines.h"
#include "frame/message.h"
#include "frame/number_format.h"
#include "frame/program_state.h"
#include "frame/quantity_codes.h"
#include "frame/unit_conversion.h"
#include "frame/warning_texts.h"
#include "frame/window_routines.h"
#include "rating/concentration_box.h"

namespace tools {

namespace {

using frame::g;

constexpr float kUndefined = -900;
const char* const kInputCaptions[3] = {"Inlet temperature", "Outlet temperature", "Mean temperature"};
const char* const kResultCaptions[6] = {"Density",        "Specific heat",  "Ther. conduc.",
                                        "Dyn. viscosity", "Freezing point", "Mean temperature"};
const int16_t kResultTags[6] = {frame::kDensity,          frame::kSpecificHeat, frame::kThermalConductivity,
                                frame::kDynamicViscosity, frame::kTemperature,  frame::kTemperature};

// The parse result is ignored here, so a caller for whom an empty box means something special must
// test for that first, as Calculate does with the concentration.
float TextValue(const QLineEdit* box) {
    double value = 0;
    frame::ParseLocalNumber(box->text().toStdString(), value);
    return static_cast<float>(value);
}

}  // namespace

FBrinePP::FBrinePP(QWidget* parent) : PropertyWindow("FBrinePP", "libfolquin.so", "cSTCondOutside", parent) {
    buildControls();
    LoadFrame(360, 340);  // 5400 x 5100 twips
    // The list must be filled before an application is selected, because the click handlers look
    // up the current one in it by combo index.
    applications_ = BrineApplications();
    for (const BrineApplication& a : applications_) cboApp->addItem(QString::fromStdString(a.caption));
    events_->setComboIndex(cboApp, 0);
    UpdateUnits(g.giUnitSystem, g.giUnitSystem);
    boUpdatingUnits = false;
}

void FBrinePP::buildControls() {
    auto* root = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    cboApp = new QComboBox(this);
    cboApp->setObjectName("cboApp");
    cboBrine = new QComboBox(this);
    cboBrine->setObjectName("cboBrine");
    QFont bold = cboBrine->font();
    bold.setBold(true);
    cboBrine->setFont(bold);
    events_->onComboClick(cboApp, [this] { cboApp_Click(); });
    events_->onComboClick(cboBrine, [this] { cboBrine_Click(); });
    txtConc = MakeBox(this, "txtConc", false);
    connect(txtConc, &QLineEdit::textChanged, this, [this] { ClearResults(); });
    AddCheckedBox(txtConc, [this] { return txtConc_Validate(); });
    int row = 0;
    grid->addWidget(cboApp, row++, 0, 1, 3);
    grid->addWidget(cboBrine, row++, 0, 1, 3);
    grid->addWidget(MakeLabel(this, "Conc. %"), row, 0);
    grid->addWidget(txtConc, row++, 1);
    // Box i is tied to member i. Calculate reads these members, not the box texts, so this order
    // must match the captions inlet, outlet, mean.
    float* members[3] = {&sngTin, &sngTout, &sngTmean};
    for (size_t i = 0; i < 3; ++i) {
        txtIN[i] = MakeBox(this, QString("txtIN%1").arg(i), false);
        labUMin[i] = MakeLabel(this, QString::number(i), QString("labUMin%1").arg(i));
        grid->addWidget(MakeLabel(this, kInputCaptions[i]), row, 0);
        grid->addWidget(txtIN[i], row, 1);
        grid->addWidget(labUMin[i], row++, 2);
        AddInputBox(txtIN[i], labUMin[i], frame::kTemperature, members[i]);
    }
    // Index i means the same quantity in the captions, tags, boxes and sngRes: 4 is the freezing
    // point and 5 the mean temperature, both used by number elsewhere. Reordering one array means
    // reordering them all.
    for (size_t i = 0; i < 6; ++i) {
        txtRes[i] = MakeBox(this, QString("txtRes%1").arg(i), true);
        Label1[i] = MakeLabel(this, kResultCaptions[i], QString("Label1_%1").arg(i));
        labUMout[i] = MakeLabel(this, QString::number(i), QString("labUMout%1").arg(i));
        grid->addWidget(Label1[i], row, 0);
        grid->addWidget(txtRes[i], row, 1);
        grid->addWidget(labUMout[i], row++, 2);
        AddResultBox(txtRes[i], labUMout[i], kResultTags[i]);
    }
    txtKin = MakeBox(this, "txtKin", true);
    grid->addWidget(MakeLabel(this, "Kin. viscosity"), row, 0);
    grid->addWidget(txtKin, row, 1);
    grid->addWidget(MakeLabel(this, "cSt"), row++, 2);
    AddResultBox(txtKin);
    root->addLayout(grid);
    MakeButtons();
    root->addWidget(ButtonRow());
}

const BrineApplication& FBrinePP::Application() const {
    return basic::At(applications_, cboApp->currentIndex());
}

void FBrinePP::cboApp_Click() {
    const BrineApplication& app = Application();
    frame::FillFluidCombo(cboBrine, *app.fluids, -1);
    events_->setComboIndex(cboBrine, frame::FindComboItem(cboBrine, app.defaultFluid));
}

void FBrinePP::cboBrine_Click() {
    const BrineApplication& app = Application();
    // The fluid clicked may not be selectable for this application, in which case another index
    // comes back. The signal blocker keeps the correction from running this handler a second time.
    // A negative index leaves the list without a selection and skips the concentration setup.
    const int chosen = SelectableFluid(*app.fluids, app.index, cboBrine->currentIndex());
    if (chosen != cboBrine->currentIndex()) {
        QSignalBlocker block(cboBrine);
        cboBrine->setCurrentIndex(chosen);
    }
    if (chosen >= 0) frame::EnableLimitedText((*app.fluids)[size_t(chosen)], txtConc);
    ClearResults();
    setWindowTitle(cboBrine->currentText() + " : physical properties");
}

bool FBrinePP::txtConc_Validate() {
    const int index = cboBrine->currentIndex();
    // Without a fluid there are no limits to check against, so the text is accepted.
    if (index < 0) return true;
    const frame::tFluidEntry& entry = (*Application().fluids)[size_t(index)];
    int16_t unitError = 0;
    return frame::ValidateTextBox(
        txtConc, rating::EntryRulesFor(rating::ConcentrationBox(&entry), frame::g.giUnitSystem, unitError));
}

void FBrinePP::BoxLeft(QLineEdit* box) {
    // Inlet with outlet and mean alone are two alternative ways to give the temperature. Leaving
    // inlet 7 with outlet 12 filled clears the mean; leaving inlet 7 with outlet empty clears
    // nothing yet. Leaving a filled mean box clears the other two.
    if ((box == txtIN[0] || box == txtIN[1]) && !txtIN[0]->text().isEmpty() && !txtIN[1]->text().isEmpty())
        txtIN[2]->clear();
    if (box == txtIN[2] && !txtIN[2]->text().isEmpty()) {
        txtIN[0]->clear();
        txtIN[1]->clear();
    }
}

bool FBrinePP::Calculate() {
    BrineBoxes boxes;
    boxes.concentrationEnabled = txtConc->isEnabled();
    boxes.concentrationEmpty = txtConc->text().isEmpty();
    boxes.inletEmpty = txtIN[0]->text().isEmpty();
    boxes.outletEmpty = txtIN[1]->text().isEmpty();
    boxes.meanEmpty = txtIN[2]->text().isEmpty();
    const BrineVerdict verdict = CheckBrineInputs(boxes);
    if (!verdict.ok) {
        // focusBox 0 to 2 is an index into txtIN, while 3 stands for the concentration box.
        Refuse(verdict.message, verdict.focusBox == 3 ? txtConc : txtIN[size_t(verdict.focusBox)]);
        return false;
    }
    if (verdict.clearInletOutlet) {
        txtIN[0]->clear();
        txtIN[1]->clear();
    }
    const int index = cboBrine->currentIndex();
    if (index < 0) {
        Refuse("Some input data is missing!", cboBrine);
        return false;
    }
    BrineInputs in;
    in.fluidCode = basic::CLng(ApplicationFluidCode(Application().index, int16_t(index)));
    // An empty box is passed as the unset value, so that it is not taken for a concentration of 0
    // %.
    in.sngConcentration = txtConc->text().isEmpty() ? frame::kUnsetValue : TextValue(txtConc);
    in.sngTin = sngTin;
    in.sngTout = sngTout;
    in.sngTmean = sngTmean;
    in.meanGiven = !txtIN[2]->text().isEmpty();
    in.unitSystem = g.giUnitSystem;
    PropertyResult r = BrineProperties(in, objCalcModule);
    // The error number and text are copied before the failure test, so they are kept when
    // Calculate returns early.
    lngErr = r.lngErr;
    sErrMsg = r.sErrMsg;
    if (Failed(r.refusal, r.refusedBox, txtIN)) return false;
    sngRes = std::move(r.sngRes);
    // The mean temperature returned replaces the input member, so after a calculation from inlet
    // and outlet sngTmean holds the mean that was used. at() throws if fewer than six results came
    // back.
    sngTmean = sngRes.at(5);
    if (BelowFreezingPoint(sngRes)) {
        // The result is held unshown: the next unit change shows it.
        boCalculated = true;
        const int16_t unit = g.giUnitSystem;
        // Only this local copy is converted for the message; sngRes stays as it came, since
        // ShowValues converts from it again at each unit change.
        const float point = frame::UnitCoversion(sngRes[4], -1, unit, frame::kTemperature);
        frame::ShowMessage(0,
                           std::string("The mean temperature is lower than") + " the freezing point" + " (" +
                               frame::FormatNumber(point, rating::DisplayPattern(frame::kTemperature, unit)) +
                               " " + rating::UnitLabel(frame::kTemperature, unit) +
                               "): results are not reliable!",
                           "Warning!");
        return false;
    }
    return true;
}

void FBrinePP::ShowValues(int16_t to) {
    ShowInputs(to);
    if (!boCalculated) return;
    // The kinematic viscosity is worked out from the unconverted results and skips unit
    // conversion, which fits its fixed cSt label.
    txtKin->setText(QString::fromStdString(frame::FormatNumber(KinematicViscosity(sngRes), "")));
    for (size_t i = 0; i < 6; ++i) ShowValue(txtRes[i], sngRes.at(i), to);
    // This reads back the text just written, so it must follow the loop. A shown -950 becomes
    // "undef", while exactly -900 stays a number.
    if (TextValue(txtRes[4]) < kUndefined) txtRes[4]->setText("undef");
}

std::vector<std::string> FBrinePP::CsvLines() const {
    std::string first = cboBrine->currentText().toStdString();
    if (!txtConc->text().isEmpty()) first += " " + FileText(txtConc) + " %";
    std::vector<std::string> lines{first};
    // The mean temperature leads the rows because the other properties hold at that temperature;
    // the rest keep their screen order. Each row is caption, shown value, shown unit.
    const size_t order[6] = {5, 0, 1, 2, 3, 4};
    for (size_t i : order)
        lines.push_back(std::string(kResultCaptions[i]) + "," + FileText(txtRes[i]) + "," +
                        FileText(labUMout[i]));
    return lines;
}

}  // namespace tools
