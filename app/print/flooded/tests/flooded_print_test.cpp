// The flooded-evaporator and oil-heater records reach their sheets through the print path: the
// record in gtPrintResult, the print dialog as a user fills it (language, Save as PDF), the PDF
// read back with pdftotext -layout.  Every page of each PDF is kept as a PNG for review.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <filesystem>

#include "expected_rows.h"
#include "frame/f_save_open.h"
#include "frame/program_state.h"
#include "frame/startup.h"
#include "model_document.h"
#include "pdf_tools.h"
#include "print/f_print.h"
#include "print/flooded/flooded_sheets.h"
#include "print/print_dictionary.h"
#include "rating/print_hand_off.h"
#include "sheet_records.h"
#include "test_support.h"

namespace fs = std::filesystem;
using frame::g;

namespace {

void Prepare(int16_t system) {
    frame::TranslationDictionary unused;
    printtest::PrepareProgram(unused);
    frame::GetAvailableUnitSystems();
    frame::SetStringsForUnits();
    g.giUnitSystem = system;
    g.gsDecimalSeparator = ".";
    g.gsOtherSeparator = ",";
    for (int k = 1; k <= 9; ++k) g.giApplicationCode[static_cast<size_t>(k - 1)] = static_cast<int16_t>(k);
    fs::create_directories(g.gsAppPath + "jobs");
    print::RegisterFloodedSheets();
    print::InstallPrintDialog();
}

frame::TranslationDictionary Dictionary(const std::string& file) {
    frame::TranslationDictionary dict;
    print::LoadPrintDictionary(dict, g.gsAppPath + "language/" + file);
    return dict;
}

// Opens the print dialog on gtPrintResult, chooses the language (when the list is shown) and
// saves as PDF under `pdf`; the languages offered and whether the approval box shows come back.
struct DialogSeen {
    QStringList languages;
    bool approvalShown = true;
    bool languageShown = true;
};
DialogSeen SaveThroughDialog(frametest::ScriptedSink& sink, const QString& language, const std::string& pdf) {
    DialogSeen seen;
    fs::remove(pdf);
    sink.dialogScripts.push_back([&](QDialog& dialog) {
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
void KeepPages(const std::string& pdf, const QString& name) {
    QDir().mkpath(SCREENSHOT_DIR);
    QVERIFY(printtest::RunTool(
        "pdftoppm", {"-png", "-r", "60", QString::fromStdString(pdf), QString(SCREENSHOT_DIR) + name}));
}

// The line of the PDF text that holds the row: label, value and unit in this order, apart.
bool RowOnOneLine(const QString& text, const sheettest::ExpectedRow& row) {
    QString pattern = "(^|\\s)" + QRegularExpression::escape(QString::fromStdString(row.label)) + "\\s+" +
                      QRegularExpression::escape(QString::fromStdString(row.value));
    if (!row.unit.empty()) pattern += "\\s+" + QRegularExpression::escape(QString::fromStdString(row.unit));
    pattern += "\\s*$";
    return QRegularExpression(pattern, QRegularExpression::MultilineOption).match(text).hasMatch();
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
    QCOMPARE(sink.boxes().size(), size_t{0});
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
    KeepPages(pdf, QString("flooded_sheet_%1_").arg(QTest::currentDataTag()).replace(' ', '_'));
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
    g.giPrintoutLanguageIndex = 2;  // Italiano saved as the user's language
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
    QCOMPARE(sink.boxes().size(), size_t{0});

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
    KeepPages(pdf, QString("oil_heater_sheet_%1_").arg(QTest::currentDataTag()).replace(' ', '_'));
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

QTEST_MAIN(FloodedPrintTest)
#include "flooded_print_test.moc"
