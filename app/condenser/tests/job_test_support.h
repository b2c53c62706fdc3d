// Helpers of the job-file tests of the rating windows: files compared line by line, a job imported
// through the Import button and exported again, and the dialogs answered as a user answers them.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QtTest>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "frame/f_save_open.h"
#include "frame/program_state.h"
#include "rating/f_other_fluid.h"
#include "test_support.h"
#include "user_gestures.h"

namespace jobtest {

using frametest::ReadAll;
using frametest::WriteAll;

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::istringstream in(text); std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

inline std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// The first line where two files differ, to say what a comparison found.
inline QString FirstDifference(const std::string& actual, const std::string& expected) {
    if (actual == expected) return {};
    const std::vector<std::string> a = Lines(actual), e = Lines(expected);
    for (size_t i = 0; i < std::max(a.size(), e.size()); ++i) {
        const std::string x = i < a.size() ? a[i] : "(none)", y = i < e.size() ? e[i] : "(none)";
        if (x != y) return QString("line %1: \"%2\" instead of \"%3\"").arg(i + 1).arg(x.c_str(), y.c_str());
    }
    return "line ends differ";
}
#define COMPARE_FILES(actual, expected)                                            \
    do {                                                                           \
        const QString difference = jobtest::FirstDifference((actual), (expected)); \
        QVERIFY2(difference.isEmpty(), qPrintable(difference));                    \
    } while (false)

// The file dialog answered as a user does: the file's folder opened, its name typed, OK.
using frametest::AnswerFileDialog;

inline void CancelFileDialog(frametest::ScriptedSink& sink) {
    sink.dialogScripts.push_back([](QDialog& dialog) {
        dialog.reject();
        return dialog.result();
    });
}

using frametest::Messages;

// The jobs folder of the running program's folder, made when missing (with a trailing "/").
inline std::string JobsFolder() {
    const std::string folder = frame::g.gsAppPath + "jobs/";
    std::filesystem::create_directories(folder);
    return folder;
}

// Imports a file through the window's Import button and the file dialog.
inline void ImportByButton(frametest::ScriptedSink& sink, QWidget* w, const std::string& file) {
    AnswerFileDialog(sink, file);
    frametest::Click(w, "cmdImport");
}

// What a window holds of its inputs, as its own export writes them.
template <class Window>
std::string Exported(Window* w, const std::string& file) {
    std::filesystem::remove(file);
    if (!w->Export2File(file)) return "export failed";
    return ReadAll(file);
}

// The name and density the user-defined fluid dialog shows when it opens.
inline QStringList ShownFluid(QDialog& d) {
    return {d.findChild<QLineEdit*>("TxtName")->text(), d.findChild<QLineEdit*>("TxtVal0")->text()};
}

// The user-defined fluid dialog answered with these values (in the unit system shown), each typed
// over what its box shows; `shown` (when given) receives what the dialog showed when it opened.
inline void AnswerFluidDialog(frametest::ScriptedSink& sink, const QString& name, const QStringList& values,
                              QStringList* shown = nullptr) {
    sink.dialogScripts.push_back([name, values, shown](QDialog& dialog) {
        auto& d = static_cast<rating::FOtherFluid&>(dialog);
        if (shown) *shown = ShownFluid(d);
        d.show();
        QApplication::setActiveWindow(&d);
        if (!QTest::qWaitForWindowActive(&d)) return int(QDialog::Rejected);
        d.findChild<QLineEdit*>("TxtName")->setText(name);
        for (int i = 0; i < values.size(); ++i) {
            QLineEdit* box = d.findChild<QLineEdit*>(QString("TxtVal%1").arg(i));
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, values[i]);
            QTest::keyClick(box, Qt::Key_Tab);  // leaving the box commits it
        }
        d.okClicked();
        return d.result();
    });
}

inline int Dialogs(const frametest::ScriptedSink& sink, const QString& name) {
    int n = 0;
    for (const auto& r : sink.log) n += r.kind == frametest::Recorded::Dialog && r.dialogName == name;
    return n;
}

}  // namespace jobtest
