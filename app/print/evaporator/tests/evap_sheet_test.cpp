// The evaporator and heat-pump-condenser data sheets, current and older, built from records written
// by hand (sheet_records.h) and read back as table lines and paragraphs: every row with its value
// converted by hand from the modules' units (SI: kW = W / 1000, kPa = Pa / 1000, m3/h = m3/s x
// 3600, dm3 = m3 x 1000, mm = m x 1000; US: Btu/h = W / 0.2930711, psi = Pa / 6894.757, gpm =
// m3/s / 0.0000630902, F = C x 1.8 + 32, in = m / 0.0254), the switches of the older sheet, the
// conditions, the warnings and the rulings on faults.
#include <QtTest>

#include "basic/run_error.h"
#include "frame/program_state.h"
#include "frame/unit_conversion.h"
#include "print/evaporator/evap_sheet.h"
#include "print/page_dump.h"
#include "print/print_dictionary.h"
#include "print/report_blocks.h"
#include "sheet_records.h"
#include "sheet_text.h"
#include "test_support.h"

using frame::g;
using frametest::ScriptedSink;
using print::ReportSlot;

namespace {

// The marker for a result slot that holds no value. The tests write it into single slots: an
// optional row such as the new dew temperature must then vanish, while a fixed row such as the
// capacity prints "-" in place of its number.
constexpr float kUnset = frame::kUnsetValue;

// One finished build with what the tests read from it. The lines and paragraphs are copies taken
// after the build, while blocks and pages are reached through doc, so pointers into them hold as
// long as the Built lives. The unique_ptr makes it movable but not copyable.
struct Built {
    bool ok = false;
    QStringList lines;       // table rows (sheet_text.h)
    QStringList paragraphs;  // paragraphs in order
    std::unique_ptr<print::ReportDocument> doc;
};

// The sheet of the slot for the record, as the preview builds it.
Built Build(const frame::TranslationDictionary& dict, const frame::tResultRecord& rec, bool legacy,
            bool isEvap, bool boAddDrawing = false, bool boSaveToWord = false) {
    Built b;
    b.doc = std::make_unique<print::ReportDocument>();
    // The margins go in before the sheet is generated, as the body is broken into pages against
    // them; pages() later reads the bottom margin back from the same document.
    print::SetPageMargins(*b.doc);
    const print::Picture drawing = print::LoadPicture(g.gsAppPath + "draw/arvento.jpg");
    // The second record of the call stays empty, so every value the tests find on the sheet comes
    // from rec or from the program state.
    const frame::tResultRecord none;
    const print::ReportCall call{*b.doc, dict, rec, none, isEvap, boAddDrawing, drawing, boSaveToWord};
    // The function without NEW in its name builds the older sheet. Both take the same call, which
    // lets one test run the two sheets in a loop and compare them.
    b.ok = legacy ? print::GenerateDoc_Evap(call) : print::GenerateDoc_EvapNEW(call);
    // The texts are read back even when the build failed, so lines may then hold part of a sheet.
    // The tests check ok before they rely on them.
    b.lines = printtest::TableLines(*b.doc);
    b.paragraphs = printtest::Paragraphs(*b.doc);
    return b;
}

// The lines of the data table, from "Series" on.
QStringList DataLines(const Built& b, const frame::TranslationDictionary& dict) {
    // The "=" after the label makes the match cover the whole label cell. Cutting the list here
    // gives fixed positions: 0 is the series, 1 the model and 2 the number of circuits, which
    // several tests read with value(). With no series row the list is empty and value() gives an
    // empty string.
    const QString series = QString::fromStdString(print::DictText(dict, "Series")) + "=";
    for (qsizetype i = 0; i < b.lines.size(); ++i)
        if (b.lines[i].startsWith(series)) return b.lines.mid(i);
    return {};
}

// A table line written with label keys: "{Surface}=12.00=m²" reads the label of "Surface".
QString Expand(const frame::TranslationDictionary& dict, QString line) {
    // Each round replaces the first "{key}" and searches again from the start, so a line may hold
    // several keys, in its value as well as in its label: "{PedCategory}={PedExempt}=-*" takes two
    // rounds. Text outside the braces stays as written. Each "{" needs its "}", and a label must
    // not contain "{" itself.
    for (qsizetype open = line.indexOf('{'); open >= 0; open = line.indexOf('{')) {
        const qsizetype close = line.indexOf('}', open);
        const std::string key = line.mid(open + 1, close - open - 1).toStdString();
        line.replace(open, close - open + 1, QString::fromStdString(print::DictText(dict, key)));
    }
    return line;
}

QStringList Expand(const frame::TranslationDictionary& dict, const QStringList& lines) {
    QStringList out;
    for (const QString& line : lines) out << Expand(dict, line);
    return out;
}

// The section headings are printed in capitals. The label is translated first and then raised, as
// the key has to reach the dictionary unchanged.
QString Upper(const frame::TranslationDictionary& dict, const char* key) {
    return QString::fromStdString(print::DictText(dict, key)).toUpper();
}

}  // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills a table for the slot of
// the same name without the ending, which then runs once per row and takes its columns with
// QFETCH. Most tests change a hand-written record or the global state g, build one or both sheets
// with Build and compare lines of the data table written with label keys.
class EvapSheetTest : public QObject {
    Q_OBJECT
  private:
    // Filled again by init() before every run, and once more by the tests that switch to US units.
    // The expected lines are expanded with the same dictionary the sheet is built with, so they do
    // not depend on the wording of the labels.
    frame::TranslationDictionary dict_;

  private slots:
    // init() and cleanup() run around every test and every data row, also after a failed one.
    // Tests write flags such as gboDevelopmentMode and gboShowApproval into g and never set them
    // back themselves; without the reset they would leak into the next run.
    void init() { evapsheettest::PrepareProgram(dict_); }
    void cleanup() { frame::ResetProgramState(); }

