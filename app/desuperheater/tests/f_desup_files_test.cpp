// The desuperheater window's job and default files, offscreen: hand-written jobs imported and
// exported byte for byte in two unit systems and with "," decimals, refused files that leave the
// inputs as they were, "Set as default", and the default files of both product ranges rating as
// they stand.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "desup_window_support.h"
#include "frame/form_events.h"
#include "frame/program_state.h"
#include "frame/result_list.h"
#include "job_test_support.h"
#include "rating/f_other_fluid.h"

using namespace windowtest;
using namespace desuptest;
using desuperheater::FDesup;
using frame::g;
using namespace jobtest;
namespace fs = std::filesystem;

class FDesupFilesTest : public QObject {
    Q_OBJECT
  private slots:
    void refusalsLeaveTheInputs();
    void importAfterAnOutOfRangeFile_data();
    void importAfterAnOutOfRangeFile();
    void setAsDefault();
    void pastedFluidNames();
    void defaultFilesRate_data() { ProductsVersionRows(); }
    void defaultFilesRate();
};

// Refused files leave the window's inputs as they were; the messages are the window's own.
void FDesupFilesTest::refusalsLeaveTheInputs() {
    Program program(true);
    QVERIFY(program.ready());
    const std::string folder = JobsFolder();
    FDesup* w = desuptest::OpenDesup(program);
    QVERIFY(Choose(w, "cboSeries", "VKA"));
    QVERIFY(Type(w, "txtBrine0", "300"));
    QVERIFY(Type(w, "txtBrine3", "30"));
    const std::string before = Exported(w, folder + "before.cal");
    const std::vector<std::string> good = CrLfLines(GoldenJob("desuperheater", "desup_all_models.cal"));
    // The hand-written job with the user-defined fluid, for its name line.
    const std::vector<std::string> userFluid = CrLfLines(GoldenJob("desuperheater", "desup_user_fluid.cal"));
    const size_t nameLine = LineOf(userFluid, "Thermal oil");
    QVERIFY(nameLine < userFluid.size());
    struct Case {
        const char* name;
        size_t line;  // from 0
        const char* text;
        QString message;
        const std::vector<std::string>* base = nullptr;  // desup_all_models when null
    };
    const QString tail = " is not available to calculate. Importing data is not possible!";
    const Case cases[] = {
        {"stamp", 0, "Other/1.0/2020",
         "The imported file is not compatible with the current program version!"},
        {"condenser job", 1, "CondOut", "The imported file is not compatible with the current application!"},
        {"tube material in another case", 5, "cu", "The tube material cu" + tail},
        {"series", 6, "XYZ", "The series XYZ" + tail},
        {"model", 7, "VKA999", "The model VKA999" + tail},
        {"secondary fluid", 14, "77", "The brine 77" + tail},
        {"refrigerant", 15, "4711", "The refrigerant 4711" + tail},
        {"list index", 3, "5", "Error 380\r\nInvalid property value"},
        {"text for a number", 12, "abc", "Error 13\r\nType mismatch"},
        // Text lines hold neither commas nor double quotes.
        {"quoted series with a comma", 6, "\"VKA, 2\"", "Error 13\r\nType mismatch"},
        {"model with doubled quotes", 7, "\"VKA \"\"A\"\"\"", "Error 13\r\nType mismatch"},
        {"user fluid quoted with a comma", nameLine, "\"Thermal, oil\"", "Error 13\r\nType mismatch",
         &userFluid},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = c.base ? *c.base : good;
        lines[c.line] = c.text;
        std::string text;
        for (const std::string& l : lines) text += l + "\r\n";
        WriteAll(folder + "bad.cal", text);
        const size_t shown = program.sink.boxes().size();
        QVERIFY2(!w->ImportFromFile(folder + "bad.cal"), c.name);
        const QStringList messages = Messages(program.sink, shown);
        QVERIFY2(!messages.isEmpty() && messages.back().startsWith(c.message),
                 qPrintable(messages.join("|")));
        COMPARE_FILES(Exported(w, folder + "after.cal"), before);
    }
    // A file that ends early.
    WriteAll(folder + "short.cal", GoldenJob("desuperheater", "desup_all_models.cal").substr(0, 60));
    QVERIFY(!w->ImportFromFile(folder + "short.cal"));
    QVERIFY(LastBox(program.sink).startsWith("Error 62"));
    COMPARE_FILES(Exported(w, folder + "after.cal"), before);
    // A file that cannot be written: the error box and False.
    QVERIFY(!w->Export2File(folder + "missing/x.cal"));
    QVERIFY(LastBox(program.sink).startsWith("Error "));
}

