// The shared dialogs (file, printer, printout header) and the form-event helper, driven as a
// user would, offscreen.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>
#include <filesystem>

#include "frame/f_prn_setup.h"
#include "frame/f_save_open.h"
#include "frame/form_events.h"
#include "frame/printout_header.h"
#include "frame/program_state.h"
#include "frame/startup.h"
#include "frame/window_routines.h"
#include "test_support.h"

using namespace frame;
using frametest::ScriptedSink;
using frametest::TempProgram;

namespace {

// The known content "x" lets a test prove later that a file was not replaced.
void touch(const TempProgram& p, const std::string& relative) {
    p.write(relative, "x");
}

// Puts the dialog's input into the program state, so it must run before the dialog is constructed.
// Mode 0 opens and -1 saves. The folder is stored without its trailing separator: "jobs/" becomes
// "jobs".
void openDialog(const TempProgram& p, int16_t mode, const std::string& pattern, const std::string& folder) {
    ResetProgramState();
    SetAppPath(p.path());
    g.giDialogMode = mode;
    g.gsDialogPattern = pattern;
    g.gsDialogComment = "Comma Sep. Value (*.CSV)";
    g.gsDialogFolder = RemoveTrailingBackslash(folder);
}

// Chooses a file with real mouse events. The window must be exposed first, because the position of
// a list entry is known only once the list is laid out. The name must be in the filtered list,
// since the first match is taken without a check.
void pick(FSaveOpen& d, const QString& file) {
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    auto* list = d.findChild<QListWidget*>("filList");
    list->setCurrentItem(list->findItems(file, Qt::MatchExactly).at(0));
    const QPoint at = list->visualItemRect(list->currentItem()).center();
    // The events go to the viewport because that is the widget which receives a list's mouse
    // input, and the entry's rectangle is given in its coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

}  // namespace

// The dialogs take their input from the program state, the printer source or the data files, and
// put their results back there. A test therefore prepares that input, drives a dialog inside its
// own block and checks the results after the block. Child widgets are found by object name, so
// renaming one in a dialog breaks these tests with a null pointer, not with a compile error.
class DialogsTest : public QObject {
    Q_OBJECT
  private slots:
    // The printer source registered by a test is a local variable of that test. It must be taken
    // out here, even after a failed check, or the program would keep a pointer to an object that
    // is gone.
    void cleanup() {
        ResetProgramState();
        SetPrinterSource(nullptr);
    }

