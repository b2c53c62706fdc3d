// The value texts the evaporator-family sheets share: freezing point, surface and coefficient
// referred to the outer tube surface, and the two Model cells; in the program's own unit tables,
// expected texts written by hand from the conversion factors and the display patterns.
#include <QtTest>

#include "basic/run_error.h"
#include "frame/program_state.h"
#include "frame/startup.h"
#include "frame/unit_conversion.h"
#include "print/evaporator_rows.h"
#include "test_support.h"

using frame::g;
using frametest::ScriptedSink;

namespace {

// Marks a result slot or operand that holds no value. The rows below use it where a text has to be
// left out, replaced by a dash, or taken from another source.
constexpr float kUnset = frame::kUnsetValue;
constexpr int kSI = 0;
// The number is the position in the list of unit systems named below, so 1 would select
// Metric-technical, which no row here uses.
constexpr int kUS = 2;

// The program folder's unit systems (SI, Metric-technical, US) and units table.
void LoadProgramUnits(int system) {
    g.gsAppPath = PROGRAM_DIR;
    frame::GetAvailableUnitSystems();
    frame::SetStringsForUnits();
    // Written last, so the requested system stands whatever the two loading calls leave in the
    // global state.
    g.giUnitSystem = static_cast<int16_t>(system);
}

// 221 slots give valid indexes 0 to 220, all unset. A test fills in just the slots its case needs,
// so a text that reads a further slot meets the unset marker and not a plausible zero.
frame::tResultRecord Record() {
    frame::tResultRecord r;
    r.sngResults.assign(221, kUnset);
    return r;
}

// Turns a raised run-time error into its number so that it can be compared; 0 means that f
// returned normally. An exception not derived from std::exception passes through and fails the
// test.
int32_t RaisedNumber(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception&) {
        // Read inside the handler, while the exception is still the current one.
        return basic::currentErrorInfo().number;
    }
    return 0;
}

}  // namespace

// Qt Test pairs a slot with the slot of the same name plus "_data" and runs it once per row. The
// tests share the global program state, so each one loads the units or sets the products version
// it depends on, fills a result record and compares the finished text exactly.
class EvaporatorRowsTest : public QObject {
    Q_OBJECT
  private slots:
    // Runs before every test function and again before every data row, so the unit system and
    // products version of one row can't reach the next.
    void init() { frame::ResetProgramState(); }
    void cleanup() { frame::ResetProgramState(); }

    // The value comes from userPoint if userFluid is set, otherwise from the result slot. The rows
    // pin the limit from both sides: -300 gives no text, -299.9 does. The source not in use often
    // holds a usable number, so reading the wrong one shows up.
    void freezingPoint_data() {
        QTest::addColumn<bool>("userFluid");
        QTest::addColumn<float>("userPoint");
        QTest::addColumn<int>("slot");
        QTest::addColumn<float>("slotValue");
        QTest::addColumn<int>("system");
        QTest::addColumn<QString>("expected");  // "" no row
        // SI shows degrees C with "0.00"; US degrees F (C x 1.8 + 32) with "0.00".
        QTest::newRow("user, empty entry") << true << -1000.0f << 70 << 0.0f << kSI << "";
        QTest::newRow("user at -300") << true << -300.0f << 70 << 0.0f << kSI << "";
        QTest::newRow("user at -299.9") << true << -299.9f << 70 << kUnset << kSI << "-299.90";
        QTest::newRow("user at -5, SI") << true << -5.0f << 70 << kUnset << kSI << "-5.00";
        QTest::newRow("user at 0, US") << true << 0.0f << 70 << kUnset << kUS << "32.00";
        // The limit applies to the value in degrees C, before conversion: -299.9 x 1.8 + 32 =
        // -507.82 is printed although the figure shown lies far below -300.
        QTest::newRow("user at -299.9, US") << true << -299.9f << 70 << kUnset << kUS << "-507.82";
        QTest::newRow("user fluid never falls back") << true << -1000.0f << 70 << -12.5f << kSI << "";
        QTest::newRow("listed, slot unset") << false << 0.0f << 70 << kUnset << kSI << "";
        QTest::newRow("listed, slot -300") << false << 0.0f << 70 << -300.0f << kSI << "";
        QTest::newRow("listed, slot -299.9") << false << 5.0f << 70 << -299.9f << kSI << "-299.90";
        QTest::newRow("listed, -12.5 in US") << false << 5.0f << 70 << -12.5f << kUS << "9.50";
        // The slot is the caller's choice; here 66 is filled and 70 stays unset, so a fixed slot
        // number would give an empty text.
        QTest::newRow("listed, slot of the sheet") << false << 0.0f << 66 << -10.0f << kSI << "-10.00";
    }
    void freezingPoint() {
        QFETCH(bool, userFluid);
        QFETCH(float, userPoint);
        QFETCH(int, slot);
        QFETCH(float, slotValue);
        QFETCH(int, system);
        QFETCH(QString, expected);
        LoadProgramUnits(system);
        frame::tResultRecord r = Record();
        r.tOtherFluid.boOK = userFluid;
        r.tOtherFluid.sngFPoint = userPoint;
        r.sngResults[static_cast<size_t>(slot)] = slotValue;
        QCOMPARE(QString::fromStdString(print::FreezingPointText(r, slot)), expected);
    }

