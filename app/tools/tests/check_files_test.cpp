// The check-value files of the condenser, evaporator and heat-pump editors offscreen, in a
// temporary program folder: saves byte for byte, the entries the windows do not show, the
// decimal separators, refusals, reading failures and the factory reset.  The files are decoded by
// the test itself with the shift scheme; expected lines are written by hand from data/checks.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "condenser/check_values.h"
#include "frame/program_state.h"
#include "tool_support.h"
#include "tools/check_value_panel.h"
#include "tools/f_cond_chk.h"
#include "tools/f_evap_chk.h"

using frame::g;
using frametest::LastBox;
using tools::CheckValuePanel;
using tools::FCondChk;
using tools::FEvapChk;
using tooltest::Bytes;
using tooltest::Lines;
using tooltest::ToolProgram;

namespace {

constexpr const char* kCondItem = "mnuApplicationCondChk";
constexpr const char* kEvapItem = "mnuApplicationEvapChk";
// Starts with a space so that it can be appended directly to a caption in the expected texts.
const QString kDegC = QStringLiteral(" (\u00b0C)");

enum App { Condenser, Evaporator, HeatPump };

// The enum value travels as an int because the data tables hold it in an int column; a value that
// is neither Condenser nor Evaporator counts as the heat pump.
const char* FileOf(int app) {
    return app == Condenser ? "cchk.dat" : app == Evaporator ? "echk.dat" : "hchk.dat";
}
const char* FactoryOf(int app) {
    return app == Condenser ? "cchkdef.dat" : app == Evaporator ? "echkdef.dat" : "hchkdef.dat";
}
// Returns the program's live array by reference. Tests that need a snapshot copy it into a vector
// of their own, while a test that assigns through the call changes what the program sees.
std::vector<float>& Memory(int app) {
    return app == Condenser    ? g.gsngCondCheckValues
           : app == Evaporator ? g.gsngEvapCheckValues
                               : g.gsngHPCheckValues;
}

// The window of the application opened from its menu item, its option chosen.
QWidget* Open(ToolProgram& program, int app) {
    if (app == Condenser) return program.open<FCondChk>(kCondItem);
    auto* w = program.open<FEvapChk>(kEvapItem);
    // Evaporator and heat pump share one window, which opens on the evaporator; clicking the
    // second option runs the same switch a user would cause.
    if (w && app == HeatPump) w->findChild<QRadioButton*>("optApp1")->click();
    return w;
}
// k is the number in the box's name, not the entry in the file. The two agree for the evaporator
// and heat pump, but condenser box 3 edits entry 7 and box 10 edits entry 15.
QLineEdit* Box(QWidget* w, int k) {
    return w->findChild<QLineEdit*>(QStringLiteral("Text2%1").arg(k));
}
QLabel* Label(QWidget* w, int k) {
    return w->findChild<QLabel*>(QStringLiteral("Label2%1").arg(k));
}
void Save(QWidget* w) {
    w->findChild<QPushButton*>("cmdSave")->click();
}
void Reset(QWidget* w) {
    w->findChild<QPushButton*>("cmdSetDefaultFixed")->click();
}
// The lines of the working file that differ from the ones given, as "i:line".
QStringList Changed(const std::vector<std::string>& before, const std::vector<std::string>& after) {
    QStringList changed;
    // Running to the longer of the two lists also catches lines added or cut off; a line absent on
    // one side compares as empty text. The index counts from 0, so a changed eighth line reads
    // "7:7,25".
    for (size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
        const std::string a = i < before.size() ? before[i] : "", b = i < after.size() ? after[i] : "";
        if (a != b) changed << QString::fromStdString(std::to_string(i) + ":" + b);
    }
    return changed;
}
// The file removed ("missing"), with line 6 holding no number ("bad") or a value no Single holds
// ("beyond"), or cut to 16 lines ("short").
void Spoil(const std::string& file, const QString& problem) {
    // Works on a working file or a factory copy alike, as the caller names it. The removal returns
    // early because there are no lines left to rewrite.
    if (problem == "missing") {
        std::filesystem::remove(g.gsAppPath + "data/" + file);
        return;
    }
    std::vector<std::string> lines = Lines(file);
    // The semicolon leaves the line without the comma that parts index from number.
    if (problem == "bad") lines[6] = "6;0.5";
    if (problem == "beyond") lines[6] = "6,1e39";
    // Leaves entries 0 to 15, each of them readable, so the failure comes from the missing entries
    // and not from a bad line.
    if (problem == "short") lines.resize(16);
    tooltest::WriteLines(file, lines);
}

}  // namespace

