// The shared pieces of the data sheets: the row-table writer (cells, marks, conditions, the
// error scheme of a cell), the approval and required-capacity rows, the secondary-fluid rows,
// the volume, dimension and connection rows, and the paragraphs under the table (version notes,
// the record's warnings, the options line).  The program folder's units table and English
// key-text file; expected numbers worked out by hand from the unit factors.
#include <QtTest>

#include "basic/run_error.h"
#include "frame/program_state.h"
#include "frame/quantity_codes.h"
#include "frame/startup.h"
#include "frame/unit_conversion.h"
#include "model_document.h"
#include "model_facts.h"
#include "print/print_dictionary.h"
#include "print/report_blocks.h"
#include "print/sheet_approval.h"
#include "print/sheet_fluid_rows.h"
#include "print/sheet_rows.h"
#include "print/sheet_volume_rows.h"
#include "print/sheet_warnings.h"
#include "sheet_text.h"
#include "test_support.h"

using frame::g;
using print::SheetContext;
using print::SheetRow;
using printtest::Paragraphs;
using printtest::TableLines;

namespace {

// Values for g.giUnitSystem. In the expected lines below, 0 gives kW, m³/h, dm³ and mm, and 2
// gives Btu/h, gpm, gal and in.
constexpr int kSi = 0;
constexpr int kUs = 2;

// Slots start at 0 and not at the unset marker, so a slot that a test leaves alone prints as a
// number such as 0.000 and not as a dash. The default size of 202 covers slots 0 to 201, and the
// highest slot used below is 198; cellErrors passes 100 to put slot 153 out of range.
frame::tResultRecord Record(int size = 202) {
    frame::tResultRecord rec;
    rec.sngResults.assign(static_cast<size_t>(size), 0.0f);
    return rec;
}

// Writes the rows into a table of a fresh document; true when nothing stopped the writing.
bool Write(print::ReportDocument& doc, const frame::tResultRecord& rec,
           const frame::TranslationDictionary& dict, const std::vector<SheetRow>& rows) {
    // The document is opened outside the guarded part. An error that leaves the lambda skips the
    // steps after it, table.end() included, and comes back to the test as false, with its message
    // in the sink.
    doc.startDoc();
    const SheetContext ctx{rec, dict, "GenerateDoc_Test"};
    return print::RunReportGenerator("GenerateDoc_Test", [&] {
        print::SheetTable table(doc, ctx, "<+1.5cm|<+7 cm|<+5 cm|<+3 cm");
        table.start();
        table.add(rows);
        table.end();
    });
}

}  // namespace

class SheetPiecesTest : public QObject {
    Q_OBJECT
  private:
    // Filled by PrepareProgram in init. Label keys are looked up in it, so "NTubes" prints as
    // "Number of tubes", and versionNotes compares the printed notes with its entries.
    frame::TranslationDictionary dict_;
    // Owned by the test object: made in init and deleted in cleanup. Tests read the messages
    // raised while writing from its boxes().
    frametest::ScriptedSink* sink_ = nullptr;

    // Only the number of the system changes; the unit texts prepared in init serve both systems,
    // so a test may switch later and get Btu/h without preparing them again. The separator is set
    // to a point because the expected texts are written with one.
    void useUnits(int system) {
        g.giUnitSystem = static_cast<int16_t>(system);
        g.gsDecimalSeparator = ".";
    }

  private slots:
    // Runs before each test and each data row. The unit system and the approval switch are set
    // after the startup calls, so they hold whatever those calls left in g; a test that needs
    // other values overrides them afterwards.
    void init() {
        printtest::PrepareProgram(dict_);
        frame::GetAvailableUnitSystems();
        frame::SetStringsForUnits();
        frame::SetWarnings();
        useUnits(kSi);
        g.gboShowApproval = true;
        // A new sink for each run starts without boxes, which the exact count of one in cellErrors
        // relies on.
        sink_ = new frametest::ScriptedSink;
    }
    // Runs after a failed check too, because QVERIFY and QCOMPARE only return from the test
    // function. Neither the sink nor the state in g is carried into the next test.
    void cleanup() {
        delete sink_;
        sink_ = nullptr;
        frame::ResetProgramState();
    }