    void fileDialogOpenMode() {
        TempProgram p;
        std::filesystem::create_directories(p.path() + "jobs/sub");
        // Of the two files in jobs only this one fits the pattern "*_IN.csv", so the list must
        // show one entry.
        touch(p, "jobs/X_IN.csv");
        touch(p, "jobs/other.cal");
        touch(p, "data/stgen.db");
        ScriptedSink sink;
        openDialog(p, 0, "*_IN.csv", p.path() + "jobs/");
        {
            FSaveOpen d;
            QCOMPARE(d.windowTitle(), QString("Open File"));
            auto* name = d.findChild<QLineEdit*>("txtSearchSpec");
            // In open mode the name box only shows the choice. A name cannot be typed there, it
            // has to come from the list.
            QVERIFY(name->isReadOnly());
            QCOMPARE(d.findChild<QListWidget*>("filList")->count(), 1);
            d.okClicked();  // nothing chosen yet
            QCOMPARE(sink.boxes().size(), size_t(1));
            QCOMPARE(sink.boxes()[0].text, QString("You must select a file!"));
            // Tabbing into the list marks a file without choosing it: Enter there takes none.
            d.show();
            // Waits for the active window, not merely an exposed one, because keyboard focus and
            // the Enter key below depend on it.
            QVERIFY(QTest::qWaitForWindowActive(&d));
            auto* list = d.findChild<QListWidget*>("filList");
            list->setFocus(Qt::TabFocusReason);
            QTest::keyClick(list, Qt::Key_Return);
            QVERIFY(list->selectedItems().isEmpty());
            QCOMPARE(name->text(), QString());
            pick(d, "X_IN.csv");
            // The box shows the name without its extension: "X_IN.csv" becomes "X_IN".
            QCOMPARE(name->text(), QString("X_IN"));
            d.show();
            frametest::SaveScreenshot(&d, "file_dialog_open");
            d.okClicked();
            QCOMPARE(d.result(), int(QDialog::Accepted));
        }
        QCOMPARE(g.gsDialogFile, p.path() + "jobs/X_IN_IN.csv");
        QCOMPARE(g.gsDialogFolder, p.path() + "jobs");
        QCOMPARE(g.giDialogMode, int16_t(0));
        // A database file loses its whole extension, not four characters.
        openDialog(p, 0, "*.db", p.path() + "data/");
        {
            FSaveOpen d;
            pick(d, "stgen.db");
            // Cutting a fixed four characters would leave "stge" here, since ".db" is only three
            // long.
            QCOMPARE(d.findChild<QLineEdit*>("txtSearchSpec")->text(), QString("stgen"));
            d.okClicked();
        }
        // The path is put together again from the folder, the name shown and the extension in the
        // pattern "*.db".
        QCOMPARE(g.gsDialogFile, p.path() + "data/stgen.db");
        // Cancel: no file, the folder as the caller set it.
        openDialog(p, 0, "*.db", p.path() + "data/");
        {
            FSaveOpen d;
            d.findChild<QPushButton*>("cmdPathSet");
            d.findChild<QLineEdit*>("txtPath")->setText(QString::fromStdString(p.path() + "jobs/sub"));
            // Applies the typed path at once, and an existing folder becomes the current one. The
            // second call below names a folder that does not exist: it reports error 76 and the
            // dialog stays in jobs/sub.
            d.pathSetClicked();
            QCOMPARE(d.currentFolder(), QString::fromStdString(p.path() + "jobs/sub"));
            d.findChild<QLineEdit*>("txtPath")->setText(QString::fromStdString(p.path() + "no such folder"));
            d.pathSetClicked();
            QCOMPARE(d.currentFolder(), QString::fromStdString(p.path() + "jobs/sub"));
            // The sink already holds the message from the first dialog of this test, so the newest
            // box is looked at.
            QCOMPARE(sink.boxes().back().text,
                     QString("Error 76\r\nPath not found\r\nFORM: FSaveOpen\r\nROUTINE: cmdPathSet_Click"));
            d.findChild<QPushButton*>("CmdCanc")->click();
        }
        QCOMPARE(g.gsDialogFile, std::string());
        // The dialog had moved to jobs/sub. Cancel drops that move, so the next dialog starts
        // again in the caller's folder.
        QCOMPARE(g.gsDialogFolder, p.path() + "data");
    }

    void fileDialogSaveMode() {
        TempProgram p;
        std::filesystem::create_directories(p.path() + "jobs");
        // The capital letter matters: the name typed below is "case", and the check for an
        // existing file has to find this one regardless of letter case.
        touch(p, "jobs/Case.cal");
        ScriptedSink sink;
        openDialog(p, -1, "*.cal", p.path() + "jobs/");
        {
            FSaveOpen d;
            QCOMPARE(d.windowTitle(), QString("Save File"));
            d.show();
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            auto* name = d.findChild<QLineEdit*>("txtSearchSpec");
            name->setFocus();
            // The key filter refuses the dot and the hyphen with one beep each, so six keys leave
            // "case" and two beeps.
            QTest::keyClicks(name, "ca.s-e");
            QCOMPARE(name->text(), QString("case"));
            QCOMPARE(sink.beeps(), 2);
            // The answer is queued before OK because the question is asked and answered inside
            // that call.
            sink.boxAnswers.push_back(answer::No);
            d.okClicked();  // another letter case: the overwrite question
            QCOMPARE(sink.boxes().size(), size_t(1));
            QCOMPARE(sink.boxes()[0].text,
                     QString("The file already exists. Are you sure you want to overwrite it?"));
            QCOMPARE(sink.boxes()[0].buttons, BoxButtons::YesNo);
            // No leaves the dialog open and the path empty, so a caller that tests only the path
            // sees no file.
            QCOMPARE(g.gsDialogFile, std::string());
            QVERIFY(d.isVisible());
            frametest::SaveScreenshot(&d, "file_dialog_save");
            d.reject();
        }
        QCOMPARE(g.gsDialogFile, std::string());
        // Yes to the question: the path as typed.
        openDialog(p, -1, "*.cal", p.path() + "jobs/");
        {
            FSaveOpen d;
            d.findChild<QLineEdit*>("txtSearchSpec")->setText("case");
            sink.boxAnswers.push_back(answer::Yes);
            d.okClicked();
            QCOMPARE(d.result(), int(QDialog::Accepted));
        }
        // The path keeps the typed spelling "case.cal" and does not take over "Case.cal" from the
        // folder.
        QCOMPARE(g.gsDialogFile, p.path() + "jobs/case.cal");
        // Save mode with an empty name does nothing; at the root one "/" before the name.
        openDialog(p, -1, "*.cal", "/");
        {
            FSaveOpen d;
            d.okClicked();
            QCOMPARE(g.gsDialogFile, std::string());
            // No answer is queued for this name: it is not expected to exist at the root, so OK
            // must go through without the overwrite question.
            d.findChild<QLineEdit*>("txtSearchSpec")->setText("zz_arvento_none");
            d.okClicked();
        }
        QCOMPARE(g.gsDialogFile, std::string("/zz_arvento_none.cal"));
        QCOMPARE(g.gsDialogFolder, std::string("/"));
    }

