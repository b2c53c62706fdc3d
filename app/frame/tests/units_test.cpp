// Unit conversion on the shipped unit files and on small tables, and the number text of the
// display in "." and "," regional settings.
#include <QtTest>
#include <cmath>

#include "frame/number_format.h"
#include "frame/program_state.h"
#include "frame/quantity_codes.h"
#include "frame/startup.h"
#include "frame/unit_conversion.h"
#include "test_support.h"

using namespace frame;
using frametest::ScriptedSink;

namespace {

// Columns of g.gtUnitStrings after the shipped unit files are loaded. Column -1, beside them,
// holds the units the modules calculate in.
constexpr int16_t kSI = 0;
constexpr int16_t kMetric = 1;
constexpr int16_t kUS = 2;

// The reset drops whatever table an earlier test left, and the program folder is set before the
// unit systems are looked up in it. Callers create their ScriptedSink first, so a box shown while
// loading is recorded instead of blocking the run.
void LoadShippedUnits() {
    ResetProgramState();
    SetAppPath(PROGRAM_DIR);
    GetAvailableUnitSystems();
    SetStringsForUnits();
}

// A table of three columns -1, 0, 1 with the given temperature labels and pressure factors.
void SetSmallTable(const std::string& internal, const std::string& first, const std::string& second,
                   float pressure0 = 1, float pressure1 = 1) {
    ResetProgramState();
    // Gives the columns -1, 0 and 1. The cells not filled below, those of kCapacity for instance,
    // keep factor 0, which conversionEdges uses as its empty cell.
    g.gtUnitStrings.resize(1);
    g.gtUnitStrings.at(-1, kTemperature).sLabel = internal;
    g.gtUnitStrings.at(0, kTemperature).sLabel = first;
    g.gtUnitStrings.at(1, kTemperature).sLabel = second;
    g.gtUnitStrings.at(-1, kPressure) = {"Pa", 1, ""};
    // The label holds both a K and an F on purpose: a conversion that looked for temperature
    // letters in pressure labels would go wrong here.
    g.gtUnitStrings.at(0, kPressure) = {"KF", pressure0, ""};
    g.gtUnitStrings.at(1, kPressure) = {"kPa", pressure1, ""};
}

// The allowance scales with the larger magnitude, so against 0 only an exact 0 passes. Callers
// that expect values near zero need an absolute limit as well.
bool CloseTo(double a, double b, double relative) {
    return std::fabs(a - b) <= relative * std::max(std::fabs(a), std::fabs(b));
}

}  // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data supplies rows. The tests share the global program state g, so each one sets up the table
// or separator it needs.
class UnitsTest : public QObject {
    Q_OBJECT
  private slots:
    // Runs after every test and every data row, so that no unit table or decimal separator carries
    // over into the next one.
    void cleanup() { ResetProgramState(); }

    // Every quantity that has a factor goes from the modules' units to each system and back.
    void shippedRoundTrip() {
        ScriptedSink sink;
        LoadShippedUnits();
        // The loops below rely on exactly three systems, 0 to 2; a further unit file would
        // otherwise go untested without notice.
        QCOMPARE(g.gtUnitStrings.lastColumn(), 2);
        for (int16_t column = 0; column <= 2; ++column) {
            for (int16_t q = 0; q < kQuantityCount; ++q) {
                // Factor 0 marks a quantity the files leave empty. Temperature is converted by the
                // letter in its label and not by a factor, so it is tested whatever its factor is.
                if (g.gtUnitStrings.at(column, q).sngFactor == 0 && q != kTemperature) continue;
                for (float v : {-40.0f, 0.0185f, 1.0f, 273.15f, 123456.7f}) {
                    const float there = UnitCoversion(v, -1, column, q);
                    const float back = UnitCoversion(there, column, -1, q);
                    // The absolute limit is for temperatures near zero: 0.0185 C becomes 32.0333
                    // F, where neighbouring Singles lie about 4E-06 apart, so the way back can
                    // miss by about 1E-06. That is far more than 4E-07 of 0.0185.
                    QVERIFY2(
                        CloseTo(back, v, 4e-7) || std::fabs(back - v) < 1e-4,
                        qPrintable(
                            QString("q %1 column %2 value %3 back %4").arg(q).arg(column).arg(v).arg(back)));
                }
            }
        }
        // A conversion that failed would have shown a box, so an empty log proves that every pair
        // of units was known.
        QCOMPARE(sink.log.size(), size_t(0));
    }

