// The print dialog, the preview and its dispatch, the PDF and MS Word output, on a program folder
// of its own with the build's language files and pictures; boxes and dialogs through the scripted
// sink, printers through the printer source and a printer writing a PDF file.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "frame/f_prn_setup.h"
#include "frame/program_state.h"
#include "frame/startup.h"
#include "model_document.h"
#include "pdf_tools.h"
#include "print/document_view.h"
#include "print/f_print.h"
#include "print/f_printout.h"
#include "print/page_dump.h"
#include "print/print_dictionary.h"
#include "print/report_blocks.h"
#include "print/report_dispatch.h"
#include "rating/print_hand_off.h"
#include "stand_in_office.h"
#include "test_support.h"
#include "user_gestures.h"

namespace fs = std::filesystem;
using frame::g;
using frametest::Messages;
using frametest::ReadAll;
using print::FPrint;
using print::FPrintout;
using print::ReportSlot;

namespace {

// RecordingGenerators and ClearGenerators both walk this list. A slot left out of it would get no
// recording generator, and one installed there by a test would stay in place for the tests that
// follow.
constexpr ReportSlot kAllSlots[] = {ReportSlot::CondOut,  ReportSlot::CondOutNEW, ReportSlot::Evap,
                                    ReportSlot::EvapNEW,  ReportSlot::Evap_HP,    ReportSlot::Evap_HPNEW,
                                    ReportSlot::DesupOut, ReportSlot::OilHeater,  ReportSlot::FloodedEv};

// What a recording generator saw.
struct Seen {
    // The slot the generator was installed under, held by its lambda and not read from the call,
    // so comparing it shows which slot the dispatch really picked.
    ReportSlot slot;
    bool isEvap;
    // Copied out of the call, so they can still be compared after the window that made the call is
    // gone.
    std::string recModel, rec2Model, recVersion;
    int16_t recCode;
    std::vector<std::string> notes;
};

// A data sheet written with the building blocks: title, customer table, the model, the notes;
// `pages` pages in all.
bool TestSheet(const print::ReportCall& c, int pages) {
    // The body goes to RunReportGenerator as a lambda and the result is passed back as the
    // generator's own. The order inside matters: StartReport opens the document before anything is
    // printed, and EndReport closes it after the notes.
    return print::RunReportGenerator("GenerateDoc_Test", [&] {
        print::StartReport(c.doc, c.dict, c.boSaveToWord);
        print::PrintReportTitle(c.doc, c.dict, "CondOut");
        print::PrintProgramLine(c.doc, c.dict);
        print::PrintCustomerTable(c.doc, c.dict);
        c.doc.paragraph("Model " + c.rec.sModel);
        // Counting starts at 1 because the first page is already there: `pages` = 1 adds nothing,
        // `pages` = 3 runs for p = 1 and 2 and writes "Page 2" and "Page 3".
        for (int p = 1; p < pages; ++p) {
            c.doc.newPage();
            print::FillHeader(c.doc, c.dict, c.boSaveToWord);
            c.doc.paragraph("Page " + std::to_string(p + 1));
        }
        print::PrintNotes(c.doc, c.dict, c.rec);
        print::EndReport(c.doc, false, c.imaDraw, c.rec, c.dict, c.boSaveToWord);
    });
}

// Puts a generator into each slot that notes the call and then builds a real one-page sheet.
// `seen` is held by reference, so a test declares it before the dialogs that may call a generator
// and empties it with clear() rather than replacing it.
void RecordingGenerators(std::vector<Seen>& seen) {
    for (ReportSlot slot : kAllSlots)
        print::SetReportGenerator(slot, [slot, &seen](const print::ReportCall& c) {
            // The values follow the member order of Seen; a new member there needs its value at
            // the same place here.
            seen.push_back({slot, c.isEvap, c.rec.sModel, c.rec2.sModel, c.rec.sVersion,
                            c.rec.iApplicationCode, c.rec.sNotes});
            // A sheet is really built so that Load succeeds and the page count becomes 1; just
            // recording the call would leave the window without a document.
            return TestSheet(c, 1);
        });
}

// Loads the printout window with the English sheet file.
bool LoadEnglishSheet(FPrintout& f) {
    // The file name has to be set before Load. The print type is left as the window has it, so a
    // test that wants another type sets the members itself.
    f.sFileName = "steng.txt";
    return f.Load();
}

// An empty function takes the generator out of its slot; a known application code then ends in the
// "No data sheet is available" message.
void ClearGenerators() {
    for (ReportSlot slot : kAllSlots) print::SetReportGenerator(slot, {});
}

// Closes the preview the dialog shows, keeping a look at it first.
void LookAtPreview(frametest::ScriptedSink& sink, std::function<void(FPrintout&)> look = {}) {
    // The script must be queued before the click that opens the preview, because that click
    // returns only once the script has closed the window. `look` is copied into the script, so a
    // temporary lambda may be passed.
    sink.dialogScripts.push_back([look](QDialog& dialog) {
        // The cast is unchecked: the next dialog to open has to be the preview, or the script
        // works on an object of another type.
        auto& f = static_cast<FPrintout&>(dialog);
        if (look) look(f);
        f.reject();
        return f.result();
    });
}

// Counts the events of one type a widget receives.
class EventCounter : public QObject {
  public:
    // The counter only refers to `count`, so that variable has to outlive it. It is not a child of
    // the watched widget; declared after the widget, it goes first, and Qt then drops the filter
    // by itself.
    EventCounter(QObject* watched, QEvent::Type type, int& count) : type_(type), count_(count) {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_) ++count_;
        // False lets the event go on to the widget; true would swallow the paint events that are
        // being counted.
        return false;
    }

  private:
    QEvent::Type type_;
    int& count_;
};

// Shows the dialog as the active window, where keys and clicks reach it as a user's do.
bool ShownActive(QWidget& dialog) {
    // The window has to be shown before it can be activated, and activation arrives later as an
    // event, hence the wait. False means the window did not become active in time; callers check
    // this, since focus tests mean nothing in an inactive window.
    dialog.show();
    dialog.activateWindow();
    return QTest::qWaitForWindowActive(&dialog);
}

}  // namespace

// Qt Test runs each private slot as a test, with init before it and cleanup after it. A slot
// ending in _data fills the table for the test of the same name, which then runs once per row,
// each time with a fresh program folder.
class FPrintTest : public QObject {
    Q_OBJECT

  private:
    // Owns the folder on disk; assigning a new one deletes the old folder with all its files.
    std::unique_ptr<QTemporaryDir> dir_;
    // The folder's path with a slash at the end, so relative names are simply appended.
    std::string app_;
    // Where the test printer writes. Tests use the existence of this file as proof that something
    // was printed, or that nothing was.
    std::string pdfPrinterFile_;
    // A member and not a local of freshProgram, because SetPrinterSource is given its address and
    // the dialogs use it until cleanup takes it away.
    frame::PrinterSource printers_;