    // The rows share the folder built in the test: jobs with a sub-folder and the file "my
    // job.cal", and escape.cal one level above.
    void fileDialogWholeNameCheck_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("paste");      // through the clipboard, else set by code
        QTest::addColumn<QString>("chosen");  // the path under jobs/ OK gives; empty: refused
        QTest::addColumn<bool>("asks");       // the overwrite question
        // Joined to the folder, this name would lead from jobs/ up to the existing escape.cal,
        // which the test checks at its end.
        QTest::newRow("parent folder") << "../escape" << true << "" << false;
        QTest::newRow("sub-folder") << "sub/job" << true << "" << false;
        QTest::newRow("dot") << "." << true << "" << false;
        QTest::newRow("blank") << " " << true << "" << false;
        QTest::newRow("blank inside") << "new job" << true << "" << false;
        QTest::newRow("line break") << "a\nb" << false << "" << false;
        QTest::newRow("tab") << "a\tb" << false << "" << false;
        QTest::newRow("plain") << "job_2" << true << "job_2.cal" << false;
        // The check refuses particular characters, not whatever lies outside ASCII, so an accented
        // letter passes and reaches the path unchanged.
        QTest::newRow("letters beyond ASCII")
            << QString::fromUtf8("K\u00e4lte") << true << QString::fromUtf8("K\u00e4lte.cal") << false;
        // A file of the list stands in the folder, whatever its name holds.
        QTest::newRow("listed file with a blank") << "my job" << true << "my job.cal" << true;
    }
    // A pasted or set name is checked whole at OK against the characters the key filter refuses:
    // a refused one beeps and the dialog stays open without a path, so nothing is written
    // outside the folder or replaced there without the question.
    void fileDialogWholeNameCheck() {
        QFETCH(QString, name);
        QFETCH(bool, paste);
        QFETCH(QString, chosen);
        QFETCH(bool, asks);
        TempProgram p;
        // The sub-folder really exists, so "sub/job" is refused for its slash and not for a
        // missing folder.
        std::filesystem::create_directories(p.path() + "jobs/sub");
        touch(p, "escape.cal");
        touch(p, "jobs/my job.cal");
        ScriptedSink sink;
        openDialog(p, -1, "*.cal", p.path() + "jobs/");
        {
            FSaveOpen d;
            d.show();
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            auto* box = d.findChild<QLineEdit*>("txtSearchSpec");
            if (paste) {
                // Pasting brings in the whole text at once and so passes by the filter that looks
                // at single keys.
                QGuiApplication::clipboard()->setText(name);
                box->setFocus();
                box->clear();
                QTest::keySequence(box, QKeySequence::Paste);
            } else {
                box->setText(name);
            }
            // Makes sure the unwanted characters did arrive in the box. Otherwise the check at OK
            // would have nothing to refuse and the row would prove nothing.
            QCOMPARE(box->text(), name);
            if (asks) sink.boxAnswers.push_back(answer::Yes);
            // Beeps heard before OK are set aside, so the comparison below counts only the one
            // that OK gives for a refused name.
            const int beeps = sink.beeps();
            d.okClicked();
            QCOMPARE(sink.boxes().size(), size_t(asks ? 1 : 0));
            QCOMPARE(sink.beeps(), beeps + (chosen.isEmpty() ? 1 : 0));
            // A refused name keeps the dialog open for correction, an accepted one closes it. No
            // message box goes with a refusal, only the beep.
            QCOMPARE(d.isVisible(), chosen.isEmpty());
            if (chosen.isEmpty()) d.reject();
        }
        QCOMPARE(QString::fromStdString(g.gsDialogFile),
                 chosen.isEmpty() ? QString() : QString::fromStdString(p.path() + "jobs/") + chosen);
        // The file outside the folder must still hold what was put there at the start.
        QCOMPARE(p.read("escape.cal"), std::string("x"));
    }

