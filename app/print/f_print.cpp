/*
 * Fills a modal dialog from the shared state g and turns its settings into data sheets. Preview,
 * print and save pass mayBuild first, then store the text boxes with SaveInfo, create a local
 * FPrintout, pass it the choices through SetDataForPrintout and call Load. SaveInfo has to come
 * before Load, because Load copies the notes out of g. The language list works on record numbers
 * of the language file, which can differ from the rows shown. Closing runs unload once, which
 * writes the remaining values back to g.
 */
#include "print/f_print.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <memory>

#include "basic/replace_file.h"
#include "basic/run_error.h"
#include "frame/f_prn_setup.h"
#include "frame/f_save_open.h"
#include "frame/form_controls.h"
#include "frame/form_events.h"
#include "frame/item_reader.h"
#include "frame/message.h"
#include "frame/printout_header.h"
#include "frame/program_state.h"
#include "frame/qt_text.h"
#include "frame/ui_sink.h"
#include "frame/window_routines.h"
#include "print/f_printout.h"
#include "print/office_conversion.h"
#include "rating/busy_status.h"
#include "rating/print_hand_off.h"

namespace print {

namespace {

using frame::g;
using frame::Q;
using frame::S;

// k counts from 1, so IsCode(code, 5) compares with giApplicationCode[4]; a k of 0 would index far
// outside the array.
bool IsCode(int16_t code, int k) {
    return code == g.giApplicationCode[static_cast<size_t>(k - 1)];
}

// The button is red while its action runs.
class RedButton {
  public:
    explicit RedButton(QPushButton* button) : button_(button) {
        button_->setStyleSheet("background-color: red");
    }
    // Runs on early returns and exceptions too. The empty style sheet also drops any style the
    // button had before, so the guard suits only buttons without one of their own.
    ~RedButton() { button_->setStyleSheet({}); }
    RedButton(const RedButton&) = delete;
    RedButton& operator=(const RedButton&) = delete;