    // A fresh program folder with the build's language files and pictures, a header file, a
    // printable condenser record, one printer.
    void freshProgram(int16_t code = 8) {
        // PrepareProgram wants a dictionary to work on, and these tests do not read it. The call
        // has to come first: the copy below takes its source from g.gsAppPath, where the test
        // before left the path of its own temporary folder.
        frame::TranslationDictionary unused;
        printtest::PrepareProgram(unused);
        dir_ = std::make_unique<QTemporaryDir>();
        app_ = dir_->path().toStdString() + "/";
        for (const char* folder : {"language", "draw"})
            fs::copy(g.gsAppPath + folder, app_ + folder, fs::copy_options::recursive);
        fs::create_directories(app_ + "jobs");
        fs::create_directories(app_ + "data");
        // The stream is a temporary, so the file is closed and complete at the end of this
        // statement, before a dialog can read it.
        std::ofstream(app_ + "data/myinfo.dat")
            << "Arvento Heat Exchangers\nVia Roma 12\n20100\nMilano\nItaly\n"
               "M. Rossi\n+39 02 123456\n+39 02 654321\ninfo@arvento.example\n";
        // Switched only after the copying, since until here the path names the source of the
        // language and draw folders.
        g.gsAppPath = app_;
        // Code k is stored at index k - 1, so codes 1 to 9 fill places 0 to 8.
        for (int k = 1; k <= 9; ++k)
            g.giApplicationCode[static_cast<size_t>(k - 1)] = static_cast<int16_t>(k);
        // These texts are program-wide and outlive a dialog; without emptying them, one test's
        // entries would show up in the next test's dialog.
        g.gsCustomerName.clear();
        g.gsCustomerReference.clear();
        // Resetting the whole record also clears a status or notes left by an earlier test; a
        // status other than 0 would make the dialog refuse to print.
        g.gtPrintResult = {};
        g.gtPrintResult.iApplicationCode = code;
        g.gtPrintResult.sSeries = "VKA";
        g.gtPrintResult.sModel = "VKA 300-4";
        // Different from the evaporator record's version below, so the dispatch test can tell
        // which record a version text was taken from.
        g.gtPrintResult.sVersion = "HP version";
        g.gtPrintResultEvap = {};
        g.gtPrintResultEvap.iApplicationCode = 7;
        g.gtPrintResultEvap.sModel = "EVA 120";
        g.gtPrintResultEvap.sVersion = "evaporator version";
        g.giPrintoutLanguageIndex = 0;
        pdfPrinterFile_ = app_ + "printer.pdf";
        printers_.printers = [] { return std::vector<frame::PrinterEntry>{{"Test printer", "PDF"}}; };
        // The same two texts as in the printer entry above, joined by commas and followed by an
        // empty last part.
        printers_.defaultPrinter = [] { return std::string("Test printer,PDF,"); };
        frame::SetPrinterSource(&printers_);
        // A copy for the lambda, which then does not depend on the member or on this object.
        const std::string out = pdfPrinterFile_;
        // Each call makes a new printer, but all of them write the same file, so a later print job
        // replaces the earlier one.
        print::SetPrinterFactory([out] {
            auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(QString::fromStdString(out));
            return p;
        });
    }

  private slots:
    void init() { freshProgram(); }
    // Runs after a failed test too. The generators must go because they may refer to a vector of
    // the finished test. The values in g are not put back here; freshProgram sets the ones it
    // needs before the next test.
    void cleanup() {
        ClearGenerators();
        frame::SetPrinterSource(nullptr);
        print::SetPrinterFactory({});
    }

    void printTypesPerCode_data();
    void printTypesPerCode();
    void floodedLanguagesBothWays();
    void oilHeaterUsesEnglish();
    void textsThatPersist();
    void saveAsDefaultWritesOneLine();
    void rndFlagAfterEveryClose();
    void noPrinter();
    void dispatchPerCodeAndType();
    void unknownAndEmptyCodes();
    void blockedRecordsRefused();
    void noLanguageSelected();
    void zoomBox();
    void printAndSaveDocument();
    void previewSaveAndPrintFlow();
    void cancelledAndUnwritableSaves();
    void headerBetweenOpenings();
    void handOff();
    void wordExportName();
    void printerSetupRebuilds();
    void wordOutput();
    void wordTargetThatCannotBeWritten();
    void extensionOptionsStayExclusive();
    void enterAndArrowsMoveTheFocus();
    void saveAsDefaultRefusals_data();
    void saveAsDefaultRefusals();
    void wordSaveShowsItsWaitState_data();
    void wordSaveShowsItsWaitState();
    void previewButtonPictures();
};

// Each row gives a code, whether an evaporator result was kept beside it, and the expected list.
// The flag matters only for the heat-pump codes: 9 with it offers three types and 9 without it
// one, while 8 with it still offers only "Condenser".
void FPrintTest::printTypesPerCode_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("combined");
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("1") << 1 << false << QStringList{"Condenser"} << false;
    QTest::newRow("8") << 8 << true << QStringList{"Condenser"} << false;
    QTest::newRow("2") << 2 << false << QStringList{"Evaporator"} << false;
    QTest::newRow("7") << 7 << false << QStringList{"Evaporator"} << false;
    QTest::newRow("3 kept") << 3 << true << QStringList{"HP evaporator", "Evaporator", "Combined Evap/HP"}
                            << true;
    QTest::newRow("9 kept") << 9 << true << QStringList{"HP evaporator", "Evaporator", "Combined Evap/HP"}
                            << true;
    QTest::newRow("9 alone") << 9 << false << QStringList{"HP evaporator"} << false;
    QTest::newRow("4") << 4 << false << QStringList{"Desuperheater"} << false;
    QTest::newRow("5") << 5 << false << QStringList{"Oil Heater"} << false;
    QTest::newRow("6") << 6 << false << QStringList{"Flooded Evaporator"} << false;
    // A code with no print type leaves the list empty, with index -1, and enabled. The disabled
    // state belongs to lists with a single entry.
    QTest::newRow("0") << 0 << false << QStringList{} << true;
}

void FPrintTest::printTypesPerCode() {
    QFETCH(int, code);
    QFETCH(bool, combined);
    QFETCH(QStringList, types);
    QFETCH(bool, enabled);
    // Code and flag have to be in place before FPrint is constructed, because the constructor
    // fills the list from them.
    g.gtPrintResult.iApplicationCode = static_cast<int16_t>(code);
    g.gboCombinedEvapHP = combined;
    frametest::ScriptedSink sink;
    FPrint d;
    auto* list = d.findChild<QComboBox*>("cboPrintType");
    QStringList shown;
    for (int i = 0; i < list->count(); ++i) shown << list->itemText(i);
    QCOMPARE(shown, types);
    QCOMPARE(list->currentIndex(), types.isEmpty() ? -1 : 0);
    QCOMPARE(list->isEnabled(), enabled);
    // Approval box and language list as the code wants them.
    QCOMPARE(d.findChild<QCheckBox*>("chkPED")->isHidden(), code == 5 || code == 6);
    // isHidden is used because the dialog is never shown here: isVisible would be false for every
    // child, while isHidden tells whether the control itself was hidden. Code 6 hides only the
    // approval box, code 5 the language controls as well.
    QCOMPARE(d.findChild<QComboBox*>("cboLanguage")->isHidden(), code == 5);
    QCOMPARE(d.findChild<QPushButton*>("cmdSaveLanguage")->isHidden(), code == 5);
    QVERIFY(d.findChild<QCheckBox*>("ChkDraw")->isHidden());
    QCOMPARE(d.findChild<QCheckBox*>("chkPED")->text(), QString("Show PED category"));
}

void FPrintTest::floodedLanguagesBothWays() {
    // Replaces the build's list with three records, so that the position in the file and the
    // position in the dialog can differ. The quotes around the third name must not appear in the
    // dialog.
    std::ofstream(app_ + "language/stprnlan.txt")
        << "Deutsch,stdeu.txt\nEnglish,steng.txt\n\"Italiano\",stita.txt\n";
    g.gtPrintResult.iApplicationCode = 6;
    // For code 6 the dialog leaves out Deutsch, so row n of its list is record n + 1 of the file.
    // First case: saved index 0 shows "English", choosing row 1 gives Italiano with stita.txt, and
    // 2 is stored, not 1.
    struct Case {
        int16_t savedIndex;
        QString shown;
        int choose;
        std::string file;
        int16_t stored;
    };
    // The saved index 0 (Deutsch) is not listed: the first entry; Italiano is record 2.
    for (const Case& c : {Case{0, "English", 1, "stita.txt", 2}, Case{2, "Italiano", 0, "steng.txt", 1},
                          Case{1, "English", 1, "stita.txt", 2}}) {
        g.giPrintoutLanguageIndex = c.savedIndex;
        frametest::ScriptedSink sink;
        {
            FPrint d;
            auto* list = d.findChild<QComboBox*>("cboLanguage");
            QCOMPARE(list->count(), 2);
            QCOMPARE(list->itemText(0), QString("English"));
            QCOMPARE(list->currentText(), c.shown);
            list->setCurrentIndex(c.choose);
            QCOMPARE(d.selectedLanguageFile(), c.file);
            // SetDataForPrintout only fills the window's members, so the hand-over can be checked
            // without loading or showing a preview.
            FPrintout f;
            d.SetDataForPrintout(f, false);
            QCOMPARE(f.sFileName, c.file);
            d.reject();
        }
        // Compared after the dialog is gone, since this is the value the next dialog starts from.
        QCOMPARE(g.giPrintoutLanguageIndex, c.stored);
        QVERIFY(sink.boxes().empty());
    }
    // Any other code lists every record; an index beyond the list is reported and selects nothing.
    g.gtPrintResult.iApplicationCode = 8;
    // The file has records 0 to 2, so 7 points past its end.
    g.giPrintoutLanguageIndex = 7;
    // A new sink, so the message count below starts from zero.
    frametest::ScriptedSink sink;
    FPrint d;
    QCOMPARE(d.findChild<QComboBox*>("cboLanguage")->count(), 3);
    QCOMPARE(d.findChild<QComboBox*>("cboLanguage")->currentIndex(), -1);
    QCOMPARE(Messages(sink).size(), 1);
    QVERIFY(Messages(sink)[0].startsWith("380 - Invalid property value"));
    QVERIFY(Messages(sink)[0].contains("GetLanguage"));
}

