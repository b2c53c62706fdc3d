// The frame both catalogue windows share, driven through a window whose run is scripted: the
// options and tolerance boxes, the file selection and its refusals, the checks before a run, the
// result file and the report after it, and an early end.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "catalogue/catalogue_window.h"
#include "frame/f_save_open.h"
#include "frame/message.h"
#include "frame/program_state.h"
#include "test_program.h"
#include "user_gestures.h"

namespace fs = std::filesystem;

namespace {

using catalogue::CatalogueRun;
using catalogue::ResultFileContent;
using frametest::ReadAll;

const char* const kHeader =
    "Series,VKA\r\nConfiguration,2P\r\nSuph treated,1\r\nSubc treated,1\r\nPhys prop,0\r\n"
    "Tube material,CU\r\nSample,made for the tests\r\n,\r\n,\r\n";
// Sixteen fields, as many as the layout of ScriptedWindow asks for; -999 stands where a number is
// not given.
const char* const kLine = "VKA323-2,81,300,30,35,-999,-999,0.45,60,3,40,-999,0.00002,1,-999,0.000043";

// A catalogue window whose run answers what the test prepared.
class ScriptedWindow : public catalogue::CatalogueWindow {
  public:
    ScriptedWindow()
        : CatalogueWindow({"FTestTamsel",
                           "Test catalogue",
                           "libfolquin.so",
                           "cSTCondOutside",
                           5700,
                           1,
                           2,
                           "Warning (iErrLevel=0): possible convergence problems",
                           {16, {}, {2, 3}}},
                          nullptr) {
        // Reads frame::g, so a window may be built only after init() has set up the program. The
        // folder is the one init() creates as folder_.
        sJobFolder = frame::g.gsAppPath + "jobs/c_cat/";
        LoadFrame();
    }
    // Set by the test before it clicks Calculate; RunCatalogue hands it back unchanged.
    CatalogueRun answer;
    int runs = 0;
    // What the window told the run about its mode and tolerances, copied during RunCatalogue. They
    // keep these defaults when no run took place, so check runs as well.
    bool find = false, match = false;
    float tolQ = 0, tolDP = 0;

    using CatalogueWindow::iBrineSide;
    using CatalogueWindow::iRefSide;
    using CatalogueWindow::sConfiguration;
    using CatalogueWindow::sInputFile;

  protected:
    void ShowInputSummary() override {
        txtGen->setPlainText(QString::fromStdString("Series: " + input_.header[0]));
    }
    // Stands in for the rating: it notes the options as the run sees them, leaves two messages by
    // different ways, and returns the prepared answer without calculating anything.
    CatalogueRun RunCatalogue() override {
        ++runs;
        find = FindMode();
        match = MatchInputMode();
        tolQ = TolQ();
        tolDP = TolDP();
        ShowModel("VKA323-2");
        // Carries a routine name, which the report must put in front as "GetModelData_C: a
        // notice"; the box below names none and must appear as plain "a box".
        AddRunMessage({0, "a notice", "Warning!", "GetModelData_C"});
        // A routine's box during the run joins the run's messages.
        frame::ShowMessage(0, "a box", "Warning!");
        return answer;
    }
    ResultFileContent ResultContent() override {
        // Title, header lines and trailer come from the frame; only the data lines are the
        // window's own part.
        ResultFileContent c = FrameContent();
        for (size_t i = 0; i < tResults.size(); ++i)
            c.dataLines.push_back(tResults[i].sModel + "," + std::to_string(tResultLines[i]));
        return c;
    }
};

void Write(const fs::path& p, const std::string& text) {
    // Binary mode keeps the CR LF ends as given, and the temporary stream closes at the end of the
    // statement, so the file is complete when Write returns.
    std::ofstream(p, std::ios::binary) << text;
}

// Gives a finished run with one record per model. Record i points at data line i whatever the
// input file holds, so a test may have more records than its input has data lines.
CatalogueRun Completed(std::vector<std::string> models) {
    CatalogueRun run;
    run.completed = true;
    for (size_t i = 0; i < models.size(); ++i) {
        frame::tResultRecord r;
        r.sModel = models[i];
        // Only the first record gets status 0, the one the report has to mention; the others get
        // -1 and must stay out of it.
        r.iStatus = i == 0 ? 0 : -1;
        r.sWarnings = {""};
        run.records.push_back(r);
        run.dataLines.push_back(i);
    }
    return run;
}

}  // namespace

