// The CSV files and the print of the property windows.  The windows run on a stand-in module whose
// answers the test sets, so every number of a file is written here by hand from the display
// patterns; the files must be these bytes under a "." and a "," display separator.
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "frame/f_prn_setup.h"
#include "frame/program_printer.h"
#include "frame/program_state.h"
#include "property_support.h"
#include "tools/f_brine_pp.h"
#include "tools/f_cond_rpp.h"
#include "tools/f_evap_rpp.h"

using frame::g;
using namespace proptest;
namespace fs = std::filesystem;

namespace {

// Every line gets its own ending, the last one included, so an expected file must finish with CR
// LF. An empty entry stands for a blank line in the file, and an empty list gives an empty string.
std::string CrLf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// A number text as the display shows it under the separator in use.
QString Local(QString text) {
    // Reads the separator at the time of the call, so a test has to choose it first: "70.00"
    // becomes "70,00" under a comma and stays as it is under a point.
    return text.replace('.', QString::fromStdString(g.gsDecimalSeparator));
}

// Slots not listed keep -1E35, the value the brine window shows as "undef". The index is not
// checked, so each slot must be below count; a slot listed twice keeps its later value.
std::vector<float> Slots(size_t count, std::initializer_list<std::pair<size_t, float>> values) {
    std::vector<float> v(count, -1E35f);
    for (auto [slot, value] : values) v[slot] = value;
    return v;
}

// The printers a test gives the program, and the program's printer writing a PDF file, for the
// life of the object.
class PdfPrinting {
  public:
    // The lambdas hold their own copies of the list and the path, so the caller's temporaries may
    // go away. With one printer "Office" the second function answers "Office,PDF,"; with an empty
    // list it answers an empty string.
    PdfPrinting(std::vector<frame::PrinterEntry> printers, const QString& pdf)
        : source_{
              [printers] { return printers; },
              [printers] { return printers.empty() ? std::string() : printers[0].deviceName + ",PDF,"; }} {
        frame::SetPrinterSource(&source_);
        frame::SetPrinterPreparation([pdf](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
        });
    }
    // The body runs before source_ is destroyed, so the program has dropped the pointer by the
    // time the object it points to ends.
    ~PdfPrinting() {
        frame::SetPrinterPreparation({});
        frame::SetPrinterSource(nullptr);
    }

  private:
    // Registered by its address, hence a member: it has to stay in place for as long as the
    // registration lasts.
    const frame::PrinterSource source_;
};

}  // namespace

class PropertyFilesTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void condensingFile_data();
    void condensingFile();
    void evaporatingFile_data();
    void evaporatingFile();
    void brineFile_data();
    void brineFile();
    void brineFileBeforeCalculation();
    void failedSaveKeepsOldFile();
    void printsOnePage();
    void printWithoutAPrinter();
};

void PropertyFilesTest::init() {
    StandInModule::condensing =
        Slots(35, {{0, 5},      {1, 30},      {2, 1016600},  {3, 0.5f},  {5, 163020},   {6, 0.0061f},
                   {7, 70},     {8, 449500},  {9, 42.3f},    {10, 1053}, {11, 0.0172f}, {12, 0.000014f},
                   {13, 40},    {14, 419400}, {15, 50.1f},   {16, 1144}, {17, 0.0154f}, {18, 0.0000124f},
                   {19, 39.5f}, {20, 256400}, {21, 1146.7f}, {22, 1498}, {23, 0.0747f}, {24, 0.000161f},
                   {25, 34.5f}, {26, 249000}, {27, 1167},    {28, 1471}, {29, 0.0769f}, {30, 0.000172f},
                   {31, 45},    {32, 86.2f}});
    // The groups do not share one order. Slots 19 to 23 hold density, specific heat, conductivity,
    // viscosity and enthalpy of the saturated vapour; slots 43 to 47 hold density, viscosity,
    // specific heat, conductivity and enthalpy of the superheated vapour. Swapping two values here
    // moves them between rows of the expected file.
    StandInModule::evaporating =
        Slots(71, {{6, 0},        {8, 86.2f},       {9, 4630000},    {10, 86},      {13, 249000},
                   {15, 1},       {17, 243000},     {18, -5},        {19, 12.1f},   {20, 887},
                   {21, 0.0111f}, {22, 0.0000104f}, {23, 395000},    {31, 243000},  {32, -5},
                   {33, 0.2345f}, {38, 1300},       {39, 0.000297f}, {40, 1340},    {41, 0.0951f},
                   {43, 11.8f},   {44, 0.0000107f}, {45, 871},       {46, 0.0115f}, {47, 400000}});
    // Density, specific heat, conductivity, viscosity and freezing point, in the order of the
    // file's rows; the last is left undefined to reach the "undef" text.
    StandInModule::brine = {1050, 3500, 0.45f, 0.004f, -1E35f};
}