// The language list is hidden for code 5, so the saved Italiano must not reach the printout: the
// sheet file is steng.txt whatever index is stored.
void FPrintTest::oilHeaterUsesEnglish() {
    g.gtPrintResult.iApplicationCode = 5;
    g.giPrintoutLanguageIndex = 1;  // Italiano saved
    frametest::ScriptedSink sink;
    FPrint d;
    FPrintout f;
    d.SetDataForPrintout(f, true);
    QCOMPARE(f.sFileName, std::string("steng.txt"));
    // Follows the second argument of SetDataForPrintout, which is true here; for the preview and
    // the other outputs it is false.
    QVERIFY(f.boSaveToWord);
    QCOMPARE(f.iPrintType, 0);
    QVERIFY(!f.boAddDrawing);
    QVERIFY(f.sDrawFile.empty());
}

// Reference, customer and the last note come back in the next dialog, while the notes in Text12
// and Text13 start empty. The three note boxes reach the generator in the order Text12, Text13,
// Text14.
void FPrintTest::textsThatPersist() {
    std::vector<Seen> seen;
    RecordingGenerators(seen);
    frametest::ScriptedSink sink;
    {
        FPrint d;
        d.findChild<QLineEdit*>("Text10")->setText("Ref 42");
        d.findChild<QLineEdit*>("Text11")->setText("Kunde AG");
        d.findChild<QLineEdit*>("Text12")->setText("note one");
        d.findChild<QLineEdit*>("Text13")->setText("note two");
        d.findChild<QLineEdit*>("Text14")->setText("always");
        // Queued before the click below, which opens the preview and waits for it to be closed.
        LookAtPreview(sink);
        d.findChild<QPushButton*>("CmdPreview")->click();
        d.findChild<QPushButton*>("CmdClose")->click();
    }
    // Exactly one call: opening the preview builds the document once, and closing the dialog does
    // not build it again.
    QCOMPARE(seen.size(), size_t(1));
    QCOMPARE(seen[0].notes, (std::vector<std::string>{"note one", "note two", "always"}));
    FPrint again;
    QCOMPARE(again.findChild<QLineEdit*>("Text10")->text(), QString("Ref 42"));
    QCOMPARE(again.findChild<QLineEdit*>("Text11")->text(), QString("Kunde AG"));
    QCOMPARE(again.findChild<QLineEdit*>("Text14")->text(), QString("always"));
    QCOMPARE(again.findChild<QLineEdit*>("Text12")->text(), QString());
    QCOMPARE(again.findChild<QLineEdit*>("Text13")->text(), QString());
    // The 80-character limit of the notes.
    QCOMPARE(again.findChild<QLineEdit*>("Text12")->maxLength(), 80);
    QCOMPARE(sink.unscripted, 0);
}

void FPrintTest::saveAsDefaultWritesOneLine() {
    g.giPrintoutLanguageIndex = 1;
    frametest::ScriptedSink sink;
    FPrint d;
    d.findChild<QPushButton*>("cmdSaveLanguage")->click();
    // The file name alone, with a carriage return and line feed whatever the platform. Index 1 is
    // the second record, hence stita.txt.
    QCOMPARE(ReadAll(app_ + "language/prndef.txt"), std::string("stita.txt\r\n"));
    QCOMPARE(g.giPrintoutLanguageIndex, int16_t(1));
    // A folder standing under the name: the warning, and the dialog stays usable.
    fs::remove(app_ + "language/prndef.txt");
    // A folder under the file's name makes writing fail for every user, even one whom file
    // permissions would not stop.
    fs::create_directories(app_ + "language/prndef.txt");
    d.findChild<QPushButton*>("cmdSaveLanguage")->click();
    QCOMPARE(sink.boxes().size(), size_t(1));
    QCOMPARE(sink.boxes()[0].title, QString("Warning!"));
    QVERIFY(sink.boxes()[0].text.contains("ROUTINE: cmdSaveLanguage_Click"));
}

// The dialog switches the flag off while it exists and puts the earlier value back when it goes.
// Both values are tried with four ways of ending it, eight rounds in all; a true that came back as
// false would show only in the first four.
void FPrintTest::rndFlagAfterEveryClose() {
    frametest::ScriptedSink sink;
    for (bool rnd : {true, false}) {
        const std::vector<std::function<void(FPrint&)>> closes = {
            [](FPrint& d) { d.findChild<QPushButton*>("CmdClose")->click(); }, [](FPrint& d) { d.reject(); },
            [](FPrint& d) { d.close(); }, [](FPrint&) {},  // destroyed without closing
        };
        for (const auto& close : closes) {
            g.gboRnDVersion = rnd;
            {
                // The inner scope destroys the dialog before the last check; the fourth way relies
                // on the destructor alone to restore the flag.
                FPrint d;
                QVERIFY(!g.gboRnDVersion);
                close(d);
            }
            QCOMPARE(g.gboRnDVersion, rnd);
        }
    }
}

void FPrintTest::noPrinter() {
    // Declared before the dialogs, so the source outlives them; SetPrinterSource is given only its
    // address.
    frame::PrinterSource none{[] { return std::vector<frame::PrinterEntry>{}; },
                              [] { return std::string(); }};
    frame::SetPrinterSource(&none);
    std::vector<Seen> seen;
    RecordingGenerators(seen);
    frametest::ScriptedSink sink;
    FPrint d;
    d.findChild<QPushButton*>("CmdPrint")->click();
    QCOMPARE(Messages(sink), QStringList{"No printer has been found!"});
    QCOMPARE(sink.boxes()[0].title, QString("WARNING!"));
    // The printer is looked for before the document is built, so no generator may have been called
    // by now.
    QVERIFY(seen.empty());
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QVERIFY(!fs::exists(pdfPrinterFile_));

    // The preview's Print says the same and prints nothing.
    FPrintout preview;
    // Building the preview does not need a printer; only its Print button asks for one.
    QVERIFY(LoadEnglishSheet(preview));
    preview.findChild<QPushButton*>("CmdPrint")->click();
    QCOMPARE(Messages(sink), (QStringList{"No printer has been found!", "No printer has been found!"}));
    QCOMPARE(sink.boxes()[1].title, QString("WARNING!"));
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QVERIFY(!fs::exists(pdfPrinterFile_));
}

