// The flooded-evaporator and oil-heater data sheets built on the report document from records of
// the module's fixture models rated by name: every row against numbers worked out by the test, in
// SI and US units, and the tables of cases the sheets branch on, read from the laid-out pages.
#include <QTest>
#include <algorithm>

#include "flooded_expected_rows.h"
#include "flooded_lines.h"
#include "flooded_program.h"
#include "flooded_records.h"
#include "frame/program_state.h"
#include "frame/startup.h"
#include "model_document.h"
#include "print/flooded/flooded_connections.h"
#include "print/flooded/flooded_sheets.h"
#include "print/flooded/oil_heater_cells.h"
#include "print/page_dump.h"
#include "print/print_dictionary.h"
#include "print/report_blocks.h"
#include "test_support.h"

using frame::g;
using sheettest::Line;

namespace {

// The program state a printout needs, the shipped units and the application codes 1 to 9, in the
// unit system, and the dictionary of the language file.
frame::TranslationDictionary Prepared(int16_t system, const char* language = "steng.txt") {
    frame::TranslationDictionary dict;
    sheettest::PrepareFloodedProgram(dict, system);
    printtest::LoadLanguage(dict, language);
    return dict;
}

enum class Sheet { Flooded, OilHeater };

struct Built {
    bool ok = false;
    std::vector<Line> lines;
    std::string dump;
    int pages = 0;
    bool ended = false;
};

Built Build(Sheet sheet, const frame::tResultRecord& rec, const frame::TranslationDictionary& dict,
            bool addDrawing = false, bool word = false) {
    print::ReportDocument doc;
    print::SetPageMargins(doc);
    const print::Picture drawing = print::LoadPicture(g.gsAppPath + "draw/arvento.jpg");
    Built b;
    const print::ReportCall call{doc, dict, rec, rec, false, addDrawing, drawing, word};
    b.ok = sheet == Sheet::Flooded ? print::GenerateDoc_FloodedEv(call) : print::GenerateDoc_OilHeater(call);
    b.lines = sheettest::Lines(doc);
    b.dump = print::PageDump(doc);
    b.pages = doc.pageCount();
    b.ended = doc.isEnded();
    return b;
}

bool Has(const Built& b, const std::string& text) {
    for (const Line& l : b.lines)
        if (l.text == text) return true;
    return false;
}

int IndexOf(const Built& b, const std::string& text) {
    for (size_t i = 0; i < b.lines.size(); ++i)
        if (b.lines[i].text == text) return static_cast<int>(i);
    return -1;
}

std::string D(const frame::TranslationDictionary& dict, const std::string& key) {
    return print::DictText(dict, key);
}

frame::tResultRecord Flooded(const sheettest::FloodedCase& c = {}) {
    frame::tResultRecord rec;
    std::string message;
    if (!sheettest::RateFlooded(c, rec, message)) qWarning("%s", message.c_str());
    return rec;
}

frame::tResultRecord Oil(int32_t fluid, sheettest::OilRating how = sheettest::OilRating::Effectiveness) {
    frame::tResultRecord rec;
    std::string message;
    if (!sheettest::RateOilHeater(fluid, how, rec, message)) qWarning("%s", message.c_str());
    return rec;
}

}  // namespace

class FloodedSheetsTest : public QObject {
    Q_OBJECT
  private slots:
    void floodedRowsInBothUnitSystems_data();
    void floodedRowsInBothUnitSystems();
    void floodedFreezingPointRow_data();
    void floodedFreezingPointRow();
    void floodedFluidTexts();
    void floodedConnectionsPerCircuit_data();
    void floodedConnectionsPerCircuit();
    void floodedRulings();
    void oilHeaterRowsFromBothRatings_data();
    void oilHeaterRowsFromBothRatings();
    void oilHeaterIgnoresLanguageAndUnits();
    void oilHeaterTubeSideBySlot3_data();
    void oilHeaterTubeSideBySlot3();
    void oilHeaterInspectionAndDesign_data();
    void oilHeaterInspectionAndDesign();
    void oilHeaterRulings();
    void notesAndEnd();
    void pagesAndDrawingPage();
    void wordOutputHasNoPictures();
    void rowKeysInBothLanguageFiles();
    void cellTexts_data();
    void cellTexts();
};