// The rows carry no expected text, because the file must be the same under both separators. The
// evaporating and brine tests take their rows from here too.
void PropertyFilesTest::condensingFile_data() {
    QTest::addColumn<QString>("separator");
    QTest::newRow("point") << ".";
    QTest::newRow("comma") << ",";
}

void PropertyFilesTest::condensingFile() {
    QFETCH(QString, separator);
    ToolProgram program(0);
    // QFAIL leaves the test function at once, so no window is built without the program data.
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    frametest::UseSeparator(separator.toStdString());
    StandIn<tools::FCondRPP> w;
    for (auto [box, text] : {std::pair{"txtIN0", "70"}, {"txtIN1", "40"}, {"txtIN2", "5"}})
        QVERIFY(Type(&w, box, text));
    w.cmdCalculate_Click();
    QVERIFY(w.Calculated());
    // The box was typed as "70" and is shown with two decimals under the chosen separator, which
    // proves that the separator is in force on the display before the file is compared.
    QCOMPARE(Text(&w, "txtIN0"), Local("70.00"));
    const fs::path file = g.gsAppPath + "jobs/cond.csv";
    fs::create_directories(file.parent_path());
    // The answer has to be in place before the click, because the save runs to its end inside
    // click().
    frametest::AnswerFileDialog(program.sink, file);
    w.findChild<QPushButton*>("cmdSave")->click();
    // The numbers keep their point even when the display uses a comma, since the comma already
    // parts the fields: "70,00" would read as two. The four state columns run against the slot
    // order, from liquid out (slots 25 to 30) to vapour in (slots 7 to 12).
    QCOMPARE(frametest::ReadAll(file),
             CrLf({"R407C", "INPUT DATA", "Vap inlet temp.,°C,70.00", "Dew Temp.,°C,40.00", "DT subc,K,5.00",
                   "Max op. pressure,bar,30.00", "", "OUTPUT DATA", ",,Liq out,Liq BUBBLE,Vap DEW,Vap in",
                   "Temperature,°C,34.50,39.50,40.00,70.00", "Enthalpy,kJ/kg,249.0,256.4,419.4,449.5",
                   "Density,kg/m³,1167,1147,50.10,42.30", "Spec. heat,kJ/(kg·K),1.47,1.50,1.14,1.05",
                   "Th. cond.,W/(m·K),7.69E-02,7.47E-02,1.54E-02,1.72E-02",
                   "Dyn. viscosity,mPa·s,0.172,0.161,1.24E-02,1.40E-02"}));
    // The general data are shown but not written.
    QCOMPARE(Text(&w, "txtGen0"), Local("10.17"));
    // 163020 shown in thousands with one decimal.
    QCOMPARE(Text(&w, "txtGen4"), Local("163.0"));
    QCOMPARE(Text(&w, "txtGen5"), Local("6.10"));
}

void PropertyFilesTest::evaporatingFile_data() {
    condensingFile_data();
}