// Qt Test calls init() and cleanup() around each test function and each data row, so every case
// starts with a new program and builds its own window. The program's sink collects the message
// boxes and answers dialogs from scripts, which lets the tests click buttons without a user.
class CatalogueFrameTest : public QObject {
    Q_OBJECT

  private:
    // Must outlive the windows: each is local to its test function and is gone before cleanup()
    // resets this.
    std::unique_ptr<frametest::Program> program_;
    fs::path folder_;

    std::unique_ptr<ScriptedWindow> window() {
        auto w = std::make_unique<ScriptedWindow>();
        // The window has to be shown, because isVisible() is false for every child of a hidden
        // window and the checks on frmOCFOptions would mean nothing.
        w->show();
        return w;
    }
    // Writes an input file into the job folder and returns its path; with the default data it has
    // ten lines, nine header lines and one data line.
    fs::path sample(const std::string& name, const std::string& data = kLine) {
        const fs::path p = folder_ / name;
        Write(p, std::string(kHeader) + data + "\r\n");
        return p;
    }
    QString report(ScriptedWindow& w) { return w.findChild<QPlainTextEdit*>("txtReport")->toPlainText(); }

  private slots:
    void init() {
        program_ = std::make_unique<frametest::Program>(true);
        if (!program_->ready()) QFAIL("the program folder is not built");
        folder_ = frame::g.gsAppPath + "jobs/c_cat";
        fs::create_directories(folder_);
    }
    void cleanup() {
        // Lets pending events run while the program they may need still exists.
        QApplication::processEvents();
        program_.reset();
    }

    void loadsInTheFindMode() {
        auto w = window();
        QCOMPARE(w->windowTitle(), QString("Test catalogue"));
        QVERIFY(!w->CalcModule().isNothing());
        QVERIFY(w->findChild<QRadioButton*>("optCalculate")->isChecked());
        QCOMPARE(w->findChild<QLineEdit*>("txtTolQ")->text(), QString("0.1"));
        QCOMPARE(w->findChild<QLineEdit*>("txtTolDP")->text(), QString("0.1"));
        QVERIFY(!w->findChild<QGroupBox*>("frmOCFOptions")->isVisible());
        QCOMPARE(w->findChild<QLabel*>("labCounter")->text(), QString());
        QCOMPARE(w->iRefSide, int16_t(1));
        QCOMPARE(w->iBrineSide, int16_t(2));
        QCOMPARE(program_->sink.boxes().size(), size_t(0));
    }

    // Goes to the include mode and back: the first click must empty and lock both tolerance boxes,
    // the way back must restore the defaults and unlock them.
    void optionsSwitchTheTolerances() {
        auto w = window();
        auto* tolQ = w->findChild<QLineEdit*>("txtTolQ");
        auto* tolDP = w->findChild<QLineEdit*>("txtTolDP");
        w->findChild<QRadioButton*>("optInclude")->click();
        QCOMPARE(tolQ->text(), QString());
        QVERIFY(!tolQ->isEnabled() && !tolDP->isEnabled());
        QVERIFY(w->findChild<QGroupBox*>("frmOCFOptions")->isVisible());
        QVERIFY(w->findChild<QRadioButton*>("optRating")->isChecked());
        // Leaves from the match option rather than the preset rating option, so the return to the
        // find mode is tried from the other setting.
        w->findChild<QRadioButton*>("optMatchInp")->click();
        w->findChild<QRadioButton*>("optCalculate")->click();
        QCOMPARE(tolQ->text(), QString("0.1"));
        QCOMPARE(tolDP->text(), QString("0.1"));
        QVERIFY(tolQ->isEnabled());
        QVERIFY(!w->findChild<QGroupBox*>("frmOCFOptions")->isVisible());
    }