void FloodedSheetsTest::floodedRowsInBothUnitSystems_data() {
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("language");
    QTest::newRow("SI English") << int{sheettest::kSI} << "steng.txt";
    QTest::newRow("US Italiano") << int{sheettest::kUS} << "stita.txt";
}

// Every row from the model to the connection counts: the record's slots converted by hand, the
// performance rows equal to what the rating was given (300 kW, 12 / 7 C, dew temperature 2 C).
void FloodedSheetsTest::floodedRowsInBothUnitSystems() {
    QFETCH(int, system);
    QFETCH(QString, language);
    const frame::TranslationDictionary dict =
        Prepared(static_cast<int16_t>(system), language.toStdString().c_str());
    const frame::tResultRecord rec = Flooded();
    QCOMPARE(rec.iStatus, int16_t{-1});
    const Built b = Build(Sheet::Flooded, rec, dict);
    QVERIFY(b.ok && b.ended);
    for (const sheettest::ExpectedRow& row :
         sheettest::FloodedRows(rec, dict, "HVQD420", static_cast<int16_t>(system)))
        QVERIFY2(Has(b, row.joined()), (row.joined() + " / shown: " +
                                        [&] {
                                            const Line* l = sheettest::RowOf(b.lines, row.label);
                                            return l ? l->text : std::string("none");
                                        }())
                                           .c_str());
    // Water freezes at 0 C, 32 F.
    QVERIFY(Has(b, D(dict, "FreezingPoint") + (system == sheettest::kSI ? "|0.00|°C" : "|32.00|°F")));
    if (system == sheettest::kSI) {
        QVERIFY(Has(b, D(dict, "Capacity_Req") + "|300.0|kW"));
        QVERIFY(Has(b, D(dict, "Temperature_Req") + "|12.00 / 7.00|°C"));
        QVERIFY(Has(b, D(dict, "DewEvapT_Req") + "|2.00|°C"));
    } else {
        QVERIFY(Has(b, D(dict, "Temperature_Req") + "|53.60 / 44.60|°F"));
        QVERIFY(Has(b, D(dict, "DewEvapT_Req") + "|35.60|°F"));
    }
    // The diameters in millimetres whatever the system; one feed and one suction connection.
    QVERIFY(Has(b, D(dict, "RefConnOD") + "|42.4 / 60.3|mm"));
    QVERIFY(Has(b, D(dict, "RefConnODS") + "|42.0 / 54.0|mm"));
    QVERIFY(Has(b, D(dict, "RefConnNumber") + "|1 / 1"));
    // Marks: the model, tube material, calculated dew temperature and fluid rows are bold, the side
    // headings bold and italic.
    for (const char* key : {"TubeMaterial", "DewEvapT_Calc"})
        QVERIFY2(sheettest::RowOf(b.lines, D(dict, key))->bold, key);
    const QString tubeSide = QString::fromStdString(D(dict, "TubeSide")).toUpper();
    const int heading = IndexOf(b, tubeSide.toStdString());
    QVERIFY(heading > 0 && b.lines[static_cast<size_t>(heading)].bold &&
            b.lines[static_cast<size_t>(heading)].italic);
    QVERIFY(b.lines[static_cast<size_t>(heading) + 1].bold);  // the fluid row under it
    QVERIFY(!sheettest::RowOf(b.lines, D(dict, "Surface"))->bold);
    // Title and program line.
    QVERIFY(Has(b, D(dict, "FloodedEvap")));
    QVERIFY(Has(b, "Arvento 4.0.2B"));
}

void FloodedSheetsTest::floodedFreezingPointRow_data() {
    QTest::addColumn<bool>("userFluid");
    QTest::addColumn<float>("freezingPoint");
    QTest::addColumn<QString>("shown");
    QTest::newRow("listed -1000") << false << -1000.0f << "";
    QTest::newRow("listed -300") << false << -300.0f << "";
    QTest::newRow("listed -299.9") << false << -299.9f << "-299.90";
    QTest::newRow("listed unset") << false << -1e35f << "";
    QTest::newRow("listed -12.5") << false << -12.5f << "-12.50";
    QTest::newRow("user empty -1000") << true << -1000.0f << "";
    QTest::newRow("user -300") << true << -300.0f << "";
    QTest::newRow("user -299.9") << true << -299.9f << "-299.90";
}