void PropertyFilesTest::evaporatingFile() {
    QFETCH(QString, separator);
    ToolProgram program(0);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    frametest::UseSeparator(separator.toStdString());
    StandIn<tools::FEvapRPP> w;
    for (auto [box, text] :
         {std::pair{"txtIN0", "40"}, {"txtIN1", "5"}, {"txtIN2", "-5"}, {"txtIN3", "6"}, {"txtIN4", "0.2"}})
        QVERIFY(Type(&w, box, text));
    w.cmdCalculate_Click();
    QVERIFY(w.Calculated());
    const fs::path file = g.gsAppPath + "jobs/evap.csv";
    fs::create_directories(file.parent_path());
    frametest::AnswerFileDialog(program.sink, file);
    w.findChild<QPushButton*>("cmdSave")->click();
    // The liquid inlet has no temperature or enthalpy in the table, so two commas stand together
    // there; its enthalpy follows below as hi. The outlet temperature 1.00 agrees with the dew
    // temperature -5 plus the superheat of 6 K.
    QCOMPARE(frametest::ReadAll(file), CrLf({"R407C",
                                             "INPUT DATA",
                                             "Tc bubble,°C,40.00",
                                             "DTsubc,K,5.00",
                                             "Te dew,°C,-5.00",
                                             "DTsuph,K,6.00",
                                             "DPref,kPa,0.200",
                                             "",
                                             "OUTPUT DATA",
                                             ",,Liq IN,Sat Vap DEW,Suph Vap OUT",
                                             "Temperature,°C,,-5.00,1.00",
                                             "Enthalpy,kJ/kg,,395.0,400.0",
                                             "Density,kg/m³,1300,12.10,11.80",
                                             "Spec. heat,kJ/(kg·K),1.34,0.887,0.871",
                                             "Th. cond.,W/(m·K),9.51E-02,1.11E-02,1.15E-02",
                                             "Dyn. viscosity,mPa·s,0.297,1.04E-02,1.07E-02",
                                             "",
                                             "hi,kJ/kg,249.0",
                                             "xi,-,0.2345",
                                             "Ti,°C,-5.00",
                                             "Pi,bar,2.43"}));
}

void PropertyFilesTest::brineFile_data() {
    condensingFile_data();
}

void PropertyFilesTest::brineFile() {
    QFETCH(QString, separator);
    ToolProgram program(0);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    frametest::UseSeparator(separator.toStdString());
    StandIn<tools::FBrinePP> w;
    QVERIFY(Choose(&w, "cboBrine", "Ethylene glycol"));
    // Typed with a comma in both rows, and the temperature below with a point, so each row meets
    // one number written with the other separator. The file must still say 30.5 % and 12.50.
    QVERIFY(Type(&w, "txtConc", "30,5"));
    QVERIFY(Type(&w, "txtIN2", "12.5"));
    w.cmdCalculate_Click();
    QVERIFY(w.Calculated());
    QCOMPARE(Text(&w, "txtRes4"), QString("undef"));
    const fs::path file = g.gsAppPath + "jobs/brine.csv";
    fs::create_directories(file.parent_path());
    frametest::AnswerFileDialog(program.sink, file);
    w.findChild<QPushButton*>("cmdSave")->click();
    QCOMPARE(frametest::ReadAll(file),
             CrLf({"Ethylene glycol 30.5 %", "Mean temperature,12.50,°C", "Density,1050,kg/m³",
                   "Specific heat,3.50,kJ/(kg·K)", "Ther. conduc.,0.450,W/(m·K)", "Dyn. viscosity,4.00,mPa·s",
                   "Freezing point,undef,°C"}));
    QCOMPARE(Text(&w, "txtKin"), Local("3.81"));
}

// Before any calculation the file holds the fluid and six lines with empty values.
void PropertyFilesTest::brineFileBeforeCalculation() {
    ToolProgram program(0);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    auto* w = program.open<tools::FBrinePP>("mnuApplicationBrinePP");
    const fs::path file = g.gsAppPath + "jobs/empty.csv";
    fs::create_directories(file.parent_path());
    frametest::AnswerFileDialog(program.sink, file);
    w->findChild<QPushButton*>("cmdSave")->click();
    // Both commas stay in a row without a value, so the unit remains in the third field. The fluid
    // line has no concentration for water.
    QCOMPARE(frametest::ReadAll(file),
             CrLf({"Water", "Mean temperature,,°C", "Density,,kg/m³", "Specific heat,,kJ/(kg·K)",
                   "Ther. conduc.,,W/(m·K)", "Dyn. viscosity,,mPa·s", "Freezing point,,°C"}));
}