// Loads the preview for one code and print type at a time and checks which slot was called and
// with which records. With all slots filled, a wrong choice shows up as a wrong slot and not as a
// missing data sheet.
void FPrintTest::dispatchPerCodeAndType() {
    std::vector<Seen> seen;
    RecordingGenerators(seen);
    struct Case {
        int16_t code;
        int type;
        ReportSlot slot;
        bool isEvap;
        std::string rec, rec2, version;
        int16_t recCode;
    };
    // Columns: code, print type, then the expected slot, isEvap flag, model of the first and
    // second record, version and code of the first record. An empty second model means it is not
    // compared. For 9 with type 1, the kept "EVA 120" comes first with its own code 7 but with the
    // text "HP version".
    const std::vector<Case> cases = {
        {1, 0, ReportSlot::CondOut, false, "VKA 300-4", "", "HP version", 1},
        {8, 0, ReportSlot::CondOutNEW, false, "VKA 300-4", "", "HP version", 8},
        {2, 0, ReportSlot::Evap, true, "VKA 300-4", "", "HP version", 2},
        {7, 0, ReportSlot::EvapNEW, true, "VKA 300-4", "", "HP version", 7},
        {4, 0, ReportSlot::DesupOut, false, "VKA 300-4", "", "HP version", 4},
        {5, 0, ReportSlot::OilHeater, false, "VKA 300-4", "", "HP version", 5},
        {6, 0, ReportSlot::FloodedEv, false, "VKA 300-4", "", "HP version", 6},
        // Heat pump: its own sheet, the kept evaporator record's sheet with the heat pump's version,
        // the combined sheet with the heat-pump record first.
        {9, 0, ReportSlot::EvapNEW, false, "VKA 300-4", "EVA 120", "HP version", 9},
        {9, 1, ReportSlot::EvapNEW, true, "EVA 120", "", "HP version", 7},
        {9, 2, ReportSlot::Evap_HPNEW, false, "VKA 300-4", "EVA 120", "HP version", 9},
        {3, 0, ReportSlot::Evap, false, "VKA 300-4", "EVA 120", "HP version", 3},
        {3, 2, ReportSlot::Evap_HP, false, "VKA 300-4", "EVA 120", "HP version", 3},
    };
    frametest::ScriptedSink sink;
    for (const Case& c : cases) {
        g.gtPrintResult.iApplicationCode = c.code;
        // The kept evaporator record has to match its heat pump: code 2 goes with 3, code 7 with
        // 9. For the other codes the record is not used.
        g.gtPrintResultEvap.iApplicationCode = c.code == 3 ? 2 : 7;
        const frame::tResultRecord before = g.gtPrintResult;
        // Emptied and not replaced, because the generators refer to this very vector.
        seen.clear();
        FPrintout f;
        f.sFileName = "steng.txt";
        // The type must be set before Load, which chooses the slot by it.
        f.iPrintType = c.type;
        QVERIFY(f.Load());
        QCOMPARE(seen.size(), size_t(1));
        const Seen& s = seen[0];
        QVERIFY2(s.slot == c.slot, qPrintable(QString("code %1 type %2").arg(c.code).arg(c.type)));
        QCOMPARE(s.isEvap, c.isEvap);
        QCOMPARE(s.recModel, c.rec);
        QCOMPARE(s.recVersion, c.version);
        if (!c.rec2.empty()) QCOMPARE(s.rec2Model, c.rec2);
        QCOMPARE(s.recCode, c.code == 3 && c.type == 1 ? int16_t(2) : c.recCode);
        // The generators get copies: the window's snapshot stays as it was.
        QCOMPARE(g.gtPrintResult.sModel, before.sModel);
        // For 9 with type 1 the generator saw "HP version" on this record. The global one must
        // still have its own text, or the next printout would start from a changed record.
        QCOMPARE(g.gtPrintResultEvap.sVersion, std::string("evaporator version"));
        QCOMPARE(g.giPrintPageCount, int16_t(1));
    }
    QVERIFY(sink.boxes().empty());
}

void FPrintTest::unknownAndEmptyCodes() {
    frametest::ScriptedSink sink;
    // The values just outside the valid codes 1 to 9, one on each side.
    for (int16_t code : {int16_t(0), int16_t(10)}) {
        g.gtPrintResult.iApplicationCode = code;
        FPrintout f;
        QVERIFY(!LoadEnglishSheet(f));
        QCOMPARE(Messages(sink).back(),
                 QString("The application flag %1 is not valid. No document available to print!").arg(code));
        QCOMPARE(sink.boxes().back().title, QString("WARNING"));
        QCOMPARE(f.document().pageCount(), 0);
    }
    // A known code whose data sheet is not there yet: the scaffold message, nothing built, and
    // PDF and print refuse.
    g.gtPrintResult.iApplicationCode = 4;
    FPrintout f;
    QVERIFY(!LoadEnglishSheet(f));
    QCOMPARE(Messages(sink).back(),
             QString("No data sheet is available for this application in this version."));
    // After a failed Load both outputs return without writing a file.
    f.SaveDocument(app_ + "jobs/x.pdf", "pdf");
    f.PrintDocument();
    QVERIFY(!fs::exists(app_ + "jobs/x.pdf"));
    QVERIFY(!fs::exists(pdfPrinterFile_));
    // One message for each of the codes 0, 10 and 4. The refused save and print above add none,
    // because Load has already told the user.
    QCOMPARE(sink.boxes().size(), size_t(3));
}

void FPrintTest::blockedRecordsRefused() {
    std::vector<Seen> seen;
    RecordingGenerators(seen);
    // Taken from the rating side instead of being written out, so the dialog must show the very
    // same wording.
    const QString refusal = QString::fromStdString(rating::PrintRefusal(false, 1));
    struct Case {
        int16_t code;
        int type;
        int16_t status, evapStatus;
        bool refused;
    };
    // Columns: code, print type, status of the main record, status of the kept evaporator record,
    // refusal expected. The status that counts is that of the records on the sheet: for code 9,
    // type 0 looks at the main record, type 1 at the evaporator and type 2 at both. So {9, 1, 1,
    // 0} passes although the main record is blocked.
    const std::vector<Case> cases = {
        {8, 0, 1, 0, true}, {8, 0, 2, 0, true},  {8, 0, 0, 2, false}, {9, 0, 0, 1, false},
        {9, 1, 0, 1, true}, {9, 1, 1, 0, false}, {9, 2, 1, 0, true},  {9, 2, 0, 2, true},
    };
    for (const Case& c : cases) {
        g.gtPrintResult.iApplicationCode = c.code;
        // Needed so that code 9 offers its three print types; without them the index chosen below
        // would not exist.
        g.gboCombinedEvapHP = true;
        g.gtPrintResult.iStatus = c.status;
        g.gtPrintResultEvap.iStatus = c.evapStatus;
        frametest::ScriptedSink sink;
        seen.clear();
        FPrint d;
        d.findChild<QComboBox*>("cboPrintType")->setCurrentIndex(c.type);
        // A script is queued only where a preview will open. A refused click opens no dialog, and
        // its script would be left waiting.
        if (!c.refused) LookAtPreview(sink);
        d.findChild<QPushButton*>("CmdPreview")->click();
        QCOMPARE(seen.empty(), c.refused);
        QCOMPARE(Messages(sink), c.refused ? QStringList{refusal} : QStringList{});
        if (c.refused) {
            // Print and Save go through the same check as the preview: each adds one refusal, and
            // none reaches a generator or a file dialog.
            d.findChild<QPushButton*>("CmdPrint")->click();
            d.findChild<QPushButton*>("CmdSave")->click();
            QCOMPARE(Messages(sink), (QStringList{refusal, refusal, refusal}));
            QVERIFY(seen.empty());
        }
    }
}

// Without the list file the dialog still opens, after one message, but has no language to offer.
// Each of the three outputs then stops at the request to choose one, before any document is built.
void FPrintTest::noLanguageSelected() {
    fs::remove(app_ + "language/stprnlan.txt");
    std::vector<Seen> seen;
    RecordingGenerators(seen);
    frametest::ScriptedSink sink;
    FPrint d;
    QCOMPARE(Messages(sink).size(), 1);  // the GetLanguage message
    QVERIFY(Messages(sink)[0].startsWith("53 - "));
    for (const char* button : {"CmdPreview", "CmdPrint", "CmdSave"}) {
        d.findChild<QPushButton*>(button)->click();
        QCOMPARE(Messages(sink).back(), QString("Select the printout language!"));
    }
    QVERIFY(seen.empty());
    QCOMPARE(sink.unscripted, 0);
}

