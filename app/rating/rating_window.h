// The frame the three rating windows share (FCond for condensers, FDesup for desuperheaters,
// FEvap for evaporators and heat-pump condensers): an MDI child that reads its inputs from its own
// controls, rates a series through its module object and lists the rated models.
//
// The frame owns what the windows do alike:
//  - the records of the last run, the selected row and the run's flags, the module object with
//    its creation error and the status pair, the event habits (frame::FormEvents), the button row
//    with the result list (RatingButtons) and the product database;
//  - Warnings: the selected record's warnings through the window's filter;
//  - the list: its head and rows from the window's column table, the best record selected, the
//    selected row's warnings button;
//  - Close; Print (the refusal, then the snapshot of the window's print choices); Save (the
//    internal-results export of the window); Set as default, Export and Import through the
//    window's job-line table (rating::JobInputs) and default file names;
//  - the focus on the box a verdict names.
// A window derives from it, builds its controls with AddButtonsAndList, wires its own controls,
// calls WireButtons and implements the virtual steps.
#pragma once

#include <QObject>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "automation/object.h"
#include "basic/run_error.h"
#include "frame/types.h"
#include "rating/busy_status.h"
#include "rating/job_file.h"
#include "rating/job_inputs.h"
#include "rating/notice.h"
#include "rating/print_hand_off.h"
#include "rating/rating_buttons.h"
#include "rating/ref_nozzles.h"
#include "rating/result_columns.h"
#include "rating/value_boxes.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace frame {
class FormEvents;
class ProductDatabase;
}  // namespace frame

namespace rating {

// What tells the windows apart in the frame.
struct RatingWindowSetup {
    const char* form;  // "FCond": the object name and the form of the window's messages
    const std::vector<ResultColumnDefinition>& (*columns)();  // the result list's columns
    int16_t marginSlot;                                       // the slot the best record is chosen by
    const JobFormat& (*jobFormat)();                          // the job-file line table
    const char* defaultFile;                                  // "c_default.dat" (CE-code products)
    const char* usaDefaultFile;                               // "c_usadef.dat" (ASME-code products)
};

class RatingWindow : public QWidget, protected JobInputs, protected RatingButtons {
    Q_OBJECT
  public:
    ~RatingWindow() override;

    // Unit change of the main window: the unit labels, the result list's units and the window's
    // own values (RefreshUnits) rendered again in unit system iTo.
    Q_INVOKABLE void UpdateUnits(qint16 iFrom, qint16 iTo);

    // The test seams.  The result list from the records of the last run, the best record
    // selected (the selected one while the units change).
    void ShowResult();
    // Job files: written whole, read and checked whole before anything is applied.  An empty
    // path asks with the file dialog.  True when done or cancelled; false after a reported
    // failure.
    bool Export2File(const std::string& path);
    bool ImportFromFile(const std::string& path);
    // The default inputs of the products version in the program's data folder.
    std::string DefaultInputsPath() const;
    // The internal-results export of the listed records to a CSV file; false when it failed
    // (reported).
    virtual bool SaveInternalResults(const std::string& path) = 0;
    // Leaving a box as the user leaves it: a value box (a nozzle box too) its validate handler,
    // then (when accepted) its lost-focus handler, as WireValueBox wired them.  True when the box
    // accepts its text; any other box does (box_leaving.cpp).
    bool LeaveBox(QLineEdit* box);

    // Read-only state for the job files, the print snapshot and tests.
    const std::vector<frame::tResultRecord>& Results() const { return mtResults; }
    int16_t SelectedResult() const { return miSelectedResult; }
    bool Calculated() const { return mboCalculated; }
    bool Calculating() const { return mboCalculating; }
    bool Importing() const { return mboImporting; }
    const std::string& LastFolder() const { return msLastFolder; }
    const automation::Object& CalcModule() const { return objCalcModule; }
    frame::FormEvents* Events() const { return events_.get(); }

  protected:
    RatingWindow(RatingWindowSetup setup, QWidget* parent);

    // The steps of the window.
    virtual void cmdCalculate_Click() = 0;
    // Whether a warning of a record of this status is shown (the window's code lists).
    virtual bool IsWarningShown(const std::string& warning, int16_t status) const = 0;
    // What the window shows beside the selected result, for the print snapshot.
    virtual PrintChoices PrintChoicesNow() const = 0;
    // The window's values shown again in unit system iTo from the values kept.
    virtual void RefreshUnits(int16_t iTo) = 0;
    // What the window shows of the row selected in the list: by default its model on the counter.
    virtual void ShowSelectedRow(const frame::tResultRecord& record);

    // Connects the button row and the result list to the frame's handlers (cmdCalculate to the
    // window's), gives every box of the window the arrow keys and select-all on focus and every
    // nozzle box its check (NozzleDefinition); the window's own buttons it connects itself.
    void WireButtons();
    // A value box's events: its validate handler as it is left, then its lost-focus handler for
    // an accepted entry of its definition (a refused one keeps the focus).  A text the validate
    // handler writes back that stands for the same value ("200.0" written as "200") is no change
    // of the inputs: the box's textChanged is not sent for it, so the results stay; a text of
    // another value sends it once the handler is done.  A box left untouched (ShowsKeptText) runs
    // no lost-focus handler: the value kept stays, whatever digits the box shows of it.
    void WireValueBox(QLineEdit* box, std::function<bool()> validate,
                      std::function<ValueBoxDefinition()> definition, std::function<void()> lostFocus);
    // The head of the result list from the window's columns.
    void InitListHeader();
    // The default inputs read as an import of the default file.
    void LoadDefaults();
    // A module object ready for calls, or the creation error shown under the routine.
    bool ModuleReady(const std::string& routine);
    // The product database of the program: error 3704 while it is closed.
    static const frame::ProductDatabase& Db();
    // The focus on the box a refusal names, when the box is shown.
    static void FocusBox(QLineEdit* box);

