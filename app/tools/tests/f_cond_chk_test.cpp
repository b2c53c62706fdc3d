// The condenser check-value editor's table frames offscreen, on a copy of the sample product
// database: opening from the R&D menu, browsing, Edit/Update/Cancel with the table's refusals,
// Reset default and the keys.  Expected rows come from the test's own SQL.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "condenser/condenser_queries.h"
#include "frame/program_state.h"
#include "tool_support.h"
#include "tools/f_cond_chk.h"

using frametest::Box;
using frametest::Click;
using tools::FCondChk;
using tooltest::Exec;
using tooltest::Rows;
using tooltest::ToolProgram;

namespace {

// Object name of the menu entry: it serves both to check that the entry is shown and to open the
// window through it.
constexpr const char* kItem = "mnuApplicationCondChk";
// The three key columns of C_VELOCITY_RANGE. Sorting the test's own SELECT by them puts its n-th
// row where the frame shows "Rec n".
const QString kVelocityOrder = QStringLiteral("CFG, ID_TUBE, TubeMaterial");

// Looks through the children at any depth by object name. A name that matches nothing gives null,
// and the callers use the result at once, so the names here must follow the form exactly.
QPushButton* Button(QWidget* w, const QString& name) {
    return w->findChild<QPushButton*>(name);
}
QString Status(QWidget* w, int f) {
    return w->findChild<QLabel*>(f == FCondChk::kVelocity ? "lblStatus" : "lblStatus1")->text();
}
// The pressure frame's buttons carry the velocity frame's names with a 1 added: "cmdEdit" + ""
// against "cmdEdit" + "1". The routine names in the error boxes follow the same scheme.
QString Suffix(int f) {
    return f == FCondChk::kVelocity ? QString() : QStringLiteral("1");
}
// Reset default takes its rows from the table of this name with "_DEFAULT" added, so tests build
// both names from here.
QString TableOf(int f) {
    return f == FCondChk::kVelocity ? QStringLiteral("C_VELOCITY_RANGE") : QStringLiteral("C_PMAX");
}
QString OrderOf(int f) {
    return f == FCondChk::kVelocity ? kVelocityOrder : QStringLiteral("SERIES");
}
// Update, Cancel and Edit shown as the state says.
bool Browsing(QWidget* w, int f) {
    // isVisibleTo asks whether a button would show if the window did, so the answer does not
    // depend on the window being on screen. The move buttons are judged by cmdNext alone.
    const QString s = Suffix(f);
    return Button(w, "cmdEdit" + s)->isVisibleTo(w) && !Button(w, "cmdUpdate" + s)->isVisibleTo(w) &&
           !Button(w, "cmdCancel" + s)->isVisibleTo(w) && Button(w, "cmdNext" + s)->isEnabled();
}
// Not the plain negation of Browsing: a frame that has switched some of its buttons and not the
// others fails both checks.
bool InEdit(QWidget* w, int f) {
    const QString s = Suffix(f);
    return !Button(w, "cmdEdit" + s)->isVisibleTo(w) && Button(w, "cmdUpdate" + s)->isVisibleTo(w) &&
           Button(w, "cmdCancel" + s)->isVisibleTo(w) && !Button(w, "cmdNext" + s)->isEnabled();
}

}  // namespace

// Qt Test runs each private slot, and once per row where a slot of the same name ending in _data
// supplies rows. Each run builds its own EditorProgram, and the changes to the tables are made
// through that program's database.
class FCondChkTest : public QObject {
    Q_OBJECT
  private slots:
    void opensOnceFromTheMenu();
    void statusLine_data();
    void statusLine();
    void movesStopAtTheEnds();
    void updateReachesTheRating_data();
    void updateReachesTheRating();
    void cancelShowsTheStoredValue();
    void refusedUpdates_data();
    void refusedUpdates();
    void resetDefault_data();
    void resetDefault();
    void resetDropsTheRowInEdit();
    void failedResetLeavesTheTable_data();
    void failedResetLeavesTheTable();
    void emptyTable();
    void unreadableTableEndsTheLoad();
    void keysFollowTheEditing();
};

