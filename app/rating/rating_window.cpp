/*
 * Carries the behaviour shared by the rating windows, from value boxes and buttons to the result
 * list and job files. A finished run enters through KeepRunRecords, which stores the records and
 * may call ShowResult to list them and select one. Warnings, Print and the row display then work
 * on mtResults at miSelectedResult. A derived window builds its controls first, then calls
 * WireButtons, and supplies the steps that differ through virtual methods and its setup table.
 */
#include "rating/rating_window.h"

#include <algorithm>

#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "calc/status.h"
#include "frame/entry_validation.h"
#include "frame/form_controls.h"
#include "frame/form_events.h"
#include "frame/message.h"
#include "frame/module_object.h"
#include "frame/program_state.h"
#include "frame/qt_text.h"
#include "frame/result_list.h"
#include "frame/result_ordering.h"
#include "frame/unit_labels.h"
#include "frame/warning_texts.h"
#include "frame/window_routines.h"
#include "rating/box_entry.h"
#include "rating/job_controls.h"
#include "rating/kept_value_boxes.h"
#include "rating/notice.h"
#include "rating/result_rows.h"

namespace rating {

using frame::g;

RatingWindow::RatingWindow(RatingWindowSetup setup, QWidget* parent) : QWidget(parent), setup_(setup) {
    // Closing the window also deletes it, so it must be created with new and no pointer to it may
    // be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(setup_.form);
    setProperty("Tag", QString());
    events_ = std::make_unique<frame::FormEvents>(this);
}

// Defined here because the header only forward-declares FormEvents, and the unique_ptr needs the
// complete type to delete it.
RatingWindow::~RatingWindow() = default;

void RatingWindow::WireValueBox(QLineEdit* box, std::function<bool()> validate,
                                std::function<ValueBoxDefinition()> definition,
                                std::function<void()> lostFocus) {
    connect(box, &QLineEdit::textChanged, &handlers_, [box] { ForgetKeptText(box); });
    // The window's change handlers hear of the validate handler's rewrite only when it changes
    // the value the box stands for; a rewrite of the same value leaves an untouched box untouched,
    // in the form the window wrote it ("5.00" stays, not "5").
    auto checked = [box, validate = std::move(validate), definition] {
        const QString before = box->text();
        const bool untouched = ShowsKeptText(box);
        // Holds back textChanged while the validate handler writes, so neither ForgetKeptText nor
        // the window's handlers react before the old and new texts are compared.
        QSignalBlocker quiet(box);
        const bool accepted = validate();
        const QString after = box->text();
        if (after == before) return accepted;
        if (SameValue(frame::S(before), frame::S(after), definition(), g.giUnitSystem)) {
            // Written back unheard, the text the window noted with the box.
            if (untouched) box->setText(before);
            return accepted;
        }
        // A blocked box sends nothing, so the block is lifted first. The signal then goes out once
        // with the final text, for a refused entry too if its value changed.
        quiet.unblock();
        emit box->textChanged(after);
        return accepted;
    };
    // A box left untouched keeps the value it had.
    auto left = [box, lostFocus = std::move(lostFocus)] {
        if (ShowsKeptText(box)) return;
        lostFocus();
        // The text now stands for the value just kept, so leaving the box again without typing
        // skips the lost-focus handler.
        NoteKeptText(box);
    };
    // The handlers are copied into the map before they are moved into the event object below; the
    // other way round the map would hold moved-from functions.
    wiredBoxes_[box] = {checked, left};
    events_->onValidate(box, std::move(checked));
    events_->onLeave(
        box,
        [this, box, definition = std::move(definition)] {
            return BoxVerdict(box, definition(), g.giUnitSystem, miUnitError).accepted;
        },
        std::move(left));
}

// Call this after AddButtonsAndList and after all boxes exist: the search for boxes finds only
// those already created, and the connections need the button pointers set.
void RatingWindow::WireButtons() {
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        events_->enableKeyNavigation(box);
        events_->selectAllOnFocus(box);
    }
    for (const NozzleBox& nozzle : NozzleBoxes()) {
        const ValueBoxDefinition definition = NozzleDefinition(nozzle.count);
        // The empty lost-focus handler is needed: the wiring calls it untested and then notes the
        // box's text as kept.
        WireValueBox(
            nozzle.box, [this, box = nozzle.box, definition] { return ValidateBox(box, definition); },
            [definition] { return definition; }, [] {});
    }
    const std::string form = setup_.form;
    auto guarded = [this, form](QPushButton* button, const char* routine, void (RatingWindow::*handler)()) {
        connect(button, &QPushButton::clicked, &handlers_, [this, form, routine, handler] {
            frame::Guarded(routine, form, [this, handler] { (this->*handler)(); });
        });
    };
    // Calculate reports its own failures under its name and the window's form.
    connect(cmdCalculate, &QPushButton::clicked, &handlers_, [this] { cmdCalculate_Click(); });
    guarded(cmdMsg, "cmdMsg_Click", &RatingWindow::cmdMsg_Click);
    guarded(cmdClose, "cmdClose_Click", &RatingWindow::cmdClose_Click);
    guarded(cmdDefault, "cmdDefault_Click", &RatingWindow::cmdDefault_Click);
    guarded(cmdExport, "cmdExport_Click", &RatingWindow::cmdExport_Click);
    guarded(cmdImport, "cmdImport_Click", &RatingWindow::cmdImport_Click);
    guarded(cmdSave, "cmdSave_Click", &RatingWindow::cmdSave_Click);
    guarded(cmdPrint, "cmdPrint_Click", &RatingWindow::cmdPrint_Click);
    connect(lstResult, &frame::ResultList::rowSelected, &handlers_, [this, form](int row) {
        frame::Guarded("lstResult_ItemClick", form, [this, row] { lstResult_ItemClick(row); });
    });
}

