/*
 * Collects four inputs for a condensation, has CondensingProperties work out an array of results
 * and spreads its slots over the general-data boxes and a four-column table. Calculate copies the
 * kept members into a plain input record and stores the returned array in sngRes. ShowValues later
 * reads that array by fixed slot numbers, so the slot order is a contract between the two.
 * CsvLines works from the texts of the controls instead, so the export follows what the window
 * shows.
 */
#include "tools/f_cond_rpp.h"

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
#include "frame/warning_texts.h"
#include "tools/property_calcs.h"

namespace tools {

namespace {

using frame::g;

constexpr float kDefaultPmax = 3000000;  // Pa
constexpr float kUndefinedMolarMass = -273;

// One index joins caption, tag, box and member: entry 2 here belongs to txtIN[2] and sngDTsubc, so
// the lists must be reordered together. The subcooling has a difference tag of its own because 10
// K of difference is 18 °F, while a temperature of 10 °C is 50 °F.
const char* const kInputCaptions[4] = {"Vap inlet temp.", "Dew Temp.", "DT subc", "Max op. pressure"};
const int16_t kInputTags[4] = {frame::kTemperature, frame::kTemperature, frame::kTemperatureDifference,
                               frame::kPressure};
const char* const kGenCaptions[6] = {"Psat(Tdew)", "Tdew(Pmax)",  "Glide",
                                     "Mol.W",      "Latent heat", "Surf. ten.(Tbub)"};
const int16_t kGenTags[6] = {frame::kPressure,  frame::kTemperature,      frame::kTemperatureDifference,
                             frame::kMolarMass, frame::kSpecificEnthalpy, frame::kSurfaceTension};

}  // namespace

FCondRPP::FCondRPP(QWidget* parent)
    : RefrigerantPropertyWindow("FCondRPP", "libfolquin.so", "cSTCondOutside", "condensing", parent) {
    // The controls must exist first: the following steps fill cboRef and write into txtIN[3].
    buildControls();
    LoadWithRefrigerants(g.gtCondRefrigerants);
    // The default goes into the member in Pa, and the box gets its text from the member, converted
    // to the unit system in use.
    sngPmax = kDefaultPmax;
    int16_t unitError = 0;
    txtIN[3]->setText(
        QString::fromStdString(rating::ShownText(sngPmax, Definition(txtIN[3]), g.giUnitSystem, unitError)));
    // Must be false until a calculation succeeds, since ShowValues stops after the inputs on this
    // flag and sngRes is still unfilled.
    boCalculated = false;
    UpdateUnits(g.giUnitSystem, g.giUnitSystem);
}

void FCondRPP::buildControls() {
    auto* root = new QVBoxLayout(this);
    MakeRefrigerantList(QColor(0xff, 0x40, 0x40));

    auto* top = new QHBoxLayout;
    auto* inputs = new QGridLayout;
    inputs->addWidget(cboRef, 0, 0, 1, 3);
    float* members[4] = {&sngTvapIn, &sngTdew, &sngDTsubc, &sngPmax};
    for (size_t i = 0; i < 4; ++i) {
        // Row 0 holds the refrigerant list across all three columns, so input i sits in row i + 1.
        const int r = static_cast<int>(i) + 1;
        labIN[i] = MakeLabel(this, kInputCaptions[i], QString("labIN%1").arg(i));
        txtIN[i] = MakeBox(this, QString("txtIN%1").arg(i), false);
        LabUMin[i] = MakeLabel(this, QString::number(i), QString("LabUMin%1").arg(i));
        inputs->addWidget(labIN[i], r, 0);
        inputs->addWidget(txtIN[i], r, 1);
        inputs->addWidget(LabUMin[i], r, 2);
        AddInputBox(txtIN[i], LabUMin[i], kInputTags[i], members[i]);
    }
    top->addLayout(inputs);

    auto* fraGen = new QGroupBox("General data", this);
    fraGen->setObjectName("fraGen");
    auto* gen = new QGridLayout(fraGen);
    for (size_t i = 0; i < 6; ++i)
        LabUMgen[i] = AddGeneralDataBox(gen, i, kGenCaptions[i], kGenTags[i], txtGen[i]);
    top->addWidget(fraGen, 1);
    root->addLayout(top);

    // The columns run from outlet to inlet, liquid first; the CSV heading and rows repeat this
    // order by hand and have to change with it.
    root->addLayout(MakePropertyTable({{"Subc liq", "txtLiq", &txtLiq},
                                       {"Sat liq BUBBLE", "txtBub", &txtBub},
                                       {"Sat vap DEW", "txtDew", &txtDew},
                                       {"Suph vap IN", "txtVap", &txtVap}},
                                      Label1, LabUMout));
    MakeButtons();
    root->addWidget(ButtonRow());
}

bool FCondRPP::Calculate() {
    const InputVerdict verdict = CheckCondensingInputs(KeptInputs(txtIN));
    if (!verdict.ok) {
        Refuse(verdict.message, txtIN[size_t(verdict.focusBox)]);
        return false;
    }
    CondensingInputs in;
    // The list position is used directly as the index into gtCondRefrigerants, so the list must
    // keep that array's order.
    in.fluidCode = basic::CLng(basic::At(g.gtCondRefrigerants, cboRef->currentIndex()).sngCode);
    in.sngTvapIn = sngTvapIn;
    in.sngTdew = sngTdew;
    in.sngDTsubc = sngDTsubc;
    in.sngPmax = sngPmax;
    in.unitSystem = g.giUnitSystem;
    // The superheat is derived, not entered: vapour at 80 with a dew point of 45 gives 35. It is
    // not part of the input record.
    sngDTsuph = sngTvapIn - sngTdew;
    PropertyResult r = CondensingProperties(in, objCalcModule);
    lngErr = r.lngErr;
    sErrMsg = r.sErrMsg;
    if (Failed(r.refusal, r.refusedBox, txtIN)) return false;
    // Reached only when nothing was refused, so a failed run leaves the earlier array in place,
    // while lngErr and sErrMsg already describe the new run.
    sngRes = std::move(r.sngRes);
    return true;
}

void FCondRPP::ShowValues(int16_t to) {
    ShowInputs(to);
    if (!boCalculated) return;
    ShowValue(txtGen[0], sngRes.at(2), to);
    ShowValue(txtGen[1], sngRes.at(31), to);
    ShowValue(txtGen[2], sngRes.at(3), to);
    if (sngRes.at(32) >= kUndefinedMolarMass)
        ShowValue(txtGen[3], sngRes.at(32), to);
    else
        txtGen[3]->setText("undef");
    ShowValue(txtGen[4], sngRes.at(5), to);
    ShowValue(txtGen[5], sngRes.at(6), to, true);
    // Each state owns six consecutive slots: 7 to 12 vapour in, 13 to 18 dew, 19 to 24 bubble, 25
    // to 30 liquid out. Row 2 therefore reads slots 9, 15, 21 and 27.
    for (size_t i = 0; i < 6; ++i) {
        ShowValue(txtVap[i], sngRes.at(7 + i), to);
        ShowValue(txtDew[i], sngRes.at(13 + i), to);
        ShowValue(txtBub[i], sngRes.at(19 + i), to);
        ShowValue(txtLiq[i], sngRes.at(25 + i), to);
        // The subcooled liquid's text once more in the automatic pattern.
        txtLiq[i]->setText(QString::fromStdString(frame::FormatNumber(txtLiq[i]->text().toStdString(), "")));
    }
}

std::vector<std::string> FCondRPP::CsvLines() const {
    std::vector<std::string> lines{cboRef->currentText().toStdString(), "INPUT DATA"};
    for (size_t i = 0; i < 4; ++i)
        lines.push_back(FileText(labIN[i]) + "," + FileText(LabUMin[i]) + "," + FileText(txtIN[i]));
    // The two leading commas leave the caption and unit columns empty, so the state names stand
    // over the values.
    lines.insert(lines.end(), {"", "OUTPUT DATA", ",,Liq out,Liq BUBBLE,Vap DEW,Vap in"});
    for (size_t i = 0; i < 6; ++i)
        lines.push_back(FileText(Label1[i]) + "," + FileText(LabUMout[i]) + "," + FileText(txtLiq[i]) + "," +
                        FileText(txtBub[i]) + "," + FileText(txtDew[i]) + "," + FileText(txtVap[i]));
    return lines;
}

}  // namespace tools
