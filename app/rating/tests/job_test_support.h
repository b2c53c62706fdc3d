// Helpers of the job-file tests of the rating windows: files compared line by line, a job imported
// through the Import button and exported again, and the dialogs answered as a user answers them.
#pragma once

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QStringList>
#include <QtTest>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "frame/f_save_open.h"
#include "frame/program_state.h"
#include "frame/ui_sink.h"
#include "rating/f_other_fluid.h"
#include "test_support.h"
#include "user_gestures.h"

namespace jobtest {

using frametest::ReadAll;
using frametest::WriteAll;

using frametest::CrLfLines;

// A hand-written job file of a component's tests (app/<component>/tests/golden/<file>).
inline std::string GoldenJob(const std::string& component, const std::string& file) {
    return ReadAll(std::string(SOURCE_DIR) + "app/" + component + "/tests/golden/" + file);
}

inline std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// The rows of a test over both product ranges, whose default files differ: "productsVersion" 0 for the
// CE-code products, 1 for the ASME-code ones.
inline void ProductsVersionRows(const char* ce = "CE", const char* asme = "ASME") {
    QTest::addColumn<int>("productsVersion");
    QTest::newRow(ce) << 0;
    QTest::newRow(asme) << 1;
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

// The line (from 0) of a job file that holds `text`; the number of lines when none does.
inline size_t LineOf(const std::vector<std::string>& lines, const std::string& text) {
    return static_cast<size_t>(std::find(lines.begin(), lines.end(), text) - lines.begin());
}

// The window's Export button answered with jobs/defaults.cal of the program's folder: the file
// written is `defaults` byte for byte and the jobs folder the next start folder.  Cancelling the
// file dialog of Export or Import then changes nothing: the window still exports those bytes.
// The file written, for the window's own checks of its lines.
template <class Window>
std::string CheckDefaultsExportedByButton(frametest::ScriptedSink& sink, Window* w,
                                          const std::string& defaults) {
    const std::string file = JobsFolder() + "defaults.cal";
    AnswerFileDialog(sink, file);
    frametest::Click(w, "cmdExport");
    const std::string written = ReadAll(file);
    [&] {
        COMPARE_FILES(written, ReadAll(defaults));
        QCOMPARE(w->LastFolder(), frame::g.gsAppPath + "jobs");
        CancelFileDialog(sink);
        QVERIFY(w->Export2File({}));
        CancelFileDialog(sink);
        QVERIFY(w->ImportFromFile({}));
        COMPARE_FILES(Exported(w, JobsFolder() + "again.cal"), written);
    }();
    return written;
}

// The boxes of a refused job file.
inline const QString kOtherVersion = "The imported file is not compatible with the current program version!";
inline const QString kOtherApplication = "The imported file is not compatible with the current application!";
inline QString NotAvailable(const QString& what) {
    return what + " is not available to calculate. Importing data is not possible!";
}

// A line of a good job file replaced by a text the import refuses, and the box that says so.
struct RefusedLine {
    const char* name;
    size_t line;  // from 0
    const char* text;
    QString message;
    frame::BoxIcon icon;
    const std::vector<std::string>* base = nullptr;  // the good file when null
};

// A file of another program version (its stamp on the first line) and the files of the two other
// rating windows (their tag on the second line): refused with an information box.
inline std::vector<RefusedLine> ForeignFiles(const std::string& ownTag) {
    std::vector<RefusedLine> cases{
        {"stamp", 0, "Arvento/3.9/May 2020", kOtherVersion, frame::BoxIcon::Information}};
    const std::pair<const char*, const char*> tags[] = {
        {"condenser tag", "CondOut"}, {"evaporator tag", "EvapHP"}, {"desuperheater tag", "Desup"}};
    for (const auto& [name, tag] : tags)
        if (tag != ownTag) cases.push_back({name, 1, tag, kOtherApplication, frame::BoxIcon::Information});
    return cases;
}

// A line naming what the product range does not hold; `kind` as the message names it, the case's
// name when null.
inline RefusedLine Unavailable(const char* name, size_t line, const char* text, const char* kind = nullptr) {
    return {name, line, text, NotAvailable(QString("The %1 %2").arg(kind ? kind : name, text)),
            frame::BoxIcon::Critical};
}

// A line the reader cannot take as its value: a text for a number, a text line with a comma or a
// double quote; on the good file or on `base`.
inline RefusedLine Mistyped(const char* name, size_t line, const char* text,
                            const std::vector<std::string>* base = nullptr) {
    return {name, line, text, "Error 13\r\nType mismatch", frame::BoxIcon::Critical, base};
}

// Text lines hold neither commas nor double quotes: the series line quoted with a comma, the model
// line with doubled quotes, and the user-defined fluid's name line of `userFluid` quoted with a comma.
inline std::vector<RefusedLine> QuotedTexts(size_t seriesLine, const char* quotedSeries, size_t modelLine,
                                            const char* quotedModel, size_t nameLine,
                                            const std::vector<std::string>& userFluid) {
    return {Mistyped("quoted series with a comma", seriesLine, quotedSeries),
            Mistyped("model with doubled quotes", modelLine, quotedModel),
            Mistyped("user fluid quoted with a comma", nameLine, "\"Thermal, oil\"", &userFluid)};
}

// A list index beyond the window's list.
inline RefusedLine OutOfList(const char* name, size_t line, const char* text) {
    return {name, line, text, "Error 380\r\nInvalid property value", frame::BoxIcon::Critical};
}

// Each refused file imported through the window's Import button: one box, starting with the case's
// message, with its icon and the title "Warning!"; the window's export still `before`, its title as it
// was, the import over, and the window's own `unchanged` checks hold.
template <class Window>
void CheckRefusedLines(frametest::ScriptedSink& sink, Window* w, const std::vector<std::string>& good,
                       const std::string& before, std::span<const RefusedLine> cases,
                       const std::function<void()>& unchanged = {}) {
    const std::string folder = JobsFolder();
    const QString titleBefore = w->windowTitle();
    for (const RefusedLine& c : cases) {
        std::vector<std::string> lines = c.base ? *c.base : good;
        lines[c.line] = c.text;
        const std::string file = folder + "bad.cal";
        WriteAll(file, Joined(lines));
        const size_t shown = sink.boxes().size();
        ImportByButton(sink, w, file);
        const auto boxes = sink.boxes();
        QVERIFY2(boxes.size() == shown + 1, c.name);
        QVERIFY2(boxes.back().text.startsWith(c.message),
                 qPrintable(QString(c.name) + ": " + boxes.back().text));
        QVERIFY2(boxes.back().icon == c.icon, c.name);
        QCOMPARE(boxes.back().title, QString("Warning!"));
        COMPARE_FILES(Exported(w, folder + "after.cal"), before);
        QCOMPARE(w->windowTitle(), titleBefore);
        QVERIFY2(!w->Importing(), c.name);
        if (unchanged) unchanged();
    }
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