    // ---- the row-table writer ----
    void rowsCellsMarksAndConditions() {
        frame::tResultRecord rec = Record();
        rec.sSeries = "VKA";
        rec.sMargin = "3.5";
        rec.sngResults[7] = 12.5f;  // m²
        rec.sngResults[154] = 96;
        print::ReportDocument doc;
        // The InternalDetails condition follows this flag, so the NTubes row is missing from the
        // first document, and the 96 in slot 154 shows in the second one only.
        print::gboPrintInternalDetails = false;
        // Each row tries one feature: a plain field, a field beside fixed text in bold, a
        // condition, a label joined from two keys, a slot with its unit, a blank line and a
        // heading. The 12.5 in slot 7 becomes two cells, 12.50 and m².
        const std::vector<SheetRow> rows{
            print::Row("Series", print::TextCells(print::FieldText(&frame::tResultRecord::sSeries))),
            print::Row("Margin", print::TextCells(print::FieldText(&frame::tResultRecord::sMargin),
                                                  print::FixedText("%")))
                .Bold(),
            print::Row("NTubes", print::TextCells(print::SlotCountText(154))).When(print::InternalDetails),
            print::JoinedLabelRow({"NTubes", "LTubes"}, print::TextCells(print::FixedText("x"))),
            print::Row("Surface", print::SlotCells(7, frame::kSurface)),
            print::Spacer(),
            print::Heading("TubeSide"),
        };
        QVERIFY(Write(doc, rec, dict_, rows));
        QCOMPARE(TableLines(doc),
                 (QStringList{"Series=VKA", "Margin=3.5=%*", "Number of tubes / Tube length=x",
                              "Heat transfer surface=12.50=m²", " ", "TUBE SIDE*/"}));
        // The first row starts the table body, the others are appended: one table block.
        int tables = 0;
        // The comparison is a bool and adds 1 for a table block and 0 for any other kind.
        for (const print::Block& b : doc.blocks()) tables += b.kind == print::Block::Table;
        QCOMPARE(tables, 1);
        print::gboPrintInternalDetails = true;
        print::ReportDocument internal;
        // The same rows are written a second time. The condition is tested during writing and not
        // when the row is built, so the changed flag alone brings the NTubes row back.
        QVERIFY(Write(internal, rec, dict_, rows));
        QVERIFY(TableLines(internal).contains("Number of tubes=96"));
        // This flag is a global of print and not a member of g, so the test puts it back itself.
        print::gboPrintInternalDetails = false;
    }

    // A type mismatch costs its own cell ("-") and one message; any other error stops the table.
    void cellErrors() {
        frame::tResultRecord rec = Record();
        // The return type has to be spelled out: the body only raises and has no return statement,
        // so the lambda would otherwise return void and not fit a cell text.
        const print::SheetText mismatch = [](const SheetContext&) -> std::string {
            basic::raise(basic::err::TypeMismatch);
        };
        print::ReportDocument doc;
        QVERIFY(Write(doc, rec, dict_,
                      {print::Row("Series", print::TextCells(print::FixedText("A"))),
                       print::Row("Model", print::TextCells(mismatch, print::FixedText("u"))),
                       print::Row("Surface", print::SlotCells(7, frame::kSurface))}));
        // The unit cell beside the failed one still prints, and so does the Surface row after it.
        // Slot 7 was left at 0, hence 0.000 and no dash.
        QCOMPARE(TableLines(doc), (QStringList{"Series=A", "Model=-=u", "Heat transfer surface=0.000=m²"}));
        QCOMPARE(sink_->boxes().size(), size_t(1));
        QVERIFY(sink_->boxes()[0].text.startsWith("Attention: type mismatch"));

        // A slot beyond the results: subscript, the sheet stops after the rows before it.
        print::ReportDocument stopped;
        // This record has slots 0 to 99, so slot 153 raises in the second row and the Model row is
        // not reached. Unlike the mismatch above, the error makes Write return false.
        QVERIFY(!Write(stopped, Record(100), dict_,
                       {print::Row("Series", print::TextCells(print::FixedText("A"))),
                        print::Row("Surface", print::SlotCells(153, frame::kSurface)),
                        print::Row("Model", print::TextCells(print::FixedText("B")))}));
        // The sink still holds the mismatch message of the first document, so the new one is read
        // from the back.
        QVERIFY(sink_->boxes().back().text.startsWith("9 - Subscript out of range"));
        QVERIFY(!stopped.isEnded());
    }

    // The marker gives a dash in a value with a unit, in a count and in one half of a pair alike.
    // The halves of a pair are judged separately: slot 6 prints 30.00 although slot 88 is unset,
    // and the unit cell stays.
    void unsetValuesPrintADash() {
        frame::tResultRecord rec = Record();
        rec.sngResults[7] = frame::kUnsetValue;
        rec.sngResults[153] = frame::kUnsetValue;
        rec.sngResults[6] = 30;
        rec.sngResults[88] = frame::kUnsetValue;
        print::ReportDocument doc;
        QVERIFY(Write(doc, rec, dict_,
                      {print::Row("Surface", print::SlotCells(7, frame::kSurface)),
                       print::Row("NPshell", print::TextCells(print::SlotCountText(153))),
                       print::Row("Temperature_Req",
                                  print::TextCells(print::SlotPairText(6, 88, frame::kTemperature, " / "),
                                                   print::UnitText(frame::kTemperature)))}));
        QCOMPARE(TableLines(doc), (QStringList{"Heat transfer surface=-=m²", "Tube-side passes=-",
                                               "Secondary fluid in / out temperature=30.00 / -=°C"}));
    }

