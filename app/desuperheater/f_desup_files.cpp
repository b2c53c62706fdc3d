// FDesup: job files and default inputs, and the built-in presets.
//
// A job file is read and checked whole before anything is applied; then each line goes through
// the window's own controls, so the choice cascade runs as for a user's choices.  When a list
// lookup fails on the way, the window is put back to its inputs from before the import.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <array>

#include "basic/number_text.h"
#include "basic/parse.h"
#include "basic/rounding.h"
#include "basic/run_error.h"
#include "calc/fluid_selection.h"
#include "desuperheater/f_desup.h"
#include "desuperheater/f_desup_parts.h"
#include "desuperheater/job_lines_d.h"
#include "frame/f_save_open.h"
#include "frame/form_events.h"
#include "frame/job_stamp.h"
#include "frame/message.h"
#include "frame/number_format.h"
#include "frame/program_state.h"
#include "rating/fouling_advice.h"
#include "rating/job_file.h"
#include "rating/value_boxes.h"

namespace desuperheater {

using namespace fdesup;

namespace {

using rating::JobValue;
namespace L = desup_job;

constexpr const char* kJobPattern = "*.cal";
constexpr const char* kJobComment = "Text file (*.CAL)";

// The number of a nozzle box as a 32-bit float, or nothing for an empty box.
JobValue NozzleValue(const QLineEdit* box) {
    if (box->text().isEmpty()) return JobValue::Empty();
    double value = 0;
    if (!frame::ParseLocalNumber(S(box->text()), value)) basic::raise(basic::err::TypeMismatch);
    return JobValue::Number(static_cast<float>(value));
}

int FluidIndex(const std::vector<frame::tFluidEntry>& list, double code) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].sngCode == static_cast<float>(code)) return static_cast<int>(i);
    return -1;
}

// A list position read from a file must name an item of the list: anything else is refused
// before the file is applied, as the control would refuse it.
void CheckIndex(double index, const QComboBox* combo) {
    if (index < 0 || index >= combo->count()) basic::raise(380, "Invalid property value");
}

std::string NotAvailable(const char* kind, const std::string& value) {
    return kind + value + " is not available to calculate. Importing data is not possible!";
}

}  // namespace

// What an import may change, kept to put the window back when a list lookup fails.
struct FDesup::InputsBeforeImport {
    std::vector<JobValue> values;
    std::array<QString, 6> brineTexts;
    std::array<QString, 6> refTexts;
    std::array<QString, 3> nozzleTexts;
    DesupValues kept;
    frame::tOtherFluidData userFluid;
    int32_t corrRefCode = -1;
    QString corrLabel;
};

std::string FDesup::DefaultInputsPath() const {
    return g.gsAppPath + "data/" + (g.giProductsVersion != 0 ? "d_usadef.dat" : "d_default.dat");
}

void FDesup::SetFixedDefaults(const std::string& code) {
    const bool known =
        code == "T" || code == "C" || code == "M" || code == "1P" || code == "2P" || code == "4P";
    if (known) {
        values_.sngBrineTin = code == "C" || code == "4P" ? 35.0f : 40.0f;
        values_.sngBrineTout = 45;
        values_.sngBrineFouling = rating::kFoulingNormal;
        values_.sngInletPressure = 2000000;
        values_.sngVaporTin = 85;
        values_.sngRefFouling = 0;
    }
    const int16_t unit = g.giUnitSystem;
    for (int i : {3, 4, 5}) ShowValue(txtBrine[static_cast<size_t>(i)], BrineBox(i), unit);
    for (int i : {0, 2}) ShowValue(txtRef[static_cast<size_t>(i)], RefBox(i), unit);
    txtRef[5]->setText(Q(frame::FormatNumber(values_.sngRefFouling, "0.00")));
    if (!boLoading) UpdateDewTemperature();
}

// ---------------------------------------------------------------------------------------------
// Writing