// Qt Test runs the private slots in the order declared and calls the slot with the _data ending to
// fill the table of its namesake. Each test builds its own ToolProgram before it touches files or
// the arrays in g, so that changes made by one test are not the starting point of the next.
class CheckFilesTest : public QObject {
    Q_OBJECT
  private slots:
    void saveWithoutChangesKeepsTheBytes_data();
    void saveWithoutChangesKeepsTheBytes();
    void oneChangedBoxChangesOneLine_data();
    void oneChangedBoxChangesOneLine();
    void condenserLinesOutsideTheBoxes();
    void shortProgramArrayStopsTheSave();
    void commaSeparator();
    void noNumberWritesNothing_data();
    void noNumberWritesNothing();
    void unreadableFileKeepsTheBoxes_data();
    void unreadableFileKeepsTheBoxes();
    void resetFromTheFactoryCopy_data();
    void resetFromTheFactoryCopy();
    void badFactoryCopyChangesNothing_data();
    void badFactoryCopyChangesNothing();
    void evaporatorCaptionsAndHiddenEntries();
    void heatPumpSaveLeavesTheEvaporator();
    void brokenHeatPumpFileKeepsTheEvaporator();
    void nextRatingTakesTheSavedValues();
};

void CheckFilesTest::saveWithoutChangesKeepsTheBytes_data() {
    QTest::addColumn<int>("app");
    QTest::addColumn<bool>("ownTexts");  // values written in forms of their own ("20.0", "2E-05")
    for (bool own : {false, true}) {
        QTest::addRow("cchk.dat%s", own ? ", own texts" : "") << int(Condenser) << own;
        QTest::addRow("echk.dat%s", own ? ", own texts" : "") << int(Evaporator) << own;
        QTest::addRow("hchk.dat%s", own ? ", own texts" : "") << int(HeatPump) << own;
    }
}

void CheckFilesTest::saveWithoutChangesKeepsTheBytes() {
    QFETCH(int, app);
    QFETCH(bool, ownTexts);
    ToolProgram program;
    // QFAIL returns from the test function, so nothing below runs without the program's data.
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    if (ownTexts) {
        // The same values as the program read at its start: shown boxes, hidden ones and entries
        // no box shows.
        std::vector<std::string> lines = Lines(FileOf(app));
        // Other spellings of the values already in memory: 2.0E-05 is 0.00002, and -9.99E2 further
        // down is -999. File and memory therefore still agree as numbers, and a save that
        // formatted the values afresh would show up as changed bytes.
        lines[0] = app == Condenser ? "0,3000.0" : "0,2.0E-05";
        lines[7] = app == Condenser ? "7,+20" : "7,20.00";
        // (Lines 1 to 4 and 9 of cchk.dat are always written "-999".)
        lines[app == Condenser ? 18 : 9] = app == Condenser ? "18,-999.0" : "9,-999.0";
        // Entry 16 is respelled for the condenser alone; the other two files get their own line
        // back unchanged.
        lines[16] = app == Condenser ? "16,3.00" : lines[16];
        lines[19] = "19,-9.99E2";
        tooltest::WriteLines(FileOf(app), lines);
    }
    // Taken after the respelling, so the comparison is with the odd texts and not with the file as
    // it was laid out.
    const std::string before = Bytes(FileOf(app));
    const std::vector<float> memory = Memory(app);
    QWidget* w = Open(program, app);
    QVERIFY(w);
    Save(w);
    QCOMPARE(program.sink.boxes().size(), size_t(0));
    QVERIFY(Bytes(FileOf(app)) == before);
    // Vector equality covers the length as well as the values, so an entry added or dropped by the
    // save would fail too.
    QVERIFY(Memory(app) == memory);
}

