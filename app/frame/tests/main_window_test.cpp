// The main window: menus in normal and R&D mode, new and single windows, the unit broadcast,
// "Connect to database", help documents, quitting; module objects of the windows.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include "automation/create_object.h"
#include "database/product_database.h"
#include "frame/f_container.h"
#include "frame/f_save_open.h"
#include "frame/f_startup.h"
#include "frame/item_reader.h"
#include "frame/message.h"
#include "frame/module_object.h"
#include "frame/program_state.h"
#include "frame/startup.h"
#include "frame/window_registry.h"
#include "test_support.h"

using namespace frame;
using frametest::ScriptedSink;
using frametest::StartMainWindow;
using frametest::TempProgram;

// A window with the unit-change method, recording its calls.
class UnitsWindow : public QWidget {
    Q_OBJECT
  public:
    // The pairs stand in the order of arrival, widened to int so that the tests compare them with
    // plain values such as {1, 2}.
    std::vector<std::pair<int, int>> calls;
    // Q_INVOKABLE enters the method in the meta-object, where a caller holding only a QWidget can
    // find it by name. A change of the name or of the qint16 parameters changes that entry.
    Q_INVOKABLE void UpdateUnits(qint16 iFrom, qint16 iTo) { calls.emplace_back(iFrom, iTo); }
};

namespace {

// An item that menuItem() does not find counts as hidden, so a check with !visible() holds for an
// absent item too.
bool visible(FContainer& w, const char* item) {
    QAction* a = w.menuItem(item);
    return a && a->isVisible();
}

}  // namespace

