// From a rating of the evaporator window to the data sheet as PDF: the sample DX evaporator rated
// (SELBAR-E, R407C, water 12 -> 7 degrees C, 100 kW, superheat 5 K), the selected record handed to
// the printing as the window's Print does (rating::SetPrintData, code 7 or 9), the print dialog
// filled as a user does, Save as PDF.  pdftotext -layout must find each row on one line: label,
// the printed record's slot converted with a factor written here, in the display pattern, and the
// unit.  The heat-pump sheet and the kept evaporator record, the older sheet from the older ratings
// called by name, a blocked record, and the pages.  Every page of each PDF is kept as a PNG.
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>
#include <cmath>
#include <filesystem>

#include "database/product_database.h"
#include "evap_window_support.h"
#include "evaporator/evaporator_run.h"
#include "evaporator/f_evap.h"
#include "frame/module_clients.h"
#include "frame/program_state.h"
#include "frame/unit_conversion.h"
#include "model_document.h"
#include "pdf_tools.h"
#include "print/evaporator/evap_sheet.h"
#include "print/f_print.h"
#include "print/office_conversion.h"
#include "rating/print_hand_off.h"
#include "sheet_pdf.h"

namespace fs = std::filesystem;
using namespace windowtest;
using namespace evaptest;
using evaporator::FEvap;
using frame::g;
using printtest::Dictionary;
using printtest::Label;

namespace {

// Rates SELBAR-E with R407C in the window's mode, the boxes typed in the unit system shown.
FEvap* Rate(Program& program, bool evaporatorMode,
            const std::vector<std::pair<const char*, QString>>& boxes) {
    FEvap* w = Open(program);
    if (!w) return nullptr;
    if (!evaporatorMode && !Choose(w, "cboApp", "Condenser (Heat Pump)")) return nullptr;
    if (!Choose(w, "cboSeries", "SELBAR-E") || !Choose(w, "cboRef", "R407C")) return nullptr;
    for (const auto& [box, text] : boxes)
        if (!Type(w, box, text)) return nullptr;
    Calculate(w);
    return w->Calculated() && !w->Results().empty() ? w : nullptr;
}

// The selected record handed to the printing as the window's Print hands it.
frame::tResultRecord Selected(FEvap* w) {
    return w->Results()[static_cast<size_t>(w->SelectedResult())];
}
void HandToPrinting(FEvap* w, const frame::tResultRecord& rec, int16_t code) {
    rating::PrintChoices choices;
    choices.sRefrigerant = w->findChild<QComboBox*>("cboRef")->currentText().toStdString();
    choices.sBrine = w->findChild<QComboBox*>("cboBrine")->currentText().toStdString();
    choices.sTubeMaterial = w->findChild<QComboBox*>("cboTubeMat")->currentText().toStdString();
    choices.tOtherFluid = w->OtherFluid();
    choices.iApplicationCode = code;
    rating::SetPrintData(rec, choices);
}

// The print dialog: language entry, print type, a note typed, Save as PDF (or MS Word) under
// jobs/<name>.pdf (.doc), Close.  The path of the file written, or "" when none was; every page of
// a PDF is kept as a PNG.
std::string SaveAsPdf(Program& program, const QString& language, int printType, const QString& name,
                      bool word = false) {
    const std::string file = g.gsAppPath + "jobs/" + name.toStdString() + (word ? ".doc" : ".pdf");
    fs::create_directories(g.gsAppPath + "jobs");
    fs::remove(file);
    printtest::SaveChoices choices;
    choices.language = language;
    choices.printType = printType;
    choices.word = word;
    choices.fill = [](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("Text12")->setText("Delivery in week 12");
    };
    printtest::ScriptSave(program.sink, choices, QString::fromStdString(g.gsAppPath + "jobs"), name);
    rating::OpenPrintDialog();
    printtest::ForgetScripts(program.sink);
    if (!fs::exists(file)) return {};
    if (!word) printtest::KeepPages(QString::fromStdString(file), "evap_sheet_" + name);
    return file;
}

// The automatic display pattern of an empty format, by magnitude.
QString Auto(double v) {
    const double a = std::abs(v);
    int decimals = a >= 1000 ? 0 : a >= 100 ? 1 : a >= 1 ? 2 : 3;
    if (a < 0.1 && a != 0) return QString::number(v, 'E', 2);
    return QString::number(v, 'f', decimals);
}

// The PDF's text has a row of label, value and unit, in this order with blanks between, on one
// line; a label too long for its column goes on, alone, on the next line.
bool HasRow(const QString& text, const QString& label, const QString& value, const QString& unit = {}) {
    QString pattern = "^\\s*(\\S.*?)\\s+" + QRegularExpression::escape(value);
    pattern += unit.isEmpty() ? QString("\\s*$") : "\\s+" + QRegularExpression::escape(unit) + "\\s*$";
    const QRegularExpression row(pattern);
    const QStringList lines = text.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = row.match(lines[i]);
        if (!m.hasMatch()) continue;
        const QString start = m.captured(1);
        if (start == label) return true;
        if (label.startsWith(start) && i + 1 < lines.size() &&
            lines[i + 1].trimmed() == label.mid(start.size()).trimmed())
            return true;
    }
    return false;
}