    // ---- approval rows ----
    void approvalRows_data() {
        // Version 0 takes the PED row and pays no attention to the ASME field, as the III row with
        // "U" shows. Versions 1 and 2 give the ASME row for "NA", while "U-stamp" under version 1
        // gives no line at all. The switch removes either row. An empty category prints a dash,
        // and PedExempt prints as Art. 4.3.
        QTest::addColumn<int>("productsVersion");
        QTest::addColumn<bool>("showApproval");
        QTest::addColumn<QString>("ped");
        QTest::addColumn<QString>("asme");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("CE, no category") << 0 << true << ""
                                         << "NA" << QStringList{"PED category=-=-*"};
        QTest::newRow("CE, exempt") << 0 << true << "PedExempt"
                                    << "NA" << QStringList{"PED category=Art. 4.3=-*"};
        QTest::newRow("CE, III") << 0 << true << "III"
                                 << "U" << QStringList{"PED category=III=-*"};
        QTest::newRow("CE, switch off") << 0 << false << "III"
                                        << "NA" << QStringList{};
        QTest::newRow("ASME, NA") << 1 << true << "II"
                                  << "NA" << QStringList{"ASME approval=Not applicable=-*"};
        QTest::newRow("ASME, approved") << 1 << true << "II"
                                        << "U-stamp" << QStringList{};
        QTest::newRow("ASME, switch off") << 1 << false << "II"
                                          << "NA" << QStringList{};
        QTest::newRow("other version, NA") << 2 << true << ""
                                           << "NA" << QStringList{"ASME approval=Not applicable=-*"};
    }
    void approvalRows() {
        QFETCH(int, productsVersion);
        QFETCH(bool, showApproval);
        QFETCH(QString, ped);
        QFETCH(QString, asme);
        QFETCH(QStringList, lines);
        g.giProductsVersion = static_cast<int16_t>(productsVersion);
        g.gboShowApproval = showApproval;
        frame::tResultRecord rec = Record();
        rec.sPEDCategory = ped.toStdString();
        rec.sASME = asme.toStdString();
        print::ReportDocument doc;
        QVERIFY(Write(doc, rec, dict_, print::ApprovalRows()));
        QCOMPARE(TableLines(doc), lines);
    }

    // The approval is added in brackets for version 1 with a value other than "NA". It complements
    // the approval rows: under version 1, "U-stamp" gives no table row but shows in the model
    // text, while "NA" gives the row and leaves the model text alone.
    void asmeApprovalInTheModelText() {
        frame::tResultRecord rec;
        rec.sASME = "U-stamp";
        g.giProductsVersion = 1;
        QCOMPARE(print::WithAsmeApproval("VKA 323", rec), std::string("VKA 323 (U-stamp)"));
        g.giProductsVersion = 2;  // the ASME model text needs version 1
        QCOMPARE(print::WithAsmeApproval("VKA 323", rec), std::string("VKA 323"));
        g.giProductsVersion = 0;
        QCOMPARE(print::WithAsmeApproval("VKA 323", rec), std::string("VKA 323"));
        rec.sASME = "NA";
        g.giProductsVersion = 1;
        QCOMPARE(print::WithAsmeApproval("VKA 323", rec), std::string("VKA 323"));
    }

    // ---- required capacity: Q / (m / 100 + 1) ----
    void requiredCapacity_data() {
        // The margin is a percentage, so +10 gives the divisor 1.1 and -5 gives 0.95; a capacity
        // below the requirement therefore yields a larger number, 285000 / 0.95 = 300000. When
        // either input is unset the result is a dash, with the unit still printed beside it.
        QTest::addColumn<float>("capacity");  // W
        QTest::addColumn<float>("margin");    // %
        QTest::addColumn<int>("system");
        QTest::addColumn<QString>("line");
        // 330000 W at +10 %: 300000 W = 300 kW; in Btu/h 300000 / 0.2930711 = 1023642.
        QTest::newRow("SI, +10 %") << 330000.0f << 10.0f << kSi << "Required capacity=300.0=kW";
        QTest::newRow("US, +10 %") << 330000.0f << 10.0f << kUs << "Required capacity=1023642=Btu/h";
        QTest::newRow("no margin") << 245000.0f << 0.0f << kSi << "Required capacity=245.0=kW";
        // 285000 W at -5 %: 300000 W.
        QTest::newRow("short of it") << 285000.0f << -5.0f << kSi << "Required capacity=300.0=kW";
        QTest::newRow("margin unset") << 330000.0f << frame::kUnsetValue << kSi << "Required capacity=-=kW";
        QTest::newRow("capacity unset") << frame::kUnsetValue << 10.0f << kSi << "Required capacity=-=kW";
    }
    void requiredCapacity() {
        QFETCH(float, capacity);
        QFETCH(float, margin);
        QFETCH(int, system);
        QFETCH(QString, line);
        // Replaces the SI setting of init before the row is built and written.
        useUnits(system);
        frame::tResultRecord rec = Record();
        rec.sngResults[67] = capacity;
        rec.sngResults[68] = margin;
        print::ReportDocument doc;
        // The row is told which slots hold the capacity and the margin; the zero-divisor test
        // below uses 62 and 63 for the same pair.
        QVERIFY(Write(doc, rec, dict_, {print::RequiredCapacityRow(67, 68)}));
        QCOMPARE(TableLines(doc), QStringList{line});
    }