// ---------------------------------------------------------------------------------------------
// The module object and the product database

bool RatingWindow::ModuleReady(const std::string& routine) {
    // The creation error shown here is the one LoadFrame stored when it tried to create the
    // module, so LoadFrame has to run first.
    return frame::ModuleReady(objCalcModule, creationError_, routine, setup_.form);
}

const frame::ProductDatabase& RatingWindow::Db() {
    return frame::ProductsDatabase();
}

void RatingWindow::FocusBox(QLineEdit* box) {
    if (box && box->isVisible()) box->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Loading and units

bool RatingWindow::LoadFrame(int width, int height, const char* moduleFile, const char* className,
                             const std::string& routine, const std::string& logPrefix) {
    frame::SetFormFont(this, "Arial");
    resize(width, height);
    int32_t adaptedHeight = 0, adaptedWidth = 0;
    frame::AdaptFormToResolution(this, adaptedHeight, adaptedWidth, QString());
    setWindowIcon(QIcon(QString::fromStdString(g.gsAppPath + "draw/logo.ico")));
    objCalcModule = frame::LoadModuleObject(moduleFile, className, setup_.form, routine, &creationError_);
    // The font, size and icon are already set at this point, so a window whose module failed still
    // looks complete; its later calls are stopped by ModuleReady.
    if (objCalcModule.isNothing()) return false;
    if (!logPrefix.empty())
        frame::WriteLog(std::string(setup_.form) + "_Load", logPrefix + frame::GetFluidDataFolder());
    return true;
}

void RatingWindow::UpdateUnits(qint16, qint16 iTo) {
    // While this flag is set ShowResult keeps the selected row, so a unit change that lists the
    // records again does not jump to the best one.
    mboUpdatingUnits = true;
    frame::Guarded(property("Tag").toString().toStdString() + "/UpdateUnits", [this, iTo] {
        UpdateUnitLabels(iTo);
        RefreshUnits(iTo);
    });
    // Stands after the guarded block: inside it, a step that raised an error would skip the reset
    // and later runs would keep an old selection.
    mboUpdatingUnits = false;
}

void RatingWindow::UpdateUnitLabels(int16_t iTo) {
    for (QLabel* label : findChildren<QLabel*>()) frame::ShowUnitLabel(label, iTo);
    lstResult->updateUnits();
}

void RatingWindow::ClearList() {
    lstResult->clearRows();
    LabCounter->setText(QString());
    // One blank record remains, so index 0 stays valid. miSelectedResult is not reset, so code
    // that uses it must first check that the list has rows, as cmdMsg_Click does.
    mtResults.assign(1, frame::tResultRecord());
    mboCalculated = false;
}

// ---------------------------------------------------------------------------------------------
// Value boxes

bool RatingWindow::EntryValid(QLineEdit* box, const ValueBoxDefinition& definition) {
    return frame::ApplyVerdict(box, BoxVerdict(box, definition, g.giUnitSystem, miUnitError));
}

bool RatingWindow::ValidateBox(QLineEdit* box, const ValueBoxDefinition& definition) {
    const bool ok = EntryValid(box, definition);
    if (!ok) frame::SelectAllText(box);
    return ok;
}

// The options stand in the same order as the boxes of GreyComputedBox. That method needs an index
// from 0 to 5, so a caller must stop on the -1 returned when nothing is checked.
int RatingWindow::CheckedOption(const std::array<QRadioButton*, 6>& options) {
    for (size_t i = 0; i < options.size(); ++i)
        if (options[i]->isChecked()) return static_cast<int>(i);
    return -1;
}

void RatingWindow::GreyComputedBox(const std::array<QLineEdit*, 6>& boxes, int index) {
    for (size_t i = 0; i < boxes.size(); ++i) {
        // For `index` 3, boxes 0, 2, 3, 4 and 5 are opened and box 3 is then emptied and greyed,
        // while the concentration box keeps whatever state it had.
        if (i == 1) continue;
        boxes[i]->setEnabled(true);
        boxes[i]->setBackgroundRole(QPalette::Base);
    }
    QLineEdit* box = boxes[static_cast<size_t>(index)];
    box->clear();
    box->setEnabled(false);
    box->setBackgroundRole(QPalette::Button);
}

// ---------------------------------------------------------------------------------------------
// Result list

void RatingWindow::InitListHeader() {
    SetResultColumns(lstResult, setup_.columns(), g.gboRnDVersion);
}

void RatingWindow::ShowResult() {
    frame::Guarded("ShowResult", [this] {
        // Read before the list is refilled, because a row selection signalled meanwhile would
        // overwrite miSelectedResult through lstResult_ItemClick.
        const int16_t remembered = miSelectedResult;
        if (!ListResults(lstResult, setup_.columns(), mtResults)) return;
        // The margin slot comes from the window's setup, so each window has its best record judged
        // by its own figure.
        miSelectedResult =
            mboUpdatingUnits ? remembered : frame::FindBestResult(mtResults, setup_.marginSlot, false);
        lstResult->selectRow(miSelectedResult);
        ShowSelectedRow(mtResults[static_cast<size_t>(miSelectedResult)]);
    });
}

void RatingWindow::ShowSelectedRow(const frame::tResultRecord& record) {
    LabCounter->setText(QString::fromStdString(record.sModel));
}

void RatingWindow::lstResult_ItemClick(int row) {
    // A row outside the records is ignored, which leaves the previous selection and its warnings
    // button as they were.
    if (row < 0 || static_cast<size_t>(row) >= mtResults.size()) return;
    miSelectedResult = static_cast<int16_t>(row);
    const frame::tResultRecord& r = mtResults[static_cast<size_t>(row)];
    // An empty first entry counts as no warnings, the same test cmdMsg_Click applies before it
    // builds its message.
    cmdMsg->setEnabled(!r.sWarnings.empty() && !r.sWarnings.front().empty());
    ShowSelectedRow(r);
}

void RatingWindow::cmdMsg_Click() {
    if (lstResult->rowCount() == 0) return;
    frame::tResultRecord& r = mtResults.at(static_cast<size_t>(miSelectedResult));
    if (r.lngErrCode == 0 || r.lngErrCode == calc::kBlocking) frame::GetMessage(r.sErrText, r.sWarnings);
    if (r.sWarnings.empty() || r.sWarnings.front().empty()) return;
    std::string message;
    // The button is enabled on the unfiltered warnings, so the window's filter may drop them all;
    // the message then stays empty and no box appears.
    for (const std::string& warning : r.sWarnings)
        if (IsWarningShown(warning, r.iStatus)) message += warning + frame::kCrLf;
    if (!message.empty()) frame::ShowMessage(0, message, "Warnings about model " + r.sModel);
}

// ---------------------------------------------------------------------------------------------
// Buttons

void RatingWindow::cmdClose_Click() {
    frame::CloseChildWindow(this);
}

void RatingWindow::cmdPrint_Click() {
    // The refusal comes first because SetPrintData looks up the selected record with at(), which
    // throws for an index outside the records.
    if (RefusePrinting(lstResult->rowCount() == 0, mtResults, miSelectedResult)) return;
    SetPrintData();
    OpenPrintDialog();
}

void RatingWindow::SetPrintData() {
    rating::SetPrintData(mtResults.at(static_cast<size_t>(miSelectedResult)), PrintChoicesNow());
}

// The lists are read as they stand at the moment of printing, so the snapshot carries the texts
// now chosen, which need not be those of the run. The user-defined fluid goes along whichever
// fluid is chosen.
PrintChoices RatingWindow::ListChoices(const QComboBox* refrigerants, const QComboBox* brines,
                                       const QComboBox* tubeMaterials,
                                       const frame::tOtherFluidData& otherFluid, int16_t applicationCode) {
    PrintChoices c;
    c.sRefrigerant = refrigerants->currentText().toStdString();
    c.sBrine = brines->currentText().toStdString();
    c.tOtherFluid = otherFluid;
    c.sTubeMaterial = tubeMaterials->currentText().toStdString();
    c.iApplicationCode = applicationCode;
    return c;
}

// The flag and records are in place before ShowResult reads them. A run without records leaves one
// blank record, so mtResults is not empty afterwards; with `listed` false the rows on screen are
// not touched.
void RatingWindow::KeepRunRecords(std::vector<frame::tResultRecord>&& records, bool calculated, bool listed) {
    mboCalculated = calculated;
    mtResults = std::move(records);
    if (mtResults.empty()) mtResults.assign(1, frame::tResultRecord());
    if (listed) ShowResult();
}

void RatingWindow::cmdSave_Click() {
    if (lstResult->rowCount() == 0) return;
    // The last folder is shared with Export2File and ImportFromFile.
    SaveFromButton(this, cmdSave, msLastFolder,
                   [this](const std::string& path) { SaveInternalResults(path); });
}

// ---------------------------------------------------------------------------------------------
// Job files

std::string RatingWindow::DefaultInputsPath() const {
    return DefaultJobPath(setup_.defaultFile, setup_.usaDefaultFile);
}

bool RatingWindow::Export2File(const std::string& given) {
    // The window passes itself as its JobInputs base. That inheritance is protected, so the
    // conversion works inside the class but not for outside callers.
    return ExportJob(this, given, msLastFolder, setup_.jobFormat(), *this);
}

bool RatingWindow::ImportFromFile(const std::string& given) {
    // mboImporting is handed over for the import to set, which lets the window's handlers tell an
    // import from a user's entry.
    return ImportJob(this, given, msLastFolder, setup_.jobFormat(), *this, mboImporting);
}

void RatingWindow::LoadDefaults() {
    ImportFromFile(DefaultInputsPath());
}

void RatingWindow::cmdDefault_Click() {
    // The path is given, so no file dialog is needed. This message follows the report Export2File
    // has already made of the failure itself.
    if (!Export2File(DefaultInputsPath()))
        frame::ShowMessage(0, "Default values have not been set!", "Warning!");
}

void RatingWindow::cmdExport_Click() {
    Export2File({});
}

void RatingWindow::cmdImport_Click() {
    ImportFromFile({});
}

}  // namespace rating
