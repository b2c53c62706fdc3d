// The combined data sheets on records written here: the rows of the data table, their marks, the
// closing rows, the warnings of both records and the notes, for the current and the older sheet.
// A units table of the test's own, with display formats that tell the fixed patterns apart, gives
// every expected text by hand from the record's slot.
#include <QtTest>
#include <cmath>
#include <limits>
#include <map>

#include "frame/program_state.h"
#include "frame/quantity_codes.h"
#include "frame/startup.h"
#include "frame/unit_conversion.h"
#include "model_document.h"
#include "pdf_tools.h"
#include "print/combined/combined_sheets.h"
#include "print/combined/combined_warnings.h"
#include "print/model_designation.h"
#include "print/page_dump.h"
#include "print/page_painter.h"
#include "print/print_dictionary.h"
#include "print/report_blocks.h"
#include "test_support.h"

using frame::g;
using frametest::ScriptedSink;
using Rows = std::vector<std::vector<std::string>>;

namespace {

// Column -1 in the modules' units, column 0 the printed units: factors and display formats chosen
// so that each value below converts by hand, and formats 24 and 40, 1 and "0.0" differ.
void InstallUnits() {
    auto& t = g.gtUnitStrings;
    t.resize(0);
    // Every quantity first gets factor 1, the format "0.00" and a label made of "u" and its own
    // number. An expected unit such as "u16" therefore names the quantity code the sheet asked
    // for, and a row that takes its unit from the wrong quantity fails on the label alone. The
    // lines below replace the entries that need a real factor or a distinct format.
    for (int c = -1; c <= 0; ++c)
        for (int q = 0; q < frame::kQuantityCount; ++q) t.at(c, q) = {"u" + std::to_string(q), 1.0f, "0.00"};
    t.at(-1, 1) = {"°C", 1, "0.00"};
    t.at(0, 1) = {"°C", 1, "0.00"};
    // A value is divided by the factor: 0.004776 / (1 / 3600) = 17.1936, which prints as "17.194"
    // here and as "17.2" with the format of quantity 40 in the next line. Both have the same
    // factor and label, so the number of decimals alone tells which format a sheet used for the
    // flow.
    t.at(0, 24) = {"m³/h", 1.0f / 3600, "0.000"};
    t.at(0, 40) = {"m³/h", 1.0f / 3600, "0.0"};
    t.at(0, 41) = {"kW", 1000, "0.00"};
    t.at(0, 17) = {"bar", 100000, "0.00"};
    t.at(0, 30) = {"kPa", 1000, "0.0"};
    // The records hold volumes in thousandths, so 25500 is first 25.5 and then, divided by 0.001,
    // prints as "25500.0". The two steps cancel out, and the printed digits equal the stored ones.
    t.at(0, 42) = {"dm³", 0.001f, "0.0"};
    t.at(0, 34) = {"dm³", 0.001f, "0.0"};
    t.at(0, 25) = {"%", 1, "0.0"};
    t.at(0, 22) = {"m²K/W", 1, "0.000000"};
    // Selects column 0, the printed units set above, instead of column -1.
    g.giUnitSystem = 0;
}

// Builds a record with result slots 0 to 220, unset except for those given. A slot a test forgets
// therefore prints as "-" or drops its row instead of showing a plausible zero. The slot is used
// as an index without a check, so it must stay within 0 to 220.
frame::tResultRecord Record(const std::map<int, float>& values) {
    frame::tResultRecord r;
    r.sngResults.assign(221, frame::kUnsetValue);
    for (const auto& [slot, value] : values) r.sngResults[static_cast<size_t>(slot)] = value;
    return r;
}

// The kept evaporator result: R407C, water 12 -> 7 degrees C.
frame::tResultRecord Evaporator() {
    // The slots of the older sheet hold values slightly off those of the current one: 22 has 7.1
    // beside 7 in slot 81, 38 has 36000 beside 35000 in slot 97, 52 has 43000 beside 42000 in slot
    // 111. A layout that reads the wrong slot thus prints a visibly different number. Slot 120
    // sits exactly on the limit of -300, so by default the section has no row for the new dew
    // temperature.
    frame::tResultRecord r =
        Record({{5, 0.004776f},  {6, 12},       {81, 7},       {8, 5},       {9, 40},     {10, 3},
                {12, 0.000043f}, {61, 2},       {62, 105000},  {63, 5},      {66, 4196},  {67, 0.58f},
                {68, 999.7f},    {69, 0.0013f}, {97, 35000},   {111, 42000}, {120, -300}, {129, 0.55f},
                {209, 12.5f},    {210, 420000}, {22, 7.1f},    {38, 36000},  {52, 43000}, {60, 44},
                {71, 0.56f},     {208, 12.6f},  {13, 0.0001f}, {206, 0},     {207, 0.03f}});
    r.sModel = "SELBAR-E 30";
    r.sMargin = "+5.0";
    r.sConfiguration = "STD";
    r.tConn = {"1 1/8\" ODS", 0, 0, 0, 0, 0, "1 5/8\" ODS", 0, 0, 0, "DN 50", 0, "DN 50", 0};
    // With status -1 the record prints no warnings; tests that want some set the status, the error
    // code and the texts themselves.
    r.iStatus = -1;
    r.sWarnings = {""};
    return r;
}

// The heat-pump result of the same model: water 40 -> 45, dew 45, superheat 20.
frame::tResultRecord HeatPump() {
    // As in the evaporator record, the older sheet's slots differ a little from the current ones
    // (22 has 45.2 beside 45 in slot 81). Slots 159 and 171 are both 1, so the surface of slot 7
    // is printed unscaled unless a test changes the ratio. Capacity and margin are chosen to give
    // the same required capacity as the evaporator: 110000 / 1.1 = 105000 / 1.05 = 100000 W.
    frame::tResultRecord r = Record({{5, 0.0048f},   {6, 40},         {81, 45},
                                     {8, 20},        {12, 0.000043f}, {61, 45},
                                     {62, 110000},   {63, 10},        {66, 4180},
                                     {67, 0.63f},    {68, 991.2f},    {69, 0.0006f},
                                     {97, 30000},    {111, 25000},    {120, -300},
                                     {129, 0.6f},    {209, 3.5f},     {210, 1950000},
                                     {216, 0.0125f}, {22, 45.2f},     {38, 31000},
                                     {52, 26000},    {60, 43},        {71, 0.61f},
                                     {208, 3.6f},    {13, 0.0002f},   {1, 1},
                                     {2, -1},        {7, 10},         {159, 1},
                                     {171, 1},       {149, 2},        {70, frame::kUnsetValue}});
    r.iApplicationCode = 9;
    r.sSeries = "SELBAR-E";
    r.sModel = "SELBAR-E 30";
    r.sNC = "1";
    r.sMargin = "+10.0";
    r.sConfiguration = "STD";
    r.sRefrigerant = "R407C";
    r.sngVolumeB = 25500;  // thousandths of the modules' unit
    r.sngVolumeR = 8200;
    // The refrigerant texts are empty and the second secondary-fluid text is "DN 65", where the
    // evaporator record has "DN 50". The printed connections row thereby shows which record each
    // half came from: the secondary fluid from this one, the refrigerant from the evaporator.
    r.tConn = {"", 0, 0, 0, 0, 0, "", 0, 0, 0, "DN 50", 0, "DN 65", 0};
    r.iStatus = -1;
    r.sWarnings = {""};
    // The empty notes around the middle one must leave no paragraph behind; the expected output
    // holds "Second note" directly below the heading and nothing after it.
    r.sNotes = {"", "Second note", ""};
    return r;
}

// Keeps the document together with the generator's return value, because a sheet that stopped
// leaves a partly filled document that tests still look at.
struct Sheet {
    print::ReportDocument doc;
    bool built = false;
};

// Runs one of the two generators on a fresh document. The heat-pump record comes first and the
// kept evaporator record second, in the order of the report call; swapping them compiles, since
// both have the same type. The call refers to the document inside the returned object, so the rows
// and blocks read from it are valid as long as that object lives.
std::unique_ptr<Sheet> Build(const frame::TranslationDictionary& dict, const frame::tResultRecord& rec,
                             const frame::tResultRecord& rec2, bool legacy, bool drawing = false) {
    auto sheet = std::make_unique<Sheet>();
    // The sheets get an empty picture even when the drawing page is asked for; the tests count
    // that page and do not look at its content.
    const print::Picture none;
    const print::ReportCall call{sheet->doc, dict, rec, rec2, false, drawing, none, false};
    sheet->built =
        legacy ? print::combined::GenerateDoc_Evap_HP(call) : print::combined::GenerateDoc_Evap_HPNEW(call);
    return sheet;
}

// The cell texts of the data table (the table whose first cell is the "Evaporator" heading).
Rows DataTable(const print::ReportDocument& doc) {
    // The table is recognised by its English heading, so this works with the dictionary of the
    // fixture and not with another language. When no such table exists the result is empty, and
    // callers that index rows must first know that the sheet was built. The texts are copied, so
    // the rows may outlive the document, but bold and span marks are lost; DataBlock gives access
    // to those.
    for (const print::Block& b : doc.blocks()) {
        if (b.kind != print::Block::Table || b.rows.empty() || b.rows[0].cells[0].text != "Evaporator")
            continue;
        Rows rows;
        for (const auto& row : b.rows) {
            rows.emplace_back();
            for (const auto& cell : row.cells) rows.back().push_back(cell.text);
        }
        return rows;
    }
    return {};
}

// The cell texts of the general table (the table whose first row is "Series"), without the
// empty first column.
Rows GeneralTable(const print::ReportDocument& doc) {
    for (const print::Block& b : doc.blocks()) {
        if (b.kind != print::Block::Table || b.rows.empty() || b.rows[0].cells[1].text != "Series") continue;
        Rows rows;
        for (const auto& row : b.rows) {
            rows.emplace_back();
            // Starts at 1 to drop the empty leading column, so that index 0 is the label, 1 the
            // value and 2 the unit, as on the left side of the data table.
            for (size_t c = 1; c < row.cells.size(); ++c) rows.back().push_back(row.cells[c].text);
        }
        return rows;
    }
    return {};
}

// Finds the same table as DataTable but returns the block itself, with the marks of its cells. The
// pointer leads into the document and must not be used after the document is gone; it is null when
// the sheet has no data table.
const print::Block* DataBlock(const print::ReportDocument& doc) {
    for (const print::Block& b : doc.blocks())
        if (b.kind == print::Block::Table && !b.rows.empty() && b.rows[0].cells[0].text == "Evaporator")
            return &b;
    return nullptr;
}

// The paragraphs after the data table, in order.
std::vector<std::string> ParagraphsAfterTable(const print::ReportDocument& doc) {
    // Blocks are compared by address, so the switch happens at the data table itself and not at
    // another block with equal content. Paragraphs before it, such as those of the page heading,
    // are skipped. The first entry is normally the empty line the sheet prints below the table,
    // which is why expected lists begin with an empty text and the first real line has index 1.
    std::vector<std::string> out;
    bool after = false;
    for (const print::Block& b : doc.blocks()) {
        if (&b == DataBlock(doc))
            after = true;
        else if (after && b.kind == print::Block::Paragraph)
            out.push_back(b.text);
    }
    return out;
}

std::vector<std::string> Six(std::vector<std::string> cells) {
    // Growing the vector fills it with empty texts. The document's rows have six cells even when
    // fewer were added, so a heading of one cell or a row without a right side has to be padded
    // before it can be compared.
    cells.resize(6);
    return cells;
}

// Index of the first row whose first cell is `label` at or after `from`.
int Find(const Rows& rows, const std::string& label, int from = 0) {
    // The two sections share most labels, so a search for a heat-pump row has to start behind the
    // evaporator's rows. In the current sheet the value 15 does this: it is the index of the
    // heat-pump heading when the evaporator section has no extra row. The result is -1 when
    // nothing matches, which must not be turned into an index.
    for (int i = from; i < static_cast<int>(rows.size()); ++i)
        if (rows[static_cast<size_t>(i)][0] == label) return i;
    return -1;
}

}  // namespace

