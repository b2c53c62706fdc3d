// Warning texts with the real product database (Get_Message) in two unit systems and two
// regional settings, the stop decision of a module call, the list routines, the job-file stamp
// and the product rules with the real fluid groups (GetPEDFluid1).
#include <QtTest>
#include <cmath>
#include <limits>
#include <memory>

#include "basic/run_error.h"
#include "calc/fluid_selection.h"
#include "calc/refrigerant_signs.h"
#include "calc/shown_limit.h"
#include "calc/slot_domain.h"
#include "database/product_database.h"
#include "frame/job_stamp.h"
#include "frame/product_rules.h"
#include "frame/program_state.h"
#include "frame/startup.h"
#include "frame/warning_texts.h"
#include "negative_signs.h"
#include "test_support.h"

using namespace frame;
using frametest::ScriptedSink;
using frametest::TempProgram;

namespace {

// The shipped units and a copy of the real CE product database as gdbProducts.
void OpenProgram(const TempProgram& program, int16_t unitSystem, const std::string& separator) {
    ResetProgramState();
    SetAppPath(PROGRAM_DIR);
    GetAvailableUnitSystems();
    SetStringsForUnits();
    g.giUnitSystem = unitSystem;
    g.gsDecimalSeparator = separator;
    auto db = std::make_shared<ProductDatabase>();
    const DbError err = db->open(QString::fromStdString(program.file("data/stgen.db")));
    QVERIFY2(!err.failed(), qPrintable(err.description));
    g.gdbProducts = db;
}

// The item (one, with its "/") read in SI, metric-technical and US: its two values never read
// alike.
void CheckShownApartInEverySystem(std::string list) {
    list.pop_back();
    const std::vector<std::string> fields = SplitText(list, '_');
    for (int16_t units = 0; units <= 2; ++units) {
        g.giUnitSystem = units;
        const std::string text = FillMessageValues("%V|%V", fields);
        const size_t bar = text.find('|');
        QVERIFY2(text.substr(7, bar - 7) != text.substr(bar + 1),
                 (list + ": " + text + " in system " + std::to_string(units)).c_str());
    }
    g.giUnitSystem = 0;
}

}  // namespace

class MessagesTest : public QObject {
    Q_OBJECT
  private:
    TempProgram program_;

    // The row's one item (unitSystem, item, expected) read in its unit system: the text expected,
    // no box.
    void OneItemReadsAsExpected() {
        QFETCH(int, unitSystem);
        QFETCH(QString, item);
        QFETCH(QString, expected);
        ScriptedSink sink;
        OpenProgram(program_, static_cast<int16_t>(unitSystem), ".");
        std::string list = item.toStdString() + "/";
        std::vector<std::string> texts;
        GetMessage(list, texts);
        QCOMPARE(texts.size(), size_t(1));
        QCOMPARE(QString::fromStdString(texts[0]), expected);
        QCOMPARE(sink.log.size(), size_t(0));
    }

  private slots:
    void initTestCase() {
        if (!frametest::DatabasesBuilt()) QFAIL("the product databases are not built");
        QVERIFY(program_.copyDatabases());
    }
    void cleanup() { ResetProgramState(); }

    void messageTexts_data() {
        QTest::addColumn<int>("unitSystem");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("velocity");
        QTest::addColumn<QString>("temperatures");
        QTest::newRow("SI .") << 0 << "."
                              << "0.4 m/s is below the recommended minimum 0.5 m/s."
                              << "35 °C does not stay above the secondary-fluid outlet temperature 30 °C.";
        QTest::newRow("US ,") << 2 << ","
                              << "1,31 ft/s is below the recommended minimum 1,64 ft/s."
                              << "95 °F does not stay above the secondary-fluid outlet temperature 86 °F.";
        QTest::newRow("US .") << 2 << "."
                              << "1.31 ft/s is below the recommended minimum 1.64 ft/s."
                              << "95 °F does not stay above the secondary-fluid outlet temperature 86 °F.";
    }
    void messageTexts() {
        QFETCH(int, unitSystem);
        QFETCH(QString, separator);
        QFETCH(QString, velocity);
        QFETCH(QString, temperatures);
        ScriptedSink sink;
        OpenProgram(program_, static_cast<int16_t>(unitSystem), separator.toStdString());
        // Values as the modules write them: "." whatever the regional settings.
        std::string list = "W0037_0.4_0.5_16/W0543_35_30_1/W0045_-1E+35_-1E+35_18/";
        std::vector<std::string> texts{"stale"};
        GetMessage(list, texts);
        QCOMPARE(list, std::string("W0037_0.4_0.5_16/W0543_35_30_1/W0045_-1E+35_-1E+35_18"));
        QCOMPARE(texts.size(), size_t(3));
        QCOMPARE(QString::fromStdString(texts[0]), "[W0037]Secondary-fluid velocity " + velocity);
        QCOMPARE(QString::fromStdString(texts[1]),
                 "[W0543]Co-current flow: the refrigerant temperature " + temperatures);
        QCOMPARE(texts[2], std::string("[W0045]High Pressure version needed."));
        QCOMPARE(sink.log.size(), size_t(0));
    }