    // A margin of -100 % makes the divisor zero: division by zero stops the sheet.
    void requiredCapacityZeroDivisorStops() {
        frame::tResultRecord rec = Record();
        rec.sngResults[62] = 1000;
        // -100 / 100 + 1 is exactly 0 in floating point, so the division by zero is really met and
        // not just a very small divisor. It is no type mismatch, so it ends the table and does not
        // become a dash.
        rec.sngResults[63] = -100;
        print::ReportDocument doc;
        QVERIFY(!Write(doc, rec, dict_, {print::RequiredCapacityRow(62, 63)}));
        QVERIFY(sink_->boxes().back().text.startsWith("11 - Division by zero"));
    }

    // ---- secondary-fluid rows ----
    void fluidText_data() {
        // The concentration follows the name for 25 and also for 0, while -1 and the unset marker
        // leave the name alone. The code is rounded with halves going to the even neighbour, so
        // 14.5 is read as 14, the glycol, and not as 15. With a user fluid neither slot counts,
        // and the 30 does not show after Oil X. Without one, an unset code gives a dash even
        // though a concentration is present.
        QTest::addColumn<float>("code");
        QTest::addColumn<float>("concentration");
        QTest::addColumn<bool>("userFluid");
        QTest::addColumn<QString>("text");
        QTest::newRow("water") << 1.0f << frame::kUnsetValue << false << "Water";
        QTest::newRow("sea water") << 10001.0f << -1.0f << false << "Sea water";
        QTest::newRow("glycol 25 %") << 14.0f << 25.0f << false << "Ethylene glycol 25.0 %";
        QTest::newRow("concentration 0") << 14.0f << 0.0f << false << "Ethylene glycol 0.0 %";
        QTest::newRow("code rounded, halves to even") << 14.5f << -1.0f << false << "Ethylene glycol";
        QTest::newRow("user fluid, slot ignored") << 9999.0f << 30.0f << true << "Oil X";
        QTest::newRow("user fluid, slot unset") << frame::kUnsetValue << 30.0f << true << "Oil X";
        QTest::newRow("code unset") << frame::kUnsetValue << 30.0f << false << "-";
    }
    void fluidText() {
        QFETCH(float, code);
        QFETCH(float, concentration);
        QFETCH(bool, userFluid);
        QFETCH(QString, text);
        frame::tResultRecord rec = Record();
        rec.sngResults[1] = code;
        rec.sngResults[2] = concentration;
        // The name below is filled in for each row, so boOK alone decides whether the user fluid
        // is taken.
        rec.tOtherFluid.boOK = userFluid;
        rec.tOtherFluid.sName = "Oil X";
        // FluidText is called without a table; its last two arguments are the slots of the fluid
        // code and of the concentration.
        QCOMPARE(QString::fromStdString(print::FluidText(SheetContext{rec, dict_, "R"}, 1, 2)), text);
    }

    // The code has to fit a signed 16-bit number, whose largest value is 32767, so 40000
    // overflows, while the 10001 of sea water fits. The overflow stops the table, where an unset
    // code would only print a dash. The default slots read the code from slot 1.
    void fluidCodeBeyond16BitsStops() {
        frame::tResultRecord rec = Record();
        rec.sngResults[1] = 40000;
        print::ReportDocument doc;
        print::SecondaryFluidSlots fluid;
        QVERIFY(!Write(doc, rec, dict_, print::SecondaryFluidRows(fluid)));
        QVERIFY(sink_->boxes().back().text.startsWith("6 - Overflow"));
    }