// Builds whole sheets from the two records above and compares them with texts worked out by hand.
// Qt calls init and cleanup around every test function and around each row of its data, so a test
// may change the global program state or the dictionary for its own purpose. Functions ending in
// _data supply the rows of the function of the same name.
class CombinedSectionsTest : public QObject {
    Q_OBJECT
    frame::TranslationDictionary dict_;

  private slots:
    void init() {
        // The preparation comes first, so that the units installed next are the ones in force
        // whatever it set up.
        printtest::PrepareProgram(dict_);
        InstallUnits();
    }
    void cleanup() { frame::ResetProgramState(); }

    void evaporatorSectionRows();
    void heatPumpSectionRows();
    void newDewTemperatureRows_data();
    void newDewTemperatureRows();
    void requiredCapacity_data();
    void requiredCapacity();
    void marginOfMinusHundredStopsTheSheet();
    void unsetOperandsPrintADash();
    void userFluidProperties();
    void closingRowsAndMarks();
    void refConnLabel_data();
    void refConnLabel();
    void warningSections_data();
    void warningSections();
    void versionNotesAndTagOrder();
    void legacySheetRows();
    void legacyOptionsLinesAndInternalRows();
    void notesAndPageCount();
    void approvalRows_data();
    void approvalRows();
    void fluidRows_data();
    void fluidRows();
    void surfaceAndDimensions();
    void aTypeMismatchPrintsADashInItsCell();
    void optionsLineSizeCarriesIntoTheHeatPumpLines();
    void everyLabelInBothLanguages();
    void unitLabelsAndUnsetVolumeInThePdf_data();
    void unitLabelsAndUnsetVolumeInThePdf();
};

void CombinedSectionsTest::evaporatorSectionRows() {
    // The sink collects the message boxes a sheet raises. It has to exist before the sheet is
    // built, and the last check of this test requires that none came.
    ScriptedSink sink;
    const auto sheet = Build(dict_, HeatPump(), Evaporator(), false);
    QVERIFY(sheet->built);
    const Rows rows = DataTable(sheet->doc);
    // The expected list has 16 rows and is indexed below, so a shorter table must stop the test
    // here.
    QVERIFY(rows.size() > 15);
    // 105000 W / (5 / 100 + 1) = 100000 W = 100 kW; the flow 0.004776 m3/s = 17.1936 m3/h in the
    // format of 24 ("0.000"), not of 40 ("0.0"); the required temperatures in "0.0", the first
    // paired row's in the temperature's own "0.00".
    const Rows expected = {
        Six({"Evaporator"}),
        Six({"Required capacity", "100.00", "kW"}),
        {"Margin", "+5.0", "%", "Secondary fluid in / out temperature", "12.0 / 7.0", "°C"},
        Six({"Configuration", "STD"}),
        {"Shell side", "", "", "Tube side", "", ""},
        {"Inlet temperature", "12.00", "°C", "Bubble condensing temperature", "40.00", "°C"},
        {"Outlet temperature", "7.00", "°C", "Subcooling", "3.00", "u0"},
        {"Flow rate", "17.194", "m³/h", "Dew evaporating temperature", "2.00", "°C"},
        {"Pressure drop", "35.0", "kPa", "Dew evaporating pressure", "4.20", "bar"},
        {"Mean density", "999.70", "u2", "Superheating", "5.00", "u0"},
        {"Mean specific heat", "4196.00", "u3", "Vapour velocity", "12.50", "u16"},
        {"Mean thermal conductivity", "0.58", "u4", "Flow rate", "0.55", "u6"},
        {"Mean viscosity", "0.00", "u5", "Pressure drop", "42.0", "kPa"},
        Six({"Fouling factor", "0.000043", "m²K/W"}),
        Six({}),
        Six({"Heat pump condenser"}),
    };
    // The last expected row is the heat-pump heading at index 15. Comparing it as well proves the
    // length of the evaporator section: with slot 120 at -300 no row comes between the fouling row
    // (13) and the closing empty row (14).
    for (size_t i = 0; i < expected.size(); ++i) QCOMPARE(rows[i], expected[i]);
    QVERIFY(sink.boxes().empty());
}