float Slot(const frame::tResultRecord& r, int k) {
    return r.sngResults[static_cast<size_t>(k)];
}

// SextM and SintM of the model (own SQL on the product database).
std::pair<double, double> Surfaces(const std::string& series, const std::string& model) {
    frame::DbError err;
    const frame::RecordSet rs =
        frame::fetchAll(g.gdbProducts->connection(),
                        QString("SELECT SextM, SintM FROM E_Models WHERE Series = '%1' AND Model = '%2'")
                            .arg(QString::fromStdString(series), QString::fromStdString(model)),
                        {}, err);
    if (rs.recordCount() < 1) return {0, 0};
    return {rs.number("SextM", err), rs.number("SintM", err)};
}

// 60 kW at a dew temperature of -4 degrees C: some models of the series are listed outside R&D.
const std::vector<std::pair<const char*, QString>> kEvaporatorBoxesSI = {
    {"txtBrine0", "60"}, {"txtBrine3", "12"}, {"txtBrine4", "7"}, {"txtRef2", "-4"}, {"txtRef5", "5"}};
// The same in the US system: 204728.5 Btu/h, 53.6 and 44.6 F, 24.8 F, 5 K as 9 F of difference.
const std::vector<std::pair<const char*, QString>> kEvaporatorBoxesUS = {{"txtBrine0", "204728.5"},
                                                                         {"txtBrine3", "53.6"},
                                                                         {"txtBrine4", "44.6"},
                                                                         {"txtRef2", "24.8"},
                                                                         {"txtRef5", "9"}};
const std::vector<std::pair<const char*, QString>> kHeatPumpBoxesSI = {
    {"txtBrine0", "100"}, {"txtBrine3", "40"}, {"txtBrine4", "45"}, {"txtRef0", "70"}, {"txtRef2", "50"}};

}  // namespace

class EvapSheetFlowTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        print::RegisterEvaporatorSheets();
        print::InstallPrintDialog();
    }
    void cleanup() {
        rating::SetPrintDialogCall({});
        print::SetReportGenerator(print::ReportSlot::EvapNEW, {});
        print::SetReportGenerator(print::ReportSlot::Evap, {});
    }

    void evaporatorSheet_data() {
        QTest::addColumn<int>("system");  // 0 SI, 2 US
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("file");
        QTest::newRow("SI English") << 0 << "English"
                                    << "steng.txt";
        QTest::newRow("SI Italiano") << 0 << "Italiano"
                                     << "stita.txt";
        QTest::newRow("US English") << 2 << "English"
                                    << "steng.txt";
    }
    void evaporatorSheet();
    void heatPumpSheetAndKeptEvaporator();
    void legacySheetsFromTheOlderRatings();
    void blockedRecordIsRefused();
    void wordDocument();
};