// The program on the design limits of the former sample, without EF: the tests walk the rows from
// LUMAR on.
class EditorProgram : public ToolProgram {
  public:
    EditorProgram() {
        // A constructor cannot end the test that called it, so it just stops here; the tests ask
        // ready() again and fail with a message.
        if (!ready()) return;
        // EF sorts before LUMAR and would be Rec 1. It also goes from the factory copy, or Reset
        // default would bring it back and shift the positions.
        Exec("DELETE FROM C_PMAX WHERE SERIES = 'EF'");
        Exec("DELETE FROM C_PMAX_DEFAULT WHERE SERIES = 'EF'");
    }
};

void FCondChkTest::opensOnceFromTheMenu() {
    EditorProgram program;
    // QFAIL records the failure and returns from the slot, so nothing below runs without the
    // databases.
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    QVERIFY(program.main().menuItem(kItem)->isVisible());
    auto* w = program.open<FCondChk>(kItem);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Condenser check values"));
    QVERIFY(Browsing(w, FCondChk::kVelocity));
    QVERIFY(Browsing(w, FCondChk::kPressure));
    // The first rows by their sort order: 1P, tube 1, CU and series LUMAR.
    QCOMPARE(Box(w, "txtFields0")->text(), QStringLiteral("1P"));
    QCOMPARE(Box(w, "txtFields1")->text(), QStringLiteral("1"));
    QCOMPARE(Box(w, "txtFields5")->text(), QStringLiteral("3"));
    QCOMPARE(Box(w, "txtPre0")->text(), QStringLiteral("LUMAR"));
    QCOMPARE(Box(w, "txtPre1")->text(), QStringLiteral("21"));
    QVERIFY(Box(w, "txtFields2")->isReadOnly());
    QCOMPARE(Status(w, FCondChk::kPressure), QStringLiteral("Rec 1"));
    // Leaves the first row on purpose: a window that was built or loaded anew by the second
    // opening would show Rec 1 again.
    Click(w, "cmdNext");
    // A second click brings the same window forward.
    QCOMPARE(program.open<FCondChk>(kItem), w);
    int open = 0;
    // The comparison yields a bool that adds 0 or 1, so other kinds of child window do not count.
    for (QWidget* child : program.main().childWindows()) open += qobject_cast<FCondChk*>(child) != nullptr;
    QCOMPARE(open, 1);
    // The colon is part of the comparison, so a record such as 20 could not pass for 2. The tube's
    // description is left to statusLine.
    QCOMPARE(Status(w, FCondChk::kVelocity).left(6), QStringLiteral("Rec 2:"));
    QCOMPARE(program.sink.boxes().size(), size_t(0));
}

void FCondChkTest::statusLine_data() {
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<QString>("status");
    QTest::newRow("described tube") << QString() << "Rec 1: Low-finned tube 19 fpi - CU - DE=19.05mm";
    // Tube 0 sorts before tube 1 within 1P, so the inserted row becomes Rec 1 and is on show right
    // after opening, without a move.
    QTest::newRow("tube without description")
        << "INSERT INTO C_VELOCITY_RANGE VALUES ('1P', 0, 0.5, 0.9, 2.5, 3.0, 'CU')"
        << "Rec 1: No description found";
}

void FCondChkTest::statusLine() {
    QFETCH(QString, setUp);
    QFETCH(QString, status);
    EditorProgram program;
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    // The row must be in place before the window opens, because the status is read straight after
    // the load.
    if (!setUp.isEmpty()) QVERIFY(Exec(setUp));
    auto* w = program.open<FCondChk>(kItem);
    QCOMPARE(Status(w, FCondChk::kVelocity), status);
}

