// Start-up sequence, readers and writers, unit tables, messages and log, scrambled data files,
// printout header: in temporary program folders, in "." and "," locales.
#include <QLocale>
#include <QtTest>
#include <filesystem>

#include "frame/item_reader.h"
#include "frame/message.h"
#include "frame/printout_header.h"
#include "frame/program_state.h"
#include "frame/scrambled_files.h"
#include "frame/startup.h"
#include "test_support.h"

using namespace frame;
using frametest::ScriptedSink;
using frametest::TempProgram;

namespace {

// State left by an earlier test goes first, then the path is set, so that the routines under test
// look for their files in this temporary folder.
void startIn(const TempProgram& program) {
    ResetProgramState();
    SetAppPath(program.path());
}

// The order matters: the first call fills the list of unit systems and the second reads one file
// of unit strings for each entry. With an empty list the second raises error 9.
void readUnitTables(const TempProgram& program) {
    startIn(program);
    GetAvailableUnitSystems();
    SetStringsForUnits();
}

// Tests close the log before calling this, so that the lines written are complete in the file.
std::vector<std::string> logLines(const TempProgram& program) {
    return ReadFileLines(program.file("errlog.csv"));
}

}  // namespace

// Every test works on the global program state g. The usual path is a temporary program folder,
// altered files in it, a sink that records boxes and questions, startIn(), the routine, and then
// checks of g and of what the sink recorded. The sink has to exist before the routine runs, as it
// also supplies the scripted answers.
class StartupTest : public QObject {
    Q_OBJECT
  private slots:
    // The default locale belongs to the whole process, and the locale test changes it. Setting it
    // back before each test keeps the "." separator for the others.
    void init() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { ResetProgramState(); }

    void traceLinesOfTheSequence() {
        TempProgram program;
        ScriptedSink sink;
        sink.strict = true;
        startIn(program);
        // Runs before the session and leaves no line in the log: the first line expected below
        // already belongs to InitSession.
        GetPgmInfo();
        InitSession();
        ManageLogFile("close");
        // The exact order of the steps is the point here. A step added, dropped or moved in
        // InitSession has to be mirrored in this list and in the count of 18 lines further down.
        const std::vector<std::string> expected = {"InitSession,start InitSession",
                                                   "ExePath," + program.path(),
                                                   "InitSession,done GetProductVersion",
                                                   "InitSession,done GetAvailableUnitSystems",
                                                   "InitSession,done GetActualUnitSystem",
                                                   "InitSession,done GetPrintoutLanguage",
                                                   "InitSession,done GetVersionType",
                                                   "InitSession,done GetDecimalSeparator",
                                                   "InitSession,done SetApplicationCode",
                                                   "InitSession,done GetOilHeater",
                                                   "InitSession,done GetFluids",
                                                   "InitSession,done GetCheckValues",
                                                   "InitSession,done SetCalculationParameters_Condenser",
                                                   "InitSession,done SetCalculationParameters_Evaporator",
                                                   "InitSession,done SetCalculationParameters_Desuperheater",
                                                   "InitSession,done SetWarnings",
                                                   "InitSession,done SetStringsForUnits",
                                                   "InitSession,End InitSession"};
        QCOMPARE(logLines(program), expected);
        QVERIFY(program.read("errlog.csv").find("\r\n") != std::string::npos);
        // With a complete data folder the whole sequence runs without a single box or question.
        QCOMPARE(sink.log.size(), size_t(0));
        // What the sequence filled.
        QCOMPARE(g.gtPgmInfo.sPgmName, std::string("ARVENTO"));
        QCOMPARE(g.gtPgmInfo.sPgmVersion, std::string("4.0.2"));
        QCOMPARE(g.giUnitSystem, int16_t(1));
        QCOMPARE(g.gtCondBrines.size(), size_t(2));
        QCOMPARE(g.gtCondBrines[1].sName, std::string("Ethylene glycol"));
        QCOMPARE(g.gtCondBrines[1].iConcType, int16_t(1));
        QCOMPARE(g.gsngCondCheckValues, (std::vector<float>{0.25f, 3, 7}));
        QCOMPARE(g.gsngDesupCalcParameters[0], 0.0f);
        QCOMPARE(g.gsngDesupCalcParameters[1], 1.5f);
        QCOMPARE(g.gsngCondCalcParameters[0], 11000.0f);
        QCOMPARE(g.gsngEvapCalcParameters[0], 3.0f);
        QCOMPARE(g.giApplicationCode[8], int16_t(9));
        QVERIFY(g.gtOilTubeFluids.empty() && g.gtOilShellFluids.empty());
        QVERIFY(g.gboShowApproval && !g.gboAddDrawingDefault && !g.gboRnDVersion && !g.gboOilHeaterEnabled);
        QCOMPARE(g.gsCondCustomerWarnings.size(), size_t(26));
        QCOMPARE(g.gsDesupCustomerWarnings.size(), size_t(7));
        QCOMPARE(g.gsEvapCustomerWarnings.size(), size_t(21));
        QCOMPARE(g.gsCondCustomerWarnings.back(), std::string("W0835"));
        QCOMPARE(g.giPrintoutLanguageIndex, int16_t(0));
        // The table is addressed as (unit system, quantity). Three systems give the columns 0 to
        // 2.
        QCOMPARE(g.gtUnitStrings.lastColumn(), 2);
        QCOMPARE(g.gtUnitStrings.at(2, 1).sLabel, std::string("F"));
        QCOMPARE(g.gtUnitStrings.at(1, 17).sngFactor, 1e5f);
        // A second start leaves only its own lines.
        startIn(program);
        // Opening the log again empties it, so the file holds 18 lines after the second start and
        // not 36.
        InitSession();
        ManageLogFile("close");
        QCOMPARE(logLines(program).size(), size_t(18));
    }