    // Every text of the message table filled as a window fills it, with values of every quantity:
    // in SI each "%V" is filled; in US units no text shows a unit of another system, which only
    // its fixed words could bring (a fixed limit must be named, not written in SI beside a
    // converted value).
    void everyTextInBothSystems() {
        ScriptedSink sink;
        OpenProgram(program_, 0, ".");
        DbError err;
        RecordSet rows = fetchAll(g.gdbProducts->connection(), "SELECT CODE FROM Messages", {}, err);
        QVERIFY2(!err.failed(), qPrintable(err.description));
        std::vector<std::string> codes;
        for (err = rows.moveFirst(); !err.failed() && !rows.eof(); err = rows.moveNext())
            codes.push_back(rows.text("CODE", err).toStdString());
        QVERIFY(codes.size() > 200);

        // The unit labels of the other systems (and of the modules) that US units never show.
        constexpr int kUs = 2;
        QStringList foreignUnits;
        for (int kind = 0; kind < kQuantityCount; ++kind)
            for (int column : {-1, 0, 1}) {
                const QString label = QString::fromStdString(g.gtUnitStrings.at(column, kind).sLabel);
                bool usedInUs = false;
                for (int k = 0; k < kQuantityCount; ++k)
                    usedInUs = usedInUs || QString::fromStdString(g.gtUnitStrings.at(kUs, k).sLabel) == label;
                if (!usedInUs && !foreignUnits.contains(label)) foreignUnits << label;
            }
        for (const char* unit : {"K", "°C", "kW", "kPa", "m/s"}) QVERIFY(foreignUnits.contains(unit));

        QStringList alternatives;
        for (const QString& unit : foreignUnits) alternatives << QRegularExpression::escape(unit);
        const QRegularExpression unitWord("(^|[\\s(])(" + alternatives.join('|') + ")($|[\\s.,;:)])");
        const MessageTextCache textsReadOnce;
        for (int unitSystem : {0, kUs}) {
            g.giUnitSystem = static_cast<int16_t>(unitSystem);
            for (int kind = 0; kind < kQuantityCount; ++kind) {
                std::string list;
                for (const std::string& code : codes) list += code + "_2_1_" + std::to_string(kind) + "/";
                std::vector<std::string> texts;
                GetMessage(list, texts);
                QCOMPARE(texts.size(), codes.size());
                for (size_t i = 0; i < texts.size(); ++i) {
                    const QString text = QString::fromStdString(texts[i]);
                    const QString where = QString("%1 kind %2: %3").arg(unitSystem).arg(kind).arg(text);
                    QVERIFY2(text.size() > 9 && !text.contains("%V"), qPrintable(where));
                    if (unitSystem != kUs) continue;
                    const QRegularExpressionMatch unit = unitWord.match(text);
                    QVERIFY2(!unit.hasMatch(), qPrintable(where + " shows " + unit.captured(2)));
                }
            }
        }
        QCOMPARE(sink.log.size(), size_t(0));
    }

    // A slot outside its domain: the item names the slot, its value and both ends of its range, each
    // number converted with its unit label in every unit system (100.01 °C = 212.018 °F, -40 °C =
    // -40 °F, 100 °C = 212 °F); a value one Single step above its end reads apart from it.
    void outsideDomainInEverySystem() {
        ScriptedSink sink;
        OpenProgram(program_, 0, ".");
        const calc::SlotDomain temperature{
            4, -40, 100, calc::End::Closed, calc::End::Closed, calc::kind::kTemperature};
        const calc::SlotDomain flow{2, 0, 5, calc::End::Open, calc::End::Open, calc::kind::kNumber};
        const calc::SlotDomain count{43, 1};
        struct Row {
            int16_t units;
            calc::SlotDomain domain;
            float value;
            std::string expected;
        };
        const Row rows[] = {
            {0, temperature, 100.01f,
             "[W5594]Input slot 4 holds 100.01 °C, outside its range: at least -40 °C and at most 100 °C."},
            {1, temperature, 100.01f,
             "[W5594]Input slot 4 holds 100.01 °C, outside its range: at least -40 °C and at most 100 °C."},
            {2, temperature, 100.01f,
             "[W5594]Input slot 4 holds 212.02 °F, outside its range: at least -40 °F and at most 212 °F."},
            {2, temperature, -41,
             "[W5594]Input slot 4 holds -41.8 °F, outside its range: at least -40 °F and at most 212 °F."},
            // A pure number carries the label "-" as every item of its kind.
            {0, flow, 0, "[W5594]Input slot 2 holds 0 -, outside its range: above 0 - and below 5 -."},
            {2, flow, 5, "[W5594]Input slot 2 holds 5 -, outside its range: above 0 - and below 5 -."},
            {2, count, 0,
             "[W5594]Input slot 43 holds 0 -, outside its range: at least 1 - and at most 3.4E+38 -."},
        };
        for (const Row& row : rows) {
            g.giUnitSystem = row.units;
            std::string list = calc::OutsideDomainItem(row.domain, row.value);
            std::vector<std::string> texts;
            GetMessage(list, texts);
            QCOMPARE(texts.size(), size_t(1));
            QCOMPARE(QString::fromStdString(texts[0]), QString::fromStdString(row.expected));
        }
        // One Single step above the top: the value and the end it lies beyond read apart.
        for (int16_t units = 0; units <= 2; ++units) {
            g.giUnitSystem = units;
            std::string list = calc::OutsideDomainItem(temperature, std::nextafter(100.0f, 200.0f));
            std::vector<std::string> texts;
            GetMessage(list, texts);
            const std::string top = units == 2 ? "212 °F." : "100 °C.";
            const size_t holds = texts[0].find("holds ") + 6;
            const std::string value = texts[0].substr(holds, texts[0].find(',', holds) - holds);
            QVERIFY2(value + "." != top && texts[0].ends_with("at most " + top), texts[0].c_str());
        }
        // An item without the range's fields shows them unset.
        QCOMPARE(FillMessageValues("Input slot %S holds %V, outside its range: %S %V and %S %V.",
                                   {"W5594", "2", "1", "18"}),
                 std::string("[W5594]Input slot - holds 2 -, outside its range: - 1 - and - -."));
        QCOMPARE(sink.log.size(), size_t(0));
    }