    void freezingPointOfShortResultsRaisesSubscript() {
        LoadProgramUnits(kSI);
        frame::tResultRecord r;
        // Indexes 0 to 49 exist, so slot 70 lies outside the results and has to raise an error
        // instead of counting as unset.
        r.sngResults.assign(50, 0.0f);
        QCOMPARE(RaisedNumber([&] { print::FreezingPointText(r, 70); }), basic::err::Subscript);
        r.tOtherFluid.boOK = true;  // the user's point needs no slot
        QCOMPARE(RaisedNumber([&] { print::FreezingPointText(r, 70); }), 0);
    }

    // Area and coefficient are scaled by inverse ratios, 0.1 / 0.08 = 1.25 and 0.08 / 0.1 = 0.8,
    // so their product stays the same: 2.4 x 1200 = 3 x 960 = 2880. Swapping the two ratios would
    // give 1.92 m2 and 1500 W/(m2 K).
    void outerSurfaceAndCoefficient_data() {
        QTest::addColumn<int>("system");
        QTest::addColumn<QString>("surface");
        QTest::addColumn<QString>("coefficient");
        // Area 2.4 m2 inside, SextM 0.1 and SintM 0.08 m2/m: 2.4 x 1.25 = 3 m2 outside;
        // K 1200 W/(m2 K) inside: 1200 x 0.8 = 960 W/(m2 K) outside.
        // SI: "0.00" from 1 to 100, "0.0" from 100 to 1000 (automatic patterns).
        QTest::newRow("SI") << kSI << "3.00"
                            << "960.0";
        // US: 3 / 0.09290304 = 32.2917 ft2; 960 / 5.678263 = 169.066 Btu/(h ft2 F).
        QTest::newRow("US") << kUS << "32.29"
                            << "169.1";
    }
    void outerSurfaceAndCoefficient() {
        QFETCH(int, system);
        QFETCH(QString, surface);
        QFETCH(QString, coefficient);
        LoadProgramUnits(system);
        frame::tResultRecord r = Record();
        r.sngResults[7] = 2.4f;
        r.sngResults[124] = 1200.0f;
        // Slot 159 holds SextM and slot 171 SintM, both per metre of tube.
        r.sngResults[159] = 0.1f;
        r.sngResults[171] = 0.08f;
        QCOMPARE(QString::fromStdString(print::OuterSurfaceText(r, 7)), surface);
        QCOMPARE(QString::fromStdString(print::OuterCoefficientText(r, 124)), coefficient);
    }

    // Each of the three operands is unset in turn while the other two stay valid; one missing
    // operand is enough for the dash. A missing freezing point gives an empty text instead.
    void scaledValueWithUnsetOperandPrintsDash() {
        LoadProgramUnits(kSI);
        for (int unsetSlot : {7, 159, 171}) {
            frame::tResultRecord r = Record();
            r.sngResults[7] = 2.4f;
            r.sngResults[159] = 0.1f;
            r.sngResults[171] = 0.08f;
            r.sngResults[static_cast<size_t>(unsetSlot)] = kUnset;
            QCOMPARE(print::OuterSurfaceText(r, 7), std::string("-"));
        }
    }