std::vector<JobValue> FDesup::JobValues() const {
    std::vector<JobValue> v(L::Count);
    const float brineCode = BrineCode();
    auto box = [&](const QLineEdit* b, float DesupValues::*member) {
        return b->text().isEmpty() || !member ? JobValue::Empty() : JobValue::Number(values_.*member);
    };
    v[L::BrineCode] = JobValue::Number(brineCode);
    v[L::Configuration] = JobValue::Number(cboConfiguration->currentIndex());
    v[L::Flow] = JobValue::Number(cboFlow->currentIndex());
    v[L::TubeMaterial] = JobValue::Text(S(cboTubeMat->currentText()));
    v[L::Series] = JobValue::Text(S(cboSeries->currentText()));
    v[L::Model] = JobValue::Text(S(cboModel->currentText()));
    for (int i = 0; i < 6; ++i)
        v[L::BrineBox0 + static_cast<size_t>(i)] = box(txtBrine[static_cast<size_t>(i)], BrineBox(i).member);
    v[L::BrineBox0 + 1] = JobValue::Text(frame::WithFileSeparator(S(txtBrine[1]->text())));
    v[L::BrineCodeAgain] = JobValue::Number(brineCode);
    v[L::OtherFluidOK] = JobValue::Number(tUserFluid.boOK ? -1 : 0);
    v[L::OtherFluidName] = JobValue::Text(tUserFluid.sName);
    v[L::OtherFluidDensity] = JobValue::Number(tUserFluid.sngDensity);
    v[L::OtherFluidSpHeat] = JobValue::Number(tUserFluid.sngSpHeat);
    v[L::OtherFluidThCond] = JobValue::Number(tUserFluid.sngThCond);
    v[L::OtherFluidViscosity] = JobValue::Number(tUserFluid.sngViscosity);
    v[L::OtherFluidFPoint] = JobValue::Number(tUserFluid.sngFPoint);
    v[L::RefCode] = JobValue::Number(RefrigerantCode());
    for (int i = 0; i < 6; ++i)
        v[L::RefBox0 + static_cast<size_t>(i)] = box(txtRef[static_cast<size_t>(i)], RefBox(i).member);
    v[L::CorrIndex] = JobValue::Number(cboCorr->currentIndex());
    v[L::NozzleDin] = NozzleValue(txtDin);
    v[L::NozzleDout] = NozzleValue(txtDout);
    v[L::NozzleNConn] = NozzleValue(txtNConn);
    return v;
}

bool FDesup::Export2File(const std::string& given) {
    std::string path = given;
    if (path.empty()) {
        const std::optional<std::filesystem::path> chosen =
            frame::AskFileName(this, -1, kJobPattern, kJobComment, sJobFolder);
        if (!chosen) return true;
        sJobFolder = chosen->parent_path().string() + "/";
        path = chosen->string();
    }
    try {
        const frame::tPgmInfo& p = g.gtPgmInfo;
        rating::WriteJobFile(path, DesupJobFormat(), p.sPgmName + "/" + p.sPgmVersion + "/" + p.sPgmDate,
                             JobValues());
        return true;
    } catch (const std::exception&) {
        frame::ReportError(basic::currentErrorInfo(), "Export2File", {}, 1);
        return false;
    }
}

// ---------------------------------------------------------------------------------------------
// Reading