    // A side of the fluid library without a fluid: the item a method blocks with names the side, in
    // every unit system alike.
    void sideWithoutFluid() {
        struct NoFluid : fluxen::PhysPropGlobalSetting {
            void SetPhysPropFluid(int16_t, int32_t, float) override {}
            bool PhysPropFluidSelected(int16_t) const override { return false; }
            void SetPhysPropWorkingDrive(const std::string&) override {}
            void SetPhysPropWorkingFolder(const std::string&) override {}
        } library;
        ScriptedSink sink;
        for (int16_t units : {int16_t{0}, int16_t{2}})
            for (int16_t side : {int16_t{1}, int16_t{2}}) {
                OpenProgram(program_, units, ".");
                int32_t lngErr = 0;
                std::string list;
                QVERIFY(calc::BlockWithoutFluid(&library, side, lngErr, list));
                std::vector<std::string> texts;
                GetMessage(list, texts);
                QCOMPARE(texts.size(), size_t(1));
                QCOMPARE(QString::fromStdString(texts[0]),
                         QString("[W5595]No fluid is selected on side %1 of the fluid-property library: its "
                                 "selection was refused or never made.")
                             .arg(side == 1 ? "1 (the shell side)" : "2 (the tube side)"));
            }
        QCOMPARE(sink.log.size(), size_t(0));
    }

    // A code without text second of three: no warning is lost, one box names the failure.
    void missingCode() {
        ScriptedSink sink;
        OpenProgram(program_, 0, ".");
        std::string list = "W0037_0.4_0.5_16/W9999_1_2_18/W0010_0_0_18";
        std::vector<std::string> texts;
        GetMessage(list, texts);
        QCOMPARE(texts.size(), size_t(3));
        QCOMPARE(texts[1], std::string("[W9999]"));
        QCOMPARE(texts[2], std::string("[W0010]The fin-efficiency iteration did not converge; the result of "
                                       "the last pass is used."));
        QCOMPARE(sink.boxes().size(), size_t(1));
        QVERIFY(sink.boxes()[0].text.startsWith("Error 3021\r\n"));
        QVERIFY(sink.boxes()[0].text.endsWith("ROUTINE: GetMessage"));
        QCOMPARE(sink.boxes()[0].icon, BoxIcon::Information);

        // Fields that cannot be filled keep the text as stored.
        list = "W0017_abc_2_22/W0017_1";
        GetMessage(list, texts);
        QCOMPARE(texts, (std::vector<std::string>{"[W0017]Fouling factor %V is below the minimum %V.",
                                                  "[W0017]Fouling factor %V is below the minimum %V."}));
        QCOMPARE(sink.boxes().size(), size_t(2));
        QVERIFY(sink.boxes()[1].text.startsWith("Error 13\r\n"));

        list = "";
        GetMessage(list, texts);
        QCOMPARE(texts, std::vector<std::string>{""});
    }

    void checkCalcError() {
        ScriptedSink sink;
        OpenProgram(program_, 0, ".");
        std::string message = "W0010_0_0_18/";
        QCOMPARE(CheckCalcError(0, message, true), false);
        QCOMPARE(sink.log.size(), size_t(0));

        message = "R134a: temperature above the critical one";
        QCOMPARE(CheckCalcError(1000, message, true), true);
        QCOMPARE(sink.boxes().back().text,
                 QString("Error 1000\r\nR134a: temperature above the critical one\r\n"));
        QCOMPARE(sink.boxes().back().icon, BoxIcon::Critical);
        QCOMPARE(sink.boxes().back().title, QString("Warning!"));

        message = "W0037_0.4_0.5_16/W0010_0_0_18/W0045_0_0_18/";
        QCOMPARE(CheckCalcError(500000, message, true), true);
        QCOMPARE(message, std::string("W0037_0.4_0.5_16/W0010_0_0_18/W0045_0_0_18"));
        const QString prompt = sink.boxes().back().text;
        QCOMPARE(prompt.count("\r\n"), 3);
        QVERIFY(prompt.startsWith("[W0037]Secondary-fluid velocity 0.4 m/s"));
        QVERIFY(prompt.endsWith("[W0045]High Pressure version needed.\r\n"));

        // Silent: no query, nothing changed.
        g.gdbProducts.reset();
        message = "W0037_0.4_0.5_16/";
        const size_t boxes = sink.boxes().size();
        QCOMPARE(CheckCalcError(500000, message, false), true);
        QCOMPARE(message, std::string("W0037_0.4_0.5_16/"));
        QCOMPARE(sink.boxes().size(), boxes);
    }

