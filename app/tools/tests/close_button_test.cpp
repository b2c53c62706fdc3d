// The Close button of every tool window, pressed as a user presses it: the window leaves the main
// window's list of windows with its frame, and the menu item opens one window again.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>
#include <utility>

#include "tool_support.h"

using tooltest::ToolProgram;

class CloseButtonTest : public QObject {
    Q_OBJECT
  private slots:
    void closesTheFrame_data();
    void closesTheFrame();
};

namespace {

// The frames of the main window's windows whose title is `title`.
int FramesTitled(ToolProgram& program, const QString& title) {
    int count = 0;
    for (QMdiSubWindow* s : program.main().mdiArea()->subWindowList())
        count += s->windowTitle() == title || (s->widget() && s->widget()->windowTitle() == title);
    return count;
}

// Lets the closed frames go (they are deleted later).
void LetClosedFramesGo() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

}  // namespace

void CloseButtonTest::closesTheFrame_data() {
    // The tool windows by name and by their menu item.
    const std::pair<const char*, const char*> items[] = {
        {"condenser check values", "mnuApplicationCondChk"},
        {"evaporator check values", "mnuApplicationEvapChk"},
        {"tube side pressure drop", "mnuApplicationCondWDP"},
        {"brine properties", "mnuApplicationBrinePP"},
        {"condenser refrigerant properties", "mnuApplicationCondPP"},
        {"evaporator refrigerant properties", "mnuApplicationEvapPP"},
    };
    QTest::addColumn<QString>("item");
    for (const auto& [name, item] : items) QTest::newRow(name) << QString(item);
}

void CloseButtonTest::closesTheFrame() {
    QFETCH(QString, item);
    ToolProgram program;
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    QMdiArea* area = program.main().mdiArea();
    const qsizetype before = area->subWindowList().size();
    auto* w = program.open<QWidget>(item.toLatin1().constData());
    QVERIFY(w);
    const QString title = w->windowTitle();
    QVERIFY(!title.isEmpty());
    QCOMPARE(area->subWindowList().size(), before + 1);
    QCOMPARE(FramesTitled(program, title), 1);

    frametest::SaveScreenshot(w->parentWidget(),
                              "close_button_" + QString(QTest::currentDataTag()).replace(' ', '_'));
    auto* close = w->findChild<QPushButton*>(QStringLiteral("cmdClose"));
    QVERIFY(close);
    close->click();
    LetClosedFramesGo();
    QCOMPARE(area->subWindowList().size(), before);
    QCOMPARE(FramesTitled(program, title), 0);

    // Opened again: one window with its frame.
    QVERIFY(program.open<QWidget>(item.toLatin1().constData()));
    LetClosedFramesGo();
    QCOMPARE(area->subWindowList().size(), before + 1);
    QCOMPARE(FramesTitled(program, title), 1);
    QCOMPARE(program.sink.boxes().size(), size_t(0));
}

QTEST_MAIN(CloseButtonTest)
#include "close_button_test.moc"