void FPrintTest::zoomBox() {
    std::vector<Seen> seen;
    RecordingGenerators(seen);
    frametest::ScriptedSink sink;
    FPrintout f;
    QVERIFY(LoadEnglishSheet(f));
    // A loaded preview starts at 100 percent; the first case below moves on from there.
    QCOMPARE(f.zoom(), 100.0);
    auto* box = f.findChild<QLineEdit*>("TxtZoom");
    struct Case {
        QString typed;
        double zoom;
        bool swallowed;
    };
    // Enter in an empty box goes through; letters keep the zoom; beyond the limits the nearer end.
    for (const Case& c :
         {Case{"75", 75, true}, Case{"abc", 75, true}, Case{"", 75, false}, Case{"0", 10, true},
          Case{"1e9", 400, true}, Case{"-5", 10, true}, Case{"150", 150, true}}) {
        box->setText(c.typed);
        // The event is made by hand and given to the filter directly, because its return value,
        // swallowed or passed on, is part of the check.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QCOMPARE(f.eventFilter(box, &enter), c.swallowed);
        QCOMPARE(f.zoom(), c.zoom);
        // The window and its view each report a zoom, and the two must stay equal.
        QCOMPARE(f.view()->zoom(), c.zoom);
    }
    f.setZoom(100);
    f.resize(900, 1200);
    f.show();
    frametest::SaveScreenshot(&f, "print_preview");
}

void FPrintTest::printAndSaveDocument() {
    print::SetReportGenerator(ReportSlot::CondOutNEW,
                              [](const print::ReportCall& c) { return TestSheet(c, 2); });
    frametest::ScriptedSink sink;
    FPrintout f;
    QVERIFY(LoadEnglishSheet(f));
    // A zoom other than the starting 100, so the check after printing can tell whether it was kept
    // or merely reset.
    f.setZoom(80);
    f.PrintDocument();
    QCOMPARE(printtest::PdfPageCount(QString::fromStdString(pdfPrinterFile_)), 2);
    QCOMPARE(f.zoom(), 80.0);
    // isVisibleTo is used because the window itself is not shown: it tells whether the view would
    // be visible along with its parent, so printing must not leave it hidden.
    QVERIFY(f.view()->isVisibleTo(&f));
    // The second argument decides the format, not the file's own ending, which is ".any" here.
    // Upper and lower case are the same, and "doc" writes nothing and shows no message.
    for (const char* ext : {"PDF", "pdf", "doc"}) {
        const std::string file = app_ + "jobs/out_" + ext + ".any";
        f.SaveDocument(file, ext);
        QCOMPARE(fs::exists(file), std::string(ext) != "doc");
    }
    QVERIFY(sink.boxes().empty());
    // A printer that refuses the job: the preview's Print reports it.
    print::SetPrinterFactory([this] {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(QString::fromStdString(app_ + "missing/folder/p.pdf"));
        return p;
    });
    // A new window is loaded to show that a failing printer does not disturb building the
    // document, only the Print button.
    FPrintout refused;
    QVERIFY(LoadEnglishSheet(refused));
    refused.findChild<QPushButton*>("CmdPrint")->click();
    QCOMPARE(sink.boxes().size(), size_t(1));
    QVERIFY(sink.boxes()[0].text.startsWith("Error 482 : "));
    QCOMPARE(sink.boxes()[0].title, QString("ERROR!"));
}

