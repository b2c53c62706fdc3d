#include "rating_window_support.h"

#include <QApplication>
#include <QLineEdit>
#include <QTreeWidget>
#include <QtTest>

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
    if (QTest::currentTestFailed()) return;
    const int rows = ListedRows(w);
    const QString result = computed->text();
    for (const LeftBox& b : boxes) {
        QLineEdit* box = Box(w, b.name);
        QVERIFY2(box && box->isVisible() && box->isEnabled(), b.name);
        QVERIFY2(box->text() == b.shown, qPrintable(QString(b.name) + " shows " + box->text()));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() != box, b.name);
        QVERIFY2(box->text() == b.left, qPrintable(QString(b.name) + " left as " + box->text()));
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
        rate();
        if (QTest::currentTestFailed()) return;
    }
}

}  // namespace windowtest