  private:
    // Not owned; the button has to outlive the guard.
    QPushButton* button_;
};

// The translation file name "Save as default" may write: start-up reads it back as the one item
// of prndef.txt, so it must be that item unchanged (not empty, no comma or line end, no quote in
// front, no blank at either end).
bool StorableLanguageFile(const std::string& file) {
    if (file.empty()) return false;
    try {
        // Adds the same line end that saveLanguageClicked writes, so the text tested is the text
        // stored. For "a,b.txt" the item read back ends at the comma, differs from the name, and
        // the name is refused.
        frame::ItemReader back(file + "\r\n");
        return back.readText() == file && back.atEnd();
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

// Widgets come first, then the connections, then the stored values. Because the handlers are
// already connected while values load, it matters below which signals a programmatic change sets
// off.
FPrint::FPrint(QWidget* parent) : QDialog(parent) {
    setObjectName("FPrint");
    setWindowTitle("Print calculation");
    setWindowIcon(frame::ProgramPicture("logo.ico"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(521, 302);
    auto* outer = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    outer->addWidget(frame);
    auto* grid = new QGridLayout(frame);
    const char* labels[] = {"Reference", "Customer", "Notes", "", "Permanent note"};
    // The index is the meaning used later on: 0 reference, 1 customer, 2 and 3 the two free notes,
    // 4 the permanent note.
    for (int i = 0; i < 5; ++i) {
        Text1_[i] = new QLineEdit(frame);
        Text1_[i]->setObjectName(QString("Text1%1").arg(i));
        if (i >= 2) Text1_[i]->setMaxLength(80);
        grid->addWidget(new QLabel(labels[i], frame), i, 0);
        grid->addWidget(Text1_[i], i, 1, 1, 3);
    }
    Text1_[4]->setStyleSheet("background-color: palette(window)");
    lblLanguage_ = new QLabel("Printout language", frame);
    cboLanguage_ = new QComboBox(frame);
    cboLanguage_->setObjectName("cboLanguage");
    cboPrintType_ = new QComboBox(frame);
    cboPrintType_->setObjectName("cboPrintType");
    grid->addWidget(lblLanguage_, 5, 0);
    grid->addWidget(cboLanguage_, 5, 1);
    grid->addWidget(new QLabel("Printout type", frame), 5, 2);
    grid->addWidget(cboPrintType_, 5, 3);
    cmdSaveLanguage_ = new QPushButton("Save as default", frame);
    cmdSaveLanguage_->setObjectName("cmdSaveLanguage");
    ChkDraw_ = new QCheckBox("Add drawing", frame);
    ChkDraw_->setObjectName("ChkDraw");
    chkPED_ = new QCheckBox(frame);
    chkPED_->setObjectName("chkPED");
    grid->addWidget(cmdSaveLanguage_, 6, 1);
    grid->addWidget(ChkDraw_, 6, 2);
    grid->addWidget(chkPED_, 6, 3);

    auto* bottom = new QHBoxLayout;
    fraPrint_ = new QGroupBox("Printout type", frame);
    auto* fraLayout = new QVBoxLayout(fraPrint_);
    const char* printNames[] = {"Internal", "Customer"};
    for (int i = 0; i < 2; ++i) {
        optPrint_[i] = new QRadioButton(printNames[i], fraPrint_);
        optPrint_[i]->setObjectName(QString("optPrint%1").arg(i));
        fraLayout->addWidget(optPrint_[i]);
    }
    bottom->addWidget(fraPrint_);
    // The tip is passed twice, as tool tip and as the caption kept when the picture is not there.
    // Buttons stand in the row in the order of these calls.
    auto button = [&](const char* name, const char* tip, const char* picture) {
        QPushButton* b = frame::NewPictureButton(frame, name, picture, tip, tip);
        bottom->addWidget(b);
        return b;
    };
    CmdPreview_ = button("CmdPreview", "Print preview", "preview.bmp");
    CmdPrint_ = button("CmdPrint", "Print", "print.bmp");
    CmdSave_ = button("CmdSave", "Save to file", "save.bmp");
    // One group of their own: left to the frame's automatic grouping, the two options would count
    // the hidden "Internal"/"Customer" options as theirs, and both or neither could be marked.
    auto* extensions = new QVBoxLayout;
    auto* extensionGroup = new QButtonGroup(this);
    extensionGroup->setExclusive(true);
    const char* extensionNames[] = {"MS Word", "PDF"};
    for (int i = 0; i < 2; ++i) {
        optExtension_[i] = new QRadioButton(extensionNames[i], frame);
        optExtension_[i]->setObjectName(QString("optExtension%1").arg(i));
        extensionGroup->addButton(optExtension_[i], i);
        extensions->addWidget(optExtension_[i]);
    }
    optExtension_[1]->setChecked(true);
    bottom->addLayout(extensions);
    bottom->addStretch(1);
    CmdClose_ = new QPushButton("Close", frame);
    CmdClose_->setObjectName("CmdClose");
    bottom->addWidget(CmdClose_);
    grid->addLayout(bottom, 7, 0, 1, 4);
    lblStatus_ = frame::NewCaption(frame, {}, "lblStatus");
    lblStatus_->hide();
    grid->addWidget(lblStatus_, 8, 0, 1, 4);

    connect(CmdPreview_, &QPushButton::clicked, this, &FPrint::previewClicked);
    connect(CmdPrint_, &QPushButton::clicked, this, &FPrint::printClicked);
    connect(CmdSave_, &QPushButton::clicked, this, &FPrint::saveClicked);
    connect(cmdSaveLanguage_, &QPushButton::clicked, this, &FPrint::saveLanguageClicked);
    // QDialog::reject ends in the virtual done, so this button runs unload as well.
    connect(CmdClose_, &QPushButton::clicked, this, &QDialog::reject);
    // toggled also fires on setChecked, so marking this option while loading already clears the
    // flag.
    connect(optPrint_[1], &QRadioButton::toggled, this, [](bool on) {
        if (on) g.gboRnDVersion = false;
    });
    // clicked, unlike toggled, stays silent on setChecked, so loading the box below does not write
    // to g.
    connect(ChkDraw_, &QCheckBox::clicked, this, [this] { g.gboAddDrawingDefault = ChkDraw_->isChecked(); });
    connect(chkPED_, &QCheckBox::clicked, this, [this] { g.gboShowApproval = chkPED_->isChecked(); });
    // Enter moves the focus on from the text boxes and the language list, Down and Up from the text
    // boxes as well.
    events_ = new frame::FormEvents(this);
    for (QLineEdit* box : Text1_) events_->enableKeyNavigation(box);
    // Down and Up stay with the list, which uses them to change its entry.
    events_->enableKeyNavigation(cboLanguage_, frame::FormEvents::NavigationKeys::EnterOnly);

    // Loading.
    if (parent) frame::CenterFormOnForm(this, parent->window());
    chkPED_->setText(g.giProductsVersion == 1 ? "Show ASME/UL approval" : "Show PED category");
    FillPrintTypes();
    // Must be read before optPrint_[1] is checked below, as that clears the flag; unload puts this
    // value back.
    boSavedRnDVersion_ = g.gboRnDVersion;
    // A failure is reported inside and does not stop the dialog; it then opens with no language
    // selected.
    GetLanguage();
    // Hidden, yet still in use: SetDataForPrintout reads its mark, which comes from
    // gboAddDrawingDefault.
    ChkDraw_->hide();
    ChkDraw_->setChecked(g.gboAddDrawingDefault);
    chkPED_->setChecked(g.gboShowApproval);
    optPrint_[1]->setChecked(true);
    g.gboRnDVersion = false;
    fraPrint_->hide();
    const int16_t code = g.gtPrintResult.iApplicationCode;
    // This code prints with the fixed file steng.txt, so the language controls have no effect
    // here. The list is filled all the same, and unload writes its unchanged entry back.
    if (IsCode(code, 5)) {
        cboLanguage_->hide();
        lblLanguage_->hide();
        cmdSaveLanguage_->hide();
        chkPED_->hide();
    } else if (IsCode(code, 6)) {
        chkPED_->hide();
    }
    // gsAppPath must end with a separator, since names are appended to it directly. saveClicked
    // moves this folder on to the last one chosen.
    sSaveFolder_ = g.gsAppPath + "jobs";
    frame::LoadPrintoutHeader();
    Text1_[0]->setText(Q(g.gsCustomerReference));
    Text1_[1]->setText(Q(g.gsCustomerName));
    Text1_[4]->setText(Q(g.gsPermanentNote));
    // Done after the hiding above, because hidden widgets take no room in the layouts.
    frame::FitWindowToContents(this);
}

// Covers a dialog destroyed without passing through done. The child widgets still exist in this
// body, so unload can read them; after done it returns at once.
FPrint::~FPrint() {
    unload();
}

// The order of the entries is a contract: the row becomes iPrintType. With three entries, 0 is the
// main record, 1 the evaporator record and 2 both, which mayBuild and FPrintout::GetResult rely
// on.
void FPrint::FillPrintTypes() {
    const int16_t code = g.gtPrintResult.iApplicationCode;
    QStringList types;
    bool enabled = false;
    if (IsCode(code, 1) || IsCode(code, 8)) {
        types = {"Condenser"};
    } else if (IsCode(code, 2) || IsCode(code, 7)) {
        types = {"Evaporator"};
    } else if (IsCode(code, 3) || IsCode(code, 9)) {
        if (g.gboCombinedEvapHP) {
            types = {"HP evaporator", "Evaporator", "Combined Evap/HP"};
            enabled = true;
        } else {
            types = {"HP evaporator"};
        }
    } else if (IsCode(code, 4)) {
        types = {"Desuperheater"};
    } else if (IsCode(code, 5)) {
        types = {"Oil Heater"};
    } else if (IsCode(code, 6)) {
        types = {"Flooded Evaporator"};
    } else {
        // An unknown code leaves the list empty, so its current index, and with it iPrintType, is
        // -1.
        return;
    }
    cboPrintType_->addItems(types);
    cboPrintType_->setCurrentIndex(0);
    cboPrintType_->setEnabled(enabled);
}

// Reads pairs of name and file name; the position of a pair in the file is its record number. If a
// flooded unit meets the records Deutsch, English, Italiano, the list shows two rows and
// entryRecords_ becomes {1, 2}.
void FPrint::GetLanguage() {
    const bool flooded = IsCode(g.gtPrintResult.iApplicationCode, 6);
    try {
        frame::ItemReader reader = frame::ItemReader::fromFile(g.gsAppPath + "language/stprnlan.txt");
        while (!reader.atEnd()) {
            std::string name = reader.readText();
            std::string file = reader.readText();
            // Records left out of the list are stored too, so a record number means the same
            // language for every application code.
            sLanguageNames_.push_back(name);
            sLanguageFiles_.push_back(file);
            if (flooded && name != "Italiano" && name != "English") continue;
            entryRecords_.push_back(static_cast<int>(sLanguageNames_.size()) - 1);
            cboLanguage_->addItem(Q(name));
        }
        // A record number, not a row. With entryRecords_ {1, 2} and a wanted value of 2, the loop
        // finds row 1.
        const int wanted = g.giPrintoutLanguageIndex;
        int entry = -1;
        for (size_t i = 0; i < entryRecords_.size(); ++i)
            if (entryRecords_[i] == wanted) entry = static_cast<int>(i);
        // The short list of a flooded evaporator shows its first entry when the default is not in it.
        if (entry < 0 && flooded && !entryRecords_.empty()) entry = 0;
        // Also reached when the file holds no records. The catch below reports it and clears the
        // selection, but entries already added stay available.
        if (entry < 0) basic::raise(380, "Invalid property value");
        cboLanguage_->setCurrentIndex(entry);
    } catch (const std::exception&) {
        const basic::ErrorInfo e = basic::currentErrorInfo();
        // With no row current, selectedLanguageFile returns an empty text and mayBuild refuses
        // until a language is picked, except for code 5.
        cboLanguage_->setCurrentIndex(-1);
        frame::ShowMessage(1, std::to_string(e.number) + " - " + e.description, "ERROR", {}, {},
                           "GetLanguage");
    }
}

std::string FPrint::selectedLanguageFile() const {
    const int entry = cboLanguage_->currentIndex();
    if (entry < 0 || entry >= static_cast<int>(entryRecords_.size())) return {};
    // Goes from row to record to file: with entryRecords_ {1, 2}, row 0 gives sLanguageFiles_[1].
    return sLanguageFiles_[static_cast<size_t>(entryRecords_[static_cast<size_t>(entry)])];
}

// Has to run before FPrintout::Load, whose GetResult copies gsPrintNotes into the record. The
// permanent note is stored twice, on its own and as the third printed note.
void FPrint::SaveInfo() {
    g.gsCustomerReference = S(Text1_[0]->text());
    g.gsCustomerName = S(Text1_[1]->text());
    g.gsPermanentNote = S(Text1_[4]->text());
    g.gsPrintNotes = {S(Text1_[2]->text()), S(Text1_[3]->text()), g.gsPermanentNote};
}

// Must be called before Load, which reads these members while building.
void FPrint::SetDataForPrintout(FPrintout& f, bool boSave) {
    f.boAddDrawing = ChkDraw_->isChecked();
    f.sDrawFile.clear();
    // No drawing is ever named: the sheet gets no drawing page from here.
    f.sFileName =
        IsCode(g.gtPrintResult.iApplicationCode, 5) ? std::string("steng.txt") : selectedLanguageFile();
    f.boSaveToWord = boSave;
    f.iPrintType = cboPrintType_->currentIndex();
}

// Checks only the records the sheet will show. For codes 3 and 9, type 0 tests the main status,
// type 1 only the evaporator status and type 2 both; other codes test the main status.
bool FPrint::mayBuild() {
    const int16_t code = g.gtPrintResult.iApplicationCode;
    const int type = cboPrintType_->currentIndex();
    const bool heatPump = IsCode(code, 3) || IsCode(code, 9);
    std::vector<int16_t> statuses;
    if (!(heatPump && type == 1)) statuses.push_back(g.gtPrintResult.iStatus);
    if (heatPump && (type == 1 || type == 2)) statuses.push_back(g.gtPrintResultEvap.iStatus);
    for (int16_t status : statuses) {
        // An empty text means no objection. The first refusal ends the check, so the user sees one
        // message even if both records are blocked.
        const std::string refusal = rating::PrintRefusal(false, status);
        if (!refusal.empty()) {
            frame::ShowMessage(0, refusal, "WARNING");
            return false;
        }
    }
    // Code 5 is exempt because its translation file is fixed.
    if (!IsCode(code, 5) && selectedLanguageFile().empty()) {
        frame::ShowMessage(0, "Select the printout language!", "WARNING");
        return false;
    }
    return true;
}

void FPrint::previewClicked() {
    if (!mayBuild()) return;
    RedButton red(CmdPreview_);
    SaveInfo();
    FPrintout f(this);
    SetDataForPrintout(f, false);
    {
        // The inner block ends the hourglass before the preview opens and waits for the user.
        frame::WaitCursor hourglass;
        f.Load();
    }
    // Opens even if Load failed; the preview's own Print then does nothing, because built_ is
    // false. The button stays red until the preview is closed.
    frame::ExecDialog(f);
}

void FPrint::printClicked() {
    frame::WaitCursor hourglass;
    // PrinterFound tells the user itself, so a plain return is enough; the later guards have not
    // been created yet.
    if (!frame::PrinterFound()) return;
    if (!mayBuild()) return;
    RedButton red(CmdPrint_);
    try {
        SaveInfo();
        FPrintout f(this);
        SetDataForPrintout(f, false);
        // Load reports its own errors and returns false, so the catch mainly serves PrintDocument,
        // which raises 482 when the printer refuses the job.
        if (f.Load()) f.PrintDocument();
    } catch (const std::exception&) {
        const basic::ErrorInfo e = basic::currentErrorInfo();
        frame::MessageBox(frame::BoxIcon::Information, frame::BoxButtons::Ok,
                          Q("Error " + std::to_string(e.number) + " : " + e.description), "ERROR!");
    }
}

void FPrint::saveClicked() {
    if (!mayBuild()) return;
    RedButton red(CmdSave_);
    SaveInfo();
    const bool word = optExtension_[0]->isChecked();
    const auto chosen =
        frame::AskFileName(this, -1, word ? "*.doc" : "*.pdf",
                           word ? "MS Word 97 (*.doc)" : "Adobe Acrobat (*.pdf)", sSaveFolder_);
    // Cancelling writes no file, but the texts stay in g because SaveInfo has already run.
    if (!chosen) return;
    // Kept for the next save in this dialog; a new dialog starts in the jobs folder again.
    sSaveFolder_ = chosen->parent_path().string();
    frame::WaitCursor hourglass;
    if (word)
        SaveToDOC(chosen->string());
    else
        SaveToPDF(chosen->string());
}

void FPrint::SaveToPDF(const std::string& sFile) {
    try {
        FPrintout f(this);
        SetDataForPrintout(f, false);
        // A failed Load has already shown its message, so nothing is written and nothing more is
        // said.
        if (f.Load()) f.SaveDocument(sFile, "pdf");
    } catch (const std::exception&) {
        const basic::ErrorInfo e = basic::currentErrorInfo();
        frame::MessageBox(frame::BoxIcon::Information, frame::BoxButtons::Ok,
                          Q("Error " + std::to_string(e.number) + " - " + e.description), "ERROR!");
    }
}

// Works in two stages: the preview is built with the RTF export on, then the resulting
// jobs/dummy.rtf is converted to the chosen file.
void FPrint::SaveToDOC(const std::string& sFile) {
    auto fail = [](const basic::ErrorInfo& e) {
        frame::MessageBox(frame::BoxIcon::Critical, frame::BoxButtons::Ok,
                          Q("Error " + std::to_string(e.number) + " " + e.description), "ERROR!");
    };
    // LibreOffice takes a while: the hourglass and the line below the buttons until it has ended,
    // the windows painted meanwhile.
    rating::BusyStatus saving(savingWord_, lblStatus_);
    saving.showBusy();
    saving.showStatus("Saving as MS Word…");
    // Declared outside the try block so that the preview is destroyed before the conversion
    // starts.
    std::string rtf;
    try {
        FPrintout f(this);
        SetDataForPrintout(f, true);
        // Only the path without its extension counts: ShowDocument turns it into jobs/dummy.rtf,
        // which must match the name assigned to rtf below.
        f.sFileToSave = g.gsAppPath + "jobs/dummy.doc";
        try {
            // The logo at the end of the third line of page 1 and, for a document of more than one
            // page, of page 2 (an anchor on a page the document does not have places nothing):
            // 380 pt right and 20 pt up from there, 120 pt wide, square wrap.
            auto logo = std::make_shared<const print::Picture>(LoadPicture(g.gsAppPath + "draw/logo.jpg"));
            // Twenty units make a point, so 120 pt is 2400. The height keeps the proportions: a
            // 600 by 200 picture gets 2400 * 200 / 600 = 800, or 40 pt. A picture of zero width
            // gets a square and avoids the division.
            const double width = 120 * 20.0;
            const QSize size = logo->image.size();
            const double height = size.width() > 0 ? width * size.height() / size.width() : width;
            for (int page : {1, 2})
                f.rtfPictures.push_back({page, 3, 380 * 20.0, -20 * 20.0, width, height, true, logo});
        } catch (const std::exception&) {
            // A logo that cannot be loaded is reported, and the document is still made without it.
            fail(basic::currentErrorInfo());
        }
        if (!f.Load()) return;
        rtf = g.gsAppPath + "jobs/dummy.rtf";
    } catch (const std::exception&) {
        fail(basic::currentErrorInfo());
        return;
    }
    // Reached only after a completed build, since a failed Load and an exception both return
    // above.
    ConvertRtfToDoc(rtf, sFile);
}

void FPrint::saveLanguageClicked() {
    const int entry = cboLanguage_->currentIndex();
    // Tested apart from the file name below, so that a missing selection and a record with an
    // unusable file name get different messages.
    if (entry < 0 || entry >= static_cast<int>(entryRecords_.size())) {
        frame::ShowMessage(0, "Select the printout language! The default printout language is kept.",
                           "WARNING");
        return;
    }
    const std::string file = selectedLanguageFile();
    if (!StorableLanguageFile(file)) {
        frame::ShowMessage(0,
                           "The printout language " + S(cboLanguage_->currentText()) +
                               " has no usable translation file name in language/stprnlan.txt (\"" + file +
                               "\"). The default printout language is kept.",
                           "WARNING");
        return;
    }
    try {
        // Stores the file name, not the record number that g holds.
        basic::ReplaceFile(g.gsAppPath + "language/prndef.txt", file + "\r\n");
    } catch (const std::exception&) {
        const basic::ErrorInfo e = basic::currentErrorInfo();
        frame::ShowMessage(0, "Error " + std::to_string(e.number) + frame::kCrLf + e.description, "Warning!",
                           {}, {}, {}, "cmdSaveLanguage_Click");
    }
}

// Called from done and again from the destructor; unloaded_ keeps the second call from writing old
// texts over values that changed in g since. The note boxes are not read here, as they reach g
// through SaveInfo.
void FPrint::unload() {
    if (unloaded_) return;
    unloaded_ = true;
    g.gsCustomerReference = S(Text1_[0]->text());
    g.gsCustomerName = S(Text1_[1]->text());
    const int entry = cboLanguage_->currentIndex();
    // Without a selection the previous default stays. Otherwise the row is turned back into a
    // record number: row 1 of {1, 2} stores 2.
    if (entry >= 0 && entry < static_cast<int>(entryRecords_.size()))
        g.giPrintoutLanguageIndex = static_cast<int16_t>(entryRecords_[static_cast<size_t>(entry)]);
    g.gboRnDVersion = boSavedRnDVersion_;
}

// Accepting and rejecting both end here. unload goes first so that g is up to date when
// QDialog::done emits its finished signals.
void FPrint::done(int result) {
    unload();
    QDialog::done(result);
}

void ShowPrintDialog() {
    // activeWindow may be null; the dialog then has no parent and the constructor skips the
    // centring.
    FPrint dialog(QApplication::activeWindow());
    frame::ExecDialog(dialog);
}

void InstallPrintDialog() {
    rating::SetPrintDialogCall(ShowPrintDialog);
}

}  // namespace print