    // Every row of the current evaporator sheet in SI, internal details off, CE products.
    void currentEvaporatorSheetSI() {
        // The sink has to exist before the build, since it records the message boxes the build
        // raises. At the end its log must be empty: a good record is printed without a word to the
        // user.
        ScriptedSink sink;
        const Built b = Build(dict_, evapsheettest::EvaporatorRecord(), false, true);
        QVERIFY(b.ok);
        QVERIFY(b.paragraphs.contains(QString::fromStdString(print::DictText(dict_, "Evap"))));
        // The whole table is compared as one list, so a missing, an extra or a moved row fails as
        // surely as a wrong value. "=" separates the cells of a row and " " is a spacer row.
        const QStringList expected =
            Expand(dict_, {
                              "{Series}=EVX",
                              "{Model} / {Configuration}=EVS 120*",  // "_" of one circuit: S
                              "{NCircuit}=1",
                              "{TubeMaterial}=CU*",
                              " ",
                              "{Capacity_Req}=100.0=kW",  // 125000 W / 1.25
                              "{Temperature_Req}=12.00 / 7.00=°C",
                              "{Margin}=+25.0=%*",
                              "{PedCategory}=II=-*",
                              "{Surface}=12.00=m²",  // 10 m2 x 0.12 / 0.1
                              " ",
                              Upper(dict_, "ShellSide") + "*/",
                              "{Fluid}=Water*",
                              "{FluidTemperature}=12.00 / 7.00=°C",
                              "{FluidFlow}=18.00=m³/h",  // 0.005 m3/s
                              "{FluidDP}=35.00=kPa",
                              "{Fouling}=5.00E-05=m²·K/W",
                              "{MeanDensity}=999.5=kg/m³",
                              "{MeanSpecificHeat}=4.19=kJ/(kg·K)",
                              "{MeanConductivity}=0.580=W/(m·K)",
                              "{MeanViscosity}=1.30=mPa·s",
                              "{FreezingPoint}=-0.50=°C",
                              " ",
                              Upper(dict_, "TubeSide") + "*/",
                              "{Fluid}=R407C*",
                              "{BubCondT}=40.00=°C",
                              "{DTsubc}=3.00=K",
                              "{DewEvapT}=2.00=°C*",
                              "{DewEvapP}=4.80=bar",  // 480000 Pa
                              "{InVapX}=0.25=-",
                              "{DTsuph}=5.00=K",
                              "{VaporVelocity}=10.25=m/s",
                              "{FluidFlow}=0.620=kg/s",
                              "{FluidDP}=48.00=kPa",
                              " ",
                              "{BrineMaxFlowRate}=45.0=m³/h",  // 0.0125 m3/s
                              " ",
                              "{RefVolume}=25.00=dm³",
                              "{BrineVolume}=40.00=dm³",
                              "{Dimensions}=273.0 x 2500=mm",
                              "{BrineConn}=DN 65 / DN 65",
                              "{RefConn}=28 mm / 42 mm",
                          });
        QCOMPARE(DataLines(b, dict_), expected);
        // A successful build ends the document and puts its page count into the program state.
        // rulings() checks the opposite: a failed build does neither.
        QVERIFY(b.doc->isEnded());
        QCOMPARE(g.giPrintPageCount, int16_t(b.doc->pageCount()));
        QCOMPARE(sink.log.size(), size_t(0));
    }

    // Each row tests one converted line by itself. Labels found on both sides of the exchanger
    // stay distinct through their values: 5.08 psi is the shell side's 35 kPa, while the tube
    // side's 48 kPa would give 6.96 psi. Temperatures take the offset too: -0.5 x 1.8 + 32 =
    // 31.10.
    void currentEvaporatorSheetUS_data() {
        QTest::addColumn<QString>("line");
        QTest::newRow("capacity") << "{Capacity_Req}=341214=Btu/h";  // 100000 / 0.2930711
        QTest::newRow("temperatures") << "{Temperature_Req}=53.60 / 44.60=°F";
        QTest::newRow("surface") << "{Surface}=129.2=ft²";          // 12 / 0.09290304
        QTest::newRow("flow") << "{FluidFlow}=79.25=gpm";           // 0.005 / 0.0000630902
        QTest::newRow("shell-side drop") << "{FluidDP}=5.08=psi";   // 35000 / 6894.757
        QTest::newRow("velocity") << "{VaporVelocity}=33.63=ft/s";  // 10.25 / 0.3048
        QTest::newRow("largest flow") << "{BrineMaxFlowRate}=198.1=gpm";
        QTest::newRow("dimensions") << "{Dimensions}=10.75 x 98.43=in";
        QTest::newRow("freezing point") << "{FreezingPoint}=31.10=°F";
    }
    void currentEvaporatorSheetUS() {
        QFETCH(QString, line);
        ScriptedSink sink;
        // init() has already prepared the program for SI; this second call, with 2, sets it up
        // again for US units. It has to come before Build, which converts the values while it
        // fills the cells.
        evapsheettest::PrepareProgram(dict_, 2);
        const Built b = Build(dict_, evapsheettest::EvaporatorRecord(), false, true);
        QVERIFY(b.ok);
        const QString expected = Expand(dict_, line);
        // A failure prints the expected line and then all lines of the sheet, so that a changed
        // rounding or unit can be seen at once.
        QVERIFY2(DataLines(b, dict_).contains(expected), qPrintable(expected + "\n" + b.lines.join('\n')));
    }

