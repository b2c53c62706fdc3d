// The frame both catalogue windows share (FCondTamsel for condensers, FEvapTamsel for
// evaporators and heat pumps): a batch window of the R&D menu that reads a catalogue input file,
// rates every model it names at every point with the window's own module object, fits or applies
// the correction factors and writes the result file.
//
// The frame owns what both windows do alike:
//  - loading: font, size, icon, the module object (frame::LoadModuleObject) and its fluid folder;
//  - "Select input file": the program's file dialog on "*_IN.csv" in sJobFolder, the file read
//    and checked whole (catalogue::ReadInputFile), the header summary (ShowInputSummary, per
//    window) and the result path ("_IN" of the file name -> "_OUT") in txtFileOut;
//  - the mode options ("Find new corr. factors" with the two tolerance boxes, "Include old corr.
//    factors" with "Rating" / "Match input temp.") and the tolerance checks on leaving a box;
//  - Calculate: the file and the result path checked, empty tolerance boxes filled with 0.1, the
//    window's run (RunCatalogue, per window) with the counter repainted per model and the run's
//    messages in txtReport, then the result file (ResultContent, per window; written whole by
//    catalogue::WriteResultFile) and the calculation report; an early end writes no file and
//    shows one box;
//  - Close, and the keys (Enter moves on, Up and Down in the boxes).
// A window derives from it, gives its CatalogueWindowSetup, adds its own controls to
// ApplicationArea() and implements the three virtual steps.
#pragma once

#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "automation/object.h"
#include "basic/run_error.h"
#include "catalogue/catalogue_run.h"
#include "catalogue/input_file.h"
#include "catalogue/result_file.h"
#include "frame/types.h"
#include "frame/widget_classes.h"
#include "rating/notice.h"

namespace frame {
class FormEvents;
}

namespace catalogue {

// What tells the two windows apart in the frame.
struct CatalogueWindowSetup {
    std::string form;        // "FCondTamsel"
    std::string caption;     // the window's title
    std::string moduleFile;  // "libfolquin.so", created from the program folder
    std::string className;   // "cSTCondOutside"
    int heightTwips = 5700;  // the width is 9400 twips for both
    int16_t refSide = 1;     // fluid sides of the module
    int16_t brineSide = 2;
    std::string statusZeroText;  // the report's text for a record of status 0
    InputLayout layout;          // the data lines of the window's files
};

// The tolerance boxes' limits, per cent: bounds inclusive.
inline constexpr double kMinTolQ = 0.05;
inline constexpr double kMinTolDP = 0.01;
inline constexpr double kMaxTolerance = 5;
// The tolerance an empty box stands for.
inline constexpr float kDefaultTolerance = 0.1f;

class CatalogueWindow : public QWidget {
    Q_OBJECT
  public:
    ~CatalogueWindow() override;

    // Handlers of the controls (the tests' seams).
    void cmdSelect_Click();
    void cmdCalculate_Click();
    void cmdClose_Click();
    void optCalculate_Click();
    void optInclude_Click();

    // Reads sInputFile (checked whole) into the window: true when it was accepted.  A refused
    // file shows why (style 0, "Warning!") and leaves no earlier file in use.
    bool ReadInputFile();
    // Selecting a file as cmdSelect_Click does after its dialog: read, summary, result path.
    void SelectInputFile(const std::filesystem::path& file);
    void ShowCalculationReport();

    // State the tests look at.
    const std::vector<std::string>& InputLines() const { return sInputLines; }
    const CatalogueInput& Input() const { return input_; }
    const std::vector<frame::tResultRecord>& Results() const { return tResults; }
    const std::vector<size_t>& ResultLines() const { return tResultLines; }
    const std::string& OutputFile() const { return sOutputFile; }
    const std::string& JobFolder() const { return sJobFolder; }
    const automation::Object& CalcModule() const { return objCalcModule; }
    frame::FormEvents* Events() const { return events_; }
    // The two tolerances as the run reads them (per cent).
    float TolQ() const;
    float TolDP() const;

  protected:
    CatalogueWindow(CatalogueWindowSetup setup, QWidget* parent);

    // Loading: font, size, icon, the module object and its working folder, the options and boxes
    // in their first state.  The window sets sJobFolder before or after as it needs.
    void LoadFrame();

    // The header summary of the file read last (txtGen).
    virtual void ShowInputSummary() = 0;
    // The run over the file read last, on the window's current options; notices go to
    // AddRunMessage, the model being rated to ShowModel.
    virtual CatalogueRun RunCatalogue() = 0;
    // The data lines and trailer of the result file for the records of the last run (title and
    // header lines are the frame's).  May raise: the writing is then reported and no file written.
    virtual ResultFileContent ResultContent() = 0;

    // For the runs: a notice of a routine into txtReport, the model being rated on the counter.
    void AddRunMessage(const rating::Notice& notice);
    rating::NoticeSink RunMessages();
    void ShowModel(const std::string& model);
    // A line in txtReport while the run goes on; the report after the run replaces it.
    void ShowRunNote(const std::string& text);
    // A text of CR LF lines in a text box.
    static void ShowText(QPlainTextEdit* box, const std::string& text);
    // "Find new corr. factors" selected; "Match input temp." selected (Include mode).
    bool FindMode() const;
    bool MatchInputMode() const;
    // The file's title and header lines, and the tolerance lines, for ResultContent.
    ResultFileContent FrameContent() const;
    // A module object ready for calls, or the creation error shown under the routine.
    bool ModuleReady(const std::string& routine);
    // The grid below the file controls where a window places its own controls.
    QGridLayout* ApplicationArea() const { return applicationArea_; }

    CatalogueWindowSetup setup_;
    automation::Object objCalcModule;
    basic::ErrorInfo creationError_;
    int32_t lngErr = 0;
    std::string sErrMsg;
    std::string sConfiguration;
    std::vector<std::string> sInputLines;
    CatalogueInput input_;
    std::vector<frame::tResultRecord> tResults;
    std::vector<size_t> tResultLines;
    std::string sJobFolder;
    std::string sInputFile;
    std::string sOutputFile;
    int16_t iRefSide = 1;
    int16_t iBrineSide = 2;

    frame::FormEvents* events_ = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPlainTextEdit* txtGen = nullptr;
    QPlainTextEdit* txtSummaryRef = nullptr;
    QPlainTextEdit* txtSummaryBrine = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtFileOut = nullptr;
    QRadioButton* optCalculate = nullptr;
    QRadioButton* optInclude = nullptr;
    QGroupBox* frmOCFOptions = nullptr;
    QRadioButton* optRating = nullptr;
    QRadioButton* optMatchInp = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtTolQ = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtTolDP = nullptr;
    QPushButton* cmdCalculate = nullptr;
    QLabel* labCounter = nullptr;
    QPlainTextEdit* txtReport = nullptr;
    QPushButton* cmdClose = nullptr;

  private:
    void Build();
    bool ValidateTolerance(QLineEdit* box, double minimum);
    void FillEmptyTolerances();
    void WriteResult();
    std::string runMessages_;
    bool running_ = false;
    QGridLayout* applicationArea_ = nullptr;
};

}  // namespace catalogue
