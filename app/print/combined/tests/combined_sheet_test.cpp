// The combined sheets from rated records to the PDF file: a model of the sample database rated as
// an evaporator and as a heat-pump condenser (the real module, by name), the pair put in the
// print snapshot as the evaporator window keeps it, the print dialog with the type "Combined
// Evap/HP", Preview and Save as PDF.  pdftotext finds every row of the data table on one line
// with the values converted here with published factors; the required capacities and the
// entering vapour temperature are checked against the inputs and the fluid tables.
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <map>

#include "evaporator/tests/replay_support.h"
#include "frame/f_prn_setup.h"
#include "frame/number_format.h"
#include "frame/program_state.h"
#include "pdf_tools.h"
#include "print/combined/combined_sheets.h"
#include "print/f_print.h"
#include "print/f_printout.h"
#include "print/office_conversion.h"
#include "print/page_dump.h"
#include "print/print_dictionary.h"
#include "rated_pair.h"
#include "rating/print_hand_off.h"
#include "sheet_pdf.h"
#include "test_program.h"
#include "user_gestures.h"

namespace fs = std::filesystem;
using frame::g;
using frame::tResultRecord;

namespace {

// A printed unit: its label and its size in the modules' unit (temperatures by their scale).
struct Unit {
    const char* label;
    double factor;
};

// The units of the sheet's quantities in the SI (0) and US (2) unit systems, from the published
// factors: 1 Btu/h = 0.29307107 W, 1 psi = 6894.757 Pa, 1 US gal = 3.785411784 dm3, 1 lb =
// 0.45359237 kg, 1 ft = 0.3048 m, 1 Btu/(lb F) = 4186.8 J/(kg K).
const std::map<int, Unit>& Units(int system) {
    static const std::map<int, Unit> si = {{0, {"K", 1}},         {1, {"°C", 1}},
                                           {2, {"kg/m³", 1}},     {3, {"kJ/(kg·K)", 1000}},
                                           {4, {"W/(m·K)", 1}},   {5, {"mPa·s", 0.001}},
                                           {6, {"kg/s", 1}},      {16, {"m/s", 1}},
                                           {17, {"bar", 100000}}, {22, {"m²·K/W", 1}},
                                           {25, {"%", 1}},        {30, {"kPa", 1000}},
                                           {34, {"dm³", 0.001}},  {40, {"m³/h", 1.0 / 3600}},
                                           {41, {"kW", 1000}},    {42, {"dm³", 0.001}}};
    static const std::map<int, Unit> us = {{0, {"°F", 1 / 1.8}},
                                           {1, {"°F", 1}},
                                           {2, {"lb/ft³", 16.01846}},
                                           {3, {"Btu/(lb·°F)", 4186.8}},
                                           {4, {"Btu/(h·ft·°F)", 1.730735}},
                                           {5, {"lb/(ft·h)", 0.45359237 / 0.3048 / 3600}},
                                           {6, {"lb/h", 0.45359237 / 3600}},
                                           {16, {"ft/s", 0.3048}},
                                           {17, {"psi", 6894.757}},
                                           {22, {"h·ft²·°F/Btu", 0.1761102}},
                                           {25, {"%", 1}},
                                           {30, {"psi", 6894.757}},
                                           {34, {"gal", 0.003785411784}},
                                           {40, {"gpm", 0.003785411784 / 60}},
                                           {41, {"Btu/h", 0.29307107}},
                                           {42, {"gal", 0.003785411784}}};
    return system == 2 ? us : si;
}

double ByHand(double value, int quantity, int system) {
    if (quantity == 1) return system == 2 ? value * 1.8 + 32 : value;
    return value / Units(system).at(quantity).factor;
}

// The value in the display pattern of the quantity (or the pattern given).
QString Shown(double value, int quantity, int system, int patternQuantity = -1,
              const char* pattern = nullptr) {
    const std::string p =
        pattern ? pattern
                : g.gtUnitStrings.at(system, patternQuantity < 0 ? quantity : patternQuantity).sFormat;
    return QString::fromStdString(frame::FormatNumber(ByHand(value, quantity, system), p));
}

QString Label(int quantity, int system) {
    return QString::fromUtf8(Units(system).at(quantity).label);
}

// One side of an expected row: the first word of the label, the value and the unit.
// "Combined Evap/HP" in the print types of a heat-pump record with a kept evaporator record.
constexpr int kCombinedType = 2;

struct Side {
    QString word, value, unit;
};

QString FirstWord(const frame::TranslationDictionary& dict, const char* key) {
    return QString::fromStdString(print::DictText(dict, key)).section(' ', 0, 0);
}

// The index of the first line from `from` on that holds the sides in order, each label word
// before its value and unit; -1 when there is none.
int FindRow(const QStringList& lines, const std::vector<Side>& sides, int from) {
    QString pattern = "^\\s*";
    for (const Side& s : sides) {
        pattern += QRegularExpression::escape(s.word);
        if (!s.value.isEmpty()) pattern += ".*\\s" + QRegularExpression::escape(s.value);
        // The whole unit on the row's line (a label wider than its column is drawn smaller).
        if (!s.unit.isEmpty()) pattern += "\\s+" + QRegularExpression::escape(s.unit);
        pattern += ".*";
    }
    const QRegularExpression re(pattern);
    for (int i = std::max(from, 0); i < lines.size(); ++i)
        if (re.match(lines[i]).hasMatch()) return i;
    return -1;
}

// Every page break of the document falls where the page is full: what opens the next page (a
// table row, whole, or a paragraph; a heading together with what follows it) is taller than the
// room its page left, the page's body less the heights of the rows and paragraphs laid out on it.
// Empty when so, else the first break that is not.
QString EarlyPageBreak(const print::ReportDocument& doc) {
    struct Unit {
        int page;
        double height;
        bool keepWithNext;
        std::string what;
    };
    std::vector<Unit> units;
    for (const print::Block& b : doc.blocks()) {
        if (b.kind == print::Block::Table) {
            for (const print::TableRowContent& row : b.rows)
                units.push_back(
                    {row.page, row.height, row.keepWithNext, "the row \"" + row.cells[0].text + "\""});
        } else {
            units.push_back({b.page, b.lineHeight * std::max(b.lineCount, 1), b.keepWithNext,
                             "the paragraph \"" + b.text + "\""});
        }
    }
    const double limit = print::kPageHeight - doc.marginBottom();
    int page = 0;
    double used = doc.marginTop();
    for (size_t i = 0; i < units.size(); ++i) {
        const Unit& u = units[i];
        if (u.page > page) {
            const double needed =
                u.height + (u.keepWithNext && i + 1 < units.size() ? units[i + 1].height : 0.0);
            if (used + needed <= limit)
                return QString("page %1 opens with %2, which fits on page %3")
                    .arg(u.page + 1)
                    .arg(QString::fromStdString(u.what))
                    .arg(u.page);
            page = u.page;
            used = doc.marginTop();
        }
        used += u.height;
    }
    return {};
}

// The words of a unit label that a line break would leave: a start of a label ending in "/" or
// "·" ("Btu/(lb·").  The first such word of the pages; empty when there is none.
QString BrokenUnit(const std::vector<std::vector<printtest::PdfWord>>& pages, int system) {
    for (const auto& page : pages)
        for (const printtest::PdfWord& word : page)
            for (const auto& [quantity, unit] : Units(system)) {
                const QString label = QString::fromUtf8(unit.label);
                if (word.text != label && label.startsWith(word.text) &&
                    (word.text.endsWith('/') || word.text.endsWith(QChar(0x00B7))))
                    return word.text;
            }
    return {};
}

// The pages that hold nothing but the notes heading.
int PagesOfTheHeadingAlone(const std::vector<std::vector<printtest::PdfWord>>& pages,
                           const QString& heading) {
    int alone = 0;
    for (const auto& page : pages)
        if (page.size() == 1 && page[0].text == heading) ++alone;
    return alone;
}

}  // namespace