    void releaseFileUnreadableOrShort_data() {
        QTest::addColumn<bool>("missing");
        QTest::newRow("missing") << true;
        QTest::newRow("two lines") << false;
    }
    void releaseFileUnreadableOrShort() {
        QFETCH(bool, missing);
        TempProgram program;
        if (missing)
            program.remove("data/arvento_rel.dat");
        else
            program.writeStream("data/arvento_rel.dat", {"ARVENTO", "4.0.2"}, true);
        // Made after the files are prepared but before GetPgmInfo, whose box it has to catch.
        ScriptedSink sink;
        startIn(program);
        GetPgmInfo();
        QCOMPARE(sink.boxes().size(), size_t(1));
        const BoxRequest box = sink.boxes()[0];
        QCOMPARE(box.icon, BoxIcon::Critical);
        QCOMPARE(box.title, QString("ERROR!"));
        QVERIFY(
            box.text.startsWith(missing ? "Unexpected Error 53 - File not found" : "Unexpected Error 62 - "));
        QVERIFY(box.text.endsWith("\r\nQUERY: GetPgmInfo"));
        // All three fields fall back together. In the two-line case the name and the version could
        // be read, yet they are replaced as well, so a half-read release file leaves no mixture
        // behind.
        QCOMPARE(g.gtPgmInfo.sPgmName, std::string("PGM XXX"));
        QCOMPARE(g.gtPgmInfo.sPgmVersion, std::string("VER XXX"));
        QCOMPARE(g.gtPgmInfo.sPgmDate, std::to_string(QDate::currentDate().year()));
    }

    void checkValueFilesEachOnTheirOwn() {
        TempProgram program;
        program.remove("data/dchk.dat");
        program.writeShift("data/cchk.dat", {"5,1", "7,x", "9,3", "11,y"});
        ScriptedSink sink;
        startIn(program);
        GetCheckValues();
        // The missing file: one box of the reader; its array stays empty, the others are read.
        QCOMPARE(sink.boxes().size(), size_t(2));
        QCOMPARE(sink.boxes()[0].text, QString("Error 53\r\nFile not found\r\nROUTINE: ReadCrptDataFile"));
        QCOMPARE(sink.boxes()[0].icon, BoxIcon::Critical);
        QVERIFY(g.gsngDesupCheckValues.empty());
        // Positions give the elements; a value that is no number stays 0, one box names the file.
        QCOMPARE(g.gsngCondCheckValues, (std::vector<float>{1, 0, 3, 0}));
        QCOMPARE(sink.boxes()[1].icon, BoxIcon::Information);
        QVERIFY(sink.boxes()[1].text.contains("cchk.dat, line 2"));
        QVERIFY(sink.boxes()[1].text.endsWith("ROUTINE: GetCheckValues"));
        // The two remaining files are read as usual after the failures in the files before them.
        QCOMPARE(g.gsngEvapCheckValues.size(), size_t(2));
        QCOMPARE(g.gsngHPCheckValues.size(), size_t(1));
    }

