// The main window's items held but never shown: the database connection test, "Models", and the
// products-version switch with its check marks.
#include <QAction>
#include <QMdiArea>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include "database/product_database.h"
#include "frame/f_container.h"
#include "frame/message.h"
#include "frame/program_state.h"
#include "frame/ui_sink.h"
#include "frame/window_registry.h"
#include "test_support.h"

using namespace frame;
using frametest::ScriptedSink;
using frametest::StartMainWindow;
using frametest::TempProgram;

namespace {

// The model of the lowest index in a product database file, read on a connection of its own.
QString firstModelIn(const std::string& file) {
    QString model;
    {
        // A named connection leaves the default one and the program's own alone. The block drops
        // db and q before removeDatabase, which needs the connection unused.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "first-model");
        db.setDatabaseName(QString::fromStdString(file));
        db.open();
        QSqlQuery q(db);
        // Index is an SQL keyword, hence the quotes around the column name. With no row, or a
        // failed query, the model stays empty, which callers check or compare against.
        q.exec(R"(SELECT Model FROM C_Models ORDER BY "Index" LIMIT 1)");
        if (q.next()) model = q.value(0).toString();
        db.close();
    }
    QSqlDatabase::removeDatabase("first-model");
    return model;
}

// The products code the open product database is built for.
QString productCode() {
    // Asks over the program's own connection, so the answer shows which database is really open
    // and not just which path is stored. It needs g.gdbProducts to be set.
    QSqlQuery q(g.gdbProducts->connection());
    q.exec("SELECT value FROM product_info WHERE name = 'code'");
    return q.next() ? q.value(0).toString() : QString();
}

bool checked(FContainer& w, const char* item) {
    return w.menuItem(item)->isChecked();
}

// Registers a plain QWidget under a menu name and opens it twice, giving the version switch child
// windows to close or to keep. cleanup() takes the registration back.
void openTwoWindows(FContainer& w) {
    RegisterWindow("mnuApplicationCondRating", {[] { return new QWidget(); }, false});
    w.OpenMenuWindow("mnuApplicationCondRating");
    w.OpenMenuWindow("mnuApplicationCondRating");
    QCOMPARE(w.childWindows().size(), 2);
}

}  // namespace