    // The factors of the shipped files against the published conversion factors.
    void shippedFactorsArePublished_data() {
        // modulesPerUnit is the size of one unit of the column, expressed in the modules' unit: 1
        // bar is 1E5 Pa. The expected values are built from base definitions and not copied from
        // the unit files, so a wrong digit in a file shows up.
        QTest::addColumn<int>("quantity");
        QTest::addColumn<int>("column");
        QTest::addColumn<double>("modulesPerUnit");
        const double inch = 0.0254, foot = 0.3048, pound = 0.45359237, gravity = 9.80665;
        const double btu = 1055.05585262, kcal = 4186.8, usGallon = 3.785411784e-3;
        QTest::newRow("bar") << int(kPressure) << int(kSI) << 1e5;
        QTest::newRow("kgf/cm2") << int(kPressure) << int(kMetric) << gravity * 1e4;
        // Pound force over square inch: 0.45359237 * 9.80665 / 0.0254^2 = 6894.76 Pa.
        QTest::newRow("psi") << int(kPressure) << int(kUS) << pound * gravity / (inch * inch);
        QTest::newRow("kW") << int(kCapacity) << int(kSI) << 1000.0;
        QTest::newRow("kcal/h") << int(kCapacity) << int(kMetric) << kcal / 3600;
        QTest::newRow("Btu/h") << int(kCapacity) << int(kUS) << btu / 3600;
        QTest::newRow("m3/h") << int(kVolumeFlowRate) << int(kSI) << 1 / 3600.0;
        QTest::newRow("US gal/min") << int(kVolumeFlowRate) << int(kUS) << usGallon / 60;
        QTest::newRow("in") << int(kLength) << int(kUS) << inch;
        QTest::newRow("ft") << int(kQuantity14) << int(kUS) << foot;
        QTest::newRow("ft/s") << int(kVelocity) << int(kUS) << foot;
        QTest::newRow("ft2") << int(kSurface) << int(kUS) << foot * foot;
        QTest::newRow("lb/ft3") << int(kDensity) << int(kUS) << pound / (foot * foot * foot);
        QTest::newRow("kcal/(kg C)") << int(kSpecificHeat) << int(kMetric) << kcal;
        // A step of 1 F is only 1/1.8 of a step of 1 C, so a quantity per degree F grows by 1.8:
        // 1055.05585262 / 0.45359237 * 1.8 = 4186.8, the same size as 1 kcal/(kg C).
        QTest::newRow("Btu/(lb F)") << int(kSpecificHeat) << int(kUS) << btu / pound * 1.8;
        QTest::newRow("Btu/lb") << int(kSpecificEnthalpy) << int(kUS) << btu / pound;
        QTest::newRow("cP") << int(kDynamicViscosity) << int(kMetric) << 1e-3;
        QTest::newRow("lb/(ft h)") << int(kDynamicViscosity) << int(kUS) << pound / foot / 3600;
        QTest::newRow("lb/h") << int(kMassFlowRate) << int(kUS) << pound / 3600;
        QTest::newRow("Btu/(h ft2 F)")
            << int(kHeatTransferCoefficient) << int(kUS) << btu / 3600 / (foot * foot) * 1.8;
        // The reciprocal of the heat transfer coefficient above, so 1.8 divides here: 3600 *
        // 0.09290304 / 1.8 / 1055.05585 = 0.17611.
        QTest::newRow("h ft2 F/Btu") << int(kFoulingFactor) << int(kUS) << 3600 * foot * foot / 1.8 / btu;
        QTest::newRow("mH2O") << int(kPressureDrop) << int(kMetric) << gravity * 1000;
        QTest::newRow("ftH2O") << int(kQuantity36) << int(kUS) << gravity * 1000 * foot;
        QTest::newRow("US gal") << int(kRefrigerantVolume) << int(kUS) << usGallon;
        // A difference has no zero point, so only the factor counts and the 32 of the Fahrenheit
        // scale must stay out.
        QTest::newRow("F difference") << int(kTemperatureDifference) << int(kUS) << 1 / 1.8;
    }
    void shippedFactorsArePublished() {
        QFETCH(int, quantity);
        QFETCH(int, column);
        QFETCH(double, modulesPerUnit);
        ScriptedSink sink;
        LoadShippedUnits();
        // Converting 1 from the column to the modules' units yields the factor itself, to be
        // compared with the expected one.
        const float one =
            UnitCoversion(1.0f, static_cast<int16_t>(column), -1, static_cast<int16_t>(quantity));
        // The limit of 1E-06 leaves room for the rounding of a Single, about 6E-08 of the value,
        // and still catches a wrong sixth digit.
        QVERIFY2(CloseTo(one, modulesPerUnit, 1e-6), qPrintable(QString::number(one, 'g', 9)));
    }