void FCondChkTest::movesStopAtTheEnds() {
    EditorProgram program;
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    auto* w = program.open<FCondChk>(kItem);
    for (int f : {FCondChk::kVelocity, FCondChk::kPressure}) {
        const QString s = Suffix(f);
        // The count comes from the test's SQL. Positions start at 1, so the last position equals
        // the number of rows.
        const int rows = Rows(TableOf(f), OrderOf(f)).size();
        Click(w, "cmdLast" + s);
        QCOMPARE(w->Table(f).position(), rows);
        // Beeps add up over both passes of the loop, so each pass compares with its own starting
        // count.
        const int beeps = program.sink.beeps();
        Click(w, "cmdNext" + s);
        QCOMPARE(program.sink.beeps(), beeps + 1);
        QCOMPARE(w->Table(f).position(), rows);
        // Only the start is compared because the velocity status goes on with the tube's
        // description, while the pressure status ends after the number.
        QVERIFY(Status(w, f).startsWith(QStringLiteral("Rec %1").arg(rows)));
        Click(w, "cmdFirst" + s);
        Click(w, "cmdPrevious" + s);
        // One beep more than after the refused Next: going to the first row is silent, and
        // Previous from there is the move that beeps.
        QCOMPARE(program.sink.beeps(), beeps + 2);
        QCOMPARE(w->Table(f).position(), 1);
        // A refused move must not leave the frame stuck, so a normal move follows it.
        Click(w, "cmdNext" + s);
        QCOMPARE(w->Table(f).position(), 2);
    }
    // The last velocity row by the sort order: 4P, tube 3, CU.
    Click(w, "cmdLast");
    QCOMPARE(Status(w, FCondChk::kVelocity),
             QStringLiteral("Rec 10: Low-finned tube 26 fpi, grooved inside - CU - DE=12.7mm"));
    // The loop left the pressure frame on position 2. Moving the velocity frame to its last row
    // must not disturb it.
    QCOMPARE(Box(w, "txtPre0")->text(), QStringLiteral("QA"));
}

void FCondChkTest::updateReachesTheRating_data() {
    QTest::addColumn<QString>("separator");
    QTest::newRow("point") << ".";
    QTest::newRow("comma") << ",";
}

void FCondChkTest::updateReachesTheRating() {
    QFETCH(QString, separator);
    EditorProgram program;
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    // Set before the window opens, so that the boxes are filled with this separator: 0.5 shows as
    // "0.5" or as "0,5".
    frametest::UseSeparator(separator.toStdString());
    auto* w = program.open<FCondChk>(kItem);
    QCOMPARE(Box(w, "txtFields2")->text(), "0" + separator + "5");
    Click(w, "cmdEdit");
    QVERIFY(InEdit(w, FCondChk::kVelocity));
    QCOMPARE(Status(w, FCondChk::kVelocity), QStringLiteral("Edit record"));
    QVERIFY(!Box(w, "txtFields4")->isReadOnly());
    // Vmax1 goes from 2.5 to 2.7, which still lies below the row's Vmax2 of 3, so the table's
    // rules accept it.
    tooltest::Type(Box(w, "txtFields4"), "2" + separator + "7");
    Click(w, "cmdUpdate");
    QVERIFY(Browsing(w, FCondChk::kVelocity));
    QVERIFY(Box(w, "txtFields4")->isReadOnly());
    QCOMPARE(Box(w, "txtFields4")->text(), "2" + separator + "7");
    QCOMPARE(Status(w, FCondChk::kVelocity),
             QStringLiteral("Rec 1: Low-finned tube 19 fpi - CU - DE=19.05mm"));
    QCOMPARE(program.sink.boxes().size(), size_t(0));
    // The stored number is the same for both separators: the comma belongs to the box and must not
    // reach the table.
    QCOMPARE(Rows("C_VELOCITY_RANGE", kVelocityOrder).first(), QStringLiteral("1P|1|0.5|0.9|2.7|3|CU"));
    // The rating's velocity limits of that tube: check value 3 is the new Vmax1.
    std::vector<float> cv(26, 0.0f);
    // Reads through the program's own database handle, so it sees what Update has just stored.
    // Notices are dropped, as the limits themselves are checked: Vmin1 0.5 in cv[1], Vmax1 2.7 in
    // cv[3] and Vmax2 3 in cv[4].
    condenser::GetVelocityRange_C(*frame::g.gdbProducts, cv, 1, "1P", "CU", [](const rating::Notice&) {});
    QCOMPARE(cv[1], 0.5f);
    QCOMPARE(cv[3], 2.7f);
    QCOMPARE(cv[4], 3.0f);
    // Update without a change writes nothing and goes back to browsing.
    const QStringList before = Rows("C_PMAX", "SERIES");
    Click(w, "cmdEdit1");
    Click(w, "cmdUpdate1");
    QVERIFY(Browsing(w, FCondChk::kPressure));
    QCOMPARE(Rows("C_PMAX", "SERIES"), before);
}

