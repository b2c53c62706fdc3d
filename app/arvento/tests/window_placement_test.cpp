// A window of the main window opens where the user sees it whole: once fitted to its contents
// it lies inside the main window's area, or, larger than the area, at the area's top left with
// the area showing its top left, whatever the windows opened before it.  A frame that appears
// in a window later, or a change of unit system, makes the window fit again, its captions whole.
// Renderings of the main window are kept under build/screenshots/ for review.
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

#include "frame/program_state.h"
#include "menu_windows.h"
#include "program_windows.h"
#include "rating/rating_window.h"
#include "user_gestures.h"
#include "whole_controls.h"

using frame::g;
using frametest::CutControls;

namespace {

const Screen kScreens[] = {{"1600x1000", 1600, 1000}, {"1024x768", 1024, 768}};

// The windows scaled to a screen of that size, the main window filling it or of the size given.
void FillScreen(frame::FContainer* main, const Screen& screen, QSize mainSize = {}) {
    g.giScreenWidthPx = screen.width;
    g.giScreenHeightPx = screen.height;
    main->resize(mainSize.isValid() ? mainSize : QSize(screen.width, screen.height));
    QCoreApplication::processEvents();
}

// A menu item the user can reach: shown, and in menus that are shown.
bool Offered(const QAction* item) {
    if (!item || !item->isVisible()) return false;
    for (QObject* holder : item->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(holder)) return Offered(menu->menuAction());
    return true;  // an item of the menu bar
}

QString RectText(const QRect& r) {
    return QStringLiteral("%1x%2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

bool LargerThanArea(const QMdiSubWindow* frame) {
    const QSize shown = frame->mdiArea()->viewport()->size();
    return frame->width() > shown.width() || frame->height() > shown.height();
}

// Why a window of the area is not where the user sees it whole; empty when it is: inside the
// visible part of the area, or, larger than that part, at its top left with the area scrolled
// to its top left.
QString OutOfSight(QMdiSubWindow* frame) {
    QCoreApplication::processEvents();  // the area shows or hides its scroll bars
    const QMdiArea* area = frame->mdiArea();
    const QRect shown = area->viewport()->rect();
    const QRect at = frame->geometry();
    const QString where = RectText(at) + " in an area of " + RectText(shown);
    if (LargerThanArea(frame)) {
        if (at.topLeft() != shown.topLeft()) return "larger than the area, " + where;
        const QScrollBar* across = area->horizontalScrollBar();
        const QScrollBar* down = area->verticalScrollBar();
        if (across->value() != across->minimum() || down->value() != down->minimum())
            return QStringLiteral("the area scrolled to (%1, %2)").arg(across->value()).arg(down->value());
        return {};
    }
    return shown.contains(at) ? QString() : where;
}

// Opens the window of `item` after four others of `items`, with no other window open before:
// its frame.
QMdiSubWindow* OpenAfterFourOthers(frame::FContainer* main, const QStringList& items, const QString& item) {
    main->CloseOtherForms("FContainer", {});
    int others = 4;
    for (const QString& other : items) {
        if (others == 0) break;
        if (other == item || !main->OpenMenuWindow(other)) continue;
        QCoreApplication::processEvents();
        --others;
    }
    return FrameOf(main->OpenMenuWindow(item));
}

}  // namespace

class WindowPlacementTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { RegisterProgramWindows(); }

    void menuWindowsOpenInSight_data() {
        QTest::addColumn<bool>("rnd");
        QTest::addColumn<int>("screen");
        QTest::addColumn<QSize>("mainSize");
        for (const bool rnd : {false, true})
            for (int i = 0; i < int(std::size(kScreens)); ++i)
                QTest::newRow((QString(rnd ? "R&D " : "normal ") + kScreens[i].name).toUtf8())
                    << rnd << i << QSize();
        // A main window the user made smaller than the screen: windows larger than its area.
        QTest::newRow("R&D 1024x768, main window 760x560") << true << 1 << QSize(760, 560);
    }
    // Each window the menus offer, opened after four others, in normal and R&D mode.
    void menuWindowsOpenInSight() {
        QFETCH(bool, rnd);
        QFETCH(int, screen);
        QFETCH(QSize, mainSize);
        Program program(rnd, -1, kMainSize);
        if (!program.ready()) QFAIL("the program data is not built");
        frame::FContainer* main = &program.main();
        FillScreen(main, kScreens[screen], mainSize);
        QStringList offered;
        for (const char* item : kMenuWindows)
            if (Offered(main->menuItem(item))) offered << item;
        QVERIFY(offered.size() > 4);
        QCOMPARE(offered.contains("mnuApplicationEvapChk"), rnd);
        QStringList wrong;
        int larger = 0;
        for (const QString& item : offered) {
            QMdiSubWindow* frame = OpenAfterFourOthers(main, offered, item);
            QVERIFY(frame);
            QCOMPARE(main->mdiArea()->subWindowList().size(), 5);
            if (const QString out = OutOfSight(frame); !out.isEmpty()) wrong << item + ": " + out;
            if (LargerThanArea(frame)) ++larger;
            frametest::SaveScreenshot(main, QString("placed_%1_%2x%3_%4")
                                                .arg(rnd ? "rnd" : "normal")
                                                .arg(main->width())
                                                .arg(main->height())
                                                .arg(item));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(Listed(wrong)));
        if (mainSize.isValid()) QVERIFY(larger > 0);
        QVERIFY2(program.sink.boxes().empty(), qPrintable(frametest::BoxTexts(program.sink)));
    }

    void catalogueWindowFitsItsOptionFrame_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("screen");
        for (const char* item : {"mnuApplicationTamselCalculation", "mnuAppEvapTamselCalculation"})
            for (int i = 0; i < int(std::size(kScreens)); ++i)
                QTest::newRow((QString(item) + " " + kScreens[i].name).toUtf8()) << QString(item) << i;
    }
    // "Include old corr. factors" brings up the frame of its two ways; the window fits again, so
    // that every caption shows whole, and stays in sight.
    void catalogueWindowFitsItsOptionFrame() {
        QFETCH(QString, item);
        QFETCH(int, screen);
        Program program(true, -1, kMainSize);
        if (!program.ready()) QFAIL("the program data is not built");
        frame::FContainer* main = &program.main();
        FillScreen(main, kScreens[screen]);
        QStringList items;
        for (const char* other : kMenuWindows) items << other;
        QMdiSubWindow* frame = OpenAfterFourOthers(main, items, item);
        QVERIFY(frame);
        QCOMPARE(main->mdiArea()->subWindowList().size(), 5);
        QWidget* w = frame->widget();
        auto* ways = w->findChild<QGroupBox*>("frmOCFOptions");
        QVERIFY(ways && !ways->isVisible());
        QVERIFY2(CutControls(w).isEmpty(), qPrintable("cut at opening:" + Listed(CutControls(w))));

        auto* include = w->findChild<QRadioButton*>("optInclude");
        QTest::mouseClick(include, Qt::LeftButton);
        QVERIFY(ways->isVisible());
        const QStringList cut = CutControls(w);
        frametest::SaveScreenshot(main,
                                  QString("include_old_factors_%1_%2").arg(item, kScreens[screen].name));
        QVERIFY2(cut.isEmpty(), qPrintable("cut with the frame shown:" + Listed(cut)));
        const QString wrong = OutOfSight(frame);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QVERIFY2(program.sink.boxes().empty(), qPrintable(frametest::BoxTexts(program.sink)));
    }