    // An empty message has two meanings: an accepted entry gives no box, while a refused one gives
    // a beep instead of a box.
    void toleranceBounds_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("message");
        QTest::newRow("Q at its minimum") << "txtTolQ"
                                          << "0.05" << true << "";
        QTest::newRow("Q at its maximum") << "txtTolQ"
                                          << "5" << true << "";
        // Empty passes as an entry; aCompletedRunWritesTheFileAndTheReport shows that it is filled
        // with 0.1 before a run.
        QTest::newRow("Q empty") << "txtTolQ"
                                 << "" << true << "";
        QTest::newRow("Q below") << "txtTolQ"
                                 << "0.049" << false
                                 << "Input value must be higher than or equal to 5.00E-02";
        QTest::newRow("Q above") << "txtTolQ"
                                 << "5.01" << false << "Input value must be lower than or equal to 5.00";
        QTest::newRow("Q text") << "txtTolQ"
                                << "abc" << false << "";
        QTest::newRow("DP at its minimum") << "txtTolDP"
                                           << "0.01" << true << "";
        QTest::newRow("DP below") << "txtTolDP"
                                  << "0.009" << false
                                  << "Input value must be higher than or equal to 1.00E-02";
        QTest::newRow("DP at its maximum") << "txtTolDP"
                                           << "5" << true << "";
    }
    void toleranceBounds() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, message);
        auto w = window();
        w->activateWindow();
        // Focus exists only in an active window; without this wait, hasFocus() below could be
        // false for a refused entry too.
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        auto* b = w->findChild<QLineEdit*>(box);
        // A marker text, to tell a report that was emptied from one that was left alone.
        w->findChild<QPlainTextEdit*>("txtReport")->setPlainText("old");
        b->setFocus();
        b->setText(typed);
        const size_t before = program_->sink.boxes().size();
        // Tab tries to leave the box, which sets off the check of the entry; the events are then
        // processed so that a refused box can have the focus back before it is tested.
        QTest::keyClick(b, Qt::Key_Tab);
        QApplication::processEvents();
        QCOMPARE(b->hasFocus(), !accepted);
        const auto boxes = program_->sink.boxes();
        if (message.isEmpty()) {
            QCOMPARE(boxes.size(), before);
        } else {
            QCOMPARE(boxes.size(), before + 1);
            QCOMPARE(boxes.back().text, message);
        }
        // Applies to the "Q text" row alone, the one row refused without a message.
        if (!accepted && message.isEmpty()) QCOMPARE(program_->sink.beeps(), 1);
        // Leaving a box with an accepted entry empties the report; a refused entry changes nothing.
        QCOMPARE(report(*w), accepted ? QString() : QString("old"));
    }

    void selectingAFileGivesItsResultPath() {
        auto w = window();
        const fs::path input = sample("Pump_IN.csv");
        // The dialog answers the picked name and the pattern's tail; the window reads the picked file.
        program_->sink.dialogScripts.push_back([](QDialog& dialog) {
            // The cast relies on Select opening an FSaveOpen; a script meant for another dialog
            // must not be queued before this one.
            auto& d = static_cast<frame::FSaveOpen&>(dialog);
            auto* list = d.findChild<QListWidget*>("filList");
            const auto found = list->findItems("Pump_IN.csv", Qt::MatchExactly);
            // Ends the dialog when the file is not listed, so the test fails at the comparisons
            // below instead of calling front() on an empty list.
            if (found.isEmpty()) return int(QDialog::Rejected);
            list->setCurrentItem(found.front());
            d.takeSelectedFile();
            d.okClicked();
            return d.result();
        });
        w->findChild<QPushButton*>("cmdSelect")->click();
        QCOMPARE(w->sInputFile, input.string());
        // Nine header lines and one data line; the empty piece after the last CR LF is not
        // counted.
        QCOMPARE(w->InputLines().size(), size_t(10));
        QCOMPARE(w->sConfiguration, std::string("2P"));
        QCOMPARE(w->OutputFile(), (folder_ / "Pump_OUT.csv").string());
        QCOMPARE(w->findChild<QLineEdit*>("txtFileOut")->text(), QString::fromStdString(w->OutputFile()));
        QCOMPARE(w->JobFolder(), folder_.string() + "/");
        QCOMPARE(w->findChild<QPlainTextEdit*>("txtGen")->toPlainText(), QString("Series: VKA"));
        QCOMPARE(program_->sink.boxes().size(), size_t(0));
        // A cancelled dialog changes nothing.
        program_->sink.dialogScripts.push_back([](QDialog& dialog) {
            dialog.reject();
            return dialog.result();
        });
        // Opens the dialog a second time, which takes the second script; the first file has to
        // stay in use.
        w->findChild<QPushButton*>("cmdSelect")->click();
        QCOMPARE(w->sInputFile, input.string());
        QCOMPARE(w->InputLines().size(), size_t(10));
    }

    void aRefusedFileLeavesNothingInUse() {
        auto w = window();
        // A good file goes first, so that the refusal has something to clear; otherwise empty
        // lists would prove nothing.
        w->SelectInputFile(sample("Good_IN.csv"));
        QCOMPARE(w->Input().data.size(), size_t(1));
        w->SelectInputFile(
            sample("Bad_IN.csv", "VKA323-2,81,300,30,35,-999,-999,0,45,60,3,40,-999,0,1,-999,0"));
        QVERIFY(w->InputLines().empty());
        QVERIFY(w->Input().empty());
        const auto boxes = program_->sink.boxes();
        QCOMPARE(boxes.size(), size_t(1));
        // The decimal comma in "0,45" makes 17 fields out of 16. The refusal names the surplus
        // last field, index 16 of line index 9, and not the place of the comma.
        QVERIFY(boxes.back().text.contains("line 10, field 17"));
        QCOMPARE(boxes.back().title, QString("Warning!"));
        // Calculate then refuses to run.
        w->findChild<QPushButton*>("cmdCalculate")->click();
        QCOMPARE(w->runs, 0);
        QVERIFY(program_->sink.boxes().back().text.contains("select an input file first"));
    }

    void calculateRefusesAnUnusableResultPath_data() {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("says");
        QTest::newRow("empty") << ""
                               << "No result file is given";
        QTest::newRow("missing folder") << "/nonexistent-folder/Pump_OUT.csv"
                                        << "does not exist";
        // A placeholder, because Qt Test runs the data function before init() and the folder is
        // not known yet; the test puts the real path in.
        QTest::newRow("the input") << "INPUT"
                                   << "must not be the input file";
    }
    void calculateRefusesAnUnusableResultPath() {
        QFETCH(QString, output);
        QFETCH(QString, says);
        auto w = window();
        const fs::path input = sample("Pump_IN.csv");
        w->SelectInputFile(input);
        w->findChild<QLineEdit*>("txtFileOut")
            ->setText(output == "INPUT" ? QString::fromStdString(input.string()) : output);
        // A run that could finish is prepared, so that only the refusal keeps the input file from
        // being overwritten; the last comparison proves it unchanged.
        w->answer = Completed({"VKA323-2"});
        w->findChild<QPushButton*>("cmdCalculate")->click();
        QCOMPARE(w->runs, 0);
        QVERIFY(program_->sink.boxes().back().text.contains(says));
        QCOMPARE(ReadAll(input), std::string(kHeader) + kLine + "\r\n");
    }

    void aCompletedRunWritesTheFileAndTheReport() {
        auto w = window();
        w->SelectInputFile(sample("Pump_IN.csv"));
        // Empties the tolerance boxes, so that the run has to fill them in again; the next click
        // picks matching, which the run must report.
        w->findChild<QRadioButton*>("optInclude")->click();
        w->findChild<QRadioButton*>("optMatchInp")->click();
        const fs::path out = folder_ / "Pump_OUT.csv";
        // Longer-lived content under the same name must be replaced whole by the new text.
        Write(out, "an earlier file");
        w->answer = Completed({"VKA323-2", "VKA356-2"});
        w->findChild<QPushButton*>("cmdCalculate")->click();
        QCOMPARE(w->runs, 1);
        QVERIFY(!w->find && w->match);
        QCOMPARE(w->tolQ, 0.1f);
        // Empty tolerance boxes got 0.1 before the run.
        QCOMPARE(w->findChild<QLineEdit*>("txtTolQ")->text(), QString("0.1"));
        const frame::tPgmInfo& info = frame::g.gtPgmInfo;
        // The 0 and 1 after the models are the data line indices written by ResultContent, and the
        // empty line parts them from the tolerances.
        QCOMPARE(ReadAll(out), info.sPgmName + " " + info.sPgmVersion + " - " + info.sPgmDate + "\r\n" +
                                   kHeader +
                                   "VKA323-2,0\r\nVKA356-2,1\r\n\r\nTolerance on capacity (%) = 0.1\r\n"
                                   "Tolerance on brine DP (%) = 0.1\r\n");
        // Only VKA323-2, with status 0, gets the warning; VKA356-2 has -1 and is absent. The run's
        // messages follow in the order they were raised.
        QCOMPARE(report(*w),
                 QString("Calculation Report:\nVKA323-2 - Warning (iErrLevel=0): possible convergence "
                         "problems\n\n\nMessages of the run:\nGetModelData_C: a notice\na box\n"));
        QCOMPARE(w->findChild<QLabel*>("labCounter")->text(), QString());
        // The box raised inside the run must end in the report and not on the screen.
        QCOMPARE(program_->sink.boxes().size(), size_t(0));
        QCOMPARE(w->Results().size(), size_t(2));
        QCOMPARE(w->ResultLines(), (std::vector<size_t>{0, 1}));
    }

    void toleranceLinesUseAPointUnderACommaLocale() {
        // Set before the window is built, because the default tolerance is written with this
        // separator while the frame loads.
        frame::g.gsDecimalSeparator = ",";
        auto w = window();
        QCOMPARE(w->findChild<QLineEdit*>("txtTolQ")->text(), QString("0,1"));
        w->findChild<QLineEdit*>("txtTolDP")->setText("0,05");
        w->SelectInputFile(sample("Pump_IN.csv"));
        w->answer = Completed({"VKA323-2"});
        w->findChild<QPushButton*>("cmdCalculate")->click();
        QCOMPARE(w->tolDP, 0.05f);
        const std::string text = ReadAll(folder_ / "Pump_OUT.csv");
        // The boxes show "0,1" and "0,05", but the file must hold points, as the comma already
        // separates its fields.
        QVERIFY(text.ends_with("Tolerance on capacity (%) = 0.1\r\nTolerance on brine DP (%) = 0.05\r\n"));
    }

    void anEarlyEndWritesNoFile() {
        auto w = window();
        w->SelectInputFile(sample("Pump_IN.csv"));
        const fs::path out = folder_ / "Pump_OUT.csv";
        // This text is the probe: an early end must leave the previous result as it was.
        Write(out, "an earlier file");
        w->answer.completed = false;
        w->answer.message = "Line 10: no model of the series VKA matches VKA999.";
        w->answer.routine = "cmdCalculate";
        w->findChild<QPushButton*>("cmdCalculate")->click();
        QCOMPARE(ReadAll(out), std::string("an earlier file"));
        const auto boxes = program_->sink.boxes();
        // Exactly one box, the one for the early end; "a box" from the run itself still goes to
        // the report.
        QCOMPARE(boxes.size(), size_t(1));
        QVERIFY(boxes.back().text.startsWith("Line 10: no model"));
        QVERIFY(boxes.back().text.contains("ROUTINE: cmdCalculate"));
        // Without a completed run the report holds the messages alone, with no report heading and
        // no model lines.
        QCOMPARE(report(*w), QString("GetModelData_C: a notice\na box\n"));
    }
};

// The moc include after this line is needed because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_MAIN(CatalogueFrameTest)
#include "catalogue_frame_test.moc"