    // The record holds SI base units and the rows scale them for printing: the flow by 3600, the
    // viscosity by 1000, the pressure drop and specific heat by 1/1000. Rounding comes last, so
    // 4.178 kJ/(kg·K) prints as 4.18.
    void secondaryFluidBlock() {
        frame::tResultRecord rec = Record();
        rec.sngResults[1] = 1;
        rec.sngResults[2] = frame::kUnsetValue;
        rec.sngResults[6] = 30;
        rec.sngResults[88] = 35;
        rec.sngResults[5] = 0.01435f;     // m³/s: 51.66 m³/h
        rec.sngResults[106] = 42500;      // Pa: 42.5 kPa
        rec.sngResults[94] = 1.85f;       // m/s
        rec.sngResults[190] = 0.000044f;  // m² K/W
        rec.sngResults[139] = 994.3f;     // kg/m³
        rec.sngResults[137] = 4178;       // J/(kg K): 4.178 kJ/(kg K)
        rec.sngResults[138] = 0.62f;      // W/(m K)
        rec.sngResults[140] = 0.000719f;  // Pa s: 0.719 mPa s
        // The slot of the fluid code is left at its default, where the 1 stored above gives Water;
        // the slots of the values under it are named one by one.
        print::SecondaryFluidSlots fluid;
        fluid.inletTemperature = 6;
        fluid.outletTemperature = 88;
        fluid.flow = 5;
        fluid.pressureDrop = 106;
        fluid.velocity = 94;
        fluid.fouling = 190;
        fluid.density = 139;
        fluid.specificHeat = 137;
        fluid.conductivity = 138;
        fluid.viscosity = 140;
        print::ReportDocument doc;
        QVERIFY(Write(doc, rec, dict_, print::SecondaryFluidRows(fluid)));
        QCOMPARE(TableLines(doc),
                 (QStringList{"TUBE SIDE*/", "Fluid=Water*", "Inlet / outlet temperature=30.00 / 35.00=°C",
                              "Flow rate=51.66=m³/h", "Pressure drop=42.50=kPa",
                              "Velocity in the tubes=1.85=m/s", "Fouling factor=4.40E-05=m²·K/W",
                              "Mean density=994.3=kg/m³", "Mean specific heat=4.18=kJ/(kg·K)",
                              "Mean thermal conductivity=0.620=W/(m·K)", "Mean viscosity=0.719=mPa·s"}));

        // A user fluid: its name and its own properties, whatever the slots hold; the evaporator's
        // block on the shell side without a velocity row.
        rec.tOtherFluid = {"Oil X", true, 870, 1900, 0.13f, 0.0123f, -1000};
        fluid.headingKey = "ShellSide";
        // A slot of -1 leaves the velocity row out, so the eleven lines of the first block become
        // ten. Heading, fluid, temperatures, flow, pressure drop and fouling fill indexes 0 to 5,
        // and the four properties start at 6.
        fluid.velocity = -1;
        print::ReportDocument user;
        QVERIFY(Write(user, rec, dict_, print::SecondaryFluidRows(fluid)));
        const QStringList lines = TableLines(user);
        QCOMPARE(lines.size(), 10);
        QCOMPARE(lines[0], QString("SHELL SIDE*/"));
        QCOMPARE(lines[1], QString("Fluid=Oil X*"));
        // These come from tOtherFluid, although slots 137 to 140 still hold the numbers of the
        // first block. The same scaling applies: 1900 J/(kg K) prints as 1.90 and 0.0123 Pa s as
        // 12.30.
        QCOMPARE(lines.mid(6),
                 (QStringList{"Mean density=870.0=kg/m³", "Mean specific heat=1.90=kJ/(kg·K)",
                              "Mean thermal conductivity=0.130=W/(m·K)", "Mean viscosity=12.30=mPa·s"}));
    }