    // A flow the modules judge above its maximum (the one rule: their 32-bit texts apart) is shown
    // apart from it in every unit system, however few steps above: from 1 to 20 float steps above
    // maxima in m³/h and gpm, and pressures a few steps above a limit in Pa, the item's two values
    // never read alike.
    void valuesJudgedApartAreShownApart() {
        ScriptedSink sink;
        OpenProgram(program_, 0, ".");
        struct Limit {
            float limit;
            int kind;
            bool fixed2;
        };
        const Limit limits[] = {{1.0f / 3600, 40, false},      {100.0001f / 3600, 40, false},
                                {121.5914f / 3600, 40, false}, {11.78811f * 0.0000630902f, 40, false},
                                {2000000.0f, 17, true},        {0.6f, 16, true}};
        int raised = 0;
        for (const Limit& l : limits) {
            float value = l.limit;
            for (int step = 1; step <= 20; ++step) {
                value = std::nextafter(value, 1e30f);
                const calc::WarningValue v =
                    l.fixed2 ? calc::Fixed2(static_cast<double>(value)) : calc::WarningValue(value);
                const calc::WarningValue m =
                    l.fixed2 ? calc::Fixed2(static_cast<double>(l.limit)) : calc::WarningValue(l.limit);
                int32_t lngErr = 0;
                std::string list;
                if (!calc::BlockBeyond(value > l.limit, lngErr, list, "W5550", v, m, l.kind)) continue;
                ++raised;
                CheckShownApartInEverySystem(list);
                if (QTest::currentTestFailed()) return;
            }
        }
        QVERIFY(raised > 60);
    }

    // A superheat or a subcooling below 0, however little, is refused by the modules' one sign
    // check; the message text shows it negative in every unit system, never "0.00" or "-0.00" for a
    // value the module refused as below 0.
    void refusedSignsShownNegative() {
        ScriptedSink sink;
        const struct {
            bool (*check)(double, int32_t&, std::string&);
            const char* text;  // of the message table, up to the value
        } signs[] = {{calc::BlockNegativeSuperheat, "[W5010]Superheat -"},
                     {calc::BlockNegativeSubcooling, "[W5562]Subcooling -"}};
        for (int16_t units = 0; units <= 2; ++units) {
            OpenProgram(program_, units, ".");
            for (const auto& sign : signs)
                for (const auto& n : sign_cases::kNegatives) {
                    int32_t lngErr = 0;
                    std::string list;
                    QVERIFY(sign.check(n.value, lngErr, list));
                    std::vector<std::string> texts;
                    GetMessage(list, texts);
                    QCOMPARE(texts.size(), size_t(1));
                    const QString text = QString::fromStdString(texts[0]);
                    const QString context = text + " in system " + QString::number(units);
                    QVERIFY2(text.startsWith(sign.text), qPrintable(context));
                    QVERIFY2(text.endsWith(" is negative."), qPrintable(context));
                    const QString number =
                        text.mid(static_cast<int>(std::string(sign.text).size()) - 1).section(' ', 0, 0);
                    bool read = false;
                    QVERIFY2(number.toDouble(&read) < 0 && read, qPrintable(context));
                }
        }
        QCOMPARE(sink.log.size(), size_t(0));
    }

    // Values the window's reader cannot convert as Singles: a module writes a NaN or an infinite
    // value as the runtime's text ("1.#QNAN", "1.#INF", "-1.#INF"), which the item shows as written
    // with its unit; a Fixed2 value beyond a Single (1E39 m/s) and a Single whose conversion lies
    // beyond one (3E38 m/s) are converted at double precision by the unit table's factor, the foot
    // kept as the Single 0.30480000376701355 m: 1E39 m/s is 3.28083985446533E39 ft/s and 3E38 m/s
    // 9.84251956339598E38 ft/s (15 digits); one far below the unset marker (-1E40) is unset, "-".  Every item
    // gets its text, no box, in SI and in US units.
    void valuesNoSingleHoldsAreShown_data() {
        QTest::addColumn<int>("unitSystem");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("expected");
        const QString temperature =
            "[W0543]Co-current flow: the refrigerant temperature %1 does not stay "
            "above the secondary-fluid outlet temperature %2.";
        const QString velocity = "[W0037]Secondary-fluid velocity %1 is below the recommended minimum %2.";
        const std::string beyondSingle =
            calc::AddWarning("", "W0037", calc::Fixed2(1e39), calc::Fixed2(0.5), 16);
        const QString fixed2 = QString::fromStdString(beyondSingle.substr(0, beyondSingle.size() - 1));
        QTest::newRow("NaN SI") << 0 << "W0543_1.#QNAN_30_1" << temperature.arg("1.#QNAN °C", "30 °C");
        QTest::newRow("NaN US") << 2 << "W0543_1.#QNAN_30_1" << temperature.arg("1.#QNAN °F", "86 °F");
        QTest::newRow("+inf SI") << 0 << "W0543_35_1.#INF_1" << temperature.arg("35 °C", "1.#INF °C");
        QTest::newRow("+inf US") << 2 << "W0543_35_1.#INF_1" << temperature.arg("95 °F", "1.#INF °F");
        QTest::newRow("-inf SI") << 0 << "W0543_-1.#INF_30_1" << temperature.arg("-1.#INF °C", "30 °C");
        QTest::newRow("-inf US") << 2 << "W0543_-1.#INF_30_1" << temperature.arg("-1.#INF °F", "86 °F");
        QTest::newRow("both NaN") << 0 << "W0543_1.#QNAN_-1.#IND_1"
                                  << temperature.arg("1.#QNAN °C", "-1.#IND °C");
        QTest::newRow("Fixed2 beyond a Single SI")
            << 0 << fixed2 << velocity.arg("1000000000000000000000000000000000000000 m/s", "0.5 m/s");
        QTest::newRow("Fixed2 beyond a Single US")
            << 2 << fixed2 << velocity.arg("3280839854465330000000000000000000000000 ft/s", "1.64 ft/s");
        QTest::newRow("converted beyond a Single US")
            << 2 << "W0037_3E+38_0.5_16"
            << velocity.arg("984251956339598000000000000000000000000 ft/s", "1.64 ft/s");
        QTest::newRow("far below the unset marker")
            << 0 << "W0037_-1E+40_0.5_16" << velocity.arg("-", "0.5 m/s");
    }
    void valuesNoSingleHoldsAreShown() {
        QFETCH(int, unitSystem);
        QFETCH(QString, item);
        QFETCH(QString, expected);
        ScriptedSink sink;
        OpenProgram(program_, static_cast<int16_t>(unitSystem), ".");
        // Second of three: the items around it keep their texts as well.
        std::string list = "W0010_0_0_18/" + item.toStdString() + "/W0045_-1E+35_-1E+35_18/";
        std::vector<std::string> texts;
        GetMessage(list, texts);
        QCOMPARE(texts.size(), size_t(3));
        QCOMPARE(QString::fromStdString(texts[1]), expected);
        QCOMPARE(texts[2], std::string("[W0045]High Pressure version needed."));
        QCOMPARE(sink.log.size(), size_t(0));
    }