// Box and entry are separate columns because the condenser's numbers differ. Fouling boxes show
// the value times 10000: "7.5" typed in condenser box 2 must be stored as 0.00075, in entry 6.
void CheckFilesTest::oneChangedBoxChangesOneLine_data() {
    QTest::addColumn<int>("app");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("line");
    QTest::addColumn<float>("value");
    QTest::newRow("condenser dew temperature") << int(Condenser) << 3 << "25" << 7 << "7,25" << 25.0f;
    QTest::newRow("condenser fouling 2") << int(Condenser) << 1 << "2" << 5 << "5,0.0002" << 0.0002f;
    QTest::newRow("condenser max fouling") << int(Condenser) << 2 << "7.5" << 6 << "6,0.00075" << 0.00075f;
    QTest::newRow("condenser reduction factor") << int(Condenser) << 10 << "0.9" << 15 << "15,0.9" << 0.9f;
    QTest::newRow("evaporator fouling") << int(Evaporator) << 0 << "1" << 0 << "0,0.0001" << 0.0001f;
    QTest::newRow("evaporator superheat") << int(Evaporator) << 16 << "12" << 16 << "16,12" << 12.0f;
    QTest::newRow("heat pump dew maximum") << int(HeatPump) << 11 << "70" << 11 << "11,70" << 70.0f;
}

void CheckFilesTest::oneChangedBoxChangesOneLine() {
    QFETCH(int, app);
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(int, entry);
    QFETCH(QString, line);
    QFETCH(float, value);
    ToolProgram program;
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    const std::vector<std::string> before = Lines(FileOf(app));
    // A copy on purpose: the one expected change is made in it below and the whole array is then
    // compared, so a stray write to a neighbouring entry is noticed.
    std::vector<float> memory = Memory(app);
    QWidget* w = Open(program, app);
    tooltest::Type(Box(w, box), typed);
    Save(w);
    QCOMPARE(program.sink.boxes().size(), size_t(0));
    // The list must hold exactly one item. For the dew temperature it is "7:7,25", where the first
    // 7 is the position in the file and the second is the index written in the line.
    QCOMPARE(Changed(before, Lines(FileOf(app))), QStringList{QStringLiteral("%1:%2").arg(entry).arg(line)});
    memory[static_cast<size_t>(entry)] = value;
    QVERIFY(Memory(app) == memory);
    // The boxes are not read back: the typed text stays.
    QCOMPARE(Box(w, box)->text(), typed);
}

void CheckFilesTest::condenserLinesOutsideTheBoxes() {
    ToolProgram program;
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    // Memory holds values of its own where the file has none to give, and entries past 21.
    std::vector<float>& memory = g.gsngCondCheckValues;
    // The file ends at entry 21, so the two values pushed below become entries 22 and 23 and the
    // save has to lengthen the file.
    QCOMPARE(memory.size(), size_t(22));
    // The 7 marks entries that must not reach the file: their lines are expected as "-999"
    // although memory says otherwise.
    for (size_t i : {1, 2, 3, 4, 9}) memory[i] = 7.0f;
    // Unlike those, entry 16 does go from memory to the file: the factory value is 3, and the line
    // expected below is "16,4.25". Entry 21 is handled alike, with 130 in place of 120.
    memory[16] = 4.25f;
    memory[21] = 130.0f;
    memory.push_back(1.5f);
    memory.push_back(-999.0f);
    auto* w = program.open<FCondChk>(kCondItem);
    // One real edit, so that the save writes a box value and the entries without a box in the same
    // pass; 2 divided by 10000 gives the "5,0.0002" below.
    tooltest::Type(Box(w, 1), "2");
    Save(w);
    const std::vector<std::string> expected = {
        "0,3000",  "1,-999", "2,-999",  "3,-999",  "4,-999",  "5,0.0002", "6,0.0005", "7,20",
        "8,65",    "9,-999", "10,120",  "11,0.8",  "12,0.5",  "13,0.01",  "14,0.01",  "15,1",
        "16,4.25", "17,3.5", "18,-999", "19,-999", "20,-999", "21,130",   "22,1.5",   "23,-999"};
    QCOMPARE(Lines("cchk.dat"), expected);
    QCOMPARE(memory[5], 0.0002f);
    QCOMPARE(memory[1], 7.0f);  // the rating sets these per model; the save leaves them
    QCOMPARE(memory[16], 4.25f);
}

