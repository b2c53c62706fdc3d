// The import and export every rating window runs over its inputs: nothing applied before the
// whole file is checked, every kept input put back after a failure on the way, the window's
// importing flag as the caller had it afterwards, an export that cannot read the inputs reported.
#include "rating/job_inputs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "basic/run_error.h"
#include "frame/program_state.h"
#include "frame/ui_sink.h"
#include "text_files.h"

namespace rating {
namespace {

namespace fs = std::filesystem;

// Two lines: a number and a text.
const JobFormat& TwoLines() {
    static const JobFormat format = [] {
        JobFormat f;
        f.tag = "Probe";
        f.lines.resize(2);
        SetJobLines(f, 0, 1, JobLineKind::Integer);
        SetJobLines(f, 1, 1, JobLineKind::Text);
        return f;
    }();
    return format;
}

class Boxes : public frame::UiSink {
  public:
    int messageBox(const frame::BoxRequest& r) override {
        shown.push_back(r.text.toStdString());
        return frame::answer::OK;
    }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return {}; }
    void beep() override {}
    int execDialog(QDialog&) override { return 0; }
    std::vector<std::string> shown;
};

// A window whose inputs are one number: the steps it is asked for, and how applying ends.
class Window : public JobInputs {
  public:
    enum class Apply { Done, ListLacks, Raises };
    Apply apply = Apply::Done;
    bool checkRaises = false;
    bool valuesRaise = false;
    bool* importing = nullptr;
    double number = 7;  // the input
    std::string steps;

    std::vector<JobValue> JobValues() const override {
        if (valuesRaise) basic::raise(basic::err::TypeMismatch);
        return {JobValue::Number(number), JobValue::Text("kept")};
    }
    void CheckJobValues(const std::vector<JobValue>&) const override {
        if (checkRaises) RaiseInvalidPropertyValue();
    }
    void KeepInputs() override {
        steps += "keep ";
        kept_ = number;
    }
    bool ApplyJobValues(const std::vector<JobValue>& v, bool restoring, std::string& failure) override {
        steps += std::string(restoring ? "restore" : "apply") + (*importing ? "(importing) " : " ");
        number = v[0].number;  // half applied when it fails
        if (apply == Apply::Done) return true;
        if (apply == Apply::Raises) basic::raise(basic::err::TypeMismatch);
        failure = NotAvailableToImport("The series ", "X");
        return false;
    }
    void PutInputsBack() override {
        steps += std::string("putBack") + (*importing ? "(importing) " : " ");
        number = kept_;
    }

  private:
    double kept_ = 0;
};

class JobImport : public ::testing::Test {
  protected:
    void SetUp() override {
        frame::SetUiSink(&boxes);
        frame::g.gsAppPath = PROGRAM_DIR;
        frame::g.gtPgmInfo.sPgmName = "Arvento";
        frame::g.gtPgmInfo.sPgmVersion = "4.0.2";
        frame::g.gtPgmInfo.sPgmDate = "December 2026";
        folder = fs::temp_directory_path() / ("job_inputs_test_" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override {
        frame::SetUiSink(nullptr);
        fs::remove_all(folder);
        frame::ResetProgramState();
    }
    std::string File(const std::string& text) {
        const fs::path path = folder / "job.cal";
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    Boxes boxes;
    fs::path folder;
};

TEST_F(JobImport, NothingLeftHalfApplied) {
    const std::string good = "Arvento/4.0.2/December 2026\r\nProbe\r\n 3 \r\nfile\r\n";
    struct Case {
        const char* what;
        std::string text;
        Window::Apply apply;
        bool checkRaises;
        bool imported;
        const char* steps;
        std::string message;  // the start of the one message, or none
    };
    const Case cases[] = {
        {"applied", good, Window::Apply::Done, false, true, "keep apply(importing) ", ""},
        {"list lacks", good, Window::Apply::ListLacks, false, false,
         "keep apply(importing) putBack(importing) ",
         "The series X is not available to calculate. Importing data is not possible!"},
        {"raises while applying", good, Window::Apply::Raises, false, false,
         "keep apply(importing) putBack(importing) ", "Error 13\r\n"},
        {"refused by the check", good, Window::Apply::Done, true, false, "", "Error 380\r\n"},
        {"other application", "Arvento/4.0.2/December 2026\r\nCondOut\r\n 3 \r\nfile\r\n",
         Window::Apply::Done, false, false, "",
         "The imported file is not compatible with the current application!"},
        {"other version", "Arvento/3.9/May 2020\r\nProbe\r\n 3 \r\nfile\r\n", Window::Apply::Done, false,
         false, "", "The imported file is not compatible with the current program version!"},
        {"file ends early", "Arvento/4.0.2/December 2026\r\nProbe\r\n 3 \r\n", Window::Apply::Done, false,
         false, "", "Error 62\r\n"},
    };
    for (const Case& c : cases) {
        boxes.shown.clear();
        bool importing = false;
        Window w;
        w.importing = &importing;
        w.apply = c.apply;
        w.checkRaises = c.checkRaises;
        EXPECT_EQ(ImportJobValues(File(c.text), TwoLines(), w, importing, true), c.imported) << c.what;
        EXPECT_EQ(w.steps, c.steps) << c.what;
        EXPECT_EQ(w.number, c.imported ? 3 : 7) << c.what;
        EXPECT_FALSE(importing) << c.what;
        if (c.message.empty()) {
            EXPECT_TRUE(boxes.shown.empty()) << c.what;
        } else {
            ASSERT_EQ(boxes.shown.size(), 1u) << c.what;
            EXPECT_EQ(boxes.shown[0].rfind(c.message, 0), 0u) << c.what << ": " << boxes.shown[0];
        }
    }
}

// The default file leaves the flag as the caller set it (the window's load sets it); a file the
// user chose sets it while the import runs.
TEST_F(JobImport, ImportingFlag) {
    const std::string file = File("Arvento/4.0.2/December 2026\r\nProbe\r\n 3 \r\nfile\r\n");
    for (bool before : {false, true})
        for (bool chosen : {false, true}) {
            bool importing = before;
            Window w;
            w.importing = &importing;
            EXPECT_TRUE(ImportJobValues(file, TwoLines(), w, importing, chosen));
            EXPECT_EQ(w.steps, std::string("keep ") + (before || chosen ? "apply(importing) " : "apply "));
            EXPECT_EQ(importing, before);
        }
}

// An export whose inputs cannot be read says so, answers false and leaves the old file whole.
TEST_F(JobImport, ExportThatCannotReadTheInputs) {
    const std::string path = File("old");
    Window w;
    EXPECT_TRUE(ExportJobValues(path, TwoLines(), w));
    const std::string written = frametest::ReadAll(path);
    EXPECT_EQ(written, "Arvento/4.0.2/December 2026\r\nProbe\r\n 7 \r\nkept\r\n");
    w.valuesRaise = true;
    w.number = 9;
    EXPECT_FALSE(ExportJobValues(path, TwoLines(), w));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].rfind("Error 13\r\n", 0), 0u) << boxes.shown[0];
    EXPECT_EQ(frametest::ReadAll(path), written);
}

}  // namespace
}  // namespace rating