    // Loading: the window's font, size (pixels) and icon, then its module object (a failure shown
    // under `routine`) with the fluid library's folder, logged as "<form>_Load" with `logPrefix`
    // before the folder unless the prefix is empty; false when the module could not be created.
    bool LoadFrame(int width, int height, const char* moduleFile, const char* className,
                   const std::string& routine, const std::string& logPrefix);
    // The unit labels (the QLabels whose Tag holds a quantity code) and the list's units in unit
    // system iTo; a tag without a label raises Subscript.
    void UpdateUnitLabels(int16_t iTo);
    // The list emptied after a change of the inputs: no rows, no model on the counter, no record.
    void ClearList();

    // The entry check of a value box in the unit system shown (BoxVerdict: an untouched box on its
    // kept value, a typed text as typed), and with the text selected when it is refused.
    bool EntryValid(QLineEdit* box, const ValueBoxDefinition& definition);
    bool ValidateBox(QLineEdit* box, const ValueBoxDefinition& definition);
    // The refrigerant nozzle boxes of the window, in the order of their job lines (none by default).
    virtual std::vector<NozzleBox> NozzleBoxes() const;
    // The check of secondary-fluid box `index` as it is left: its entry check; then, for an
    // accepted text the box was not left untouched with (ShowsKeptText), not while loading, the
    // fouling advice for a hot outlet written into the fouling box (5) and kept by `keepFouling`;
    // a refused text selected (brine_box_check.cpp).
    bool ValidateBrineBox(const std::array<QLineEdit*, 6>& boxes, int index,
                          const ValueBoxDefinition& definition, const std::function<void()>& keepFouling);
    // The secondary-fluid option checked, or -1; the box of the option chosen emptied and greyed,
    // every other box but the concentration (1) open.
    static int CheckedOption(const std::array<QRadioButton*, 6>& options);
    static void GreyComputedBox(const std::array<QLineEdit*, 6>& boxes, int index);
    // The selected record into the print snapshot with the window's choices.
    void SetPrintData();
    // The choices every window hands to the printing: the texts of its refrigerant, secondary-fluid
    // and tube-material lists, the user-defined fluid and the application code.
    static PrintChoices ListChoices(const QComboBox* refrigerants, const QComboBox* brines,
                                    const QComboBox* tubeMaterials, const frame::tOtherFluidData& otherFluid,
                                    int16_t applicationCode);

    // The hooks of a series run: messages shown, the model being rated on the run's counter.
    template <class Hooks>
    static Hooks ShowingHooks(BusyStatus& scope, const NoticeSink& notify) {
        Hooks hooks;
        hooks.notify = notify;
        hooks.progress = [&scope](const std::string& model) { scope.showStatus(model); };
        return hooks;
    }
    // A calculation run: nothing without a module object (its creation error shown); the run's
    // flag, pointer and counter held for the steps; a failure leaves the window without results
    // and is reported under "cmdCalculate_Click" of the window's form, or under no routine.
    enum class FailureReport { UnderCalculate, Bare };
    void RunCalculation(FailureReport report, const std::function<void(BusyStatus& scope)>& steps);
    // The records of a finished run kept (one empty record when there are none), listed when the
    // run has records to show.
    void KeepRunRecords(std::vector<frame::tResultRecord>&& records, bool calculated, bool listed);

    const RatingWindowSetup setup_;

    // Module object and status pair.
    automation::Object objCalcModule;
    basic::ErrorInfo creationError_;
    int32_t lngErr = 0;
    std::string sErrMsg;

    // The records of the last run and the selected one.
    std::vector<frame::tResultRecord> mtResults;
    int16_t miSelectedResult = 0;

    std::string msLastFolder;
    bool mboLoading = false;
    bool mboImporting = false;
    bool mboCalculating = false;
    bool mboCalculated = false;
    bool mboUpdatingUnits = false;
    int16_t miUnitError = 0;  // the unit conversions' error flag

    // The context of every connection to the window's handlers and the window's event habits:
    // both go with the frame's members, before the controls are destroyed, so no handler runs on
    // a control meanwhile.
    QObject handlers_;
    std::unique_ptr<frame::FormEvents> events_;

  private:
    // The validate and lost-focus handlers of each value box, as WireValueBox wired them.
    std::map<QLineEdit*, std::pair<std::function<bool()>, std::function<void()>>> wiredBoxes_;

    void cmdMsg_Click();
    void cmdClose_Click();
    void cmdDefault_Click();
    void cmdExport_Click();
    void cmdImport_Click();
    void cmdSave_Click();
    void cmdPrint_Click();
    void lstResult_ItemClick(int row);
};

}  // namespace rating