void FCondChkTest::cancelShowsTheStoredValue() {
    EditorProgram program;
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    auto* w = program.open<FCondChk>(kItem);
    const QStringList before = Rows("C_PMAX", "SERIES");
    // One step from LUMAR to QA, so that Cancel must return to the row in edit and not simply to
    // the first one.
    Click(w, "cmdNext1");
    Click(w, "cmdEdit1");
    tooltest::Type(Box(w, "txtPre1"), "44");
    // Proves that the typed 44 was recorded. Without this, the empty pending list after Cancel
    // would say nothing.
    QCOMPARE(w->Table(FCondChk::kPressure).pending().size(), size_t(1));
    Click(w, "cmdCancel1");
    QVERIFY(Browsing(w, FCondChk::kPressure));
    QCOMPARE(Box(w, "txtPre0")->text(), QStringLiteral("QA"));
    QCOMPARE(Box(w, "txtPre1")->text(), QStringLiteral("30"));
    QCOMPARE(Status(w, FCondChk::kPressure), QStringLiteral("Rec 2"));
    QVERIFY(w->Table(FCondChk::kPressure).pending().empty());
    QCOMPARE(Rows("C_PMAX", "SERIES"), before);
}

void FCondChkTest::refusedUpdates_data() {
    QTest::addColumn<int>("frame");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");  // a part of the box's text
    // The frame column is declared as int and Qt Test checks the type of each value put into it,
    // so the constants are held as int.
    const int v = FCondChk::kVelocity, p = FCondChk::kPressure;
    // Refused by the table's rules inside the transaction, reported by the button's routine.
    QTest::newRow("Vmin1 above Vmax2") << v << 1 << "txtFields2"
                                       << "3.5"
                                       << "ROUTINE: cmdUpdate_Click";
    QTest::newRow("negative pressure") << p << 2 << "txtPre1"
                                       << "-1"
                                       << "ROUTINE: cmdUpdate1_Click";
    // LUMAR is renamed to "qb" while the table holds QB: the refusal shows that a series repeats
    // whatever its letter case.
    QTest::newRow("repeated series") << p << 1 << "txtPre0"
                                     << "qb"
                                     << "ROUTINE: cmdUpdate1_Click";
    // Only CFG changes. The key has three columns, so the row 1P, 1, CU turns into 2P, 1, CU and
    // meets the one already there.
    QTest::newRow("repeated velocity key") << v << 1 << "txtFields0"
                                           << "2P"
                                           << "ROUTINE: cmdUpdate_Click";
    // Refused before the table is asked.
    QTest::newRow("letter") << v << 1 << "txtFields4"
                            << "abc"
                            << "Vmax1 must be a number.";
    QTest::newRow("letter in the pressure") << p << 3 << "txtPre1"
                                            << "x"
                                            << "DESIGNPRESSURE must be a number.";
    QTest::newRow("empty key") << v << 2 << "txtFields0"
                               << ""
                               << "CFG must not be empty.";
    // A single space counts as empty.
    QTest::newRow("empty series") << p << 1 << "txtPre0"
                                  << " "
                                  << "SERIES must not be empty.";
    // 1.5 passes as a number, so this reaches the separate check for whole numbers.
    QTest::newRow("tube not whole") << v << 1 << "txtFields1"
                                    << "1.5"
                                    << "ID_TUBE must be a whole number";
    // The largest signed 16-bit value is 32767; 40000 is whole but lies above it.
    QTest::newRow("tube beyond 16 bits") << v << 1 << "txtFields1"
                                         << "40000"
                                         << "ID_TUBE must be a whole number";
}