// Preview, save and print follow each other in one dialog and must agree: the same texts, the same
// number of pages, and no waiting cursor left over.
void FPrintTest::previewSaveAndPrintFlow() {
    print::SetReportGenerator(ReportSlot::CondOutNEW,
                              [](const print::ReportCall& c) { return TestSheet(c, 1); });
    frametest::ScriptedSink sink;
    FPrint d;
    d.findChild<QLineEdit*>("Text10")->setText("Offer 77/B");
    d.findChild<QLineEdit*>("Text11")->setText("Nordkälte GmbH");
    d.findChild<QLineEdit*>("Text12")->setText("Delivery in spring");
    d.show();
    frametest::SaveScreenshot(&d, "print_dialog");
    int previewPages = 0;
    // The references are good because the script runs inside the click below, while these locals
    // still exist.
    LookAtPreview(sink, [&](FPrintout& f) {
        // A failing QVERIFY leaves only this lambda and not the test. previewPages then stays 0,
        // so the comparison after the click fails as well.
        QVERIFY(f.built());
        QCOMPARE(f.zoom(), 100.0);
        const std::string shown = print::PageDump(f.document());
        for (const char* text : {"VKA 300-4", "Offer 77/B", "Delivery in spring"})
            QVERIFY2(shown.find(text) != std::string::npos, text);
        previewPages = f.document().pageCount();
        QCOMPARE(f.record().sModel, std::string("VKA 300-4"));
    });
    d.findChild<QPushButton*>("CmdPreview")->click();
    QCOMPARE(previewPages, 1);

    const std::string pdf = app_ + "out/sheet.pdf";
    fs::create_directories(app_ + "out");
    frametest::AnswerFileDialog(sink, pdf);
    d.findChild<QPushButton*>("CmdSave")->click();
    // The dialog remembers the folder of the chosen file, not the folder it proposed.
    QCOMPARE(d.saveFolder(), app_ + "out");
    QStringList files;
    // The whole folder is listed, so a working file left beside the PDF would be noticed too.
    for (const auto& e : fs::directory_iterator(app_ + "out"))
        files << QString::fromStdString(e.path().string());
    QCOMPARE(files, QStringList{QString::fromStdString(pdf)});
    const QString text = printtest::PdfText(QString::fromStdString(pdf));
    for (const QString& word :
         {QString("Nordkälte GmbH"), QString("Offer 77/B"), QDate::currentDate().toString("dd.MM.yyyy"),
          QString("VKA 300-4"), QString("Delivery in spring")})
        QVERIFY2(text.contains(word), qPrintable(word));

    d.findChild<QPushButton*>("CmdPrint")->click();
    // The printed job is a document of its own, built after the preview was closed; its page count
    // must equal the one the user saw.
    QCOMPARE(printtest::PdfPageCount(QString::fromStdString(pdfPrinterFile_)), previewPages);
    QCOMPARE(sink.unscripted, 0);
    QVERIFY(sink.boxes().empty());
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

void FPrintTest::cancelledAndUnwritableSaves() {
    print::SetReportGenerator(ReportSlot::CondOutNEW,
                              [](const print::ReportCall& c) { return TestSheet(c, 1); });
    frametest::ScriptedSink sink;
    FPrint d;
    // Selects MS Word, which the file pattern "*.doc" below confirms.
    d.findChild<QRadioButton*>("optExtension0")->setChecked(true);
    sink.dialogScripts.push_back([](QDialog& dialog) {
        dialog.reject();
        return dialog.result();
    });
    d.findChild<QPushButton*>("CmdSave")->click();
    QCOMPARE(d.saveFolder(), app_ + "jobs");
    QCOMPARE(g.gsDialogPattern, std::string("*.doc"));
    // Nothing may be written before a file name is confirmed, not even the export that goes to
    // jobs on the way to a Word file.
    QVERIFY(fs::is_empty(app_ + "jobs"));
    QVERIFY(sink.boxes().empty());

    // A PDF that cannot be written (a folder stands under its name): one message, no file.
    fs::create_directories(app_ + "jobs/sheet.pdf");
    // Called directly, so no file dialog is needed and the error can only come from writing.
    d.SaveToPDF(app_ + "jobs/sheet.pdf");
    QCOMPARE(sink.boxes().size(), size_t(1));
    QVERIFY2(sink.boxes()[0].text.startsWith("Error 75 - "), qPrintable(sink.boxes()[0].text));
    QCOMPARE(sink.boxes()[0].title, QString("ERROR!"));
    // The folder under that name must still be a folder: a failed save may not remove or replace
    // what was there.
    QVERIFY(fs::is_directory(app_ + "jobs/sheet.pdf"));
}

void FPrintTest::headerBetweenOpenings() {
    print::SetReportGenerator(ReportSlot::CondOutNEW,
                              [](const print::ReportCall& c) { return TestSheet(c, 1); });
    frametest::ScriptedSink sink;
    { FPrint first; }
    std::ofstream(app_ + "data/myinfo.dat")
        << "Neue Firma\nStrasse 1\n1000\nWien\nAustria\nX\n1\n2\nx@y.example\n";
    // Each dialog must read the header file again when it opens; a header kept from the first one
    // would put the old firm into the PDF.
    FPrint second;
    second.SaveToPDF(app_ + "jobs/header.pdf");
    QVERIFY(printtest::PdfText(QString::fromStdString(app_ + "jobs/header.pdf")).contains("Neue Firma"));
}

void FPrintTest::handOff() {
    // The rating side opens the print dialog through a call that is registered here, so this has
    // to come before OpenPrintDialog.
    print::InstallPrintDialog();
    frametest::ScriptedSink sink;
    bool opened = false;
    sink.dialogScripts.push_back([&](QDialog& dialog) {
        // The object name tells which dialog was opened without casting to its class.
        opened = dialog.objectName() == "FPrint";
        dialog.reject();
        return dialog.result();
    });
    rating::OpenPrintDialog();
    QVERIFY(opened);
    // Taken back here because cleanup does not do it.
    rating::SetPrintDialogCall({});
}

// The export goes beside the name the preview was given, whatever the folders are called.
void FPrintTest::wordExportName() {
    std::vector<Seen> seen;
    RecordingGenerators(seen);
    // Both folder names contain ".doc", so replacing the first or every ".doc" in the path would
    // spoil it. Only the ending of the file name may change: docs.doc/jobs.doc/dummy.doc becomes
    // docs.doc/jobs.doc/dummy.rtf.
    const std::string folder = app_ + "docs.doc/jobs.doc/";
    fs::create_directories(folder);
    frametest::ScriptedSink sink;
    FPrintout f;
    f.sFileName = "steng.txt";
    // The Word flag and the target name are set before Load, because the export is written while
    // the document is built.
    f.boSaveToWord = true;
    f.sFileToSave = folder + "dummy.doc";
    QVERIFY(f.Load());
    QCOMPARE(f.document().rtfExport(), folder + "dummy.rtf");
    QVERIFY(fs::exists(folder + "dummy.rtf"));
    // Load makes only the RTF file; turning it into a Word document is a later step.
    QVERIFY(!fs::exists(folder + "dummy.doc"));
}

// A confirmed printer dialog builds the document again; a cancelled one changes nothing.
void FPrintTest::printerSetupRebuilds() {
    std::vector<Seen> seen;
    RecordingGenerators(seen);
    frametest::ScriptedSink sink;
    FPrintout f;
    QVERIFY(LoadEnglishSheet(f));
    for (int answer : {QDialog::Rejected, QDialog::Accepted}) {
        sink.dialogScripts.push_back([answer](QDialog&) { return answer; });
        f.findChild<QPushButton*>("CmdPrintSetup")->click();
    }
    // One call from the first Load and one from the confirmed dialog; a third would mean that
    // cancelling had rebuilt it too.
    QCOMPARE(seen.size(), size_t(2));
    QVERIFY(f.built());
    // One page and not two: the rebuilt document replaces the old one and is not added to it.
    QCOMPARE(f.document().pageCount(), 1);
}

void FPrintTest::wordOutput() {
    const bool office = !QStandardPaths::findExecutable("soffice").isEmpty();
    frametest::ScriptedSink sink;
    FPrint d;
    // Without LibreOffice the export can still be checked: one message, no Word file, but the RTF
    // file is there. The test then ends as failed, so a machine without the program does not pass
    // it unnoticed.
    if (!office) {
        print::SetReportGenerator(ReportSlot::CondOutNEW,
                                  [](const print::ReportCall& c) { return TestSheet(c, 1); });
        d.SaveToDOC(app_ + "jobs/sheet.doc");
        QCOMPARE(sink.boxes().size(), size_t(1));
        QVERIFY(!fs::exists(app_ + "jobs/sheet.doc"));
        QVERIFY(fs::exists(app_ + "jobs/dummy.rtf"));
        QFAIL("LibreOffice is not installed (scripts/setup --office)");
    }
    printtest::GiveOfficeTheToolsTime();
    // The documents and the pictures each must hold: the logo on page 1 and on page 2.
    std::vector<std::string> docs;
    std::vector<int> pictures;
    // The same dialog saves both documents; only the generator changes, so the second save must
    // not carry anything over from the first.
    for (int pages : {1, 3}) {
        print::SetReportGenerator(ReportSlot::CondOutNEW,
                                  [pages](const print::ReportCall& c) { return TestSheet(c, pages); });
        const std::string doc = app_ + "jobs/sheet" + std::to_string(pages) + ".doc";
        d.SaveToDOC(doc);
        QVERIFY2(sink.boxes().empty(), qPrintable(Messages(sink).join("|")));
        QVERIFY(fs::exists(doc));
        QVERIFY(fs::exists(app_ + "jobs/dummy.rtf"));
        docs.push_back(doc);
        // Kept in step with docs: entry i of both lists belongs to the same file. Three pages
        // count 2 pictures and not 3.
        pictures.push_back(pages == 1 ? 1 : 2);
    }
    // Without the logo: its message and a document without logos.
    fs::remove(app_ + "draw/logo.jpg");
    d.SaveToDOC(app_ + "jobs/nologo.doc");
    QCOMPARE(sink.boxes().size(), size_t(1));
    QVERIFY(sink.boxes()[0].text.startsWith("Error 53 "));
    QVERIFY(fs::exists(app_ + "jobs/nologo.doc"));
    docs.push_back(app_ + "jobs/nologo.doc");
    pictures.push_back(0);
    // Each document as LibreOffice reads it back, all in one start.
    const std::vector<QString> back = printtest::OfficePdfs(docs);
    QCOMPARE(back.size(), docs.size());
    for (size_t i = 0; i < back.size(); ++i) {
        QByteArray list;
        QVERIFY(printtest::RunTool("pdfimages", {"-list", back[i]}, &list));
        // With two pictures the output splits into two header lines, two picture lines and the
        // empty piece after the last line break: 5 - 3 = 2. Without a picture it is 3 - 3 = 0.
        const int images =
            static_cast<int>(list.split('\n').size()) - 3;  // two header lines, a last empty one
        QVERIFY2(images == pictures[i],
                 qPrintable(QString("%1: %2 pictures").arg(QString::fromStdString(docs[i])).arg(images)));
    }
}

// A target that cannot be written (a folder stands under its name): one message, no file.  What
// the converter makes has no part in it: a stand-in converter takes LibreOffice's place, so this
// runs without LibreOffice.
void FPrintTest::wordTargetThatCannotBeWritten() {
    print::SetReportGenerator(ReportSlot::CondOutNEW,
                              [](const print::ReportCall& c) { return TestSheet(c, 3); });
    // Held in a variable so that it stays in place during the save. The script converts without
    // error, so only the blocked target can cause the message.
    printtest::StandInOffice office(printtest::ConvertingScript(0, "doc", "converted by the stand-in"));
    frametest::ScriptedSink sink;
    FPrint d;
    fs::create_directories(app_ + "jobs/blocked.doc");
    d.SaveToDOC(app_ + "jobs/blocked.doc");
    QCOMPARE(sink.boxes().size(), size_t(1));
    QVERIFY2(sink.boxes()[0].text.contains("cannot be written"), qPrintable(sink.boxes()[0].text));
    // The converted file must not have taken the folder's place.
    QVERIFY(fs::is_directory(app_ + "jobs/blocked.doc"));
}

// "MS Word" and "PDF" are one choice: exactly one is marked whatever the user does, the hidden
// "Customer" option stays chosen, and Save asks for the marked one's file type.
void FPrintTest::extensionOptionsStayExclusive() {
    frametest::ScriptedSink sink;
    FPrint d;
    QVERIFY(ShownActive(d));
    auto* word = d.findChild<QRadioButton*>("optExtension0");
    auto* pdf = d.findChild<QRadioButton*>("optExtension1");
    // Shows both buttons in one text: "W-" for MS Word, "-P" for PDF. Both marked would read "WP"
    // and neither "--", so a broken choice can be seen in the failure message.
    auto marked = [&] {
        return QString("%1%2").arg(word->isChecked() ? "W" : "-", pdf->isChecked() ? "P" : "-");
    };
    QCOMPARE(marked(), QString("-P"));
    struct Step {
        const char* what;
        std::function<void()> act;
        QString marked;
    };
    // A mouse click on the option's circle.
    auto click = [](QRadioButton* button) {
        // Six pixels from the left at half the height lies on the circle itself; a click in the
        // middle of a wide button could miss the part that reacts.
        return [button] { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2)); };
    };
    auto key = [](QRadioButton* button, Qt::Key k) {
        return [button, k] {
            // An arrow key moves the choice from the button that has the focus, so the focus is
            // set first.
            button->setFocus();
            QTest::keyClick(button, k);
        };
    };
    // The steps run in order, each from the state the one before left: "Down from MS Word" needs
    // the "W-" of the step above it. Clearing the marked button by code must leave it marked,
    // since otherwise neither would be.
    const std::vector<Step> steps = {
        {"click MS Word", click(word), "W-"},
        {"click MS Word again", click(word), "W-"},
        {"space on MS Word", key(word, Qt::Key_Space), "W-"},
        {"MS Word cleared by code", [&] { word->setChecked(false); }, "W-"},
        {"Down from MS Word", key(word, Qt::Key_Down), "-P"},
        {"click PDF again", click(pdf), "-P"},
        {"space on PDF", key(pdf, Qt::Key_Space), "-P"},
        {"Up from PDF", key(pdf, Qt::Key_Up), "W-"},
        {"click PDF", click(pdf), "-P"},
        {"PDF cleared by code", [&] { pdf->setChecked(false); }, "-P"},
    };
    for (const Step& step : steps) {
        step.act();
        QVERIFY2(marked() == step.marked, qPrintable(QString(step.what) + ": " + marked()));
        QVERIFY2(d.findChild<QRadioButton*>("optPrint1")->isChecked(), step.what);
        // The flag is off while the dialog is open, and none of these steps may switch it on.
        QVERIFY(!g.gboRnDVersion);
        // Save offers the file type of the marked option; the file dialog is cancelled.
        sink.dialogScripts.push_back([](QDialog& dialog) {
            dialog.reject();
            return dialog.result();
        });
        d.findChild<QPushButton*>("CmdSave")->click();
        // The pattern is set even though the file dialog is cancelled, so it shows what Save
        // offered.
        QCOMPARE(g.gsDialogPattern, std::string(step.marked == "W-" ? "*.doc" : "*.pdf"));
    }
    word->click();
    frametest::SaveScreenshot(&d, "print_dialog_ms_word");
    QVERIFY(sink.boxes().empty());
    QCOMPARE(sink.unscripted, 0);
}