void CombinedSectionsTest::heatPumpSectionRows() {
    ScriptedSink sink;
    const auto sheet = Build(dict_, HeatPump(), Evaporator(), false);
    const Rows rows = DataTable(sheet->doc);
    const int h = Find(rows, "Heat pump condenser");
    // Pins the heading's position, and with it the start offset 15 that other tests pass to Find.
    QCOMPARE(h, 15);
    // 110000 / 1.1 = 100000 W; the entering vapour 45 + 20 = 65 degrees C; the flow 0.0048 m3/s =
    // 17.28 m3/h.
    const Rows expected = {
        Six({"Heat pump condenser"}),
        Six({"Required capacity", "100.00", "kW"}),
        {"Margin", "+10.0", "%", "Secondary fluid in / out temperature", "40.0 / 45.0", "°C"},
        Six({"Configuration", "STD"}),
        {"Shell side", "", "", "Tube side", "", ""},
        {"Inlet temperature", "40.00", "°C", "Inlet vapour temperature", "65.00", "°C"},
        {"Outlet temperature", "45.00", "°C", "Dew condensing temperature", "45.00", "°C"},
        {"Flow rate", "17.280", "m³/h", "Dew condensing pressure", "19.50", "bar"},
        Six({"Pressure drop", "30.0", "kPa"}),
        {"Mean density", "991.20", "u2", "Vapour velocity", "3.50", "u16"},
        {"Mean specific heat", "4180.00", "u3", "Flow rate", "0.60", "u6"},
        {"Mean thermal conductivity", "0.63", "u4", "Pressure drop", "25.0", "kPa"},
        Six({"Mean viscosity", "0.00", "u5"}),
        Six({"Fouling factor", "0.000043", "m²K/W"}),
        Six({}),
    };
    // The pressure drop and the viscosity have no right side in this layout, so their rows were
    // added with three cells and compare as padded ones. The dew pressure is 1950000 / 100000 =
    // 19.50 bar.
    for (size_t i = 0; i < expected.size(); ++i) QCOMPARE(rows[static_cast<size_t>(h) + i], expected[i]);
}

void CombinedSectionsTest::newDewTemperatureRows_data() {
    QTest::addColumn<float>("evaporator");
    QTest::addColumn<float>("heatPump");
    QTest::addColumn<int>("heatPumpHeading");  // row index: the evaporator section's length
    QTest::addColumn<bool>("dewCondShown");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The condition is a strict comparison with -300. Exactly -300 prints nothing and -299.9
    // prints. The unset value is expected to count as not found, and a value that is not a number
    // fails every comparison, so both behave like -300. The last row gives the records different
    // temperatures, so that a section reading the other record would be caught.
    QTest::newRow("-300") << -300.0f << -300.0f << 15 << false;
    QTest::newRow("-299.9") << -299.9f << -299.9f << 16 << true;
    QTest::newRow("unset") << frame::kUnsetValue << frame::kUnsetValue << 15 << false;
    QTest::newRow("not a number") << nan << nan << 15 << false;
    QTest::newRow("1.5 and -5") << 1.5f << -5.0f << 16 << true;
}

// The two sections place the new dew temperature differently. In the evaporator section it is a
// row of its own after the fouling row, so the section grows from 15 to 16 rows. In the heat-pump
// section it fills the right side of the fouling row, and the length stays the same.
void CombinedSectionsTest::newDewTemperatureRows() {
    QFETCH(float, evaporator);
    QFETCH(float, heatPump);
    QFETCH(int, heatPumpHeading);
    QFETCH(bool, dewCondShown);
    ScriptedSink sink;
    frame::tResultRecord rec = HeatPump(), rec2 = Evaporator();
    rec2.sngResults[120] = evaporator;
    rec.sngResults[120] = heatPump;
    const auto sheet = Build(dict_, rec, rec2, false);
    const Rows rows = DataTable(sheet->doc);
    QCOMPARE(Find(rows, "Heat pump condenser"), heatPumpHeading);
    // Row 14 follows the fouling row at 13; the closing empty row then moves to 15 and the next
    // heading to 16.
    if (heatPumpHeading == 16) {
        QCOMPARE(rows[14],
                 (std::vector<std::string>{"", "", "", "Calculated dew evaporating temperature",
                                           QString::number(evaporator, 'f', 2).toStdString(), "°C"}));
    }
    const int fouling = Find(rows, "Fouling factor", heatPumpHeading);
    // Within a section the heading is 0, the rows up to the side headings are 1 to 4, the eight
    // paired rows are 5 to 12, and fouling is 13.
    QCOMPARE(fouling, heatPumpHeading + 13);
    // Cells 3 to 5 are the right half of the row: label, value and unit of the refrigerant side.
    const std::vector<std::string> right(rows[static_cast<size_t>(fouling)].begin() + 3,
                                         rows[static_cast<size_t>(fouling)].end());
    if (dewCondShown)
        QCOMPARE(right, (std::vector<std::string>{"Calculated condensing dew point",
                                                  QString::number(heatPump, 'f', 2).toStdString(), "°C"}));
    else
        QCOMPARE(right, (std::vector<std::string>{"", "", ""}));
    // Either way the heat-pump section has 15 rows: the volumes follow its empty row directly.
    QCOMPARE(rows[static_cast<size_t>(heatPumpHeading) + 14], Six({}));
    QCOMPARE(rows[static_cast<size_t>(heatPumpHeading) + 15][0],
             std::string("Maximum secondary fluid flow rate"));
}

void CombinedSectionsTest::requiredCapacity_data() {
    QTest::addColumn<float>("capacity");
    QTest::addColumn<float>("margin");
    QTest::addColumn<QString>("printed");
    // The required capacity is capacity / (margin / 100 + 1). With margin 0 the value is
    // unchanged; with 25 it is 105000 / 1.25 = 84000 W, printed as 84.00 kW; with -50 it is 50000
    // / 0.5 = 100000 W, so a negative margin raises it.
    QTest::newRow("margin 0") << 105000.0f << 0.0f << "105.00";
    QTest::newRow("margin 25") << 105000.0f << 25.0f << "84.00";
    QTest::newRow("margin -50") << 50000.0f << -50.0f << "100.00";
}

void CombinedSectionsTest::requiredCapacity() {
    QFETCH(float, capacity);
    QFETCH(float, margin);
    QFETCH(QString, printed);
    ScriptedSink sink;
    // The same values go into one record at a time while the other keeps its own, which shows that
    // each section computes with its own record.
    for (bool heatPumpSide : {false, true}) {
        frame::tResultRecord rec = HeatPump(), rec2 = Evaporator();
        frame::tResultRecord& changed = heatPumpSide ? rec : rec2;
        changed.sngResults[62] = capacity;
        changed.sngResults[63] = margin;
        // The built sheet is a temporary that lives until the end of this statement. That is
        // enough, because DataTable copies the texts.
        const Rows rows = DataTable(Build(dict_, rec, rec2, false)->doc);
        // Starting at 15 skips the evaporator's row of the same label and finds the heat pump's.
        const int row = Find(rows, "Required capacity", heatPumpSide ? 15 : 0);
        QCOMPARE(QString::fromStdString(rows[static_cast<size_t>(row)][1]), printed);
    }
}

// A margin of -100 makes the divisor -100 / 100 + 1 = 0. Unlike a type mismatch, which costs one
// cell, this failure ends the whole sheet: the generator returns false, the document is left
// without its end, and one message is shown. Either record can cause it.
void CombinedSectionsTest::marginOfMinusHundredStopsTheSheet() {
    for (bool heatPumpSide : {false, true}) {
        // Declared inside the loop, so that each pass counts its own boxes from zero.
        ScriptedSink sink;
        frame::tResultRecord rec = HeatPump(), rec2 = Evaporator();
        (heatPumpSide ? rec : rec2).sngResults[63] = -100;
        const auto sheet = Build(dict_, rec, rec2, false);
        QVERIFY(!sheet->built);
        QVERIFY(!sheet->doc.isEnded());
        QCOMPARE(sink.boxes().size(), size_t(1));
        // The current sheet was called, yet the message names GenerateDoc_Evap_HP: both sheets
        // pass the same routine constant. Code that relies on the message to tell the sheets apart
        // would not work.
        QCOMPARE(sink.boxes()[0].text, QString("11 - Division by zero\r\nROUTINE: GenerateDoc_Evap_HP"));
        QCOMPARE(sink.boxes()[0].title, QString("ERROR"));
    }
    // A kept record without results stops the sheet at its first value.
    ScriptedSink sink;
    frame::tResultRecord rec2 = Evaporator();
    // With no slots at all, reading the first one raises the subscript error. This differs from a
    // slot that exists and is unset, which prints "-".
    rec2.sngResults.clear();
    const auto sheet = Build(dict_, HeatPump(), rec2, false);
    QVERIFY(!sheet->built);
    QCOMPARE(sink.boxes()[0].text, QString("9 - Subscript out of range\r\nROUTINE: GenerateDoc_Evap_HP"));
}