// The row only for a freezing point above -300 (strict): the record's slot 66 for a listed fluid,
// the user's own value for a user-defined one (its empty entry, -1000, gives no row even when
// slot 66 holds one).
void FloodedSheetsTest::floodedFreezingPointRow() {
    QFETCH(bool, userFluid);
    QFETCH(float, freezingPoint);
    QFETCH(QString, shown);
    const frame::TranslationDictionary dict = Prepared(sheettest::kSI);
    frame::tResultRecord rec = Flooded();
    if (userFluid) {
        rec.tOtherFluid = {"Glycol mix", true, 1050, 3600, 0.45f, 0.004f, freezingPoint};
        rec.sngResults[66] = -5;
    } else {
        rec.sngResults[66] = freezingPoint;
    }
    const Built b = Build(Sheet::Flooded, rec, dict);
    QVERIFY(b.ok);
    const Line* row = sheettest::RowOf(b.lines, D(dict, "FreezingPoint"));
    if (shown.isEmpty()) {
        QVERIFY(!row);
    } else {
        QVERIFY(row);
        QCOMPARE(QString::fromStdString(row->text),
                 QString::fromStdString(D(dict, "FreezingPoint") + "|") + shown + "|°C");
    }
}

// The fluid row: a user-defined fluid by its name with its own properties; a listed one by its
// dictionary text, with the concentration when it is 0 or more.
void FloodedSheetsTest::floodedFluidTexts() {
    const frame::TranslationDictionary dict = Prepared(sheettest::kSI);
    frame::tResultRecord rec = Flooded();
    const int fluid = IndexOf(Build(Sheet::Flooded, rec, dict), D(dict, "Fluid") + "|" + D(dict, "1"));
    QVERIFY(fluid > 0);
    rec.sngResults[2] = 30;
    QVERIFY(Has(Build(Sheet::Flooded, rec, dict), D(dict, "Fluid") + "|" + D(dict, "1") + " 30.0 %"));
    rec.sngResults[2] = 0;
    QVERIFY(Has(Build(Sheet::Flooded, rec, dict), D(dict, "Fluid") + "|" + D(dict, "1") + " 0.0 %"));
    rec.tOtherFluid = {"Glycol mix", true, 1050, 3600, 0.45f, 0.004f, -1000};
    const Built user = Build(Sheet::Flooded, rec, dict);
    QVERIFY(Has(user, D(dict, "Fluid") + "|Glycol mix"));
    QVERIFY(Has(user, D(dict, "MeanDensity") + "|1050|kg/m³"));
    QVERIFY(Has(user, D(dict, "MeanSpecificHeat") + "|3.60|kJ/(kg·K)"));
    QVERIFY(Has(user, D(dict, "MeanConductivity") + "|0.450|W/(m·K)"));
    QVERIFY(Has(user, D(dict, "MeanViscosity") + "|4.00|mPa·s"));
    // An unset fluid code prints "-" and the sheet goes on.
    rec.tOtherFluid = {};
    rec.sngResults[1] = -1e35f;
    const Built unset = Build(Sheet::Flooded, rec, dict);
    QVERIFY(unset.ok && Has(unset, D(dict, "Fluid") + "|-"));
}

void FloodedSheetsTest::floodedConnectionsPerCircuit_data() {
    QTest::addColumn<QString>("model");
    QTest::addColumn<float>("secondFeeds");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("counts");
    QTest::addColumn<bool>("notes");
    QTest::newRow("HVQ530") << "HVQ530" << 2.0f
                            << QStringList{"RefConnOD| Circ. 1|42.4 / 60.3",
                                           "RefConnODS| Circ. 1|42.0 / 54.0",
                                           "RefConnOD| Circ. 2|33.7 / 60.3",
                                           "RefConnODS| Circ. 2|35.0 / 54.0"}
                            << "3 / 1" << true;
    QTest::newRow("hvq530") << "hvq530" << 2.0f
                            << QStringList{"RefConnOD||42.4 / 60.3", "RefConnODS||42.0 / 54.0"} << "3 / 1"
                            << false;
    QTest::newRow("HVQ_420") << "HVQ_420" << 0.0f
                             << QStringList{"RefConnOD||42.4 / 60.3", "RefConnODS||42.0 / 54.0"} << "1 / 1"
                             << false;
}

