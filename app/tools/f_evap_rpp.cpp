/*
 * Computes and shows refrigerant properties along an evaporation, with the liquid before the
 * expansion described in one of two ways. The choice in cboIN decides which quantity and which
 * member the first two input boxes stand for; cboIN_Click rebinds them and drops the old results.
 * Calculate passes both pairs of values together with the mode to EvaporatingProperties and keeps
 * the returned array in sngRes. ShowValues picks from it through the slot tables below, and
 * CsvLines exports the control texts.
 */
#include "tools/f_evap_rpp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cmath>

#include "basic/checked.h"
#include "basic/rounding.h"
#include "frame/form_events.h"
#include "frame/number_format.h"
#include "frame/program_state.h"
#include "frame/quantity_codes.h"
#include "frame/unit_conversion.h"
#include "frame/warning_texts.h"
#include "tools/property_calcs.h"

namespace tools {

namespace {

using frame::g;

const char* const kGenCaptions[5] = {"Psat(Tdew)", "Pcr", "Glide", "Tcr", "Mol W."};
const int16_t kGenTags[5] = {frame::kPressure, frame::kPressure, frame::kTemperatureDifference,
                             frame::kTemperature, frame::kMolarMass};
// Result slot of each general-data box, in the order of kGenCaptions and kGenTags: box 1, Pcr, is
// read from slot 9 and treated as a pressure. The three lists must be changed together.
const size_t kGenSlots[5] = {17, 9, 6, 10, 8};
const char* const kRinCaptions[4] = {"hi", "xi", "Ti", "Pi"};
const int16_t kRinTags[4] = {frame::kSpecificEnthalpy, frame::kVapourQuality, frame::kTemperature,
                             frame::kPressure};
// Slots in the order hi, xi, Ti, Pi; entry 1, the quality, is the one ShowValues formats apart
// from the others.
const size_t kRinSlots[4] = {13, 33, 32, 31};
// Slots of the three columns, rows 0 to 5; the inlet liquid has no temperature and enthalpy.
const size_t kDewSlots[6] = {18, 23, 19, 20, 21, 22};
// Unlike the condenser's table, the slots of a column are not consecutive, so each row needs its
// own entry: row 1 of the vapour column comes from slot 47, row 2 from slot 43.
const size_t kVapSlots[6] = {15, 47, 43, 45, 46, 44};
// Starts at table row 2: entry 0, slot 38, is shown in row 2 and entry 3, slot 39, in row 5.
const size_t kLiquidSlots[4] = {38, 40, 41, 39};

}  // namespace

FEvapRPP::FEvapRPP(QWidget* parent)
    : RefrigerantPropertyWindow("FEvapRPP", "libmeridel.so", "cSTEvapInside", "evaporating", parent) {
    // Creates cboIN and the input boxes, which the rest of the constructor fills and rebinds.
    buildControls();
    LoadWithRefrigerants(g.gtEvapRefrigerants);
    boCalculated = false;
    // The order of the two items carries meaning: PressureMode takes index 0 as the temperature
    // mode, so "Tc bubble" must stay first.
    cboIN->addItem("Tc bubble");
    cboIN->addItem("Pcond");
    events_->setComboIndex(cboIN, 0);
    UpdateUnits(g.giUnitSystem, g.giUnitSystem);
    sngPoly = 0;
}

void FEvapRPP::buildControls() {
    auto* root = new QVBoxLayout(this);
    MakeRefrigerantList(QColor(0, 0, 128), Qt::white);
    cboIN = new QComboBox(this);
    cboIN->setObjectName("cboIN");
    events_->onComboClick(cboIN, [this] { cboIN_Click(); });
    auto* chkPoly = new QCheckBox("Use polynomia", this);
    chkPoly->setObjectName("chkPoly");
    chkPoly->setVisible(false);

    auto* top = new QHBoxLayout;
    auto* inputs = new QGridLayout;
    inputs->addWidget(cboRef, 0, 0, 1, 3);
    const char* captions[5] = {"", "DTsubc", "Te dew", "DTsuph", "DPref"};
    const int16_t tags[5] = {frame::kTemperature, frame::kTemperatureDifference, frame::kTemperature,
                             frame::kTemperatureDifference, frame::kPressureDrop};
    // These are the bindings of the temperature mode, matching item 0 of cboIN. Only the first two
    // entries are ever swapped by cboIN_Click; the evaporating side is the same in both modes.
    float* members[5] = {&sngTCbub, &sngDTsubc, &sngTdew, &sngDTsuph, &sngDPref};
    for (size_t i = 0; i < 5; ++i) {
        const int r = static_cast<int>(i) + 1;
        labIN[i] = MakeLabel(this, captions[i], QString("labIN%1").arg(i));
        txtIN[i] = MakeBox(this, QString("txtIN%1").arg(i), false);
        LabUMin[i] = MakeLabel(this, QString::number(i), QString("LabUMin%1").arg(i));
        // The first input has the mode list in place of a caption. labIN[0] still exists to keep
        // the indices equal, but is in no layout and is hidden below.
        if (i == 0)
            inputs->addWidget(cboIN, r, 0);
        else
            inputs->addWidget(labIN[i], r, 0);
        inputs->addWidget(txtIN[i], r, 1);
        inputs->addWidget(LabUMin[i], r, 2);
        AddInputBox(txtIN[i], LabUMin[i], tags[i], members[i]);
    }
    labIN[0]->setVisible(false);
    top->addLayout(inputs);

    auto* right = new QVBoxLayout;
    auto* fraGen = new QGroupBox("General data", this);
    auto* gen = new QGridLayout(fraGen);
    for (size_t i = 0; i < 5; ++i) AddGeneralDataBox(gen, i, kGenCaptions[i], kGenTags[i], txtGen[i]);
    right->addWidget(fraGen);
    auto* fraRin = new QGroupBox("Inlet refrigerant data", this);
    auto* rin = new QGridLayout(fraRin);
    for (size_t i = 0; i < 4; ++i) {
        const int r = static_cast<int>(i);
        labRin[i] = MakeLabel(this, kRinCaptions[i], QString("labRin%1").arg(i));
        txtRin[i] = MakeBox(this, QString("txtRin%1").arg(i), true);
        LabUMRin[i] = MakeLabel(this, QString::number(i), QString("LabUMRin%1").arg(i));
        // Fills a two by two grid downwards, three columns to a group: i = 1 goes to row 1,
        // columns 0 to 2, and i = 3 to row 1, columns 3 to 5. So hi and xi stand on the left, Ti
        // and Pi on the right.
        rin->addWidget(labRin[i], r % 2, (r / 2) * 3);
        rin->addWidget(txtRin[i], r % 2, (r / 2) * 3 + 1);
        rin->addWidget(LabUMRin[i], r % 2, (r / 2) * 3 + 2);
        AddResultBox(txtRin[i], LabUMRin[i], kRinTags[i]);
    }
    right->addWidget(fraRin);
    top->addLayout(right, 1);
    root->addLayout(top);

    root->addLayout(MakePropertyTable({{"Liq IN (Ti,Pi)", "txtBub", &txtBub},
                                       {"Sat vap DEW", "txtDew", &txtDew},
                                       {"Suph vap OUT", "txtVap", &txtVap}},
                                      Label1, LabUMout));
    MakeButtons();
    root->addWidget(ButtonRow());
}

// Every index but 0 counts as pressure, including Qt's -1 for no selection.
bool FEvapRPP::PressureMode() const {
    return cboIN->currentIndex() != 0;
}

// Switches the first two inputs between bubble temperature with subcooling and condensing pressure
// with liquid temperature. The texts are cleared because a number typed for one quantity means
// nothing for the other: 40 as a temperature must not be read as a pressure. Each mode has its own
// pair of members, so quantity and member of a box have to change together.
void FEvapRPP::cboIN_Click() {
    ClearResults();
    txtIN[0]->clear();
    txtIN[1]->clear();
    if (PressureMode()) {
        SetBoxQuantity(txtIN[0], LabUMin[0], frame::kPressure);
        SetBoxMember(txtIN[0], &sngPcond);
        labIN[1]->setText("Tliq");
        SetBoxQuantity(txtIN[1], LabUMin[1], frame::kTemperature);
        SetBoxMember(txtIN[1], &sngTliq);
    } else {
        SetBoxQuantity(txtIN[0], LabUMin[0], frame::kTemperature);
        SetBoxMember(txtIN[0], &sngTCbub);
        labIN[1]->setText("DTsubc");
        SetBoxQuantity(txtIN[1], LabUMin[1], frame::kTemperatureDifference);
        SetBoxMember(txtIN[1], &sngDTsubc);
    }
    // Comes last, when both boxes already have their new quantity and member.
    UpdateUnits(g.giUnitSystem, g.giUnitSystem);
}

bool FEvapRPP::Calculate() {
    // The mode goes into the check because boxes 0 and 1 hold different quantities in each mode.
    // The verdict's focusBox is an index into txtIN.
    const InputVerdict verdict = CheckEvaporatingInputs(KeptInputs(txtIN), PressureMode(), g.giUnitSystem);
    if (!verdict.ok) {
        Refuse(verdict.message, txtIN[size_t(verdict.focusBox)]);
        return false;
    }
    EvaporatingInputs in;
    // The position in cboRef serves as index into gtEvapRefrigerants, so both must keep the same
    // order.
    in.fluidCode = basic::CLng(basic::At(g.gtEvapRefrigerants, cboRef->currentIndex()).sngCode);
    // Both pairs of liquid inputs are copied whatever the mode; this flag tells which pair was
    // entered.
    in.pressureMode = PressureMode();
    in.sngTCbub = sngTCbub;
    in.sngDTsubc = sngDTsubc;
    in.sngPcond = sngPcond;
    in.sngTliq = sngTliq;
    in.sngTdew = sngTdew;
    in.sngDTsuph = sngDTsuph;
    in.sngDPref = sngDPref;
    in.sngPoly = sngPoly;
    in.unitSystem = g.giUnitSystem;
    EvaporatingResult r = EvaporatingProperties(in, objCalcModule);
    // In the pressure mode the module has derived the bubble temperature and the subcooling.
    sngTCbub = r.sngTCbub;
    sngDTsubc = r.sngDTsubc;
    lngErr = r.lngErr;
    sErrMsg = r.sErrMsg;
    // The members above are set whatever the outcome, but sngRes is replaced only after this
    // check, so a refused run does not overwrite the earlier results.
    if (Failed(r.refusal, r.refusedBox, txtIN)) return false;
    sngRes = std::move(r.sngRes);
    return true;
}

void FEvapRPP::ShowValues(int16_t to) {
    ShowInputs(to);
    if (!boCalculated) return;
    for (size_t i = 0; i < 5; ++i) ShowValue(txtGen[i], sngRes.at(kGenSlots[i]), to);
    for (size_t i = 0; i < 4; ++i) {
        // The quality xi has no unit to convert, so it skips ShowValue and gets four fixed
        // decimals: 0.23144 reads 0.2314.
        if (i == 1)
            txtRin[i]->setText(
                QString::fromStdString(frame::FormatNumber(sngRes.at(kRinSlots[i]), "0.0000")));
        else
            ShowValue(txtRin[i], sngRes.at(kRinSlots[i]), to);
    }
    // Rows 0 and 1 have no liquid slot and stay empty; the loop below starts at row 2 through i +
    // 2.
    txtBub[0]->clear();
    txtBub[1]->clear();
    for (size_t i = 0; i < 4; ++i) ShowValue(txtBub[i + 2], sngRes.at(kLiquidSlots[i]), to);
    for (size_t i = 0; i < 6; ++i) {
        ShowValue(txtDew[i], sngRes.at(kDewSlots[i]), to);
        ShowValue(txtVap[i], sngRes.at(kVapSlots[i]), to);
    }
}

std::vector<std::string> FEvapRPP::CsvLines() const {
    std::vector<std::string> lines{cboRef->currentText().toStdString(), "INPUT DATA"};
    // Written outside the loop because the caption of input 0 is the item selected in cboIN, not
    // labIN[0], whose text is empty.
    lines.push_back(cboIN->currentText().toStdString() + "," + FileText(LabUMin[0]) + "," +
                    FileText(txtIN[0]));
    for (size_t i = 1; i < 5; ++i)
        lines.push_back(FileText(labIN[i]) + "," + FileText(LabUMin[i]) + "," + FileText(txtIN[i]));
    lines.insert(lines.end(), {"", "OUTPUT DATA", ",,Liq IN,Sat Vap DEW,Suph Vap OUT"});
    for (size_t i = 0; i < 6; ++i)
        lines.push_back(FileText(Label1[i]) + "," + FileText(LabUMout[i]) + "," + FileText(txtBub[i]) + "," +
                        FileText(txtDew[i]) + "," + FileText(txtVap[i]));
    // An empty line sets the inlet data apart from the property table.
    lines.emplace_back();
    for (size_t i = 0; i < 4; ++i)
        lines.push_back(FileText(labRin[i]) + "," + FileText(LabUMRin[i]) + "," + FileText(txtRin[i]));
    return lines;
}

}  // namespace tools