void CombinedSectionsTest::unsetOperandsPrintADash() {
    ScriptedSink sink;
    frame::tResultRecord rec = HeatPump(), rec2 = Evaporator();
    // Four values are removed, two of them operands of a computed cell. An unset operand makes the
    // computed text a dash and raises nothing, so the sheet is still built and no message appears.
    rec.sngResults[8] = frame::kUnsetValue;    // superheat: no entering vapour temperature
    rec2.sngResults[62] = frame::kUnsetValue;  // no capacity: no required capacity
    rec2.sngResults[81] = frame::kUnsetValue;
    rec.sngResults[216] = frame::kUnsetValue;
    const auto sheet = Build(dict_, rec, rec2, false);
    QVERIFY(sheet->built);
    const Rows rows = DataTable(sheet->doc);
    QCOMPARE(rows[1][1], std::string("-"));
    // The two required temperatures are formatted one by one: the missing outlet becomes a dash
    // and the inlet of 12.0 stays.
    QCOMPARE(rows[2][4], std::string("12.0 / -"));
    QCOMPARE(rows[6][1], std::string("-"));
    // This is the entering vapour temperature, normally the dew temperature of 45 plus the
    // superheat of 20; without the superheat there is no partial sum, just a dash.
    QCOMPARE(rows[static_cast<size_t>(Find(rows, "Inlet temperature", 15))][4], std::string("-"));
    QCOMPARE(rows[static_cast<size_t>(Find(rows, "Maximum secondary fluid flow rate"))][1], std::string("-"));
    QVERIFY(sink.boxes().empty());
}

void CombinedSectionsTest::userFluidProperties() {
    ScriptedSink sink;
    frame::tResultRecord rec = HeatPump(), rec2 = Evaporator();
    // The true flag marks the fluid as the user's own. Its density of 1050, specific heat of 3600
    // and conductivity of 0.45 must then replace the calculated 999.7, 4196 and 0.58 of the slots.
    // The flag belongs to this record, so the heat-pump section is not affected.
    rec2.tOtherFluid = {"Glycol mix", true, 1050, 3600, 0.45f, 0.004f, -20};
    const Rows rows = DataTable(Build(dict_, rec, rec2, false)->doc);
    // The evaporator's user fluid gives its own properties; the right-hand cells stay.
    QCOMPARE(rows[9],
             (std::vector<std::string>{"Mean density", "1050.00", "u2", "Superheating", "5.00", "u0"}));
    QCOMPARE(rows[10][1], std::string("3600.00"));
    QCOMPARE(rows[11][1], std::string("0.45"));
    QCOMPARE(rows[12][1], std::string("0.00"));
    // The heat-pump section keeps its record's calculated properties.
    QCOMPARE(rows[static_cast<size_t>(Find(rows, "Mean density", 15))][1], std::string("991.20"));
}

void CombinedSectionsTest::closingRowsAndMarks() {
    ScriptedSink sink;
    const auto sheet = Build(dict_, HeatPump(), Evaporator(), false);
    const Rows rows = DataTable(sheet->doc);
    const print::Block& table = *DataBlock(sheet->doc);
    // The closing rows are addressed from the end: flow limit, spacer, volumes, connections. Their
    // distance from the end is fixed, while their index from the top depends on the optional rows
    // of the sections.
    const int last = static_cast<int>(rows.size()) - 1;
    // 0.0125 m3/s = 45 m3/h in "0.0"; volumes 25500 / 1000 m3 = 25500 dm3.
    QCOMPARE(rows[static_cast<size_t>(last) - 3], Six({"Maximum secondary fluid flow rate", "45.0", "m³/h"}));
    // The spacer's first cell holds one blank, which sets it apart from the empty rows that close
    // the sections.
    QCOMPARE(rows[static_cast<size_t>(last) - 2], Six({" "}));
    QCOMPARE(rows[static_cast<size_t>(last) - 1],
             (std::vector<std::string>{"Secondary fluid side volume", "25500.0", "dm³",
                                       "Refrigerant side volume", "8200.0", "dm³"}));
    // One row draws on both records: "DN 50 / DN 65" is the heat pump's and the refrigerant text
    // the evaporator's. The refrigerant label ends in a blank because the text is cut just before
    // its parenthesis.
    QCOMPARE(rows[static_cast<size_t>(last)],
             (std::vector<std::string>{"Secondary fluid connections (in / out)", "DN 50 / DN 65", "",
                                       "Refrigerant connections ", "1 1/8\" ODS - 1 5/8\" ODS", ""}));
    // Cells are counted from 0 here, while the writer of the table counts columns from 1. Its
    // spans at columns 2 and 5 are therefore expected at cells 1 and 4, the value cells of the two
    // sides.
    const auto span = [&](int row, int column) {
        return table.rows[static_cast<size_t>(row)].cells[static_cast<size_t>(column)].span;
    };
    const auto bold = [&](int row, int column) {
        return table.rows[static_cast<size_t>(row)].cells[static_cast<size_t>(column)].bold;
    };
    QCOMPARE(span(last, 1), 2);
    QCOMPARE(span(last, 4), 2);
    QCOMPARE(span(last, 0), 1);
    for (int heading : {0, 15}) {
        QCOMPARE(span(heading, 0), 2);
        for (int c = 0; c < 6; ++c) QCOMPARE(bold(heading, c), std::optional<bool>(true));
        // Required capacity and margin bold on the left three columns, configuration not bold.
        for (int c = 0; c < 6; ++c) {
            // A cell's bold mark has three states: on, off, and not set. The right half of these
            // rows carries no mark at all, and the configuration row is switched off explicitly on
            // its left side; both look alike in print, but the comparison keeps them apart.
            QCOMPARE(bold(heading + 1, c), c < 3 ? std::optional<bool>(true) : std::nullopt);
            QCOMPARE(bold(heading + 2, c), c < 3 ? std::optional<bool>(true) : std::nullopt);
            QCOMPARE(bold(heading + 3, c), c < 3 ? std::optional<bool>(false) : std::nullopt);
            QCOMPARE(bold(heading + 4, c), std::optional<bool>(true));
            QCOMPARE(bold(heading + 5, c), std::nullopt);
        }
    }
}

void CombinedSectionsTest::refConnLabel_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("label");
    QTest::newRow("blank before (") << "Refrigerant connections (in - out)" << true
                                    << "Refrigerant connections ";
    QTest::newRow("no (") << "Refrigerant connections" << true << "Refrigerant connections";
    // The parenthesis is at position 0, so the label is cut to nothing. An empty label is a valid
    // result and does not stop the sheet.
    QTest::newRow("starts with (") << "(in - out)" << true << "";
    // The cut is made at the first of several parentheses, so nothing after "Conn." survives.
    QTest::newRow("two (") << "Conn.(a) (b)" << true << "Conn.";
    QTest::newRow("missing key") << "" << false << "";
}

void CombinedSectionsTest::refConnLabel() {
    QFETCH(QString, text);
    QFETCH(bool, present);
    QFETCH(QString, label);
    ScriptedSink sink;
    // Erasing the key is a different case from an empty text, since the lookup itself finds
    // nothing. The expected label is empty either way.
    if (present)
        dict_["RefConn"] = text.toStdString();
    else
        dict_.erase("RefConn");
    QCOMPARE(QString::fromStdString(print::combined::RefConnLabel(dict_)), label);
    // The sheet goes on to its end either way.
    for (bool legacy : {false, true}) {
        const auto sheet = Build(dict_, HeatPump(), Evaporator(), legacy);
        QVERIFY(sheet->built);
        // The connections row is the last row of both sheets, and cell 3 is the label of its right
        // side.
        QCOMPARE(QString::fromStdString(DataTable(sheet->doc).back()[3]), label);
    }
    QVERIFY(sink.boxes().empty());
}