    // A change of unit system fits the open windows again, as a frame appearing does: the R&D
    // condenser's nominal capacities and unit labels, longer in US units, show whole, and the
    // window stays in sight.
    void unitChangeFitsTheOpenWindows() {
        Program program(true, 0, kMainSize);
        if (!program.ready()) QFAIL("the program data is not built");
        frame::FContainer* main = &program.main();
        FillScreen(main, kScreens[1]);
        QMdiSubWindow* frame = FrameOf(main->OpenMenuWindow("mnuApplicationCondRating"));
        QVERIFY(frame);
        auto* w = qobject_cast<rating::RatingWindow*>(frame->widget());
        QVERIFY(w);
        QVERIFY(frametest::Choose(w, "cboSeries", "QA"));
        auto* ranges = w->findChild<QComboBox*>("cboQRange");
        QVERIFY(ranges && ranges->isVisible() && !ranges->currentText().isEmpty());
        QVERIFY2(CutControls(w).isEmpty(), qPrintable("cut in SI:" + Listed(CutControls(w))));

        main->menuItem("mnuSetUnitsItem_2")->trigger();
        QCOMPARE(g.giUnitSystem, int16_t(2));
        QVERIFY2(ranges->currentText().endsWith("Btu/h"), qPrintable(ranges->currentText()));
        // Every caption, unit label and list item in its font, within the room it has.
        const QStringList cut = CutControls(w);
        frametest::SaveScreenshot(main, "units_us_rnd_condenser");
        QVERIFY2(cut.isEmpty(), qPrintable("cut in US units:" + Listed(cut)));
        const QString wrong = OutOfSight(frame);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QVERIFY2(program.sink.boxes().empty(), qPrintable(frametest::BoxTexts(program.sink)));
    }
};

QTEST_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