void FDesupFilesTest::importAfterAnOutOfRangeFile_data() {
    QTest::addColumn<int>("line");  // from 0, in a file without the user-defined fluid
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("odd");
    QTest::newRow("secondary-fluid fouling factor") << 13 << "4.3E-05"
                                                    << "99999";
    QTest::newRow("inlet vapour pressure") << 16 << "2000000"
                                           << "-99999";
}

// An import speaks only of the file it reads: after a file whose fouling factor lies far above the
// suggested one (the advice of the fluid choice) or whose inlet pressure gives no dew temperature
// (the refrigerant choice's), the good file shows no box and is applied whole.
void FDesupFilesTest::importAfterAnOutOfRangeFile() {
    QFETCH(int, line);
    QFETCH(QString, expected);
    QFETCH(QString, odd);
    Program program(true);
    QVERIFY(program.ready());
    const std::string folder = JobsFolder();
    FDesup* w = desuptest::OpenDesup(program);
    const std::vector<std::string> good = CrLfLines(GoldenJob("desuperheater", "desup_all_models.cal"));
    QCOMPARE(QString::fromStdString(good[static_cast<size_t>(line)]), expected);
    std::vector<std::string> bad = good;
    bad[static_cast<size_t>(line)] = odd.toStdString();
    WriteAll(folder + "odd.cal", Joined(bad));
    WriteAll(folder + "good.cal", Joined(good));

    ImportByButton(program.sink, w, folder + "odd.cal");
    const size_t shown = program.sink.boxes().size();
    ImportByButton(program.sink, w, folder + "good.cal");
    QCOMPARE(Messages(program.sink, shown), QStringList());
    QCOMPARE(w->Values().sngBrineFouling, 4.3E-05f);
    QCOMPARE(w->Values().sngInletPressure, 2000000.0f);
    COMPARE_FILES(Exported(w, folder + "again.cal"), Joined(good));
    QCOMPARE(program.sink.unscripted, 0);
}

void FDesupFilesTest::setAsDefault() {
    Program program(false);
    QVERIFY(program.ready());
    FDesup* w = desuptest::OpenDesup(program);
    QVERIFY(Choose(w, "cboSeries", "VKA"));
    QVERIFY(Type(w, "txtBrine0", "120"));
    Click(w, "cmdDefault");
    FDesup* again = desuptest::OpenDesup(program);
    QCOMPARE(again->Values().sngCapacity, 120000.0f);
    QCOMPARE(again->findChild<QComboBox*>("cboSeries")->currentText(), QString("VKA"));
    // A default file that cannot be written: the error, then "Default values have not been set!".
    fs::remove(w->DefaultInputsPath());
    fs::create_directory(w->DefaultInputsPath());
    Click(w, "cmdDefault");
    QCOMPARE(LastBox(program.sink), QString("Default values have not been set!"));
    fs::remove(w->DefaultInputsPath());
    // Without a default file the built-in presets stay, after the read error.
    FDesup* bare = desuptest::OpenDesup(program);
    QVERIFY(LastBox(program.sink).startsWith("Error 53"));
    QCOMPARE(bare->Values().sngBrineTin, 40.0f);
    QCOMPARE(bare->Values().sngInletPressure, 2000000.0f);
}

// The default inputs of each product range rate as they stand.
void FDesupFilesTest::defaultFilesRate() {
    QFETCH(int, productsVersion);
    Program program(true);
    QVERIFY(program.ready());
    g.giProductsVersion = static_cast<int16_t>(productsVersion);
    FDesup* w = desuptest::OpenDesup(program);
    QVERIFY(w->DefaultInputsPath().ends_with(productsVersion ? "d_usadef.dat" : "d_default.dat"));
    const size_t shown = program.sink.boxes().size();
    Click(w, "cmdCalculate");
    QVERIFY2(w->ResultsShown(), qPrintable(Messages(program.sink, shown).join("|")));
    QVERIFY(w->findChild<frame::ResultList*>("resultList")->rowCount() > 0);
    g.giProductsVersion = 0;
}

// A fluid name pasted with its line breaks is taken with blanks: Export, Set as default and
// Import keep it.
void FDesupFilesTest::pastedFluidNames() {
    Program program(false, 0);
    QVERIFY(program.ready());
    CheckPastedNamesRoundTrip<FDesup>(
        program.sink, [&program] { return desuptest::OpenDesup(program); },
        [](FDesup* w) { return w->UserFluid().sName; }, {"870", "2", "0.13", "20"});
    QCOMPARE(program.sink.unscripted, 0);
}

QTEST_MAIN(FDesupFilesTest)
#include "f_desup_files_test.moc"