    // ---- limits, volumes, dimensions, connections ----
    void volumeAndConnectionRows_data() {
        // The model data mix their units: volumes in litres, the diameter in metres, the length in
        // millimetres. So in SI the diameter is multiplied by 1000 and the length passes
        // unchanged, while US units give 2400 / 25.4 = 94.49 in. Without the reserve its row is
        // missing altogether. The separator goes between the two connection values only; the
        // labels keep their own "in / out" and "in - out".
        QTest::addColumn<int>("system");
        QTest::addColumn<bool>("withReserve");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QStringList>("lines");
        // 120 l, 85.5 l, 12 l; 0.508 m x 2400 mm; flow 0.02 m³/s = 72 m³/h = 317.0 gpm.
        QTest::newRow("SI, condenser") << kSi << true << " - "
                                       << QStringList{"Maximum secondary fluid flow rate=72.0=m³/h",
                                                      "Refrigerant side volume=120.0=dm³",
                                                      "Secondary fluid side volume=85.50=dm³",
                                                      "Refrigerant reserve=12.00=dm³",
                                                      "Dimensions (diameter x length)=508.0 x 2400=mm",
                                                      "Secondary fluid connections (in / out)=DN80 - DN80",
                                                      "Refrigerant connections (in - out)=1 5/8\" - 7/8\""};
        // 120 l = 31.70 gal, 85.5 l = 22.59 gal; 508 mm = 20.00 in, 2400 mm = 94.49 in.
        QTest::newRow("US, evaporator") << kUs << false << " / "
                                        << QStringList{"Maximum secondary fluid flow rate=317.0=gpm",
                                                       "Refrigerant side volume=31.70=gal",
                                                       "Secondary fluid side volume=22.59=gal",
                                                       "Dimensions (diameter x length)=20.00 x 94.49=in",
                                                       "Secondary fluid connections (in / out)=DN80 / DN80",
                                                       "Refrigerant connections (in - out)=1 5/8\" / 7/8\""};
    }
    void volumeAndConnectionRows() {
        QFETCH(int, system);
        QFETCH(bool, withReserve);
        QFETCH(QString, separator);
        QFETCH(QStringList, lines);
        useUnits(system);
        frame::tResultRecord rec = Record();
        // The flow limit is read from a result slot in m³/s, while volumes, dimensions and
        // connection texts are filled in through SetModelFacts. Its connection list starts with
        // the two secondary-fluid texts, followed by refrigerant inlet and outlet.
        rec.sngResults[198] = 0.02f;
        frametest::SetModelFacts(rec, {.connections = {"DN80", "DN80", "1 5/8\"", "7/8\""},
                                       .volumeR = 120,
                                       .reserveR = 12,
                                       .volumeB = 85.5f,
                                       .dext = 0.508f,
                                       .length = 2400});
        // The whole list of lines is compared, so the order in which the rows are gathered is part
        // of the test.
        std::vector<SheetRow> rows{print::FlowLimitRow("BrineMaxFlowRate", 198)};
        for (const SheetRow& r : print::VolumeRows(withReserve)) rows.push_back(r);
        rows.push_back(print::DimensionsRow());
        rows.push_back(print::BrineConnectionRow(separator.toStdString()));
        rows.push_back(print::RefConnectionRow(separator.toStdString()));
        print::ReportDocument doc;
        QVERIFY(Write(doc, rec, dict_, rows));
        QCOMPARE(TableLines(doc), lines);
    }

    // An unset volume or length (the unset marker in the record) prints "-" beside its unit; a
    // set diameter keeps its number.  508 mm = 20.00 in; 85.5 l = 85.50 dm³ = 22.59 gal.
    void unsetVolumesAndLengthPrintADash_data() {
        // The US row shows that the marker is recognised before the conversion: multiplied by a
        // unit factor it would no longer equal the marker and would print as a number.
        QTest::addColumn<int>("system");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("SI") << kSi
                            << QStringList{"Refrigerant side volume=-=dm³",
                                           "Secondary fluid side volume=85.50=dm³",
                                           "Refrigerant reserve=-=dm³",
                                           "Dimensions (diameter x length)=508.0 x -=mm"};
        QTest::newRow("US") << kUs
                            << QStringList{"Refrigerant side volume=-=gal",
                                           "Secondary fluid side volume=22.59=gal",
                                           "Refrigerant reserve=-=gal",
                                           "Dimensions (diameter x length)=20.00 x -=in"};
    }
    void unsetVolumesAndLengthPrintADash() {
        QFETCH(int, system);
        QFETCH(QStringList, lines);
        useUnits(system);
        frame::tResultRecord rec = Record();
        rec.sngVolumeR = frame::kUnsetValue;
        rec.sngVolumeB = 85.5f;
        rec.sngReserveR = frame::kUnsetValue;
        rec.sngDEXT = 0.508f;
        rec.sngLength = frame::kUnsetValue;
        std::vector<SheetRow> rows = print::VolumeRows(true);
        rows.push_back(print::DimensionsRow());
        print::ReportDocument doc;
        QVERIFY(Write(doc, rec, dict_, rows));
        QCOMPARE(TableLines(doc), lines);
    }

    // RefConnectionInOutRows gives inlet and outlet a row each, where RefConnectionRow puts both
    // into one. The secondary-fluid texts are not set, so their row holds the bare separator: an
    // empty text stays empty and does not become a dash as an unset number does.
    void connectionsInAndOutAndEmpty() {
        frame::tResultRecord rec = Record();
        rec.tConn.sRefInText = "DN50";
        rec.tConn.sRefOutText = "DN32";
        std::vector<SheetRow> rows = print::RefConnectionInOutRows();
        rows.push_back(print::BrineConnectionRow(" - "));
        print::ReportDocument doc;
        QVERIFY(Write(doc, rec, dict_, rows));
        QCOMPARE(TableLines(doc),
                 (QStringList{"Refrigerant inlet connection=DN50", "Refrigerant outlet connection=DN32",
                              "Secondary fluid connections (in / out)= - "}));
    }