bool FDesup::ImportFromFile(const std::string& given) {
    std::string path = given;
    if (path.empty()) {
        const std::optional<std::filesystem::path> chosen =
            frame::AskFileName(this, 0, kJobPattern, kJobComment, sJobFolder);
        if (!chosen) return true;
        path = chosen->string();
    }
    // A file the user chose keeps the imported fluid record; the default file (a path given by
    // the caller) lets the fluid choice ask for it.
    QScopedValueRollback<bool> importing(boImporting, given.empty());
    rating::JobReadResult read;
    try {
        read = rating::ReadJobFile(path, DesupJobFormat(), frame::BadImportedFile);
        if (read.outcome == rating::JobReadOutcome::Read) CheckJobValues(read.values);
    } catch (const std::exception&) {
        frame::ReportError(basic::currentErrorInfo(), "ImportFromFile", {}, 1);
        return false;
    }
    if (read.outcome == rating::JobReadOutcome::BadStamp) {
        frame::ShowMessage(0, "The imported file is not compatible with the current program version!",
                           "Warning!");
        return false;
    }
    if (read.outcome == rating::JobReadOutcome::BadTag) {
        frame::ShowMessage(0, "The imported file is not compatible with the current application!",
                           "Warning!");
        return false;
    }
    InputsBeforeImport before;
    std::string failure;
    basic::ErrorInfo error;
    try {
        KeepInputs(before);
        if (ApplyJobValues(read.values, false, failure)) return true;
    } catch (const std::exception&) {
        error = basic::currentErrorInfo();
    }
    // The window goes back as it was, still importing, so no dialog opens on the way.
    boImporting = true;
    try {
        PutInputsBack(before);
    } catch (const std::exception&) {
        if (error.number == 0) error = basic::currentErrorInfo();
    }
    if (error.number != 0)
        frame::ReportError(error, "ImportFromFile", {}, 1);
    else
        frame::ShowMessage(1, failure, "Warning!");
    return false;
}

void FDesup::CheckJobValues(const std::vector<JobValue>& v) const {
    CheckIndex(v[L::Configuration].number, cboConfiguration);
    CheckIndex(v[L::Flow].number, cboFlow);
    CheckIndex(v[L::CorrIndex].number, cboCorr);
    const std::string& concentration = v[L::BrineBox0 + 1].text;
    double number = 0;
    if (!concentration.empty() && !basic::ParseDouble(concentration, number))
        basic::raise(basic::err::TypeMismatch);
}