void CombinedSectionsTest::warningSections_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("errorCode");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QString>("items");
    QTest::addColumn<QStringList>("printed");  // without the tag
    // Printable codes in the order of the texts and, within a text, of the list.
    QTest::newRow("printable") << 0 << 500000 << QStringList{"[W0535] a", "[W0510] [W0508] b"}
                               << "W0535_1_2_0/W0510_3_4_0/W0508_5_6_0/"
                               << QStringList{"[W0535]The calculation needed the maximum number of tries",
                                              "[W0508]The pressure iteration did not converge",
                                              "[W0510]The vapour quality iteration did not converge"};
    // None of these codes is in the list of printable ones, so no tagged line may appear. W0045
    // can still be printed as a version note, but such a line has no tag and is not collected
    // below.
    QTest::newRow("outside the list") << 0 << 500000 << QStringList{"[W0572] x", "[W0573] y", "[W0045] z"}
                                      << "W0572_1_1_0/W0573_1_1_0/W0045_1_1_0/" << QStringList{};
    // With status 2 and an error code the texts are printed as they stand, and the list of
    // printable codes does not apply: neither W5501 nor W0572 is in it. In the first case above,
    // by contrast, a code is followed by its dictionary text instead of the text in the record.
    QTest::newRow("error, verbatim") << 2 << 500000 << QStringList{"[W5501] blocked", "[W0572] kept"}
                                     << "W5501_1_1_0/W0572_1_1_0/"
                                     << QStringList{"[W5501] blocked", "[W0572] kept"};
    // The code is printable, but without an error code status 1 gives nothing to print. The next
    // case has the same outcome with status -1.
    QTest::newRow("status 1 without error")
        << 1 << 0 << QStringList{"[W0535] a"} << "W0535_1_1_0/" << QStringList{};
    QTest::newRow("nothing customers see")
        << -1 << 0 << QStringList{"[W0535] a"} << "W0535_1_1_0/" << QStringList{};
}

void CombinedSectionsTest::warningSections() {
    QFETCH(int, status);
    QFETCH(int, errorCode);
    QFETCH(QStringList, warnings);
    QFETCH(QString, items);
    QFETCH(QStringList, printed);
    // One record gets the warnings while the other keeps status -1 and prints none, so each tagged
    // line found must come from the changed record.
    for (bool heatPumpSide : {false, true}) {
        ScriptedSink sink;
        frame::tResultRecord rec = HeatPump(), rec2 = Evaporator();
        frame::tResultRecord& r = heatPumpSide ? rec : rec2;
        r.iStatus = static_cast<int16_t>(status);
        r.lngErrCode = errorCode;
        r.sWarnings.clear();
        for (const QString& w : warnings) r.sWarnings.push_back(w.toStdString());
        r.sErrText = items.toStdString();
        const auto sheet = Build(dict_, rec, rec2, false);
        QVERIFY(sheet->built);
        const std::string tag = heatPumpSide ? "[HP] " : "[E] ";
        QStringList tagged;
        // Lines of either tag are collected, not just those of the expected one. A warning printed
        // under the wrong tag, or under both, therefore makes the lists differ.
        for (const std::string& p : ParagraphsAfterTable(sheet->doc))
            if (p.rfind("[E] ", 0) == 0 || p.rfind("[HP] ", 0) == 0) tagged << QString::fromStdString(p);
        QStringList expected;
        for (const QString& p : printed) expected << QString::fromStdString(tag) + p;
        QCOMPARE(tagged, expected);
    }
}

void CombinedSectionsTest::versionNotesAndTagOrder() {
    ScriptedSink sink;
    frame::tResultRecord rec = HeatPump(), rec2 = Evaporator();
    rec.iStatus = 0;
    rec.lngErrCode = 500000;
    // The second text carries two codes that go separate ways: W0045 is printed among the untagged
    // version notes, W0545 among the tagged warnings. W0046 is a version note only, so the heat
    // pump is left with one tagged line.
    rec.sWarnings = {"[W0046] temperature", "[W0545] [W0045] both"};
    rec.sErrText = "W0046_1_1_0/W0545_2_2_0/W0045_1_1_0/";
    rec2.iStatus = 0;
    rec2.lngErrCode = 500000;
    // Gives the evaporator a tagged line too, so that the order of the sections can be checked: it
    // must follow the version notes and precede the heat pump's line.
    rec2.sWarnings = {"[W0510] e"};
    rec2.sErrText = "W0510_1_1_0/";
    const auto sheet = Build(dict_, rec, rec2, false);
    std::vector<std::string> paragraphs = ParagraphsAfterTable(sheet->doc);
    // One empty line after the table, the version notes untagged in the order of the texts, the
    // evaporator's lines, the heat pump's, then the notes.
    const std::vector<std::string> expected = {"",
                                               "[W0046]" + dict_.at("W0046"),
                                               "[W0045]" + dict_.at("W0045"),
                                               "[E] [W0510]" + dict_.at("W0510"),
                                               "[HP] [W0545]" + dict_.at("W0545"),
                                               "",
                                               "NOTES",
                                               "Second note"};
    QCOMPARE(paragraphs, expected);
    // The older sheet prints no version notes.
    paragraphs = ParagraphsAfterTable(Build(dict_, rec, rec2, true)->doc);
    // Index 0 is the empty line below the table. In the older sheet the evaporator's warning
    // follows directly, where the current sheet has its version notes.
    QCOMPARE(paragraphs[1], "[E] [W0510]" + dict_.at("W0510"));
}

void CombinedSectionsTest::legacySheetRows() {
    ScriptedSink sink;
    frame::tResultRecord rec = HeatPump(), rec2 = Evaporator();
    // Both new dew temperatures are set, so the evaporator section gains its extra row and the
    // heat-pump heading moves to index 16. Internal details are off: the oil row and the tube-side
    // fouling must not show, which leaves the heat pump's viscosity row without a right side.
    rec2.sngResults[120] = 1.5f;
    rec.sngResults[120] = 44.5f;
    const auto sheet = Build(dict_, rec, rec2, true);
    QVERIFY(sheet->built);
    const Rows rows = DataTable(sheet->doc);
    // What the older sheet prints otherwise: calculated capacity beside the required one, the
    // outlet temperature of slot 22, pressure drops 38 and 52, velocity 208, flow 71, the end of
    // condensation, the flow in the format of 40; no flow limit, no spacer.
    const Rows expected = {
        Six({"Evaporator"}),
        {"Calculated capacity", "105.00", "kW", "Required capacity", "100.00", "kW"},
        {"Margin", "+5.0", "%", "Secondary fluid in / out temperature", "12.0 / 7.0", "°C"},
        Six({"Configuration", "STD"}),
        {"Shell side", "", "", "Tube side", "", ""},
        {"Inlet temperature", "12.00", "°C", "Bubble condensing temperature", "40.00", "°C"},
        {"Outlet temperature", "7.10", "°C", "Subcooling", "3.00", "u0"},
        {"Flow rate", "17.2", "m³/h", "Dew evaporating temperature", "2.00", "°C"},
        {"Pressure drop", "36.0", "kPa", "Dew evaporating pressure", "4.20", "bar"},
        {"Mean density", "999.70", "u2", "Superheating", "5.00", "u0"},
        {"Mean specific heat", "4196.00", "u3", "Vapour velocity", "12.60", "u16"},
        {"Mean thermal conductivity", "0.58", "u4", "Flow rate", "0.56", "u6"},
        {"Mean viscosity", "0.00", "u5", "Pressure drop", "43.0", "kPa"},
        Six({"Fouling factor", "0.000043", "m²K/W"}),
        {"", "", "", "Calculated dew evaporating temperature", "1.50", "°C"},
        Six({}),
        Six({"Heat pump condenser"}),
        {"Calculated capacity", "110.00", "kW", "Required capacity", "100.00", "kW"},
        {"Margin", "+10.0", "%", "Secondary fluid in / out temperature", "40.0 / 45.0", "°C"},
        Six({"Configuration", "STD"}),
        {"Shell side", "", "", "Tube side", "", ""},
        {"Inlet temperature", "40.00", "°C", "Inlet vapour temperature", "65.00", "°C"},
        {"Outlet temperature", "45.20", "°C", "Dew condensing temperature", "45.00", "°C"},
        {"Flow rate", "17.3", "m³/h", "Dew condensing pressure", "19.50", "bar"},
        {"Pressure drop", "31.0", "kPa", "Temperature at the end of condensation", "43.00", "°C"},
        {"Mean density", "991.20", "u2", "Vapour velocity", "3.60", "u16"},
        {"Mean specific heat", "4180.00", "u3", "Flow rate", "0.61", "u6"},
        {"Mean thermal conductivity", "0.63", "u4", "Pressure drop", "26.0", "kPa"},
        Six({"Mean viscosity", "0.00", "u5"}),
        {"Fouling factor", "0.000043", "m²K/W", "Calculated condensing dew point", "44.50", "°C"},
        Six({}),
        {"Secondary fluid side volume", "25500.0", "dm³", "Refrigerant side volume", "8200.0", "dm³"},
        {"Secondary fluid connections (in / out)", "DN 50 / DN 65", "", "Refrigerant connections ",
         "1 1/8\" ODS - 1 5/8\" ODS", ""},
    };
    // The counts are compared before the rows, because a loop over the expected list alone would
    // miss surplus rows at the end. The total is 16 rows for the evaporator, 15 for the heat pump
    // and 2 closing ones, 33 in all, which leaves no room for a flow limit or a spacer.
    QCOMPARE(rows.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) QCOMPARE(rows[i], expected[i]);
}