    // ---- the paragraphs under the table ----
    void versionNotes_data() {
        // The walks differ in how they treat repeated and combined codes. FirstW0045 goes text by
        // text, looks for W0045 before W0046 and stops at the first W0045. Any looks through the
        // texts for W0045 and then for W0046 and prints each at most once, so its order is fixed.
        // EachText goes text by text to the end and prints both codes of a text, W0045 first.
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<int>("walk");
        QTest::addColumn<QStringList>("codes");  // the notes printed, in order
        using W = print::VersionNoteWalk;
        const QStringList w46then45{"[W0046] a", "[W0031] b", "[W0045] c"};
        const QStringList w45then46{"[W0045] c", "[W0046] a"};
        // One text with two codes separates the walks: FirstW0045 finds W0045 and ends with a
        // single note, while the other two print both.
        const QStringList both{"[W0045][W0046] c"};
        const QStringList twice46{"[W0046] a", "[W0046] a again"};
        QTest::newRow("first: W0046 then W0045")
            << w46then45 << int(W::FirstW0045) << QStringList{"W0046", "W0045"};
        QTest::newRow("first: W0045 ends the walk")
            << w45then46 << int(W::FirstW0045) << QStringList{"W0045"};
        QTest::newRow("first: both in one text") << both << int(W::FirstW0045) << QStringList{"W0045"};
        QTest::newRow("first: W0046 in two texts")
            << twice46 << int(W::FirstW0045) << QStringList{"W0046", "W0046"};
        QTest::newRow("any: W0046 then W0045") << w46then45 << int(W::Any) << QStringList{"W0045", "W0046"};
        QTest::newRow("any: W0046 in two texts") << twice46 << int(W::Any) << QStringList{"W0046"};
        QTest::newRow("any: both in one text") << both << int(W::Any) << QStringList{"W0045", "W0046"};
        QTest::newRow("each text: W0046 then W0045")
            << w46then45 << int(W::EachText) << QStringList{"W0046", "W0045"};
        QTest::newRow("each text: both in one text")
            << both << int(W::EachText) << QStringList{"W0045", "W0046"};
        // W0031 is no version note, and "w0045" in small letters and without brackets does not
        // count as the code.
        QTest::newRow("none") << QStringList{"[W0031] b", "w0045"} << int(W::Any) << QStringList{};
    }
    void versionNotes() {
        QFETCH(QStringList, warnings);
        QFETCH(int, walk);
        QFETCH(QStringList, codes);
        frame::tResultRecord rec;
        // One entry per code, its parts joined by underscores and closed by a slash. W0046 stands
        // before W0045, so the order that the Any walk prints cannot come from this string.
        rec.sErrText = "W0046_-1E+35_-1E+35_0/W0045_-1E+35_-1E+35_0/W0031_30_35_1/";
        for (const QString& w : warnings) rec.sWarnings.push_back(w.toStdString());
        print::ReportDocument doc;
        doc.startDoc();
        print::PrintVersionNotes(doc, rec, print::WarningItems(rec), dict_,
                                 static_cast<print::VersionNoteWalk>(walk));
        QStringList printed;
        // A printed note starts with its code in square brackets, so the five characters after the
        // first one are the code.
        for (const QString& p : Paragraphs(doc)) printed << p.mid(1, 5);
        QCOMPARE(printed, codes);
        // The paragraph must consist of the code and the dictionary's text and nothing else; the
        // words of the warning itself, such as "a" or "c", are not printed.
        for (const QString& p : Paragraphs(doc))
            QCOMPARE(p, QString("[%1]%2").arg(p.mid(1, 5),
                                              QString::fromStdString(dict_.at(p.mid(1, 5).toStdString()))));
    }