void EvapSheetFlowTest::evaporatorSheet() {
    QFETCH(int, system);
    QFETCH(QString, language);
    QFETCH(QString, file);
    Program program(false, system);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    g.gboAddDrawingDefault = true;
    FEvap* w = Rate(program, true, system == 2 ? kEvaporatorBoxesUS : kEvaporatorBoxesSI);
    QVERIFY(w);
    const frame::tResultRecord rec = Selected(w);
    QVERIFY(rec.iStatus != 1 && rec.iStatus != 2);
    HandToPrinting(w, rec, 7);
    const std::string pdf = SaveAsPdf(
        program, language, 0, QString("evaporator_%1_%2").arg(system == 2 ? "us" : "si", file.left(5)));
    QVERIFY(!pdf.empty());
    const QString text = printtest::PdfText(QString::fromStdString(pdf));
    QCOMPARE(printtest::PdfPageCount(QString::fromStdString(pdf)), int(g.giPrintPageCount));
    const frame::TranslationDictionary dict = Dictionary(file.toStdString());
    const auto L = [&](const char* key) { return Label(dict, key); };
    const auto [sextM, sintM] = Surfaces(rec.sSeries, rec.sModel);
    QVERIFY(sextM > 0 && sintM > 0);
    QVERIFY(text.contains(L("Evap")));
    // The required capacity, worked back from the calculated one and the margin, is the one typed.
    const float required = Slot(rec, 62) / (Slot(rec, 63) / 100.0f + 1.0f);
    QVERIFY(std::abs(required - 60000.0f) < 1.0f);
    const auto temperatures = [&](double a, double b) {
        return QString::number(a, 'f', 2) + " / " + QString::number(b, 'f', 2);
    };
    if (system == 0) {
        // SI: kW = W / 1000, kPa = Pa / 1000, bar = Pa / 100000, m3/h = m3/s x 3600.
        QVERIFY(HasRow(text, L("Capacity_Req"), Auto(required / 1000.0f), "kW"));
        QVERIFY(HasRow(text, L("Temperature_Req"), temperatures(Slot(rec, 6), Slot(rec, 81)), "°C"));
        QCOMPARE(Slot(rec, 6), 12.0f);
        QVERIFY(HasRow(text, L("Surface"), Auto(Slot(rec, 7) * sextM / sintM), "m²"));
        QVERIFY(HasRow(text, L("FluidFlow"), Auto(Slot(rec, 5) * 3600.0), "m³/h"));
        QVERIFY(HasRow(text, L("FluidDP"), Auto(Slot(rec, 97) / 1000.0), "kPa"));
        QVERIFY(HasRow(text, L("DewEvapT"), QString::number(Slot(rec, 61), 'f', 2), "°C"));
        QVERIFY(HasRow(text, L("DewEvapP"), Auto(Slot(rec, 210) / 1e5), "bar"));
        QVERIFY(HasRow(text, L("DTsuph"), "5.00", "K"));
        QVERIFY(HasRow(text, L("VaporVelocity"), QString::number(Slot(rec, 209), 'f', 2), "m/s"));
        QVERIFY(HasRow(text, L("FluidFlow"), Auto(Slot(rec, 129)), "kg/s"));
        QVERIFY(HasRow(text, L("FluidDP"), Auto(Slot(rec, 111) / 1000.0), "kPa"));
        QVERIFY(
            HasRow(text, L("BrineMaxFlowRate"), QString::number(Slot(rec, 216) * 3600.0, 'f', 1), "m³/h"));
        QVERIFY(HasRow(text, L("MeanDensity"), Auto(Slot(rec, 127)), "kg/m³"));
    } else {
        // US: Btu/h = W / 0.2930711, F = C x 1.8 + 32, psi = Pa / 6894.757, gpm = m3/s / 0.0000630902.
        QVERIFY(HasRow(text, L("Capacity_Req"), Auto(required / 0.2930711), "Btu/h"));
        QVERIFY(HasRow(text, L("Temperature_Req"),
                       temperatures(Slot(rec, 6) * 1.8 + 32, Slot(rec, 81) * 1.8 + 32), "°F"));
        QVERIFY(HasRow(text, L("Surface"), Auto(Slot(rec, 7) * sextM / sintM / 0.09290304), "ft²"));
        QVERIFY(HasRow(text, L("FluidFlow"), Auto(Slot(rec, 5) / 0.0000630902), "gpm"));
        QVERIFY(HasRow(text, L("FluidDP"), Auto(Slot(rec, 97) / 6894.757), "psi"));
        QVERIFY(HasRow(text, L("DewEvapT"), QString::number(Slot(rec, 61) * 1.8 + 32, 'f', 2), "°F"));
        QVERIFY(HasRow(text, L("DTsuph"), "9.00", "°F"));
        QVERIFY(HasRow(text, L("BrineMaxFlowRate"), QString::number(Slot(rec, 216) / 0.0000630902, 'f', 1),
                       "gpm"));
    }
    QVERIFY(text.contains("Delivery in week 12"));
    QCOMPARE(program.sink.unscripted, 0);
}