// QtTest runs each private slot as a test of its own, with init() before and cleanup() after it.
// The program state g and the window registry are shared by all of them, while folder and message
// sink are local to a test. Where the window is held in w, it is declared after these two, so it
// is destroyed first and still finds both.
class MainWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { RegisterDevelopmentProgramFolder(PROGRAM_DIR); }
    // Runs after a failed test as well: a failing QCOMPARE or QVERIFY returns at once and skips
    // the test's own CloseTheProgram(), which would leave log file and state to the next test.
    void cleanup() {
        ManageLogFile("close");
        ResetProgramState();
        // Has to name each item that a test registers; a factory left behind would open windows in
        // a later test that counts on the item being unregistered.
        for (const char* item : {"mnuApplicationCondRating", "mnuApplicationCondChk", "mnuApplicationBrinePP",
                                 "mnuHelpCondLegend"})
            UnregisterWindow(item);
    }

    void menusInNormalAndRndMode() {
        TempProgram program;
        // Both modes start from the same program folder, each with its own sink and window.
        for (bool rnd : {false, true}) {
            ScriptedSink sink;
            sink.strict = true;
            auto w = StartMainWindow(program, rnd);
            QCOMPARE(w->property("Tag").toString(), QString("FContainer"));
            QCOMPARE(w->windowTitle(), QString("ARVENTO 4.0.2 - December 2026"));
            QCOMPARE(w->findChild<QLabel*>("Date")->text(), QDate::currentDate().toString("dd.MM.yyyy"));
            QVERIFY(visible(*w, "mnuApplicationCondRating"));
            QVERIFY(visible(*w, "mnuApplicationEvapRating"));
            QVERIFY(visible(*w, "mnuApplicationBrinePP"));
            // Items of the R&D mode: hidden in the first pass, shown in the second, hence the
            // comparison with rnd itself.
            for (const char* item :
                 {"mnuApplicationTamselCalculation", "mnuApplicationCondWDP", "mnuApplicationCondSep1",
                  "mnuApplicationCondChk", "mnuAppEvapTamselCalculation", "mnuApplicationEvapSep1",
                  "mnuApplicationEvapChk", "mnuApplicationDesup"})
                QCOMPARE(visible(*w, item), rnd);
            // These stay out of the menus in both modes.
            for (const char* item : {"mnuApplicationCondRatingRD", "mnuApplicationEvapWDP",
                                     "mnuApplicationOil", "mnuApplicationCondDB", "mnuSetProducts"})
                QVERIFY(!visible(*w, item));
            QCOMPARE(sink.log.size(), size_t(0));
            frametest::SaveScreenshot(w.get(), rnd ? "main_window_rnd" : "main_window");
            if (rnd) {
                // popup() returns at once, where exec() would wait for a choice and the screenshot
                // would never be taken.
                w->findChild<QMenu*>("mnuApplication")->popup(w->mapToGlobal(QPoint(40, 40)));
                frametest::SaveScreenshot(w->findChild<QMenu*>("mnuApplication"),
                                          "main_window_rnd_application_menu");
                w->findChild<QMenu*>("mnuApplication")->hide();
            }
            w->CloseTheProgram();
        }
        // Read only after the loop, when both windows are closed. The indices are absolute: 18
        // lines (0 to 17) precede "start Load", so one more line written earlier in the start
        // moves all four positions.
        const auto log = ReadFileLines(program.file("errlog.csv"));
        QCOMPARE(log.back(), std::string("MDIForm,End Load"));
        QCOMPARE(log[18], std::string("MDIForm,start Load"));
        QCOMPARE(log[19], std::string("MDIForm,(Load) done OpenStartUpConnection"));
        QCOMPARE(log[20], std::string("MDIForm,JobFolder_" + program.path() + "jobs/"));
        QCOMPARE(log[21], std::string("MDIForm,(Load) done SetMenuForUnits"));
    }

    void newAndSingleWindows() {
        TempProgram program;
        ScriptedSink sink;
        auto w = StartMainWindow(program);
        // The second member of the registration decides about repeated calls: with false every
        // trigger opens another window, with true the open one serves again.
        RegisterWindow("mnuApplicationCondRating", {[] { return new UnitsWindow(); }, false});
        RegisterWindow("mnuApplicationCondChk", {[] { return new UnitsWindow(); }, true});
        w->menuItem("mnuApplicationCondRating")->trigger();
        w->menuItem("mnuApplicationCondRating")->trigger();
        w->menuItem("mnuApplicationCondChk")->trigger();
        w->menuItem("mnuApplicationCondChk")->trigger();
        // Two windows from the item registered with false and one from the item registered with
        // true: 2 + 1 = 3.
        QCOMPARE(w->childWindows().size(), 3);
        QCOMPARE(sink.log.size(), size_t(0));
        // Nothing is registered for this item. It is still in the menu, and choosing it gives one
        // box instead of a window.
        w->menuItem("mnuApplicationEvapRating")->trigger();
        QCOMPARE(sink.boxes().size(), size_t(1));
        QCOMPARE(sink.boxes()[0].text, QString("This window is not available in this version."));
        w->menuItem("mnuWinCloseAll")->trigger();
        QCOMPARE(w->childWindows().size(), 0);
        w->CloseTheProgram();
    }

    void unitChangeReachesEveryWindowWithTheMethod() {
        TempProgram program;
        ScriptedSink sink;
        auto w = StartMainWindow(program);
        QCOMPARE(g.giUnitSystem, int16_t(1));
        QVERIFY(w->menuItem("mnuSetUnitsItem_1")->isChecked());
        RegisterWindow("mnuApplicationCondRating", {[] { return new UnitsWindow(); }, false});
        RegisterWindow("mnuApplicationBrinePP", {[] { return new UnitsWindow(); }, false});
        // A plain QWidget has no UpdateUnits: the broadcast has to pass over it without a message,
        // which the empty log confirms below.
        RegisterWindow("mnuHelpCondLegend", {[] { return new QWidget(); }, false});
        // The unchecked cast holds only because the factory registered above for this item creates
        // a UnitsWindow.
        auto* cond = static_cast<UnitsWindow*>(w->OpenMenuWindow("mnuApplicationCondRating"));
        auto* brine = static_cast<UnitsWindow*>(w->OpenMenuWindow("mnuApplicationBrinePP"));
        w->OpenMenuWindow("mnuHelpCondLegend");
        w->menuItem("mnuSetUnitsItem_2")->trigger();
        QCOMPARE(g.giUnitSystem, int16_t(2));
        // One call for each window, with the old system first and the new one second.
        QCOMPARE(cond->calls, (std::vector<std::pair<int, int>>{{1, 2}}));
        QCOMPARE(brine->calls, (std::vector<std::pair<int, int>>{{1, 2}}));
        // The checked system again: nothing happens.
        w->menuItem("mnuSetUnitsItem_2")->trigger();
        QVERIFY(w->menuItem("mnuSetUnitsItem_2")->isChecked());
        QVERIFY(!w->menuItem("mnuSetUnitsItem_1")->isChecked());
        QCOMPARE(cond->calls.size(), size_t(1));
        QCOMPARE(sink.log.size(), size_t(0));
        // During the load no window is called.
        UnitsWindow* early = new UnitsWindow();
        // Put into the MDI area directly, past the registry, so that a window is already there
        // when Load() runs again. During the first load there was none that could have recorded a
        // call.
        early->setParent(w->mdiArea());
        w->mdiArea()->addSubWindow(early);
        w->Load();
        QVERIFY(early->calls.empty());
        w->CloseTheProgram();
    }

    void storedUnitSystemWithoutItemSelectsTheFirst() {
        TempProgram program;
        // Must be written before the start, which reads the stored unit system.
        program.write("data/smu.dat", "7\r\n");
        ScriptedSink sink;
        sink.strict = true;
        auto w = StartMainWindow(program);
        // 7 has no menu item, so the system becomes 0, the first item, and not the 1 of an
        // unchanged folder; no message tells of it.
        QCOMPARE(g.giUnitSystem, int16_t(0));
        QVERIFY(w->menuItem("mnuSetUnitsItem_0")->isChecked());
        QCOMPARE(sink.log.size(), size_t(0));
        w->CloseTheProgram();
    }

    void quitting() {
        TempProgram program;
        ScriptedSink sink;
        auto w = StartMainWindow(program);
        RegisterWindow("mnuApplicationCondRating", {[] { return new UnitsWindow(); }, false});
        w->OpenMenuWindow("mnuApplicationCondRating");
        // Makes the system in memory (2) differ from the stored one (1), so the file shows whether
        // quitting has saved it.
        w->menuItem("mnuSetUnitsItem_2")->trigger();
        // With the file gone, its presence later proves that quitting wrote it.
        program.remove("data/pver.dat");
        // Answers are queued beforehand, because the question is asked and answered inside
        // close().
        sink.boxAnswers.push_back(answer::Cancel);
        w->close();
        QVERIFY(w->isVisible());
        QCOMPARE(w->childWindows().size(), 1);
        // A cancelled quit writes nothing: the unit system on disk is still the old one and
        // pver.dat stays absent.
        QCOMPARE(program.read("data/smu.dat"), std::string("1\r\n"));
        QVERIFY(!QFile::exists(QString::fromStdString(program.file("data/pver.dat"))));
        QCOMPARE(sink.boxes().back().title, QString("Quitting the program"));
        QCOMPARE(sink.boxes().back().defaultButton, answer::Cancel);
        sink.boxAnswers.push_back(answer::OK);
        w->close();
        QVERIFY(!w->isVisible());
        QCOMPARE(program.read("data/smu.dat"), std::string("2\r\n"));
        QCOMPARE(program.read("data/pver.dat"), std::string("0\r\n"));
        // An accepted quit also closes the log and releases the product database.
        QVERIFY(!g.logFile.is_open());
        QVERIFY(!g.gdbProducts);
        // Quitting adds no line of its own to the log.
        QCOMPARE(ReadFileLines(program.file("errlog.csv")).back(), std::string("MDIForm,End Load"));
    }

    void connectToDatabase() {
        TempProgram program;
        ScriptedSink sink;
        auto w = StartMainWindow(program);
        QVERIFY(QString::fromStdString(g.gsDBFile).endsWith("data/stgen.db"));
        RegisterWindow("mnuApplicationCondRating", {[] { return new UnitsWindow(); }, false});
        // Cancelled in the file dialog: the windows are closed all the same, the connection stays.
        w->OpenMenuWindow("mnuApplicationCondRating");
        // Kept only as an address to compare with: an equal pointer afterwards means that the
        // connection was not replaced.
        auto* before = g.gdbProducts.get();
        sink.boxAnswers.push_back(answer::OK);
        QString title, comment, pattern;
        // Runs inside trigger(), so the captured locals are still alive. The texts are carried out
        // and compared later, because QCOMPARE leaves its function with a bare return, which a
        // lambda returning int does not allow.
        sink.dialogScripts.push_back([&](QDialog& d) {
            title = d.windowTitle();
            pattern = QString::fromStdString(g.gsDialogPattern);
            comment = d.findChild<QLabel*>("LblComment")->text();
            return int(QDialog::Rejected);
        });
        w->menuItem("mnuFileConnect")->trigger();
        QCOMPARE(title, QString("Open File"));
        QCOMPARE(pattern, QString("*.db"));
        QCOMPARE(comment, QString("Product database (*.DB)"));
        QCOMPARE(w->childWindows().size(), 0);
        QCOMPARE(g.gdbProducts.get(), before);
        QVERIFY(
            sink.boxes()[0].text.startsWith("The current database is " + QString::fromStdString(g.gsDBFile)));
        // The ASME database chosen from the list: the program goes on with it.
        sink.boxAnswers.push_back(answer::OK);
        // The casts rely on the menu item opening an FSaveOpen. The file has to be in the list,
        // since at(0) needs a match, and it is made current before it is taken and confirmed.
        sink.dialogScripts.push_back([](QDialog& d) {
            auto* list = d.findChild<QListWidget*>("filList");
            auto items = list->findItems("stgena.db", Qt::MatchExactly);
            list->setCurrentItem(items.at(0));
            static_cast<FSaveOpen&>(d).takeSelectedFile();
            static_cast<FSaveOpen&>(d).okClicked();
            return d.result();
        });
        w->menuItem("mnuFileConnect")->trigger();
        QVERIFY(QString::fromStdString(g.gsDBFile).endsWith("data/stgena.db"));
        QVERIFY(g.gdbProducts && g.gdbProducts->isOpen());
        QCOMPARE(sink.unscripted, 0);
        // A file that is no product database ends the program after its messages.
        bool ended = false;
        // Takes the place of the real end of the program, so the test goes on and can look at the
        // messages. The handler refers to the local variable ended and must be removed before this
        // function returns; no check that could return early stands between setting and removing
        // it.
        SetEndProgramHandler([&] { ended = true; });
        program.write("data/bad.db", "not a database");
        sink.boxAnswers.push_back(answer::OK);
        sink.dialogScripts.push_back([](QDialog& d) {
            d.findChild<QLineEdit*>("txtSearchSpec")->setText("bad");
            static_cast<FSaveOpen&>(d).okClicked();
            return d.result();
        });
        w->menuItem("mnuFileConnect")->trigger();
        SetEndProgramHandler(nullptr);
        QVERIFY(ended);
        const auto boxes = sink.boxes();
        // Counted from the end, because the boxes of the two earlier rounds are still in the list:
        // first the failed opening, then the message that ends the program.
        QCOMPARE(boxes[boxes.size() - 2].title, QString("Error in OpenDBConnection"));
        QCOMPARE(boxes.back().title, QString("Critical Error"));
        QCOMPARE(boxes.back().text,
                 QString("No connection to database has been established.\r\nEnd of the program"));
        QCOMPARE(program.read("data/smu.dat"), std::string("1\r\n"));
        QVERIFY(!g.logFile.is_open());
    }

    void helpDocuments() {
        TempProgram program;
        ScriptedSink sink;
        auto w = StartMainWindow(program);
        // The temporary folder holds no manual, so the box names the full path that was looked
        // for.
        w->menuItem("mnuHelpUserManual")->trigger();
        QCOMPARE(sink.boxes().size(), size_t(1));
        QCOMPARE(sink.boxes()[0].title, QString("Warning"));
        QCOMPARE(sink.boxes()[0].text,
                 QString::fromStdString("File not found (" + program.path() + "Quorvex_UserManual.pdf)"));
        // A missing folder is told apart from a missing file by its text, and the caller gets
        // false.
        QVERIFY(!w->OpenDocument(program.path() + "nofolder/x.pdf"));
        QVERIFY(sink.boxes().back().text.startsWith("Path not found ("));
        w->menuItem("mnuHelpAbout")->trigger();
        QVERIFY(sink.boxes().back().text.contains("4.0.2"));
        w->CloseTheProgram();
    }

    void moduleObjectsOfTheWindows() {
        TempProgram program;
        ScriptedSink sink;
        // No main window is started here, so the state and the program path are set by hand.
        ResetProgramState();
        SetAppPath(program.path());
        // A missing module: the load box, the window keeps a Nothing object, a later call
        // reports 424 in the caller's handler.
        automation::Object missing = LoadModuleObject("libnothing.so", "cSTEvapInside", "FEvap");
        QVERIFY(missing.isNothing());
        QCOMPARE(sink.boxes().size(), size_t(1));
        QVERIFY(sink.boxes()[0].text.startsWith("Error 53\r\n"));
        QVERIFY(sink.boxes()[0].text.endsWith("FORM: FEvap\r\nROUTINE: Load"));
        QCOMPARE(sink.boxes()[0].icon, BoxIcon::Information);
        // Guarded() catches the error raised in the lambda, reports it with the routine and form
        // named here and returns false.
        const bool ok = Guarded("cmdCalculate_Click", "FEvap", [&] {
            int32_t lngErr = 0;
            std::string sErrMsg;
            SetWorkingFolder_CAS(missing, lngErr, sErrMsg);
        });
        QVERIFY(!ok);
        QCOMPARE(sink.boxes()[1].text,
                 QString("Error 424\r\nObject required\r\nFORM: FEvap\r\nROUTINE: cmdCalculate_Click"));
        // Two windows share one loaded module, each with its own object.
        QVERIFY(!IsCompiled());
        automation::Object first = LoadModuleObject("libmeridel.so", "cSTEvapInside", "FEvap");
        automation::Object second = LoadModuleObject("libmeridel.so", "cSTEvapInside", "FEvap");
        QVERIFY(!first.isNothing() && !second.isNothing());
        // Different addresses: a value set in one window's object does not reach the other's.
        QVERIFY(first.get() != second.get());
        // The two literals are joined by the compiler, so PROGRAM_DIR has to end with a slash.
        QVERIFY(automation::IsModuleLoaded(PROGRAM_DIR "libmeridel.so"));
        int32_t lngErr = 0;
        std::string sErrMsg;
        SetWorkingFolder_CAS(first, lngErr, sErrMsg);
        // Still the two boxes of the missing module: the same call on a real object reports
        // nothing.
        QCOMPARE(sink.boxes().size(), size_t(2));
    }

    void startupWindow() {
        TempProgram program;
        if (!program.useProgramData()) program.copyDatabases();  // the real pictures when built
        ScriptedSink sink;
        sink.strict = true;
        ResetProgramState();
        auto* startup = new FStartup();
        startup->setSplashMs(300);
        FContainer* shown = nullptr;
        // The lambda only notes the window; the signal arrives later, from the event loop.
        connect(startup, &FStartup::mainWindowShown, this, [&](FContainer* w) { shown = w; });
        QElapsedTimer clock;
        // Started before Load(), so the measured time covers the whole splash time of 300 ms.
        clock.start();
        startup->Load(program.path());
        QCOMPARE(startup->windowTitle(), QString("SHELL & TUBE CALCULATION PROGRAM"));
        QCOMPARE(startup->findChild<QLabel*>("Label1")->text(),
                 QString::fromStdString(g.gtPgmInfo.sPgmName + " " + g.gtPgmInfo.sPgmVersion));
        // The label was compared with the program information itself, which would agree for
        // whatever name; this check rules out "PGM XXX".
        QVERIFY(g.gtPgmInfo.sPgmName != "PGM XXX");
        frametest::SaveScreenshot(startup, "startup_window");
        // Load() returns while the startup window is still up; the main window must not be there
        // yet.
        QVERIFY(!shown);
        // Runs the event loop while it waits, without which the splash time would never end; it
        // gives up after 5 s.
        QTRY_VERIFY_WITH_TIMEOUT(shown != nullptr, 5000);
        QVERIFY(clock.elapsed() >= 300);
        QVERIFY(shown->isVisible());
        QCOMPARE(sink.log.size(), size_t(0));
        frametest::SaveScreenshot(shown, "main_window_after_start");
        shown->CloseTheProgram();
        // Here the test holds a plain pointer and deletes the window itself, after closing and
        // while the sink still exists.
        delete shown;
    }
};

// Supplies main() with the application object. The .moc file is included below because the
// Q_OBJECT classes are defined in this source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
