// The flooded-evaporator and oil-heater records reach their sheets through the print path: the
// record in gtPrintResult, the print dialog as a user fills it (language, Save as PDF), the PDF
// read back with pdftotext -layout.  Every page of each PDF is kept as a PNG for review.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>

#include "flooded_expected_rows.h"
#include "flooded_program.h"
#include "flooded_records.h"
#include "frame/f_save_open.h"
#include "frame/program_state.h"
#include "frame/startup.h"
#include "model_document.h"
#include "pdf_tools.h"
#include "print/f_print.h"
#include "print/flooded/flooded_sheets.h"
#include "print/print_dictionary.h"
#include "rating/print_hand_off.h"
#include "test_support.h"

namespace fs = std::filesystem;
using frame::g;
using printtest::Dictionary;
using printtest::Label;

namespace {

// A program folder of the test's own: the build's languages, pictures and data, and the jobs
// folder the sheets are saved into, so that the build's program folder stays as it was built.
const std::string& ProgramCopy() {
    static QTemporaryDir dir;
    static const std::string path = [] {
        const std::string folder = dir.path().toStdString() + "/";
        for (const char* part : {"language", "draw", "data"})
            fs::copy(std::string(PROGRAM_DIR) + part, folder + part, fs::copy_options::recursive);
        return folder;
    }();
    return path;
}

void Prepare(int16_t system) {
    frame::TranslationDictionary unused;
    sheettest::PrepareFloodedProgram(unused, system, ProgramCopy());
    fs::create_directories(g.gsAppPath + "jobs");
    print::RegisterFloodedSheets();
    print::InstallPrintDialog();
}

// Opens the print dialog on gtPrintResult, chooses the language (when the list is shown) and
// saves as PDF (or MS Word) under `pdf`; the languages offered and whether the approval box shows come back.
struct DialogSeen {
    QStringList languages;
    bool approvalShown = true;
    bool languageShown = true;
};
DialogSeen SaveThroughDialog(frametest::ScriptedSink& sink, const QString& language, const std::string& pdf,
                             bool word = false) {
    DialogSeen seen;
    fs::remove(pdf);
    sink.dialogScripts.push_back([&](QDialog& dialog) {
        dialog.findChild<QRadioButton*>(word ? "optExtension0" : "optExtension1")->setChecked(true);
        auto* languages = dialog.findChild<QComboBox*>("cboLanguage");
        for (int i = 0; i < languages->count(); ++i) seen.languages << languages->itemText(i);
        seen.languageShown = !languages->isHidden();
        seen.approvalShown = !dialog.findChild<QCheckBox*>("chkPED")->isHidden();
        if (seen.languageShown) languages->setCurrentIndex(languages->findText(language));
        dialog.findChild<QLineEdit*>("Text11")->setText("Frigo Nord S.p.A.");
        const fs::path p(pdf);
        sink.dialogScripts.push_back([p](QDialog& files) {
            auto& d = static_cast<frame::FSaveOpen&>(files);
            d.setFolder(QString::fromStdString(p.parent_path().string()));
            d.findChild<QLineEdit*>("txtSearchSpec")->setText(QString::fromStdString(p.stem().string()));
            d.okClicked();
            return d.result();
        });
        dialog.findChild<QPushButton*>("CmdSave")->click();
        dialog.findChild<QPushButton*>("CmdClose")->click();
        return dialog.result();
    });
    rating::OpenPrintDialog();
    return seen;
}

// Keeps every page of a PDF as a PNG under build/screenshots/.
void KeepPages(const std::string& pdf, QString name) {
    name.replace(QRegularExpression("[^A-Za-z0-9]+"), "_");
    QDir().mkpath(SCREENSHOT_DIR);
    QVERIFY(printtest::RunTool(
        "pdftoppm", {"-png", "-r", "60", QString::fromStdString(pdf), QString(SCREENSHOT_DIR) + name}));
}

QString CellPattern(const std::string& text) {
    // pdftotext may close up the blanks around a slash.
    QStringList parts;
    for (const QString& part : QString::fromStdString(text).split(" / "))
        parts << QRegularExpression::escape(part);
    return parts.join("\\s*/\\s*");
}

// The PDF text holds the row on one line: label, value and unit in this order, apart.  A label
// or value too long for its column goes on under itself: its first words stand on the row's line
// and the rest on the next line.
bool RowOnOneLine(const QString& text, const sheettest::ExpectedRow& row) {
    const QStringList lines = text.split('\n');
    const QStringList label = QString::fromStdString(row.label).split(' ');
    const QStringList value = QString::fromStdString(row.value).split(' ');
    const QString unit = row.unit.empty() ? QString() : "\\s+" + CellPattern(row.unit);
    for (qsizetype n = label.size(); n > 0; --n)
        for (qsizetype m = value.size(); m > 0; --m) {
            const QString labelRest = label.mid(n).join(' '), valueRest = value.mid(m).join(' ');
            const QRegularExpression re("^\\s*" + QRegularExpression::escape(label.mid(0, n).join(' ')) +
                                        "\\s+" + CellPattern(value.mid(0, m).join(' ').toStdString()) + unit +
                                        "\\s*$");
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (!re.match(lines[i]).hasMatch()) continue;
                const QString next = i + 1 < lines.size() ? lines[i + 1].trimmed() : QString();
                if (next.startsWith(labelRest) && next.endsWith(valueRest)) return true;
            }
        }
    return false;
}