    void shippedTemperatures() {
        ScriptedSink sink;
        LoadShippedUnits();
        // 20 * 1.8 + 32 = 68.
        QCOMPARE(UnitCoversion(20.0f, -1, kUS, kTemperature), 68.0f);
        QVERIFY(CloseTo(UnitCoversion(68.0f, kUS, kSI, kTemperature), 20.0f, 1e-6));
        // Without the offset: 5 * 1.8 = 9, where a temperature of 5 C would give 41.
        QVERIFY(CloseTo(UnitCoversion(5.0f, -1, kUS, kTemperatureDifference), 9.0f, 1e-6));
        // The two scales meet at -40, so a wrong sign or a wrong order of factor and offset shows
        // at once.
        QVERIFY(CloseTo(UnitCoversion(-40.0f, kSI, kUS, kTemperature), -40.0f, 1e-6));
        // Celsius to Celsius is no conversion: 0 stays 0, never a rounding residue shown "-0.00".
        QCOMPARE(UnitCoversion(0.0f, -1, kSI, kTemperature), 0.0f);
        // A negative zero compares equal to 0.0f, so the check above cannot see it; the displayed
        // text is compared too.
        QCOMPARE(FormatNumber(UnitCoversion(0.0f, -1, kSI, kTemperature), "0.00"), std::string("0.00"));
        QCOMPARE(UnitCoversion(35.0f, kSI, -1, kTemperature), 35.0f);
    }

    void conversionEdges() {
        ScriptedSink sink;
        // Raised to 1 when a temperature label is not known. The test puts it back to 0 itself
        // before each group that checks it.
        int16_t flag = 0;
        // The pressure factors turn 1.5 of column 0 into 1.5 * 100000 / 1000 = 150 of column 1.
        SetSmallTable("°C", "K", "°F", 100000, 1000);
        // 20 + 273.15 = 293.15, chosen by the K in the label of column 0.
        QCOMPARE(UnitCoversion(20.0f, -1, 0, kTemperature, flag), 293.15f);
        QVERIFY(CloseTo(UnitCoversion(293.15f, 0, -1, kTemperature, flag), 20.0f, 1e-6));
        QCOMPARE(UnitCoversion(20.0f, -1, 1, kTemperature, flag), 68.0f);
        // Pressure labels are never read for letters; factors: the product first.
        QCOMPARE(UnitCoversion(1.5f, 0, 1, kPressure, flag), 150.0f);
        QCOMPARE(flag, int16_t(0));
        QCOMPARE(sink.log.size(), size_t(0));

        // The unset marker stays unset in every column, without a message.
        for (int16_t q : {int16_t(kTemperature), int16_t(kPressure), int16_t(kCapacity)})
            for (int16_t to : {-1, 0, 1, 7}) QCOMPARE(UnitCoversion(-1E35f, -1, to, q, flag), kUnsetValue);
        // The marker is recognised by a limit and not by equality: -6E34 already counts as unset
        // and comes back as kUnsetValue, not scaled by the factors.
        QCOMPARE(UnitCoversion(-6E34f, 0, 1, kPressure, flag), kUnsetValue);
        QCOMPARE(sink.log.size(), size_t(0));

        // A temperature label without C, K or F.
        SetSmallTable("°C", "deg", "°F");
        QCOMPARE(UnitCoversion(20.0f, -1, 0, kTemperature, flag), kUnsetValue);
        QCOMPARE(flag, int16_t(1));
        QCOMPARE(sink.boxes().back().text,
                 QString("Temperature conversion: quantity 1 not known!\r\nROUTINE: UnitCoversion"));
        QCOMPARE(sink.boxes().back().title, QString("Warning!"));
        QCOMPARE(sink.boxes().back().icon, BoxIcon::Information);
        flag = 0;
        // The unknown label is now on the source side, which must fail in the same way as on the
        // target side.
        QCOMPARE(UnitCoversion(20.0f, 0, 1, kTemperature, flag), kUnsetValue);
        QCOMPARE(flag, int16_t(1));

        // Empty cell (factor 0), column and quantity outside the table, overflow: 0 and the message.
        flag = 0;
        // The six failing calls from here on must add one box each; the count is checked at the
        // end.
        const size_t before = sink.boxes().size();
        QCOMPARE(UnitCoversion(5.0f, -1, 0, kCapacity, flag), 0.0f);
        QCOMPARE(sink.boxes().back().text,
                 QString("Error in units conversion - quantity 41\r\nROUTINE: UnitCoversion"));
        // The empty cell is the source this time, so the failure does not depend on dividing by
        // its factor 0.
        QCOMPARE(UnitCoversion(5.0f, 0, -1, kCapacity, flag), 0.0f);
        QCOMPARE(UnitCoversion(5.0f, -1, 2, kPressure, flag), 0.0f);
        QCOMPARE(UnitCoversion(5.0f, -1, 0, 47, flag), 0.0f);
        // Temperature fails like the other quantities when the column does not exist: 0 is
        // returned, not the unset value of an unknown label.
        QCOMPARE(UnitCoversion(20.0f, -1, 3, kTemperature, flag), 0.0f);
        SetSmallTable("°C", "K", "°F", 1E30f, 1E-10f);
        // 1E20 * 1E30 = 1E50 is past the largest Single, about 3.4E38.
        QCOMPARE(UnitCoversion(1E20f, 0, 1, kPressure, flag), 0.0f);
        QCOMPARE(sink.boxes().size(), before + 6);
        // These failures report by box only; the flag belongs to unknown temperature labels.
        QCOMPARE(flag, int16_t(0));
    }

