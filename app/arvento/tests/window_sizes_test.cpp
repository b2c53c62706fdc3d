// Every window of the program opens at a size that shows each caption and value whole, on small
// and large screens (the windows scale their fonts to the screen), keeps them whole at its
// minimum size, and tiling never makes a window smaller than that minimum.  A rendering of each
// window at its opening size is kept under build/screenshots/ for review.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

#include "frame/f_container.h"
#include "frame/f_prn_setup.h"
#include "frame/f_save_open.h"
#include "frame/f_startup.h"
#include "frame/printout_header.h"
#include "frame/program_state.h"
#include "frame/window_routines.h"
#include "menu_windows.h"
#include "print/f_print.h"
#include "program_windows.h"
#include "rating/f_other_fluid.h"
#include "rating/rating_window.h"
#include "test_support.h"
#include "user_gestures.h"
#include "whole_controls.h"

using frame::g;
using frametest::BoxTexts;
using frametest::Choose;
using frametest::CutControls;
using frametest::Type;

namespace {

// The windows scale their design and fonts by the screen: smaller, equal, larger.
const Screen kScreens[] = {{"800x600", 800, 600}, {"1024x768", 1024, 768}, {"1920x1080", 1920, 1080}};

}  // namespace

class WindowSizesTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { RegisterProgramWindows(); }

    void menuWindowsWholeAtOpeningAndMinimum_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<int>("screenHeight");
        for (const Screen& s : kScreens)
            for (const char* item : kMenuWindows)
                QTest::newRow((QString(item) + " " + s.name).toUtf8())
                    << QString(item) << int(s.width) << int(s.height);
    }
    void menuWindowsWholeAtOpeningAndMinimum() {
        QFETCH(QString, item);
        QFETCH(int, screenWidth);
        QFETCH(int, screenHeight);
        Program program(true, -1, kMainSize);
        if (!program.ready()) QFAIL("the program data is not built");
        g.giScreenWidthPx = static_cast<int16_t>(screenWidth);
        g.giScreenHeightPx = static_cast<int16_t>(screenHeight);
        QWidget* w = program.main().OpenMenuWindow(item);
        QMdiSubWindow* frame = FrameOf(w);
        QVERIFY(frame);
        const QStringList atOpening = CutControls(w);
        QVERIFY2(atOpening.isEmpty(), qPrintable("cut at opening:" + Listed(atOpening)));
        if (screenWidth == 1024) frametest::SaveScreenshot(frame, "opening_" + item);

        // Its minimum keeps every caption and value whole, and no size below it is taken.
        const QSize minimum = frame->minimumSize();
        QVERIFY(minimum.width() > 100 && minimum.height() > 100);
        QVERIFY(minimum.width() <= frame->width() && minimum.height() <= frame->height());
        frame->resize(10, 10);
        QCOMPARE(frame->size(), minimum);
        const QStringList atMinimum = CutControls(w);
        QVERIFY2(atMinimum.isEmpty(), qPrintable("cut at the minimum size:" + Listed(atMinimum)));
        if (screenWidth == 1024) frametest::SaveScreenshot(frame, "minimum_" + item);
    }

    // A change of units, as a user makes it from the Settings menu, moves no box of a rating window
    // and leaves its frame as wide as it opened: each unit label keeps the room of its widest unit.
    void aChangeOfUnitsMovesNoBox_data() {
        QTest::addColumn<QString>("item");
        for (const char* item :
             {"mnuApplicationCondRating", "mnuApplicationDesupRating", "mnuApplicationEvapRating",
              "mnuApplicationBrinePP", "mnuApplicationCondPP", "mnuApplicationEvapPP"})
            QTest::newRow(item) << QString(item);
    }
    void aChangeOfUnitsMovesNoBox() {
        QFETCH(QString, item);
        Program program(true, -1, kMainSize);
        if (!program.ready()) QFAIL("the program data is not built");
        QWidget* w = program.main().OpenMenuWindow(item);
        QMdiSubWindow* frame = FrameOf(w);
        QVERIFY(frame);
        auto places = [&] {
            QStringList placed;
            for (QWidget* box : w->findChildren<QWidget*>())
                if ((qobject_cast<QLineEdit*>(box) || qobject_cast<QComboBox*>(box)) && box->isVisible())
                    placed << QString("%1 at %2,%3 width %4")
                                  .arg(box->objectName())
                                  .arg(box->mapTo(w, QPoint()).x())
                                  .arg(box->mapTo(w, QPoint()).y())
                                  .arg(box->width());
            return placed;
        };
        // The places once the layouts have answered every pending request and the places stay as
        // they are over three looks 50 ms apart.
        auto settled = [&] {
            QStringList last;
            int unchanged = 0;
            for (int i = 0; i < 100 && unchanged < 3; ++i) {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                QTest::qWait(50);
                const QStringList now = places();
                unchanged = now == last ? unchanged + 1 : 0;
                last = now;
            }
            return last;
        };
        const QStringList before = settled();
        QVERIFY(before.size() > 10);
        const int width = frame->width();
        const int16_t first = g.giUnitSystem;
        // SI, metric-technical, US and SI again, then the other way round.
        for (int system : {0, 1, 2, 0, 2, 1, 0}) {
            if (system == g.giUnitSystem) continue;
            program.main().menuItem(QString("mnuSetUnitsItem_%1").arg(system))->trigger();
            QCOMPARE(g.giUnitSystem, int16_t(system));
            QCOMPARE(settled(), before);
            QCOMPARE(frame->width(), width);
            if (system == 2) frametest::SaveScreenshot(frame, "units_us_" + item);
        }
        program.main().menuItem(QString("mnuSetUnitsItem_%1").arg(first))->trigger();
    }

    // The R&D rating windows hold their R&D boxes within a 1024x768 screen: the condenser and the
    // evaporator (as evaporator and as heat-pump condenser), filled and rated as a user does,
    // fitted to their contents, are no wider than the screen and no taller than the main window's
    // area, with each R&D box shown and every caption whole.
    void rndRatingWindowsFitTheSmallScreen_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("choices");  // list name, item chosen: in pairs
        QTest::addColumn<QStringList>("entries");  // box name, text typed: in pairs
        QTest::addColumn<QStringList>("rndBoxes");
        QTest::newRow("condenser") << "mnuApplicationCondRating"
                                   << QStringList{"cboSeries", "QA", "cboModel", "QA 273-15"}
                                   << QStringList{"txtBrine0", "300", "txtDin", "30", "txtNConnIn", "1"}
                                   << QStringList{"cboFlow",     "cboCorr", "txtRef3",   "chkPhysProp",
                                                  "chkSubc",     "chkSuph", "fraNozzle", "txtDout",
                                                  "txtNConnOut", "cmdSave"};
        QTest::newRow("evaporator") << "mnuApplicationEvapRating"
                                    << QStringList{"cboSeries", "SELBAR-E", "cboRef", "R407C"}
                                    << QStringList{"txtBrine0", "100", "txtBrine3", "12",  "txtBrine4", "7",
                                                   "txtOil0",   "2",   "txtOil1",   "0.05"}
                                    << QStringList{"cboFlow",  "cboCorr", "cboNPref", "cboDPModel",
                                                   "lstICorr", "txtRef6", "fraOil",   "cmdSave"};
        QTest::newRow("heat pump")
            << "mnuApplicationEvapRating"
            << QStringList{"cboApp", "Condenser (Heat Pump)", "cboSeries", "SELBAR-E", "cboRef", "R407C"}
            << QStringList{"txtBrine0", "100",     "txtBrine3", "40",      "txtBrine4",
                           "45",        "txtRef0", "70",        "txtRef2", "50"}
            << QStringList{"cboFlow", "cboCorr", "cboNPref", "cboDPModel", "txtRef6", "cmdSave"};
    }
    void rndRatingWindowsFitTheSmallScreen() {
        QFETCH(QString, item);
        QFETCH(QStringList, choices);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, rndBoxes);
        Program program(true, -1, kMainSize);
        if (!program.ready()) QFAIL("the program data is not built");
        g.giScreenWidthPx = 1024;
        g.giScreenHeightPx = 768;
        program.main().resize(1024, 768);
        auto* w = qobject_cast<rating::RatingWindow*>(program.main().OpenMenuWindow(item));
        QMdiSubWindow* frame = FrameOf(w);
        QVERIFY(frame);
        for (qsizetype i = 0; i + 1 < choices.size(); i += 2)
            QVERIFY2(Choose(w, qPrintable(choices[i]), choices[i + 1]), qPrintable(choices[i + 1]));
        if (auto* nozzles = w->findChild<QCheckBox*>("chkRefNoz")) {
            QVERIFY(nozzles->isEnabled());
            nozzles->click();
        }
        for (qsizetype i = 0; i + 1 < entries.size(); i += 2)
            QVERIFY2(Type(w, qPrintable(entries[i]), entries[i + 1]), qPrintable(entries[i]));
        frametest::Click(w, "cmdCalculate");
        QVERIFY2(w->Calculated(), qPrintable(BoxTexts(program.sink)));
        frame::FitWindowToContents(frame);
        frametest::SaveScreenshot(frame, "rnd_" + QString(QTest::currentDataTag()).replace(' ', '_'));

        for (const QString& name : rndBoxes) {
            auto* box = w->findChild<QWidget*>(name);
            QVERIFY2(box && box->isVisible(), qPrintable(name));
        }
        QVERIFY2(frame->width() <= 1024, qPrintable(QString("%1 px wide").arg(frame->width())));
        const QSize area = program.main().mdiArea()->viewport()->size();
        QVERIFY2(frame->height() <= area.height(),
                 qPrintable(QString("%1 px high in an area of %2").arg(frame->height()).arg(area.height())));
        const QStringList cut = CutControls(w);
        QVERIFY2(cut.isEmpty(), qPrintable("cut:" + Listed(cut)));
    }

    // Tiling many windows in a small main window leaves each at least at its minimum, whole, and
    // side by side (the area scrolls to the ones beyond it).
    void tilingKeepsEveryWindowUsable() {
        Program program(true, -1, kMainSize);
        if (!program.ready()) QFAIL("the program data is not built");
        program.main().resize(1024, 700);
        for (const char* item :
             {"mnuApplicationCondRating", "mnuApplicationCondChk", "mnuApplicationEvapChk",
              "mnuApplicationBrinePP", "mnuApplicationDesupValidation", "mnuApplicationTamselCalculation"})
            QVERIFY(program.main().OpenMenuWindow(item));
        for (const char* tile : {"mnuWinTileHor", "mnuWinTileVer"}) {
            program.main().menuItem(tile)->trigger();
            const QList<QMdiSubWindow*> frames = program.main().mdiArea()->subWindowList();
            for (QMdiSubWindow* frame : frames) {
                QVERIFY(frame->width() >= frame->minimumWidth() && frame->height() >= frame->minimumHeight());
                for (QMdiSubWindow* other : frames)
                    QVERIFY2(other == frame || !other->geometry().intersects(frame->geometry()),
                             qPrintable(frame->windowTitle() + " overlaps " + other->windowTitle()));
                const QStringList cut = CutControls(frame->widget());
                QVERIFY2(cut.isEmpty(),
                         qPrintable(QString(tile) + " " + frame->widget()->objectName() + Listed(cut)));
            }
            frametest::SaveScreenshot(&program.main(), QString("tiled_") + tile);
        }
    }

    // Stretched by a tile over a large main window, the secondary-fluid frame of the condenser
    // and of the evaporator keeps each option's circle beside its caption: no more than the
    // layout's spacing between them, the room a fitted window gives them.
    void tiledOptionsStayBesideTheirCaptions_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("rnd");
        for (const bool rnd : {false, true})
            for (const char* item : {"mnuApplicationCondRating", "mnuApplicationEvapRating"})
                QTest::newRow((QString(item) + (rnd ? " R&D" : "")).toUtf8()) << QString(item) << rnd;
    }
    void tiledOptionsStayBesideTheirCaptions() {
        QFETCH(QString, item);
        QFETCH(bool, rnd);
        Program program(rnd, -1, kMainSize);
        if (!program.ready()) QFAIL("the program data is not built");
        g.giScreenWidthPx = 1024;
        g.giScreenHeightPx = 768;
        program.main().resize(1920, 1080);
        QMdiSubWindow* frame = FrameOf(program.main().OpenMenuWindow(item));
        QVERIFY(frame);
        const int fitted = frame->width();
        program.main().menuItem("mnuWinTileVer")->trigger();
        QVERIFY2(frame->width() > fitted + 300,
                 qPrintable(QString("%1 px, fitted %2").arg(frame->width()).arg(fitted)));
        if (item.contains("Evap") && !rnd) frametest::SaveScreenshot(&program.main(), "tiled_evaporator");

        auto* brine = frame->widget()->findChild<QGroupBox*>("fraBrine");
        QVERIFY(brine);
        auto* grid = qobject_cast<QGridLayout*>(brine->layout());
        QVERIFY(grid);
        const int spacing = grid->horizontalSpacing();
        int options = 0;
        for (QRadioButton* option :
             brine->window()->findChildren<QRadioButton*>(QRegularExpression("^optBrine"))) {
            if (!option->isVisibleTo(brine)) continue;
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(grid->indexOf(option), &row, &column, &rows, &columns);
            QLayoutItem* beside = grid->itemAtPosition(row, column + 1);
            auto* caption = beside ? qobject_cast<QLabel*>(beside->widget()) : nullptr;
            QVERIFY2(caption && !caption->text().isEmpty(), qPrintable(option->objectName()));
            QStyleOptionButton look;
            look.initFrom(option);
            const QRect circle =
                option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &look, option);
            const int circleEnd = option->mapTo(brine, circle.topRight()).x();
            const int captionStart = caption->mapTo(brine, QPoint(0, 0)).x();
            QVERIFY2(captionStart > circleEnd && captionStart - circleEnd <= 2 * spacing + circle.width(),
                     qPrintable(QString("%1: circle ends at %2, \"%3\" starts at %4")
                                    .arg(option->objectName())
                                    .arg(circleEnd)
                                    .arg(caption->text())
                                    .arg(captionStart)));
            ++options;
        }
        QCOMPARE(options, 4);
        const QStringList cut = CutControls(frame->widget());
        QVERIFY2(cut.isEmpty(), qPrintable("cut:" + Listed(cut)));
    }

    // The dialogs, the print dialog and the start-up window, each shown as it opens, and the dialogs
    // at their minimum size.
    void dialogsWholeAtOpening() {
        Program program(true, -1, kMainSize);
        if (!program.ready()) QFAIL("the program data is not built");
        auto check = [](QWidget& dialog, const QString& name) {
            dialog.show();
            const QStringList cut = CutControls(&dialog);
            frametest::SaveScreenshot(&dialog, "opening_" + name);
            QVERIFY2(cut.isEmpty(), qPrintable(name + " cut at opening:" + Listed(cut)));
            dialog.resize(10, 10);
            QVERIFY(dialog.width() > 100 && dialog.height() > 100);
            const QStringList atMinimum = CutControls(&dialog);
            QVERIFY2(atMinimum.isEmpty(), qPrintable(name + " cut at the minimum size:" + Listed(atMinimum)));
            dialog.hide();
        };
        {
            frame::FSetting header(false, &program.main());
            check(header, "FSetting");
        }
        {
            frame::FPrnSetup printers(&program.main());
            check(printers, "FPrnSetup");
        }
        {
            g.gsDialogFolder = program.folder().path() + "data";
            g.gsDialogPattern = "*.dat";
            frame::FSaveOpen files(&program.main());
            check(files, "FSaveOpen");
        }
        {
            rating::FOtherFluid fluid(&program.main());
            fluid.Load();
            check(fluid, "FOtherFluid");
        }
        {
            g.gtPrintResult = {};
            g.gtPrintResult.iApplicationCode = g.giApplicationCode[0];
            print::FPrint dialog(&program.main());
            check(dialog, "FPrint");
        }
        QVERIFY2(program.sink.boxes().empty(), qPrintable(BoxTexts(program.sink)));
        auto* startup = new frame::FStartup();
        startup->setSplashMs(60000);
        startup->Load(program.folder().path());
        const QStringList cut = CutControls(startup);
        frametest::SaveScreenshot(startup, "opening_FStartup");
        QVERIFY2(cut.isEmpty(), qPrintable("FStartup cut at opening:" + Listed(cut)));
        delete startup;
    }
};

QTEST_MAIN(WindowSizesTest)
#include "window_sizes_test.moc"