void FCondChkTest::refusedUpdates() {
    QFETCH(int, frame);
    QFETCH(int, row);
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, message);
    EditorProgram program;
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    auto* w = program.open<FCondChk>(kItem);
    const QString s = Suffix(frame);
    // Sorted by rowid and not by key, so the snapshot keeps the stored order even if a key were
    // changed by mistake.
    const QStringList before = Rows(TableOf(frame), "rowid");
    // The window opens on row 1, so row - 1 clicks reach the wanted one: two clicks for row 3.
    for (int i = 1; i < row; ++i) Click(w, "cmdNext" + s);
    Click(w, "cmdEdit" + s);
    // setText puts the whole text in at once, the empty one included, without key events that the
    // form could act on.
    Box(w, box)->setText(text);
    Click(w, "cmdUpdate" + s);
    const auto boxes = program.sink.boxes();
    // Exactly one box: a refusal must not be reported a second time on its way out of the
    // transaction.
    QCOMPARE(boxes.size(), size_t(1));
    QCOMPARE(boxes.back().title, QStringLiteral("Warning!"));
    // The message is a part of the text, as the box may say more around it; on failure the full
    // text is printed.
    QVERIFY2(boxes.back().text.contains(message), qPrintable(boxes.back().text));
    QVERIFY(InEdit(w, frame));
    QVERIFY(w->Editing());
    QCOMPARE(Box(w, box)->text(), text);  // still pending
    // Compared here and again after Cancel, so a write by either step would be noticed and could
    // be told apart.
    QCOMPARE(Rows(TableOf(frame), "rowid"), before);
    // Cancel then leaves it as it was.
    Click(w, "cmdCancel" + s);
    QVERIFY(Browsing(w, frame));
    QCOMPARE(w->Table(frame).position(), row);
    QCOMPARE(Rows(TableOf(frame), "rowid"), before);
}

void FCondChkTest::resetDefault_data() {
    QTest::addColumn<int>("frame");
    QTest::addColumn<QString>("change");
    const int v = FCondChk::kVelocity, p = FCondChk::kPressure;
    QTest::newRow("velocity, more rows")
        << v << "INSERT INTO C_VELOCITY_RANGE VALUES ('4P', 5, 0.4, 0.8, 2.0, 2.4, 'CU')";
    QTest::newRow("velocity, fewer rows") << v << "DELETE FROM C_VELOCITY_RANGE WHERE CFG = '4P'";
    // The changed key matters: a reset that merely updated rows with matching keys would leave
    // this row behind and miss the original.
    QTest::newRow("velocity, changed key and value")
        << v << "UPDATE C_VELOCITY_RANGE SET CFG = '1P', Vmax2 = 2.9 WHERE CFG = '2P' AND ID_TUBE = 2";
    QTest::newRow("pressure, more rows") << p << "INSERT INTO C_PMAX VALUES ('ZZ', 10, 100, 60, 0, 0, 0, 0)";
    QTest::newRow("pressure, fewer rows") << p << "DELETE FROM C_PMAX WHERE SERIES IN ('QA', 'VQT')";
    // Changes columns other than the series and the design pressure, so the reset has to restore
    // whole rows and not just those two values.
    QTest::newRow("pressure, changed key and hidden limits")
        << p
        << "UPDATE C_PMAX SET SERIES = 'QX', HIGHPRESSURE = 50, DESIGNTEMP_SHELL = 99 WHERE SERIES = 'QA'";
}

void FCondChkTest::resetDefault() {
    QFETCH(int, frame);
    QFETCH(QString, change);
    EditorProgram program;
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    const QString table = TableOf(frame), order = OrderOf(frame), s = Suffix(frame);
    const QStringList factory = Rows(table + "_DEFAULT", order);
    QVERIFY(Exec(change));
    // Makes sure the change took effect. If the table still equalled its factory copy, a reset
    // that did nothing would pass.
    QVERIFY(Rows(table, order) != factory);
    auto* w = program.open<FCondChk>(kItem);
    Click(w, "cmdLast" + s);
    // Taken before the reset for the clamp below. With 11 rows before and 10 factory rows,
    // position 11 becomes 10; with 8 rows before, position 8 stays.
    const int last = w->Table(frame).position();
    Click(w, "cmdSetDefault" + s);
    QCOMPARE(program.sink.boxes().size(), size_t(0));
    QCOMPARE(Rows(table, order), factory);
    // The row stays by position, clamped to the last one.
    QCOMPARE(w->Table(frame).position(), std::min(last, static_cast<int>(factory.size())));
    QVERIFY(Status(w, frame).startsWith(QStringLiteral("Rec %1").arg(w->Table(frame).position())));
    QVERIFY(Browsing(w, frame));
}