    void automaticPattern_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        for (QString sep : {".", ","}) {
            // Expected texts are written with a point and changed to the row's separator here. The
            // pattern keeps its point in both settings. The separator is also added to the row
            // name, which keeps the names distinct.
            auto row = [&](const char* name, double v, const char* p, QString e) {
                QTest::newRow(qPrintable(QString(name) + " " + sep))
                    << sep << v << QString(p) << e.replace('.', sep);
            };
            // An empty pattern lets the size of the number choose the decimals: none for 2000, one
            // for 250.2, two for 25.5 and 2.5, three for 0.5. Very small and very large numbers go
            // to exponent form.
            row("2000", 2000, "", "2000");
            row("250.2", 250.2, "", "250.2");
            row("25.5", 25.5, "", "25.50");
            row("2.5", 2.5, "", "2.50");
            row("0.5", 0.5, "", "0.500");
            // Zero is the exception among the small numbers: it stays in fixed form while 0.05
            // goes to exponent form.
            row("0", 0, "", "0.000");
            row("0.05", 0.05, "", "5.00E-02");
            row("-0.5", -0.5, "", "-0.500");
            // 250.25 lies exactly halfway between 250.2 and 250.3 and rounds away from zero.
            row("-250.25", -250.25, "", "-250.3");
            row("1.2e7", 1.2e7, "", "1.20E+07");
            // A given pattern is kept whatever the size, so 0.05 does not switch to exponent form
            // here.
            row("fixed pattern small", 0.05, "0.0", "0.1");
            row("fixed pattern large", 12345.67, "0.0", "12345.7");
            // Formatting does not treat the unset marker specially; it is written like any other
            // number.
            row("unset", -1E35, "", "-1.00E+35");
        }
    }
    void automaticPattern() {
        QFETCH(QString, separator);
        QFETCH(double, value);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        ScriptedSink sink;
        // FormatNumber reads the separator from the program state, so it has to be set before the
        // call.
        g.gsDecimalSeparator = separator.toStdString();
        QCOMPARE(QString::fromStdString(FormatNumber(static_cast<float>(value), pattern.toStdString())),
                 expected);
        QCOMPARE(sink.log.size(), size_t(0));
    }

    // Two numbers a text compares: different numbers that their pattern shows alike get the fewest
    // more decimals that tell them apart, "-0.0" and "0.0" included; equal numbers and numbers
    // already apart keep the pattern.
    void textsApart_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<float>("value");
        QTest::addColumn<float>("other");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        for (QString sep : {".", ","}) {
            auto row = [&](const char* name, float v, float o, const char* p, QString a, QString b) {
                QTest::newRow(qPrintable(QString(name) + " " + sep))
                    << sep << v << o << QString(p) << a.replace('.', sep) << b.replace('.', sep);
            };
            // Two decimals show both as 0.40 and three show both as 0.400; four are the fewest
            // that separate them.
            row("0.3996 and 0.4", 0.3996f, 0.4f, "0.00", "0.3996", "0.4000");
            row("-0.04 and 0", -0.04f, 0, "0.0", "-0.04", "0.00");
            // 0.0 and 32.0 differ already, so no decimal is added, and the number rounded to zero
            // is written without its minus sign.
            row("-0.04 and 32", -0.04f, 32, "0.0", "0.0", "32.0");
            row("equal, shown as zero", -0.04f, -0.04f, "0.0", "0.0", "0.0");
            row("-20.04 and -20", -20.04f, -20, "0.0", "-20.04", "-20.00");
            row("4.995 shown 5.00", 4.995f, 5, "0.00", "4.995", "5.000");
            row("equal", 5, 5, "0.00", "5.00", "5.00");
            row("apart", 4.9f, 5, "0.00", "4.90", "5.00");
            // The automatic pattern gives three decimals, 0.520 for both, so one more is added.
            row("automatic pattern", 0.52049f, 0.5201f, "", "0.5205", "0.5201");
            // Two Singles whose own seven digits are one (10.269 and 10.26900, -0.004 twice, 1E-05
            // twice) are written from their exact values: 10.269000053 and 10.268997192 F,
            // -0.00400000019 and -0.00399999972 C, 9.99999975E-06 and 1.00000007E-05 (shown 9.9999997E-06
            // and 1.0000001E-05); the same
            // Single twice keeps the pattern.
            row("neighbours of one seven-digit text", 10.2690001f, 10.2689972f, "0.00", "10.269000",
                "10.268997");
            // Nine decimals still round both to 0.004000000; the tenth tells them apart.
            row("neighbours below 1E-03", -0.0040000002f, -0.0039999997f, "0.00", "-0.0040000002",
                "-0.0039999997");
            // nextafter gives the very next Single, the closest pair there can be at this size. In
            // exponent form the added decimals go to the mantissa.
            row("neighbours in exponent form", 1e-5f, std::nextafter(1e-5f, 1.0f), "", "9.9999997E-06",
                "1.0000001E-05");
            row("one Single twice", 10.2690001f, 10.2690001f, "0.00", "10.27", "10.27");
            // The largest Single is about 3.402823E+38, so the pair checks that adding decimals
            // still works at the top of the range.
            row("near the largest Single", 3.402723E+38f, 3.402724E+38f, "0.00E+00", "3.402723E+38",
                "3.402724E+38");
        }
    }
    void textsApart() {
        QFETCH(QString, separator);
        QFETCH(float, value);
        QFETCH(float, other);
        QFETCH(QString, pattern);
        QFETCH(QString, first);
        QFETCH(QString, second);
        ScriptedSink sink;
        g.gsDecimalSeparator = separator.toStdString();
        const auto texts = TextsApart(value, other, pattern.toStdString());
        QCOMPARE(QString::fromStdString(texts[0]), first);
        QCOMPARE(QString::fromStdString(texts[1]), second);
    }

    void formatFailures() {
        ScriptedSink sink;
        g.gsDecimalSeparator.assign(1, ',');
        // The text is read with the regional separator, and 12.5 then gets the two decimals of the
        // automatic pattern.
        QCOMPARE(FormatNumber(std::string("12,5"), ""), std::string("12,50"));
        // Text that is no number gives an empty result and one error box, with no exception
        // reaching the caller.
        QCOMPARE(FormatNumber(std::string("abc"), "0.00"), std::string());
        QCOMPARE(sink.boxes().size(), size_t(1));
        QCOMPARE(sink.boxes()[0].title, QString("ERROR"));
        QCOMPARE(sink.boxes()[0].icon, BoxIcon::Critical);
        // Only the start and the end of the text are fixed; what stands between them is left open.
        QVERIFY(sink.boxes()[0].text.startsWith("13 - Type mismatch\r\nvIn=abc ; sFormat=0.00"));
        QVERIFY(sink.boxes()[0].text.endsWith("ROUTINE: FormatNumber"));
    }

    void leadingZeros() {
        QCOMPARE(CountLeadingZeros("005"), int16_t(2));
        QCOMPARE(CountLeadingZeros("5"), int16_t(0));
        // A text of nothing but zeros counts as having no leading ones, unlike 005, where a digit
        // follows them.
        QCOMPARE(CountLeadingZeros("000"), int16_t(0));
        QCOMPARE(CountLeadingZeros(""), int16_t(0));
    }
};

// The test class is declared in this source file, so the moc output for its Q_OBJECT has to be
// included here, after the class.
QTEST_MAIN(UnitsTest)
#include "units_test.moc"