    void printerDialog() {
        std::vector<PrinterEntry> printers = {{"Laser", "PCL"}, {"Office", "PS"}, {"Plotter", "HPGL"}};
        std::string defaultEntry = "Office,PS,lp0";
        // Both functions capture the local variables by reference. Changing the list or the
        // default later in the test therefore reaches the next dialog without registering the
        // source again.
        PrinterSource source{[&] { return printers; }, [&] { return defaultEntry; }};
        SetPrinterSource(&source);
        ResetProgramState();
        {  // first opening: the default printer; Cancel after a change keeps it
            FPrnSetup d;
            auto* combo = d.findChild<QComboBox*>("CboPrinter");
            QCOMPARE(combo->currentText(), QString("Office"));
            // The default entry is split at its commas and its first part, "Office", selects the
            // printer. The label then shows the second value of that printer's entry and follows
            // the selection, as the change to index 2 shows.
            QCOMPARE(d.findChild<QLabel*>("Label1")->text(), QString("PS"));
            combo->setCurrentIndex(2);
            QCOMPARE(d.findChild<QLabel*>("Label1")->text(), QString("HPGL"));
            d.show();
            frametest::SaveScreenshot(&d, "printer_dialog");
            d.findChild<QPushButton*>("CmdCanc")->click();
        }
        // The box stood on "Plotter" when Cancel was clicked, yet the state holds the printer the
        // dialog opened with.
        QCOMPARE(g.gsPrinterName, std::string("Office"));
        {  // OK keeps the choice, even when the default changes
            FPrnSetup d;
            d.findChild<QComboBox*>("CboPrinter")->setCurrentIndex(2);
            d.findChild<QPushButton*>("CmdOK")->click();
        }
        QCOMPARE(g.gsPrinterName, std::string("Plotter"));
        defaultEntry = "Laser,PCL,lp1";
        {
            FPrnSetup d;
            // A remembered name goes before the system default, which is "Laser" by now.
            QCOMPARE(d.findChild<QComboBox*>("CboPrinter")->currentText(), QString("Plotter"));
        }
        // A remembered printer that is gone, or no default: the first printer.
        printers.pop_back();
        {
            FPrnSetup d;
            QCOMPARE(d.findChild<QComboBox*>("CboPrinter")->currentIndex(), 0);
        }
        // Without a remembered name and with an empty default there is nothing to match, and the
        // first entry is taken.
        g.gsPrinterName.clear();
        defaultEntry = "";
        {
            FPrnSetup d;
            QCOMPARE(d.findChild<QComboBox*>("CboPrinter")->currentText(), QString("Laser"));
        }
        // No printer: the message in the window; OK changes nothing.
        printers.clear();
        // A name is remembered on purpose, to show at the end that OK with an empty list does not
        // erase it.
        g.gsPrinterName = "Laser";
        {
            ScriptedSink sink;
            sink.strict = true;
            FPrnSetup d;
            auto* msg = d.findChild<QLineEdit*>("TxtMsg");
            // This dialog is not shown, so isVisible() would be false for its children in any
            // case. isHidden() tells whether the message box itself was hidden.
            QVERIFY(!msg->isHidden());
            QCOMPARE(msg->text(), QString("No printer has been installed on this PC!"));
            QVERIFY(!d.findChild<QComboBox*>("CboPrinter")->isEnabled());
            QCOMPARE(d.findChild<QComboBox*>("CboPrinter")->count(), 0);
            d.okClicked();
            // Rejected is also the result of a dialog that has not been closed, so this proves
            // that OK did not accept.
            QCOMPARE(d.result(), int(QDialog::Rejected));
            QCOMPARE(sink.log.size(), size_t(0));
        }
        QCOMPARE(g.gsPrinterName, std::string("Laser"));
    }

