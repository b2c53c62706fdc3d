/*
 * Runs a property window from its input boxes to its results, CSV file and printout. Each box
 * carries a quantity code in its Tag property, and an input box can be tied to a float member that
 * keeps its value in the modules' units, from which the text for the current unit system is
 * derived. Leaving a box updates that member, editing one clears the results, and a successful
 * calculation ends in UpdateUnits, which redraws the window. LoadFrame must come before the first
 * calculation because it creates the module object.
 */
#include "tools/property_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>

#include "basic/replace_file.h"
#include "frame/entry_validation.h"
#include "frame/f_prn_setup.h"
#include "frame/f_save_open.h"
#include "frame/form_controls.h"
#include "frame/form_events.h"
#include "frame/message.h"
#include "frame/module_object.h"
#include "frame/number_format.h"
#include "frame/program_printer.h"
#include "frame/program_state.h"
#include "frame/qt_text.h"
#include "frame/ui_sink.h"
#include "frame/unit_conversion.h"
#include "frame/unit_labels.h"
#include "frame/warning_texts.h"
#include "frame/window_routines.h"
#include "rating/box_entry.h"
#include "rating/kept_value_boxes.h"
#include "rating/notice.h"

namespace tools {

namespace {

using frame::g;

constexpr int32_t kPrinterError = 482;

using frame::Q;

// The red Save button while a file is written, with the hourglass; both back whatever happens.
class SavingState {
  public:
    explicit SavingState(QPushButton* button) : button_(button) {
        button_->setStyleSheet("background-color: red");
        // Painted at once, because the file write that follows holds up the event loop and a
        // merely scheduled paint would come too late.
        button_->repaint();
    }
    ~SavingState() { button_->setStyleSheet(QString()); }
    SavingState(const SavingState&) = delete;
    SavingState& operator=(const SavingState&) = delete;

  private:
    frame::WaitCursor hourglass_;
    QPushButton* button_;
};

}  // namespace

QLineEdit* MakeBox(QWidget* parent, const QString& name, bool result) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight);
    box->setMinimumWidth(70);
    box->setMaximumWidth(110);
    // Without focus a result box is passed over by Tab; its text can still be set from code.
    if (result) {
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setStyleSheet("background-color: #c0c0c0");
    }
    return box;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, const QString& name) {
    auto* label = new QLabel(text, parent);
    if (!name.isEmpty()) label->setObjectName(name);
    return label;
}

PropertyWindow::PropertyWindow(const char* form, const char* moduleFile, const char* className,
                               QWidget* parent)
    : QWidget(parent), form_(form), moduleFile_(moduleFile), className_(className) {
    // Closing also destroys the window, so a pointer to it must not be used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(form);
    setProperty("Tag", QString());
    events_ = new frame::FormEvents(this);
    events_->enterMovesOn();
}

PropertyWindow::~PropertyWindow() {
    // No handler may run on the controls while they are destroyed.
    delete events_;
    events_ = nullptr;
    // The boxes are child widgets and outlive this class's own members, since the QWidget base
    // destroys them later. A textChanged handler still connected then could reach a results_ that
    // is already gone.
    for (QLineEdit* box : inputs_) box->disconnect(this);
}