class CombinedSheetTest : public QObject {
    Q_OBJECT
  private slots:
    void sheetThroughThePrintDialog_data();
    void sheetThroughThePrintDialog();
    void blockedRecordsAreRefused();
    void wordOutput();
};

void CombinedSheetTest::sheetThroughThePrintDialog_data() {
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("legacy");
    QTest::addColumn<QString>("notes");
    const QString notes = "Heat pump on the same exchanger";
    QTest::newRow("SI English") << 0 << "English"
                                << "steng.txt" << false << notes;
    QTest::newRow("US English") << 2 << "English"
                                << "steng.txt" << false << notes;
    QTest::newRow("SI Italiano") << 0 << "Italiano"
                                 << "stita.txt" << false << notes;
    QTest::newRow("US Italiano") << 2 << "Italiano"
                                 << "stita.txt" << false << notes;
    QTest::newRow("older sheet, SI English") << 0 << "English"
                                             << "steng.txt" << true << notes;
    // No notes typed: the notes heading closes the sheet's one page.
    QTest::newRow("SI English, no notes") << 0 << "English"
                                          << "steng.txt" << false << QString();
    QTest::newRow("US English, no notes") << 2 << "English"
                                          << "steng.txt" << false << QString();
}

void CombinedSheetTest::sheetThroughThePrintDialog() {
    QFETCH(int, system);
    QFETCH(QString, language);
    QFETCH(QString, file);
    QFETCH(bool, legacy);
    QFETCH(QString, notes);
    frametest::Program program(false, system);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    const automation::Object module = evaptest::Module();
    const std::optional<combinedtest::RatedPair> pair = combinedtest::RatePair(module, legacy);
    QVERIFY(pair);
    const tResultRecord& hp = pair->heatPump;
    const tResultRecord& ev = pair->evaporator;
    QVERIFY(hp.iStatus == -1 || hp.iStatus == 0);
    QVERIFY(ev.iStatus == -1 || ev.iStatus == 0);
    combinedtest::SetCombinedPrintData(*pair);

    print::combined::RegisterCombinedSheets();
    print::InstallPrintDialog();
    frame::PrinterSource printers{[] {
                                      return std::vector<frame::PrinterEntry>{{"Test printer", "PDF"}};
                                  },
                                  [] { return std::string("Test printer,PDF,"); }};
    frame::SetPrinterSource(&printers);
    const std::string tag =
        QString(QTest::currentDataTag()).replace(QRegularExpression("[^A-Za-z]+"), "_").toStdString();
    const std::string pdf = g.gsAppPath + "jobs/combined_" + tag + ".pdf";
    fs::create_directories(g.gsAppPath + "jobs");

    int previewPages = 0;
    QString pageBreak = "no preview";
    printtest::SaveChoices choices;
    choices.language = language;
    choices.printType = kCombinedType;
    choices.fill = [&](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("Text10")->setText("Offer 2026/404");
        dialog.findChild<QLineEdit*>("Text11")->setText("Frigo Nord S.p.A.");
        dialog.findChild<QLineEdit*>("Text12")->setText(notes);
        // The preview first, kept as a PNG.
        program.sink.dialogScripts.push_back([&](QDialog& preview) {
            auto& f = static_cast<print::FPrintout&>(preview);
            previewPages = f.document().pageCount();
            pageBreak = EarlyPageBreak(f.document());
            f.setZoom(100);
            f.resize(900, 1200);
            f.show();
            frametest::SaveScreenshot(&f, QString::fromStdString("combined_preview_" + tag));
            f.reject();
            return f.result();
        });
        dialog.findChild<QPushButton*>("CmdPreview")->click();
    };
    printtest::ScriptSave(program.sink, choices, QString::fromStdString(g.gsAppPath + "jobs"),
                          QString::fromStdString("combined_" + tag));
    const size_t boxes = program.sink.boxes().size();
    rating::OpenPrintDialog();
    QCOMPARE(program.sink.boxes().size(), boxes);
    QCOMPARE(program.sink.unscripted, 0);
    QVERIFY(fs::exists(pdf));

    const QString pdfPath = QString::fromStdString(pdf);
    const QString text = printtest::PdfText(pdfPath);
    const QStringList lines = text.split('\n');
    QFile dumped(QString(SCREENSHOT_DIR) + QString::fromStdString("combined_" + tag + ".txt"));
    if (dumped.open(QIODevice::WriteOnly)) dumped.write(text.toUtf8());
    QCOMPARE(printtest::PdfPageCount(pdfPath), previewPages);
    QCOMPARE(static_cast<int>(g.giPrintPageCount), previewPages);
    QVERIFY2(pageBreak.isEmpty(), qPrintable(pageBreak));
    printtest::KeepPages(pdfPath, QString::fromStdString("combined_" + tag));

    frame::TranslationDictionary dict;
    print::LoadPrintDictionary(dict, g.gsAppPath + "language/" + file.toStdString());
    const auto d = [&](const char* key) { return QString::fromStdString(print::DictText(dict, key)); };
    const auto w = [&](const char* key) { return FirstWord(dict, key); };
    QVERIFY(text.contains(d("EvapAndHP")));
    QVERIFY(text.contains("Frigo Nord S.p.A."));
    QCOMPARE(text.contains("Heat pump on the same exchanger"), !notes.isEmpty());

    const auto slot = [](const tResultRecord& r, int k) {
        return static_cast<double>(r.sngResults[static_cast<size_t>(k)]);
    };
    const auto cell = [&](const char* key, const tResultRecord& r, int k, int q, int pattern = -1) {
        return Side{w(key), Shown(slot(r, k), q, system, pattern), Label(q, system)};
    };
    const int flowPattern = legacy ? 40 : 24;
    const int outlet = legacy ? 22 : 81;
    const int shellDrop = legacy ? 38 : 97;

    // The evaporator section (kept record), then the heat-pump section.
    int at = FindRow(lines, {{w("Evaporator"), "", ""}}, 0);
    QVERIFY(at >= 0);
    // The capacity the evaporator was rated for; the heat pump's from its flow and temperatures
    // with water at 42.5 degrees C from the fluid tables: rho 991.236554 kg/m3, cp 4179.71736 J/(kg K).
    const double hpCapacity =
        slot(hp, 5) * 991.236554 * 4179.71736 * (combinedtest::kHPWaterOut - combinedtest::kHPWaterIn);
    for (const auto& [r, capacity] :
         {std::pair{&ev, double(combinedtest::kCapacity)}, std::pair{&hp, hpCapacity}}) {
        const bool heatPump = r == &hp;
        const tResultRecord& rec = *r;
        if (heatPump) {
            at = FindRow(lines, {{w("HeatPumpEvap"), "", ""}}, at);
            QVERIFY(at >= 0);
        }
        // The required capacity (beside the calculated one on the older sheet) ends its line.
        const QRegularExpression requiredRow(QRegularExpression::escape(d("Capacity_Req")) +
                                             "\\s+(\\S+)\\s+" +
                                             QRegularExpression::escape(Label(41, system)) + "\\s*$");
        int required = at;
        while (required < lines.size() && !requiredRow.match(lines[required]).hasMatch()) ++required;
        QVERIFY(required < lines.size());
        const double printed = requiredRow.match(lines[required]).captured(1).toDouble();
        QVERIFY2(std::abs(printed - ByHand(capacity, 41, system)) <= ByHand(capacity, 41, system) * 0.005,
                 qPrintable(lines[required]));
        if (legacy) QVERIFY(FindRow(lines, {cell("Capacity_Cal", rec, 62, 41)}, at) == required);
        // The two temperatures may wrap in their 2 cm column after the " /".
        const QString tIn = Shown(slot(rec, 6), 1, system, -1, "0.0");
        const QString tOut = Shown(slot(rec, 81), 1, system, -1, "0.0");
        const int margin = FindRow(
            lines,
            {{w("Margin"), QString::fromStdString(rec.sMargin), "%"}, {w("Temperature_Req"), tIn + " /", ""}},
            at);
        QVERIFY(margin >= 0);
        QVERIFY(lines[margin].contains(tIn + " / " + tOut) || lines[margin + 1].contains(tOut));
        QVERIFY(FindRow(lines, {{w("Configuration"), QString::fromStdString(rec.sConfiguration), ""}}, at) >=
                0);
        std::vector<std::vector<Side>> rows;
        if (!heatPump) {
            rows = {
                {cell("InletTemp", rec, 6, 1), cell("BubCondT", rec, 9, 1)},
                {cell("OutletTemp", rec, outlet, 1), cell("DTsubc", rec, 10, 0)},
                {cell("FluidFlow", rec, 5, 40, flowPattern), cell("DewEvapT", rec, 61, 1)},
                {cell("FluidDP", rec, shellDrop, 30), cell("DewEvapP", rec, 210, 17)},
                {cell("MeanDensity", rec, 68, 2), cell("DTsuph", rec, 8, 0)},
                {cell("MeanSpecificHeat", rec, 66, 3), cell("VaporVelocity", rec, legacy ? 208 : 209, 16)},
                {cell("MeanConductivity", rec, 67, 4), cell("FluidFlow", rec, legacy ? 71 : 129, 6)},
                {cell("MeanViscosity", rec, 69, 5), cell("FluidDP", rec, legacy ? 52 : 111, 30)},
                {cell("Fouling", rec, 12, 22)}};
            if (slot(rec, 120) > -300) rows.push_back({cell("DewEvapTNew", rec, 120, 1)});
        } else {
            // The entering vapour: dew temperature plus superheat, the vapour temperature typed.
            const double inVapour = slot(rec, 61) + slot(rec, 8);
            QVERIFY(std::abs(inVapour - combinedtest::kHPVapourIn) < 0.01);
            rows = {
                {cell("InletTemp", rec, 6, 1), {w("InVapT"), Shown(inVapour, 1, system), Label(1, system)}},
                {cell("OutletTemp", rec, outlet, 1), cell("DewCondT", rec, 61, 1)},
                {cell("FluidFlow", rec, 5, 40, flowPattern), cell("DewCondP", rec, 210, 17)},
                legacy ? std::vector<Side>{cell("FluidDP", rec, shellDrop, 30), cell("EndCondT", rec, 60, 1)}
                       : std::vector<Side>{cell("FluidDP", rec, shellDrop, 30)},
                {cell("MeanDensity", rec, 68, 2), cell("VaporVelocity", rec, legacy ? 208 : 209, 16)},
                {cell("MeanSpecificHeat", rec, 66, 3), cell("FluidFlow", rec, legacy ? 71 : 129, 6)},
                {cell("MeanConductivity", rec, 67, 4), cell("FluidDP", rec, legacy ? 52 : 111, 30)},
                {cell("MeanViscosity", rec, 69, 5)}};
            if (slot(rec, 120) > -300)
                rows.push_back({cell("Fouling", rec, 12, 22), cell("DewCondTNew", rec, 120, 1)});
            else
                rows.push_back({cell("Fouling", rec, 12, 22)});
        }
        for (const std::vector<Side>& row : rows) {
            const int found = FindRow(lines, row, at);
            QVERIFY2(found >= 0, qPrintable(row[0].word + " " + row[0].value + " " + row.back().word + " " +
                                            row.back().value));
            at = found;
        }
    }
    // Flow limit (current sheet only), volumes and connections.
    if (!legacy)
        QVERIFY(
            FindRow(lines,
                    {{w("BrineMaxFlowRate"), Shown(slot(hp, 216), 40, system, -1, "0.0"), Label(40, system)}},
                    at) >= 0);
    QVERIFY(FindRow(lines,
                    {{w("BrineVolume"), Shown(hp.sngVolumeB / 1000, 42, system), Label(42, system)},
                     {w("RefVolume"), Shown(hp.sngVolumeR / 1000, 34, system), Label(34, system)}},
                    at) >= 0);
    const QString brineConn = QString::fromStdString(hp.tConn.sBrineInText + " / " + hp.tConn.sBrineOutText);
    const QString refConn = QString::fromStdString(ev.tConn.sRefInText + " - " + ev.tConn.sRefOutText);
    // The refrigerant connections may wrap in their two columns: their first words on the row's line,
    // each size with its unit on one line.
    QVERIFY(FindRow(lines, {{w("BrineConn"), brineConn, ""}, {w("RefConn"), refConn.section(' ', 0, 1), ""}},
                    at) >= 0);
    const QRegularExpression sizeWithUnit("\\d+(?:[.,]\\d+)? (?:mm|in)\\b");
    int sizes = 0;
    for (auto it = sizeWithUnit.globalMatch(brineConn + " " + refConn); it.hasNext(); ++sizes) {
        const QString size = it.next().captured(0);
        QVERIFY2(text.contains(size), qPrintable(size));
    }
    QVERIFY(sizes >= 2);
    QVERIFY(!text.contains(d("RefConn")));  // cut before its "("
    QVERIFY(text.contains(d("Notes").toUpper()));

    // No unit label broken over two lines anywhere, no page with the notes heading alone; without
    // notes the sheet holds on one page.
    const std::vector<std::vector<printtest::PdfWord>> words = printtest::PdfWords(pdfPath);
    QCOMPARE(static_cast<int>(words.size()), previewPages);
    const QString broken = BrokenUnit(words, system);
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
    QCOMPARE(PagesOfTheHeadingAlone(words, d("Notes").toUpper()), 0);
    QVERIFY(!notes.isEmpty() || previewPages == 1);

    rating::SetPrintDialogCall({});
    frame::SetPrinterSource(nullptr);
    print::SetReportGenerator(print::ReportSlot::Evap_HPNEW, {});
    print::SetReportGenerator(print::ReportSlot::Evap_HP, {});
}