    // Texts that name the state their rule found, in SI, metric-technical and US: a desuperheater's
    // gas entering at or below its dew temperature; a liquid entering the valve with more heat than
    // the saturated vapour at the dew pressure (5.5 C is 41.9 F, 155 C is 311 F); the superheating
    // zone's inlet beyond the tables; and the liquid below its bubble point, as before (2 C is 35.6
    // F, -3.01 C 26.582 F, shown with two decimals).
    void statesFoundAreNamed_data() {
        QTest::addColumn<int>("unitSystem");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("expected");
        const QString hotLiquid =
            "[W5588]The dew temperature %1 that the required capacity needs leaves the liquid entering the "
            "valve at %2 with more heat than the saturated vapour holds: the refrigerant has no inlet "
            "quality.";
        const QString coldLiquid =
            "[W5581]The dew temperature %1 that the required capacity needs leaves the liquid entering the "
            "valve at %2 below its bubble point: the refrigerant has no inlet quality.";
        const char* const systems[] = {"SI", "metric-technical", "US"};
        for (int units = 0; units <= 2; ++units) {
            const bool us = units == 2;
            QTest::newRow(qPrintable(QString("gas inlet at its dew, %1").arg(systems[units])))
                << units << "W5600_39.99_40_1"
                << "[W5600]The refrigerant at the inlet is not superheated vapour.";
            QTest::newRow(qPrintable(QString("balanced gas outlet below its dew, %1").arg(systems[units])))
                << units << "W5610_-1E+35_-1E+35_18"
                << "[W5610]The refrigerant at the outlet is not superheated vapour.";
            QTest::newRow(qPrintable(QString("liquid hotter than the vapour, %1").arg(systems[units])))
                << units << "W5588_5.5_155_1"
                << hotLiquid.arg(us ? "41.9 °F" : "5.5 °C", us ? "311 °F" : "155 °C");
            QTest::newRow(qPrintable(QString("liquid below its bubble point, %1").arg(systems[units])))
                << units << "W5581_2_-3.01_1"
                << coldLiquid.arg(us ? "35.6 °F" : "2 °C", us ? "26.58 °F" : "-3.01 °C");
            QTest::newRow(qPrintable(QString("superheating zone's inlet, %1").arg(systems[units])))
                << units << "W5589_-1E+35_-1E+35_18"
                << "[W5589]The refrigerant pressure drop in the tubes of this model puts the inlet of the "
                   "superheating zone beyond the refrigerant's property tables.";
        }
    }
    void statesFoundAreNamed() { OneItemReadsAsExpected(); }

    // Neighbouring Singles as the modules write them apart (up to nine digits): the item shows what
    // the module wrote, converted, apart, and never raises.  -0.0039999997 and -0.0040000002 C are
    // 31.99280000054 and 31.99279999964 F exactly (F = 32 + 1.8 C), apart at nine decimals;
    // 101.06200 and 101.06197 C (R134a condensing a step above its critical temperature as folquin
    // writes it) are 213.9116 and 213.911546 F; two numbers near the largest Single in exponent form
    // (3.402723E+38 and 3.402724E+38) are written with the mantissa digits that tell them apart, the
    // text 3.403E+38 on the way there no longer read as a Single.
    void neighboursTheModulesWriteAreShownApart_data() {
        QTest::addColumn<int>("unitSystem");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("expected");
        const QString critical =
            "[W5830]Condensing temperature %1 is at or above the critical temperature %2.";
        const QString velocity = "[W0037]Secondary-fluid velocity %1 is below the recommended minimum %2.";
        for (int units : {0, 1})
            QTest::newRow(qPrintable(QString("below 1E-03, system %1").arg(units)))
                << units << "W5830_-0.0039999997_-0.0040000002_1"
                << critical.arg("-0.0039999997 °C", "-0.0040000002 °C");
        QTest::newRow("below 1E-03 US")
            << 2 << "W5830_-0.0039999997_-0.0040000002_1" << critical.arg("31.992800001 °F", "31.9928 °F");
        QTest::newRow("R134a critical SI")
            << 0 << "W5830_101.06200_101.06197_1" << critical.arg("101.062 °C", "101.06197 °C");
        QTest::newRow("R134a critical US")
            << 2 << "W5830_101.06200_101.06197_1" << critical.arg("213.9116 °F", "213.9115 °F");
        for (int units : {0, 2})
            QTest::newRow(qPrintable(QString("near the largest Single, system %1").arg(units)))
                << units << "W0037_3.402723E+38_3.402724E+38_18"
                << velocity.arg("3.402723E+38 -", "3.402724E+38 -");
    }
    void neighboursTheModulesWriteAreShownApart() { OneItemReadsAsExpected(); }