    void recordWarnings_data() {
        // With status 0 the texts are translated code by code: the first text holds two customer
        // codes and gives two paragraphs, W0999 gives none, and the second W0031 is printed again,
        // as repeats are kept. With status 1 or 2 and a positive error code the texts go out word
        // for word, W0999 included. Status -1 with code 0 and status 2 with code -5 print nothing.
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("errCode");
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QStringList>("printed");  // codes of translated paragraphs, or verbatim texts
        const QStringList texts{"[W0031] low flow [W0037] low velocity", "[W0999] not for customers",
                                "[W0031] again"};
        QTest::newRow("customer codes in list order per text")
            << 0 << 500000 << texts << "" << QStringList{"W0031", "W0037", "W0031"};
        QTest::newRow("tagged") << 0 << 500000 << texts << "[HP] " << QStringList{"W0031", "W0037", "W0031"};
        // The line break stays inside the paragraph and does not split the text in two.
        QTest::newRow("error record verbatim")
            << 2 << 1000 << QStringList{"Error 1000\nfluid"} << "" << QStringList{"Error 1000\nfluid"};
        QTest::newRow("blocked, 500000, verbatim") << 1 << 500000 << texts << "[E] " << texts;
        QTest::newRow("nothing for customers") << -1 << 0 << texts << "" << QStringList{};
        QTest::newRow("negative error code") << 2 << -5 << QStringList{"Error -5"} << "" << QStringList{};
    }
    void recordWarnings() {
        QFETCH(int, status);
        QFETCH(int, errCode);
        QFETCH(QStringList, warnings);
        QFETCH(QString, tag);
        QFETCH(QStringList, printed);
        frame::tResultRecord rec;
        rec.iStatus = static_cast<int16_t>(status);
        rec.lngErrCode = errCode;
        rec.sErrText = "W0031_0.001_0.002_40/W0037_0.2_0.5_16/";
        for (const QString& w : warnings) rec.sWarnings.push_back(w.toStdString());
        print::ReportDocument doc;
        doc.startDoc();
        // The customer codes come from program state; translatedWarningValues passes a list of its
        // own.
        print::PrintRecordWarnings(doc, rec, print::WarningItems(rec), dict_, g.gsCondCustomerWarnings,
                                   tag.toStdString());
        const QStringList paragraphs = Paragraphs(doc);
        // Checked before the loop: QCOMPARE leaves the function when the counts differ, so the
        // loop cannot index past the end of paragraphs.
        QCOMPARE(paragraphs.size(), printed.size());
        for (int i = 0; i < printed.size(); ++i) {
            QVERIFY2(paragraphs[i].startsWith(tag), qPrintable(paragraphs[i]));
            const QString body = paragraphs[i].mid(tag.size());
            // A translated paragraph is checked only for its leading code, since the text after it
            // carries converted values; a verbatim text must match in full.
            if (status == 0)
                QVERIFY2(body.startsWith("[" + printed[i] + "]"), qPrintable(body));
            else
                QCOMPARE(body, printed[i]);
        }
    }

    // The values of a translated warning in the user's units: W0037 carries two velocities in m/s.
    void translatedWarningValues() {
        frame::tResultRecord rec;
        rec.iStatus = 0;
        // The W0031 entry stands first with zeros, so the values have to be found by code and not
        // by position. For W0037, 0.3048 m/s is 1 ft/s and 0.6096 m/s is 2 ft/s; the 16 after them
        // does not appear in the sentence.
        rec.sErrText = "W0031_0_0_0/W0037_0.3048_0.6096_16/";
        rec.sWarnings = {"[W0037] velocity"};
        useUnits(kUs);
        print::ReportDocument doc;
        doc.startDoc();
        print::PrintRecordWarnings(doc, rec, print::WarningItems(rec), dict_, {"W0037"}, "[E] ");
        // value(0) gives an empty string when nothing was printed, so the comparison fails and no
        // index runs past the list.
        QCOMPARE(
            Paragraphs(doc).value(0),
            QString(
                "[E] [W0037]The velocity in the tubes 1 ft/s is lower than the recommended minimum 2 ft/s"));
    }

    // The line needs both the internal-details flag and a non-empty options text, and the return
    // value tells whether it was written. Each condition is missing once while the other holds,
    // and after both tries the document must still have no paragraph.
    void optionsLine() {
        frame::tResultRecord rec;
        rec.sOptions = printtest::kOptionsText;
        print::ReportDocument doc;
        doc.startDoc();
        print::gboPrintInternalDetails = false;
        QVERIFY(!print::PrintOptionsLine(doc, rec));
        print::gboPrintInternalDetails = true;
        rec.sOptions.clear();
        QVERIFY(!print::PrintOptionsLine(doc, rec));
        QVERIFY(Paragraphs(doc).isEmpty());
        rec.sOptions = printtest::kOptionsText;
        QVERIFY(print::PrintOptionsLine(doc, rec));
        QCOMPARE(Paragraphs(doc), QStringList{printtest::kOptionsText});
        // The options paragraph is the last block written, so back() gives the font it was printed
        // in.
        QCOMPARE(doc.blocks().back().font.size, 8.0f);
        print::gboPrintInternalDetails = false;
    }
};

// Supplies main() and runs the private slots of the class. The .moc include after it is needed
// because a Q_OBJECT class defined in a .cpp file must have its generated code built together with
// that file.
QTEST_MAIN(SheetPiecesTest)
#include "sheet_pieces_test.moc"