    void printoutHeaderDialogs() {
        TempProgram p;
        ResetProgramState();
        SetAppPath(p.path());
        // The two forms keep separate files. This copy shows later that saving the CE form left
        // the ASME file alone.
        const std::string usaBefore = p.read("data/myinfoUSA.dat");
        {
            FSetting d(false);
            QCOMPARE(d.findChild<QLineEdit*>("Text1_1")->text(), QString("Street 1, 5"));
            // The comma is part of the test: the value has to come back as one field and not be
            // split there.
            d.findChild<QLineEdit*>("Text1_1")->setText("Main road, 12");
            // An emptied box must still be written as a line of its own, or the file would have
            // eight lines instead of nine.
            d.findChild<QLineEdit*>("Text1_8")->clear();
            d.show();
            frametest::SaveScreenshot(&d, "printout_header_dialog");
            // Saving writes the file but leaves the dialog open. The text entered after it is lost
            // on Close, which is why the next dialog shows "Firm" again.
            d.findChild<QPushButton*>("cmdSave")->click();
            QVERIFY(d.isVisible());
            d.findChild<QLineEdit*>("Text1_0")->setText("Discarded");
            d.findChild<QPushButton*>("CmdClose")->click();
        }
        {
            FSetting d(false);
            QCOMPARE(d.findChild<QLineEdit*>("Text1_0")->text(), QString("Firm"));
            QCOMPARE(d.findChild<QLineEdit*>("Text1_1")->text(), QString("Main road, 12"));
            QCOMPARE(d.findChild<QLineEdit*>("Text1_2")->text(), QString("12345"));
            QCOMPARE(d.findChild<QLineEdit*>("Text1_8")->text(), QString());
        }
        // One line per box in the order Text1_0 to Text1_8, each ended by CR LF. The last pair
        // stands alone because Text1_8 was cleared.
        QCOMPARE(p.read("data/myinfo.dat"),
                 std::string("Firm\r\nMain road, 12\r\n12345\r\nTown\r\nLand\r\nAnna\r\n+1\r\n+2\r\n\r\n"));
        QCOMPARE(p.read("data/myinfoUSA.dat"), usaBefore);
        {  // the ASME form: its own file and labels; a missing file shows empty boxes
            p.remove("data/myinfoUSA.dat");
            ScriptedSink sink;
            FSetting d(true);
            QCOMPARE(d.objectName(), QString("FSettingUSA"));
            QCOMPARE(d.findChild<QLabel*>("Label1_4")->text(), QString("State"));
            QCOMPARE(d.findChild<QLineEdit*>("Text1_0")->text(), QString());
            // The missing file is reported once while the form is being built, and the form can
            // still be used.
            QCOMPARE(sink.boxes().size(), size_t(1));
            // A file that cannot be written is reported and nothing ends.
            std::filesystem::remove_all(p.path() + "data");
            d.SaveMyInfo();
            QCOMPARE(sink.boxes().size(), size_t(2));
            QVERIFY(sink.boxes()[1].text.startsWith("Unexpected Error 76 - Path not found"));
            QVERIFY(sink.boxes()[1].text.endsWith("ROUTINE: SaveMyInfo"));
            QCOMPARE(sink.boxes()[1].icon, BoxIcon::Critical);
        }
    }

