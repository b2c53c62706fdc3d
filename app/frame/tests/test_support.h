// Test support of the frame: a scripted sink for every box and dialog, and temporary program
// folders with the data files a start needs (scrambled with the folder's own settings file).
#pragma once

#include <QDialog>
#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/f_container.h"
#include "frame/ui_sink.h"
#include "text_files.h"

namespace frametest {

struct Recorded {
    enum Kind { Box, Input, Beep, Dialog } kind;
    frame::BoxRequest box;  // for Box; for Input the prompt in text and the title
    QString dialogName;     // for Dialog
};

// Answers scripted in order; a request without a script is recorded as unscripted and answered
// with Cancel (boxes with one button: OK), no text, or a rejected dialog, so a test never blocks.
class ScriptedSink : public frame::UiSink {
  public:
    ScriptedSink() { frame::SetUiSink(this); }
    // A question, input box or dialog that had no scripted answer fails the test.
    ~ScriptedSink() override;

    // Boxes with one OK button need no script unless `strict` is set.
    bool strict = false;
    // Each box takes the focus from the window as the screen's boxes do: a stand-in window is
    // shown and made active while the box is answered, and hidden before the answer returns; the
    // window that had the focus is not made active again (the window system does it later, once the
    // key or click under way is done: see ActivateAgain).
    bool takesFocus = false;
    std::deque<int> boxAnswers;
    std::deque<QString> inputAnswers;  // a null QString answers as Cancel
    std::deque<std::function<int(QDialog&)>> dialogScripts;

    std::vector<Recorded> log;
    int unscripted = 0;

    std::vector<frame::BoxRequest> boxes() const;
    int beeps() const;

    int messageBox(const frame::BoxRequest& r) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString& def) override;
    void beep() override { log.push_back({Recorded::Beep, {}, {}}); }
    int execDialog(QDialog& dialog) override;
};

// A program folder in a temporary directory with a complete data set; each file can be
// changed or removed before the start.
class TempProgram {
  public:
    TempProgram();
    std::string path() const;  // with a trailing "/"
    std::string file(const std::string& relative) const { return path() + relative; }
    void write(const std::string& relative, const std::string& text) const;
    void remove(const std::string& relative) const;
    void writeShift(const std::string& relative, const std::vector<std::string>& lines) const;
    void writeStream(const std::string& relative, const std::vector<std::string>& lines, bool release) const;
    std::string read(const std::string& relative) const;
    // Replaces the fixture data by the build's own program data (data/, draw/, language/) when
    // the build has laid it out; false when it has not.
    bool useProgramData() const;
    // Copies the real product databases of the build (false: they are not built, and the folder
    // gets empty product databases instead).
    bool copyDatabases() const;

    static constexpr const char* kRndWord = "TESTWORD";

  private:
    QTemporaryDir dir_;
};

// A main window loaded on the program folder (its product databases copied), shown.
std::unique_ptr<frame::FContainer> StartMainWindow(const TempProgram& program, bool rnd = false);

// The real product databases of the build (skip the test when they are not built).
bool DatabasesBuilt();

// Makes the window active again and waits for it, as the window system does after a box closed.
bool ActivateAgain(QWidget* window);

// Saves a PNG of a widget under build/screenshots/.
void SaveScreenshot(QWidget* widget, const QString& name);

// The decimal separator of the user's regional setting ("." or ","); the other one of the two is the
// separator the program also accepts.
void UseSeparator(const std::string& separator);

// Answers the next file dialog as a user does: the file's folder opened, its name typed, OK.
void AnswerFileDialog(ScriptedSink& sink, const std::filesystem::path& file);

// Whether this process runs data row `row` of a test function.  ctest runs a program split in parts
// (add_qt_test's PARTS n) once per part, with ARVENTO_TEST_PART="k/n" (k from 1 to n): each part
// runs the rows whose index leaves k - 1 divided by n, so that the parts together run every row
// once, each well within the time of one test on a loaded machine.  A program run without the
// variable runs every row; a variable that names no part of its count runs none.
bool RowInPart(size_t row);

}  // namespace frametest