    // Zero is a real value and not the unset marker, so it leads to the division error and not to
    // a dash. The divisor differs: slot 171 for the surface, slot 159 for the coefficient.
    void scaledValueWithZeroDivisorRaises() {
        LoadProgramUnits(kSI);
        frame::tResultRecord r = Record();
        r.sngResults[7] = 2.4f;
        r.sngResults[65] = 900.0f;
        r.sngResults[159] = 0.1f;
        r.sngResults[171] = 0.0f;
        QCOMPARE(RaisedNumber([&] { print::OuterSurfaceText(r, 7); }), basic::err::DivisionByZero);
        // Restored so that slot 159 is the only zero in the second call.
        r.sngResults[171] = 0.08f;
        r.sngResults[159] = 0.0f;
        QCOMPARE(RaisedNumber([&] { print::OuterCoefficientText(r, 65); }), basic::err::DivisionByZero);
    }

    // The text is built from the model with its "_" replaced, the ASME approval in brackets for
    // products version 1, the configuration, and the passes when they are set and differ from 2.
    // The last column counts the message boxes expected on the way.
    void legacyDesignation_data() {
        QTest::addColumn<int>("productsVersion");
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("circuits");
        QTest::addColumn<QString>("configuration");
        QTest::addColumn<QString>("asme");
        QTest::addColumn<float>("passes");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("mismatches");
        // "EV_ 120": the "_" is S, D, T, Q for circuits 1 to 4 (YS: the digit).
        QTest::newRow("two passes") << 0 << "EVX"
                                    << "2"
                                    << "STD"
                                    << "NA" << 2.0f << "EVD 120 / STD" << 0;
        QTest::newRow("unset passes") << 0 << "EVX"
                                      << "1"
                                      << "LT"
                                      << "NA" << kUnset << "EVS 120 / LT" << 0;
        // The comparison with 2 uses the unrounded value, the text the rounded one: 2.4 differs
        // from 2 and so adds the suffix, which then reads "2 P REF".
        QTest::newRow("2.4 passes") << 0 << "EVX"
                                    << "1"
                                    << "STD"
                                    << "NA" << 2.4f << "EVS 120 / STD / 2 P REF" << 0;
        QTest::newRow("four passes") << 0 << "EVX"
                                     << "4"
                                     << "STD"
                                     << "NA" << 4.0f << "EVQ 120 / STD / 4 P REF" << 0;
        // An empty circuit text counts as one circuit and gives "S" without a message. The
        // separator stays when the configuration is empty, so the expected text ends in a blank.
        QTest::newRow("no configuration") << 0 << "EVX"
                                          << ""
                                          << ""
                                          << "NA" << 2.0f << "EVS 120 / " << 0;
        QTest::newRow("series YS") << 0 << "YS"
                                   << "3"
                                   << "STD"
                                   << "NA" << 2.0f << "EV3 120 / STD" << 0;
        // The "_" in the approval text takes the same circuit letter as the model: two circuits
        // turn "U_-12" into "UD-12".
        QTest::newRow("ASME approved") << 1 << "EVX"
                                       << "2"
                                       << "STD"
                                       << "U_-12" << 4.0f << "EVD 120 (UD-12) / STD / 4 P REF" << 0;
        QTest::newRow("ASME not applicable") << 1 << "EVX"
                                             << "2"
                                             << "STD"
                                             << "NA" << 2.0f << "EVD 120 / STD" << 0;
        QTest::newRow("CE ignores the ASME text") << 0 << "EVX"
                                                  << "2"
                                                  << "STD"
                                                  << "U_-12" << 2.0f << "EVD 120 / STD" << 0;
        QTest::newRow("circuits no number") << 0 << "EVX"
                                            << "x"
                                            << "STD"
                                            << "NA" << 2.0f << "EV_ 120 / STD" << 1;
        // The circuit text is converted once for the model and once for the approval, so the bad
        // "x" is reported twice and both "_" remain.
        QTest::newRow("circuits no number, ASME") << 1 << "EVX"
                                                  << "x"
                                                  << "STD"
                                                  << "U_-12" << 2.0f << "EV_ 120 (U_-12) / STD" << 2;
    }
    void legacyDesignation() {
        QFETCH(int, productsVersion);
        QFETCH(QString, series);
        QFETCH(QString, circuits);
        QFETCH(QString, configuration);
        QFETCH(QString, asme);
        QFETCH(float, passes);
        QFETCH(QString, expected);
        QFETCH(int, mismatches);
        // Has to exist before the designation is built, because the message boxes raised there are
        // collected in it and counted below.
        ScriptedSink sink;
        LoadProgramUnits(kSI);
        g.giProductsVersion = static_cast<int16_t>(productsVersion);
        frame::tResultRecord r = Record();
        r.sSeries = series.toStdString();
        r.sModel = "EV_ 120";
        r.sNC = circuits.toStdString();
        r.sConfiguration = configuration.toStdString();
        r.sASME = asme.toStdString();
        r.sngResults[149] = passes;
        QCOMPARE(QString::fromStdString(print::LegacyEvapDesignation("GenerateDoc_Evap", r)), expected);
        QCOMPARE(sink.boxes().size(), size_t(mismatches));
        for (const frame::BoxRequest& box : sink.boxes()) {
            QVERIFY(box.text.startsWith("Attention: type mismatch"));
            // The routine name passed by the caller ends the message, which ties the report to the
            // sheet being printed.
            QVERIFY(box.text.endsWith("ROUTINE: GenerateDoc_Evap"));
            QCOMPARE(box.title, QString("Warning!"));
        }
    }