// Four rows per circuit and the two sentences under the notes heading for "HVQ530" exactly; two
// rows and no sentence for any other model, letter case included.
void FloodedSheetsTest::floodedConnectionsPerCircuit() {
    QFETCH(QString, model);
    QFETCH(float, secondFeeds);
    QFETCH(QStringList, rows);
    QFETCH(QString, counts);
    QFETCH(bool, notes);
    const frame::TranslationDictionary dict = Prepared(sheettest::kUS);
    sheettest::FloodedCase c;
    c.model = model.toStdString();
    c.secondFeeds = secondFeeds;
    c.secondFeedDiameter = secondFeeds > 0 ? 0.03f : -1;
    const frame::tResultRecord rec = Flooded(c);
    QCOMPARE(rec.sngResults[165], secondFeeds);
    const Built b = Build(Sheet::Flooded, rec, dict);
    QVERIFY(b.ok);
    // The diameter rows: every row with the unit "mm" but the dimensions.
    QStringList shown;
    for (const Line& l : b.lines)
        if (l.text.size() > 3 && l.text.substr(l.text.size() - 3) == "|mm" &&
            l.text.rfind(D(dict, "Dimensions"), 0) != 0)
            shown << QString::fromStdString(l.text);
    QStringList expected;
    for (const QString& r : rows) {
        const QStringList p = r.split('|');
        expected << QString::fromStdString(D(dict, p[0].toStdString())) + p[1] + "|" + p[2] + "|mm";
    }
    QCOMPARE(shown, expected);
    QVERIFY(Has(b, D(dict, "RefConnNumber") + "|" + counts.toStdString()));
    QCOMPARE(Has(b, "Circ 1 refers to the circuit with 1 outlet connection."), notes);
    QCOMPARE(Has(b, "Circ 2 refers to the circuit with 2 outlet connections."), notes);
}

// The rulings: a circuit text that is no number keeps the model unresolved after one type-mismatch
// box and the sheet goes on; a result array too short stops the sheet (a failed build); unset
// slots print "-".
void FloodedSheetsTest::floodedRulings() {
    const frame::TranslationDictionary dict = Prepared(sheettest::kSI);
    frametest::ScriptedSink sink;
    frame::tResultRecord rec = Flooded();
    rec.sNC = "two";
    const Built mismatch = Build(Sheet::Flooded, rec, dict);
    QVERIFY(mismatch.ok && mismatch.ended);
    QVERIFY(Has(mismatch, D(dict, "Model") + " / " + D(dict, "Configuration") + "|HVQ_420 / 2P"));
    QCOMPARE(sink.boxes().size(), size_t{1});
    QVERIFY(sink.boxes()[0].text.startsWith("Attention: type mismatch"));
    QCOMPARE(sink.boxes()[0].title, QString("Warning!"));

    rec = Flooded();
    rec.sngResults[4] = -1e35f;
    rec.sngResults[76] = -1e35f;
    const Built unset = Build(Sheet::Flooded, rec, dict);
    QVERIFY(unset.ok);
    QVERIFY(Has(unset, D(dict, "Capacity_Req") + "|-|kW"));
    QVERIFY(Has(unset, D(dict, "RefConnNumber") + "|- / 1"));

    rec.sngResults.resize(100);
    const size_t boxes = sink.boxes().size();
    const Built shortArray = Build(Sheet::Flooded, rec, dict);
    QVERIFY(!shortArray.ok && !shortArray.ended);
    QCOMPARE(sink.boxes().size(), boxes + 1);
    QVERIFY(sink.boxes().back().text.startsWith("9 - "));
    QCOMPARE(sink.boxes().back().title, QString("ERROR"));
}

void FloodedSheetsTest::oilHeaterRowsFromBothRatings_data() {
    QTest::addColumn<int>("fluid");
    QTest::addColumn<bool>("surfaceRating");
    QTest::newRow("steam, effectiveness") << int{sheettest::kSteam} << false;
    QTest::newRow("Therminol 66, effectiveness") << int{sheettest::kTherminol66} << false;
    QTest::newRow("steam, surface") << int{sheettest::kSteam} << true;
    QTest::newRow("Therminol 66, surface") << int{sheettest::kTherminol66} << true;
}

