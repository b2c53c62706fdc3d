// Helpers of the job-file tests of the rating windows: files compared line by line, a job imported
// through the Import button and exported again, and the dialogs answered as a user answers them.
#pragma once

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QStringList>
#include <QtTest>
#include <filesystem>
#include <functional>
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

using frametest::CrLfLines;

inline std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// The first line where two files differ, to say what a comparison found.
inline QString FirstDifference(const std::string& actual, const std::string& expected) {
    if (actual == expected) return {};
    const std::vector<std::string> a = CrLfLines(actual), e = CrLfLines(expected);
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

// How the name gets into the name box: set, or pasted from the clipboard over the selected box
// text as a user pastes it.
enum class NameEntry { Set, Pasted };

// The user-defined fluid dialog answered with these values (in the unit system shown), each typed
// over what its box shows; `shown` (when given) receives what the dialog showed when it opened.
inline void AnswerFluidDialog(frametest::ScriptedSink& sink, const QString& name, const QStringList& values,
                              QStringList* shown = nullptr, NameEntry entry = NameEntry::Set) {
    sink.dialogScripts.push_back([name, values, shown, entry](QDialog& dialog) {
        auto& d = static_cast<rating::FOtherFluid&>(dialog);
        if (shown) *shown = ShownFluid(d);
        d.show();
        QApplication::setActiveWindow(&d);
        if (!QTest::qWaitForWindowActive(&d)) return int(QDialog::Rejected);
        QLineEdit* nameBox = d.findChild<QLineEdit*>("TxtName");
        if (entry == NameEntry::Pasted) {
            QGuiApplication::clipboard()->setText(name);
            nameBox->setFocus();
            nameBox->selectAll();
            nameBox->paste();
        } else {
            nameBox->setText(name);
        }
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

// A name pasted into the user-defined fluid's name box (a spreadsheet copies a cell with its line
// end) and the name the window then holds: each line break one blank, commas and double quotes
// taken out (with the dialog's message), no blank at either end (a job file keeps none).
struct PastedName {
    const char* what;
    QString pasted;
    std::string held;
    QStringList messages;
};
inline const std::vector<PastedName>& PastedNames() {
    static const QStringList refused{"The fluid name cannot hold a comma or a double quote!"};
    static const std::vector<PastedName> names = {
        {"cell with CR LF", "Thermal oil\r\n", "Thermal oil", {}},
        {"cell with LF", "Thermal oil\n", "Thermal oil", {}},
        {"CR LF inside", "Thermal\r\noil", "Thermal oil", {}},
        {"CR inside", "Thermal\roil", "Thermal oil", {}},
        {"LF inside", "Thermal\noil", "Thermal oil", {}},
        {"two line breaks", "Thermal\n\noil\r\n", "Thermal  oil", {}},
        {"line breaks, comma and quotes", "Oil, \"B\"\r\n2\r\n", "Oil B 2", refused},
        {"no line break", "Thermal oil", "Thermal oil", {}},
    };
    return names;
}

// Each pasted name taken into a new window of the program as its user-defined fluid (`values` typed
// in the dialog), then Export and Set as default with no message but the dialog's, the exported
// file imported into a new window through its Import button (its export the same bytes) and a new window on
// the default file: the name held all through.  A new window on a default file of the user-defined fluid may
// ask for the fluid again: the dialog then shows the name held, and is cancelled (the file's record stays).
template <class Window>
void CheckPastedNamesRoundTrip(frametest::ScriptedSink& sink, const std::function<Window*()>& open,
                               const std::function<std::string(Window*)>& fluidName,
                               const QStringList& values) {
    const std::string folder = JobsFolder();
    QStringList asked;
    auto openCancellingTheFluid = [&sink, &open, &asked] {
        asked.clear();
        sink.dialogScripts.push_back([&asked](QDialog& d) {
            asked = ShownFluid(d);
            d.reject();
            return d.result();
        });
        Window* w = open();
        sink.dialogScripts.clear();
        return w;
    };
    for (const PastedName& c : PastedNames()) {
        Window* w = openCancellingTheFluid();
        QVERIFY(w);
        const size_t shown = sink.boxes().size();
        AnswerFluidDialog(sink, c.pasted, values, nullptr, NameEntry::Pasted);
        QVERIFY2(frametest::Choose(w, "cboBrine", "Other fluid"), c.what);
        QVERIFY2(fluidName(w) == c.held, qPrintable(QString(c.what) + ": \"" + fluidName(w).c_str() + "\""));
        const std::string exported = Exported(w, folder + "pasted.cal");
        QVERIFY2(exported.find("\r\n" + c.held + "\r\n") != std::string::npos,
                 qPrintable(QString(c.what) + ": " + exported.c_str()));
        frametest::Click(w, "cmdDefault");
        QVERIFY2(Messages(sink, shown) == c.messages,
                 qPrintable(QString(c.what) + ": " + Messages(sink, shown).join(" | ")));

        Window* imported = openCancellingTheFluid();
        QVERIFY(imported);
        const size_t importing = sink.boxes().size();
        ImportByButton(sink, imported, folder + "pasted.cal");
        QVERIFY2(Messages(sink, importing).isEmpty(), c.what);
        QVERIFY2(fluidName(imported) == c.held, c.what);
        COMPARE_FILES(Exported(imported, folder + "again.cal"), exported);

        Window* defaulted = openCancellingTheFluid();
        QVERIFY(defaulted);
        QVERIFY2(fluidName(defaulted) == c.held, c.what);
        QVERIFY2(asked.isEmpty() || asked[0] == QString::fromStdString(c.held), c.what);
    }
}

}  // namespace jobtest