void CheckFilesTest::shortProgramArrayStopsTheSave() {
    ToolProgram program;
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    // Drops entry 21, the last one the file has a line for, so the save runs past the end of the
    // array.
    g.gsngCondCheckValues.resize(21);
    const std::string before = Bytes("cchk.dat");
    auto* w = program.open<FCondChk>(kCondItem);
    tooltest::Type(Box(w, 3), "25");
    Save(w);
    // Error 9 is Visual Basic's "Subscript out of range", here raised under the routine of the
    // Save button.
    QVERIFY(LastBox(program.sink).startsWith("Error 9"));
    QVERIFY(LastBox(program.sink).contains("ROUTINE: cmdSave_Click"));
    QVERIFY(Bytes("cchk.dat") == before);
    // The typed 25 belonged to entry 7. That it still reads 20 shows the failure comes before any
    // box value is taken into memory.
    QCOMPARE(g.gsngCondCheckValues[7], 20.0f);
}

void CheckFilesTest::commaSeparator() {
    ToolProgram program;
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    // Set before the window opens, since the boxes are filled with the separator in force at that
    // moment.
    g.gsDecimalSeparator = ",";
    g.gsOtherSeparator = ".";
    auto* w = program.open<FCondChk>(kCondItem);
    QCOMPARE(Box(w, 6)->text(), QStringLiteral("0,8"));
    // Entry 5 holds 0.00002, which is 0.2 after the factor of 10000, so the comma is checked on a
    // scaled value as well as on a plain one.
    QCOMPARE(Box(w, 1)->text(), QStringLiteral("0,2"));
    tooltest::Type(Box(w, 6), "1,5");
    Save(w);
    // The file keeps the point whatever the user's separator is; the comma belongs to the boxes.
    QCOMPARE(Lines("cchk.dat")[11], std::string("11,1.5"));
    QCOMPARE(g.gsngCondCheckValues[11], 1.5f);
    w->close();
    // Deferred deletions run only when their events are delivered, and the test has no event loop
    // of its own here. Delivering them lets the old window go, so the next open builds a new one
    // from the saved file instead of bringing the old one forward.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = program.open<FCondChk>(kCondItem);
    QCOMPARE(Box(w, 6)->text(), QStringLiteral("1,5"));
}

void CheckFilesTest::noNumberWritesNothing_data() {
    QTest::addColumn<int>("app");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    // Goes through the condenser's boxes 0 to 10, so a box left out of the number check would be
    // found.
    for (int k = 0; k < 11; ++k) QTest::addRow("condenser box %d", k) << int(Condenser) << k << "1x";
    for (int k : {0, 1, 5, 16}) QTest::addRow("evaporator box %d", k) << int(Evaporator) << k << "1x";
    QTest::addRow("heat pump box 14") << int(HeatPump) << 14 << "1x";
    // Beyond a Single, a fouling box (shown x 10000) among them.
    QTest::addRow("condenser box 3, 1E+39") << int(Condenser) << 3 << "1E+39";
    // Divided by 10000 this would be 1E+35, which a Single can hold. The refusal expected here
    // means the typed number itself is checked, not just the scaled result.
    QTest::addRow("condenser box 1, 1E+39") << int(Condenser) << 1 << "1E+39";
    // The lower bound is about -3.4E+38, so this one falls out of range on the negative side.
    QTest::addRow("evaporator box 10, -4E+38") << int(Evaporator) << 10 << "-4E+38";
}

void CheckFilesTest::noNumberWritesNothing() {
    QFETCH(int, app);
    QFETCH(int, box);
    QFETCH(QString, typed);
    ToolProgram program;
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    const std::string before = Bytes(FileOf(app));
    const std::vector<float> memory = Memory(app);
    QWidget* w = Open(program, app);
    // The text is set directly, without key events, so the check under test is the one made by
    // Save.
    Box(w, box)->setText(typed);
    // Counted before the save so that the test measures its own single beep, whatever sounded
    // while the window opened.
    const int beeps = program.sink.beeps();
    Save(w);
    QCOMPARE(program.sink.beeps(), beeps + 1);
    QCOMPARE(program.sink.boxes().size(), size_t(0));
    // Asks the window for its own focus child, which Qt remembers even when the window is not the
    // active one.
    QCOMPARE(w->focusWidget(), static_cast<QWidget*>(Box(w, box)));
    // The whole text is selected, so the user can type over the refused entry at once.
    QCOMPARE(Box(w, box)->selectedText(), typed);
    QVERIFY(Bytes(FileOf(app)) == before);
    QVERIFY(Memory(app) == memory);
}