    // Every two neighbouring Singles of every magnitude, from 1E-30 to the largest, as the modules
    // write them (the general text, up to nine digits), of a temperature, a difference, a velocity, a
    // pressure and a plain number: read without a box and shown apart in every unit system.  Aside:
    // a negative value at or below the unset marker (-1E+35, shown "-"), and a temperature of
    // 1E-30 C, which is 32 F in every floating-point number.
    void everyNeighbourPairIsShownApart() {
        ScriptedSink sink;
        OpenProgram(program_, 0, ".");
        int pairs = 0;
        for (float value :
             {1e-30f, 3.3e-7f, 0.0040000002f, 0.39999998f, 7.0000005f, 101.062004f, 4059276.5f, 1.2345678e20f,
              3.402723e38f, std::nextafter(std::numeric_limits<float>::max(), 0.0f)})
            for (float sign : {1.0f, -1.0f})
                for (int kind : {0, 1, 16, 17, 18}) {
                    if ((sign < 0 && value >= 1e35f) || (kind == 1 && value < 1e-20f)) continue;
                    const float a = sign * value, b = std::nextafter(a, 0.0f);
                    CheckShownApartInEverySystem(calc::AddWarning("", "W0037", a, b, kind));
                    if (QTest::currentTestFailed()) return;
                    ++pairs;
                }
        QCOMPARE(pairs, 10 * 2 * 5 - 2 * 5 - 2);
        QCOMPARE(sink.log.size(), size_t(0));
    }

    void fillAndTranslate() {
        ScriptedSink sink;
        OpenProgram(program_, 0, ".");
        const std::vector<std::string> fields{"W0539", "5", "8", "0"};
        QCOMPARE(FillMessageValues("Superheat %V too high", fields),
                 std::string("[W0539]Superheat 5 K too high"));
        QCOMPARE(FillMessageValues("No  values   here", fields), std::string("[W0539]No values  here"));
        QCOMPARE(FillMessageValues("a  %V  b", fields), std::string("[W0539]a 5 K b"));
        // A value the module leaves unset (-1E35) is "-", as the data sheets print it, in every
        // unit system; the set value beside it is converted as ever.
        const std::vector<std::string> dropOnly{"W0600", "1.96", "-1E+35", "0"};
        QCOMPARE(FillMessageValues("Drop %V limit %V", dropOnly), std::string("[W0600]Drop 1.96 K limit -"));
        g.giUnitSystem = 2;
        QCOMPARE(FillMessageValues("Drop %V limit %V", dropOnly), std::string("[W0600]Drop 3.53 °F limit -"));
        QCOMPARE(FillMessageValues("%V %V", {"W0036", "-1E+35", "-1E+35", "18"}), std::string("[W0036]- -"));
        g.giUnitSystem = 0;

        // Two different values that the display pattern ("0.00" m/s, °C) rounds alike get the
        // decimals that tell them apart; values shown apart keep the pattern.
        const char* velocityText = "Velocity %V is below the recommended minimum %V.";
        QCOMPARE(FillMessageValues(velocityText, {"W0037", "0.3996", "0.4", "16"}),
                 std::string("[W0037]Velocity 0.3996 m/s is below the recommended minimum 0.4 m/s."));
        QCOMPARE(FillMessageValues(velocityText, {"W0037", "0.396", "0.4", "16"}),
                 std::string("[W0037]Velocity 0.396 m/s is below the recommended minimum 0.4 m/s."));
        QCOMPARE(FillMessageValues(velocityText, {"W0037", "0.35", "0.4", "16"}),
                 std::string("[W0037]Velocity 0.35 m/s is below the recommended minimum 0.4 m/s."));
        QCOMPARE(FillMessageValues("Dew %V is above %V", {"W5029", "66.3614", "66.3608", "1"}),
                 std::string("[W5029]Dew 66.3614 °C is above 66.3608 °C"));
        QCOMPARE(FillMessageValues("Drop %V limit %V", {"W0600", "1.96", "-1E+35", "0"}),
                 std::string("[W0600]Drop 1.96 K limit -"));
        // The automatic pattern of a row without one (kg/s, "0.000" below 1) widens the same way.
        QCOMPARE(FillMessageValues("Flow %V below %V", {"W0001", "0.52049", "0.5201", "6"}),
                 std::string("[W0001]Flow 0.5205 kg/s below 0.5201 kg/s"));
        // In US units the converted values are told apart (0.3996 and 0.4 m/s in ft/s).
        g.giUnitSystem = 2;
        QCOMPARE(FillMessageValues(velocityText, {"W0037", "0.3996", "0.4", "16"}),
                 std::string("[W0037]Velocity 1.311 ft/s is below the recommended minimum 1.312 ft/s."));
        // 0.3977 m/s (1.3048 ft/s) against 0.4 m/s (1.3123 ft/s), as the modules write the pair
        // their two decimals show alike: converted from the value itself, shown apart in ft/s.
        QCOMPARE(FillMessageValues(velocityText, {"W0037", "0.3977", "0.4000", "16"}),
                 std::string("[W0037]Velocity 1.3 ft/s is below the recommended minimum 1.31 ft/s."));
        g.giUnitSystem = 0;

        const TranslationDictionary dictionary{{"W0539", "Surriscaldamento %V oltre %V"}};
        const std::vector<std::string> items{"W0010_0_0_18", "W0539_5_8_0"};
        QCOMPARE(GetTranslatedMessage(items, dictionary, "W0539"),
                 std::string("[W0539]Surriscaldamento 5 K oltre 8 K"));
        QCOMPARE(GetTranslatedMessage(items, dictionary, "W0010"), std::string("[W0010]"));
        QCOMPARE(GetTranslatedMessage({"W0539_x_8_0"}, dictionary, "W0539"), std::string());
        QCOMPARE(sink.boxes().size(), size_t(1));
        QVERIFY(sink.boxes()[0].text.startsWith("Error: 13\r\n"));
        QVERIFY(sink.boxes()[0].text.endsWith("ROUTINE: GetTranslatedMessage"));
    }