void EvapSheetFlowTest::heatPumpSheetAndKeptEvaporator() {
    // R&D mode lists every model, so that one model is found in both modes; the print dialog
    // builds the sheets for a customer all the same.
    Program program(true, 0);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    FEvap* evap = Rate(program, true, kEvaporatorBoxesSI);
    QVERIFY(evap);
    FEvap* hp = Rate(program, false, kHeatPumpBoxesSI);
    QVERIFY(hp);
    // A model that rated without a block in both modes.
    frame::tResultRecord kept, hpRecord;
    for (const frame::tResultRecord& e : evap->Results())
        for (const frame::tResultRecord& h : hp->Results())
            if (kept.sModel.empty() && e.sModel == h.sModel && e.iStatus < 1 && h.iStatus < 1) {
                kept = e;
                hpRecord = h;
            }
    QVERIFY(!kept.sModel.empty());
    hpRecord.sVersion = "HP";
    kept.sVersion.clear();  // the heat-pump record's version governs the kept record's sheet
    HandToPrinting(evap, kept, 7);
    g.gtPrintResultEvap = g.gtPrintResult;
    HandToPrinting(hp, hpRecord, 9);
    g.gboCombinedEvapHP = true;
    const frame::TranslationDictionary dict = Dictionary("steng.txt");
    const auto L = [&](const char* key) { return Label(dict, key); };

    // "HP evaporator": the heat-pump condenser's sheet.
    const std::string hpPdf = SaveAsPdf(program, "English", 0, "heat_pump");
    QVERIFY(!hpPdf.empty());
    const QString hpText = printtest::PdfText(QString::fromStdString(hpPdf));
    QVERIFY(hpText.contains(L("CondIn")));
    // The vapour enters at the dew temperature plus the 20 K typed (70 - 50).
    QVERIFY(HasRow(hpText, L("InVapT"), QString::number(Slot(hpRecord, 61) + 20.0, 'f', 2), "°C"));
    QVERIFY(HasRow(hpText, L("DewCondT"), QString::number(Slot(hpRecord, 61), 'f', 2), "°C"));
    QVERIFY(HasRow(
        hpText, L("Temperature_Req"),
        QString::number(Slot(hpRecord, 6), 'f', 2) + " / " + QString::number(Slot(hpRecord, 81), 'f', 2),
        "°C"));
    QVERIFY(!hpText.contains(L("DewEvapT")));

    // "Evaporator": the kept record's sheet, with the heat-pump record's version in its model.
    const std::string evapPdf = SaveAsPdf(program, "English", 1, "kept_evaporator");
    QVERIFY(!evapPdf.empty());
    const QString evapText = printtest::PdfText(QString::fromStdString(evapPdf));
    QVERIFY(evapText.contains(L("Evap")));
    QVERIFY(HasRow(evapText, L("Capacity_Req"),
                   Auto(Slot(kept, 62) / (Slot(kept, 63) / 100.0f + 1.0f) / 1000.0f), "kW"));
    QVERIFY(HasRow(evapText, L("DewEvapT"), QString::number(Slot(kept, 61), 'f', 2), "°C"));
    const QRegularExpression model(QRegularExpression::escape(L("Model") + " / " + L("Configuration")) +
                                   "\\s+(\\S.*)");
    const QString modelCell = model.match(evapText).captured(1);
    QVERIFY2(modelCell.contains("HP"), qPrintable(modelCell));
    QCOMPARE(g.gtPrintResultEvap.sVersion, std::string());
    QCOMPARE(program.sink.unscripted, 0);
}

void EvapSheetFlowTest::legacySheetsFromTheOlderRatings() {
    Program program(true, 0);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    const frame::TranslationDictionary dict = Dictionary("steng.txt");
    const auto L = [&](const char* key) { return Label(dict, key); };
    for (bool evaporatorMode : {true, false}) {
        FEvap* w = Rate(program, evaporatorMode, evaporatorMode ? kEvaporatorBoxesSI : kHeatPumpBoxesSI);
        QVERIFY(w);
        const frame::tResultRecord selected = Selected(w);
        QVERIFY(selected.iStatus < 1);
        // The arrays the run rates the selected model with, rated again by the older rating.
        std::vector<float> sngIN, sngCheckValue;
        std::string current;
        evaporator::EvaporatorRunHooks hooks;
        hooks.progress = [&](const std::string& model) { current = model; };
        hooks.beforeRating = [&](const std::vector<float>& i, const std::vector<float>& c) {
            if (current == selected.sModel) {
                sngIN = i;
                sngCheckValue = c;
            }
        };
        evaporator::RunEvaporatorSeries(w->ReadInputs(), w->CalcModule(), *g.gdbProducts, hooks);
        QVERIFY(!sngIN.empty());
        std::vector<float> sngOUT(221, frame::kUnsetValue);
        int32_t lngErr = 0;
        std::string sErrMsg;
        const frame::MeridelClient meridel(w->CalcModule());
        meridel.Rate(evaporatorMode ? frame::MeridelClient::Rating::MakeEvapRating
                                    : frame::MeridelClient::Rating::MakeCondRating,
                     sngIN, sngCheckValue, sngOUT, lngErr, sErrMsg);
        QVERIFY2(lngErr == 0 || lngErr == 500000, sErrMsg.c_str());
        frame::tResultRecord legacy = selected;
        legacy.sngResults = sngOUT;
        HandToPrinting(w, legacy, evaporatorMode ? 2 : 3);
        const std::string pdf =
            SaveAsPdf(program, "English", 0, evaporatorMode ? "legacy_evaporator" : "legacy_heat_pump");
        QVERIFY(!pdf.empty());
        const QString text = printtest::PdfText(QString::fromStdString(pdf));
        QCOMPARE(printtest::PdfPageCount(QString::fromStdString(pdf)), int(g.giPrintPageCount));
        // What the older sheet prints apart from the current one.
        QVERIFY(HasRow(text, L("Capacity_Cal"), Auto(Slot(legacy, 62) / 1000.0), "kW"));
        QVERIFY(HasRow(text, L(evaporatorMode ? "StartEvapT" : "EndCondT"),
                       QString::number(Slot(legacy, 60), 'f', 2), "°C"));
        QVERIFY(HasRow(
            text, L("FluidTemperature"),
            QString::number(Slot(legacy, 6), 'f', 2) + " / " + QString::number(Slot(legacy, 22), 'f', 2),
            "°C"));
        QVERIFY(HasRow(text, L("VaporVelocity"), QString::number(Slot(legacy, 208), 'f', 2), "m/s"));
        QVERIFY(HasRow(text, L("FluidFlow"), Auto(Slot(legacy, 71)), "kg/s"));
        QVERIFY(HasRow(text, L("FluidDP"), Auto(Slot(legacy, 52) / 1000.0), "kPa"));
        QVERIFY(!text.contains(L("BrineMaxFlowRate")));
        QVERIFY(text.contains(QString::fromStdString(selected.sConfiguration)));
    }
    QCOMPARE(program.sink.unscripted, 0);
}