// The expected routine tells where reading stopped: a missing file fails in the decoding step, a
// bad or short one later, when its lines are turned into values. The heat pump is not in the table
// because its file is read on the option switch, which has a test of its own.
void CheckFilesTest::unreadableFileKeepsTheBoxes_data() {
    QTest::addColumn<int>("app");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("message");
    for (int app : {int(Condenser), int(Evaporator)}) {
        QTest::addRow("%s missing", FileOf(app)) << app << "missing"
                                                 << "ROUTINE: ReadCrptDataFile";
        QTest::addRow("%s bad line", FileOf(app)) << app << "bad"
                                                  << "ROUTINE: ReadCheckValues";
        QTest::addRow("%s beyond a Single", FileOf(app))
            << app << "beyond" << FileOf(app) + QString(", line 7 holds no index and number.");
        QTest::addRow("%s short", FileOf(app)) << app << "short"
                                               << "ROUTINE: ReadCheckValues";
    }
}

void CheckFilesTest::unreadableFileKeepsTheBoxes() {
    QFETCH(int, app);
    QFETCH(QString, problem);
    QFETCH(QString, message);
    ToolProgram program;
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    // Spoiled after the program has started, so memory already holds good values and only the
    // window's own reading meets the damage.
    Spoil(FileOf(app), problem);
    const std::string before = Bytes(FileOf(app));
    const std::vector<float> memory = Memory(app);
    QWidget* w = Open(program, app);
    QVERIFY(w);
    QVERIFY2(LastBox(program.sink).contains(message), qPrintable(LastBox(program.sink)));
    QVERIFY(LastBox(program.sink).startsWith("Error "));
    // Two boxes stand for the rest: after a failed reading they stay empty and are not filled from
    // memory.
    QCOMPARE(Box(w, 0)->text(), QString());
    QCOMPARE(Box(w, 5)->text(), QString());
    // Nothing shown, nothing saved.
    Save(w);
    QVERIFY(Bytes(FileOf(app)) == before);
    QVERIFY(Memory(app) == memory);
}

// Each row names a box and the text it must return to after 33 was typed and saved; box 10 is -30
// for the evaporator but 20 for the heat pump.
void CheckFilesTest::resetFromTheFactoryCopy_data() {
    QTest::addColumn<int>("app");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("shown");  // box text after the reset
    QTest::newRow("condenser") << int(Condenser) << 3 << "20";
    QTest::newRow("evaporator") << int(Evaporator) << 10 << "-30";
    QTest::newRow("heat pump") << int(HeatPump) << 10 << "20";
}