    void printoutHeaderLineBreaks_data() {
        QTest::addColumn<bool>("usa");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::newRow("CE, LF") << false << "Firm\nSecond line"
                                << "Firm Second line";
        // CR LF counts as one line break and gives one blank. The row with two LF gives two, so
        // breaks are replaced one by one and not merged.
        QTest::newRow("CE, CR LF") << false << "Firm\r\nSecond line"
                                   << "Firm Second line";
        QTest::newRow("ASME, CR") << true << "Firm\rSecond line"
                                  << "Firm Second line";
        QTest::newRow("ASME, two line breaks") << true << "A\n\nB"
                                               << "A  B";
    }
    // A line break pasted into the company box is written as a blank: nine lines, each field on
    // its own, the e-mail kept, in the form and in the printout header read from the file.
    void printoutHeaderLineBreaks() {
        QFETCH(bool, usa);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        TempProgram p;
        ResetProgramState();
        SetAppPath(p.path());
        // The header loader at the end takes no argument and goes by this version, so it must
        // match the form under test: 1 for the ASME file, 0 for the other.
        g.giProductsVersion = usa ? 1 : 0;
        const std::string file = usa ? "data/myinfoUSA.dat" : "data/myinfo.dat";
        const char* const others[8] = {"Main road 12", "54321", "City", "Land", "Bob", "+3", "+4", "x@y.z"};
        {
            FSetting d(usa);
            d.show();
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            // The boxes count from 0 and the first is the company, so box i takes entry i - 1 of
            // the eight other values.
            for (int i = 1; i < 9; ++i)
                d.findChild<QLineEdit*>(QString("Text1_%1").arg(i))->setText(others[i - 1]);
            auto* company = d.findChild<QLineEdit*>("Text1_0");
            QGuiApplication::clipboard()->setText(pasted);
            company->setFocus();
            // With the old text selected the paste replaces it. Without this the firm name from
            // the file would stay in front of the pasted one.
            company->selectAll();
            QTest::keySequence(company, QKeySequence::Paste);
            // The box itself keeps the line break, so the blank can only come from the saving
            // step.
            QCOMPARE(company->text(), pasted);
            d.findChild<QPushButton*>("cmdSave")->click();
        }
        std::string expected = kept.toStdString() + "\r\n";
        for (const char* line : others) expected += std::string(line) + "\r\n";
        QCOMPARE(p.read(file), expected);
        {
            // A break written as it stands would give ten lines: "Second line" would land in
            // Text1_1, the later fields would move down by one and the e-mail would be lost.
            FSetting d(usa);
            QCOMPARE(d.findChild<QLineEdit*>("Text1_0")->text(), kept);
            QCOMPARE(d.findChild<QLineEdit*>("Text1_1")->text(), QString("Main road 12"));
            QCOMPARE(d.findChild<QLineEdit*>("Text1_8")->text(), QString("x@y.z"));
        }
        // The printout reads the same file by its own routine, so the form and the header have to
        // agree on the nine lines.
        LoadPrintoutHeader();
        QCOMPARE(QString::fromStdString(g.gtPrintoutHeader.sCompany), kept);
        QCOMPARE(g.gtPrintoutHeader.sAddress, std::string("Main road 12"));
        QCOMPARE(g.gtPrintoutHeader.sEMail, std::string("x@y.z"));
    }