// Every row by hand from the sheet's unit scaling (W / 1000, m3/s x 3600, Pa / 1E5 - 1, Pa s x 1000,
// the surface times SextM / SintM of the model); the surface rating leaves the single-phase
// velocity unset, which prints "-".
void FloodedSheetsTest::oilHeaterRowsFromBothRatings() {
    QFETCH(int, fluid);
    QFETCH(bool, surfaceRating);
    const frame::TranslationDictionary dict = Prepared(sheettest::kSI);
    const frame::tResultRecord rec =
        Oil(fluid, surfaceRating ? sheettest::OilRating::Surface : sheettest::OilRating::Effectiveness);
    QVERIFY(rec.iStatus < 1);
    const Built b = Build(Sheet::OilHeater, rec, dict);
    QVERIFY(b.ok && b.ended);
    const sheettest::OilGeometry m = sheettest::OilHeaterGeometry();
    const double pi = 3.1415926;
    for (const sheettest::ExpectedRow& row : sheettest::OilHeaterRows(rec, dict, pi * m.dOut, pi * m.dIn))
        QVERIFY2(Has(b, row.joined()), row.joined().c_str());
    // Against the inputs: the shell-side pressure of 4 bar absolute, steam at 150 C, the inner
    // surface of 160 tubes of 1.95 m heated length referred to the outer diameter.
    QVERIFY(Has(b, "Working Pressure|3.00|barg"));
    QVERIFY(Has(b, "Working Pressure|4.00|barg"));
    const double outer = (m.tubeLength - m.deadLength) * m.tubeCount * pi * m.dOut;
    QVERIFY2(Has(b, D(dict, "Surface") + "|" + QString::number(outer, 'f', 2).toStdString() + "|m2"),
             qPrintable(QString::number(outer, 'f', 2)));
    // The tube-side temperatures the rating was given: steam at 150 C; Therminol 66 entering at
    // 200 C, leaving at 170 C in the surface rating.
    if (fluid == sheettest::kSteam) QVERIFY(Has(b, D(dict, "FluidTemperature") + "|150.00 / 150.00|°C"));
    if (fluid != sheettest::kSteam) {
        const Line* tube = nullptr;
        for (const Line& l : b.lines)
            if (l.text.rfind(D(dict, "FluidTemperature") + "|200.00 / ", 0) == 0) tube = &l;
        QVERIFY(tube);
        if (surfaceRating)
            QCOMPARE(QString::fromStdString(tube->text).section('|', 1, 1), QString("200.00 / 170.00"));
    }
    if (fluid != sheettest::kSteam) QCOMPARE(Has(b, "Velocity|-|m/s"), surfaceRating);
    QVERIFY(Has(b, "OIL HEATER"));
    QVERIFY(Has(b, "GENERAL DATA") && Has(b, "MATERIALS") && Has(b, "REMARKS"));
}

// The same text whatever language and unit system the user chose: the sheet is built on the
// English file and in fixed units.
void FloodedSheetsTest::oilHeaterIgnoresLanguageAndUnits() {
    const frame::TranslationDictionary dict = Prepared(sheettest::kSI);
    const frame::tResultRecord rec = Oil(sheettest::kTherminol66);
    const std::string si = Build(Sheet::OilHeater, rec, dict).dump;
    g.giUnitSystem = sheettest::kUS;
    QCOMPARE(QString::fromStdString(Build(Sheet::OilHeater, rec, dict).dump), QString::fromStdString(si));
}

void FloodedSheetsTest::oilHeaterTubeSideBySlot3_data() {
    QTest::addColumn<float>("code");
    QTest::addColumn<bool>("condensing");
    QTest::newRow("46") << 46.0f << true;
    QTest::newRow("46.5") << 46.5f << false;
    QTest::newRow("45") << 45.0f << false;
    QTest::newRow("unset") << -1e35f << false;
}

