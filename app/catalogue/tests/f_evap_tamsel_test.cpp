// FEvapTamsel opened from the main window's menu on the program folder's data, the real sample
// database and libmeridel.so: its own controls in both applications, the summary, factors
// recovered from catalogues made by construction through the whole window, the result file's
// trailer, and malformed files refused before any rating.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "catalogue/f_cond_tamsel.h"
#include "catalogue/f_evap_tamsel.h"
#include "evap_catalogue_support.h"
#include "frame/program_state.h"
#include "malformed_files.h"
#include "signed_zero.h"
#include "test_program.h"
#include "user_gestures.h"

namespace fs = std::filesystem;

namespace {

using catalogue::FEvapTamsel;
using frametest::ReadAll;

// Binary mode keeps the CR LF as written on every platform; in text mode Windows would turn it
// into CR CR LF. The last line gets its CR LF too, and an existing file is replaced. The file is
// closed on return, so a window can read it at once.
void Write(const fs::path& p, const std::vector<std::string>& lines) {
    std::ofstream f(p, std::ios::binary);
    for (const std::string& l : lines) f << l << "\r\n";
}

// Keeps empty parts, so n separators give n + 1 parts: "a,,b" gives "a", "" and "b", and a text
// that ends with the separator gives a last empty part. The line counts and trailers below rely on
// that. The separator must not be empty, or the search would never move on.
std::vector<std::string> SplitAt(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + separator.size())
        parts.push_back(text.substr(start, end - start));
    // The rest after the last separator, or the whole text if there was none.
    parts.push_back(text.substr(start));
    return parts;
}

// The data of a test run once for each window: column "evaporator", the evaporator's row and the
// heat pump's.
void EvaporatorOrHeatPumpRows() {
    // The column name and type must match the QFETCH(bool, evaporator) of the tests that use these
    // rows.
    QTest::addColumn<bool>("evaporator");
    QTest::newRow("evaporator") << true;
    QTest::newRow("heat pump") << false;
}

}  // namespace

// Each test calls start(), checks ready(), and only then opens windows and works with the job
// folders. The checks read the window's own controls by object name, the messages caught in
// program_->sink, and the files written below the program's job folder.
class FEvapTamselTest : public QObject {
    Q_OBJECT

  private:
    // Owns the running program for one test. It is empty until start() and again after cleanup(),
    // so open() must not be called before start().
    std::unique_ptr<frametest::Program> program_;

    // Leaves the ready() check to the tests, because QFAIL returns only from the function it is
    // written in: used here, it would record the failure and the test would still run on.
    void start() {
        program_ = std::make_unique<frametest::Program>(true);
        catalogue::RegisterCatalogueWindows();
    }
    // Goes through the menu action and gives a new window on each call, maximised before the test
    // looks at it.
    FEvapTamsel* open() {
        auto* w = program_->open<FEvapTamsel>("mnuAppEvapTamselCalculation");
        frametest::Maximise(w);
        return w;
    }
    // The application is the folder name, "e_cat" for the evaporator and "h_cat" for the heat
    // pump. The folder is made if it does not exist, so a test can write to it straight away.
    fs::path folder(const char* application) {
        const fs::path f = frame::g.gsAppPath + "jobs/" + application;
        fs::create_directories(f);
        return f;
    }
    static QString report(FEvapTamsel* w) {
        return w->findChild<QPlainTextEdit*>("txtReport")->toPlainText();
    }
    // Item 0 is the evaporator and item 1 the heat pump. An index set from code does not emit
    // activated, which Qt keeps for the user's own choice, so the handler is called directly after
    // it.
    static void choose(FEvapTamsel* w, int item) {
        auto* app = w->findChild<QComboBox*>("cboApp");
        app->setCurrentIndex(item);
        w->cboApp_Click();
    }

  private slots:
    // Qt Test calls this after each test function, failed ones included. Pending events are
    // handled while the program and its windows still exist; only then is the program destroyed.
    void cleanup() {
        QApplication::processEvents();
        program_.reset();
    }