    // The heat-pump condenser's refrigerant rows; the rest of the sheet is the evaporator's.
    void currentHeatPumpSheet() {
        ScriptedSink sink;
        const frame::tResultRecord rec = evapsheettest::HeatPumpRecord();
        const Built hp = Build(dict_, rec, false, false);
        QVERIFY(hp.ok);
        QVERIFY(hp.paragraphs.contains(QString::fromStdString(print::DictText(dict_, "CondIn"))));
        QVERIFY(!hp.paragraphs.contains(QString::fromStdString(print::DictText(dict_, "Evap"))));
        const QStringList lines = DataLines(hp, dict_);
        const qsizetype tube = lines.indexOf(Upper(dict_, "TubeSide") + "*/");
        // A missing heading would give -1, and mid(0, 8) below would then compare the top of the
        // table instead of the tube side.
        QVERIFY(tube > 0);
        QCOMPARE(lines.mid(tube + 1, 8), Expand(dict_, {
                                                           "{Fluid}=R407C*",
                                                           "{InVapT}=70.00=°C",  // 50 + 20
                                                           "{DewCondT}=50.00=°C*",
                                                           "{DewCondP}=4.80=bar",
                                                           "{VaporVelocity}=10.25=m/s",
                                                           "{FluidFlow}=0.620=kg/s",
                                                           "{FluidDP}=48.00=kPa",
                                                           " ",
                                                       }));
        // The same record as an evaporator: the same lines up to the tube side, another title.
        const Built evap = Build(dict_, rec, false, true);
        // tube + 2 lines are the indexes 0 to tube + 1: everything above the tube side, its
        // heading and the refrigerant's name. The next row is the first that differs, the bubble
        // temperature for an evaporator and the inlet vapour temperature for a condenser.
        QCOMPARE(DataLines(evap, dict_).mid(0, tube + 2), lines.mid(0, tube + 2));
        QVERIFY(evap.paragraphs.contains(QString::fromStdString(print::DictText(dict_, "Evap"))));
    }

    // What the older sheet prints differently, row by row ("" = no such row).
    void legacySheetDifferences_data() {
        // The expected texts start with "=" because they are appended to the label. The labels
        // chosen here occur once in a sheet; the flow and pressure drop, which occur on both
        // sides, have their own test in legacyTubeSideSlotsAndOneSpacer().
        QTest::addColumn<bool>("isEvap");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("legacy");
        QTest::newRow("model") << true << "{Model} / {Configuration}"
                               << "=EVS 120*"
                               << "=EVS 120 / STD*";
        // The older sheet also shows the capacity before the margin is taken off, 125000 W = 125.0
        // kW. The current one has just the required capacity, 125.0 / 1.25 = 100.0 kW.
        QTest::newRow("calculated capacity") << true << "{Capacity_Cal}"
                                             << ""
                                             << "=125.0=kW*";
        // The older sheet takes the outlet temperature of the fluid from another result, 7.20
        // instead of 7.00. The next row shows that the required temperatures stay at 7.00 on both,
        // so the two rows must not be fed from one value.
        QTest::newRow("outlet temperature") << true << "{FluidTemperature}"
                                            << "=12.00 / 7.00=°C"
                                            << "=12.00 / 7.20=°C";
        QTest::newRow("required temperatures") << true << "{Temperature_Req}"
                                               << "=12.00 / 7.00=°C"
                                               << "=12.00 / 7.00=°C";
        QTest::newRow("density") << true << "{MeanDensity}"
                                 << "=999.5=kg/m³"
                                 << "=1000=kg/m³";
        QTest::newRow("specific heat") << true << "{MeanSpecificHeat}"
                                       << "=4.19=kJ/(kg·K)"
                                       << "=4.20=kJ/(kg·K)";
        QTest::newRow("conductivity") << true << "{MeanConductivity}"
                                      << "=0.580=W/(m·K)"
                                      << "=0.570=W/(m·K)";
        QTest::newRow("viscosity") << true << "{MeanViscosity}"
                                   << "=1.30=mPa·s"
                                   << "=1.40=mPa·s";
        QTest::newRow("start of evaporation") << true << "{StartEvapT}"
                                              << ""
                                              << "=1.50=°C";
        QTest::newRow("vapour velocity") << true << "{VaporVelocity}"
                                         << "=10.25=m/s"
                                         << "=9.50=m/s";
        QTest::newRow("largest flow") << true << "{BrineMaxFlowRate}"
                                      << "=45.0=m³/h"
                                      << "";
        // On a heat-pump condenser this row takes the place of the start of evaporation. As there,
        // the older sheet alone prints it.
        QTest::newRow("end of condensation") << false << "{EndCondT}"
                                             << ""
                                             << "=48.00=°C";
        QTest::newRow("heat-pump velocity") << false << "{VaporVelocity}"
                                            << "=10.25=m/s"
                                            << "=9.50=m/s";
    }
    void legacySheetDifferences() {
        QFETCH(bool, isEvap);
        QFETCH(QString, label);
        QFETCH(QString, current);
        QFETCH(QString, legacy);
        ScriptedSink sink;
        const frame::tResultRecord rec =
            isEvap ? evapsheettest::EvaporatorRecord() : evapsheettest::HeatPumpRecord();
        const QString name = Expand(dict_, label);
        for (bool older : {false, true}) {
            const Built b = Build(dict_, rec, older, isEvap);
            QVERIFY(b.ok);
            const QString suffix = older ? legacy : current;
            // An empty suffix stands for "no such row", which LineOf reports as an empty string.
            // Appending it to the name would instead ask for a row that has a label and no value.
            QCOMPARE(printtest::LineOf(DataLines(b, dict_), name),
                     suffix.isEmpty() ? QString() : name + suffix);
        }
    }