    // A value a Single cannot hold (beyond 3.40282357E+38, half a step above the largest Single
    // 3.40282347E+38) is no number: never infinity in the program's arrays and tables.
    void numbersBeyondTheSingleRange() {
        {  // check values: the element stays 0 and one box names the file and its first such line
            TempProgram program;
            // Just above the limit of 3.40282357E+38, so the value would round to infinity and is
            // refused.
            program.writeShift("data/dchk.dat", {"0,3.4028236E+38", "1,1"});
            program.writeShift("data/cchk.dat", {"0,1e39", "1,3.4028235E+38", "2,-1E+39", "3,2.5"});
            ScriptedSink sink;
            startIn(program);
            GetCheckValues();
            QCOMPARE(g.gsngDesupCheckValues, (std::vector<float>{0, 1}));
            QCOMPARE(g.gsngCondCheckValues, (std::vector<float>{0, 3.40282347e38f, 0, 2.5f}));
            QCOMPARE(sink.boxes().size(), size_t(2));
            QVERIFY(sink.boxes()[0].text.contains("dchk.dat, line 1 holds no number"));
            QVERIFY(sink.boxes()[1].text.startsWith(
                "Error 13\r\nType mismatch: cchk.dat, line 1 holds no number"));
            QVERIFY(sink.boxes()[1].text.endsWith("ROUTINE: GetCheckValues"));
        }
        {  // a fluid list: the line is no entry and ends the file, as any line without a number
            TempProgram program;
            // The bad second line ends the reading. R404A is well formed but is never reached,
            // which leaves one refrigerant.
            program.writeShift("data/r_con.dat", {"R134a,134,0,0,0", "R22,1e39,0,0,0", "R404A,404,0,0,0"});
            ScriptedSink sink;
            startIn(program);
            GetFluids();
            QCOMPARE(g.gtCondRefrigerants.size(), size_t(1));
            QCOMPARE(sink.boxes().size(), size_t(1));
            QCOMPARE(sink.boxes()[0].text, QString("Err 13\r\nType mismatch\r\nROUTINE: ReadFluids"));
        }
        {  // a unit factor: the unit reader's message, the table as far as it was filled
            TempProgram program;
            std::string text = program.read("data/SI.dat");
            // The nine characters found here are the record's number, label and factor with their
            // commas. Replacing exactly nine changes the factor and leaves the format behind it in
            // place.
            const size_t at = text.find("5,\"u5\",1,");
            QVERIFY(at != std::string::npos);
            text.replace(at, 9, "5,\"u5\",1e39,");
            program.write("data/SI.dat", text);
            ScriptedSink sink;
            readUnitTables(program);
            QCOMPARE(sink.boxes().size(), size_t(1));
            QCOMPARE(sink.boxes()[0].text,
                     QString("Error 13\r\nType mismatch\r\nROUTINE: SetStringsForUnits"));
            // Reading stops at the bad factor: quantity 4 is complete, quantity 5 has the factor
            // 0, and the next unit system is not started. A file that ends too early behaves
            // differently, see the Metric.dat case in unitTables.
            QCOMPARE(g.gtUnitStrings.at(0, 4).sLabel, std::string("u4"));
            QCOMPARE(g.gtUnitStrings.at(0, 5).sngFactor, 0.0f);
            QCOMPARE(g.gtUnitStrings.at(1, 1).sLabel, std::string());
        }
    }