QString BoxTexts(const frametest::ScriptedSink& sink) {
    QStringList texts;
    for (const frame::BoxRequest& b : sink.boxes()) texts << b.title + ": " + b.text;
    return texts.join(" | ");
}

}  // namespace

class FloodedPrintTest : public QObject {
    Q_OBJECT
  private slots:
    void floodedToPdf_data();
    void floodedToPdf();
    void oilHeaterToPdf_data();
    void oilHeaterToPdf();
    void blockedRecordRefused();
    void wordDocuments();
};

void FloodedPrintTest::floodedToPdf_data() {
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("model");
    QTest::newRow("SI English") << int{sheettest::kSI} << "English"
                                << "HVQ_420";
    QTest::newRow("US Italiano") << int{sheettest::kUS} << "Italiano"
                                 << "HVQ530";
}

// A rated flooded evaporator with code 6: the dialog offers English and Italiano and no approval
// box; each row of the sheet on one line of the PDF, converted by hand.
void FloodedPrintTest::floodedToPdf() {
    QFETCH(int, system);
    QFETCH(QString, language);
    QFETCH(QString, model);
    Prepare(static_cast<int16_t>(system));
    sheettest::FloodedCase c;
    c.model = model.toStdString();
    c.secondFeeds = model == "HVQ530" ? 2 : 0;
    c.secondFeedDiameter = model == "HVQ530" ? 0.03f : -1;
    std::string message;
    QVERIFY2(sheettest::RateFlooded(c, g.gtPrintResult, message), message.c_str());
    frametest::ScriptedSink sink;
    const std::string pdf = g.gsAppPath + "jobs/flooded_" + std::to_string(system) + ".pdf";
    const DialogSeen seen = SaveThroughDialog(sink, language, pdf);
    QCOMPARE(seen.languages, (QStringList{"English", "Italiano"}));
    QVERIFY(!seen.approvalShown);
    QCOMPARE(sink.unscripted, 0);
    QVERIFY2(sink.boxes().empty(), qPrintable(BoxTexts(sink)));
    QVERIFY(fs::exists(pdf));

    const QString text = printtest::PdfText(QString::fromStdString(pdf));
    const auto dict = Dictionary(language == "English" ? "steng.txt" : "stita.txt");
    const std::string designation = model == "HVQ530" ? "HVQ530" : "HVQD420";
    for (const sheettest::ExpectedRow& row :
         sheettest::FloodedRows(g.gtPrintResult, dict, designation, static_cast<int16_t>(system)))
        QVERIFY2(RowOnOneLine(text, row), row.joined().c_str());
    const auto d = [&](const char* key) { return print::DictText(dict, key); };
    if (model == "HVQ530") {
        QVERIFY(RowOnOneLine(text, {d("RefConnOD") + " Circ. 1", "42.4 / 60.3", "mm"}));
        QVERIFY(RowOnOneLine(text, {d("RefConnODS") + " Circ. 2", "35.0 / 54.0", "mm"}));
        QVERIFY(RowOnOneLine(text, {d("RefConnNumber"), "3 / 1", ""}));
        QVERIFY(text.contains("Circ 2 refers to the circuit with 2 outlet connections."));
    } else {
        QVERIFY(RowOnOneLine(text, {d("RefConnOD"), "42.4 / 60.3", "mm"}));
        QVERIFY(RowOnOneLine(text, {d("RefConnNumber"), "1 / 1", ""}));
        QVERIFY(RowOnOneLine(text, {d("Capacity_Req"), "300.0", "kW"}));
        QVERIFY(RowOnOneLine(text, {d("Temperature_Req"), "12.00 / 7.00", "°C"}));
    }
    QVERIFY(text.contains(QString::fromStdString(d("FloodedEvap"))));
    QVERIFY(text.contains("Frigo Nord S.p.A."));
    QCOMPARE(printtest::PdfPageCount(QString::fromStdString(pdf)), int{g.giPrintPageCount});
    KeepPages(pdf, QString("flooded_sheet_%1_").arg(QTest::currentDataTag()));
}

void FloodedPrintTest::oilHeaterToPdf_data() {
    QTest::addColumn<int>("fluid");
    QTest::addColumn<bool>("surfaceRating");
    QTest::addColumn<int>("system");
    QTest::newRow("steam NTU, SI") << int{sheettest::kSteam} << false << int{sheettest::kSI};
    QTest::newRow("Therminol 66 surface, US") << int{sheettest::kTherminol66} << true << int{sheettest::kUS};
}