// Slot 3 exactly 46: flow in kg/h, one temperature twice, no pressure drop, velocity or
// properties; anything else the single-phase rows.
void FloodedSheetsTest::oilHeaterTubeSideBySlot3() {
    QFETCH(float, code);
    QFETCH(bool, condensing);
    const frame::TranslationDictionary dict = Prepared(sheettest::kSI);
    frame::tResultRecord rec = Oil(sheettest::kSteam);
    rec.sngResults[3] = code;
    rec.sngResults[15] = 147;
    const Built b = Build(Sheet::OilHeater, rec, dict);
    QVERIFY(b.ok);
    const int tube = IndexOf(b, QString::fromStdString(D(dict, "TubeSide")).toUpper().toStdString());
    const int general = IndexOf(b, "GENERAL DATA");
    QVERIFY(tube > 0 && general > tube);
    std::vector<std::string> labels;
    for (int i = tube + 1; i < general - 1; ++i)  // up to the spacer
        labels.push_back(
            b.lines[static_cast<size_t>(i)].text.substr(0, b.lines[static_cast<size_t>(i)].text.find('|')));
    const std::string flowUnit = b.lines[static_cast<size_t>(tube) + 2].text.substr(
        b.lines[static_cast<size_t>(tube) + 2].text.rfind('|') + 1);
    QCOMPARE(QString::fromStdString(flowUnit), condensing ? QString("kg/h") : QString("m3/h"));
    const std::vector<std::string> steam = {
        D(dict, "Fluid"), D(dict, "FluidFlow"), D(dict, "FluidTemperature"),    "Working Pressure",
        "Connection",     "Contents",           "Design Temperature / Pressure"};
    const std::vector<std::string> single = {D(dict, "Fluid"),
                                             D(dict, "FluidFlow"),
                                             D(dict, "FluidTemperature"),
                                             "Working Pressure",
                                             D(dict, "FluidDP"),
                                             "Velocity",
                                             "Connection",
                                             "Contents",
                                             "Design Temperature / Pressure",
                                             D(dict, "MeanDensity") + " / " + D(dict, "MeanViscosity"),
                                             D(dict, "MeanSpecificHeat"),
                                             D(dict, "MeanConductivity")};
    QVERIFY(labels == (condensing ? steam : single));
    const std::string temperatures = condensing ? "150.00 / 150.00" : "150.00 / 147.00";
    const int temperatureRow = tube + 3;
    QCOMPARE(QString::fromStdString(b.lines[static_cast<size_t>(temperatureRow)].text),
             QString::fromStdString(D(dict, "FluidTemperature") + "|" + temperatures + "|°C"));
}

void FloodedSheetsTest::oilHeaterInspectionAndDesign_data() {
    QTest::addColumn<QString>("inspection");
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<QString>("shown");
    QTest::newRow("N/A") << "TÜV"
                         << "N/A"
                         << "TÜV";
    QTest::newRow("n/a") << "TÜV"
                         << "n/a"
                         << "TÜV - Drawing n/a";
    QTest::newRow("empty number") << "TÜV"
                                  << ""
                                  << "TÜV";
    QTest::newRow("number") << "Lloyd's"
                            << "D-4711"
                            << "Lloyd's - Drawing D-4711";
    QTest::newRow("nothing") << ""
                             << ""
                             << "";
}

// " - Drawing " and the number only for a number that is neither empty nor "N/A" (exact); the
// design rows "-" while nothing set them (no 0 barg design is ever stated), else as set.
void FloodedSheetsTest::oilHeaterInspectionAndDesign() {
    QFETCH(QString, inspection);
    QFETCH(QString, drawing);
    QFETCH(QString, shown);
    const frame::TranslationDictionary dict = Prepared(sheettest::kSI);
    frame::tResultRecord rec = Oil(sheettest::kSteam);
    rec.sInspection = inspection.toStdString();
    rec.sDrawingNumber = drawing.toStdString();
    const Built unsetDesign = Build(Sheet::OilHeater, rec, dict);
    const std::string row = shown.isEmpty() ? "Inspection" : "Inspection|" + shown.toStdString();
    QVERIFY2(Has(unsetDesign, row), row.c_str());
    int designRows = 0;
    for (const Line& l : unsetDesign.lines)
        if (l.text == "Design Temperature / Pressure|- / -|°C / barg") ++designRows;
    QCOMPARE(designRows, 2);

    rec.sngShellDesignTemperature = 120;
    rec.sngShellDesignPressure = 10;
    rec.sngTubeDesignTemperature = 185.5f;
    rec.sngTubeDesignPressure = 0;
    const Built set = Build(Sheet::OilHeater, rec, dict);
    QVERIFY(Has(set, "Design Temperature / Pressure|120.00 / 10.00|°C / barg"));
    QVERIFY(Has(set, "Design Temperature / Pressure|185.50 / 0.00|°C / barg"));
}