    void loadsAsEvaporator() {
        start();
        if (!program_->ready()) QFAIL("the program folder is not built");
        FEvapTamsel* w = open();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Evaporator performance calculations"));
        QVERIFY(!w->CalcModule().isNothing());
        auto* app = w->findChild<QComboBox*>("cboApp");
        QCOMPARE(app->count(), 2);
        QCOMPARE(app->itemText(1), QString("Condenser (Heat Pump)"));
        QCOMPARE(app->currentIndex(), 0);
        QVERIFY(w->Evaporator());
        QCOMPARE(w->JobFolder(), frame::g.gsAppPath + "jobs/e_cat/");
        auto* list = w->findChild<QListWidget*>("lstICorr");
        // The evaporator offers four corrections; the switch test below finds two in the heat
        // pump's list.
        QCOMPARE(list->count(), 4);
        QCOMPARE(list->item(2)->text(), QString("Exclude XiCorr/R134a"));
        QVERIFY(list->isVisible());
        // Nothing is excluded at first, which agrees with the "(default)" that the trailer puts
        // after an included correction.
        for (int i = 0; i < list->count(); ++i) QCOMPARE(list->item(i)->checkState(), Qt::Unchecked);
        auto* dp = w->findChild<QComboBox*>("cboDPModel");
        QCOMPARE(dp->count(), 3);
        QCOMPARE(dp->itemText(2), QString("WJ"));
        QCOMPARE(dp->currentIndex(), 0);
        QVERIFY(!w->findChild<QCheckBox*>("chkPoly")->isChecked());
        QCOMPARE(w->findChild<QLineEdit*>("txtTolQ")->text(), QString("0.1"));
        // A second window is a new one.
        FEvapTamsel* second = open();
        QVERIFY(second && second != w);
        QCOMPARE(program_->sink.boxes().size(), size_t(0));
        // The minimum is passed in and may be raised: the series "yr", given in lower case, takes
        // it from 2 to 6.
        float vmin = 2;
        QVERIFY(w->CheckSeriesVSTMin("yr", vmin));
        QCOMPARE(vmin, 6.0f);
        // Set back to 2, as the call above left 6 in it; the other series must leave the value as
        // it is.
        vmin = 2;
        QVERIFY(w->CheckSeriesVSTMin("GLAVION", vmin));
        QCOMPARE(vmin, 2.0f);
    }