    void numbersReadTheSameInBothLocales_data() {
        QTest::addColumn<QString>("locale");
        QTest::newRow("point") << "C";
        QTest::newRow("comma") << "de_DE";
    }
    void numbersReadTheSameInBothLocales() {
        QFETCH(QString, locale);
        // Replaces the locale set by init(). It must come before GetDecimalSeparator(), which
        // takes its answer from the default locale.
        QLocale::setDefault(QLocale(locale));
        TempProgram program;
        ScriptedSink sink;
        startIn(program);
        GetDecimalSeparator();
        QCOMPARE(g.gsDecimalSeparator, std::string(locale == "C" ? "." : ","));
        QCOMPARE(g.gsOtherSeparator, std::string(locale == "C" ? "," : "."));
        GetFluids();
        GetCheckValues();
        // The data files write their numbers with a point. In the comma locale 0.5 must still be
        // read as 0.5, without a box and without the fraction getting lost.
        QCOMPARE(g.gtCondBrines[1].sngConcMax, 0.5f);
        QCOMPARE(g.gsngCondCheckValues[0], 0.25f);
        QCOMPARE(sink.log.size(), size_t(0));
    }

    void fluidLists() {
        TempProgram program;
        program.remove("data/b_eva.dat");
        // The first list breaks on a field that is no number, which is error 13. R404A after it is
        // not read.
        program.writeShift("data/r_con.dat", {"R134a,134,0,0,0", "R22,22,0,abc,0", "R404A,404,0,0,0"});
        // The first line has three fields instead of five, which is error 9. As it is the first
        // line, the list stays empty although the second line is good.
        program.writeShift("data/r_eva.dat", {"R134a,134,0", "R22,22,0,0,0"});
        ScriptedSink sink;
        startIn(program);
        GetFluids();
        // An unreadable line is dropped whole and ends the file; the missing file says nothing.
        QCOMPARE(g.gtCondRefrigerants.size(), size_t(1));
        QVERIFY(g.gtEvapRefrigerants.empty());
        // A missing fluid list is silent, unlike a missing check value file. The two boxes below
        // come from the two damaged lists alone.
        QVERIFY(g.gtEvapBrines.empty());
        QCOMPARE(g.gtDesupBrines.size(), size_t(1));
        QCOMPARE(sink.boxes().size(), size_t(2));
        QCOMPARE(sink.boxes()[0].text, QString("Err 13\r\nType mismatch\r\nROUTINE: ReadFluids"));
        QCOMPARE(sink.boxes()[1].text, QString("Err 9\r\nSubscript out of range\r\nROUTINE: ReadFluidsEvap"));
    }