// A rated oil heater with code 5: no language list, the English sheet in fixed units whatever the
// user's unit system and saved language; each row by hand.
void FloodedPrintTest::oilHeaterToPdf() {
    QFETCH(int, fluid);
    QFETCH(bool, surfaceRating);
    QFETCH(int, system);
    Prepare(static_cast<int16_t>(system));
    g.giPrintoutLanguageIndex = 1;  // Italiano saved as the user's language
    std::string message;
    QVERIFY2(sheettest::RateOilHeater(
                 fluid, surfaceRating ? sheettest::OilRating::Surface : sheettest::OilRating::Effectiveness,
                 g.gtPrintResult, message),
             message.c_str());
    frametest::ScriptedSink sink;
    const std::string pdf = g.gsAppPath + "jobs/oil_heater_" + std::to_string(fluid) + ".pdf";
    const DialogSeen seen = SaveThroughDialog(sink, "Italiano", pdf);
    QVERIFY(!seen.languageShown && !seen.approvalShown);
    QCOMPARE(sink.unscripted, 0);
    QVERIFY2(sink.boxes().empty(), qPrintable(BoxTexts(sink)));

    const QString text = printtest::PdfText(QString::fromStdString(pdf));
    const auto dict = Dictionary("steng.txt");
    const sheettest::OilGeometry m = sheettest::OilHeaterGeometry();
    for (const sheettest::ExpectedRow& row :
         sheettest::OilHeaterRows(g.gtPrintResult, dict, 3.1415926 * m.dOut, 3.1415926 * m.dIn))
        QVERIFY2(RowOnOneLine(text, row), row.joined().c_str());
    QVERIFY(RowOnOneLine(text, {"Working Pressure", "3.00", "barg"}));
    if (surfaceRating) QVERIFY(RowOnOneLine(text, {"Velocity", "-", "m/s"}));
    QVERIFY(text.contains("OIL HEATER"));
    QCOMPARE(printtest::PdfPageCount(QString::fromStdString(pdf)), int{g.giPrintPageCount});
    KeepPages(pdf, QString("oil_heater_sheet_%1_").arg(QTest::currentDataTag()));
}

// A blocked or failed record never becomes a sheet: the dialog refuses, no file is written.
void FloodedPrintTest::blockedRecordRefused() {
    Prepare(sheettest::kSI);
    for (int16_t status : {int16_t{1}, int16_t{2}}) {
        std::string message;
        QVERIFY(sheettest::RateFlooded({}, g.gtPrintResult, message));
        g.gtPrintResult.iStatus = status;
        frametest::ScriptedSink sink;
        const std::string pdf = g.gsAppPath + "jobs/flooded_blocked.pdf";
        SaveThroughDialog(sink, "English", pdf);
        QVERIFY(!fs::exists(pdf));
        QCOMPARE(sink.boxes().size(), size_t{1});
        QCOMPARE(sink.boxes()[0].title, QString("WARNING"));
        sink.dialogScripts.clear();
    }
}

// MS Word: the document LibreOffice makes of each sheet's export holds the sheet's rows.
void FloodedPrintTest::wordDocuments() {
    if (QStandardPaths::findExecutable("soffice").isEmpty())
        QFAIL("LibreOffice is not installed: scripts/setup --office installs it");
    Prepare(sheettest::kSI);
    const bool sheets[] = {false, true};  // flooded evaporator, oil heater
    std::vector<std::string> docs;
    for (const bool oil : sheets) {
        std::string message;
        QVERIFY2(oil ? sheettest::RateOilHeater(sheettest::kSteam, sheettest::OilRating::Effectiveness,
                                                g.gtPrintResult, message)
                     : sheettest::RateFlooded({}, g.gtPrintResult, message),
                 message.c_str());
        frametest::ScriptedSink sink;
        const std::string doc = g.gsAppPath + (oil ? "jobs/oil_heater_word.doc" : "jobs/flooded_word.doc");
        SaveThroughDialog(sink, "English", doc, true);
        QVERIFY2(sink.boxes().empty(), qPrintable(BoxTexts(sink)));
        QFile doc97(QString::fromStdString(doc));
        QVERIFY(doc97.open(QIODevice::ReadOnly));
        QCOMPARE(doc97.read(4), QByteArray("\xD0\xCF\x11\xE0", 4));
        docs.push_back(doc);
    }
    // Both documents as LibreOffice reads them back, in one start.
    const std::vector<QString> back = printtest::OfficePdfs(docs);
    QCOMPARE(back.size(), docs.size());
    const auto dict = Dictionary("steng.txt");
    for (size_t i = 0; i < back.size(); ++i) {
        const QString text = printtest::PdfText(back[i]);
        if (sheets[i]) {
            QVERIFY(text.contains("OIL HEATER"));
            QVERIFY(text.contains("Working Pressure"));
            QVERIFY(text.contains("U-tubes (BEU)"));
        } else {
            QVERIFY(text.contains(Label(dict, "FloodedEvap")));
            QVERIFY(text.contains(Label(dict, "RefConnOD")));
            QVERIFY(text.contains("42.4 / 60.3"));
        }
    }
}

QTEST_MAIN(FloodedPrintTest)
#include "flooded_print_test.moc"
