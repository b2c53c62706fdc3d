// The condenser, desuperheater and legacy condenser data sheets on the document's content: every
// row of each table in order with its marks, the rows that depend on the approval switch, the
// products version, the internal details and the new dew temperature, the designation, the
// paragraphs under the table, the user fluid, the word-processor output, the page breaks and the
// rulings (unset values, a zero divisor, short results); the customer warnings of a final
// evaluation read back from the sheet's PDF.  Expected texts worked out by hand from the fixture
// records (sheet_fixture.h) and the units table's factors.
#include <QTemporaryDir>
#include <QtTest>

#include "frame/program_state.h"
#include "frame/unit_conversion.h"
#include "model_document.h"
#include "pdf_tools.h"
#include "print/condenser/condenser_sheets.h"
#include "print/f_printout.h"
#include "print/page_dump.h"
#include "print/page_painter.h"
#include "print/print_dictionary.h"
#include "print/report_blocks.h"
#include "sheet_fixture.h"
#include "sheet_text.h"
#include "test_support.h"

using condsheettest::Build;
using condsheettest::CondenserRecord;
using condsheettest::DesupRecord;
using frame::g;
using printtest::LineOf;
using printtest::Paragraphs;
using printtest::TableLines;

namespace {

// The data table: the table lines after the three rows of the customer table.
QStringList DataLines(const print::ReportDocument& doc) {
    return TableLines(doc).mid(3);
}

const QStringList kCondOutNewSi{
    "Series=VKA",
    "Model=VKA 323-20-2P*",
    "Tube-side passes=2",
    "Tube material=CU*",
    " ",
    "Required capacity=300.0=kW",
    "Secondary fluid in / out temperature=30.00 / 35.00=°C",
    "Margin=4.2=%*",
    "PED category=II=-*",
    "Heat transfer surface=25.30=m²",
    " ",
    "TUBE SIDE*/",
    "Fluid=Water*",
    "Inlet / outlet temperature=30.00 / 35.00=°C",
    "Flow rate=51.66=m³/h",
    "Pressure drop=42.50=kPa",
    "Velocity in the tubes=1.85=m/s",
    "Fouling factor=4.40E-05=m²·K/W",
    "Mean density=994.3=kg/m³",
    "Mean specific heat=4.18=kJ/(kg·K)",
    "Mean thermal conductivity=0.620=W/(m·K)",
    "Mean viscosity=0.719=mPa·s",
    " ",
    "SHELL SIDE*/",
    "Fluid=R134a*",
    "Inlet vapour temperature=45.00=°C",
    "Superheating=5.00=K",
    "Dew condensing temperature=40.00=°C",
    "Dew condensing pressure=10.17=bar",
    "Subcooling=3.00=K",
    "Flow rate=1.62=kg/s",
    "Pressure drop=11.50=kPa",
    "Calculated condensing dew point=39.20=°C",
    " ",
    "Maximum secondary fluid flow rate=90.0=m³/h",
    "Minimum secondary fluid flow rate=28.8=m³/h",
    " ",
    "Refrigerant side volume=120.0=dm³",
    "Secondary fluid side volume=85.50=dm³",
    "Refrigerant reserve=12.00=dm³",
    "Dimensions (diameter x length)=508.0 x 2400=mm",
    "Secondary fluid connections (in / out)=DN80 - DN80",
    "Refrigerant inlet connection=DN50",
    "Refrigerant outlet connection=DN32",
};

const QStringList kDesupOutSi{
    "Series=VKA",
    "Model=VKA 212R-10-2P*",
    "Tube-side passes=4",
    "Tube material=CU*",
    " ",
    "Required capacity=70.00=kW",
    "Margin=2.9=%*",
    "PED category=II=-*",
    "Heat transfer surface=6.20=m²",
    " ",
    "TUBE SIDE*/",
    "Fluid=Water*",
    "Inlet / outlet temperature=40.00 / 45.00=°C",
    "Flow rate=13.68=m³/h",
    "Pressure drop=18.00=kPa",
    "Velocity in the tubes=1.20=m/s",
    "Fouling factor=4.40E-05=m²·K/W",
    "Mean density=990.2=kg/m³",
    "Mean specific heat=4.18=kJ/(kg·K)",
    "Mean thermal conductivity=0.635=W/(m·K)",
    "Mean viscosity=0.596=mPa·s",
    " ",
    "SHELL SIDE*/",
    "Fluid=R407C*",
    "Refrigerant in / out temperature=85.00 / 58.00=°C",
    "Inlet pressure=20.00=bar",
    "Dew condensing temperature=46.30=°C",
    "Flow rate=2.50=kg/s",
    "Pressure drop=6.50=kPa",
    "Inlet nozzle velocity=12.50=m/s",
    "Outlet nozzle velocity=9.50=m/s",
    " ",
    "Refrigerant side volume=120.0=dm³",
    "Secondary fluid side volume=85.50=dm³",
    "Refrigerant reserve=12.00=dm³",
    "Dimensions (diameter x length)=508.0 x 2400=mm",
    "Secondary fluid connections (in / out)=DN80 - DN80",
    "Refrigerant connections (in - out)=DN50 - DN32",
};

const QStringList kCondOutSi{
    "Series=VKA",
    "Model=VKA 323-20*",
    "Configuration=2 passes*",
    "Tube-side passes=2",
    "Tube material=CU*",
    " ",
    "Required capacity=300.0=kW",
    "Secondary fluid in / out temperature=30.00 / 35.00=°C",
    "Calculated capacity=312.6=kW*",
    "Margin=4.2=%*",
    "PED category=II=-*",
    "Heat transfer surface=25.30=m²",
    " ",
    "TUBE SIDE*/",
    "Fluid=Water*",
    "Inlet / outlet temperature=30.00 / 34.80=°C",
    "Flow rate=51.66=m³/h",
    "Pressure drop=41.00=kPa",
    "Velocity in the tubes=1.82=m/s",
    "Fouling factor=4.40E-05=m²·K/W",
    "Mean density=994.6=kg/m³",
    "Mean specific heat=4.18=kJ/(kg·K)",
    "Mean thermal conductivity=0.618=W/(m·K)",
    "Mean viscosity=0.735=mPa·s",
    " ",
    "SHELL SIDE*/",
    "Fluid=R134a*",
    "Inlet vapour temperature=45.00=°C",
    "Superheating=5.00=K",
    "Dew condensing temperature=40.00=°C",
    "Dew condensing pressure=10.17=bar",
    "Bubble temperature=39.50=°C",
    "Subcooling=3.00=K",
    "Flow rate=1.58=kg/s",
    "Pressure drop=11.20=kPa",
    "Calculated condensing dew point=39.20=°C",
    " ",
    "Refrigerant side volume=120.0=dm³",
    "Secondary fluid side volume=85.50=dm³",
    "Refrigerant reserve=12.00=dm³",
    "Dimensions (diameter x length)=508.0 x 2400=mm",
    "Secondary fluid connections (in / out)=DN80 - DN80",
    "Refrigerant connections (in - out)=DN50 - DN32",
};

frame::tResultRecord WithCode(frame::tResultRecord rec, int16_t code) {
    rec.iApplicationCode = code;
    return rec;
}

// The record of a sheet by its code: 8 and 1 the condenser fixture, 4 the desuperheater one.
frame::tResultRecord RecordOf(int code) {
    return code == 4 ? DesupRecord() : WithCode(CondenserRecord(), static_cast<int16_t>(code));
}

QString Model(const print::ReportDocument& doc) {
    return LineOf(DataLines(doc), "Model").section('=', 1).remove('*');
}

}  // namespace