void CombinedSheetTest::blockedRecordsAreRefused() {
    frametest::Program program;
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    print::combined::RegisterCombinedSheets();
    print::InstallPrintDialog();
    fs::create_directories(g.gsAppPath + "jobs");
    for (bool keptBlocked : {false, true}) {
        for (int16_t status : {int16_t(1), int16_t(2)}) {
            combinedtest::RatedPair pair;
            pair.heatPump.iApplicationCode = 9;
            pair.heatPump.iStatus = keptBlocked ? int16_t(-1) : status;
            pair.heatPump.sngResults.assign(221, 0.0f);
            pair.evaporator = pair.heatPump;
            pair.evaporator.iApplicationCode = 7;
            pair.evaporator.iStatus = keptBlocked ? status : int16_t(-1);
            combinedtest::SetCombinedPrintData(pair);
            const std::string pdf = g.gsAppPath + "jobs/refused.pdf";
            printtest::SaveChoices choices;
            choices.printType = kCombinedType;
            choices.fill = [](QDialog& dialog) { dialog.findChild<QPushButton*>("CmdPreview")->click(); };
            printtest::ScriptSave(program.sink, choices, QString::fromStdString(g.gsAppPath + "jobs"),
                                  "refused");
            const size_t boxes = program.sink.boxes().size();
            rating::OpenPrintDialog();
            printtest::ForgetScripts(program.sink);  // the file dialog's, never shown
            // Preview and Save each refused with one message, no preview, no file dialog.
            QCOMPARE(program.sink.boxes().size(), boxes + 2);
            QCOMPARE(program.sink.unscripted, 0);
            QVERIFY(!fs::exists(pdf));
        }
    }
    rating::SetPrintDialogCall({});
    print::SetReportGenerator(print::ReportSlot::Evap_HPNEW, {});
    print::SetReportGenerator(print::ReportSlot::Evap_HP, {});
}

