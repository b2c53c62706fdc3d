// What the tests of the rating windows (condenser, desuperheater, evaporator) share: the program
// they open in, the user's gestures on them, and the tabbing-through check of their value boxes.
#pragma once

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <vector>

#include "frame/number_format.h"
#include "rating/rating_window.h"
#include "test_program.h"
#include "test_support.h"
#include "user_gestures.h"

namespace windowtest {

using frametest::Program;

// The user's gestures of the shared test support, for the tests of the windows the program opens.
using frametest::Box;
using frametest::Choose;
using frametest::Click;
using frametest::Combo;
using frametest::Empty;
using frametest::LastBox;
using frametest::Maximise;
using frametest::Type;

// The rows of a rating window's result list.
int ListedRows(QWidget* w);

// A value box of a rating window left after a run: its name, the text it shows, and a text of
// another value that still rates.
struct LeftBox {
    const char* name;
    QString shown;
    QString changed;
};

// The program's main window made active and the window on the series `series` and its model
// `model` (nullptr: the first model the series lists): false where a step fails.
template <class Window>
bool ActiveOnModel(Program& program, Window* w, const char* series, const char* model) {
    QApplication::setActiveWindow(&program.main());
    return QTest::qWaitForWindowActive(&program.main()) && Choose(w, "cboSeries", series) &&
           Choose(w, "cboModel", model ? QString(model) : Combo(w, "cboModel")->itemText(1));
}

// The window (active, its inputs ready to rate) rates; then tabbing through each box keeps the
// listed results, the computed box's text and the box's own text in the form the window wrote it
// ("200.0" stays, not "200"); typing another value and Tab clear them, and the window rates again
// before the next box.
void CheckTabbingThrough(rating::RatingWindow* w, const std::vector<LeftBox>& boxes, const char* computedBox);

// A user's entry left with Tab while the box the entry check puts up takes the focus, as the
// screen's boxes do: in the window (shown in the program's active main window) the box `name` is
// typed with `text`, Tab pressed in it, each box answered by the sink (OK), the main window made
// active again as the window system does once the box is closed, and CALCULATE clicked.  `shown`
// gets the texts of the boxes shown from the Tab on.
void TabAwayUnderABoxAndCalculate(Program& program, rating::RatingWindow* w, const char* name,
                                  const QString& text, QStringList& shown);

// The number a box of the window shows (NAN when it shows none).
double ShownNumber(QWidget* w, const char* name);

// A click into the box and Tab, nothing typed, as a user visits a box: true when the click gave the
// box the focus and the Tab moved it on.
bool VisitedAndLeft(QLineEdit* box);

// The same visit, a test failure where the box took no focus or kept it.
void VisitAndTab(QLineEdit* box);

// The window `open` gives in `program`, the program's main window active again and the sink's log
// cleared: nullptr where the program is not ready or a step fails.
template <class P, class Open>
rating::RatingWindow* OpenActive(P& program, const Open& open) {
    if (!program.ready()) return nullptr;
    rating::RatingWindow* w = open(program);
    if (!w || !frametest::ActivateAgain(&program.main())) return nullptr;
    program.sink.log.clear();
    return w;
}

// The inputs a window rates hold what its secondary-fluid boxes show (SI units): the inlet and
// outlet temperatures, the fouling factor (shown times 10000) and the flow (m3/h, to the box's last
// digit).
template <class Inputs>
void CheckRatedAsShown(QWidget* w, const Inputs& in) {
    QVERIFY2(std::abs(in.sngBrineTin - ShownNumber(w, "txtBrine3")) < 1e-4,
             qPrintable(QString::number(in.sngBrineTin)));
    QVERIFY2(std::abs(in.sngBrineTout - ShownNumber(w, "txtBrine4")) < 1e-4,
             qPrintable(QString::number(in.sngBrineTout)));
    QVERIFY2(std::abs(in.sngBrineFouling * 1e4 - ShownNumber(w, "txtBrine5")) < 1e-5,
             qPrintable(QString::number(in.sngBrineFouling)));
    QVERIFY2(std::abs(in.sngBrineFlow * 3600 - ShownNumber(w, "txtBrine2")) <= 0.005 + 1e-6,
             qPrintable(QString::number(in.sngBrineFlow * 3600)));
}

// The value a box shows is the value rated: the outlet box typed `outlet`, above 60 C, and left with
// Tab while the hot-outlet fouling advice takes the focus (answered OK), then CALCULATE.  The advice
// was shown first, the fouling box shows the advised 0.65, the window's rated inputs hold what its
// boxes show, and their flow is `flow` (m3/s) to 0.1 %.  `later` gets the boxes shown after the
// advice.
template <class Window>
void CheckOutletLeftUnderTheAdvice(Program& program, Window* w, const QString& outlet, double flow,
                                   QStringList& later) {
    QStringList shown;
    TabAwayUnderABoxAndCalculate(program, w, "txtBrine4", outlet, shown);
    if (QTest::currentTestFailed()) return;
    QVERIFY(!shown.isEmpty());
    QCOMPARE(shown.takeFirst(),
             QString("If the secondary fluid outlet temperature is higher than 60 a fouling "
                     "factor of 0.000065 is suggested!"));
    later = shown;
    QCOMPARE(Box(w, "txtBrine5")->text(), QString("0.65"));
    const auto in = w->ReadInputs();
    CheckRatedAsShown(w, in);
    QVERIFY2(std::abs(in.sngBrineFlow - flow) / flow < 0.001,
             qPrintable(QString("%1 against %2").arg(in.sngBrineFlow).arg(flow)));
}

}  // namespace windowtest
