/*
 * Drives a rating window through real key and mouse events and reads back its result list, its
 * value boxes and the message sink. The checks report through QtTest macros, which only return
 * from the function they stand in, so a caller has to ask QTest::currentTestFailed() before it
 * goes on.
 */
#include "rating_window_support.h"

#include <QApplication>
#include <QLineEdit>
#include <QTreeWidget>
#include <QtTest>
#include <cmath>

namespace windowtest {

int ListedRows(QWidget* w) {
    return w->findChild<QTreeWidget*>("lstResult")->topLevelItemCount();
}

void CheckTabbingThrough(rating::RatingWindow* w, const std::vector<LeftBox>& boxes,
                         const char* computedBox) {
    QLineEdit* computed = Box(w, computedBox);
    QVERIFY(computed);
    auto rate = [w, computed] {
        Click(w, "cmdCalculate");
        QVERIFY2(ListedRows(w) > 0 && !computed->text().isEmpty(), "the inputs do not rate");
    };
    rate();
    // A failed QVERIFY2 inside the lambda leaves only the lambda, so the failure is asked for
    // here.
    if (QTest::currentTestFailed()) return;
    const int rows = ListedRows(w);
    const QString result = computed->text();
    // All boxes are first visited untouched, against the one run rated above.
    for (const LeftBox& b : boxes) {
        QLineEdit* box = Box(w, b.name);
        QVERIFY2(box && box->isVisible() && box->isEnabled(), b.name);
        QVERIFY2(box->text() == b.shown, qPrintable(QString(b.name) + " shows " + box->text()));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() != box, b.name);
        QVERIFY2(box->text() == b.shown, qPrintable(QString(b.name) + " left as " + box->text()));
        QVERIFY2(ListedRows(w) == rows && computed->text() == result && w->Calculated(),
                 qPrintable(QString(b.name) + ": the results went"));
    }
    for (const LeftBox& b : boxes) {
        QLineEdit* box = Box(w, b.name);
        frametest::TypeKeys(box, b.changed);
        QTest::keyClick(box, Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() != box, b.name);
        QVERIFY2(ListedRows(w) == 0 && computed->text().isEmpty() && !w->Calculated(),
                 qPrintable(QString(b.name) + ": the results stayed"));
        // The change has emptied the list, so a new run gives the next box results to lose.
        rate();
        if (QTest::currentTestFailed()) return;
    }
}

bool VisitedAndLeft(QLineEdit* box) {
    // The click lands near the left edge, halfway down the box.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    if (QApplication::focusWidget() != box) return false;
    QTest::keyClick(box, Qt::Key_Tab);
    return QApplication::focusWidget() != box;
}

void VisitAndTab(QLineEdit* box) {
    QVERIFY2(VisitedAndLeft(box), qPrintable(box->objectName() + ": no focus on the click, or kept on Tab"));
}

double ShownNumber(QWidget* w, const char* name) {
    // NAN makes every comparison with a tolerance false, so a missing or unreadable box fails the
    // caller's check.
    double value = NAN;
    QLineEdit* box = Box(w, name);
    if (!box || !frame::ParseLocalNumber(box->text().toStdString(), value)) return NAN;
    return value;
}

void TabAwayUnderABoxAndCalculate(Program& program, rating::RatingWindow* w, const char* name,
                                  const QString& text, QStringList& shown) {
    QVERIFY(frametest::ActivateAgain(&program.main()));
    QLineEdit* box = Box(w, name);
    QVERIFY2(box, name);
    frametest::TypeKeys(box, text);
    QCOMPARE(QApplication::focusWidget(), box);
    // Boxes logged before this index belong to earlier steps and stay out of `shown`.
    const size_t from = program.sink.boxes().size();
    // Focus is taken only during the Tab; boxes that CALCULATE brings up are answered without it.
    program.sink.takesFocus = true;
    QTest::keyClick(box, Qt::Key_Tab);
    program.sink.takesFocus = false;
    QVERIFY(frametest::ActivateAgain(&program.main()));
    QVERIFY2(QApplication::focusWidget() != box, "the Tab did not move the focus on");
    QCOMPARE(box->text(), text);
    Click(w, "cmdCalculate");
    shown = frametest::Messages(program.sink, from);
}

}  // namespace windowtest
