// The result-column legend: the condenser rows and note at opening, switching applications, and
// the window the Help menu item opens.
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "frame/f_container.h"
#include "frame/message.h"
#include "frame/module_object.h"
#include "frame/program_state.h"
#include "frame/window_registry.h"
#include "print/f_legend.h"
#include "test_support.h"

// Checks the legend at three levels: a bare FLegend, windows made through the registry entry, and
// child windows of a started main window. Tests that call RegisterPrintWindows take
// "mnuHelpCondLegend" out of the registry again at their end, because the registry outlives a
// single test slot.
class LegendTest : public QObject {
    Q_OBJECT
  private slots:
    void rowsPerApplication();
    void menuItemOpensNewWindows();
    void closeLeavesNoEmptyFrame();
};

namespace {

QLabel* Label(QWidget& w, const QString& name) {
    return w.findChild<QLabel*>(name);
}

// Rows shown: abbreviation and explanation visible and filled.
int ShownRows(QWidget& w) {
    int shown = 0;
    for (int i = 0; i < print::FLegend::kRows; ++i) {
        QLabel* a = Label(w, QString("Label1_%1").arg(i));
        QLabel* b = Label(w, QString("Label2_%1").arg(i));
        // isVisibleTo tells whether the label would show if w did, so the count does not depend on
        // w being on screen. The -1 matches no expected count, so a half-shown row fails the
        // caller's comparison.
        if (a->isVisibleTo(&w) != b->isVisibleTo(&w)) return -1;
        if (!a->isVisibleTo(&w)) continue;
        // The running count doubles as the expected index, so shown rows must run from 0 without a
        // gap. With row 3 hidden and row 4 visible, i is 4 while shown is 3, and the result is -1.
        if (i != shown || a->text().isEmpty() || b->text().isEmpty()) return -1;
        ++shown;
    }
    return shown;
}

}  // namespace

void LegendTest::rowsPerApplication() {
    frametest::ScriptedSink sink;
    print::FLegend w;
    w.show();
    QCOMPARE(ShownRows(w), 12);
    QCOMPARE(Label(w, "Label1_0")->text(), QString("Margin"));
    QCOMPARE(Label(w, "Label1_11")->text(), QString("wWMAX"));
    QCOMPARE(Label(w, "Label2_5")->text(), QString("brine side number of passes"));
    QCOMPARE(Label(w, "Label3")->text(),
             QString("Note: only models with margin between [-1]% and [+75]% are shown"));
    frametest::SaveScreenshot(&w, "legend");
    // All five option buttons must exist, since each lookup is dereferenced, but only optApp0 and
    // optApp1 may be visible.
    for (int i : {0, 1, 2, 3, 4})
        QCOMPARE(w.findChild<QRadioButton*>(QString("optApp%1").arg(i))->isVisibleTo(&w), i < 2);
    struct Case {
        int option;
        QString row4, note;
    };
    // The legend opens with the [+75]% note, so clicking option 1 first forces a real change.
    // Going back to 0 and then to 1 again shows that switching works both ways and more than once.
    for (const Case& c : {Case{1, "CFG", "[+50]%"}, Case{0, "Sext", "[+75]%"}, Case{1, "CFG", "[+50]%"}}) {
        w.findChild<QRadioButton*>(QString("optApp%1").arg(c.option))->click();
        QCOMPARE(ShownRows(w), 12);
        QCOMPARE(Label(w, "Label1_4")->text(), c.row4);
        QVERIFY(Label(w, "Label3")->text().contains(c.note));
    }
    // The loop ends on option 1, so this is that application's last row.
    QCOMPARE(Label(w, "Label2_11")->text(), QString("brine maximum volumetric flow rate"));
    QVERIFY(sink.boxes().empty());
}

void LegendTest::menuItemOpensNewWindows() {
    print::RegisterPrintWindows();
    const frame::WindowEntry* entry = frame::FindWindowEntry("mnuHelpCondLegend");
    QVERIFY(entry);
    QVERIFY(!entry->single);
    // create() hands over a new widget that the caller owns, and the unique_ptrs delete both at
    // the end of the test.
    std::unique_ptr<QWidget> a(entry->create()), b(entry->create());
    QVERIFY(a.get() != b.get());
    QCOMPARE(a->windowTitle(), QString("Results grid header"));
    frame::UnregisterWindow("mnuHelpCondLegend");
}

// Close removes the legend with its frame from the main window and from the Window menu; the other
// legend stays open.
void LegendTest::closeLeavesNoEmptyFrame() {
    frame::RegisterDevelopmentProgramFolder(PROGRAM_DIR);
    frametest::TempProgram program;
    frametest::ScriptedSink sink;
    auto w = frametest::StartMainWindow(program);
    print::RegisterPrintWindows();
    QWidget* first = w->OpenMenuWindow("mnuHelpCondLegend");
    QWidget* second = w->OpenMenuWindow("mnuHelpCondLegend");
    QVERIFY(first && second);
    frametest::SaveScreenshot(w.get(), "legend_in_main_window");
    // The child windows the Window menu lists when it opens.
    auto listed = [&] {
        QMenu* menu = w->findChild<QMenu*>("mnuWin");
        // Emitting the signal stands in for opening the menu, which brings its child window
        // entries up to date before they are read.
        emit menu->aboutToShow();
        QStringList titles;
        for (QAction* a : menu->actions())
            if (a->property("childWindow").toBool()) titles << a->text();
        return titles;
    };
    QCOMPARE(listed(), (QStringList{"&1 Results grid header", "&2 Results grid header"}));
    // QPointer turns null once the widget is destroyed, so the deletion can be checked without
    // touching a dangling pointer.
    QPointer<QWidget> closed(first);
    first->findChild<QPushButton*>("Command1")->click();
    // Deferred deletions wait for an event loop, and none runs at this point. Without this call
    // the closed legend could still exist when the checks below run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closed.isNull());
    QCOMPARE(w->mdiArea()->subWindowList().size(), 1);
    QCOMPARE(w->mdiArea()->subWindowList()[0]->widget(), second);
    // The remaining legend was number 2 and moves up to 1, as the numbers follow the windows still
    // open.
    QCOMPARE(listed(), QStringList{"&1 Results grid header"});
    // Shown on its own (outside the main window), Close closes the window itself.
    print::FLegend alone;
    // This legend lives on the stack, so deleting it on close would free memory that was never
    // allocated on the heap.
    alone.setAttribute(Qt::WA_DeleteOnClose, false);
    alone.show();
    alone.findChild<QPushButton*>("Command1")->click();
    QVERIFY(!alone.isVisible());
    QVERIFY(sink.boxes().empty());
    w->CloseTheProgram();
    frame::UnregisterWindow("mnuHelpCondLegend");
    frame::ManageLogFile("close");
    frame::ResetProgramState();
}

QTEST_MAIN(LegendTest)
#include "legend_test.moc"