// Enter moves on from the text boxes as Tab does, Down to the next box and Up to the one before;
// in the language list Enter moves on too (past the print type list, disabled for a condenser
// record), while the arrows keep choosing the language.
void FPrintTest::enterAndArrowsMoveTheFocus() {
    frametest::ScriptedSink sink;
    FPrint d;
    QVERIFY(ShownActive(d));
    auto* language = d.findChild<QComboBox*>("cboLanguage");
    // Two entries are needed further down, where Down has to move from entry 0 to 1 and Up back
    // again.
    QCOMPARE(language->count(), 2);
    struct Step {
        const char* from;
        Qt::Key key;
        const char* to;
    };
    // Key_Return is the main key and Key_Enter the one on the number pad; Qt reports them as
    // different keys, and both must move the focus.
    for (const Step& step :
         {Step{"Text10", Qt::Key_Return, "Text11"}, Step{"Text11", Qt::Key_Enter, "Text12"},
          Step{"Text12", Qt::Key_Down, "Text13"}, Step{"Text13", Qt::Key_Up, "Text12"},
          Step{"Text14", Qt::Key_Return, "cboLanguage"},
          Step{"cboLanguage", Qt::Key_Return, "cmdSaveLanguage"}}) {
        auto* from = d.findChild<QWidget*>(step.from);
        from->setFocus();
        QTest::keyClick(from, step.key);
        QVERIFY2(QApplication::focusWidget() == d.findChild<QWidget*>(step.to),
                 qPrintable(QString("key %1 from %2 to %3")
                                .arg(int(step.key))
                                .arg(step.from)
                                .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                                 : "none")));
    }
    // Starts at the first entry, so that Down has somewhere to go and a change of index can be
    // seen.
    language->setCurrentIndex(0);
    language->setFocus();
    QTest::keyClick(language, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), language);
    QCOMPARE(language->currentIndex(), 1);
    QTest::keyClick(language, Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), language);
    QCOMPARE(language->currentIndex(), 0);
    QVERIFY(sink.boxes().empty());
}

// "Save as default" writes only a file name that start-up reads back as the same default: without
// a selected entry, or with an entry whose file name would not come back unchanged, it refuses,
// and prndef.txt keeps what it held.
void FPrintTest::saveAsDefaultRefusals_data() {
    QTest::addColumn<QString>("list");  // language/stprnlan.txt; null: the file is missing
    QTest::addColumn<int>("savedIndex");
    QTest::addColumn<int>("choose");  // the entry chosen before the click; -1: as loaded
    QTest::addColumn<QString>("openMessage");
    QTest::addColumn<QString>("refusal");  // empty: written
    QTest::addColumn<int>("startIndex");   // what the next start reads (written cases)
    // This text ends with the same sentence as `kept`, and the test compares only the end of a
    // message. Rows with `none` therefore also demand the request to choose a language.
    const QString none = "Select the printout language! The default printout language is kept.";
    const QString kept = "The default printout language is kept.";
    QTest::newRow("list missing") << QString() << 0 << -1 << "53 - " << none << 0;
    QTest::newRow("list damaged") << "English\r\n" << 0 << -1 << "62 - " << none << 0;
    // Two entries, 0 and 1, with 5 saved: the dialog opens with a message and nothing selected.
    QTest::newRow("index beyond the list") << "English,steng.txt\r\nItaliano,stita.txt\r\n"
                                           << 5 << -1 << "380 - " << none << 0;
    QTest::newRow("empty file name") << "English,\"\"\r\nItaliano,stita.txt\r\n"
                                     << 0 << -1 << "" << kept << 0;
    QTest::newRow("comma in the name") << "English,\"st,eng.txt\"\r\n" << 0 << -1 << "" << kept << 0;
    QTest::newRow("blank before the name") << "English,\" steng.txt\"\r\n" << 0 << -1 << "" << kept << 0;
    QTest::newRow("second entry") << "English,steng.txt\r\nItaliano,stita.txt\r\n"
                                  << 0 << 1 << ""
                                  << "" << 1;
    // The quotes belong to the list file and not to the name, so plain stdeu.txt is written. The
    // saved index is 1 and entry 0 is chosen, so the next start must find 0.
    QTest::newRow("quoted plain name") << "\"Deutsch\",\"stdeu.txt\"\r\nEnglish,steng.txt\r\n"
                                       << 1 << 0 << ""
                                       << "" << 0;
}