// Each test starts a main window on a TempProgram folder, triggers menu items by name, and reads
// the boxes that reached the ScriptedSink. Program state lives in the global g, so it is reset
// between tests.
class HiddenItemsTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        if (!frametest::DatabasesBuilt()) QFAIL("the product databases are not built");
    }
    // Runs after each test and each data row. The end handler must go because the one set in the
    // missing-database test refers to that test's local variables; the registered window and g
    // would otherwise carry over into the next test.
    void cleanup() {
        SetEndProgramHandler(nullptr);
        UnregisterWindow("mnuApplicationCondRating");
        ManageLogFile("close");
        ResetProgramState();
    }

    // An empty fault is the success case, whose text is built in the test from the model found;
    // its answer column is not used. For the other rows the answer is only the start of the
    // expected text.
    void databaseConnectionTest_data() {
        QTest::addColumn<QString>("pver");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("answer");
        QTest::newRow("CE database") << "0"
                                     << ""
                                     << "";
        QTest::newRow("ASME database") << "1"
                                       << ""
                                       << "";
        QTest::newRow("file removed, connection reopened on it")
            << "0"
            << "removed"
            << "Err 3704\r\nOperation is not allowed when the object is closed.";
        // Same number as the row above, reached another way: here the database object itself is
        // gone, there it exists but is closed.
        QTest::newRow("no connection") << "0"
                                       << "released"
                                       << "Err 3704\r\n";
        QTest::newRow("database without the models table") << "0"
                                                           << "dropped"
                                                           << "Err -2147217900\r\n";
        QTest::newRow("models table without records") << "0"
                                                      << "emptied"
                                                      << "Err 3021\r\n";
    }
    void databaseConnectionTest() {
        QFETCH(QString, pver);
        QFETCH(QString, fault);
        QFETCH(QString, answer);
        TempProgram program;
        // Written before the window starts, since the version in this file decides which database
        // is opened: "1" gives stgena.db, "0" gives stgen.db.
        program.write("data/pver.dat", pver.toStdString() + "\r\n");
        ScriptedSink sink;
        auto w = StartMainWindow(program);
        const std::string file = g.gsDBFile;
        QVERIFY(QString::fromStdString(file).endsWith(pver == "1" ? "/stgena.db" : "/stgen.db"));
        if (fault == "removed") {
            program.remove("data/stgen.db");
            // Reopening has to fail, which leaves g.gdbProducts in place but without an open
            // connection.
            QVERIFY(g.gdbProducts->open(QString::fromStdString(file)).failed());
        } else if (fault == "released") {
            g.gdbProducts.reset();
        } else if (fault == "dropped" || fault == "emptied") {
            QSqlQuery(g.gdbProducts->connection()).exec("PRAGMA foreign_keys = OFF");
            QVERIFY(QSqlQuery(g.gdbProducts->connection())
                        .exec(fault == "dropped" ? "DROP TABLE C_Models" : "DELETE FROM C_Models"));
        }
        w->menuItem("mnuApplicationCondDBtest")->trigger();
        QCOMPARE(sink.boxes().size(), size_t(1));
        const BoxRequest box = sink.boxes()[0];
        if (fault.isEmpty()) {
            // The expected model is read straight from the file on a separate connection, so the
            // check does not lean on the query under test.
            const QString model = firstModelIn(file);
            QVERIFY(!model.isEmpty());
            QCOMPARE(box.title, QString("Test db connection"));
            QCOMPARE(box.icon, BoxIcon::None);
            QCOMPARE(box.text, "Database successfully open (get model = " + model + ")!");
        } else {
            QCOMPARE(box.title, QString("Critical Error"));
            QCOMPARE(box.icon, BoxIcon::Critical);
            // Only the start is compared, as further message text may follow the error number.
            QVERIFY2(box.text.startsWith(answer), qPrintable(box.text));
        }
        if (fault == "dropped") QVERIFY(box.text.contains("C_Models"));
    }

    void modelsItem() {
        TempProgram program;
        ScriptedSink sink;
        auto w = StartMainWindow(program);
        w->menuItem("mnuApplicationCondDBModels")->trigger();
        QCOMPARE(sink.boxes().size(), size_t(1));
        QCOMPARE(sink.boxes()[0].text, QString("Not yet implemented!"));
        QCOMPARE(sink.boxes()[0].title, QString("Models"));
        // Both items stay hidden, as the products-version submenu.
        for (const char* item : {"mnuApplicationCondDB", "mnuSetProducts"})
            QVERIFY(!w->menuItem(item)->isVisible());
    }

    // Walks one window through Cancel, OK, Cancel on the marked item, a return to CE and a last
    // switch before the exit. Each step builds on the state the one before left, so the order
    // matters.
    void productsVersionSwitch() {
        TempProgram program;
        ScriptedSink sink;
        auto w = StartMainWindow(program);
        const std::string ce = g.gsDBFile;
        QVERIFY(QString::fromStdString(ce).endsWith("/stgen.db"));
        QCOMPARE(productCode(), QString("CE"));
        // Read before the switch, to be compared later with what the connection test reports once
        // ASME is open.
        const QString asmeModel = firstModelIn(program.file("data/stgena.db"));
        const QString caption = w->windowTitle();
        openTwoWindows(*w);
        // Kept only to compare addresses: after Cancel the same object must still be held, not a
        // new one on the same file.
        const ProductDatabase* before = g.gdbProducts.get();

        // Cancel: windows, connection, marks and version as they were.
        sink.boxAnswers.push_back(answer::Cancel);
        // The answer is queued first because the box is asked and answered inside trigger().
        w->menuItem("mnuSetProductsAmerican")->trigger();
        QCOMPARE(sink.boxes().back().title, QString("Selecting products version"));
        QCOMPARE(sink.boxes().back().text,
                 QString("To change the products version, press OK: all the open windows will be closed"));
        QCOMPARE(sink.boxes().back().buttons, BoxButtons::OkCancel);
        QCOMPARE(w->childWindows().size(), 2);
        QCOMPARE(g.gdbProducts.get(), before);
        QCOMPARE(g.giProductsVersion, int16_t(0));
        // Neither item is marked after a start; a mark appears only once a switch has gone
        // through.
        QVERIFY(!checked(*w, "mnuSetProductsAmerican") && !checked(*w, "mnuSetProductsStandard"));

        // OK: both windows closed, the ASME database open, the caption set again.
        w->setWindowTitle("changed");
        sink.boxAnswers.push_back(answer::OK);
        w->menuItem("mnuSetProductsAmerican")->trigger();
        QCOMPARE(w->childWindows().size(), 0);
        QCOMPARE(g.giProductsVersion, int16_t(1));
        QVERIFY(checked(*w, "mnuSetProductsAmerican") && !checked(*w, "mnuSetProductsStandard"));
        // The title was set to "changed" just before, so this equality shows that the switch wrote
        // the caption anew.
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(QString::fromStdString(g.gsDBFile), QString::fromStdString(program.file("data/stgena.db")));
        QVERIFY(g.gdbProducts && g.gdbProducts->isOpen());
        QCOMPARE(productCode(), QString("ASME"));
        w->menuItem("mnuApplicationCondDBtest")->trigger();
        QCOMPARE(sink.boxes().back().text, "Database successfully open (get model = " + asmeModel + ")!");

        // The marked item again asks again; Cancel leaves its mark.
        sink.boxAnswers.push_back(answer::Cancel);
        // Triggering a checkable action can flip its mark by itself, so a cancelled click on the
        // marked item must still end with the mark on.
        w->menuItem("mnuSetProductsAmerican")->trigger();
        QVERIFY(checked(*w, "mnuSetProductsAmerican") && !checked(*w, "mnuSetProductsStandard"));

        // Back to CE through SetMenuForProducts; the exit writes the version chosen.
        g.giProductsVersion = 0;
        sink.boxAnswers.push_back(answer::OK);
        // The version is put into g.giProductsVersion beforehand, because this call takes the
        // wanted products from there and not from a clicked item.
        w->SetMenuForProducts();
        QVERIFY(!checked(*w, "mnuSetProductsAmerican") && checked(*w, "mnuSetProductsStandard"));
        QCOMPARE(g.gsDBFile, ce);
        QCOMPARE(productCode(), QString("CE"));
        // Switches to ASME once more so that the exit writes 1, a value different from the 0 the
        // program started with.
        sink.boxAnswers.push_back(answer::OK);
        w->menuItem("mnuSetProductsAmerican")->trigger();
        w->QuitProgram();
        QCOMPARE(program.read("data/pver.dat"), std::string("1\r\n"));
        // The exit also releases the product database and closes the log file.
        QVERIFY(!g.gdbProducts);
        QVERIFY(!g.logFile.is_open());
        QCOMPARE(sink.unscripted, 0);
    }

    // The ASME file is removed after the start, so the switch fails only once the user has agreed
    // and the windows are being closed.
    void switchToAMissingDatabaseEndsTheProgram() {
        TempProgram program;
        ScriptedSink sink;
        auto w = StartMainWindow(program);
        openTwoWindows(*w);
        program.remove("data/stgena.db");
        int ended = 0;
        // The handler only counts, which lets the test go on after the program's end. Its inner
        // check shows that both windows are closed by the time it is called.
        SetEndProgramHandler([&] {
            ++ended;
            QCOMPARE(w->childWindows().size(), 0);
        });
        sink.boxAnswers.push_back(answer::OK);
        w->menuItem("mnuSetProductsAmerican")->trigger();
        QCOMPARE(ended, 1);
        const auto boxes = sink.boxes();
        // In order: the question answered with OK, the failed opening, and the notice that the
        // program ends.
        QCOMPARE(boxes.size(), size_t(3));
        QCOMPARE(boxes[1].title, QString("Error in OpenDBConnection"));
        QCOMPARE(boxes[2].title, QString("Critical Error"));
        QCOMPARE(boxes[2].text,
                 QString("No connection to database has been established.\r\nEnd of the program"));
        // The failed switch is not saved: the file still names version 0, so the next start would
        // open the CE database.
        QCOMPARE(program.read("data/pver.dat"), std::string("0\r\n"));
        QVERIFY(!g.logFile.is_open());
    }

    void marksFollowWhileLoadingWithoutABox() {
        TempProgram program;
        ScriptedSink sink;
        sink.strict = true;
        auto w = StartMainWindow(program);
        // The caption is set while the window loads: click the ASME item then.
        w->setWindowTitle(QString());
        // The title was emptied above because Qt sends windowTitleChanged only on a real change;
        // with the old caption still set, Load() would set the same text and no signal would come.
        bool clicked = false;
        connect(w.get(), &QWidget::windowTitleChanged, this, [&] {
            // clicked is set before the trigger, so a title change caused by the click cannot
            // click again.
            if (!w->loading() || clicked) return;
            clicked = true;
            w->menuItem("mnuSetProductsAmerican")->trigger();
        });
        w->Load();
        // Without this check a signal that never came would leave the click untested.
        QVERIFY(clicked);
        QCOMPARE(sink.log.size(), size_t(0));
        QVERIFY(checked(*w, "mnuSetProductsAmerican") && !checked(*w, "mnuSetProductsStandard"));
        // The version and the marks take the new choice at once, although the open database stays
        // CE.
        QCOMPARE(g.giProductsVersion, int16_t(1));
        // No switch while loading: the load's own connection on the CE database.
        QVERIFY(QString::fromStdString(g.gsDBFile).endsWith("/stgen.db"));
        w->CloseTheProgram();
    }
};

QTEST_MAIN(HiddenItemsTest)
#include "hidden_items_test.moc"