// The rulings: an unset flow (which times 3600 would overflow) and an unset surface print "-" and
// the sheet goes on; SintM = 0 stops the sheet with its division-by-zero error; the messages name
// the evaporator sheet's routine.
void FloodedSheetsTest::oilHeaterRulings() {
    const frame::TranslationDictionary dict = Prepared(sheettest::kSI);
    frametest::ScriptedSink sink;
    frame::tResultRecord rec = Oil(sheettest::kTherminol66);
    rec.sngResults[5] = -1e35f;
    rec.sngResults[9] = -1e35f;
    rec.sngResults[159] = -1e35f;
    const Built unset = Build(Sheet::OilHeater, rec, dict);
    QVERIFY(unset.ok && unset.ended);
    QVERIFY(Has(unset, D(dict, "FluidFlow") + "|-|m3/h"));
    QVERIFY(Has(unset, D(dict, "Surface") + "|-|m2"));
    int flows = 0;
    for (const Line& l : unset.lines)
        if (l.text == D(dict, "FluidFlow") + "|-|m3/h") ++flows;
    QCOMPARE(flows, 2);
    QCOMPARE(sink.boxes().size(), size_t{0});

    rec = Oil(sheettest::kTherminol66);
    rec.sngResults[171] = 0;
    const Built zero = Build(Sheet::OilHeater, rec, dict);
    QVERIFY(!zero.ok && !zero.ended);
    QCOMPARE(sink.boxes().size(), size_t{1});
    QVERIFY(sink.boxes()[0].text.startsWith("11 - "));
    QCOMPARE(sink.boxes()[0].title, QString("ERROR"));
    QVERIFY(sink.boxes()[0].text.contains("GenerateDoc_Evap"));
}

// The notes: the heading in upper case, then the lines that are not empty; with all empty only
// the heading.  The flooded sheet puts an empty line between the heading and the notes.
void FloodedSheetsTest::notesAndEnd() {
    const frame::TranslationDictionary dict = Prepared(sheettest::kSI);
    for (Sheet sheet : {Sheet::Flooded, Sheet::OilHeater}) {
        frame::tResultRecord rec = sheet == Sheet::Flooded ? Flooded() : Oil(sheettest::kSteam);
        const QStringList heading =
            sheet == Sheet::Flooded ? QStringList{"", "", "NOTES", ""} : QStringList{"", "NOTES"};
        auto tail = [](const Built& b, int n) {
            QStringList texts;
            for (size_t i = b.lines.size() - static_cast<size_t>(n); i < b.lines.size(); ++i)
                texts << QString::fromStdString(b.lines[i].text);
            return texts;
        };
        rec.sNotes = {"", "", ""};
        Built b = Build(sheet, rec, dict);
        QVERIFY(b.ok);
        QCOMPARE(tail(b, static_cast<int>(heading.size())), heading);
        rec.sNotes = {"First note", "", "Permanent note"};
        b = Build(sheet, rec, dict);
        const QStringList expected = heading + QStringList{"First note", "Permanent note"};
        QCOMPARE(tail(b, static_cast<int>(expected.size())), expected);
        QCOMPARE(int{g.giPrintPageCount}, b.pages);
    }
}

// Long notes push the sheet onto further pages: the body breaks only where a page is full, so
// everything of the one-page sheet stays where it was and the notes go on at the top of the next
// page; the drawing page alone adds one page; the page count is the document's.
void FloodedSheetsTest::pagesAndDrawingPage() {
    const frame::TranslationDictionary dict = Prepared(sheettest::kSI);
    for (Sheet sheet : {Sheet::Flooded, Sheet::OilHeater}) {
        frame::tResultRecord rec = sheet == Sheet::Flooded ? Flooded() : Oil(sheettest::kTherminol66);
        const Built one = Build(sheet, rec, dict);
        QCOMPARE(one.pages, 1);
        QCOMPARE(int{g.giPrintPageCount}, 1);
        for (int i = 0; i < 60; ++i) rec.sNotes.push_back("Note line " + std::to_string(i + 1));
        const Built longer = Build(sheet, rec, dict);
        QVERIFY(longer.pages >= 2);
        QCOMPARE(int{g.giPrintPageCount}, longer.pages);
        for (size_t i = 0; i < one.lines.size(); ++i) {
            QCOMPARE(longer.lines[i].page, 1);
            QCOMPARE(longer.lines[i].baseline, one.lines[i].baseline);
            QCOMPARE(longer.lines[i].text, one.lines[i].text);
        }
        const auto second =
            std::find_if(longer.lines.begin(), longer.lines.end(), [](const Line& l) { return l.page == 2; });
        QVERIFY(second != longer.lines.end() && second->text.rfind("Note line ", 0) == 0);
        QCOMPARE(second->baseline, 0);  // at the top of its page
        const Built drawing = Build(sheet, rec, dict, true);
        QCOMPARE(drawing.pages, longer.pages + 1);
        QCOMPARE(int{g.giPrintPageCount}, drawing.pages);
        QVERIFY(drawing.ended);
        QCOMPARE(drawing.lines.back().page, drawing.pages);
        QVERIFY(Has(drawing, rec.sSeries + " : " + rec.sModel));
    }
}