void FCondChkTest::resetDropsTheRowInEdit() {
    EditorProgram program;
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    const QStringList factory = Rows("C_PMAX_DEFAULT", "SERIES");
    // Three different values tell the sources apart: 31 is stored, 44 will be typed and 30 is the
    // factory value, so the 30 in the box later can only come from the reset.
    QVERIFY(Exec("UPDATE C_PMAX SET DESIGNPRESSURE = 31 WHERE SERIES = 'QB'"));
    auto* w = program.open<FCondChk>(kItem);
    // Two steps, from LUMAR over QA to QB, the row changed above.
    Click(w, "cmdNext1");
    Click(w, "cmdNext1");
    Click(w, "cmdEdit1");
    tooltest::Type(Box(w, "txtPre1"), "44");
    // The reset replaces the rows: the change typed into the row that was there goes with it,
    // and the frame stays in edit on the same position.
    Click(w, "cmdSetDefault1");
    QCOMPARE(Rows("C_PMAX", "SERIES"), factory);
    QVERIFY(InEdit(w, FCondChk::kPressure));
    QVERIFY(w->Table(FCondChk::kPressure).pending().empty());
    QCOMPARE(Box(w, "txtPre0")->text(), QStringLiteral("QB"));
    QCOMPARE(Box(w, "txtPre1")->text(), QStringLiteral("30"));
    // With nothing pending, Update just leaves the edit state. Had the 44 survived the reset, it
    // would be written now and the comparison below would fail.
    Click(w, "cmdUpdate1");
    QVERIFY(Browsing(w, FCondChk::kPressure));
    QCOMPARE(Rows("C_PMAX", "SERIES"), factory);
    QCOMPARE(program.sink.boxes().size(), size_t(0));
}

void FCondChkTest::failedResetLeavesTheTable_data() {
    QTest::addColumn<int>("frame");
    QTest::newRow("velocity range") << int(FCondChk::kVelocity);
    QTest::newRow("design pressure") << int(FCondChk::kPressure);
}

void FCondChkTest::failedResetLeavesTheTable() {
    QFETCH(int, frame);
    EditorProgram program;
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    const QString table = TableOf(frame), s = Suffix(frame);
    auto* w = program.open<FCondChk>(kItem);
    // Makes the table differ from what it held at opening. Together with the snapshot taken below,
    // any row a failed reset removed or put back would show.
    QVERIFY(Exec("DELETE FROM " + table + " WHERE rowid = 2"));
    // Takes away the source of the reset after the window has loaded, so the error arises in the
    // button's routine and not while opening.
    QVERIFY(Exec("ALTER TABLE " + table + "_DEFAULT RENAME TO factory_copy_gone"));
    const QStringList before = Rows(table, "rowid");
    Click(w, "cmdSetDefault" + s);
    const auto boxes = program.sink.boxes();
    QCOMPARE(boxes.size(), size_t(1));
    QVERIFY2(boxes.back().text.startsWith("Error "), qPrintable(boxes.back().text));
    // The suffix stands before "_Click", as in cmdSetDefault1_Click, which shows that the right
    // frame's routine reported.
    QVERIFY(boxes.back().text.contains("ROUTINE: cmdSetDefault" + s + "_Click"));
    QCOMPARE(boxes.back().title, QStringLiteral("Warning!"));
    // A reset that had already cleared the table when the factory rows proved unreadable must have
    // undone that to pass here.
    QCOMPARE(Rows(table, "rowid"), before);
}