    // Two refrigerant "FluidFlow" and "FluidDP" rows share their labels with the shell side: the
    // tube-side pair follows the tube-side heading.
    void legacyTubeSideSlotsAndOneSpacer() {
        ScriptedSink sink;
        for (bool isEvap : {true, false}) {
            const frame::tResultRecord rec =
                isEvap ? evapsheettest::EvaporatorRecord() : evapsheettest::HeatPumpRecord();
            const Built b = Build(dict_, rec, true, isEvap);
            QVERIFY(b.ok);
            const QStringList lines = DataLines(b, dict_);
            // The list is cut at the heading because LineOf would otherwise meet the shell side's
            // flow and pressure drop first. The older sheet reads its own results for the tube
            // side: 0.600 kg/s and 45.00 kPa, against 0.620 and 48.00 on the current one.
            const QStringList tube = lines.mid(lines.indexOf(Upper(dict_, "TubeSide") + "*/"));
            QCOMPARE(printtest::LineOf(tube, Expand(dict_, "{FluidFlow}")),
                     Expand(dict_, "{FluidFlow}=0.600=kg/s"));
            QCOMPARE(printtest::LineOf(tube, Expand(dict_, "{FluidDP}")),
                     Expand(dict_, "{FluidDP}=45.00=kPa"));
            // One spacer between the last refrigerant row and the volumes.
            const qsizetype volume = lines.indexOf(Expand(dict_, "{RefVolume}=25.00=dm³"));
            // Counting back from the volume proves that there is exactly one spacer: the line
            // before it is blank and the one before that is already the pressure drop. The older
            // sheet has no largest-flow row, and that row's own spacer must go with it, or two
            // blank lines would stand here.
            QCOMPARE(lines.value(volume - 1), QString(" "));
            QCOMPARE(lines.value(volume - 2), Expand(dict_, "{FluidDP}=45.00=kPa"));
        }
    }

