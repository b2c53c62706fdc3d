/*
 * Carries a catalogue window from input file to result file. Choosing a file fills input_ and
 * proposes an output path; Calculate checks both, hands the rating to RunCatalogue, and after a
 * completed run writes the file and shows the report. The constructor only builds and connects the
 * controls, so LoadFrame has to follow it to load the module and set the starting options. While a
 * run is on, message boxes are turned into lines of runMessages_, which the final report repeats
 * at its end.
 */
#include "catalogue/catalogue_window.h"

#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <functional>
#include <optional>

#include "catalogue/calculation_report.h"
#include "frame/entry_validation.h"
#include "frame/f_save_open.h"
#include "frame/form_controls.h"
#include "frame/form_events.h"
#include "frame/message.h"
#include "frame/module_object.h"
#include "frame/number_format.h"
#include "frame/program_state.h"
#include "frame/qt_text.h"
#include "frame/ui_sink.h"
#include "frame/window_routines.h"
#include "rating/busy_status.h"

namespace catalogue {

namespace {

using frame::g;

constexpr int kTwipsPerPixel = 15;
// Twips are turned into pixels by integer division: 9400 / 15 gives 626, the fraction being
// dropped.
constexpr int kWidthTwips = 9400;
const char* const kPattern = "*_IN.csv";
const char* const kComment = "Comma Sep. Value (*_IN.CSV)";

// A text of CR LF lines as a text box shows it.
QString Shown(const std::string& text) {
    return frame::Q(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QPlainTextEdit* TextArea(QWidget* parent, const QString& name, bool enabled) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setEnabled(enabled);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return box;
}

// The entry rules of a tolerance box: a number from its minimum to kMaxTolerance.
frame::EntryRules ToleranceRules(double minimum) {
    // The validate and the leave handler of a tolerance box both take their rules from here, so
    // the two test against the same range.
    frame::EntryRules rules;
    rules.kind = "numeric";
    rules.type = "single";
    rules.minimum = minimum;
    rules.minimumMode = "L";
    rules.maximum = kMaxTolerance;
    rules.maximumMode = "L";
    return rules;
}

QRadioButton* Option(QWidget* parent, const QString& name, const QString& text) {
    auto* option = new QRadioButton(text, parent);
    option->setObjectName(name);
    return option;
}

// One option of a frame: its name and its text.
struct OptionText {
    QString name, text;
};

// A frame named `name` holding two options, one above the other.
QGroupBox* TwoOptions(QWidget* parent, const QString& name, QRadioButton*& first, const OptionText& firstText,
                      QRadioButton*& second, const OptionText& secondText) {
    auto* frame = new QGroupBox(parent);
    frame->setObjectName(name);
    auto* layout = new QVBoxLayout(frame);
    // Qt makes radio buttons exclusive among those with the same parent. Each pair gets its own
    // group box as parent, so choosing in one frame leaves the choice in the other alone.
    first = Option(frame, firstText.name, firstText.text);
    second = Option(frame, secondText.name, secondText.text);
    layout->addWidget(first);
    layout->addWidget(second);
    return frame;
}

// While a run goes on, the boxes of the routines it calls (a message text missing from the
// product database, a failing query) go to the run's messages instead of stopping it modally;
// a question gets its cancelling answer.  The sink in use before comes back at the end.
class RunMessageSink : public frame::UiSink {
  public:
    explicit RunMessageSink(std::function<void(const rating::Notice&)> report)
        : report_(std::move(report)), previous_(&frame::uiSink()) {
        // previous_ is already set when the body runs, so it holds the sink that was in use before
        // and not this object.
        frame::SetUiSink(this);
    }
    ~RunMessageSink() override { frame::SetUiSink(previous_); }
    // A copy would put the old sink back when it was destroyed, while the run still needed this
    // one.
    RunMessageSink(const RunMessageSink&) = delete;
    RunMessageSink& operator=(const RunMessageSink&) = delete;

    int messageBox(const frame::BoxRequest& request) override {
        report_({0, frame::S(request.text), frame::S(request.title), {}});
        switch (request.buttons) {
            case frame::BoxButtons::Ok:
                return frame::answer::OK;
            case frame::BoxButtons::YesNo:
                return frame::answer::No;
            default:
                return frame::answer::Cancel;
        }
    }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return {}; }
    void beep() override {}
    // The dialog is not shown at all; the caller gets the result of a dismissed one.
    int execDialog(QDialog&) override { return QDialog::Rejected; }

  private:
    std::function<void(const rating::Notice&)> report_;
    frame::UiSink* previous_;
};

}  // namespace

// The two sides are read from setup_, since setup has been moved from by then. Members are
// initialised in the order of their declaration, so setup_ must stay declared ahead of both.
CatalogueWindow::CatalogueWindow(CatalogueWindowSetup setup, QWidget* parent)
    : QWidget(parent), setup_(std::move(setup)), iRefSide(setup_.refSide), iBrineSide(setup_.brineSide) {
    // Closing the window deletes it, so it must be created with new, and a pointer kept to it is
    // dangling after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(frame::Q(setup_.form));
    setWindowTitle(frame::Q(setup_.caption));
    // Needed before Build, which registers its handlers with this object.
    events_ = new frame::FormEvents(this);
    events_->enterMovesOn();
    Build();
}

// This body runs before the QWidget destructor deletes the child controls, so the handlers go
// first.
CatalogueWindow::~CatalogueWindow() {
    // No handler may run on the controls while they are destroyed.
    delete events_;
    events_ = nullptr;
}

void CatalogueWindow::Build() {
    auto* grid = new QGridLayout(this);
    cmdSelect = frame::NewButton(this, "cmdSelect", "Select input file", {});
    txtGen = TextArea(this, "txtGen", false);
    txtSummaryRef = TextArea(this, "txtSummaryRef", false);
    txtSummaryBrine = TextArea(this, "txtSummaryBrine", false);
    for (QPlainTextEdit* box : {txtGen, txtSummaryRef, txtSummaryBrine}) box->setMaximumHeight(80);
    Label1 = frame::NewCaption(this, "Output file", "Label1");
    txtFileOut = new QLineEdit(this);
    txtFileOut->setObjectName("txtFileOut");

    auto* modes = TwoOptions(this, "frmMode", optCalculate, {"optCalculate", "Find new corr. factors"},
                             optInclude, {"optInclude", "Include old corr. factors"});
    frmOCFOptions = TwoOptions(this, "frmOCFOptions", optRating, {"optRating", "Rating"}, optMatchInp,
                               {"optMatchInp", "Match input temp."});

    Label2 = frame::NewCaption(this, "Tolerance on capacity (%)", "Label2");
    txtTolQ = frame::NewValueBox(this, "txtTolQ");
    Label3 = frame::NewCaption(this, "Tolerance on brine DP (%)", "Label3");
    txtTolDP = frame::NewValueBox(this, "txtTolDP");
    cmdCalculate = frame::NewButton(this, "cmdCalculate", "Calculate", {});
    labCounter = frame::NewCaption(this, {}, "labCounter");
    txtReport = TextArea(this, "txtReport", true);
    cmdClose = frame::NewButton(this, "cmdClose", "Close", {});

    // r moves on with the last control of each row. The two option frames start at row 4 and span
    // two rows, beside the tolerances in rows 4 and 5; the report lands in row 7 and Close in row
    // 8.
    int r = 0;
    grid->addWidget(cmdSelect, r, 0);
    grid->addWidget(txtGen, r++, 1, 1, 3);
    grid->addWidget(txtSummaryRef, r, 0, 1, 2);
    grid->addWidget(txtSummaryBrine, r++, 2, 1, 2);
    grid->addWidget(Label1, r, 0);
    grid->addWidget(txtFileOut, r++, 1, 1, 3);
    // Build adds this grid empty; it keeps a row between the output file and the options for the
    // controls of the particular window.
    applicationArea_ = new QGridLayout();
    grid->addLayout(applicationArea_, r++, 0, 1, 4);
    grid->addWidget(modes, r, 0, 2, 1);
    grid->addWidget(frmOCFOptions, r, 1, 2, 1);
    grid->addWidget(Label2, r, 2);
    grid->addWidget(txtTolQ, r++, 3);
    grid->addWidget(Label3, r, 2);
    grid->addWidget(txtTolDP, r++, 3);
    grid->addWidget(cmdCalculate, r, 0);
    grid->addWidget(labCounter, r++, 1, 1, 3);
    grid->addWidget(txtReport, r++, 0, 1, 4);
    grid->addWidget(cmdClose, r, 3);
    // r is still the row of the Close button, so r - 1 is the report, which takes the extra
    // height.
    grid->setRowStretch(r - 1, 1);

    connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    connect(cmdCalculate, &QPushButton::clicked, this, [this] { cmdCalculate_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    // clicked comes from a user's click, also on an option already chosen: clicking this one again
    // puts the default tolerances back and clears the report. setChecked does not send it.
    connect(optCalculate, &QRadioButton::clicked, this, [this] { optCalculate_Click(); });
    connect(optInclude, &QRadioButton::clicked, this, [this] { optInclude_Click(); });

    // Plain variables, not structured bindings: the lambdas capture them, which clang 14 refuses
    // for bindings.
    for (const auto& tolerance : {std::pair{txtTolQ, kMinTolQ}, std::pair{txtTolDP, kMinTolDP}}) {
        QLineEdit* const box = tolerance.first;
        const double minimum = tolerance.second;
        events_->selectAllOnFocus(box);
        // box and minimum are captured by value, because the handlers run long after the loop
        // variables are gone.
        events_->onValidate(box, [this, box, minimum] { return ValidateTolerance(box, minimum); });
        events_->onLeave(
            box,
            [box, minimum] {
                return frame::CheckEntry(frame::S(box->text()), ToleranceRules(minimum)).accepted;
            },
            [this] { txtReport->clear(); });
        events_->enableKeyNavigation(box);
    }
    // The output path has no validate handler; it is checked when Calculate is pressed.
    events_->enableKeyNavigation(txtFileOut);
}

void CatalogueWindow::LoadFrame() {
    frame::SetFormFont(this, "Arial");
    // The design size in pixels is set first, as the starting point for the adaptation to the
    // screen.
    resize(kWidthTwips / kTwipsPerPixel, setup_.heightTwips / kTwipsPerPixel);
    int32_t h = 0, w = 0;
    frame::AdaptFormToResolution(this, h, w, QString());
    // A missing icon file leaves the window without one.
    setWindowIcon(QIcon(frame::Q(g.gsAppPath + "draw/logo.ico")));
    // A failed load does not end the set-up: the error stays in creationError_, and ModuleReady
    // uses it when Calculate is pressed.
    objCalcModule = frame::LoadModuleObject(setup_.moduleFile, setup_.className, setup_.form, "Form_Load",
                                            &creationError_);
    iRefSide = setup_.refSide;
    iBrineSide = setup_.brineSide;
    optCalculate->setChecked(true);
    // setChecked sends no clicked signal, so the handler is called directly to fill and enable the
    // tolerance boxes.
    optCalculate_Click();
    frmOCFOptions->setVisible(false);
    for (QPlainTextEdit* box : {txtSummaryRef, txtSummaryBrine, txtGen, txtReport}) box->clear();
    txtFileOut->clear();
    labCounter->setText(QString());
}

bool CatalogueWindow::ModuleReady(const std::string& routine) {
    return frame::ModuleReady(objCalcModule, creationError_, routine, setup_.form);
}

// ---------------------------------------------------------------------------------------------
// The input file

void CatalogueWindow::cmdSelect_Click() {
    frame::Guarded("cmdSelect_Click", setup_.form, [&] {
        const auto picked = frame::AskOpenFile(this, kPattern, kComment, sJobFolder);
        // A cancelled dialog leaves the file read before, its summary and the output path as they
        // are.
        if (!picked) return;
        // The next selection starts in this folder: picking /jobs/a_IN.csv stores "/jobs/".
        sJobFolder = picked->parent_path().string() + "/";
        SelectInputFile(*picked);
    });
}

void CatalogueWindow::SelectInputFile(const std::filesystem::path& file) {
    sInputFile = file.string();
    // The steps below run after a failed read too. input_ is empty then, so ShowInputSummary must
    // cope with that, and Calculate later stops at its own check for an empty input.
    ReadInputFile();
    ShowInputSummary();
    // Only a proposal: the user may edit the box, and WriteResult takes the path from there.
    sOutputFile = OutputPathFor(file).string();
    txtFileOut->setText(frame::Q(sOutputFile));
    txtReport->clear();
}

bool CatalogueWindow::ReadInputFile() {
    // The qualification is needed: inside the class the plain name would find this method instead
    // of the free function.
    InputVerdict read = catalogue::ReadInputFile(sInputFile, setup_.layout);
    if (!read.ok) {
        // All that came from an earlier file goes together, so a failed read cannot leave old data
        // to be calculated under the new file name.
        input_ = CatalogueInput();
        sInputLines.clear();
        sConfiguration.clear();
        frame::ShowMessage(0, read.message, "Warning!", setup_.form, {}, {}, "ReadInputFile");
        return false;
    }
    input_ = std::move(read.input);
    // Copied from input_, as read.input has just been moved from. The next line relies on an
    // accepted file having a second header entry.
    sInputLines = input_.lines;
    sConfiguration = input_.header[1];
    return true;
}

// ---------------------------------------------------------------------------------------------
// Options and tolerances

void CatalogueWindow::optCalculate_Click() {
    const std::string text = frame::LocalNumberText(kDefaultTolerance);
    for (QLineEdit* box : {txtTolQ, txtTolDP}) {
        box->setText(frame::Q(text));
        box->setEnabled(true);
        // Takes away the grey background that optInclude_Click sets.
        box->setStyleSheet(QString());
    }
    txtReport->clear();
    frmOCFOptions->setVisible(false);
}

void CatalogueWindow::optInclude_Click() {
    for (QLineEdit* box : {txtTolQ, txtTolDP}) {
        // The boxes stay empty and locked in this mode only until Calculate, where
        // FillEmptyTolerances writes the default into them.
        box->clear();
        box->setStyleSheet("background-color: #d4d0c8");
        box->setEnabled(false);
    }
    txtReport->clear();
    frmOCFOptions->setVisible(true);
    // Each click on this option starts again from Rating, even if the other one was chosen
    // earlier.
    optRating->setChecked(true);
}

bool CatalogueWindow::ValidateTolerance(QLineEdit* box, double minimum) {
    if (frame::ValidateTextBox(box, ToleranceRules(minimum))) return true;
    // The refused text is selected, so that typing replaces it.
    frame::SelectAllText(box);
    return false;
}

void CatalogueWindow::FillEmptyTolerances() {
    // The run reads these boxes through TolQ and TolDP, and FrameContent writes their text into
    // the result file. Filling them before the run keeps the numbers used and the numbers written
    // the same.
    for (QLineEdit* box : {txtTolQ, txtTolDP})
        if (box->text().isEmpty()) box->setText(frame::Q(frame::LocalNumberText(kDefaultTolerance)));
}

namespace {
float BoxValue(const QLineEdit* box) {
    double value = 0;
    // Text that is no number, an empty box included, counts as the default. The range is not
    // tested here; that is left to ValidateTolerance.
    if (!frame::ParseLocalNumber(frame::S(box->text()), value)) return kDefaultTolerance;
    return static_cast<float>(value);
}
}  // namespace

float CatalogueWindow::TolQ() const {
    return BoxValue(txtTolQ);
}

float CatalogueWindow::TolDP() const {
    return BoxValue(txtTolDP);
}

bool CatalogueWindow::FindMode() const {
    return optCalculate->isChecked();
}

bool CatalogueWindow::MatchInputMode() const {
    // optMatchInp can stay checked in its hidden frame after a return to the find mode, so its
    // state counts only when that mode is off.
    return !FindMode() && optMatchInp->isChecked();
}

// ---------------------------------------------------------------------------------------------
// The run

void CatalogueWindow::AddRunMessage(const rating::Notice& notice) {
    // Line ends are cut from the text before one is added, so "Failed\r\n" from routine X becomes
    // "X: Failed" and a single line end, without a blank line after it.
    std::string line = notice.routine.empty() ? notice.text : notice.routine + ": " + notice.text;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    runMessages_ += line + "\r\n";
    txtReport->setPlainText(Shown(runMessages_));
    // repaint draws at once instead of waiting for the event loop, so the message is visible while
    // the rating goes on.
    txtReport->repaint();
}

rating::NoticeSink CatalogueWindow::RunMessages() {
    // The function holds a plain pointer to this window and must not be used after the window is
    // gone.
    return [this](const rating::Notice& notice) { AddRunMessage(notice); };
}

void CatalogueWindow::ShowRunNote(const std::string& text) {
    // A note is not stored in runMessages_. The next AddRunMessage rewrites the box from that
    // string and so removes the note, and the final report does not contain it.
    txtReport->appendPlainText(Shown(text));
    txtReport->repaint();
}

void CatalogueWindow::ShowText(QPlainTextEdit* box, const std::string& text) {
    box->setPlainText(Shown(text));
}

void CatalogueWindow::ShowModel(const std::string& model) {
    labCounter->setText(frame::Q(model));
    labCounter->repaint();
}

void CatalogueWindow::cmdCalculate_Click() {
    // running_ is tested first, so a second click during a run ends here without touching the
    // module or the results.
    if (running_ || !ModuleReady("cmdCalculate")) return;
    frame::Guarded("cmdCalculate", setup_.form, [&] {
        txtReport->clear();
        runMessages_.clear();
        FillEmptyTolerances();
        if (input_.empty()) {
            frame::ShowMessage(0, "No input file has been read: select an input file first.", "Warning!",
                               setup_.form);
            return;
        }
        // Checked before any rating, so an unusable path is reported before time is spent on a
        // run. The input path is passed along for comparison with the output.
        const std::string problem = OutputPathProblem(frame::S(txtFileOut->text()), input_.path);
        if (!problem.empty()) {
            frame::ShowMessage(0, problem, "Warning!", setup_.form);
            txtFileOut->setFocus();
            return;
        }
        // Emptied ahead of the run, so that one broken off by an exception leaves no records of
        // the run before.
        tResults.clear();
        tResultLines.clear();
        CatalogueRun run;
        {
            rating::BusyStatus scope(running_, labCounter);
            scope.showBusy();
            // The block limits how long boxes are diverted. At its end this sink is destroyed
            // first and the busy state second, so the message of an early end below is a real box
            // again.
            const RunMessageSink boxes(RunMessages());
            run = RunCatalogue();
        }
        // ShowModel leaves the last model name in this label.
        labCounter->setText(QString());
        tResults = std::move(run.records);
        tResultLines = std::move(run.dataLines);
        // An early end keeps its records in tResults, but neither writes a file nor replaces the
        // messages on show.
        if (!run.completed) {
            frame::ShowMessage(0, run.message, "Warning!", setup_.form, {}, {}, run.routine);
            return;
        }
        WriteResult();
        ShowCalculationReport();
    });
}

ResultFileContent CatalogueWindow::FrameContent() const {
    ResultFileContent content;
    content.title = TitleLine(g.gtPgmInfo);
    // The smaller of the two counts is taken, so an input with fewer lines than kHeaderLines is
    // not read past its end. The cast gives the signed offset that iterators work with.
    content.headerLines.assign(
        sInputLines.begin(),
        sInputLines.begin() + static_cast<std::ptrdiff_t>(std::min(kHeaderLines, sInputLines.size())));
    // The boxes hold numbers as typed with the local decimal separator; the file has its own.
    content.trailer = ToleranceLines(frame::WithFileSeparator(frame::S(txtTolQ->text())),
                                     frame::WithFileSeparator(frame::S(txtTolDP->text())));
    return content;
}

void CatalogueWindow::WriteResult() {
    frame::Guarded("WriteResult", setup_.form, [&] {
        // Read again from the box, since the path may have been edited after the file was
        // selected.
        sOutputFile = frame::S(txtFileOut->text());
        WriteResultFile(sOutputFile, ResultContent());
    });
}

void CatalogueWindow::ShowCalculationReport() {
    std::string text = CalculationReport(tResults, setup_.statusZeroText);
    // Report lines already end with CR LF, so two blank lines precede the heading; after "0 errors
    // - 0 warnings", which has no line end, there is one.
    if (!runMessages_.empty()) text += "\r\n\r\nMessages of the run:\r\n" + runMessages_;
    txtReport->setPlainText(Shown(text));
}

void CatalogueWindow::cmdClose_Click() {
    frame::CloseChildWindow(this);
}

}  // namespace catalogue