class CondenserSheetsTest : public QObject {
    Q_OBJECT
  private:
    frame::TranslationDictionary dict_;
    frametest::ScriptedSink* sink_ = nullptr;

  private slots:
    void init() {
        condsheettest::PrepareSheets(dict_);
        sink_ = new frametest::ScriptedSink;
    }
    void cleanup() {
        delete sink_;
        sink_ = nullptr;
        frame::ResetProgramState();
    }

    // Every row of each sheet in order, with its marks, in SI units and English.
    void wholeTables_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("title");
        QTest::newRow("condenser (8)") << 8 << kCondOutNewSi << "CONDENSER DATA SHEET";
        QTest::newRow("desuperheater (4)") << 4 << kDesupOutSi << "DESUPERHEATER DATA SHEET";
        QTest::newRow("legacy condenser (1)") << 1 << kCondOutSi << "CONDENSER DATA SHEET";
    }
    void wholeTables() {
        QFETCH(int, code);
        QFETCH(QStringList, lines);
        QFETCH(QString, title);
        print::ReportDocument doc;
        QVERIFY(Build(doc, dict_, RecordOf(code)));
        QVERIFY(doc.isEnded());
        QCOMPARE(DataLines(doc), lines);
        QCOMPARE(Paragraphs(doc).value(3), title);
        QVERIFY(sink_->boxes().empty());
        QCOMPARE(g.giPrintPageCount, int16_t(doc.pageCount()));
        // Under the table: the notes heading and the non-empty notes, nothing else.
        const QStringList tail = Paragraphs(doc).mid(Paragraphs(doc).indexOf("NOTES"));
        QCOMPARE(tail, (QStringList{"NOTES", "First note", "Permanent note"}));
    }

    // A few rows in US units, each worked out by hand from the factors.
    void usUnits() {
        g.giUnitSystem = condsheettest::kUs;
        print::ReportDocument doc;
        QVERIFY(Build(doc, dict_, CondenserRecord()));
        const QStringList lines = DataLines(doc);
        // 300000 W / 0.2930711 W per Btu/h; 30 °C = 86 °F, 35 °C = 95 °F; 0.01435 m³/s /
        // 6.30902E-5 m³/s per gpm = 227.45 gpm; 42500 Pa / 6894.757 Pa per psi = 6.164 psi;
        // 11500 Pa / 2989.067 Pa per ftH2O = 3.847 ftH2O; 0.025 m³/s = 396.3 gpm.
        QCOMPARE(LineOf(lines, "Required capacity"), QString("Required capacity=1023642=Btu/h"));
        QCOMPARE(LineOf(lines, "Secondary fluid in / out temperature"),
                 QString("Secondary fluid in / out temperature=86.00 / 95.00=°F"));
        QCOMPARE(LineOf(lines, "Flow rate"), QString("Flow rate=227.5=gpm"));
        QCOMPARE(LineOf(lines, "Pressure drop"), QString("Pressure drop=6.16=psi"));
        QVERIFY(lines.contains("Pressure drop=3.85=ftH2O"));
        QCOMPARE(LineOf(lines, "Maximum secondary fluid flow rate"),
                 QString("Maximum secondary fluid flow rate=396.3=gpm"));
        // The superheat as a difference: 5 K = 9 °F.
        QCOMPARE(LineOf(lines, "Superheating"), QString("Superheating=9.00=°F"));
    }

    // Italiano: the same rows under the Italian labels.
    void italianLabels() {
        printtest::LoadLanguage(dict_, "stita.txt");
        for (int code : {8, 4, 1}) {
            print::ReportDocument doc;
            QVERIFY(Build(doc, dict_, RecordOf(code)));
            const QStringList lines = DataLines(doc);
            QVERIFY(lines.contains(QString::fromStdString(print::DictText(dict_, "Series")) + "=VKA"));
            QVERIFY(
                lines.contains(QString::fromStdString(print::DictText(dict_, "ShellSide")).toUpper() + "*/"));
            QVERIFY(QString::fromStdString(print::DictText(dict_, "Series")) != "Series");
            QCOMPARE(lines.size(), (code == 8 ? kCondOutNewSi : code == 4 ? kDesupOutSi : kCondOutSi).size());
        }
    }

    // Every label key of each sheet's rows is in both shipped key-text files, with a text.
    void labelKeysInBothLanguages() {
        for (const char* file : {"steng.txt", "stita.txt"}) {
            frame::TranslationDictionary dict;
            print::GetStrings(g.gsAppPath + "language/" + file, dict);
            using namespace print::cond_sheets;
            for (const auto& rows : {CondOutNEWRows(), DesupOutRows(), CondOutRows()})
                for (const print::SheetRow& row : rows)
                    for (const std::string& key : row.labelKeys)
                        QVERIFY2(!print::DictText(dict, key).empty(),
                                 qPrintable(QString("%1: %2").arg(file, key.c_str())));
            for (const char* key : {"CondOut", "DesupOut", "PedExempt", "AsmeNA", "Notes", "1 pass",
                                    "2 passes", "4 passes", "1", "10001", "W0045", "W0046"})
                QVERIFY2(!print::DictText(dict, key).empty(), qPrintable(QString("%1: %2").arg(file, key)));
        }
    }

    // In both shipped languages every row of each sheet stands on one line: no label or value is
    // so long that it wraps in its column.
    void rowsFitTheirColumns() {
        QStringList wrapped;
        for (const char* file : {"steng.txt", "stita.txt"}) {
            printtest::LoadLanguage(dict_, file);
            for (int system : {condsheettest::kSi, condsheettest::kUs}) {
                g.giUnitSystem = static_cast<int16_t>(system);
                for (int code : {8, 4, 1}) {
                    g.gboDevelopmentMode = g.gboRnDVersion = true;
                    frame::tResultRecord rec = RecordOf(code);
                    rec.sngResults[110] = frame::kUnsetValue;
                    print::ReportDocument doc;
                    QVERIFY(Build(doc, dict_, rec));
                    for (const print::Block& block : doc.blocks())
                        for (const print::TableRowContent& row : block.rows)
                            if (row.lineCount != 1)
                                wrapped << QString("%1, code %2: %3 | %4")
                                               .arg(file)
                                               .arg(code)
                                               .arg(row.cells.size() > 1 ? row.cells[1].text.c_str() : "")
                                               .arg(row.cells.size() > 2 ? row.cells[2].text.c_str() : "");
                }
            }
        }
        wrapped.removeDuplicates();
        QVERIFY2(wrapped.isEmpty(), qPrintable(wrapped.join("\n")));
    }

    // A third-party file without a key prints an empty label and the sheet goes on.
    void missingKeyPrintsAnEmptyLabel() {
        dict_.erase("Margin");
        print::ReportDocument doc;
        QVERIFY(Build(doc, dict_, CondenserRecord()));
        QVERIFY(DataLines(doc).contains("=4.2=%*"));
    }

    // The approval rows and the model text by products version, approval switch and sASME.
    void approvals_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("productsVersion");
        QTest::addColumn<bool>("showApproval");
        QTest::addColumn<QString>("asme");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("approval");  // the line after "Margin", or the surface line
        const QString surface8 = "Heat transfer surface=25.30=m²";
        const QString surface4 = "Heat transfer surface=6.20=m²";
        for (int code : {8, 1, 4}) {
            const QString base = code == 8 ? "VKA 323-20-2P" : code == 1 ? "VKA 323-20" : "VKA 212R-10-2P";
            const QString surface = code == 4 ? surface4 : surface8;
            const QByteArray c = QByteArray::number(code);
            QTest::newRow(c + " CE, shown") << code << 0 << true << "U-2" << base << "PED category=II=-*";
            QTest::newRow(c + " CE, hidden") << code << 0 << false << "U-2" << base << surface;
            QTest::newRow(c + " ASME NA, shown")
                << code << 1 << true << "NA" << base << "ASME approval=Not applicable=-*";
            QTest::newRow(c + " ASME NA, hidden") << code << 1 << false << "NA" << base << surface;
            // An approved ASME model: no approval row; the condenser sheets print the approval
            // in the model cell whatever the switch, the desuperheater sheet does not.
            const QString approved = code == 4 ? base : base + " (U-2)";
            QTest::newRow(c + " ASME approved, shown") << code << 1 << true << "U-2" << approved << surface;
            QTest::newRow(c + " ASME approved, hidden") << code << 1 << false << "U-2" << approved << surface;
        }
    }
    void approvals() {
        QFETCH(int, code);
        QFETCH(int, productsVersion);
        QFETCH(bool, showApproval);
        QFETCH(QString, asme);
        QFETCH(QString, model);
        QFETCH(QString, approval);
        g.giProductsVersion = static_cast<int16_t>(productsVersion);
        g.gboShowApproval = showApproval;
        frame::tResultRecord rec = RecordOf(code);
        rec.sASME = asme.toStdString();
        print::ReportDocument doc;
        QVERIFY(Build(doc, dict_, rec));
        const QStringList lines = DataLines(doc);
        QCOMPARE(Model(doc), model);
        const int margin = lines.indexOf(QRegularExpression("^Margin=.*"));
        QVERIFY(margin > 0);
        QCOMPARE(lines.value(margin + 1), approval);
    }

    // The rows for internal use come only with the development and the R&D mode together.
    void internalRows_data() {
        QTest::addColumn<bool>("development");
        QTest::addColumn<bool>("rnd");
        QTest::newRow("neither") << false << false;
        QTest::newRow("R&D only") << false << true;
        QTest::newRow("development only") << true << false;
        QTest::newRow("both") << true << true;
    }
    void internalRows() {
        QFETCH(bool, development);
        QFETCH(bool, rnd);
        g.gboDevelopmentMode = development;
        g.gboRnDVersion = rnd;
        frame::tResultRecord rec = CondenserRecord();
        rec.sOptions = "1/1/1/0(-1)/0";
        print::ReportDocument doc;
        QVERIFY(Build(doc, dict_, rec));
        const QStringList lines = DataLines(doc);
        const bool internal = development && rnd;
        // 1650 W/(m² K); 7.1 K; 96 tubes of 2.4 m = 2400 mm; shell-side fouling 1.8E-05 m² K/W.
        const QStringList rows{"Number of tubes=96", "Tube length=2400=mm",
                               "Overall heat transfer coefficient=1650=W/(m²·K)",
                               "Log mean temperature difference=7.10=K", "Fouling factor=1.80E-05=m²·K/W"};
        for (const QString& row : rows) QCOMPARE(lines.contains(row), internal);
        QCOMPARE(lines.size(), kCondOutNewSi.size() + (internal ? rows.size() : 0));
        if (internal) {
            QCOMPARE(lines.indexOf(rows[0]), lines.indexOf("Tube material=CU*") + 1);
            QCOMPARE(lines.indexOf(rows[2]), lines.indexOf("PED category=II=-*") + 1);
            QCOMPARE(lines.indexOf(rows[4]), lines.indexOf("Pressure drop=11.50=kPa") + 1);
        }
        // The options line (8 points) before the notes, only with the internal details.
        QCOMPARE(Paragraphs(doc).contains("1/1/1/0(-1)/0"), internal);
        // The legacy and desuperheater sheets have no internal rows.
        for (int code : {1, 4}) {
            print::ReportDocument other;
            QVERIFY(Build(other, dict_, RecordOf(code)));
            QCOMPARE(DataLines(other).size(), (code == 1 ? kCondOutSi : kDesupOutSi).size());
            QVERIFY(!Paragraphs(other).contains("1/1/1/0(-1)/0"));
        }
    }

    // "DewCondTNew": a found dew temperature prints, at or below 0 °C too; "-" only for the
    // unset marker or a value at or below -300.
    void newDewTemperature_data() {
        QTest::addColumn<float>("slot");
        QTest::addColumn<QString>("value");
        QTest::newRow("25") << 25.0f << "25.00";
        QTest::newRow("0") << 0.0f << "0.00";
        QTest::newRow("-5") << -5.0f << "-5.00";
        QTest::newRow("-299.9") << -299.9f << "-299.90";
        QTest::newRow("-300") << -300.0f << "-";
        QTest::newRow("unset") << frame::kUnsetValue << "-";
    }
    void newDewTemperature() {
        QFETCH(float, slot);
        QFETCH(QString, value);
        for (int code : {8, 1}) {
            frame::tResultRecord rec = RecordOf(code);
            rec.sngResults[110] = slot;
            print::ReportDocument doc;
            QVERIFY(Build(doc, dict_, rec));
            const QString line = LineOf(DataLines(doc), "Calculated condensing dew point");
            QCOMPARE(line.section('=', 2), QString("°C"));
            const QString printed = line.section('=', 1, 1);
            if (value == "-")
                QCOMPARE(printed, value);
            else
                QVERIFY2(printed != "-" && qAbs(printed.toDouble() - value.toDouble()) < 0.005,
                         qPrintable(printed));
        }
    }

    // The designation: letters, marker and suffix as the builder makes them; building again
    // (the printer setup) gives the same text, and the print snapshot is not changed.
    void designation_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("refrigerant");
        QTest::addColumn<QString>("brine");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("designation");
        QTest::newRow("propane, no K: marker S") << 8 << "QA 323-20"
                                                 << "R290"
                                                 << "Water"
                                                 << "HP"
                                                 << "QA 323PHPS-20-2P - R290";
        QTest::newRow("CO2 in a K model") << 8 << "VKA 323-20"
                                          << "CO2"
                                          << "Water"
                                          << ""
                                          << "VKA 323K-20-2P - CO2";
        QTest::newRow("sea water in a K model") << 8 << "VKA 323"
                                                << "R134a"
                                                << "Sea water"
                                                << ""
                                                << "VKA 323B-2P";
        QTest::newRow("desuperheater R, no K: marker S") << 4 << "QA 212-10"
                                                         << "R134a"
                                                         << "Water"
                                                         << ""
                                                         << "QA 212RS-10-2P";
        QTest::newRow("legacy: model name") << 1 << "QA 323-20"
                                            << "R290"
                                            << "Water"
                                            << "HP"
                                            << "QA 323-20";
    }
    void designation() {
        QFETCH(int, code);
        QFETCH(QString, model);
        QFETCH(QString, refrigerant);
        QFETCH(QString, brine);
        QFETCH(QString, version);
        QFETCH(QString, designation);
        frame::tResultRecord rec = RecordOf(code);
        rec.sModel = model.toStdString();
        rec.sRefrigerant = refrigerant.toStdString();
        rec.sBrine = brine.toStdString();
        rec.sVersion = version.toStdString();
        g.gtPrintResult = rec;
        print::FPrintout preview;
        preview.sFileName = "steng.txt";
        QVERIFY(preview.Load());
        QCOMPARE(Model(preview.document()), designation);
        QVERIFY(preview.ShowDocument());
        QCOMPARE(Model(preview.document()), designation);
        QCOMPARE(g.gtPrintResult.sStdMarker, rec.sStdMarker);
        QCOMPARE(g.gtPrintResult.sModelSuffix, rec.sModelSuffix);
        QCOMPARE(g.gtPrintResult.sDesignLetter, rec.sDesignLetter);
        QCOMPARE(g.gtPrintResult.sVersion, rec.sVersion);
    }

    // The series-version notes: the current condenser sheet walks the texts and stops at W0045;
    // the legacy sheet prints each note once when any text holds it; the desuperheater none.
    void versionNotes_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<QStringList>("notes");
        const QStringList w46w45{"[W0046] High temperature", "[W0045] High pressure"};
        const QStringList w45w46{"[W0045] High pressure", "[W0046] High temperature"};
        const QString hp = "[W0045]High Pressure version needed";
        const QString ht = "[W0046]High Temperature version needed";
        QTest::newRow("8: W0046 first") << 8 << w46w45 << QStringList{ht, hp};
        QTest::newRow("8: W0045 first") << 8 << w45w46 << QStringList{hp};
        QTest::newRow("1: W0046 first") << 1 << w46w45 << QStringList{hp, ht};
        QTest::newRow("1: W0045 first") << 1 << w45w46 << QStringList{hp, ht};
        QTest::newRow("4: none") << 4 << w46w45 << QStringList{};
    }
    void versionNotes() {
        QFETCH(int, code);
        QFETCH(QStringList, warnings);
        QFETCH(QStringList, notes);
        frame::tResultRecord rec = RecordOf(code);
        rec.iStatus = -1;
        rec.sErrText = "W0046_-1E+35_-1E+35_0/W0045_-1E+35_-1E+35_0/";
        rec.sWarnings.clear();
        for (const QString& w : warnings) rec.sWarnings.push_back(w.toStdString());
        print::ReportDocument doc;
        QVERIFY(Build(doc, dict_, rec));
        const QStringList paragraphs = Paragraphs(doc);
        const int notesAt = paragraphs.indexOf("NOTES");
        // After the table: one empty line, the notes, then the empty line before "NOTES".
        QCOMPARE(paragraphs.mid(notesAt - 1 - notes.size(), notes.size()), notes);
        QCOMPARE(paragraphs.value(notesAt - 2 - notes.size()), QString());
    }

    // The record's warnings by iStatus and lngErrCode, with each sheet's code list.
    void recordWarnings_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("errCode");
        QTest::addColumn<QStringList>("printed");
        const QString w37 =
            "[W0037]The velocity in the tubes 0.8 m/s is lower than the recommended minimum 1 m/s";
        const QString w40 = "[W0040]The secondary fluid temperature iteration did not converge";
        for (int code : {8, 1, 4}) {
            const QByteArray c = QByteArray::number(code);
            // W0037 is a customer code of both lists, W0040 of the desuperheater's only, W0999 of none.
            QTest::newRow(c + " status 0")
                << code << 0 << 500000 << (code == 4 ? QStringList{w37, w40} : QStringList{w37});
            QTest::newRow(c + " status 2, 500000: verbatim")
                << code << 2 << 500000
                << QStringList{"[W0037] low velocity", "[W0040] mean", "[W0999] other"};
            QTest::newRow(c + " status -1, 0: nothing") << code << -1 << 0 << QStringList{};
            QTest::newRow(c + " status 2, negative: nothing") << code << 2 << -7 << QStringList{};
        }
    }
    void recordWarnings() {
        QFETCH(int, code);
        QFETCH(int, status);
        QFETCH(int, errCode);
        QFETCH(QStringList, printed);
        frame::tResultRecord rec = RecordOf(code);
        rec.iStatus = static_cast<int16_t>(status);
        rec.lngErrCode = errCode;
        rec.sErrText = "W0037_0.8_1_16/W0040_0_0_0/W0999_0_0_0/";
        rec.sWarnings = {"[W0037] low velocity", "[W0040] mean", "[W0999] other"};
        print::ReportDocument doc;
        QVERIFY(Build(doc, dict_, rec));
        const QStringList paragraphs = Paragraphs(doc);
        const int notesAt = paragraphs.indexOf("NOTES");
        QCOMPARE(paragraphs.mid(notesAt - 1 - printed.size(), printed.size()), printed);
    }

    // A rating whose final evaluation found a shell-side saturation drop of 1.96 K and an inlet
    // nozzle velocity of 45.54 m/s (the module sends no limit with either): the PDF shows each
    // value in the user's units and what it means, never the unset marker.
    void finalEvaluationWarningsInPdf_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("system");
        QTest::addColumn<QStringList>("printed");
        // 1.96 K = 3.528 °F; 45.54 m/s / 0.3048 m/ft = 149.409 ft/s.
        QTest::newRow("English SI")
            << "steng.txt" << condsheettest::kSi
            << QStringList{
                   "[W0600]The refrigerant saturation temperature drop 1.96 K on the shell side is "
                   "higher than the allowed limit",
                   "[W0601]The velocity in the refrigerant inlet nozzle 45.54 m/s is higher than the "
                   "allowed limit"};
        QTest::newRow("English US")
            << "steng.txt" << condsheettest::kUs
            << QStringList{
                   "[W0600]The refrigerant saturation temperature drop 3.53 °F on the shell side is "
                   "higher than the allowed limit",
                   "[W0601]The velocity in the refrigerant inlet nozzle 149.41 ft/s is higher than the "
                   "allowed limit"};
        QTest::newRow("Italiano SI")
            << "stita.txt" << condsheettest::kSi
            << QStringList{
                   "[W0600]La caduta della temperatura di saturazione del refrigerante lato mantello "
                   "1.96 K è superiore al limite ammesso",
                   "[W0601]La velocità nell'attacco di ingresso refrigerante 45.54 m/s è superiore al "
                   "limite ammesso"};
        QTest::newRow("Italiano US")
            << "stita.txt" << condsheettest::kUs
            << QStringList{
                   "[W0600]La caduta della temperatura di saturazione del refrigerante lato mantello "
                   "3.53 °F è superiore al limite ammesso",
                   "[W0601]La velocità nell'attacco di ingresso refrigerante 149.41 ft/s è superiore al "
                   "limite ammesso"};
    }
    void finalEvaluationWarningsInPdf() {
        QFETCH(QString, language);
        QFETCH(int, system);
        QFETCH(QStringList, printed);
        printtest::LoadLanguage(dict_, language.toStdString());
        g.giUnitSystem = static_cast<int16_t>(system);
        frame::tResultRecord rec = CondenserRecord();
        rec.iStatus = 0;
        rec.sErrText = "W0600_1.96_-1E+35_0/W0601_45.54_-1E+35_16/";
        rec.sWarnings = {
            "[W0600]Saturation-temperature drop on the refrigerant side 1.96 K is above the allowed limit.",
            "[W0601]Refrigerant inlet nozzle velocity 45.54 m/s is high."};
        print::ReportDocument doc;
        QVERIFY(Build(doc, dict_, rec));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString pdf = dir.filePath("condenser.pdf");
        print::WritePdf(doc, pdf.toStdString());
        // Paragraphs wrapped over lines and the layout's runs of blanks read as single blanks.
        const QString text = printtest::PdfText(pdf).simplified();
        QVERIFY(!text.isEmpty());
        for (const QString& paragraph : printed) QVERIFY2(text.contains(paragraph), qPrintable(text));
        QVERIFY2(!text.contains("E+35"), qPrintable(text));
        QVERIFY2(!text.contains("Calculation note") && !text.contains("Nota di calcolo"), qPrintable(text));
    }

    // A blocked record (500000) holding W0046: the translated note first, later the record's own
    // W0046 text among the others.
    void w0046TranslatedAndVerbatim() {
        frame::tResultRecord rec = CondenserRecord();
        rec.iStatus = 1;
        rec.lngErrCode = 500000;
        rec.sErrText = "W5019_3.1_3_16/W0046_-1E+35_-1E+35_0/";
        rec.sWarnings = {"[W5019] velocity above the limit", "[W0046] High temperature version"};
        print::ReportDocument doc;
        QVERIFY(Build(doc, dict_, rec));
        const QStringList paragraphs = Paragraphs(doc);
        const int notesAt = paragraphs.indexOf("NOTES");
        QCOMPARE(paragraphs.mid(notesAt - 4, 3),
                 (QStringList{"[W0046]High Temperature version needed", "[W5019] velocity above the limit",
                              "[W0046] High temperature version"}));
    }

    // An error record prints its error text as it stands.
    void errorRecordText() {
        frame::tResultRecord rec = CondenserRecord();
        rec.iStatus = 2;
        rec.lngErrCode = 1020;
        rec.sWarnings = {"Error 1020\r\nFluid library: temperature out of range"};
        print::ReportDocument doc;
        QVERIFY(Build(doc, dict_, rec));
        QVERIFY(Paragraphs(doc).contains("Error 1020\r\nFluid library: temperature out of range"));
    }

    // The secondary fluid: user fluid, sea water, a concentration, on each sheet.
    void secondaryFluid_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<float>("fluidCode");
        QTest::addColumn<float>("concentration");
        QTest::addColumn<bool>("userFluid");
        QTest::addColumn<QString>("fluid");
        QTest::addColumn<QString>("density");
        for (int code : {8, 1, 4}) {
            const QByteArray c = QByteArray::number(code);
            const QString slotDensity = code == 8 ? "994.3" : code == 1 ? "994.6" : "990.2";
            QTest::newRow(c + " sea water")
                << code << 10001.0f << -1.0f << false << "Sea water" << slotDensity;
            QTest::newRow(c + " glycol 30 %")
                << code << 14.0f << 30.0f << false << "Ethylene glycol 30.0 %" << slotDensity;
            QTest::newRow(c + " user fluid") << code << 9999.0f << 30.0f << true << "Brine X"
                                             << "1102";
            QTest::newRow(c + " code unset")
                << code << frame::kUnsetValue << -1.0f << false << "-" << slotDensity;
        }
    }
    void secondaryFluid() {
        QFETCH(int, code);
        QFETCH(float, fluidCode);
        QFETCH(float, concentration);
        QFETCH(bool, userFluid);
        QFETCH(QString, fluid);
        QFETCH(QString, density);
        frame::tResultRecord rec = RecordOf(code);
        rec.sngResults[1] = fluidCode;
        rec.sngResults[2] = concentration;
        rec.tOtherFluid = {"Brine X", userFluid, 1102, 3600, 0.5f, 0.004f, -1000};
        print::ReportDocument doc;
        QVERIFY(Build(doc, dict_, rec));
        const QStringList lines = DataLines(doc);
        QCOMPARE(lines[lines.indexOf("TUBE SIDE*/") + 1], "Fluid=" + fluid + "*");
        QCOMPARE(LineOf(lines, "Mean density"), "Mean density=" + density + "=kg/m³");
        if (userFluid) QCOMPARE(LineOf(lines, "Mean viscosity"), QString("Mean viscosity=4.00=mPa·s"));
    }

    // Unset slots print "-" with their unit; the sheet goes on.
    void unsetValues() {
        frame::tResultRecord rec = CondenserRecord();
        for (int slot : {5, 7, 67, 88, 123, 153})
            rec.sngResults[static_cast<size_t>(slot)] = frame::kUnsetValue;
        print::ReportDocument doc;
        QVERIFY(Build(doc, dict_, rec));
        const QStringList lines = DataLines(doc);
        QCOMPARE(LineOf(lines, "Required capacity"), QString("Required capacity=-=kW"));
        QCOMPARE(LineOf(lines, "Secondary fluid in / out temperature"),
                 QString("Secondary fluid in / out temperature=30.00 / -=°C"));
        QCOMPARE(LineOf(lines, "Heat transfer surface"), QString("Heat transfer surface=-=m²"));
        QCOMPARE(LineOf(lines, "Flow rate"), QString("Flow rate=-=m³/h"));
        QCOMPARE(LineOf(lines, "Tube-side passes"), QString("Tube-side passes=-"));
        QVERIFY(lines.contains("Pressure drop=-=kPa"));
        QVERIFY(sink_->boxes().empty());
    }

    // A margin of -100 % (zero divisor) and results shorter than the slots read stop the sheet:
    // its message, the document not ended, nothing to print or save.
    void failedBuilds_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("marginSlot");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("message");
        QTest::newRow("8: margin -100") << 8 << 68 << 202 << "11 - Division by zero";
        QTest::newRow("1: margin -100") << 1 << 68 << 202 << "11 - Division by zero";
        QTest::newRow("8: short results") << 8 << -1 << 150 << "9 - Subscript out of range";
        QTest::newRow("4: short results") << 4 << -1 << 100 << "9 - Subscript out of range";
    }
    void failedBuilds() {
        QFETCH(int, code);
        QFETCH(int, marginSlot);
        QFETCH(int, size);
        QFETCH(QString, message);
        frame::tResultRecord rec = RecordOf(code);
        if (marginSlot >= 0) rec.sngResults[static_cast<size_t>(marginSlot)] = -100;
        rec.sngResults.resize(static_cast<size_t>(size));
        g.giPrintPageCount = 7;
        print::ReportDocument doc;
        QVERIFY(!Build(doc, dict_, rec));
        QVERIFY(!doc.isEnded());
        QCOMPARE(g.giPrintPageCount, int16_t(7));
        QCOMPARE(sink_->boxes().size(), size_t(1));
        QVERIFY2(sink_->boxes()[0].text.startsWith(message), qPrintable(sink_->boxes()[0].text));
        const QString routine = code == 4 ? "GenerateDoc_DesupOut" : "GenerateDoc_CondOut";
        QVERIFY(sink_->boxes()[0].text.endsWith("ROUTINE: " + routine));
        QCOMPARE(sink_->boxes()[0].title, QString("ERROR"));
    }

    // Word-processor output: no logo and no drawing picture; the drawing page still counts.
    void wordOutput() {
        for (bool word : {false, true}) {
            print::ReportDocument doc;
            QVERIFY(Build(doc, dict_, CondenserRecord(), true, word));
            const QString dump = QString::fromStdString(print::PageDump(doc));
            QCOMPARE(dump.count("\tpicture "), word ? 0 : 3);  // logo on each page and the drawing
            QCOMPARE(int(g.giPrintPageCount), doc.pageCount());
            QVERIFY(dump.contains("VKA : VKA 323-20"));
        }
    }

    // Pages: the body breaks only where a page is full and never inside a row; the drawing page
    // stands alone; the page count with and without it.
    void pages() {
        for (int code : {8, 4, 1}) {
            // An error record with many texts: the warnings carry the sheet onto further pages.
            frame::tResultRecord rec = RecordOf(code);
            rec.iStatus = 2;
            rec.lngErrCode = 500000;
            rec.sWarnings.clear();
            for (int i = 0; i < 60; ++i)
                rec.sWarnings.push_back("[W5" + std::to_string(100 + i) + "] blocking check number " +
                                        std::to_string(i));
            print::ReportDocument plain;
            QVERIFY(Build(plain, dict_, rec));
            QVERIFY(plain.pageCount() >= 2);
            const int bodyPages = plain.pageCount();
            QCOMPARE(int(g.giPrintPageCount), bodyPages);
            print::ReportDocument drawn;
            QVERIFY(Build(drawn, dict_, rec, true));
            QCOMPARE(int(g.giPrintPageCount), bodyPages + 1);
            QCOMPARE(drawn.pageCount(), bodyPages + 1);
            // The drawing page holds the header, the program line and series : model only.
            const print::Page& last = drawn.pages().back();
            QStringList lastTexts;
            for (const print::PlacedText& t : last.texts) lastTexts << t.text;
            QVERIFY(!lastTexts.contains("NOTES"));
            QVERIFY(lastTexts.contains(
                QString::fromStdString(RecordOf(code).sSeries + " : " + RecordOf(code).sModel)));
            // No table row is split: every cell of a row stands on the row's page.
            for (const print::Block& block : plain.blocks())
                for (const print::TableRowContent& row : block.rows) {
                    QStringList pageWords;
                    for (const print::PlacedText& t : plain.pages()[static_cast<size_t>(row.page)].texts)
                        pageWords << t.text.split(' ', Qt::SkipEmptyParts);
                    for (const print::TableCellContent& cell : row.cells)
                        for (const QString& word :
                             QString::fromStdString(cell.text).split(' ', Qt::SkipEmptyParts))
                            QVERIFY2(pageWords.contains(word), cell.text.c_str());
                }
            // A page ends only when the next row or paragraph would not fit.
            for (int p = 0; p + 1 < bodyPages; ++p) {
                const print::Page& page = plain.pages()[static_cast<size_t>(p)];
                double bottom = 0;
                for (const print::PlacedText& t : page.texts)
                    bottom = std::max(bottom, t.baseline + t.descent);
                double next = 0;
                for (const print::Block& block : plain.blocks()) {
                    if (block.kind == print::Block::Table) {
                        for (const print::TableRowContent& row : block.rows)
                            if (row.page == p + 1 && next == 0) next = row.height;
                    } else if (block.page == p + 1 && next == 0) {
                        next = block.lineHeight;
                    }
                    if (next > 0) break;
                }
                QVERIFY(next > 0);
                QVERIFY2(
                    bottom + next > print::kPageHeight - plain.marginBottom(),
                    qPrintable(
                        QString("page %1 ends at %2 with room for %3").arg(p + 1).arg(bottom).arg(next)));
            }
        }
    }

    // The dispatch reaches the three sheets by their codes; a record of another code is no
    // business of theirs.
    void dispatch() {
        for (int code : {1, 4, 8}) {
            print::ReportDocument doc;
            QVERIFY(Build(doc, dict_, RecordOf(code)));
            QCOMPARE(Paragraphs(doc).value(3),
                     QString(code == 4 ? "DESUPERHEATER DATA SHEET" : "CONDENSER DATA SHEET"));
        }
    }
};

QTEST_MAIN(CondenserSheetsTest)
#include "condenser_sheets_test.moc"