void CheckFilesTest::resetFromTheFactoryCopy() {
    QFETCH(int, app);
    QFETCH(int, box);
    QFETCH(QString, shown);
    ToolProgram program;
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    // The evaporator and heat pump share a window, so each is the natural bystander for the other;
    // the condenser is paired with the heat pump.
    const std::string other = Bytes(app == HeatPump ? "echk.dat" : "hchk.dat");
    const std::vector<float> otherMemory = Memory(app == HeatPump ? Evaporator : HeatPump);
    // The working file and memory differ from the factory copy before the reset.
    Memory(app)[17] = 9.0f;
    QWidget* w = Open(program, app);
    tooltest::Type(Box(w, box), "33");
    Save(w);
    // Guards the test itself: if the file already equalled the factory copy, the comparison after
    // the reset would prove nothing.
    QVERIFY(Bytes(FileOf(app)) != Bytes(FactoryOf(app)));
    Reset(w);
    QCOMPARE(program.sink.boxes().size(), size_t(0));
    QVERIFY(Bytes(FileOf(app)) == Bytes(FactoryOf(app)));
    QCOMPARE(Box(w, box)->text(), shown);
    // Memory holds every entry of the factory copy, read here from data/checks by hand.
    const std::vector<float> factory =
        app == Condenser
            ? std::vector<float>{3000, -999, -999,  -999,  -999, 0.00002f, 0.0005f, 20,   65,   -999, 120,
                                 0.8f, 0.5f, 0.01f, 0.01f, 1,    3,        3.5f,    -999, -999, -999, 120}
        : app == Evaporator
            ? std::vector<float>{0.00002f, 0.0005f, 0.5f, 0.01f, 0.01f, 10, 2,  20,   0.6f, -999,
                                 -30,      15,      2,    -10,   -30,   20, 10, -999, -999, -999}
            : std::vector<float>{0.00002f, 0.0005f, 0.5f, 0.01f, 0.01f, 10,   1,    20,   -999, -999,
                                 20,       65,      2,    120,   25,    -999, -999, -999, -999, -999};
    QVERIFY(Memory(app) == factory);
    // The other application's file and memory are left alone.
    QVERIFY(Bytes(app == HeatPump ? "echk.dat" : "hchk.dat") == other);
    QVERIFY(Memory(app == HeatPump ? Evaporator : HeatPump) == otherMemory);
    // The next save keeps the restored file.
    Save(w);
    QVERIFY(Bytes(FileOf(app)) == Bytes(FactoryOf(app)));
}

// The numbers are Visual Basic's: 53 for a file not found, 13 for a type mismatch, 9 for a
// subscript out of range. The last row also pins the text, which names the file and counts its
// lines from 1.
void CheckFilesTest::badFactoryCopyChangesNothing_data() {
    QTest::addColumn<int>("app");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("message");
    QTest::newRow("condenser, missing") << int(Condenser) << "missing"
                                        << "Error 53";
    QTest::newRow("condenser, bad line") << int(Condenser) << "bad"
                                         << "Error 13";
    QTest::newRow("condenser, short") << int(Condenser) << "short"
                                      << "Error 9";
    QTest::newRow("heat pump, missing") << int(HeatPump) << "missing"
                                        << "Error 53";
    QTest::newRow("evaporator, bad line") << int(Evaporator) << "bad"
                                          << "Error 13";
    QTest::newRow("condenser, beyond a Single") << int(Condenser) << "beyond"
                                                << "Error 13\r\nType mismatch: cchkdef.dat, line 7";
}

void CheckFilesTest::badFactoryCopyChangesNothing() {
    QFETCH(int, app);
    QFETCH(QString, problem);
    QFETCH(QString, message);
    ToolProgram program;
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    // The factory copy is damaged, not the working file, so the window opens normally and the
    // fault appears at the reset.
    Spoil(FactoryOf(app), problem);
    QWidget* w = Open(program, app);
    tooltest::Type(Box(w, 4), "0.02");
    // Saving an edit first makes the working file differ from the factory values, so a reset that
    // stopped halfway would leave a visible trace.
    Save(w);
    // Snapshots are taken after the save, since the saved edit is the state the failed reset must
    // leave behind.
    const std::string before = Bytes(FileOf(app));
    const std::vector<float> memory = Memory(app);
    Reset(w);
    QVERIFY2(LastBox(program.sink).startsWith(message), qPrintable(LastBox(program.sink)));
    QVERIFY(LastBox(program.sink).contains("ROUTINE: cmdSetDefaultFixed_Click"));
    QVERIFY(Bytes(FileOf(app)) == before);
    QVERIFY(Memory(app) == memory);
    // The box keeps the user's value too, so what is shown still matches the file and memory.
    QCOMPARE(Box(w, 4)->text(), QStringLiteral("0.02"));
}