void FPrintTest::saveAsDefaultRefusals() {
    QFETCH(QString, list);
    QFETCH(int, savedIndex);
    QFETCH(int, choose);
    QFETCH(QString, openMessage);
    QFETCH(QString, refusal);
    QFETCH(int, startIndex);
    const std::string before = "steng.txt\r\n";
    // Binary mode keeps the line ending exactly as given on every platform; the comparison at the
    // end is made byte for byte.
    std::ofstream(app_ + "language/prndef.txt", std::ios::binary) << before;
    // A null string means no file at all. An empty but not null string would mean a file without
    // content, which is another case.
    if (list.isNull())
        fs::remove(app_ + "language/stprnlan.txt");
    else
        std::ofstream(app_ + "language/stprnlan.txt", std::ios::binary) << list.toStdString();
    g.giPrintoutLanguageIndex = static_cast<int16_t>(savedIndex);
    frametest::ScriptedSink sink;
    FPrint d;
    QCOMPARE(Messages(sink).size(), openMessage.isEmpty() ? 0 : 1);
    if (!openMessage.isEmpty()) QVERIFY(Messages(sink)[0].startsWith(openMessage));
    if (choose >= 0) d.findChild<QComboBox*>("cboLanguage")->setCurrentIndex(choose);
    // Read before the click, so the file is compared with what was selected and not with what
    // saving may have changed.
    const std::string chosen = d.selectedLanguageFile();
    d.findChild<QPushButton*>("cmdSaveLanguage")->click();
    const std::string after = ReadAll(app_ + "language/prndef.txt");
    if (!refusal.isEmpty()) {
        // The refusal comes on top of the message from opening: a row without an opening message
        // expects 1, the others 2.
        QCOMPARE(Messages(sink).size(), openMessage.isEmpty() ? 1 : 2);
        QVERIFY2(Messages(sink).back().endsWith(refusal), qPrintable(Messages(sink).back()));
        QCOMPARE(sink.boxes().back().title, QString("WARNING"));
        QCOMPARE(after, before);
        return;
    }
    QCOMPARE(Messages(sink).size(), 0);
    QCOMPARE(after, chosen + "\r\n");
    // The next start finds the written default in the list without a message.
    frametest::ScriptedSink startSink;
    frame::GetPrintoutLanguage();
    QVERIFY(startSink.boxes().empty());
    QCOMPARE(g.gsPrintoutLanguageFile, chosen);
    QCOMPARE(g.giPrintoutLanguageIndex, int16_t(startIndex));
}

// Saving as MS Word runs LibreOffice for many seconds: meanwhile the pointer is the hourglass, the
// dialog says "Saving as MS Word…" and keeps being painted; afterwards all is as before.  A
// stand-in converter takes LibreOffice's place, so this runs without LibreOffice.
void FPrintTest::wordSaveShowsItsWaitState_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("saved");
    QTest::newRow("converted") << printtest::ConvertingScript(1, "doc", "converted by the stand-in") << true;
    // Waits a second so that the waiting state can be sampled, then ends with code 3, which the
    // message must name.
    QTest::newRow("conversion fails") << "#!/bin/sh\nsleep 1\nexit 3\n" << false;
}

void FPrintTest::wordSaveShowsItsWaitState() {
    QFETCH(QString, script);
    QFETCH(bool, saved);
    print::SetReportGenerator(ReportSlot::CondOutNEW,
                              [](const print::ReportCall& c) { return TestSheet(c, 1); });
    printtest::StandInOffice office(script);
    frametest::ScriptedSink sink;
    FPrint d;
    d.show();
    auto* status = d.findChild<QLabel*>("lblStatus");
    QVERIFY(status);
    // Checked while the dialog is visible, so a false here really means that the label is hidden.
    QVERIFY(!status->isVisible());
    // While the conversion runs: what the user sees, sampled by a timer, and the paint events.
    struct Sample {
        bool hourglass, shown;
        QString text;
    };
    std::vector<Sample> samples;
    int paints = 0;
    // Declared after the dialog and after the count it refers to, so it is gone before either of
    // them.
    EventCounter painted(&d, QEvent::Paint, paints);
    QTimer probe;
    connect(&probe, &QTimer::timeout, &d, [&] {
        const QCursor* cursor = QApplication::overrideCursor();
        // overrideCursor returns null when no override is set, so the pointer is tested before its
        // shape is read.
        samples.push_back({cursor && cursor->shape() == Qt::WaitCursor, status->isVisible(), status->text()});
        if (samples.size() == 5) frametest::SaveScreenshot(&d, "print_dialog_saving_word");
        // Asks for a repaint at every tick. The paint event arrives only if events are handled
        // during the conversion, and the paint count checks exactly this.
        d.update();
    });
    // The conversion takes about a second, which leaves room for some 20 ticks of 50 ms; the test
    // asks for 5. If saving blocked the event loop, the timer would not fire and there would be no
    // samples.
    probe.start(50);
    const std::string doc = app_ + "out/sheet.doc";
    fs::create_directories(app_ + "out");
    d.findChild<QRadioButton*>("optExtension0")->click();
    frametest::AnswerFileDialog(sink, doc);
    const int paintsBefore = paints;
    d.findChild<QPushButton*>("CmdSave")->click();
    // Stopped before the checks, so no sample taken after the waiting state has ended can join the
    // list.
    probe.stop();
    QVERIFY2(samples.size() >= 5, qPrintable(QString::number(samples.size())));
    // The timer already runs when Save is clicked, so every sample counts: cursor and label must
    // be set before events are handled again and stay until the conversion is over.
    for (const Sample& s : samples) {
        QVERIFY(s.hourglass);
        QVERIFY(s.shown);
        QCOMPARE(s.text, QString("Saving as MS Word…"));
    }
    QVERIFY(paints > paintsBefore);
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QVERIFY(!status->isVisible());
    QCOMPARE(fs::exists(doc), saved);
    if (saved) {
        QCOMPARE(ReadAll(doc), std::string("converted by the stand-in"));
        QVERIFY(sink.boxes().empty());
    } else {
        QCOMPARE(sink.boxes().size(), size_t(1));
        QVERIFY(sink.boxes()[0].text.contains("exit code 3"));
    }
    QCOMPARE(sink.unscripted, 0);
}

// The preview's Print and Print Setup show their pictures with tool tips, the window the program's
// icon; a missing picture leaves the button a caption.
void FPrintTest::previewButtonPictures() {
    print::SetReportGenerator(ReportSlot::CondOutNEW,
                              [](const print::ReportCall& c) { return TestSheet(c, 1); });
    struct Case {
        bool pictures;
        QString setupText, printText;
    };
    // The case with pictures must come first, because the second one deletes them from the folder
    // both share.
    for (const Case& c : {Case{true, "", ""}, Case{false, "Printer setup", "Print"}}) {
        if (!c.pictures)
            for (const char* file : {"print.bmp", "prnset.bmp", "logo.ico"})
                fs::remove(app_ + "draw/" + file);
        frametest::ScriptedSink sink;
        FPrintout f;
        auto* setup = f.findChild<QPushButton*>("CmdPrintSetup");
        auto* print = f.findChild<QPushButton*>("CmdPrint");
        QCOMPARE(setup->toolTip(), QString("Print Setup"));
        QCOMPARE(print->toolTip(), QString("Print"));
        // With a picture the caption is empty; without one the caption stands in, so the button is
        // never blank.
        QCOMPARE(setup->text(), c.setupText);
        QCOMPARE(print->text(), c.printText);
        QCOMPARE(setup->icon().isNull(), !c.pictures);
        QCOMPARE(print->icon().isNull(), !c.pictures);
        QCOMPARE(f.windowIcon().isNull(), !c.pictures);
        if (c.pictures) {
            // The pictures are the program's files, at their own size.
            const QSize setupSize = QImage(QString::fromStdString(app_ + "draw/prnset.bmp")).size();
            const QSize printSize = QImage(QString::fromStdString(app_ + "draw/print.bmp")).size();
            // A picture that cannot be read has an empty size, and the comparison that follows
            // would then say nothing about the icon.
            QVERIFY(!setupSize.isEmpty());
            QVERIFY(setup->icon().availableSizes().contains(setupSize));
            QVERIFY(print->icon().availableSizes().contains(printSize));
        }
        QVERIFY(LoadEnglishSheet(f));
        // Leaves a maximised or full-screen state, so the size set next decides how large the
        // screenshot is.
        f.setWindowState(Qt::WindowNoState);
        f.resize(900, 700);
        f.show();
        frametest::SaveScreenshot(&f,
                                  c.pictures ? "print_preview_buttons" : "print_preview_without_pictures");
        QVERIFY(sink.boxes().empty());
    }
}

// Creates the QApplication that the widgets need before the first test runs. The moc file included
// below belongs to it, because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(FPrintTest)
#include "f_print_test.moc"