    void applicationSwitchClearsTheFileRead() {
        start();
        if (!program_->ready()) QFAIL("the program folder is not built");
        FEvapTamsel* w = open();
        const fs::path input = folder("e_cat") / "Built_IN.csv";
        // The property switch is "1" here, so that the summary below has to show the value read
        // from the file and not a constant.
        Write(input, evapcat::Catalogue("SELBAR-E", "1", "CU", "1",
                                        {evapcat::Construct(true, "SELBAR-E 90", 1.06f, 0.92f).line}));
        w->SelectInputFile(input);
        QCOMPARE(
            w->findChild<QPlainTextEdit*>("txtGen")->toPlainText(),
            QString::fromStdString("Input file: " + input.string() +
                                   "\nSeries: SELBAR-E\nNC: 1\nTube material: CU   Phys Prop recalculation: 1"
                                   "  (0=No/1=Yes)\n"));
        // Checked before the switch, so that the empty field found afterwards shows that it was
        // cleared and not that it was never filled.
        QVERIFY(!w->findChild<QLineEdit*>("txtFileOut")->text().isEmpty());
        // The switch must drop everything that belongs to the evaporator's file: the lines read,
        // the output name and the summary. The job folder and the correction list change with it.
        choose(w, 1);
        QVERIFY(!w->Evaporator());
        QCOMPARE(w->JobFolder(), frame::g.gsAppPath + "jobs/h_cat/");
        auto* list = w->findChild<QListWidget*>("lstICorr");
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(1)->text(), QString("Exclude commercial corr."));
        QVERIFY(!list->isVisible());
        QVERIFY(w->InputLines().empty());
        QVERIFY(w->findChild<QLineEdit*>("txtFileOut")->text().isEmpty());
        QVERIFY(w->findChild<QPlainTextEdit*>("txtGen")->toPlainText().isEmpty());
        // Nothing is rated for want of a file of this application.
        w->findChild<QPushButton*>("cmdCalculate")->click();
        QVERIFY(program_->sink.boxes().back().text.contains("select an input file first"));
        // A refused click must leave no results and no file, not even in the folder of the
        // application that was left.
        QVERIFY(w->Results().empty());
        QVERIFY(!fs::exists(folder("e_cat") / "Built_OUT.csv"));
    }

    void recoversTheFactorsThroughTheWindow_data() { EvaporatorOrHeatPumpRows(); }
    void recoversTheFactorsThroughTheWindow() {
        QFETCH(bool, evaporator);
        // A capacity and pressure drop made with known factors, 1.06 and 0.92. The window is given
        // only the resulting catalogue line and has to find these factors again, in slots 131 and
        // 132.
        const evapcat::ConstructedPoint p = evapcat::Construct(evaporator, "SELBAR-E 90", 1.06f, 0.92f);
        start();
        if (!program_->ready()) QFAIL("the program folder is not built");
        FEvapTamsel* w = open();
        if (!evaporator) choose(w, 1);
        const fs::path input = folder(evaporator ? "e_cat" : "h_cat") / "Built_IN.csv";
        const std::vector<std::string> lines = evapcat::Catalogue("SELBAR-E", "1", "CU", "0", {p.line});
        Write(input, lines);
        w->SelectInputFile(input);
        // Tighter than the default of 0.1 for the capacity, and different from each other, so that
        // the trailer also shows that the two fields are not swapped.
        w->findChild<QLineEdit*>("txtTolQ")->setText("0.05");
        w->findChild<QLineEdit*>("txtTolDP")->setText("0.01");
        // Item 1 is the correction for Te at low temperature. Only this one is ticked, so the
        // trailer must say "Excluded" for Te and still "Included" for size.
        if (evaporator) w->findChild<QListWidget*>("lstICorr")->item(1)->setCheckState(Qt::Checked);
        w->findChild<QPushButton*>("cmdCalculate")->click();
        QCOMPARE(program_->sink.boxes().size(), size_t(0));
        QCOMPARE(w->Results().size(), size_t(1));
        const frame::tResultRecord& r = w->Results()[0];
        // The bands are relative: 0.5 % of 1.06 allows 0.0053, while 0.05 % of 0.92 allows only
        // 0.00046.
        QVERIFY(std::fabs(r.sngResults[131] - 1.06) <= 1.06 * 0.005);
        QVERIFY(std::fabs(r.sngResults[132] - 0.92) <= 0.92 * 0.0005);
        QVERIFY(report(w).startsWith("Calculation Report:"));
        QCOMPARE(w->findChild<QLabel*>("labCounter")->text(), QString());
        frametest::SaveScreenshot(w->parentWidget(),
                                  evaporator ? "f_evap_tamsel_evaporator" : "f_evap_tamsel_heat_pump");

        // The file: title, the header as read, one data line, the trailer of the application.
        const std::string text = ReadAll(folder(evaporator ? "e_cat" : "h_cat") / "Built_OUT.csv");
        const std::vector<std::string> fileLines = SplitAt(text, "\r\n");
        const frame::tPgmInfo& info = frame::g.gtPgmInfo;
        QCOMPARE(fileLines[0], info.sPgmName + " " + info.sPgmVersion + " - " + info.sPgmDate);
        for (size_t k = 0; k < 9; ++k) QCOMPARE(fileLines[k + 1], lines[k]);
        const std::vector<std::string> columns = SplitAt(fileLines[10], ",");
        // Each warning adds one part, an empty one included. The count holds as long as no warning
        // text has a comma in it, because the file does not quote them.
        QCOMPARE(columns.size(), 76 + r.sWarnings.size());  // 76 columns and the warning texts
        QCOMPARE(columns[0], std::string("SELBAR-E 90"));
        QVERIFY(std::fabs(std::stod(columns[43]) - 1.06) <= 1.06 * 0.005);
        // The file holds four decimals, so half a unit of the last one, 0.00005, is added to the
        // band used for the slot. The capacity factor above needs no such allowance, its band
        // being 0.0053.
        QVERIFY(std::fabs(std::stod(columns[44]) - 0.92) <= 0.92 * 0.0005 + 0.00005);
        QCOMPARE(columns[75], std::string("Bell-Delaware"));
        std::vector<std::string> trailer = {"", "Tolerance on capacity (%) = 0.05",
                                            "Tolerance on brine DP (%) = 0.01", "Used polynomia = 0"};
        if (evaporator) {
            trailer.push_back("Included corr. factor vs. size (default)");
            trailer.push_back("Excluded corr. factor vs. Te at low temperature");
        }
        // Stands for the empty part after the file's last CR LF.
        trailer.push_back("");
        // Compares everything after the first data line, so an extra data line or trailer line
        // would fail as well.
        QCOMPARE(std::vector<std::string>(fileLines.begin() + 11, fileLines.end()), trailer);
    }

    void theShippedSamplesRateEndToEnd_data() { EvaporatorOrHeatPumpRows(); }
    void theShippedSamplesRateEndToEnd() {
        QFETCH(bool, evaporator);
        start();
        if (!program_->ready()) QFAIL("the program folder is not built");
        const char* application = evaporator ? "e_cat" : "h_cat";
        const fs::path sample = folder(application) / "Sample_IN.csv";
        // Without overwrite_existing, copy_file reports an error when the target is already there.
        fs::copy_file(fs::path(PROGRAM_DIR) / "jobs" / application / "Sample_IN.csv", sample,
                      fs::copy_options::overwrite_existing);
        FEvapTamsel* w = open();
        if (!evaporator) choose(w, 1);
        w->SelectInputFile(sample);
        // The output name follows from the input name, with _IN replaced by _OUT in the same
        // folder.
        QCOMPARE(w->findChild<QLineEdit*>("txtFileOut")->text(),
                 QString::fromStdString((folder(application) / "Sample_OUT.csv").string()));
        w->findChild<QPushButton*>("cmdCalculate")->click();
        QCOMPARE(program_->sink.boxes().size(), size_t(0));
        QCOMPARE(w->Results().size(), size_t(2));
        QCOMPARE(w->ResultLines(), (std::vector<size_t>{0, 1}));
        const std::vector<std::string> lines =
            SplitAt(ReadAll(folder(application) / "Sample_OUT.csv"), "\r\n");
        // Title, nine header lines, two data lines, a blank line, three trailer lines common to
        // both applications, two correction lines for the evaporator only, and the empty part
        // after the last CR LF: 19 for the evaporator and 17 for the heat pump.
        QCOMPARE(lines.size(), size_t(1 + 9 + 2 + 1 + 3 + (evaporator ? 2 : 0) + 1));
        QVERIFY(
            lines[10].starts_with(evaporator ? "YR-50,81,50.00,12.00," : "SELBAR-E 130,1004,100.00,40.00,"));
        // Both lines rated, none blocked, and their result lines hold numbers.
        for (const frame::tResultRecord& r : w->Results())
            QVERIFY2(r.iStatus < 1,
                     (r.sModel + ": " + (r.sWarnings.empty() ? "" : r.sWarnings.front())).c_str());
        // Indexes 10 and 11 are the two data lines. "E+35" is the short form of the unset marker,
        // as written in columns such as 2 and 15.
        for (size_t i = 10; i < 12; ++i) {
            QVERIFY2(lines[i].find("E+35") == std::string::npos, lines[i].c_str());
            // A deviation that rounds to zero is written as the zero, without a sign.
            for (const std::string& field : SplitAt(lines[i], ","))
                QVERIFY2(!cattest::IsSignedZero(field), lines[i].c_str());
        }
        QVERIFY(report(w).startsWith("Calculation Report:"));
        frametest::SaveScreenshot(w->parentWidget(), evaporator ? "f_evap_tamsel_sample_evaporator"
                                                                : "f_evap_tamsel_sample_heat_pump");
    }

    // Files refused before anything is rated: a message, no rating, nothing written.
    void malformedFiles_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("says");
        // Nine lines, as the evaporator layout expects, of which the last five hold nothing but a
        // comma.
        const QByteArray header = "Series,SELBAR-E\r\nNC,1\r\nTube,CU\r\nPhys,0\r\n,\r\n,\r\n,\r\n,\r\n,\r\n";
        const QByteArray line = "SELBAR-E 90,1004,60,12,-999,0,20,0.08,40,3,0,-999,5,0,1,-999,0.000043";
        // One row per malformed file, with the text to load and the words that the message must
        // contain.
        for (const cattest::MalformedFile& f : cattest::MalformedFiles(header, line))
            QTest::newRow(f.name) << f.text << f.says;
    }
    void malformedFiles() {
        QFETCH(QByteArray, text);
        QFETCH(QString, says);
        start();
        if (!program_->ready()) QFAIL("the program folder is not built");
        FEvapTamsel* w = open();
        const fs::path good = folder("e_cat") / "Good_IN.csv";
        // The same header values and data line as in the rows above, but undamaged.
        Write(good,
              evapcat::Catalogue("SELBAR-E", "1", "CU", "0",
                                 {"SELBAR-E 90,1004,60,12,-999,0,20,0.08,40,3,0,-999,5,0,1,-999,0.000043"}));
        cattest::ExpectRefused(*w, program_->sink, good, text, says);
    }

    void fuzzedFiles() {
        start();
        if (!program_->ready()) QFAIL("the program folder is not built");
        FEvapTamsel* w = open();
        const fs::path sample = folder("e_cat") / "Sample_IN.csv";
        // Copied afresh, so the damage starts from the shipped sample even if the folder already
        // holds a file of that name.
        fs::copy_file(fs::path(PROGRAM_DIR) / "jobs/e_cat/Sample_IN.csv", sample,
                      fs::copy_options::overwrite_existing);
        cattest::ExpectDamagedFilesRefused(*w, program_->sink, sample, 38);
    }

    void tolerancesUseAPointUnderACommaLocale() {
        start();
        if (!program_->ready()) QFAIL("the program folder is not built");
        // Set before the window is opened, because the window writes its default tolerance with
        // this separator when it loads: "0,1".
        frame::g.gsDecimalSeparator = ",";
        FEvapTamsel* w = open();
        QCOMPARE(w->findChild<QLineEdit*>("txtTolQ")->text(), QString("0,1"));
        w->findChild<QLineEdit*>("txtTolDP")->setText("0,05");
        // The box starts unticked, so one click ticks it, and the trailer must then say "Used
        // polynomia = 1".
        w->findChild<QCheckBox*>("chkPoly")->click();
        const fs::path input = folder("e_cat") / "Comma_IN.csv";
        Write(input, evapcat::Catalogue("SELBAR-E", "1", "CU", "0",
                                        {evapcat::Construct(true, "SELBAR-E 90", 1.0f, 1.0f).line}));
        w->SelectInputFile(input);
        w->findChild<QPushButton*>("cmdCalculate")->click();
        const std::string text = ReadAll(folder("e_cat") / "Comma_OUT.csv");
        const std::vector<std::string> fileLines = SplitAt(text, "\r\n");
        // Typed as "0,05" and written as 0.05. Only the four lines from the blank one to the
        // polynomia line are compared; the two correction lines after them are left out.
        QCOMPARE(std::vector<std::string>(fileLines.begin() + 11, fileLines.begin() + 15),
                 (std::vector<std::string>{"", "Tolerance on capacity (%) = 0.1",
                                           "Tolerance on brine DP (%) = 0.05", "Used polynomia = 1"}));
        // Numbers keep the point: the factor of column 44 with four decimals.
        const std::string factor = SplitAt(fileLines[10], ",")[43];
        // One digit, the point and four decimals, as in "1.0000". With a decimal comma the split
        // at "," would have cut the number in two, and this part would be a single character.
        QCOMPARE(factor.size(), size_t(6));
        QCOMPARE(factor[1], '.');
    }
};

// Makes the QApplication that the windows need and runs the private slots as tests, with cleanup
// and the _data functions called around them. The include that follows is needed because a class
// with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(FEvapTamselTest)
#include "f_evap_tamsel_test.moc"