// The word-processor build: no logo and no drawing picture, the rows the same.
void FloodedSheetsTest::wordOutputHasNoPictures() {
    const frame::TranslationDictionary dict = Prepared(sheettest::kSI);
    for (Sheet sheet : {Sheet::Flooded, Sheet::OilHeater}) {
        const frame::tResultRecord rec = sheet == Sheet::Flooded ? Flooded() : Oil(sheettest::kSteam);
        const Built screen = Build(sheet, rec, dict, true, false);
        const Built word = Build(sheet, rec, dict, true, true);
        QVERIFY(screen.dump.find("picture") != std::string::npos);
        QVERIFY(word.dump.find("picture") == std::string::npos);
        QCOMPARE(sheettest::Texts(word.lines), sheettest::Texts(screen.lines));
    }
}

// Every label key the row tables look up is in both shipped translation files.
void FloodedSheetsTest::rowKeysInBothLanguageFiles() {
    for (const char* file : {"steng.txt", "stita.txt"}) {
        const frame::TranslationDictionary dict = Prepared(sheettest::kSI, file);
        std::vector<print::SheetRow> rows = print::FloodedEvRows();
        for (bool condensing : {true, false}) {
            const auto oil = print::OilHeaterRows(condensing);
            rows.insert(rows.end(), oil.begin(), oil.end());
        }
        for (const print::SheetRow& row : rows)
            if (!row.literal)
                for (const std::string& key : row.labelKeys)
                    QVERIFY2(!D(dict, key).empty(), (std::string(file) + " lacks " + key).c_str());
        for (const char* key :
             {"FloodedEvap", "RefConnOD", "RefConnODS", "Notes", "Customer", "Reference", "Date"})
            QVERIFY2(!D(dict, key).empty(), key);
    }
}

void FloodedSheetsTest::cellTexts_data() {
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("shown");
    using namespace print::oilheater;
    using print::flooded::DiameterPairText;
    for (const QString sep : {".", ","}) {
        g.gsDecimalSeparator = sep.toStdString();
        auto x = [&](QString t) { return t.replace('.', sep); };
        auto row = [&](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(QString(name) + " " + sep));
        };
        row("diameters 42.4 / 60.3") << QString::fromStdString(DiameterPairText(42.4f, 60.3f))
                                     << x("42.4 / 60.3");
        row("diameter 42") << QString::fromStdString(DiameterPairText(42, -1e35f)) << x("42.0 / -");
        row("1 bar absolute") << QString::fromStdString(GaugePressureText(100000)) << x("0.00");
        row("1.5 bar absolute") << QString::fromStdString(GaugePressureText(150000)) << x("0.50");
        row("unset pressure") << QString::fromStdString(GaugePressureText(-1e35f)) << "-";
        row("W to kW") << QString::fromStdString(QuotientText(380000, 1000, "0.00")) << x("380.00");
        row("m3/s to m3/h") << QString::fromStdString(ProductText(0.0025f, 3600, "0.00")) << x("9.00");
        row("unset flow") << QString::fromStdString(ProductText(-1e35f, 3600, "0.00")) << "-";
        row("conductivity") << QString::fromStdString(PatternText(0.1234f, "0.0000")) << x("0.1234");
        row("unset design pair") << QString::fromStdString(PairText(-1e35f, -1e35f, "0.00")) << "- / -";
    }
    g.gsDecimalSeparator = ".";
}

// The cells in the user's decimal separator, worked out by hand; unset values print "-".
void FloodedSheetsTest::cellTexts() {
    QFETCH(QString, cell);
    QFETCH(QString, shown);
    QCOMPARE(cell, shown);
}

QTEST_MAIN(FloodedSheetsTest)
#include "flooded_sheets_test.moc"