void CombinedSectionsTest::legacyOptionsLinesAndInternalRows() {
    ScriptedSink sink;
    frame::tResultRecord rec = HeatPump(), rec2 = Evaporator();
    rec.sOptions = "1/1/1/1(-1)/0";
    rec2.sOptions = "1/0/1/0(-1)/0";
    // An oil content above zero, together with the 0.03 already in slot 207, lets the oil row
    // appear once internal details are shown.
    rec2.sngResults[206] = 2.5f;
    // All four combinations of internal details and sheet are tried. The options lines and the
    // extra rows need both the internal mode and the older sheet; either one alone must leave them
    // out.
    for (bool internal : {false, true}) {
        g.gboDevelopmentMode = internal;
        g.gboRnDVersion = internal;
        for (bool legacy : {false, true}) {
            const auto sheet = Build(dict_, rec, rec2, legacy);
            const Rows rows = DataTable(sheet->doc);
            std::vector<std::string> options;
            for (const print::Block& b : sheet->doc.blocks())
                if (b.kind == print::Block::Paragraph && b.text.find("(-1)") != std::string::npos)
                    options.push_back(b.text + " @" + std::to_string(static_cast<int>(b.font.size)));
            const bool shown = internal && legacy;
            QCOMPARE(options,
                     shown ? (std::vector<std::string>{"[E] 1/0/1/0(-1)/0 @8", "[HP] 1/1/1/1(-1)/0 @8"})
                           : std::vector<std::string>{});
            // The internal rows of the older sheet: fouling of the tube side beside the
            // evaporator's, the oil row (2.5 % and 0.03 Pa s), the heat pump's tube fouling.
            bool oilRow = false;
            for (const auto& row : rows)
                if (row[3] == "Oil (mass fraction / viscosity)") {
                    oilRow = true;
                    QCOMPARE(row, (std::vector<std::string>{"", "", "", "Oil (mass fraction / viscosity)",
                                                            "2.5/0.03", "% / u5"}));
                }
            QCOMPARE(oilRow, shown);
            // Row 13 is the evaporator's fouling row in every combination, since the oil row comes
            // after it.
            QCOMPARE(rows[13][3], std::string(shown ? "Fouling factor" : ""));
            // The search starts at 17 because the heat-pump heading is at 15, or at 16 when the
            // oil row is printed. Its viscosity row is 12 below, at 27 or 28, while the
            // evaporator's own is at 12 and is skipped in both cases.
            const int viscosity = Find(rows, "Mean viscosity", 17);
            QCOMPARE(rows[static_cast<size_t>(viscosity)][4], std::string(shown ? "0.000200" : ""));
        }
    }
}

void CombinedSectionsTest::notesAndPageCount() {
    // Carries the page count of the pass without a drawing into the pass with one; the first pass
    // only sets it.
    int pages = 0;
    for (bool drawing : {false, true}) {
        ScriptedSink sink;
        // The sheet's pages are compared with this global counter, so it has to start from zero in
        // each pass.
        g.giPrintPageCount = 0;
        const auto sheet = Build(dict_, HeatPump(), Evaporator(), false, drawing);
        QVERIFY(sheet->built);
        QVERIFY(sheet->doc.isEnded());
        QCOMPARE(static_cast<int>(g.giPrintPageCount), sheet->doc.pageCount());
        // The drawing page alone adds a page.
        if (drawing) QCOMPARE(sheet->doc.pageCount(), pages + 1);
        pages = sheet->doc.pageCount();
        const std::vector<std::string> paragraphs = ParagraphsAfterTable(sheet->doc);
        const auto notes = std::find(paragraphs.begin(), paragraphs.end(), "NOTES");
        // Checked first, because the next line reads the element after the heading.
        QVERIFY(notes != paragraphs.end());
        QCOMPARE(*(notes + 1), std::string("Second note"));
    }
}

void CombinedSectionsTest::approvalRows_data() {
    QTest::addColumn<int>("products");
    QTest::addColumn<bool>("show");
    QTest::addColumn<QString>("ped");
    QTest::addColumn<QString>("asme");
    QTest::addColumn<QStringList>("approval");  // label, value, unit; empty: no row
    QTest::addColumn<QString>("modelTail");     // what follows the designation in the Model cell
    // The first number selects the kind of approval: 0 prints the PED category, 1 the ASME
    // approval. A missing category is shown as a dash, so the row stays; it is dropped when
    // approvals are hidden.
    QTest::newRow("CE, no category") << 0 << true << ""
                                     << "NA" << QStringList{"PED category", "-", "-"} << "";
    QTest::newRow("CE, exempt") << 0 << true << "PedExempt"
                                << "NA" << QStringList{"PED category", "Art. 4.3", "-"} << "";
    QTest::newRow("CE, II") << 0 << true << "II"
                            << "NA" << QStringList{"PED category", "II", "-"} << "";
    QTest::newRow("CE, hidden") << 0 << false << "II"
                                << "NA" << QStringList{} << "";
    QTest::newRow("ASME, NA") << 1 << true << ""
                              << "NA" << QStringList{"ASME approval", "Not applicable", "-"} << "";
    // An approved ASME model has no approval row of its own. The approval moves into the Model
    // cell, followed by the configuration, which is what the last column describes.
    QTest::newRow("ASME, approved") << 1 << true << ""
                                    << "U_-90" << QStringList{} << " (US-90) / STD";
    QTest::newRow("ASME, hidden") << 1 << false << ""
                                  << "NA" << QStringList{} << "";
}

void CombinedSectionsTest::approvalRows() {
    QFETCH(int, products);
    QFETCH(bool, show);
    QFETCH(QString, ped);
    QFETCH(QString, asme);
    QFETCH(QStringList, approval);
    QFETCH(QString, modelTail);
    ScriptedSink sink;
    g.giProductsVersion = static_cast<int16_t>(products);
    g.gboShowApproval = show;
    frame::tResultRecord rec = HeatPump();
    rec.sPEDCategory = ped.toStdString();
    rec.sASME = asme.toStdString();
    rec.sNC = "";
    rec.sTubeMaterial = "CU";
    const Rows rows = GeneralTable(Build(dict_, rec, Evaporator(), false)->doc);
    // Series, model, circuits and tube material take rows 0 to 3, the circuits row even with its
    // text empty. Row 4 is then either the approval or, when there is none, the shell-side fluid.
    QCOMPARE(rows[3][0], std::string("Tube material"));
    if (approval.isEmpty()) {
        QCOMPARE(rows[4][0], std::string("Shell-side fluid"));
    } else {
        QCOMPARE(rows[4], (std::vector<std::string>{approval[0].toStdString(), approval[1].toStdString(),
                                                    approval[2].toStdString()}));
    }
    // The Model cell: the designation, and for an approved ASME model its resolved approval and
    // the configuration.
    std::string version = rec.sVersion, marker = rec.sStdMarker;
    // The expected text comes from the designation builder itself, so this test covers what the
    // sheet adds to it and not the code's own composition. The version and marker are passed as
    // local copies, since building a designation may set them.
    const std::string designation =
        print::BuildEvapModelCode(rec.sSeries, rec.sModel, rec.sRefrigerant, rec.sBrine, "", version, marker,
                                  rec.sNC, rec.sConfiguration, 2);
    QCOMPARE(rows[1], (std::vector<std::string>{"Model", designation + modelTail.toStdString(), ""}));
    // The older sheet: the resolved model and the configuration.
    const Rows legacy = GeneralTable(Build(dict_, rec, Evaporator(), true)->doc);
    // The older sheet appends the configuration in every case. When the tail is not empty it
    // already ends in " / STD", so nothing more is added.
    QCOMPARE(legacy[1][1],
             "SELBAR-E 30" + (modelTail.isEmpty() ? std::string(" / STD") : modelTail.toStdString()));
}

