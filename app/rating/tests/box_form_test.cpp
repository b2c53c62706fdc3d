// The condenser and desuperheater windows' boxes keep the form the window wrote them in while the
// user leaves them untouched, driven offscreen by clicks and keys as a user drives them: a visit to
// a box (a click into it and Tab) or a value typed into another box rewrites no text ("3.00" stays,
// not "3"), and a kept value its box shows rounded keeps its very number through the visit.
#include <QApplication>
#include <QLineEdit>
#include <QtTest>
#include <bit>
#include <cstdint>
#include <functional>
#include <map>

#include "cond_window_support.h"
#include "desup_window_support.h"

using namespace windowtest;

namespace {

using CondProgram = condtest::CondenserProgram;
using frametest::ChooseUnits;
using frametest::kSI;
using frametest::kUS;

// The texts of the window's value boxes a user can visit, by name.
std::map<QString, QString> VisitableTexts(QWidget* w) {
    std::map<QString, QString> texts;
    for (QLineEdit* box : w->findChildren<QLineEdit*>())
        if ((box->objectName().startsWith("txtBrine") || box->objectName().startsWith("txtRef")) &&
            box->isVisible() && box->isEnabled() && !box->isReadOnly() && !box->text().isEmpty())
            texts[box->objectName()] = box->text();
    return texts;
}

struct FormCase {
    const char* name;
    std::function<rating::RatingWindow*(CondProgram&)> open;
    // A box typed with a value its box shows rounded after US and back, the text typed and shown.
    const char* box;
    const char* typed;
    const char* shown;
    std::function<float(rating::RatingWindow*)> kept;  // the value the box keeps
    const char* other;                                 // a box typed into afterwards, and its text
    const char* otherTyped;
};

const FormCase kCases[] = {
    // The default job: water 30 -> 35 C; the inlet 29.404 C shows 29.40 after US and back.
    {"condenser", [](CondProgram& p) -> rating::RatingWindow* { return p.openCondenser(); }, "txtBrine3",
     "29.404", "29.40",
     [](rating::RatingWindow* w) { return static_cast<condenser::FCond*>(w)->Values().msngBrineTin; },
     "txtBrine4", "36"},
    // The default job: water 40 -> 45 C; the outlet 45.004 C shows 45.00 after US and back.
    {"desuperheater", [](CondProgram& p) -> rating::RatingWindow* { return desuptest::OpenDesup(p); },
     "txtBrine4", "45.004", "45.00",
     [](rating::RatingWindow* w) { return static_cast<desuperheater::FDesup*>(w)->Values().sngBrineTout; },
     "txtBrine3", "39"},
};

// The window of the case, opened on its default job in SI, through the visits and the edits.
void CheckFormKept(const FormCase& c) {
    qInfo("The %s window", c.name);
    CondProgram program(true, kSI);
    QVERIFY(program.ready());
    rating::RatingWindow* w = c.open(program);
    QVERIFY(w);
    QVERIFY(frametest::ActivateAgain(&program.main()));

    // Every box the window wrote, visited in turn, keeps its text.
    const std::map<QString, QString> written = VisitableTexts(w);
    QVERIFY(written.size() >= 4);
    for (const auto& [name, text] : written) {
        VisitAndTab(Box(w, qPrintable(name)));
        if (QTest::currentTestFailed()) return;
    }
    QCOMPARE(VisitableTexts(w), written);

    // A kept value shown rounded: the visit leaves the text and the kept number.
    QLineEdit* box = Box(w, c.box);
    QVERIFY(box);
    frametest::TypeKeys(box, c.typed);
    QTest::keyClick(box, Qt::Key_Tab);
    const float kept = c.kept(w);
    QCOMPARE(kept, QString(c.typed).toFloat());
    ChooseUnits(program, kUS);
    ChooseUnits(program, kSI);
    QCOMPARE(box->text(), QString(c.shown));
    const std::map<QString, QString> shown = VisitableTexts(w);
    VisitAndTab(box);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(box->text(), QString(c.shown));
    QCOMPARE(std::bit_cast<uint32_t>(c.kept(w)), std::bit_cast<uint32_t>(kept));

    // A value typed into another box rewrites none of the others.
    QLineEdit* other = Box(w, c.other);
    QVERIFY(other);
    frametest::TypeKeys(other, c.otherTyped);
    QTest::keyClick(other, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != other);
    std::map<QString, QString> after = VisitableTexts(w);
    QCOMPARE(after[c.other], QString(c.otherTyped));
    after.erase(c.other);
    std::map<QString, QString> expected = shown;
    expected.erase(c.other);
    QCOMPARE(after, expected);
    QCOMPARE(std::bit_cast<uint32_t>(c.kept(w)), std::bit_cast<uint32_t>(kept));
    frametest::SaveScreenshot(w->parentWidget(), QString("box_form_") + c.name);
}

}  // namespace

class BoxFormTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { desuperheater::RegisterDesupWindows(); }

    void untouchedBoxesKeepTheirForm() {
        for (const FormCase& c : kCases) {
            CheckFormKept(c);
            if (QTest::currentTestFailed()) return;
        }
    }
};

QTEST_MAIN(BoxFormTest)
#include "box_form_test.moc"