void CheckFilesTest::evaporatorCaptionsAndHiddenEntries() {
    ToolProgram program;
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    // A fouling entry holding -999 is shown all the same.
    std::vector<std::string> lines = Lines("echk.dat");
    // Times 10000 this shows as -9990000, the text expected for box 1 below. In the other entries
    // listed, -999 goes with a hidden box and label.
    lines[1] = "1,-999";
    tooltest::WriteLines("echk.dat", lines);
    auto* w = program.open<FEvapChk>(kEvapItem);
    QCOMPARE(w->windowTitle(), QStringLiteral("Evaporator/HP check values"));
    QCOMPARE(program.open<FEvapChk>(kEvapItem), w);  // one window, brought forward
    QVERIFY(w->findChild<QRadioButton*>("optApp0")->isChecked());
    QVERIFY(w->Evaporator());
    // An empty text doubles as the mark for a hidden box, so a box that is visible but empty
    // cannot be described in these lists.
    struct Shown {
        int box;
        QString caption;
        QString text;  // "" when hidden
    };
    const std::vector<Shown> evaporator = {{0, "Min ext. fouling * 10000 (m2K/W)", "0.2"},
                                           {1, "Max ext. fouling * 10000 (m2K/W)", "-9990000"},
                                           {8, "Factor to set max DTsuph", "0.6"},
                                           {9, "", ""},
                                           {10, "Min dew evap. temperature" + kDegC, "-30"},
                                           {13, "Wall temp. for LT config." + kDegC, "-10"},
                                           {16, "Max superheating DT" + kDegC, "10"},
                                           {17, "", ""},
                                           {19, "", ""}};
    const std::vector<Shown> heatPump = {{0, "Min ext. fouling * 10000 (m2K/W)", "0.2"},
                                         {1, "Max ext. fouling * 10000 (m2K/W)", "5"},
                                         {6, "Min vapor velocity inside tubes (m/s)", "1"},
                                         {8, "", ""},
                                         {10, "Min dew cond. temperature" + kDegC, "20"},
                                         {12, "Max difference Tcdew-wTu" + kDegC, "2"},
                                         {13, "Max inlet vapor temp." + kDegC, "120"},
                                         {14, "Max difference Tcdew-wTi" + kDegC, "25"},
                                         {15, "", ""},
                                         {16, "", ""}};
    // The evaporator comes first because the window opens on it. The loop ends with the heat pump
    // shown, and the key checks further down depend on that.
    for (bool evap : {true, false}) {
        if (!evap) w->findChild<QRadioButton*>("optApp1")->click();
        for (const Shown& s : evap ? evaporator : heatPump) {
            const QString where =
                QStringLiteral("%1 box %2").arg(evap ? "evaporator" : "heat pump").arg(s.box);
            // isVisibleTo asks whether the box would show if the window did, so the answer does
            // not depend on the window being on screen.
            QVERIFY2(Box(w, s.box)->isVisibleTo(w) == !s.text.isEmpty(), qPrintable(where));
            QVERIFY2(Label(w, s.box)->isVisibleTo(w) == !s.text.isEmpty(), qPrintable(where));
            // A hidden entry has no caption or text to compare.
            if (s.text.isEmpty()) continue;
            QCOMPARE(Label(w, s.box)->text(), s.caption);
            QCOMPARE(Box(w, s.box)->text(), s.text);
        }
        // The window's parent is resized to its contents and photographed, once for each option.
        w->parentWidget()->adjustSize();
        frametest::SaveScreenshot(w->parentWidget(),
                                  evap ? "tools_evap_chk_evaporator" : "tools_evap_chk_heat_pump");
    }
    QVERIFY(!w->Evaporator());
    QCOMPARE(program.sink.boxes().size(), size_t(0));
    // Enter and Down move to the next box shown, Up back.
    QApplication::setActiveWindow(&program.main());
    // QApplication::focusWidget is null while no window of the program is active, so the checks
    // below wait for the activation.
    QVERIFY(QTest::qWaitForWindowActive(&program.main()));
    Box(w, 6)->setFocus();
    QTest::keyClick(Box(w, 6), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Box(w, 7)));
    QTest::keyClick(Box(w, 7), Qt::Key_Return);
    // Boxes 8 and 9 are both skipped in one step, and Up from box 10 must skip them again to land
    // on 7.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Box(w, 10)));  // 8 and 9 hidden
    QTest::keyClick(Box(w, 10), Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Box(w, 7)));
    // Enter on a button moves on too, without pressing it.
    const std::string stored = Bytes("hchk.dat");
    auto* save = w->findChild<QPushButton*>("cmdSave");
    save->setFocus();
    QTest::keyClick(save, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(),
             static_cast<QWidget*>(w->findChild<QPushButton*>("cmdSetDefaultFixed")));
    QVERIFY(Bytes("hchk.dat") == stored);
}