    void legacyDesignationOfShortResultsRaisesSubscript() {
        frame::tResultRecord r;
        r.sSeries = "EVX";
        r.sModel = "EV 120";
        // 149 entries end at index 148, so slot 149, the passes, is the first one missing.
        r.sngResults.assign(149, 0.0f);
        QCOMPARE(RaisedNumber([&] { print::LegacyEvapDesignation("GenerateDoc_Evap", r); }),
                 basic::err::Subscript);
    }

    void currentDesignationBuiltTwiceIsTheSame() {
        // "EV_ 120" of a series other than YS/YR: base "EVS 120", "P" for R290 sets the marker
        // "S", version "HP" as option: "EVS 120PS-HP - R290".
        frame::tResultRecord r = Record();
        r.sSeries = "EVX";
        r.sModel = "EV_ 120";
        r.sNC = "1";
        r.sRefrigerant = "R290";
        r.sBrine = "Water";
        r.sVersion = "HP";
        r.sConfiguration = "STD";
        r.sASME = "NA";
        r.sngResults[149] = 2;
        // The first call also writes the marker "S" into the record. The second call starts from
        // that changed record and must not add the marker again.
        const std::string first = print::EvapModelDesignation("GenerateDoc_Evap", r, "");
        QCOMPARE(first, std::string("EVS 120PS-HP - R290"));
        QCOMPARE(r.sStdMarker, std::string("S"));
        QCOMPARE(print::EvapModelDesignation("GenerateDoc_Evap", r, ""), first);
        // Approved ASME model: the approval and the configuration follow the designation.
        g.giProductsVersion = 1;
        // The "_" becomes "S" for one circuit, as in the model. With products version 0 above,
        // neither approval nor configuration was part of the text.
        r.sASME = "U-1_";
        QCOMPARE(print::EvapModelDesignation("GenerateDoc_Evap", r, ""),
                 std::string("EVS 120PS-HP - R290 (U-1S) / STD"));
        // A circuit text that is no number fails the designation itself.
        r.sNC = "x";
        // Unlike the legacy designation, which reports the mismatch in a box and carries on with
        // the "_", this one lets the error reach the caller.
        QCOMPARE(RaisedNumber([&] { print::EvapModelDesignation("GenerateDoc_Evap", r, ""); }),
                 basic::err::TypeMismatch);
    }
};

// Supplies main() for the class. The generated moc source has to be included after it because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(EvaporatorRowsTest)
#include "evaporator_rows_test.moc"
