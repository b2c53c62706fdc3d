// FCondTamsel as a user drives it: opened from the R&D menu (a new window per click), the shipped
// sample selected and rated end to end, and malformed files refused before any rating.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "catalogue/cond_catalogue_run.h"
#include "catalogue/f_cond_tamsel.h"
#include "frame/program_state.h"
#include "malformed_files.h"
#include "signed_zero.h"
#include "test_program.h"
#include "user_gestures.h"

namespace fs = std::filesystem;
using frametest::CrLfLines;
using frametest::ReadAll;

class FCondTamselTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<frametest::Program> program_;

    catalogue::FCondTamsel* open() {
        auto* w = program_->open<catalogue::FCondTamsel>("mnuApplicationTamselCalculation");
        if (w) w->parentWidget()->resize(700, 560);
        return w;
    }
    fs::path jobs() const { return frame::g.gsAppPath + "jobs/c_cat"; }

  private slots:
    void init() {
        catalogue::RegisterCatalogueWindows();
        program_ = std::make_unique<frametest::Program>(true);
        if (!program_->ready()) QFAIL("the program folder is not built");
        fs::create_directories(jobs());
        fs::copy_file(fs::path(PROGRAM_DIR) / "jobs/c_cat/Sample_IN.csv", jobs() / "Sample_IN.csv",
                      fs::copy_options::overwrite_existing);
        fs::remove(jobs() / "Codes_OUT.csv");
    }
    void cleanup() {
        QApplication::processEvents();
        program_.reset();
    }

    void everyClickOpensANewWindow() {
        catalogue::FCondTamsel* first = open();
        catalogue::FCondTamsel* second = open();
        QVERIFY(first && second && first != second);
        QCOMPARE(first->windowTitle(), QString("Condenser: catalogue performance calculations"));
        QCOMPARE(first->JobFolder(), frame::g.gsAppPath + "jobs/c_cat/");
        QVERIFY(!first->CalcModule().isNothing());
        first->SelectInputFile(jobs() / "Sample_IN.csv");
        QVERIFY(!first->Input().empty());
        QVERIFY(second->Input().empty());
        QCOMPARE(program_->sink.boxes().size(), size_t(0));
    }

    void theShippedSampleRatesEndToEnd() {
        catalogue::FCondTamsel* w = open();
        QVERIFY(w);
        w->SelectInputFile(jobs() / "Sample_IN.csv");
        const QString summary = w->findChild<QPlainTextEdit*>("txtGen")->toPlainText();
        QCOMPARE(summary,
                 QString::fromStdString("Input file: " + (jobs() / "Sample_IN.csv").string() +
                                        "\nSeries: VKA\nConfiguration: 2P\nTube material: CU\n"
                                        "Suph treated: 1   Subc treated: 1   Phys Prop recalculation: "
                                        "0  (0=No/1=Yes)\n"));
        const fs::path out = jobs() / "Sample_OUT.csv";
        QCOMPARE(w->findChild<QLineEdit*>("txtFileOut")->text(), QString::fromStdString(out.string()));
        w->findChild<QPushButton*>("cmdCalculate")->click();
        QCOMPARE(program_->sink.boxes().size(), size_t(0));
        // Three single models and the seven models of the series.
        QCOMPARE(w->Results().size(), size_t(10));
        QCOMPARE(w->ResultLines(), (std::vector<size_t>{0, 1, 2, 3, 3, 3, 3, 3, 3, 3}));
        // Every model rated, none blocked.
        for (const frame::tResultRecord& r : w->Results())
            QVERIFY2(r.iStatus < 1,
                     (r.sModel + ": " + (r.sWarnings.empty() ? "" : r.sWarnings.front())).c_str());
        const std::vector<std::string> lines = CrLfLines(ReadAll(out));
        QCOMPARE(lines.size(), size_t(1 + 9 + 10 + 1 + 2));
        const frame::tPgmInfo& info = frame::g.gtPgmInfo;
        QCOMPARE(lines[0], info.sPgmName + " " + info.sPgmVersion + " - " + info.sPgmDate);
        QCOMPARE(lines[1], std::string("Series,VKA"));
        QVERIFY(lines[10].starts_with("VKA323-2,81,280.00,30.00,35.00,"));
        QCOMPARE(lines[20], std::string());
        QCOMPARE(lines[21], std::string("Tolerance on capacity (%) = 0.1"));
        QCOMPARE(lines[22], std::string("Tolerance on brine DP (%) = 0.1"));
        // Every fitted model meets the catalogue within the tolerances (columns 51 and 53).
        for (size_t i = 10; i < 20; ++i) {
            const auto f = catalogue::SplitFields(lines[i]);
            QVERIFY(f.size() >= 80);  // the warnings from column 80 on
            QCOMPARE(f[78], std::string());
            for (const std::string& field : f) {
                QVERIFY2(field.find("E+35") == std::string::npos, lines[i].c_str());
                // A deviation that rounds to zero is written as the zero, without a sign.
                QVERIFY2(!cattest::IsSignedZero(field), lines[i].c_str());
            }
            QVERIFY2(std::fabs(std::stod(f[50])) <= 0.1, lines[i].c_str());
            QVERIFY2(std::fabs(std::stod(f[52])) <= 0.1, lines[i].c_str());
        }
        QVERIFY(
            w->findChild<QPlainTextEdit*>("txtReport")->toPlainText().startsWith("Calculation Report:\n"));
        QCOMPARE(w->findChild<QLabel*>("labCounter")->text(), QString());
        frametest::SaveScreenshot(w->parentWidget(), "catalogue_condenser_window_after_run");
    }

    // The sample with a fluid code of its first data line (file line 10) written otherwise.
    fs::path sampleWithCode(size_t field, const std::string& code) {
        std::vector<std::string> lines = CrLfLines(ReadAll(jobs() / "Sample_IN.csv"));
        std::vector<std::string> fields = catalogue::SplitFields(lines.at(9));
        fields.at(field) = code;
        lines[9].clear();
        for (size_t i = 0; i < fields.size(); ++i) lines[9] += (i ? "," : "") + fields[i];
        const fs::path file = jobs() / "Codes_IN.csv";
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        for (const std::string& line : lines) out << line << "\r\n";
        return file;
    }

    // A refrigerant or secondary-fluid code beyond a 32-bit integer ends the run with Overflow
    // naming the line: one box, no result file.
    void codesBeyondAnInteger_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("code");
        QTest::newRow("refrigerant 1e30") << 1 << "1e30";
        QTest::newRow("refrigerant -3e9") << 1 << "-3e9";
        QTest::newRow("secondary fluid 1e30") << 13 << "1e30";
        QTest::newRow("secondary fluid -3e9") << 13 << "-3e9";
    }
    void codesBeyondAnInteger() {
        QFETCH(int, field);
        QFETCH(QString, code);
        catalogue::FCondTamsel* w = open();
        QVERIFY(w);
        w->SelectInputFile(sampleWithCode(static_cast<size_t>(field), code.toStdString()));
        QVERIFY(!w->Input().empty());
        w->findChild<QPushButton*>("cmdCalculate")->click();
        const auto boxes = program_->sink.boxes();
        QCOMPARE(boxes.size(), size_t(1));
        QVERIFY2(boxes[0].text.contains("Line 10:") && boxes[0].text.contains("Error 6") &&
                     boxes[0].text.contains("Overflow"),
                 qPrintable(boxes[0].text));
        QVERIFY(w->Results().empty());
        QVERIFY(!fs::exists(jobs() / "Codes_OUT.csv"));
    }

    // A refrigerant code with decimals is the nearest integer: 80.6 rates as R134a (81), and the
    // result file is the sample's own.
    void refrigerantCodeWithDecimals() {
        catalogue::FCondTamsel* w = open();
        QVERIFY(w);
        w->SelectInputFile(jobs() / "Sample_IN.csv");
        w->findChild<QPushButton*>("cmdCalculate")->click();
        const std::string sample = ReadAll(jobs() / "Sample_OUT.csv");
        w->SelectInputFile(sampleWithCode(1, "80.6"));
        w->findChild<QPushButton*>("cmdCalculate")->click();
        QCOMPARE(program_->sink.boxes().size(), size_t(0));
        QVERIFY(!sample.empty());
        QCOMPARE(ReadAll(jobs() / "Codes_OUT.csv"), sample);
    }

    // Files refused before anything is rated: a message, no rating, nothing written.
    void malformedFiles_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("says");
        const QByteArray header =
            "Series,VKA\r\nConfiguration,2P\r\nSuph,1\r\nSubc,1\r\nPhys,0\r\nTube,CU\r\n,\r\n,\r\n,\r\n";
        const QByteArray line = "VKA323-2,81,280,30,35,-999,-999,0.26,60,3,40,-999,0.00002,1,-999,0.000043";
        for (const cattest::MalformedFile& f : cattest::MalformedFiles(header, line))
            QTest::newRow(f.name) << f.text << f.says;
    }
    void malformedFiles() {
        QFETCH(QByteArray, text);
        QFETCH(QString, says);
        catalogue::FCondTamsel* w = open();
        QVERIFY(w);
        // A good file first: a refused one must not leave it in use.
        cattest::ExpectRefused(*w, program_->sink, jobs() / "Sample_IN.csv", text, says);
    }

    // Random damage to the sample: whatever the reader makes of it, the window does not crash, and a
    // refused file is never rated nor written.
    void fuzzedFiles() {
        catalogue::FCondTamsel* w = open();
        QVERIFY(w);
        cattest::ExpectDamagedFilesRefused(*w, program_->sink, jobs() / "Sample_IN.csv", 37);
    }
};

QTEST_MAIN(FCondTamselTest)
#include "f_cond_tamsel_test.moc"
