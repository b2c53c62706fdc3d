// The file dialog driven from the keyboard, as the condenser window's Export and Import open it:
// Enter in the name box moves to OK, which shows the focus, and Enter on OK saves; the file list
// shows no chosen file until the user picks one, so OK on an empty name asks for one.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <filesystem>

#include "frame/f_save_open.h"
#include "frame/program_state.h"
#include "menu_windows.h"
#include "program_windows.h"
#include "user_gestures.h"

namespace fs = std::filesystem;
using frame::g;
using frametest::Box;
using frametest::ReadAll;

namespace {

// The dialog shown and active in the folder, as the user finds it: no file of the list chosen
// and the name box empty.
void ShowUntouched(frame::FSaveOpen& d, const fs::path& folder, int files) {
    d.setFolder(QString::fromStdString(folder.string()));
    d.show();
    d.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    auto* list = d.findChild<QListWidget*>("filList");
    QCOMPARE(list->count(), files);
    QVERIFY(list->selectedItems().isEmpty());
    QCOMPARE(list->currentRow(), -1);
    QVERIFY(d.findChild<QLineEdit*>("txtSearchSpec")->text().isEmpty());
}

void PressEnter() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// Save: the name typed, Enter, Enter.
void SaveByKeys(frame::FSaveOpen& d, const fs::path& folder, const QString& name) {
    ShowUntouched(d, folder, 1);
    auto* ok = d.findChild<QPushButton*>("CmdOK");
    const QImage unfocused = ok->grab().toImage();
    auto* box = d.findChild<QLineEdit*>("txtSearchSpec");
    box->setFocus();
    QTest::keyClicks(box, name);
    PressEnter();
    QCOMPARE(QApplication::focusWidget(), ok);
    QVERIFY2(ok->grab().toImage() != unfocused, "OK does not show the focus");
    frametest::SaveScreenshot(&d, "file_dialog_ok_focused");
    PressEnter();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(!d.isVisible());
}

// Open: OK with no file chosen asks for one; then the file clicked, Enter in the list, Enter on OK.
void OpenByKeys(frame::FSaveOpen& d, const fs::path& folder, const QString& file,
                const frametest::ScriptedSink& sink) {
    ShowUntouched(d, folder, 2);
    frametest::SaveScreenshot(&d, "file_dialog_open_untouched");
    auto* ok = d.findChild<QPushButton*>("CmdOK");
    ok->setFocus(Qt::TabFocusReason);
    PressEnter();
    QCOMPARE(frametest::LastBox(sink), QString("You must select a file!"));
    QVERIFY(d.isVisible());
    auto* list = d.findChild<QListWidget*>("filList");
    const QList<QListWidgetItem*> found = list->findItems(file, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
    QCOMPARE(list->selectedItems(), found);
    PressEnter();
    QCOMPARE(d.findChild<QLineEdit*>("txtSearchSpec")->text(), QFileInfo(file).completeBaseName());
    ok->setFocus(Qt::TabFocusReason);
    PressEnter();
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

}  // namespace

class FileDialogKeysTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { RegisterProgramWindows(); }

    // A new condenser window holds the default file's inputs: the file Enter saves is that file
    // byte for byte, and opening it again by keys brings the inputs back.
    void enterOnOkSavesAndOpens() {
        Program program(false, -1, kMainSize);
        if (!program.ready()) QFAIL("the program data is not built");
        QWidget* w = program.main().OpenMenuWindow("mnuApplicationCondRating");
        QVERIFY(w);
        QTemporaryDir temporary;
        const fs::path folder = temporary.path().toStdString();
        frametest::WriteAll(folder / "older.cal", "x");

        program.sink.dialogScripts.push_back([&](QDialog& d) {
            SaveByKeys(static_cast<frame::FSaveOpen&>(d), folder, "pump_job");
            return d.result();
        });
        w->findChild<QPushButton*>("cmdExport")->click();
        const std::string saved = ReadAll(folder / "pump_job.cal");
        QVERIFY(!saved.empty());
        QCOMPARE(saved, ReadAll(program.folder().file("data/c_default.dat")));

        QLineEdit* capacity = Box(w, "txtBrine0");
        const QString typed = capacity->text();
        frametest::TypeKeys(capacity, "321");
        program.sink.dialogScripts.push_back([&](QDialog& d) {
            OpenByKeys(static_cast<frame::FSaveOpen&>(d), folder, "pump_job.cal", program.sink);
            return d.result();
        });
        w->findChild<QPushButton*>("cmdImport")->click();
        QCOMPARE(capacity->text(), typed);
        QCOMPARE(frametest::Messages(program.sink), QStringList{"You must select a file!"});
        QCOMPARE(program.sink.unscripted, 0);
    }
};

QTEST_MAIN(FileDialogKeysTest)
#include "file_dialog_keys_test.moc"