void FCondChkTest::emptyTable() {
    EditorProgram program;
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    // Both tables are emptied before opening, so the frames load without any row.
    QVERIFY(Exec("DELETE FROM C_PMAX"));
    QVERIFY(Exec("DELETE FROM C_VELOCITY_RANGE"));
    auto* w = program.open<FCondChk>(kItem);
    for (int f : {FCondChk::kVelocity, FCondChk::kPressure}) {
        const QString s = Suffix(f);
        // Positions count from 1, so 0 stands for having no row.
        QCOMPARE(Status(w, f), QStringLiteral("Rec 0"));
        const int beeps = program.sink.beeps();
        for (const char* button : {"cmdFirst", "cmdPrevious", "cmdNext", "cmdLast", "cmdEdit"})
            Click(w, button + s);
        // One beep for each of the five buttons. Edit is among them: with no row there is nothing
        // to change, and the frame must stay in browsing.
        QCOMPARE(program.sink.beeps(), beeps + 5);
        // Browsing also requires cmdNext to be enabled, so an empty table refuses moves by the
        // beep and not by disabling that button.
        QVERIFY(Browsing(w, f));
        QCOMPARE(Status(w, f), QStringLiteral("Rec 0"));
    }
    QCOMPARE(Box(w, "txtFields0")->text(), QString());
    QCOMPARE(Box(w, "txtPre1")->text(), QString());
    QCOMPARE(program.sink.boxes().size(), size_t(0));
}

void FCondChkTest::unreadableTableEndsTheLoad() {
    EditorProgram program;
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    // Renamed before opening, so it is the load that fails, and it fails after the velocity table
    // has been read.
    QVERIFY(Exec("ALTER TABLE C_PMAX RENAME TO pmax_gone"));
    auto* w = program.open<FCondChk>(kItem);
    // The error ends the load but not the opening: the window still exists and shows what was
    // read.
    QVERIFY(w);
    const auto boxes = program.sink.boxes();
    QCOMPARE(boxes.size(), size_t(1));
    QVERIFY(boxes[0].text.startsWith("Error "));
    // The end of the text names both the table and the routine, on lines parted by CR LF.
    QVERIFY(boxes[0].text.endsWith("TABLE: C_PMAX\r\nROUTINE: SetPressureRange"));
    // The velocity table before it is shown; the fixed values after it are not read.
    QCOMPARE(Box(w, "txtFields0")->text(), QStringLiteral("1P"));
    QCOMPARE(Box(w, "txtPre0")->text(), QString());
    QCOMPARE(w->findChild<QLineEdit*>("Text20")->text(), QString());
}

void FCondChkTest::keysFollowTheEditing() {
    EditorProgram program;
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    auto* w = program.open<FCondChk>(kItem);
    QApplication::setActiveWindow(&program.main());
    // Qt reports a focus widget only while one of the program's windows is active, so the focus
    // checks below have to wait for that.
    QVERIFY(QTest::qWaitForWindowActive(&program.main()));
    QLineEdit* tube = Box(w, "txtFields1");
    // Browsing: Down and Up move between the boxes.
    tube->setFocus();
    QTest::keyClick(tube, Qt::Key_Down);
    // The neighbour is taken from where Down leads, not by name. Later Enter, and Down after
    // Cancel, must lead to this same box.
    QWidget* next = QApplication::focusWidget();
    QVERIFY(next != tube);
    QTest::keyClick(next, Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), tube);
    // Editing: the arrows stay in the box; Enter moves on.
    Click(w, "cmdEdit");
    tube->setFocus();
    QTest::keyClick(tube, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), tube);
    QTest::keyClick(tube, Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), tube);
    QTest::keyClick(tube, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), next);
    // A letter in a number box keeps the focus there.
    QLineEdit* vmax = Box(w, "txtFields4");
    vmax->setFocus();
    // The x replaces the whole content, so the box holds a plain letter and not a number with a
    // letter added.
    vmax->selectAll();
    QTest::keyClicks(vmax, "x");
    QTest::keyClick(vmax, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), vmax);
    Click(w, "cmdCancel");
    // Cancel also clears text that Enter would not let go of, and the stored Vmax1 returns.
    QCOMPARE(vmax->text(), QStringLiteral("2.5"));
    // Browsing again: the arrows move again.
    tube->setFocus();
    QTest::keyClick(tube, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), next);
    // Fits the surrounding widget to its content first, so that the screenshot takes in the form
    // at its proper size.
    w->parentWidget()->adjustSize();
    frametest::SaveScreenshot(w->parentWidget(), "tools_cond_chk");
}

// Supplies main with a QApplication and runs the slots. The class is declared in this source file,
// so its moc output has to be included below.
QTEST_MAIN(FCondChkTest)
#include "f_cond_chk_test.moc"