    void printoutLanguageIndex_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("index");
        QTest::newRow("second") << "\"English\",\"steng.txt\"\r\n\"Deutsch\",\"stger.txt\"\r\n" << 0;
        // Without a match the index ends on the last entry: three entries give 2, two entries give
        // 1 and an empty list gives -1. The comparison respects case, so STENG.TXT is no match for
        // steng.txt.
        QTest::newRow("none matches") << "\"A\",\"a.txt\"\r\n\"B\",\"b.txt\"\r\n\"C\",\"c.txt\"\r\n" << 2;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("case differs") << "\"English\",\"STENG.TXT\"\r\n\"It\",\"stita.txt\"\r\n" << 1;
    }
    void printoutLanguageIndex() {
        QFETCH(QString, list);
        QFETCH(int, index);
        TempProgram program;
        program.write("language/stprnlan.txt", list.toStdString());
        ScriptedSink sink;
        sink.strict = true;
        startIn(program);
        GetPrintoutLanguage();
        QCOMPARE(g.gsPrintoutLanguageFile, std::string("steng.txt"));
        QCOMPARE(int(g.giPrintoutLanguageIndex), index);
        // Neither an empty list nor one without a match is an error, so nothing is shown.
        QCOMPARE(sink.log.size(), size_t(0));
    }

    void oilHeaterSwitch_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("code word") << "61verdol3852" << true;
        QTest::newRow("other case") << "61VERDOL3852" << false;
        QTest::newRow("no file") << "" << false;
    }
    void oilHeaterSwitch() {
        QFETCH(QString, word);
        QFETCH(bool, enabled);
        TempProgram program;
        // An empty word stands for the case without a file, which must leave the heater off and
        // show nothing.
        if (!word.isEmpty()) program.writeShift("data/OH.dat", {word.toStdString()});
        ScriptedSink sink;
        startIn(program);
        GetOilHeater();
        QCOMPARE(g.gboOilHeaterEnabled, enabled);
        QCOMPARE(sink.log.size(), size_t(0));
    }

    void rndQuestion_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("rnd");
        QTest::addColumn<int>("boxes");
        // The answer is read as a truth value: a number other than 0 or the word True switches the
        // version on.
        QTest::newRow("2 switches it on") << "TESTWORD" << QString("2") << true << 0;
        QTest::newRow("0 leaves it off") << "TESTWORD" << QString("0") << false << 0;
        QTest::newRow("True") << "TESTWORD" << QString("True") << true << 0;
        // A null string stands for the cancelled question. It gives no truth value, so the version
        // stays off and the routine reports an error.
        QTest::newRow("cancel") << "TESTWORD" << QString() << false << 1;
        QTest::newRow("other word") << "TESTWORd" << QString() << false << 0;
    }
    void rndQuestion() {
        QFETCH(QString, word);
        QFETCH(QString, answer);
        QFETCH(bool, rnd);
        QFETCH(int, boxes);
        TempProgram program;
        program.writeStream("data/arvento_rd.dat", {word.toStdString()}, false);
        ScriptedSink sink;
        sink.inputAnswers.push_back(answer);
        startIn(program);
        GetVersionType();
        QCOMPARE(g.gboRnDVersion, rnd);
        QCOMPARE(int(sink.boxes().size()), boxes);
        if (boxes) QVERIFY(sink.boxes()[0].text.endsWith("ROUTINE: GetVersionType"));
        // The question appears when the stored word matches exactly. The last row differs in the
        // case of one letter and must not be asked at all.
        const bool asked = word == TempProgram::kRndWord;
        // An empty log counts as not asked. Looking at entry 0 also proves that the question comes
        // before the error box in the cancelled case.
        QCOMPARE(sink.log.empty() ? false : sink.log[0].kind == frametest::Recorded::Input, asked);
        if (asked) QCOMPARE(sink.log[0].box.title, QString("Choose version"));
    }

    void settingsFilesReadAndWritten() {
        TempProgram program;
        // One file holds no number and the other is gone, so both ways of failing are covered by
        // the two readers.
        program.write("data/pver.dat", "x\r\n");
        program.remove("data/smu.dat");
        ScriptedSink sink;
        startIn(program);
        // Values other than 0 are set first, otherwise the fall back to 0 checked below would
        // prove nothing.
        g.giProductsVersion = 1;
        g.giUnitSystem = 2;
        GetProductVersion();
        GetSystemOfUnits();
        QCOMPARE(g.giProductsVersion, int16_t(0));
        QCOMPARE(g.giUnitSystem, int16_t(0));
        QCOMPARE(sink.boxes().size(), size_t(2));
        QVERIFY(sink.boxes()[0].text.endsWith("ROUTINE: GetProductVersion"));
        QVERIFY(sink.boxes()[1].text.startsWith("Error 53"));
        g.giProductsVersion = 1;
        g.giUnitSystem = 2;
        SaveProductVersion();
        SaveUnitSystem();
        QCOMPARE(program.read("data/pver.dat"), std::string("1\r\n"));
        QCOMPARE(program.read("data/smu.dat"), std::string("2\r\n"));
        // Blanks around the number are ignored, and the value is taken as it stands.
        program.write("data/smu.dat", "  7  \r\n");
        GetSystemOfUnits();
        QCOMPARE(g.giUnitSystem, int16_t(7));
    }

    void unitTables() {
        {  // 40 records: quantities 40 to 46 stay empty without a message
            TempProgram program;
            std::string text = program.read("data/SI.dat");
            size_t cut = 0;
            // Moves behind the 40th line end, which keeps the records 0 to 39. A file that ends
            // between two records is no error, and the quantities after it stay empty.
            for (int i = 0; i < 40; ++i) cut = text.find('\n', cut) + 1;
            program.write("data/SI.dat", text.substr(0, cut));
            ScriptedSink sink;
            readUnitTables(program);
            QCOMPARE(sink.log.size(), size_t(0));
            QCOMPARE(g.gtUnitSystems.size(), size_t(3));
            QCOMPARE(g.gtUnitSystems[2].iCode, int16_t(2));
            QCOMPARE(g.gtUnitStrings.at(0, 39).sLabel, std::string("u39"));
            QCOMPARE(g.gtUnitStrings.at(0, 40).sLabel, std::string());
            QCOMPARE(g.gtUnitStrings.at(0, 46).sngFactor, 0.0f);
            QCOMPARE(g.gtUnitStrings.at(1, 46).sLabel, std::string("u46"));
        }
        {  // the last record holds two items: one error-62 box, the label kept, later files read
            TempProgram program;
            std::string text = program.read("data/Metric.dat");
            // The end of the file now falls inside a record: the label is there, the factor is
            // not. That raises error 62, where an end between records raises nothing.
            text = text.substr(0, text.rfind("46,")) + "46,\"last\"\r\n";
            program.write("data/Metric.dat", text);
            ScriptedSink sink;
            readUnitTables(program);
            QCOMPARE(sink.boxes().size(), size_t(1));
            QCOMPARE(sink.boxes()[0].text,
                     QString("File Metric.dat: error 62\r\nROUTINE: SetStringsForUnits"));
            QCOMPARE(g.gtUnitStrings.at(1, 46).sLabel, std::string("last"));
            QCOMPARE(g.gtUnitStrings.at(1, 46).sngFactor, 0.0f);
            // The third system is filled although the file before it ended early, so this error
            // costs one record and not the rest of the table.
            QCOMPARE(g.gtUnitStrings.at(2, 1).sLabel, std::string("F"));
        }
        {  // a record of three items shifts the rest of that column
            TempProgram program;
            std::string text = program.read("data/SI.dat");
            const size_t at = text.find("5,\"u5\",1,\"0.00\"");
            // Items are read one after another without regard to line ends. The format of quantity
            // 5 therefore takes the next item, the "6" that starts the following record, and from
            // there each value is one place off: "u6" is taken for the number and "1" for the
            // label.
            text.replace(at, 15, "5,\"u5\",1");
            program.write("data/SI.dat", text);
            ScriptedSink sink;
            readUnitTables(program);
            QCOMPARE(g.gtUnitStrings.at(0, 5).sFormat, std::string("6"));
            QCOMPARE(g.gtUnitStrings.at(0, 6).sLabel, std::string("1"));
        }
        {  // missing dll.dat: error 53, nothing filled
            TempProgram program;
            // This file is needed before any unit file is used, so its absence leaves even the
            // first column empty.
            program.remove("data/dll.dat");
            ScriptedSink sink;
            readUnitTables(program);
            QCOMPARE(sink.boxes().size(), size_t(1));
            QCOMPARE(sink.boxes()[0].text,
                     QString("Error 53\r\nFile not found\r\nROUTINE: SetStringsForUnits"));
            QCOMPARE(g.gtUnitStrings.at(0, 1).sLabel, std::string());
        }
        {  // empty list of unit systems: error 9 of SetStringsForUnits
            TempProgram program;
            // An empty list file is accepted by GetAvailableUnitSystems without a box. The error
            // comes from the second routine, which finds no system to work on.
            program.write("data/UnitSystems.dat", "");
            ScriptedSink sink;
            readUnitTables(program);
            QVERIFY(g.gtUnitSystems.empty());
            QCOMPARE(sink.boxes().size(), size_t(1));
            QCOMPARE(sink.boxes()[0].text,
                     QString("Error 9\r\nSubscript out of range\r\nROUTINE: SetStringsForUnits"));
        }
    }

    void messageRoutine() {
        ScriptedSink sink;
        // Kind 1 is a critical box with an OK button, 0 an information box and 2 a question. Empty
        // parts add no line to the text, so here the query follows the message directly.
        QCOMPARE(ShowMessage(1, "Failed", "T", {}, {}, "C_GetModels"), int16_t(1));
        QCOMPARE(sink.boxes()[0].text, QString("Failed\r\nQUERY: C_GetModels"));
        QCOMPARE(sink.boxes()[0].icon, BoxIcon::Critical);
        QCOMPARE(sink.boxes()[0].buttons, BoxButtons::Ok);
        ShowMessage(0, "Error 5\r\nWhy", "Warning!", "MDIForm", "C_Models", "Q", "Load");
        // With all parts given the order is fixed: form, table, query, routine, each on its own
        // line.
        QCOMPARE(sink.boxes()[1].text,
                 QString("Error 5\r\nWhy\r\nFORM: MDIForm\r\nTABLE: C_Models\r\nQUERY: Q\r\nROUTINE: Load"));
        QCOMPARE(sink.boxes()[1].icon, BoxIcon::Information);
        // The answer is queued before the call, since the sink hands it out while the box is being
        // shown.
        sink.boxAnswers.push_back(answer::No);
        QCOMPARE(ShowMessage(2, "?", "T"), int16_t(answer::No));
        QCOMPARE(sink.boxes()[2].buttons, BoxButtons::YesNoCancel);
        // 53 and 76 follow "ME" directly, while 9 and 62 get a 0 in between. The 0 is thus a
        // prefix and no padding to a width, or 62 would give ME62.
        QCOMPARE(GetFileErrorCode(53), std::string("ME53"));
        QCOMPARE(GetFileErrorCode(76), std::string("ME76"));
        QCOMPARE(GetFileErrorCode(9), std::string("ME09"));
        QCOMPARE(GetFileErrorCode(62), std::string("ME062"));
    }

    void logFile() {
        TempProgram program;
        startIn(program);
        ManageLogFile("Open");
        // The text is written without quoting, so its comma simply adds another column to the
        // line.
        WriteLog("a", "b,c");
        ManageLogFile("shut");  // nothing
        WriteLog("d", "e");
        ManageLogFile("CLOSE");
        WriteLog("f", "g");  // no log open: skipped
        QCOMPARE(program.read("errlog.csv"), std::string("a,b,c\r\nd,e\r\n"));
        // Opening starts the file anew. Closing it at once shows that the earlier lines are gone.
        ManageLogFile("OPEN");
        ManageLogFile("close");
        QCOMPARE(program.read("errlog.csv"), std::string());
        // A folder where the log cannot be created: the sequence goes on.
        ResetProgramState();
        // The log cannot be created in a folder that does not exist, and the data files are
        // missing there as well. The sink made below takes the boxes this causes.
        SetAppPath(program.path() + "no such folder");
        ScriptedSink sink;
        InitSession();
        QVERIFY(!g.logFile.is_open());
        // The warnings are set near the end of the sequence, so a filled list shows that
        // InitSession ran on past the failures.
        QCOMPARE(g.gsCondCustomerWarnings.size(), size_t(26));
    }

    void shiftSchemeRoutines() {
        TempProgram program;
        ScriptedSink sink;
        startIn(program);
        bool failed = false;
        const std::vector<std::string> lines = {"R134a,134,0,0,0", "a b,c"};
        // The flag is the way the routine reports success or failure to its caller. It is followed
        // by a read of the same file, as the two must be exact opposites, blanks and commas
        // included.
        WriteCrptDataFile(program.file("data/x.dat"), lines, failed);
        QVERIFY(!failed);
        std::vector<std::string> back;
        ReadCrptDataFile(program.file("data/x.dat"), back, failed);
        QVERIFY(!failed);
        QCOMPARE(back, lines);
        const std::string stored = program.read("data/x.dat");
        // Two lines of data give three stored lines. The extra one closes the file, and the reader
        // needs it: without it the reading runs past the end, which is the error 62 below.
        QCOMPARE(std::count(stored.begin(), stored.end(), '\n'), 3L);
        QVERIFY(stored.ends_with("\r\n"));
        // Failures report themselves and set the flag; the writer keeps the old file.
        ReadCrptDataFile(program.file("data/none.dat"), back, failed);
        QVERIFY(failed);
        program.write("data/plain.dat", "no terminator\r\n");
        ReadCrptDataFile(program.file("data/plain.dat"), back, failed);
        // Still true from the failed reads. It is cleared so that the next check proves that the
        // writer set it.
        failed = false;
        // The empty second line is refused. The first line is good, yet nothing of it may reach
        // the file, which the comparison with the stored text confirms.
        WriteCrptDataFile(program.file("data/x.dat"), {"ok", ""}, failed);
        QVERIFY(failed);
        QCOMPARE(program.read("data/x.dat"), stored);
        // A copy taken at this point, so the boxes of the later calls are not part of the count of
        // three.
        const auto boxes = sink.boxes();
        QCOMPARE(boxes.size(), size_t(3));
        QCOMPARE(boxes[0].text, QString("Error 53\r\nFile not found\r\nROUTINE: ReadCrptDataFile"));
        QVERIFY(boxes[1].text.startsWith("Error 62\r\n"));
        QVERIFY(boxes[2].text.endsWith("ROUTINE: WriteCrptDataFile"));
        for (auto& b : boxes) {
            QCOMPARE(b.icon, BoxIcon::Critical);
            QCOMPARE(b.title, QString("Warning!"));
        }
        // Without the settings file the readers fail as for a missing file.
        program.remove("data/arvento.cfg");
        // The data file itself is still there. Error 53 comes from the missing settings file,
        // which the reader needs as well.
        ReadCrptDataFile(program.file("data/x.dat"), back, failed);
        QVERIFY(failed);
        QVERIFY(sink.boxes().back().text.startsWith("Error 53\r\n"));
        std::string code;
        // This reader reports through a code text instead of a flag: empty for success, otherwise
        // the code of the file error. It works here with the settings file already removed, so it
        // does not depend on it.
        ReadScrambledFile(program.file("data/arvento_rel.dat"), "12345", "6", back, code);
        QCOMPARE(code, std::string());
        ReadScrambledFile(program.file("data/nothing.dat"), "12345", "6", back, code);
        QCOMPARE(code, std::string("ME53"));
    }

    void printoutHeader() {
        TempProgram program;
        ScriptedSink sink;
        startIn(program);
        LoadPrintoutHeader();
        QCOMPARE(g.gtPrintoutHeader.sAddress, std::string("Street 1, 5"));
        QCOMPARE(g.gtPrintoutHeader.sEMail, std::string("a@b.c"));
        // A file of two lines fills the company and the address. The fields after them become
        // empty, and the count of boxes below shows that this is no error.
        program.write("data/myinfo.dat", "Only\r\nTwo\r\n");
        LoadPrintoutHeader();
        QCOMPARE(g.gtPrintoutHeader.sAddress, std::string("Two"));
        QCOMPARE(g.gtPrintoutHeader.sPhone, std::string());
        program.remove("data/myinfo.dat");
        LoadPrintoutHeader();
        QCOMPARE(g.gtPrintoutHeader.sCompany, std::string("HALVORN VESTRANDER GMBH"));
        // When the file is missing the company gets a fixed text, but the address is not touched
        // and still holds the value of the load before.
        QCOMPARE(g.gtPrintoutHeader.sAddress, std::string("Two"));
        QCOMPARE(sink.boxes().size(), size_t(1));
        QCOMPARE(sink.boxes()[0].text, QString("Unexpected Error 53 - File not found\r\nROUTINE: GetMyInfo"));
        QCOMPARE(sink.boxes()[0].title, QString("ERROR!"));
        // The fixed company depends on the products version. The file is still missing here, so
        // the other name comes from the program itself.
        g.giProductsVersion = 1;
        LoadPrintoutHeader();
        QCOMPARE(g.gtPrintoutHeader.sCompany, std::string("US Firm"));
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