void CheckFilesTest::heatPumpSaveLeavesTheEvaporator() {
    ToolProgram program;
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    const std::string evap = Bytes("echk.dat");
    const std::vector<float> evapMemory = g.gsngEvapCheckValues;
    const std::vector<std::string> before = Lines("hchk.dat");
    QWidget* w = Open(program, HeatPump);
    // Box 13 exists under both options with different meanings, which makes it a good probe for
    // values landing in the wrong file: 120 becomes 110 here, while the evaporator's entry 13
    // stays -10.
    tooltest::Type(Box(w, 13), "110");
    Save(w);
    QCOMPARE(Changed(before, Lines("hchk.dat")), QStringList{"13:13,110"});
    QCOMPARE(g.gsngHPCheckValues[13], 110.0f);
    QVERIFY(Bytes("echk.dat") == evap);
    QVERIFY(g.gsngEvapCheckValues == evapMemory);
    // Unsaved edits go with an option switch: the evaporator's values are shown from its file.
    tooltest::Type(Box(w, 13), "99");
    w->findChild<QRadioButton*>("optApp0")->click();
    QCOMPARE(Box(w, 13)->text(), QStringLiteral("-10"));
    // The 99 was never saved, so the file still holds the 110 from the save before the switch.
    QCOMPARE(Lines("hchk.dat")[13], std::string("13,110"));
}

void CheckFilesTest::brokenHeatPumpFileKeepsTheEvaporator() {
    ToolProgram program;
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    std::vector<std::string> lines = Lines("hchk.dat");
    // The index and comma are in order but the number is a word, so the line fails when its value
    // is read.
    lines[12] = "12,two";
    tooltest::WriteLines("hchk.dat", lines);
    // Taken after the damage, so the last check shows that the broken file is neither repaired nor
    // overwritten.
    const std::string heatPump = Bytes("hchk.dat");
    auto* w = program.open<FEvapChk>(kEvapItem);
    w->findChild<QRadioButton*>("optApp1")->click();
    QVERIFY(LastBox(program.sink).contains("ROUTINE: ReadCheckValues"));
    // The option goes back to the evaporator, so the buttons agree with the captions and values
    // still shown.
    QVERIFY(w->findChild<QRadioButton*>("optApp0")->isChecked());
    QVERIFY(!w->findChild<QRadioButton*>("optApp1")->isChecked());
    QVERIFY(w->Evaporator());
    QCOMPARE(Label(w, 10)->text(), "Min dew evap. temperature" + kDegC);
    QCOMPARE(Box(w, 10)->text(), QStringLiteral("-30"));
    const std::vector<std::string> before = Lines("echk.dat");
    // The captions alone would not show where a save goes. An edit saved now must reach the
    // evaporator's file and array.
    tooltest::Type(Box(w, 10), "-25");
    Save(w);
    QCOMPARE(Changed(before, Lines("echk.dat")), QStringList{"10:10,-25"});
    QCOMPARE(g.gsngEvapCheckValues[10], -25.0f);
    QVERIFY(Bytes("hchk.dat") == heatPump);
}

void CheckFilesTest::nextRatingTakesTheSavedValues() {
    ToolProgram program;
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    auto* w = program.open<FCondChk>(kCondItem);
    tooltest::Type(Box(w, 10), "0.9");
    tooltest::Type(Box(w, 2), "6");
    Save(w);
    // Starts at zero so that the expected values below can only have come from the assignment.
    std::vector<float> sngCheckValue(condenser::check::kCondenserSlots, 0.0f);
    std::string message;
    QVERIFY(condenser::AssignCheckValues_C(g.gsngCondCheckValues, sngCheckValue, message));
    QCOMPARE(sngCheckValue[15], 0.9f);
    // Typed as 6 in a fouling box, so 0.0006 reaches the rating in entry 6.
    QCOMPARE(sngCheckValue[6], 0.0006f);
    // Entries 7 and 21 were not edited; they show that the values beside the changed ones are
    // handed over as well.
    QCOMPARE(sngCheckValue[7], 20.0f);
    QCOMPARE(sngCheckValue[21], 120.0f);
}

// Supplies main with an application object for the widgets. The generated file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(CheckFilesTest)
#include "check_files_test.moc"