    // The factors are relative to 1024 x 768, with a correction for some sizes: 800 / 1024 * 1.05
    // = 0.8203, 640 / 1024 * 1.1 = 0.6875 and 1280 / 1024 * 0.85 = 1.0625. Mode "P" leaves the
    // correction out, which gives 1.25 for the last width.
    void resolutionFactors_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("v");
        QTest::newRow("1024 x 768") << 1024 << 768 << "" << 1.0 << 1.0;
        QTest::newRow("800 x 600") << 800 << 600 << "" << 800.0 / 1024 * 1.05 << 600.0 / 768 * 1.05;
        QTest::newRow("640 x 480") << 640 << 480 << "" << 640.0 / 1024 * 1.1 << 480.0 / 768 * 1.1;
        QTest::newRow("1280 x 1024") << 1280 << 1024 << "" << 1280.0 / 1024 * 0.85 << 1024.0 / 768 * 0.85;
        QTest::newRow("1280 x 1024, P") << 1280 << 1024 << "P" << 1280.0 / 1024 << 1024.0 / 768;
    }
    void resolutionFactors() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, mode);
        QFETCH(double, h);
        QFETCH(double, v);
        ResetProgramState();
        // The screen size comes from the program state, so the result does not depend on the
        // screen the tests run on.
        g.giScreenWidthPx = static_cast<int16_t>(width);
        g.giScreenHeightPx = static_cast<int16_t>(height);
        float fh = 0, fv = 0;
        GetResolutionFactors(fh, fv, mode);
        // The routine returns single precision while the table holds doubles, so they are compared
        // with a tolerance.
        QVERIFY(qAbs(fh - h) < 1e-6);
        QVERIFY(qAbs(fv - v) < 1e-6);
        // Controls scale by the factors, a combo box keeps its height, fonts by their mean.
        QWidget window;
        window.setGeometry(0, 0, 400, 300);
        auto* box = new QLineEdit(&window);
        box->setGeometry(100, 100, 200, 20);
        auto* combo = new QComboBox(&window);
        combo->setGeometry(100, 200, 200, 22);
        QFont f = box->font();
        // A fixed size of 10 points makes the check independent of the desktop's default font.
        f.setPointSizeF(10);
        box->setFont(f);
        ResizeControls(fh, fv, &window);
        // At 800 x 600 the width becomes 200 * 0.8203 = 164.06, so 164, and the height 20 * 0.8203
        // = 16.4, so 16.
        QCOMPARE(box->width(), qRound(200 * fh));
        QCOMPARE(box->height(), qRound(20 * fv));
        QCOMPARE(combo->height(), 22);
        // The two factors can differ, and a font has only one size. At 1280 x 1024 they are 1.0625
        // and 1.1333, so 10 points become about 10.98.
        QVERIFY(qAbs(box->font().pointSizeF() - 10 * (fh + fv) / 2) < 0.01);
    }

    void centringAndFonts() {
        QWidget parent, child;
        parent.setGeometry(100, 50, 400, 300);
        child.resize(200, 600);  // twice as tall as the parent
        CenterFormOnForm(&child, &parent);
        QCOMPARE(child.pos(), QPoint(100 + 100, 50 + 150));
        auto* label = new QLabel("x", &child);
        SetFormFont(&child, "Arial");
        QCOMPARE(label->font().family(), QString("Arial"));
        QCOMPARE(QFontInfo(label->font()).family(), QString("Liberation Sans"));
    }

    void formEvents() {
        QWidget form;
        auto* layout = new QVBoxLayout(&form);
        // The widgets are created in the order in which Tab is to visit them, because Qt takes the
        // default tab order from the order of creation.
        auto* combo = new QComboBox(&form);
        combo->addItems({"A", "B"});
        auto* check = new QCheckBox(&form);
        auto* a = new QLineEdit(&form);
        auto* b = new QLineEdit(&form);
        auto* c = new QLineEdit(&form);
        auto* button = new QPushButton("Go", &form);
        for (QWidget* w : std::initializer_list<QWidget*>{combo, check, a, b, c, button})
            layout->addWidget(w);
        FormEvents events(&form);
        int comboClicks = 0, checkClicks = 0, buttonClicks = 0, validations = 0;
        bool accept = false;
        events.onComboClick(combo, [&] { ++comboClicks; });
        events.onCheckClick(check, [&] { ++checkClicks; });
        // The handler reads `accept` by reference, so the same box refuses entries at first and
        // takes them later. Boxes b and c have no validation and add nothing to the count.
        events.onValidate(a, [&] {
            ++validations;
            return accept;
        });
        for (QLineEdit* e : {a, b, c}) events.enableKeyNavigation(e);
        QObject::connect(button, &QPushButton::clicked, [&] { ++buttonClicks; });
        form.show();
        QApplication::setActiveWindow(&form);
        // Focus changes, and with them the validation, need the window to be active.
        QVERIFY(QTest::qWaitForWindowActive(&form));

        // Set by code: the combo runs its handler once, even unchanged; the check box on change.
        events.setComboIndex(combo, 1);
        events.setComboIndex(combo, 1);
        QCOMPARE(comboClicks, 2);
        events.setChecked(check, true);
        events.setChecked(check, true);
        QCOMPARE(checkClicks, 1);

        // A refused entry keeps the focus with the text selected; the click that would have
        // moved the focus is cancelled.
        a->setFocus();
        a->setText("12x");
        QTest::keyClick(a, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), a);
        QCOMPARE(a->selectedText(), QString("12x"));
        // The click is sent to the window at the button's position, not to the button itself, so
        // it takes the same way as a user's click and can be cancelled before the button sees it.
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                          button->mapTo(&form, button->rect().center()));
        QCOMPARE(buttonClicks, 0);
        QCOMPARE(QApplication::focusWidget(), a);
        QTest::keyClick(a, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), a);
        // One validation for each attempt to leave: Tab, the click on the button and Enter.
        QCOMPARE(validations, 3);
        // Accepted: Enter moves on, validating once; Down and Up move between boxes.
        accept = true;
        QTest::keyClick(a, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), b);
        QCOMPARE(validations, 4);
        QTest::keyClick(b, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), c);
        QTest::keyClick(c, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), b);
        QTest::keyClick(b, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), a);
        // Box a has the focus again, so this click validates it for the fifth time. The entry is
        // accepted now, and the button gets its click.
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                          button->mapTo(&form, button->rect().center()));
        QCOMPARE(buttonClicks, 1);
        QCOMPARE(validations, 5);
    }
};

// The macro creates the QApplication before the tests run. No widget can be built without it, so
// widgets must not be made static objects in this file.
QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