    void listRoutines_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("find");  // empty: RemoveDuplicateItems
        QTest::addColumn<QString>("expected");
        QTest::newRow("first two equal") << "W0010_1_2_0/w0010_1_2_0/W0031_0_0_18/"
                                         << ""
                                         << "W0010_1_2_0/W0031_0_0_18";
        QTest::newRow("one item") << "W0010_1_2_0/"
                                  << ""
                                  << "W0010_1_2_0";
        QTest::newRow("slash alone") << "/"
                                     << ""
                                     << "";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
        QTest::newRow("contains") << "W0045_0_0_18/W0010_0_0_18"
                                  << "W0045"
                                  << "W0010_0_0_18/";
        QTest::newRow("absent") << "W0010_0_0_18"
                                << "W0045"
                                << "W0010_0_0_18";
        QTest::newRow("absent with slash") << "W0010_0_0_18/"
                                           << "W0045"
                                           << "W0010_0_0_18/";
        QTest::newRow("only") << "W0045_0_0_18/"
                              << "W0045"
                              << "";
        QTest::newRow("last") << "W0010_0_0_18/W0045_0_0_18"
                              << "W0045"
                              << "W0010_0_0_18/";
        QTest::newRow("every one") << "W0045_0_0_18/W0045_1_2_18/"
                                   << "W0045"
                                   << "";
    }
    void listRoutines() {
        QFETCH(QString, list);
        QFETCH(QString, find);
        QFETCH(QString, expected);
        std::string edited = list.toStdString();
        if (find.isEmpty())
            RemoveDuplicateItems(edited);
        else
            RemoveItemsContaining(edited, find.toStdString());
        QCOMPARE(QString::fromStdString(edited), expected);
    }

    void jobFileStamp() {
        ScriptedSink sink;
        TempProgram folder;
        ResetProgramState();
        SetAppPath(folder.path());
        g.gtPgmInfo.sPgmName = "Arvento";
        folder.write("data/version.dat", "4.0.1;June 2026\r\n4.0.2;December 2026\r\n");
        QCOMPARE(BadImportedFile("ARVENTO/4.0.2/December 2026"), false);
        QCOMPARE(BadImportedFile("Arvento/4.0.1/December 2026"), false);  // from two lines
        QCOMPARE(BadImportedFile("Arvento/4.0.2/december 2026"), true);
        QCOMPARE(BadImportedFile("Arvento/4.0.3/June 2026"), true);
        QCOMPARE(BadImportedFile("Other/4.0.2/December 2026"), true);
        QCOMPARE(sink.log.size(), size_t(0));
        QCOMPARE(BadImportedFile("Arvento/4.0.2"), false);
        QCOMPARE(sink.boxes().back().text,
                 QString("Error 9\r\nSubscript out of range\r\nROUTINE: BadImportedFile"));
        folder.write("data/version.dat", "4.0.2\r\n");
        QCOMPARE(BadImportedFile("Other/4.0.2/December 2026"), false);
        folder.remove("data/version.dat");
        QCOMPARE(BadImportedFile("Other/1/2"), false);
        QVERIFY(sink.boxes().back().text.startsWith("Error 53\r\n"));
        QCOMPARE(sink.boxes().size(), size_t(3));
    }

    void pedCategory_data() {
        QTest::addColumn<float>("fluid");
        QTest::addColumn<double>("pressure");
        QTest::addColumn<QString>("category");
        // Volume 10 l: PS * V from the pressure; R717 (48) is group 1, R134a (5) group 2.
        QTest::newRow("1: 25") << 48.0f << 2.5 << "PedExempt";
        QTest::newRow("1: 26") << 48.0f << 2.6 << "I";
        QTest::newRow("1: 50") << 48.0f << 5.0 << "I";
        QTest::newRow("1: 51") << 48.0f << 5.1 << "II";
        QTest::newRow("1: 1000") << 48.0f << 100.0 << "III";
        QTest::newRow("1: 1001") << 48.0f << 100.1 << "IV";
        QTest::newRow("2: 50") << 5.0f << 5.0 << "PedExempt";
        QTest::newRow("2: 51") << 5.0f << 5.1 << "I";
        QTest::newRow("2: 1000") << 5.0f << 100.0 << "II";
        QTest::newRow("2: 3000") << 5.0f << 300.0 << "III";
        QTest::newRow("2: 3001") << 5.0f << 300.1 << "IV";
    }
    void pedCategory() {
        QFETCH(float, fluid);
        QFETCH(double, pressure);
        QFETCH(QString, category);
        ScriptedSink sink;
        OpenProgram(program_, 0, ".");
        QCOMPARE(QString::fromStdString(GetPEDcategory(10, fluid, pressure, 1)), category);
        QCOMPARE(sink.log.size(), size_t(0));
    }

    void pedCategoryEdges() {
        ScriptedSink sink;
        ResetProgramState();  // no database: a query would fail
        QCOMPARE(GetPEDcategory(1, 48, 1000, 1), std::string("PedExempt"));
        QCOMPARE(GetPEDcategory(20, 48, 1000, 20), std::string("PedExempt"));
        QCOMPARE(sink.log.size(), size_t(0));
        QCOMPARE(GetPEDcategory(20, 48, 10, 0), std::string());
        QCOMPARE(GetPEDcategory(20, 48, 10, 1), std::string());
        QCOMPARE(sink.boxes().size(), size_t(2));
        QVERIFY(sink.boxes()[0].text.startsWith("Err 11\r\n"));
        QVERIFY(sink.boxes()[0].text.endsWith("ROUTINE: GetPEDcategory"));
    }

    void tubeMaterialAndModelName() {
        QCOMPARE(IsTubeMaterialAllowed("cu/ni", 48), false);
        QCOMPARE(IsTubeMaterialAllowed("CUNI", 48), true);
        QCOMPARE(IsTubeMaterialAllowed("CU", 5138), false);
        QCOMPARE(IsTubeMaterialAllowed("CU", 49), true);
        QCOMPARE(IsTubeMaterialAllowed("Steel", 48), true);
        QCOMPARE(ResolveModelName("YS", "YS 40_", "2"), std::string("YS 402"));
        QCOMPARE(ResolveModelName("EF", "EF_ 40_", "3"), std::string("EFT 40T"));
        QCOMPARE(ResolveModelName("EF", "EF 40_", ""), std::string("EF 40S"));
        QCOMPARE(ResolveModelName("YS", "YS 40_", ""), std::string("YS 401"));
        QCOMPARE(ResolveModelName("EF", "EF 40_", "5"), std::string("EF 40"));
        QCOMPARE(ResolveModelName("ys", "YS 40_", "4"), std::string("YS 40Q"));
        bool raised = false;
        try {
            ResolveModelName("EF", "EF 40_", "two");
        } catch (const basic::RunError& e) {
            raised = e.number() == basic::err::TypeMismatch;
        }
        QVERIFY(raised);
    }

    void fouling() {
        ScriptedSink sink;
        g.gsDecimalSeparator.assign(1, ',');
        float out = -1;
        QCOMPARE(CheckFoulingFactorTemp(3, "65", 0.43f, 60, 0.000043f, 0.000065f, out), false);
        QCOMPARE(out, -1.0f);
        QCOMPARE(CheckFoulingFactorTemp(4, "65", 0.43f, 60, 0.000043f, 0.000065f, out), true);
        QCOMPARE(out, 0.000065f);
        QCOMPARE(sink.boxes().size(), size_t(1));
        QCOMPARE(
            sink.boxes()[0].text,
            QString(
                "If the secondary fluid outlet temperature is higher than 60 a fouling factor of 0,000065 "
                "is suggested!"));
        QCOMPARE(CheckFoulingFactorTemp(4, "55", 0.65f, 60, 0.000043f, 0.000065f, out), true);
        QCOMPARE(out, 0.000043f);
        out = -1;
        QCOMPARE(CheckFoulingFactorTemp(4, "55", 1.0f, 60, 0.000043f, 0.000065f, out), false);
        QCOMPARE(CheckFoulingFactorTemp(4, "warm", 0.65f, 60, 0.000043f, 0.000065f, out),
                 true);  // reads as 0
        QCOMPARE(sink.boxes().size(), size_t(1));

        out = -1;
        QCOMPARE(CheckSeaWaterFouling(1, 0.0001f, 0.000043f, 0.000086f, out), false);
        QCOMPARE(out, -1.0f);
        QCOMPARE(sink.boxes().back().text,
                 QString("The secondary fluid fouling factor 0,0001 is higher than the "
                         "suggested one 0,000043. Please, be sure that's the correct value!"));
        // Factors are shown to six decimals in fixed notation.
        QCOMPARE(CheckSeaWaterFouling(1, 0.00012345f, 0.000043f, 0.000086f, out), false);
        QVERIFY(sink.boxes().back().text.startsWith("The secondary fluid fouling factor 0,000123 is higher"));
        QCOMPARE(CheckSeaWaterFouling(10001, 0.000043f, 0.000043f, 0.000086f, out), true);
        QCOMPARE(out, 0.000086f);
        QCOMPARE(
            sink.boxes().back().text,
            QString("By chosing sea water as secondary fluid a fouling factor of 0,000086 is suggested!"));
        const size_t boxes = sink.boxes().size();
        QCOMPARE(CheckSeaWaterFouling(10001, 0.0001f, 0.000043f, 0.000086f, out), false);
        QCOMPARE(sink.boxes().size(), boxes);
    }

    void oilCodes() {
        int number = 0;
        try {
            GetOilCode_HFO(0);
        } catch (const basic::RunError& e) {
            number = e.number();
        }
        QCOMPARE(number, basic::err::Subscript);
        g.gtOilTubeFluids.push_back({"Thermal oil", 7001, 0, 0, 0});
        QCOMPARE(GetOilCode_ThermalOil(0), 7001.0f);
    }
};

QTEST_MAIN(MessagesTest)
#include "messages_test.moc"