void CombinedSheetTest::wordOutput() {
    if (QStandardPaths::findExecutable("soffice").isEmpty())
        QFAIL("LibreOffice is not installed (scripts/setup --office)");
    frametest::Program program;
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    const std::optional<combinedtest::RatedPair> pair = combinedtest::RatePair(evaptest::Module(), false);
    QVERIFY(pair);
    combinedtest::SetCombinedPrintData(*pair);
    print::combined::RegisterCombinedSheets();
    print::InstallPrintDialog();
    fs::create_directories(g.gsAppPath + "jobs");
    const std::string doc = g.gsAppPath + "jobs/combined.doc";
    printtest::SaveChoices choices;
    choices.printType = kCombinedType;
    choices.word = true;
    printtest::GiveOfficeTheToolsTime();
    printtest::ScriptSave(program.sink, choices, QString::fromStdString(g.gsAppPath + "jobs"), "combined");
    const size_t boxes = program.sink.boxes().size();
    rating::OpenPrintDialog();
    QCOMPARE(program.sink.boxes().size(), boxes);
    QVERIFY(fs::exists(doc));
    // The document read back by the word processor holds the sheet's sections and rows.
    const std::string back = g.gsAppPath + "jobs/combined_back.pdf";
    QVERIFY(print::ConvertWithOffice(doc, back, "pdf"));
    const QString text = printtest::PdfText(QString::fromStdString(back)).simplified();
    frame::TranslationDictionary dict;
    print::LoadPrintDictionary(dict, g.gsAppPath + "language/steng.txt");
    for (const char* key :
         {"EvapAndHP", "Evaporator", "HeatPumpEvap", "InVapT", "DewEvapT", "BrineVolume", "Notes"})
        QVERIFY2(text.contains(QString::fromStdString(print::DictText(dict, key)), Qt::CaseInsensitive), key);
    QVERIFY(text.contains(QString::fromStdString(pair->heatPump.tConn.sBrineInText + " / " +
                                                 pair->heatPump.tConn.sBrineOutText)));
    rating::SetPrintDialogCall({});
    print::SetReportGenerator(print::ReportSlot::Evap_HPNEW, {});
    print::SetReportGenerator(print::ReportSlot::Evap_HP, {});
}

QTEST_MAIN(CombinedSheetTest)
#include "combined_sheet_test.moc"