    // Rows that are added for development use, for both sheets. The fouling of 2.00E-05 is the
    // tube side's, which the customer's sheet leaves out; the shell side's 5.00E-05 is printed
    // there too. With an oil content of 0 the oil row is dropped rather than printed as zero.
    void internalRows_data() {
        QTest::addColumn<bool>("legacy");
        QTest::addColumn<float>("oil");
        QTest::addColumn<QStringList>("rows");  // present, in this order
        QTest::addColumn<QStringList>("absent");
        // Kglobal: 1500 x 0.1 / 0.12 = 1250 (older: 1600 -> 1333.3); mass flux 125 (older 120).
        QTest::newRow("current, no oil")
            << false << 0.0f
            << QStringList{"{NTubes} / {LTubes}=120 / 2500=- / mm", "{Kglobal}=1250=W/(m²·K)",
                           "{DTML}=7.50=K", "{SpecificFluidFlow}=125.0=kg/(m²·s)",
                           "{Fouling}=2.00E-05=m²·K/W"}
            << QStringList{"{Oil}"};
        QTest::newRow("current, 2.5 % oil")
            << false << 2.5f << QStringList{"{Fouling}=2.00E-05=m²·K/W", "{Oil}=2.5 / 10.00=% / mPa·s"}
            << QStringList{};
        QTest::newRow("older") << true << 2.5f
                               << QStringList{"{Kglobal}=1333=W/(m²·K)", "{DTML}=6.50=K",
                                              "{SpecificFluidFlow}=120.0=kg/(m²·s)",
                                              "{Oil}=2.5 / 10.00=% / mPa·s"}
                               << QStringList{};
    }
    void internalRows() {
        QFETCH(bool, legacy);
        QFETCH(float, oil);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, absent);
        ScriptedSink sink;
        frame::tResultRecord rec = evapsheettest::EvaporatorRecord();
        rec.sngResults[206] = oil;
        rec.sOptions = "1/1(-1)/0/False/False";
        // Internal rows need both the development mode and the R&D mode.
        g.gboRnDVersion = true;
        // The first build has just one of the two flags set and must still be the customer's
        // sheet, with neither the internal rows nor the options line. The second build differs
        // from it by the other flag alone.
        const Built customer = Build(dict_, rec, legacy, true);
        QVERIFY(printtest::LineOf(customer.lines, Expand(dict_, "{DTML}")).isEmpty());
        QVERIFY(!customer.paragraphs.contains("1/1(-1)/0/False/False"));
        g.gboDevelopmentMode = true;
        const Built b = Build(dict_, rec, legacy, true);
        QVERIFY(b.ok);
        const QStringList lines = DataLines(b, dict_);
        // Starting at -1 lets one check cover presence and order: a missing row gives found = -1,
        // which is not greater than -1, and a row above the one before it gives an index below at.
        qsizetype at = -1;
        for (const QString& row : Expand(dict_, rows)) {
            const qsizetype found = lines.indexOf(row);
            QVERIFY2(found > at, qPrintable(row + "\n" + lines.join('\n')));
            at = found;
        }
        for (const QString& label : Expand(dict_, absent)) QVERIFY(printtest::LineOf(lines, label).isEmpty());
        // The options line in 8 points, after the table.
        const print::Block* options = nullptr;
        for (const print::Block& block : b.doc->blocks())
            if (block.kind == print::Block::Paragraph && block.text == rec.sOptions) options = &block;
        QVERIFY(options);
        QCOMPARE(options->font.size, 8.0f);
    }

    // The limit is strict: -300 counts as no value and -299.9 is printed. The unset marker must
    // hide the row as well. Both sheets and both uses follow the same rule, and the label alone
    // changes between evaporation and condensation.
    void newDewTemperature_data() {
        QTest::addColumn<bool>("legacy");
        QTest::addColumn<bool>("isEvap");
        QTest::addColumn<float>("slot120");
        QTest::addColumn<QString>("row");  // "" none
        for (bool legacy : {false, true}) {
            const char* sheet = legacy ? "older" : "current";
            QTest::addRow("%s evaporator, -300", sheet) << legacy << true << -300.0f << "";
            QTest::addRow("%s evaporator, -299.9", sheet)
                << legacy << true << -299.9f << "{DewEvapTNew}=-299.90=°C";
            QTest::addRow("%s evaporator, unset", sheet) << legacy << true << kUnset << "";
            QTest::addRow("%s heat pump, -300", sheet) << legacy << false << -300.0f << "";
            QTest::addRow("%s heat pump, 51.5", sheet)
                << legacy << false << 51.5f << "{DewCondTNew}=51.50=°C";
        }
    }
    void newDewTemperature() {
        QFETCH(bool, legacy);
        QFETCH(bool, isEvap);
        QFETCH(float, slot120);
        QFETCH(QString, row);
        ScriptedSink sink;
        frame::tResultRecord rec =
            isEvap ? evapsheettest::EvaporatorRecord() : evapsheettest::HeatPumpRecord();
        rec.sngResults[120] = slot120;
        const Built b = Build(dict_, rec, legacy, isEvap);
        QVERIFY(b.ok);
        const QStringList lines = DataLines(b, dict_);
        const QString label = Expand(dict_, isEvap ? "{DewEvapTNew}" : "{DewCondTNew}");
        // When no row is expected, Expand returns an empty string, the same as LineOf gives for a
        // missing label, so one comparison serves both cases.
        QCOMPARE(printtest::LineOf(lines, label), Expand(dict_, row));
        // The last refrigerant row is followed by the spacer of the closing rows either way.
        const qsizetype fluidDp = lines.lastIndexOf(
            QRegularExpression("^" + QRegularExpression::escape(Expand(dict_, "{FluidDP}=")) + ".*kPa$"));
        QCOMPARE(lines.value(fluidDp + (row.isEmpty() ? 1 : 2)), QString(" "));
    }

    // The point comes from the user's fluid when its flag is set and from slot 70 otherwise. The
    // unused source is given a value that would show: for the empty entry, slot 70 at 0 would
    // print 32.00, and for the listed fluid at -10 the user's 0 would do the same. The limit is
    // again strict: -299.9 x 1.8 + 32 = -507.82 is printed, -300 is not.
    void freezingPoint_data() {
        QTest::addColumn<bool>("userFluid");
        QTest::addColumn<float>("userPoint");
        QTest::addColumn<float>("slot70");
        QTest::addColumn<QString>("row");  // in degrees F; "" none
        QTest::newRow("user, empty entry") << true << -1000.0f << 0.0f << "";
        QTest::newRow("user at -300") << true << -300.0f << 0.0f << "";
        QTest::newRow("user at -299.9") << true << -299.9f << 0.0f << "{FreezingPoint}=-507.82=°F";
        QTest::newRow("user at 0") << true << 0.0f << kUnset << "{FreezingPoint}=32.00=°F";
        QTest::newRow("listed, slot unset") << false << 0.0f << kUnset << "";
        QTest::newRow("listed, slot -10") << false << 0.0f << -10.0f << "{FreezingPoint}=14.00=°F";
    }
    void freezingPoint() {
        QFETCH(bool, userFluid);
        QFETCH(float, userPoint);
        QFETCH(float, slot70);
        QFETCH(QString, row);
        ScriptedSink sink;
        evapsheettest::PrepareProgram(dict_, 2);
        frame::tResultRecord rec = evapsheettest::EvaporatorRecord();
        // The record carries the fluid's name and properties in every row of the table; the flag
        // in second place decides whether the sheet uses them. The last member is the freezing
        // point.
        rec.tOtherFluid = {"Glycol mix", userFluid, 1050, 3600, 0.45f, 0.004f, userPoint};
        rec.sngResults[70] = slot70;
        const Built b = Build(dict_, rec, false, true);
        QVERIFY(b.ok);
        const QStringList lines = DataLines(b, dict_);
        QCOMPARE(printtest::LineOf(lines, Expand(dict_, "{FreezingPoint}")), Expand(dict_, row));
        // The shell side ends with its spacer whether or not the row is there.
        const qsizetype tube = lines.indexOf(Upper(dict_, "TubeSide") + "*/");
        QCOMPARE(lines.value(tube - 1), QString(" "));
        if (userFluid) {
            // The user's fluid and its own properties: 1050 kg/m3 = 65.55 lb/ft3.
            QCOMPARE(printtest::LineOf(lines, Expand(dict_, "{Fluid}")),
                     Expand(dict_, "{Fluid}=Glycol mix*"));
            QCOMPARE(printtest::LineOf(lines, Expand(dict_, "{MeanDensity}")),
                     Expand(dict_, "{MeanDensity}=65.55=lb/ft³"));
        }
    }

    // The number of passes is added when it differs from 2. The comparison uses the unrounded
    // value but the text is rounded, so 2.4 prints "2 P REF" while 2 prints nothing. An unset slot
    // adds nothing either.
    void legacyModelCell_data() {
        QTest::addColumn<float>("passes");
        QTest::addColumn<QString>("model");
        QTest::newRow("2") << 2.0f << "EVS 120 / STD";
        QTest::newRow("2.4") << 2.4f << "EVS 120 / STD / 2 P REF";
        QTest::newRow("4") << 4.0f << "EVS 120 / STD / 4 P REF";
        QTest::newRow("unset") << kUnset << "EVS 120 / STD";
    }
    void legacyModelCell() {
        QFETCH(float, passes);
        QFETCH(QString, model);
        ScriptedSink sink;
        frame::tResultRecord rec = evapsheettest::EvaporatorRecord();
        rec.sngResults[149] = passes;
        const Built b = Build(dict_, rec, true, true);
        QVERIFY(b.ok);
        QCOMPARE(DataLines(b, dict_).value(1), Expand(dict_, "{Model} / {Configuration}=") + model + "*");
    }

    // Products version 0 gives the CE rows and 1 the ASME rows. An approval is checked in two
    // places, the model cell and the row below the margin. Where no approval row is due, the
    // surface follows the margin directly.
    void approvals_data() {
        QTest::addColumn<int>("productsVersion");
        QTest::addColumn<bool>("show");
        QTest::addColumn<QString>("asme");
        QTest::addColumn<QString>("ped");
        QTest::addColumn<QString>("currentModel");
        QTest::addColumn<QString>("legacyModel");
        QTest::addColumn<QString>("row");  // the row after "Margin"
        QTest::newRow("CE, II") << 0 << true << "NA"
                                << "II"
                                << "EVS 120"
                                << "EVS 120 / STD"
                                << "{PedCategory}=II=-*";
        // An empty category does not drop the row: it prints "-" as its value, so the reader sees
        // that none was assigned.
        QTest::newRow("CE, none") << 0 << true << "NA"
                                  << ""
                                  << "EVS 120"
                                  << "EVS 120 / STD"
                                  << "{PedCategory}=-=-*";
        // This category is itself a label key and is printed in the language of the sheet; "II" is
        // printed as it stands.
        QTest::newRow("CE, exempt") << 0 << true << "NA"
                                    << "PedExempt"
                                    << "EVS 120"
                                    << "EVS 120 / STD"
                                    << "{PedCategory}={PedExempt}=-*";
        QTest::newRow("CE, hidden") << 0 << false << "NA"
                                    << "II"
                                    << "EVS 120"
                                    << "EVS 120 / STD"
                                    << "{Surface}=12.00=m²";
        QTest::newRow("ASME, NA") << 1 << true << "NA"
                                  << ""
                                  << "EVS 120"
                                  << "EVS 120 / STD"
                                  << "{AsmeApproval}={AsmeNA}=-*";
        // An approval number goes into the model cell and replaces the approval row. Its "_"
        // becomes "S" just as in the model name, so "U-12_" prints as U-12S. With a number the
        // current sheet also adds " / STD", and the two sheets then agree.
        QTest::newRow("ASME, approved") << 1 << true << "U-12_"
                                        << ""
                                        << "EVS 120 (U-12S) / STD"
                                        << "EVS 120 (U-12S) / STD"
                                        << "{Surface}=12.00=m²";
        // Hiding the approvals takes away the row alone. The approval number is part of the
        // model's designation and stays in its cell.
        QTest::newRow("ASME, approved, hidden") << 1 << false << "U-12_"
                                                << ""
                                                << "EVS 120 (U-12S) / STD"
                                                << "EVS 120 (U-12S) / STD"
                                                << "{Surface}=12.00=m²";
    }
    void approvals() {
        QFETCH(int, productsVersion);
        QFETCH(bool, show);
        QFETCH(QString, asme);
        QFETCH(QString, ped);
        QFETCH(QString, currentModel);
        QFETCH(QString, legacyModel);
        QFETCH(QString, row);
        ScriptedSink sink;
        g.giProductsVersion = static_cast<int16_t>(productsVersion);
        g.gboShowApproval = show;
        frame::tResultRecord rec = evapsheettest::EvaporatorRecord();
        rec.sASME = asme.toStdString();
        rec.sPEDCategory = ped.toStdString();
        for (bool legacy : {false, true}) {
            const Built b = Build(dict_, rec, legacy, true);
            QVERIFY(b.ok);
            const QStringList lines = DataLines(b, dict_);
            QCOMPARE(lines.value(1), Expand(dict_, "{Model} / {Configuration}=") +
                                         (legacy ? legacyModel : currentModel) + "*");
            // If the margin row were missing, the index would be -1 and value(0) would give the
            // series row, so the comparison still fails as it has to.
            const qsizetype margin = lines.indexOf(Expand(dict_, "{Margin}=+25.0=%*"));
            QCOMPARE(lines.value(margin + 1), Expand(dict_, row));
        }
    }

    // With status 0 or -1 the sheet filters: known codes are printed in the sheet's own wording,
    // not the record's, and W0573 and W0802 are left out. The current sheet puts W0045 before
    // W0537 although the record has them the other way round, and the older sheet leaves W0045
    // out. With status 1 or 2 both sheets print the record's texts unchanged, unknown codes
    // included.
    void warnings_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("errCode");
        QTest::addColumn<QStringList>("texts");    // sWarnings
        QTest::addColumn<QStringList>("current");  // paragraphs between the table and the notes
        QTest::addColumn<QStringList>("legacy");
        const QString w0537 =
            "[W0537]The iteration on the secondary fluid outlet temperature ended within twice its tolerance";
        const QString w0045 = "[W0045]High Pressure version needed";
        QTest::newRow("customer codes in text order")
            << 0 << 500000 << QStringList{"[W0573] close to freezing", "[W0537] text", "[W0045] text"}
            << QStringList{w0045, w0537} << QStringList{w0537};
        QTest::newRow("only W0573") << 0 << 500000 << QStringList{"[W0573] close to freezing"}
                                    << QStringList{} << QStringList{};
        QTest::newRow("nothing customers see")
            << -1 << 0 << QStringList{"[W0045] text", "[W0802] text"} << QStringList{w0045} << QStringList{};
        QTest::newRow("warnings only, status 1")
            << 1 << 500000 << QStringList{"[W0537] one", "[W5550] two"}
            << QStringList{"[W0537] one", "[W5550] two"} << QStringList{"[W0537] one", "[W5550] two"};
        QTest::newRow("error") << 2 << 1020 << QStringList{"Error 1020\r\nFluid library"}
                               << QStringList{"Error 1020\r\nFluid library"}
                               << QStringList{"Error 1020\r\nFluid library"};
    }
    void warnings() {
        QFETCH(int, status);
        QFETCH(int, errCode);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, current);
        QFETCH(QStringList, legacy);
        ScriptedSink sink;
        frame::tResultRecord rec = evapsheettest::EvaporatorRecord();
        rec.iStatus = static_cast<int16_t>(status);
        rec.lngErrCode = errCode;
        // The same three codes stand here for every row of the table. In the case with W0573 alone
        // nothing may be printed although W0537 and W0045 are in this string, so the choice has to
        // follow sWarnings.
        rec.sErrText = "W0573_-0.5_0_1/W0537_1_2_1/W0045_0_0_0/";
        rec.sWarnings.clear();
        for (const QString& t : texts) rec.sWarnings.push_back(t.toStdString());
        for (bool older : {false, true}) {
            const Built b = Build(dict_, rec, older, true);
            QVERIFY(b.ok);
            // Paragraphs after the table's empty line up to the empty line before the notes.
            const qsizetype notes = b.paragraphs.lastIndexOf(Upper(dict_, "Notes"));
            // The paragraph at notes - 1 is the empty line before the heading, so the search for
            // the one after the table starts at notes - 2. With the heading at 10 and two warnings
            // at 7 and 8, table is 6 and mid(7, 2) takes both. Without warnings table is 8 and the
            // length is 10 - 2 - 8 = 0.
            const qsizetype table = b.paragraphs.lastIndexOf(QString(), notes - 2);
            QCOMPARE(b.paragraphs.mid(table + 1, notes - 2 - table), older ? legacy : current);
        }
    }

    // A type mismatch costs its own cell; a zero divisor or a short result array fails the build.
    void rulings() {
        {
            ScriptedSink sink;
            frame::tResultRecord rec = evapsheettest::EvaporatorRecord();
            // The number of circuits is text, and "x" cannot be read as a number. Its own row
            // still prints it. The model cell needs the number to replace the "_": the current
            // sheet gives up the whole cell and prints "-", the older one keeps "EV_ 120" and adds
            // the rest.
            rec.sNC = "x";
            const Built current = Build(dict_, rec, false, true);
            QVERIFY(current.ok);
            QCOMPARE(DataLines(current, dict_).value(1), Expand(dict_, "{Model} / {Configuration}=-*"));
            QCOMPARE(DataLines(current, dict_).value(2), Expand(dict_, "{NCircuit}=x"));
            const Built older = Build(dict_, rec, true, true);
            QVERIFY(older.ok);
            QCOMPARE(DataLines(older, dict_).value(1),
                     Expand(dict_, "{Model} / {Configuration}=EV_ 120 / STD*"));
            // One box per build: the fault is reported once and the build goes on. Both boxes name
            // the same routine, whichever sheet was being built.
            QCOMPARE(sink.boxes().size(), size_t(2));
            for (const frame::BoxRequest& box : sink.boxes()) {
                QVERIFY(box.text.startsWith("Attention: type mismatch"));
                QVERIFY(box.text.endsWith("ROUTINE: GenerateDoc_Evap"));
            }
        }
        {
            ScriptedSink sink;
            frame::tResultRecord rec = evapsheettest::HeatPumpRecord();
            // Unset results are not a fault: their cells print "-", units stay, and no box
            // appears. The inlet vapour temperature is a sum (50 + 20), so the marker must be
            // caught before the addition, or a meaningless number would be printed.
            for (int slot : {1, 7, 61, 62}) rec.sngResults[static_cast<size_t>(slot)] = kUnset;
            const Built b = Build(dict_, rec, false, false);
            QVERIFY(b.ok);
            const QStringList lines = DataLines(b, dict_);
            for (const char* line : {"{Capacity_Req}=-=kW", "{Surface}=-=m²", "{Fluid}=-*", "{InVapT}=-=°C"})
                QVERIFY2(lines.contains(Expand(dict_, line)), line);
            QCOMPARE(sink.boxes().size(), size_t(0));
        }
        // A fault that must stop the build: a name for the failure message, the change that spoils
        // a good record, and the start of the expected box text. The number in that text tells the
        // kinds apart, 11 for a zero divisor and 9 for a result array that is too short.
        struct Failure {
            const char* name;
            std::function<void(frame::tResultRecord&)> change;
            const char* message;
        };
        for (const Failure& f :
             {Failure{"margin -100", [](frame::tResultRecord& r) { r.sngResults[63] = -100; }, "11 - "},
              Failure{"SintM 0", [](frame::tResultRecord& r) { r.sngResults[171] = 0; }, "11 - "},
              Failure{"short results", [](frame::tResultRecord& r) { r.sngResults.resize(120); }, "9 - "}}) {
            for (bool legacy : {false, true}) {
                // Each build gets a new sink and a new record, so the count of one box below
                // belongs to this build alone and no change carries over from the sheet before.
                ScriptedSink sink;
                frame::tResultRecord rec = evapsheettest::EvaporatorRecord();
                f.change(rec);
                // A known value is put in first, so that the check below can tell that a failed
                // build leaves the count of the last good one in place.
                g.giPrintPageCount = 1;
                const Built b = Build(dict_, rec, legacy, true);
                QVERIFY2(!b.ok, f.name);
                QVERIFY(!b.doc->isEnded());
                QCOMPARE(g.giPrintPageCount, int16_t(1));
                QCOMPARE(sink.boxes().size(), size_t(1));
                QVERIFY2(sink.boxes()[0].text.startsWith(f.message), qPrintable(sink.boxes()[0].text));
                QCOMPARE(sink.boxes()[0].title, QString("ERROR"));
            }
        }
    }

    // Built twice (the printer set-up rebuilds), the Model cell is the same; the preview's record
    // keeps its fields.
    void designationBuiltTwice() {
        // For R290 the designation gets an addition, "EVS 120" becoming "EVS 120PS - R290". If a
        // build wrote that marker back into the record, the next build from the same record could
        // add it again; so both cells must agree and sStdMarker must still be empty.
        ScriptedSink sink;
        frame::tResultRecord rec = evapsheettest::EvaporatorRecord();
        rec.sRefrigerant = "R290";
        const Built first = Build(dict_, rec, false, true);
        const Built second = Build(dict_, rec, false, true);
        QCOMPARE(DataLines(first, dict_).value(1),
                 Expand(dict_, "{Model} / {Configuration}=EVS 120PS - R290*"));
        QCOMPARE(DataLines(second, dict_).value(1), DataLines(first, dict_).value(1));
        QCOMPARE(rec.sStdMarker, std::string());
    }

    // The body breaks only where a page is full; the drawing page starts the last page alone.
    void pages() {
        ScriptedSink sink;
        frame::tResultRecord rec = evapsheettest::EvaporatorRecord();
        rec.iStatus = 0;
        rec.lngErrCode = 500000;
        rec.sErrText = "W0537_1_2_1/";
        // Sixty warnings, with a code that customers see, make the body longer than one page.
        // Together with the drawing page that gives the three pages or more checked below.
        rec.sWarnings.assign(60, "[W0537] text");
        rec.sNotes = {"First note", "", "Permanent note"};
        const Built b = Build(dict_, rec, false, true, true);
        QVERIFY(b.ok);
        QVERIFY(b.doc->pageCount() >= 3);
        QCOMPARE(g.giPrintPageCount, int16_t(b.doc->pageCount()));
        const std::vector<print::Page>& pages = b.doc->pages();
        // The last two pages are left out: the end of the body may be partly empty and the drawing
        // page stands alone. With three pages just the first is checked. Writing p + 2 < size
        // avoids the unsigned wrap that size - 2 would have on a short document.
        for (size_t p = 0; p + 2 < pages.size(); ++p) {
            // The last line of a full page leaves no room for one more line of 10 points.
            double last = 0;
            // Positions grow downwards, and baseline plus descent is the lower edge of a text. The
            // largest one marks how far the page is filled, whatever order the texts were placed
            // in.
            for (const print::PlacedText& t : pages[p].texts) last = std::max(last, t.baseline + t.descent);
            QVERIFY2(print::kPageHeight - b.doc->marginBottom() - last < 600,
                     qPrintable(QString("page %1 ends at %2").arg(p + 1).arg(last)));
        }
        // The drawing page holds the page header, the program line, "series : model" and the picture.
        const print::Page& drawing = pages.back();
        // Two pictures, the logo of the page header and the drawing. The line above the drawing
        // has the model as it is in the record, "EV_ 120", without the circuit letter that the
        // Model cell puts in.
        QCOMPARE(drawing.pictures.size(), size_t(2));
        bool seriesLine = false;
        for (const print::PlacedText& t : drawing.texts) seriesLine = seriesLine || t.text == "EVX : EV_ 120";
        QVERIFY(seriesLine);
    }

    // For the word processor: no logo and no picture, the same rows.
    void wordProcessorBuildHasNoPicture() {
        ScriptedSink sink;
        // The drawing is asked for as well, so this also shows that a build for the word processor
        // overrides that request. The rows are compared with those of a plain build of the same
        // record.
        const Built b = Build(dict_, evapsheettest::EvaporatorRecord(), false, true, true, true);
        QVERIFY(b.ok);
        for (const print::Page& page : b.doc->pages()) QCOMPARE(page.pictures.size(), size_t(0));
        QCOMPARE(DataLines(b, dict_),
                 DataLines(Build(dict_, evapsheettest::EvaporatorRecord(), false, true), dict_));
    }

    // The label keys of every row of both sheets are in both shipped translation files.
    void labelKeysInBothLanguages() {
        for (const char* file : {"steng.txt", "stita.txt"}) {
            // A new dictionary for each file: with a shared one, a key read from the first file
            // would hide its absence from the second.
            frame::TranslationDictionary dict;
            print::GetStrings(g.gsAppPath + "language/" + file, dict);
            // The row tables are walked directly instead of building a sheet, so keys of rows that
            // appear under certain conditions, such as the oil or the new dew temperature, are
            // covered too. A missing key reads as an empty text.
            for (const print::EvapSheetVariant* v : {&print::CurrentEvapSheet(), &print::LegacyEvapSheet()})
                for (bool isEvap : {true, false})
                    for (const print::SheetRow& row : print::EvapSheetRows(*v, isEvap))
                        for (const std::string& key : row.labelKeys)
                            QVERIFY2(!print::DictText(dict, key).empty(),
                                     qPrintable(QString(file) + ": " + key.c_str()));
            // Keys that the sheets use outside the rows: the two titles, the heading of the notes
            // and warning texts.
            for (const char* key : {"Evap", "CondIn", "Notes", "W0045", "W0046", "W0508", "W0572"})
                QVERIFY2(!print::DictText(dict, key).empty(), key);
        }
    }

    // The application code in the record selects the sheet: 2 and 3 are the older ones, 7 and 9
    // the current ones, with 2 and 7 for evaporators and 3 and 9 for heat-pump condensers. The
    // calculated capacity, printed by the older sheet alone, tells which one ran, and the title
    // tells the use.
    void dispatchSlots() {
        print::RegisterEvaporatorSheets();
        for (int code : {2, 3, 7, 9}) {
            ScriptedSink sink;
            frame::tResultRecord rec =
                code == 2 || code == 7 ? evapsheettest::EvaporatorRecord() : evapsheettest::HeatPumpRecord();
            rec.iApplicationCode = static_cast<int16_t>(code);
            print::ReportDocument doc;
            const print::Picture none;
            QVERIFY(print::ShowReport(doc, dict_, rec, rec, 0, false, none, false));
            const QStringList lines = printtest::TableLines(doc);
            const bool older = code == 2 || code == 3;
            QCOMPARE(!printtest::LineOf(lines, Expand(dict_, "{Capacity_Cal}")).isEmpty(), older);
            const bool evap = code == 2 || code == 7;
            const QString title = QString::fromStdString(print::DictText(dict_, evap ? "Evap" : "CondIn"));
            QVERIFY(printtest::Paragraphs(doc).contains(title));
        }
        // The generators are registered for the whole program and not per document, so the two
        // slots are emptied again here, and a later test starts without them.
        print::SetReportGenerator(ReportSlot::EvapNEW, {});
        print::SetReportGenerator(ReportSlot::Evap, {});
    }
};

// Supplies main() with the application object and runs the class. The generated moc file is
// included below because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(EvapSheetTest)
#include "evap_sheet_test.moc"