void CombinedSectionsTest::fluidRows_data() {
    QTest::addColumn<bool>("user");
    QTest::addColumn<float>("userFreezing");
    QTest::addColumn<float>("code");
    QTest::addColumn<float>("concentration");
    QTest::addColumn<float>("freezing");  // slot 70
    QTest::addColumn<QString>("fluid");
    QTest::addColumn<QString>("freezingShown");  // empty: no row
    QTest::newRow("water") << false << 0.0f << 1.0f << -1.0f << -300.0f << "Water"
                           << "";
    // A concentration is printed after the fluid's name with one decimal: 30 becomes "30.0 %". In
    // the other cases it is -1, and the name stands alone.
    QTest::newRow("glycol 30 %") << false << 0.0f << 14.0f << 30.0f << -15.25f << "Ethylene glycol 30.0 %"
                                 << "-15.25";
    // Without a fluid code the name is a dash, but the freezing point is decided separately:
    // -299.9 is above the limit of -300 and still gets its row.
    QTest::newRow("no fluid code") << false << 0.0f << frame::kUnsetValue << -1.0f << -299.9f << "-"
                                   << "-299.90";
    // The user's fluid takes its freezing point from its own data, so -20 is printed and the -5 of
    // slot 70 is ignored. In the next case the user's value is -1000, which counts as none: the
    // row disappears and slot 70 is not used as a substitute.
    QTest::newRow("user fluid") << true << -20.0f << 9999.0f << -1.0f << -5.0f << "Brine X"
                                << "-20.00";
    QTest::newRow("user fluid, no freezing point")
        << true << -1000.0f << 9999.0f << -1.0f << -5.0f << "Brine X"
        << "";
}

void CombinedSectionsTest::fluidRows() {
    QFETCH(bool, user);
    QFETCH(float, userFreezing);
    QFETCH(float, code);
    QFETCH(float, concentration);
    QFETCH(float, freezing);
    QFETCH(QString, fluid);
    QFETCH(QString, freezingShown);
    ScriptedSink sink;
    // Without the approval row the shell-side fluid is always at index 4, and index 5 is the
    // freezing point or, when that is left out, the tube-side fluid.
    g.gboShowApproval = false;
    frame::tResultRecord rec = HeatPump();
    rec.tOtherFluid = {"Brine X", user, 1100, 3300, 0.5f, 0.003f, userFreezing};
    rec.sngResults[1] = code;
    rec.sngResults[2] = concentration;
    rec.sngResults[70] = freezing;
    const Rows rows = GeneralTable(Build(dict_, rec, Evaporator(), false)->doc);
    QCOMPARE(rows[4], (std::vector<std::string>{"Shell-side fluid", fluid.toStdString(), ""}));
    if (freezingShown.isEmpty())
        QCOMPARE(rows[5][0], std::string("Tube-side fluid"));
    else
        QCOMPARE(rows[5], (std::vector<std::string>{"Freezing point", freezingShown.toStdString(), "°C"}));
    // The heat pump's user fluid gives its own properties in its section, not the evaporator's.
    const Rows data = DataTable(Build(dict_, rec, Evaporator(), false)->doc);
    QCOMPARE(data[static_cast<size_t>(Find(data, "Mean density", 15))][1],
             std::string(user ? "1100.00" : "991.20"));
    // Row 9 is the evaporator's mean density. It stays at 999.70 in every case, as the changed
    // fluid belongs to the heat-pump record.
    QCOMPARE(data[9][1], std::string("999.70"));
}

void CombinedSectionsTest::surfaceAndDimensions() {
    ScriptedSink sink;
    frame::tResultRecord rec = HeatPump();
    // 7.25 m2 of inner surface referred to the outer one: 7.25 x 0.0398982 / 0.0348717.
    rec.sngResults[7] = 7.25f;
    rec.sngResults[159] = 0.0398982f;
    rec.sngResults[171] = 0.0348717f;
    rec.sngDEXT = 0.226f;
    rec.sngLength = 2300;
    const Rows rows = GeneralTable(Build(dict_, rec, Evaporator(), false)->doc);
    // Searched by label, because the rows above it are optional and shift its index. The expected
    // value is computed from the same three numbers, about 8.295, and formatted with two decimals.
    const auto surface =
        std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r[0] == "Heat transfer surface"; });
    QVERIFY(surface != rows.end());
    QCOMPARE(*surface, (std::vector<std::string>{
                           "Heat transfer surface",
                           QString::number(7.25 * 0.0398982 / 0.0348717, 'f', 2).toStdString(), "u9"}));
    // The length is stored in thousandths: 2300 prints as 2.30, while the diameter of 0.226 is
    // only rounded. Dimensions are the last row as long as the internal tube row of the older
    // sheet is not shown.
    QCOMPARE(rows.back(), (std::vector<std::string>{"Dimensions (diameter x length)", "0.23 x 2.30", "u11"}));
    // A zero surface ratio divides by zero: the sheet stops.
    rec.sngResults[171] = 0;
    const auto stopped = Build(dict_, rec, Evaporator(), false);
    QVERIFY(!stopped->built);
    QCOMPARE(sink.boxes().back().text, QString("11 - Division by zero\r\nROUTINE: GenerateDoc_Evap_HP"));
}

void CombinedSectionsTest::aTypeMismatchPrintsADashInItsCell() {
    ScriptedSink sink;
    frame::tResultRecord rec = HeatPump();
    // The text cannot be read as a number, which the current sheet's designation needs. A type
    // mismatch is confined to the cell it occurs in: the message is shown, the cell gets its
    // fallback, and the document is finished as usual.
    rec.sNC = "two";  // no circuit number: the designation fails with a type mismatch
    for (bool legacy : {false, true}) {
        const auto sheet = Build(dict_, rec, Evaporator(), legacy);
        QVERIFY(sheet->built);
        const Rows rows = GeneralTable(sheet->doc);
        // The new designation fails and prints "-"; the older one keeps the unresolved name.
        QCOMPARE(rows[1][1], std::string(legacy ? "SELBAR-E 30 / STD" : "-"));
        // The circuits row prints the stored text without converting it, so the same field that
        // breaks the designation causes no failure here.
        QCOMPARE(rows[2], (std::vector<std::string>{"Refrigerant circuits", "two", ""}));
        QCOMPARE(sink.boxes().back().text,
                 QString("Attention: type mismatch\r\nROUTINE: GenerateDoc_Evap_HP"));
        QVERIFY(sheet->doc.isEnded());
    }
    // One message for each of the two sheets; the sink is declared outside the loop and has
    // counted both.
    QCOMPARE(sink.boxes().size(), size_t(2));
}

void CombinedSectionsTest::optionsLineSizeCarriesIntoTheHeatPumpLines() {
    ScriptedSink sink;
    g.gboDevelopmentMode = true;
    g.gboRnDVersion = true;
    frame::tResultRecord rec = HeatPump(), rec2 = Evaporator();
    // Only the evaporator gets an options text. The heat-pump record has none and thus no options
    // line, which leaves its warning as the one line that can show an inherited font size.
    rec2.sOptions = "1/0/1/0(-1)/0";
    rec.iStatus = 0;
    rec.lngErrCode = 500000;
    rec.sWarnings = {"[W0535] tries"};
    rec.sErrText = "W0535_1_1_0/";
    const auto sheet = Build(dict_, rec, rec2, true);
    std::vector<std::pair<std::string, float>> lines;
    for (const print::Block& b : sheet->doc.blocks())
        if (b.kind == print::Block::Paragraph &&
            (b.text.rfind("[E] ", 0) == 0 || b.text.rfind("[HP] ", 0) == 0))
            lines.emplace_back(b.text, b.font.size);
    // The evaporator's options line sets 8 points, which the heat pump's warning keeps.
    QCOMPARE(lines, (std::vector<std::pair<std::string, float>>{{"[E] 1/0/1/0(-1)/0", 8.0f},
                                                                {"[HP] [W0535]" + dict_.at("W0535"), 8.0f}}));
}