bool FDesup::ApplyJobValues(const std::vector<JobValue>& v, bool restoring, std::string& failure) {
    auto choose = [&](QComboBox* combo, const std::string& text, const char* kind) {
        const int index = combo->findText(Q(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0) {
            failure = NotAvailable(kind, text);
            return restoring;
        }
        events_->setComboIndex(combo, index);
        return true;
    };
    // A value line into its box: the box emptied, then (for a number) the value kept and shown in
    // the current unit system.  An empty line leaves the kept value as it was.
    auto apply = [&](QLineEdit* box, const DesupValueBox& described, const JobValue& value) {
        box->clear();
        if (value.empty || !described.member) return;
        values_.*described.member = static_cast<float>(value.number);
        ShowValue(box, described, g.giUnitSystem);
    };
    auto fluidOfTheFile = [&] {
        tUserFluid.boOK = v[L::OtherFluidOK].number != 0;
        tUserFluid.sName = v[L::OtherFluidName].text;
        tUserFluid.sngDensity = static_cast<float>(v[L::OtherFluidDensity].number);
        tUserFluid.sngSpHeat = static_cast<float>(v[L::OtherFluidSpHeat].number);
        tUserFluid.sngThCond = static_cast<float>(v[L::OtherFluidThCond].number);
        tUserFluid.sngViscosity = static_cast<float>(v[L::OtherFluidViscosity].number);
        tUserFluid.sngFPoint = static_cast<float>(v[L::OtherFluidFPoint].number);
    };
    // The default file opens the user-fluid dialog when it selects that fluid: the dialog shows
    // the file's fluid, and what the user answers there is the fluid kept.
    const bool userFluid = static_cast<float>(v[L::BrineCodeAgain].number) == calc::kUserFluid;
    if (userFluid && !boImporting) fluidOfTheFile();
    userFluidAsked_ = false;
    const int brine = FluidIndex(g.gtDesupBrines, v[L::BrineCode].number);
    if (brine >= 0) events_->setComboIndex(cboBrine, brine);
    events_->setComboIndex(cboConfiguration, static_cast<int>(v[L::Configuration].number));
    events_->setComboIndex(cboFlow, static_cast<int>(v[L::Flow].number));
    if (!choose(cboTubeMat, v[L::TubeMaterial].text, "The tube material ")) return false;
    if (!choose(cboSeries, v[L::Series].text, "The series ")) return false;
    if (!choose(cboModel, v[L::Model].text, "The model ")) return false;
    for (int i = 0; i < 6; ++i) {
        const JobValue& value = v[L::BrineBox0 + static_cast<size_t>(i)];
        QLineEdit* box = txtBrine[static_cast<size_t>(i)];
        if (i == 1) {
            // The concentration as the file holds it, never rounded by a display format.
            box->clear();
            if (!value.text.empty()) box->setText(Q(frame::WithDecimalSeparator(value.text)));
            continue;
        }
        apply(box, BrineBox(i), value);
    }

    const double code = v[L::BrineCodeAgain].number;
    const int again = FluidIndex(g.gtDesupBrines, code);
    if (again < 0) {
        failure = NotAvailable("The brine ", basic::SingleText(static_cast<float>(code)));
        if (!restoring) return false;
    } else if (again != cboBrine->currentIndex()) {
        events_->setComboIndex(cboBrine, again);
    }
    if (userFluid) {
        if (!userFluidAsked_) fluidOfTheFile();
        UpdateCaption();
    }

    const int ref = FluidIndex(g.gtDesupRefrigerants, v[L::RefCode].number);
    if (ref < 0) {
        failure =
            NotAvailable("The refrigerant ", basic::SingleText(static_cast<float>(v[L::RefCode].number)));
        if (!restoring) return false;
    } else {
        events_->setComboIndex(cboRef, ref);
    }
    for (int i = 0; i < 6; ++i)
        apply(txtRef[static_cast<size_t>(i)], RefBox(i), v[L::RefBox0 + static_cast<size_t>(i)]);

    const int corr = static_cast<int>(v[L::CorrIndex].number);
    if (restoring)
        cboCorr->setCurrentIndex(corr);  // the reference refrigerant comes back with the kept inputs
    else
        events_->setComboIndex(cboCorr, corr);

    // A nozzle above 0 goes into its box; 0 or none leaves the model's.
    const std::pair<QLineEdit*, size_t> nozzles[] = {
        {txtDin, L::NozzleDin}, {txtDout, L::NozzleDout}, {txtNConn, L::NozzleNConn}};
    for (auto [box, line] : nozzles) {
        const JobValue& value = v[line];
        if (value.empty) continue;
        box->setText(line == L::NozzleNConn ? QString::number(basic::CInt(value.number))
                                            : Q(frame::LocalNumberText(static_cast<float>(value.number))));
    }
    return true;
}

void FDesup::KeepInputs(InputsBeforeImport& kept) const {
    kept.values = JobValues();
    for (size_t i = 0; i < 6; ++i) {
        kept.brineTexts[i] = txtBrine[i]->text();
        kept.refTexts[i] = txtRef[i]->text();
    }
    kept.nozzleTexts = {txtDin->text(), txtDout->text(), txtNConn->text()};
    kept.kept = values_;
    kept.userFluid = tUserFluid;
    kept.corrRefCode = g.glngDesupCorrRefCode;
    kept.corrLabel = labCorr->text();
}

void FDesup::PutInputsBack(const InputsBeforeImport& kept) {
    std::string ignored;
    ApplyJobValues(kept.values, true, ignored);
    for (size_t i = 0; i < 6; ++i) {
        txtBrine[i]->setText(kept.brineTexts[i]);
        txtRef[i]->setText(kept.refTexts[i]);
    }
    txtDin->setText(kept.nozzleTexts[0]);
    txtDout->setText(kept.nozzleTexts[1]);
    txtNConn->setText(kept.nozzleTexts[2]);
    values_ = kept.kept;
    tUserFluid = kept.userFluid;
    g.glngDesupCorrRefCode = kept.corrRefCode;
    labCorr->setText(kept.corrLabel);
    UpdateCaption();
}

void FDesup::LoadDefaults() {
    ImportFromFile(DefaultInputsPath());
}

void FDesup::cmdExport_Click() {
    Export2File({});
}

void FDesup::cmdImport_Click() {
    ImportFromFile({});
}

void FDesup::cmdDefault_Click() {
    if (!Export2File(DefaultInputsPath()))
        frame::ShowMessage(0, "Default values have not been set!", "Warning!");
}

}  // namespace desuperheater