void EvapSheetFlowTest::blockedRecordIsRefused() {
    Program program(false, 0);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    FEvap* w = Rate(program, true, kEvaporatorBoxesSI);
    QVERIFY(w);
    for (int16_t status : {1, 2}) {
        frame::tResultRecord rec = Selected(w);
        rec.iStatus = status;
        HandToPrinting(w, rec, 7);
        const size_t boxes = program.sink.boxes().size();
        QVERIFY(SaveAsPdf(program, "English", 0, "blocked").empty());
        QVERIFY(program.sink.boxes().size() > boxes);
        QCOMPARE(program.sink.boxes().back().title, QString("WARNING"));
        // The kept evaporator record of a heat-pump result, printed as "Evaporator".
        HandToPrinting(w, rec, 7);
        g.gtPrintResultEvap = g.gtPrintResult;
        frame::tResultRecord heatPump = Selected(w);
        heatPump.iStatus = -1;
        HandToPrinting(w, heatPump, 9);
        g.gboCombinedEvapHP = true;
        QVERIFY(SaveAsPdf(program, "English", 1, "blocked_kept").empty());
        QCOMPARE(program.sink.boxes().back().title, QString("WARNING"));
    }
}

// MS Word: the document LibreOffice makes of the sheet's export holds the same rows.
void EvapSheetFlowTest::wordDocument() {
    if (QStandardPaths::findExecutable("soffice").isEmpty())
        QFAIL("LibreOffice is not installed: scripts/setup --office installs it");
    Program program(false, 0);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    FEvap* w = Rate(program, true, kEvaporatorBoxesSI);
    QVERIFY(w);
    const frame::tResultRecord rec = Selected(w);
    HandToPrinting(w, rec, 7);
    printtest::GiveOfficeTheToolsTime();
    const std::string doc = SaveAsPdf(program, "English", 0, "evaporator_word", true);
    QVERIFY(!doc.empty());
    QFile doc97(QString::fromStdString(doc));
    QVERIFY(doc97.open(QIODevice::ReadOnly));
    QCOMPARE(doc97.read(4), QByteArray("\xD0\xCF\x11\xE0", 4));
    const std::string back = g.gsAppPath + "jobs/evaporator_word_back.pdf";
    QVERIFY(print::ConvertWithOffice(doc, back, "pdf"));
    const QString text = printtest::PdfText(QString::fromStdString(back));
    const frame::TranslationDictionary dict = Dictionary("steng.txt");
    QVERIFY(text.contains(Label(dict, "Evap")));
    QVERIFY(text.contains(Label(dict, "Capacity_Req")));
    QVERIFY(text.contains(QString::fromStdString(rec.tConn.sBrineInText + " / " + rec.tConn.sBrineOutText)));
    QCOMPARE(program.sink.unscripted, 0);
}

QTEST_MAIN(EvapSheetFlowTest)
#include "evap_sheet_flow_test.moc"
