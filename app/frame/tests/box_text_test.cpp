// What a message box and an input box show: a number never parted from its unit and a unit never
// broken at any width the text may wrap to, every line of a text that fits the screen on one line,
// the whole title, and an "&" as written.  The boxes are built as the screen shows them, shown
// offscreen without running (the scripted sink answers the program's own requests).
#include <QAccessible>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTextLayout>
#include <QtTest>
#include <algorithm>
#include <cmath>

#include "frame/f_container.h"
#include "frame/program_state.h"
#include "frame/screen_sink.h"
#include "frame/startup.h"
#include "frame/unit_words.h"
#include "test_support.h"

using namespace frame;
using frametest::ScriptedSink;
using frametest::TempProgram;

namespace {

constexpr QChar kNoBreakSpace(0x00A0);
constexpr QChar kWordJoiner(0x2060);

// The text as a reader sees it: no-break spaces as blanks, word joiners (invisible) left out; and
// for each shown character its index in that text.
QString AsRead(const QString& shown, std::vector<qsizetype>& indexOf) {
    QString read;
    indexOf.clear();
    for (QChar c : shown) {
        indexOf.push_back(read.size());
        if (c == kWordJoiner) continue;
        read += c == kNoBreakSpace ? QChar(u' ') : c;
    }
    indexOf.push_back(read.size());
    return read;
}

// Where the lines of `shown` start (after the first) when it wraps as a label wraps it in `width`
// pixels, as indexes into the text as read.
std::vector<qsizetype> LineStarts(const QString& shown, const QFont& font, int width) {
    std::vector<qsizetype> indexOf;
    AsRead(shown, indexOf);
    std::vector<qsizetype> starts;
    qsizetype offset = 0;
    for (const QString& paragraph : shown.split(u'\n')) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            if (line.textStart() > 0)
                starts.push_back(indexOf[static_cast<size_t>(offset + line.textStart())]);
        }
        layout.endLayout();
        offset += paragraph.size() + 1;
    }
    return starts;
}

// The first group of `groups` (each a number with its unit, or a unit) that a line start falls
// inside; empty when none.
QString PartedGroup(const QString& read, const std::vector<qsizetype>& starts, const QStringList& groups) {
    for (const QString& group : groups)
        for (qsizetype at = read.indexOf(group); at >= 0; at = read.indexOf(group, at + 1))
            for (qsizetype start : starts)
                if (start > at && start < at + group.size()) return group;
    return {};
}

// The width a window manager's title bar needs to show a title whole: the title in the bold face
// of the title bar's font, the window's icon at one end and three buttons at the other, each a
// square as tall as the bar (two lines of the font), a quarter line between neighbouring squares
// and half a line at either end of the bar.  A bar that centres its title keeps the wider side's
// room on both sides; the larger of both layouts.
int TitleBarWidth(const QString& title) {
    QFont bold = QApplication::font("QMdiSubWindowTitleBar");
    bold.setBold(true);
    const QFontMetrics font(bold);
    const double line = font.height();
    const double square = 2 * line, gap = line / 4, end = line / 2;
    const double iconSide = end + square;
    const double buttonSide = 3 * square + 2 * gap + end;
    const double titleAfterIcon = iconSide + gap + font.horizontalAdvance(title) + buttonSide;
    const double centred = font.horizontalAdvance(title) + 2 * std::max(iconSide, buttonSide);
    return static_cast<int>(std::ceil(std::max(titleAfterIcon, centred)));
}

}  // namespace

class BoxTextTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { ResetProgramState(); }

    // Every label of the shipped unit table is a unit word (so that a box and a sheet keep it
    // whole), with the marks a sentence puts after it; words that are no unit are not.
    void unitWords() {
        QFile file(QString(SOURCE_DIR) + "data/units.txt");
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        int labels = 0;
        while (!file.atEnd()) {
            const QString row = QString::fromUtf8(file.readLine()).trimmed();
            if (row.isEmpty() || row.startsWith('#')) continue;
            const QStringList columns = row.split('|');
            QCOMPARE(columns.size(), 6);
            for (qsizetype c = 2; c < columns.size(); ++c) {
                const QString label = columns[c].section('@', 0, 0).trimmed();
                if (label == "-") continue;
                ++labels;
                QVERIFY2(IsUnitWord(label), qPrintable(label));
                QVERIFY2(IsUnitWord(label + "."), qPrintable(label));
                QVERIFY2(IsUnitWord(label + ")"), qPrintable(label));
            }
        }
        QVERIFY(labels > 100);
        for (const char* word : {"-", "and/or", "Kelvin", "mass", "ODS", "5/8\"", "x", "m/", "/s", "m//s",
                                 "(m/s", "m/s))", "m4", "W0037", "°X", "", "tubes"})
            QVERIFY2(!IsUnitWord(QString::fromUtf8(word)), word);
        for (const char* word : {"8", "-3.3", "1,31", "1,234.5", "1E+35", "-1E+35", "(8", "+2", "0"})
            QVERIFY2(IsNumberWord(QString::fromUtf8(word)), word);
        for (const char* word : {"8.", "x8", "1-2", "E5", "1E", "", "-", "3x"})
            QVERIFY2(!IsNumberWord(QString::fromUtf8(word)), word);
    }

    // Message texts with units in a box: at every width the box's text may wrap to (a narrower
    // screen), no line starts inside a number with its unit or inside a unit; the box itself
    // shows each line of a text that fits the screen on one line.
    void messageTextsKeepTheirUnits_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("groups");
        QTest::newRow("the recommended velocity")
            << "[W0596]The refrigerant velocity at the nozzle is 3.2 m/s, below the recommended 8 m/s."
            << QStringList{"3.2 m/s", "8 m/s."};
        QTest::newRow("SI warning") << "[W0037]Secondary-fluid velocity 0.4 m/s is below the recommended "
                                       "minimum 0.5 m/s."
                                    << QStringList{"0.4 m/s", "0.5 m/s."};
        QTest::newRow("US, comma") << "[W0037]Secondary-fluid velocity 1,31 ft/s is below the "
                                      "recommended minimum 1,64 ft/s."
                                   << QStringList{"1,31 ft/s", "1,64 ft/s."};
        QTest::newRow("temperatures") << "[W0543]Co-current flow: the refrigerant temperature 95 °F does not "
                                         "stay above the secondary-fluid outlet temperature 86 °F."
                                      << QStringList{"95 °F", "86 °F."};
        QTest::newRow("compound US units")
            << "Mean specific heat 0.998 Btu/(lb·°F), fouling 0.000114 h·ft²·°F/Btu, conductivity "
               "0.352 Btu/(h·ft·°F) (tube side)."
            << QStringList{"0.998 Btu/(lb·°F),", "0.000114 h·ft²·°F/Btu,", "0.352 Btu/(h·ft·°F)"};
        QTest::newRow("negative values, brackets, line breaks")
            << "Error 5\r\nThe dew temperature (-12.5 °C) is lower than the limit -10 °C at 2.5 bar;\r\n"
               "the flow 12.75 m³/h is 4 % over the largest flow 12.25 m³/h.\r\nROUTINE: CheckInputs"
            << QStringList{"(-12.5 °C)", "-10 °C", "2.5 bar;", "12.75 m³/h", "4 %", "12.25 m³/h."};
        QTest::newRow("a line longer than the widest box")
            << QString(
                   "The heat flux of the capacity correction 31.5 kW/m² is outside its range of 3 kW/m² "
                   "to 30 kW/m²; ")
                   .repeated(3)
            << QStringList{"31.5 kW/m²", "3 kW/m²", "30 kW/m²;"};
    }
    void messageTextsKeepTheirUnits() {
        QFETCH(QString, text);
        QFETCH(QStringList, groups);
        const auto box = NewMessageBox({BoxIcon::Information, BoxButtons::Ok, text, "Warning!"});
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        QVERIFY(label);
        const QString shown = QString(label->text()).replace("\r\n", "\n");
        std::vector<qsizetype> indexOf;
        const QString read = AsRead(shown, indexOf);
        QCOMPARE(read, QString(text).replace("\r\n", "\n"));  // the words as written

        const QFontMetrics metrics(label->font());
        int widest = 0;
        for (const QString& group : groups) widest = std::max(widest, metrics.horizontalAdvance(group));
        for (int width = widest + 2; width <= label->contentsRect().width(); width += 3) {
            const QString parted = PartedGroup(read, LineStarts(shown, label->font(), width), groups);
            QVERIFY2(parted.isEmpty(), qPrintable(QString("\"%1\" broken at %2 px").arg(parted).arg(width)));
        }

        // Each line that fits the widest box stays one line in the box.
        const int inBox = label->contentsRect().width();
        int longest = 0;
        for (const QString& line : read.split('\n'))
            longest = std::max(longest, metrics.horizontalAdvance(line));
        if (longest <= inBox) {
            QCOMPARE(LineStarts(shown, label->font(), inBox).size(), size_t(0));
        } else {
            // Wider than the screen allows: the box takes the widest width and wraps at words.
            QVERIFY(box->width() > box->screen()->availableGeometry().width() / 2);
            QVERIFY(PartedGroup(read, LineStarts(shown, label->font(), inBox), groups).isEmpty());
        }
        frametest::SaveScreenshot(
            box.get(),
            "message_box_units_" + QString(QTest::currentDataTag()).replace(QRegularExpression("\\W+"), "_"));
    }

    // The About box: its whole title beside the window manager's buttons.
    void aboutBoxShowsItsTitle() {
        TempProgram program;
        ScriptedSink sink;
        auto main = frametest::StartMainWindow(program);
        main->menuItem("mnuHelpAbout")->trigger();
        QCOMPARE(sink.boxes().size(), size_t(1));
        const BoxRequest about = sink.boxes()[0];
        QCOMPARE(about.title, "About " + QString::fromStdString(g.gtPgmInfo.sPgmName));
        const auto box = NewMessageBox(about);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QVERIFY2(box->width() >= TitleBarWidth(about.title), qPrintable(QString("%1 px").arg(box->width())));
        frametest::SaveScreenshot(box.get(), "message_box_about");
        box->close();
        main->CloseTheProgram();
    }

    // The R&D question: "R&D" as written (not "RD" with an access key), the whole title.
    void rndPromptShowsItsAmpersandAndTitle() {
        TempProgram program;
        program.writeStream("data/arvento_rd.dat", {TempProgram::kRndWord}, false);
        ScriptedSink sink;
        sink.inputAnswers.push_back("1");
        ResetProgramState();
        SetAppPath(program.path());
        GetVersionType();
        QCOMPARE(sink.log.size(), size_t(1));
        QCOMPARE(sink.log[0].kind, frametest::Recorded::Input);
        const QString prompt = sink.log[0].box.text;
        const QString title = sink.log[0].box.title;
        QVERIFY(prompt.contains("R&D"));

        const auto dialog = NewInputDialog(prompt, title, "1");
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        auto* label = dialog->findChild<QLabel*>();
        QVERIFY(label && label->isVisible());
        // What the label shows, as a screen reader reads it (an access-key "&" left out).
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(label);
        QVERIFY(shown);
        QCOMPARE(shown->text(QAccessible::Name), prompt);
        QCOMPARE(dialog->textValue(), QString("1"));
        QVERIFY2(dialog->width() >= TitleBarWidth(title), qPrintable(QString("%1 px").arg(dialog->width())));
        frametest::SaveScreenshot(dialog.get(), "input_box_rnd_version");
        dialog->reject();

        // A title longer than its prompt is shown whole too.
        const QString longTitle = "Choose the version of the program to start";
        const auto wide = NewInputDialog(prompt, longTitle, "1");
        wide->show();
        QVERIFY(QTest::qWaitForWindowExposed(wide.get()));
        QVERIFY2(wide->width() >= TitleBarWidth(longTitle), qPrintable(QString("%1 px").arg(wide->width())));
        wide->reject();
    }
};

QTEST_MAIN(BoxTextTest)
#include "box_text_test.moc"