void PropertyWindow::MakeButtons() {
    buttons_ = new QWidget(this);
    auto* row = new QHBoxLayout(buttons_);
    row->setContentsMargins(0, 0, 0, 0);
    cmdCalculate = new QPushButton("Calculate", buttons_);
    cmdCalculate->setObjectName("cmdCalculate");
    cmdSave = frame::NewPictureButton(buttons_, "cmdSave", "save.bmp", "Save to file", "Save");
    cmdPrint = frame::NewPictureButton(buttons_, "cmdPrint", "print.bmp", "Print", "Print");
    cmdClose = new QPushButton("Close", buttons_);
    cmdClose->setObjectName("cmdClose");
    row->addWidget(cmdCalculate);
    row->addWidget(cmdSave);
    row->addWidget(cmdPrint);
    row->addStretch(1);
    row->addWidget(cmdClose);
    connect(cmdCalculate, &QPushButton::clicked, this, [this] { cmdCalculate_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

void PropertyWindow::LoadFrame(int width, int height) {
    frame::SetFormFont(this, "Arial");
    resize(width, height);
    int32_t h = 0, w = 0;
    frame::AdaptFormToResolution(this, h, w, QString());
    // A missing icon file leaves the window without one.
    setWindowIcon(QIcon(Q(g.gsAppPath + "draw/logo.ico")));
    sSaveFolder = g.gsAppPath + "jobs/";
    // A failed creation does not keep the window from opening: the error stays in creationError_
    // and ModuleReady gets it when a calculation is asked for.
    objCalcModule = frame::LoadModuleObject(moduleFile_, className_, form_, "Load", &creationError_);
}

void PropertyWindow::SetBoxQuantity(QLineEdit* box, QLabel* unit, int16_t quantity) {
    box->setProperty("Tag", QString::number(quantity));
    if (unit) unit->setProperty("Tag", QString::number(quantity));
}

// Ties an already registered input box to another member, so one box can serve different values; a
// box that is not in members_ is left alone. The text is not redrawn here.
void PropertyWindow::SetBoxMember(QLineEdit* box, float* member) {
    for (auto& [b, m] : members_)
        if (b == box) m = member;
}

void PropertyWindow::AddInputBox(QLineEdit* box, QLabel* unit, int16_t quantity, float* member) {
    SetBoxQuantity(box, unit, quantity);
    inputs_.push_back(box);
    members_.emplace_back(box, member);
    events_->selectAllOnFocus(box);
    events_->onValidate(box, [this, box] { return LeaveBox(box); });
    events_->enableKeyNavigation(box);
    // Any change of text, typed or set by code, makes the kept text stale. Results are cleared
    // only outside a unit switch, because a redraw in other units changes the text but not the
    // inputs.
    connect(box, &QLineEdit::textChanged, this, [this, box] {
        rating::ForgetKeptText(box);
        if (!boUpdatingUnits) ClearResults();
    });
}

void PropertyWindow::AddResultBox(QLineEdit* box, QLabel* unit, int16_t quantity) {
    // A negative quantity leaves the Tag untouched; with no Tag set, Quantity finds no number and
    // returns -1.
    if (quantity >= 0) SetBoxQuantity(box, unit, quantity);
    results_.push_back(box);
}

int16_t PropertyWindow::Quantity(const QWidget* control) {
    bool ok = false;
    const int code = control->property("Tag").toString().toInt(&ok);
    return ok ? static_cast<int16_t>(code) : int16_t(-1);
}

rating::ValueBoxDefinition PropertyWindow::Definition(const QLineEdit* box) {
    rating::ValueBoxDefinition d;
    d.quantity = Quantity(box);
    return d;
}

void PropertyWindow::AddCheckedBox(QLineEdit* box, std::function<bool()> check) {
    checks_[box] = check;
    events_->selectAllOnFocus(box);
    events_->onValidate(box, [this, box] { return LeaveBox(box); });
    events_->enableKeyNavigation(box);
}

// Returns whether the box may be left. A box with its own check is judged by that check alone: it
// skips the number handling and BoxLeft. A refused text is selected so that typing replaces it.
bool PropertyWindow::LeaveBox(QLineEdit* box) {
    if (auto it = checks_.find(box); it != checks_.end()) {
        if (it->second()) return true;
        frame::SelectAllText(box);
        return false;
    }
    int16_t unitError = 0;
    float* kept = nullptr;
    for (auto& [b, member] : members_)
        if (b == box) kept = member;
    // Takes the value of a box without a member, so the entry is still checked but its number is
    // dropped.
    float unkept = 0;
    if (!rating::LeaveKeptValueBox(box, Definition(box), kept ? *kept : unkept, g.giUnitSystem, unitError)) {
        frame::SelectAllText(box);
        return false;
    }
    BoxLeft(box);
    return true;
}

void PropertyWindow::ClearResults() {
    for (QLineEdit* box : results_) box->clear();
    boCalculated = false;
}

void PropertyWindow::UpdateUnits(qint16, qint16 iTo) {
    // Must be set before ShowValues, or the first input box rewritten would clear the results
    // through its textChanged handler.
    boUpdatingUnits = true;
    frame::Guarded(property("Tag").toString().toStdString() + "/UpdateUnits", [&] {
        for (QLabel* label : findChildren<QLabel*>()) frame::ShowUnitLabel(label, iTo);
        ShowValues(iTo);
    });
    boUpdatingUnits = false;
}

// Converts from the kept members, not from the text shown, so repeated unit switches add no
// rounding error. An empty box stays empty even if its member still holds a number.
void PropertyWindow::ShowInputs(int16_t toColumn) {
    int16_t unitError = 0;
    for (auto& [box, member] : members_)
        if (member && !box->text().isEmpty()) {
            box->setText(Q(rating::ShownText(*member, Definition(box), toColumn, unitError)));
            // Has to follow setText, whose textChanged handler has just forgotten the kept text.
            rating::NoteKeptValue(box, *member);
        }
}

void PropertyWindow::ShowValue(QLineEdit* box, float value, int16_t toColumn, bool automatic) {
    const int16_t quantity = Quantity(box);
    // The -1 stands for the modules' units as the source column.
    const float shown = frame::UnitCoversion(value, -1, toColumn, quantity);
    box->setText(Q(
        frame::FormatNumber(shown, automatic ? std::string() : rating::DisplayPattern(quantity, toColumn))));
}

std::string PropertyWindow::FileText(const QLineEdit* box) {
    return frame::WithFileSeparator(box->text().toStdString());
}

std::string PropertyWindow::FileText(const QLabel* label) {
    return label->text().toStdString();
}

void PropertyWindow::Refuse(const std::string& message, QWidget* focus) {
    frame::ShowMessage(0, message, "Warning!");
    if (focus) focus->setFocus();
}

// Emptiness is read from the text because a float member has no empty state: a cleared box whose
// member holds 0 gives nothing, not 0, and the input checks can report it as missing.
std::optional<float> PropertyWindow::KeptInput(const QLineEdit* box) const {
    if (box->text().isEmpty()) return std::nullopt;
    for (const auto& [b, member] : members_)
        if (b == box && member) return *member;
    return std::nullopt;
}

// Judges the window's lngErr and sErrMsg, so a calculation has to store its status pair there
// first.
bool PropertyWindow::CalcFailed() {
    return frame::CheckCalcError(lngErr, sErrMsg, true);
}

bool PropertyWindow::ModuleReady(const std::string& routine) {
    return frame::ModuleReady(objCalcModule, creationError_, routine, form_);
}

void PropertyWindow::cmdCalculate_Click() {
    // Cleared before anything can fail, so a refused or failed calculation leaves empty boxes and
    // not the previous results.
    ClearResults();
    if (!ModuleReady("cmdCalculate")) return;
    frame::Guarded("cmdCalculate", [&] {
        frame::WaitCursor hourglass;
        if (!Calculate()) return;
        boCalculated = true;
        UpdateUnits(-1, g.giUnitSystem);
    });
}

void PropertyWindow::SaveToCsv(const std::filesystem::path& file) const {
    std::string text;
    // The whole text is built before the file is touched, so an error while collecting the lines
    // leaves an existing file as it was.
    for (const std::string& line : CsvLines()) text += line + "\r\n";
    basic::ReplaceFile(file, text);
}

void PropertyWindow::cmdSave_Click() {
    frame::Guarded("cmdSave", [&] {
        const auto chosen = frame::AskFileName(this, -1, "*.csv", "Comma Sep. Value (*.CSV)", sSaveFolder);
        if (!chosen) return;
        SavingState saving(cmdSave);
        // parent_path drops the last separator, so it is put back: jobs/a.csv gives jobs/. The
        // folder is remembered before the write and therefore also when the write fails.
        sSaveFolder = chosen->parent_path().string() + "/";
        frame::Guarded("SaveToCsv", [&] { SaveToCsv(*chosen); });
    });
}

void PropertyWindow::PrintImage(QPrinter& printer) {
    const QPixmap image = grab();
    QPainter painter;
    if (!painter.begin(&printer)) basic::raise(kPrinterError, "Printer error");
    const QRect page = painter.viewport();
    // Uses the largest size that fits the page with the proportions kept: an 800 x 600 image on a
    // 4000 x 6000 page grows by 5, not 10, to 4000 x 3000 and sits at the top left.
    const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.drawPixmap(QRect(page.topLeft(), size), image);
    // Ending the painter explicitly lets a failure at the close of the print job be raised; the
    // destructor would drop it silently.
    if (!painter.end()) basic::raise(kPrinterError, "Printer error");
}

void PropertyWindow::cmdPrint_Click() {
    frame::Guarded("cmdPrint", [&] {
        if (!frame::PrinterFound()) return;
        frame::WaitCursor hourglass;
        QPrinter printer(QPrinter::HighResolution);
        frame::ChooseProgramPrinter(printer);
        PrintImage(printer);
    });
}

void PropertyWindow::cmdClose_Click() {
    frame::CloseChildWindow(this);
}

}  // namespace tools