void CombinedSectionsTest::everyLabelInBothLanguages() {
    // Every row the sheets can print (internal rows, new dew temperatures and oil included): a
    // value without its label would be a key the shipped file lacks.
    ScriptedSink sink;
    // Internal details and approvals are switched on, and the slots below get values that meet the
    // conditions of their rows, so that the optional rows and their labels are printed too.
    g.gboDevelopmentMode = true;
    g.gboRnDVersion = true;
    g.gboShowApproval = true;
    frame::tResultRecord rec = HeatPump(), rec2 = Evaporator();
    rec.sngResults[120] = 44;
    rec2.sngResults[120] = 1;
    rec2.sngResults[206] = 2.5f;
    for (const char* file : {"steng.txt", "stita.txt"}) {
        // A separate dictionary is filled from each file instead of using the fixture's, so that
        // labels of one language cannot stand in for labels missing in the other.
        frame::TranslationDictionary dict;
        print::LoadPrintDictionary(dict, g.gsAppPath + "language/" + file);
        for (bool legacy : {false, true}) {
            const auto sheet = Build(dict, rec, rec2, legacy);
            QVERIFY(sheet->built);
            // The customer table, the general table (an empty first column) and the data table.
            std::vector<const print::Block*> tables;
            for (const print::Block& b : sheet->doc.blocks())
                if (b.kind == print::Block::Table) tables.push_back(&b);
            // The tables are told apart by position here, since their labels change with the
            // language. The check on the count keeps the indices 1 and 2 used below valid.
            QCOMPARE(tables.size(), size_t(3));
            for (const print::Block* table : {tables[1], tables[2]}) {
                const size_t first = table == tables[1] ? 1 : 0;
                for (const auto& content : table->rows) {
                    std::vector<std::string> row;
                    for (size_t c = first; c < content.cells.size(); ++c)
                        row.push_back(content.cells[c].text);
                    // Labels stand in cells 0 and 3 of a row, each followed by its value, so the
                    // loop moves in steps of 3. A missing key gives an empty label, and next to a
                    // value that is the failure looked for; empty pairs, as in spacer rows, pass.
                    for (size_t label = 0; label + 1 < row.size(); label += 3)
                        QVERIFY2(row[label + 1].empty() || !row[label].empty(),
                                 qPrintable(QString("%1: %2").arg(file).arg(row[label + 1].c_str())));
                }
            }
        }
    }
}

namespace {

bool IsBreakMark(QChar c) {
    return c == QLatin1Char('/') || c == QChar(0x00B7) || c == QLatin1Char('-') || c == QLatin1Char(' ');
}

}  // namespace

void CombinedSectionsTest::unitLabelsAndUnsetVolumeInThePdf_data() {
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("separator");
    // Two unit systems, two languages and two decimal separators give eight cases. The system
    // number is also the column of the units table from which the labels are read.
    for (int system : {0, 2})
        for (const char* file : {"steng.txt", "stita.txt"})
            for (const char* separator : {".", ","})
                QTest::addRow("%s %s \"%s\"", system == 0 ? "SI" : "US", file, separator)
                    << system << QString(file) << QString(separator);
}

// The sheet as a PDF with the program's units, each language and decimal separator: a unit label
// in the 1.8 cm unit columns is never cut between letters: every word of the text that is a
// piece of a label ends, or follows in the label, at "/", "·", "-" or a blank; the long labels of
// the fluid properties stand whole or in such pieces.  The unset refrigerant volume prints "-"
// beside its unit.
void CombinedSectionsTest::unitLabelsAndUnsetVolumeInThePdf() {
    QFETCH(int, system);
    QFETCH(QString, file);
    QFETCH(QString, separator);
    ScriptedSink sink;
    // Replaces the short labels of the fixture, such as "u9", with the program's own. Those are
    // long enough to be broken across lines in a narrow column, which is what this test is about.
    frame::GetAvailableUnitSystems();
    frame::SetStringsForUnits();
    g.giUnitSystem = static_cast<int16_t>(system);
    g.gsDecimalSeparator = separator.toStdString();
    frame::TranslationDictionary dict;
    print::LoadPrintDictionary(dict, g.gsAppPath + "language/" + file.toStdString());
    frame::tResultRecord hp = HeatPump();
    // An unset volume has to leave its unit standing beside the dash; the last check looks for
    // exactly this row.
    hp.sngVolumeR = frame::kUnsetValue;
    const auto sheet = Build(dict, hp, Evaporator(), false);
    QVERIFY(sheet->built);
    QTemporaryDir dir;
    // The directory and the PDF in it are removed when the test function ends.
    const QString pdf = dir.filePath("combined.pdf");
    print::WritePdf(sheet->doc, pdf.toStdString());

    const auto label = [&](int q) { return QString::fromStdString(g.gtUnitStrings.at(system, q).sLabel); };
    QStringList words;
    for (const auto& page : printtest::PdfWords(pdf))
        for (const printtest::PdfWord& w : page) words << w.text;
    QVERIFY(!words.isEmpty());
    // The pieces a label may be printed in: the label cut after any of its marks.
    QStringList labels, pieces;
    for (int q = 0; q < frame::kQuantityCount; ++q) {
        const QString l = label(q);
        labels << l;
        // Cuts are the positions where a label may be split: its start, the place after each mark,
        // and its end. The text between any two of them is an allowed piece. A label "W/m K" would
        // have the cuts 0, 2, 4 and 5 and allow "W/", "W/m", "W/m K", "m", "m K" and "K".
        std::vector<qsizetype> cuts{0};
        for (qsizetype i = 0; i < l.size(); ++i)
            if (IsBreakMark(l[i])) cuts.push_back(i + 1);
        cuts.push_back(l.size());
        for (size_t i = 0; i < cuts.size(); ++i)
            for (size_t j = i + 1; j < cuts.size(); ++j)
                pieces << l.mid(cuts[i], cuts[j] - cuts[i]).trimmed();
    }
    // A printed word that is shorter than a label and matches its beginning or end is taken for a
    // fragment of it, and must be one of the allowed pieces. Single characters are left out, since
    // they match many labels by chance.
    for (const QString& l : labels)
        for (const QString& w : words)
            if (w.size() >= 2 && w.size() < l.size() && (l.startsWith(w) || l.endsWith(w)))
                QVERIFY2(pieces.contains(w), qPrintable(w + " cut from " + l));
    // Specific heat, conductivity, viscosity, fouling: whole, or a first piece ending at a mark
    // and the rest of the label after it.
    for (int q : {frame::kSpecificHeat, frame::kThermalConductivity, frame::kDynamicViscosity,
                  frame::kFoulingFactor}) {
        const QString l = label(q);
        // The check above passes when a label is absent altogether, so these long ones must also
        // be found. A label counts as shown when it is one word, or when a word ending in a mark
        // begins it and the remainder is present, either whole or as a further piece that ends in
        // a mark.
        bool shown = words.contains(l);
        for (const QString& w : words)
            if (!shown && w.size() < l.size() && l.startsWith(w) && IsBreakMark(w.back()))
                shown = words.contains(l.mid(w.size())) ||
                        std::any_of(words.begin(), words.end(), [&](const QString& r) {
                            return l.mid(w.size()).startsWith(r) && IsBreakMark(r.back());
                        });
        QVERIFY2(shown, qPrintable(l));
    }

    const QString text = printtest::PdfText(pdf);
    const QString volume = QString::fromStdString(print::DictText(dict, "RefVolume"));
    // The label and the unit are escaped because they may contain characters with a meaning in a
    // pattern. Blanks are matched loosely, as the extracted text may separate cells by several
    // blanks or a line break. The closing group makes sure the unit ends there and is not the
    // start of a longer word.
    const QRegularExpression unsetVolume(QRegularExpression::escape(volume) + "\\s+-\\s+" +
                                         QRegularExpression::escape(label(frame::kRefrigerantVolume)) +
                                         "(\\s|$)");
    QVERIFY2(text.contains(unsetVolume), qPrintable(text));
}

// Supplies the program's main function, which runs the private slots of the class. The include
// after it brings in the generated meta-object code, needed here because the class is declared in
// a source file and not in a header.
QTEST_MAIN(CombinedSectionsTest)
#include "combined_sections_test.moc"