// A read-only target: the message names the routine, the old file stays whole, and
// the button and the pointer come back.
void PropertyFilesTest::failedSaveKeepsOldFile() {
    ToolProgram program(0);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    auto* w = program.open<tools::FBrinePP>("mnuApplicationBrinePP");
    const fs::path folder = g.gsAppPath + "locked";
    fs::create_directories(folder);
    const fs::path file = folder / "old.csv";
    // The temporary stream closes at the end of this statement, so the contents are on disk before
    // the write permission is taken away.
    std::ofstream(file) << "old contents\r\n";
    fs::permissions(file, fs::perms::owner_read);
    frametest::AnswerFileDialog(program.sink, file);
    program.sink.boxAnswers.push_back(frame::answer::Yes);  // overwrite the existing file
    // Counted before the click, so that the check below proves the message came from this save and
    // not from an earlier box.
    const size_t shown = program.sink.boxes().size();
    w->findChild<QPushButton*>("cmdSave")->click();
    // Given back before the checks, because a failing check returns at once and would leave a
    // read-only file behind.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    const QString message = frametest::LastBox(program.sink);
    QVERIFY(program.sink.boxes().size() > shown);
    QVERIFY2(message.startsWith("Error 75") && message.contains("ROUTINE: SaveToCsv"), qPrintable(message));
    QCOMPARE(frametest::ReadAll(file), std::string("old contents\r\n"));
    QCOMPARE(w->findChild<QPushButton*>("cmdSave")->styleSheet(), QString());
    QVERIFY(!QApplication::overrideCursor());
}

// Print puts the window's image on one page of the program's printer (here a PDF file).
void PropertyFilesTest::printsOnePage() {
    ToolProgram program(0);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    auto* w = program.open<tools::FCondRPP>("mnuApplicationCondPP");
    const QString pdf = QString::fromStdString(g.gsAppPath + "print.pdf");
    {
        // The block ends the registration before the PDF is examined.
        const PdfPrinting printing({{"Office", "PDF"}}, pdf);
        w->findChild<QPushButton*>("cmdPrint")->click();
    }
    QCOMPARE(frametest::LastBox(program.sink), QString());
    QProcess info;
    info.start("pdfinfo", {pdf});
    // A missing pdfinfo fails the test rather than skipping it, as the page count cannot be had
    // without it.
    if (!info.waitForFinished() || info.exitCode() != 0) QFAIL("pdfinfo is not available");
    // The line end in the pattern keeps 10 or 12 pages from passing as 1.
    QVERIFY2(QString(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\n")),
             "not one page");
    QVERIFY(!QApplication::overrideCursor());
}

// Without a printer installed each property window's Print answers as the print dialog does, and
// prints nothing (the PDF file the printer would write stays absent).
void PropertyFilesTest::printWithoutAPrinter() {
    ToolProgram program(0);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    const QString pdf = QString::fromStdString(g.gsAppPath + "print.pdf");
    // The PDF path is set all the same, so a window that printed despite the empty list would
    // leave a file for the last check to find.
    const PdfPrinting printing({}, pdf);  // no printer installed
    const std::vector<QWidget*> windows = {program.open<tools::FCondRPP>("mnuApplicationCondPP"),
                                           program.open<tools::FEvapRPP>("mnuApplicationEvapPP"),
                                           program.open<tools::FBrinePP>("mnuApplicationBrinePP")};
    for (QWidget* w : windows) {
        QVERIFY(w);
        const size_t shown = program.sink.boxes().size();
        w->findChild<QPushButton*>("cmdPrint")->click();
        const auto boxes = program.sink.boxes();
        // Exactly one new box for each window; this also makes back() valid in the next two
        // checks.
        QCOMPARE(boxes.size(), shown + 1);
        QCOMPARE(boxes.back().text, QString("No printer has been found!"));
        QCOMPARE(boxes.back().title, QString("WARNING!"));
        QVERIFY(!QApplication::overrideCursor());
    }
    QVERIFY(!fs::exists(pdf.toStdString()));
}

// Supplies main() with a QApplication, which the windows need. The moc include below is required
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(PropertyFilesTest)
#include "property_files_test.moc"
