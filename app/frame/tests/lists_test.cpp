// Shared list and combo routines, small value helpers, and the result list of the rating
// windows: converted values under a header list of titles and units, R&D columns, cell styles,
// the selection hook, and a change of unit system.
#include <QComboBox>
#include <QTreeWidget>
#include <QtTest>
#include <cmath>

#include "basic/run_error.h"
#include "frame/list_routines.h"
#include "frame/program_state.h"
#include "frame/quantity_codes.h"
#include "frame/result_list.h"
#include "frame/startup.h"
#include "frame/types.h"
#include "raised_error.h"
#include "test_support.h"

using namespace frame;
using frametest::RaisedErrorNumber;
using frametest::ScriptedSink;

// Tests of free routines come first; the last test drives a whole ResultList through two unit
// systems. The global g carries units, separator and R&D mode, so it is reset after each test.
class ListsTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { ResetProgramState(); }

    void removeDuplicates() {
        std::vector<std::string> items{"A", "B", "a", "C", "B"};
        // The comparison ignores case and the first spelling stays, so "a" and the second "B" go.
        // The result is the number removed, and the vector keeps its length: freed places move to
        // the end as empty strings.
        QCOMPARE(RemoveDuplicates(items), 2);
        QCOMPARE(items, (std::vector<std::string>{"A", "B", "C", "", ""}));
        std::vector<std::string> none;
        QCOMPARE(RemoveDuplicates(none), 0);
    }

    void combos() {
        QComboBox combo;
        // Index 0 stands for an empty combo, an unknown text and an empty text as well as for the
        // first item, so callers cannot tell these apart by the result.
        QCOMPARE(FindComboItem(&combo, "R407C"), int16_t(0));
        combo.addItems({"R134a", "R407C"});
        QCOMPARE(FindComboItem(&combo, "r407c"), int16_t(1));
        QCOMPARE(FindComboItem(&combo, "R22"), int16_t(0));
        QCOMPARE(FindComboItem(&combo, ""), int16_t(0));

        QComboBox fluids;
        fluids.addItem("old");
        // The old entry is cleared first, hence a count of 2. The last argument is a position in
        // the list, not a fluid number: 1 selects "Sea water", although Water carries the number
        // 1.
        FillFluidCombo(&fluids, {{"Water", 1, 0, 0, 0}, {"Sea water", 10001, 0, 0, 0}}, 1);
        QCOMPARE(fluids.count(), 2);
        QCOMPARE(fluids.currentText(), QString("Sea water"));

        QComboBox correction;
        // The choice of entries depends on the name passed: four here, three for the flooded
        // evaporator below.
        FillCorrectionCombo(&correction, "FCond_Load");
        QCOMPARE(correction.count(), 4);
        QCOMPARE(correction.itemText(3), QString("Gen. corr. on Q"));
        QComboBox flooded;
        FillCorrectionCombo(&flooded, "FFloodEvap_Load");
        QCOMPARE(flooded.count(), 3);
        QComboBox passes;
        FillRefPassesCombo(&passes);
        FillFlowCombo(&passes);  // both append
        QCOMPARE(passes.count(), 6);
        QCOMPARE(passes.itemText(3), QString("8"));
        QCOMPARE(passes.itemText(5), QString("Co-current"));
    }

    void valueHelpers() {
        ScriptedSink sink;
        QCOMPARE(GetComponent("10;20;30", 1, ";"), std::string("20"));
        // Positions count from 0, so 3 lies one past the end of three parts. The routine reports
        // the error in a box and returns an empty string instead of raising it to the caller.
        QCOMPARE(GetComponent("10;20;30", 3, ";"), std::string());
        QCOMPARE(sink.boxes().size(), size_t(1));
        QCOMPARE(sink.boxes()[0].text,
                 QString("Error: 9\r\nSubscript out of range\r\nROUTINE: GetComponent"));

        // Points (1, 10) and (3, 30) at 2.5 give 10 + 20 * 1.5 / 2 = 25.
        QCOMPARE(LinearInterpolation(1, 3, 10, 30, 2.5), 25.0);
        // Two equal x values leave no span to divide by, and here the error does reach the caller.
        QCOMPARE(RaisedErrorNumber([] { LinearInterpolation(2, 2, 10, 30, 2); }), basic::err::DivisionByZero);
        QCOMPARE(GetPassesCode_C(0), std::string("1P"));
        QCOMPARE(GetPassesCode_C(2), std::string("4P"));
        // Indexes outside the known codes, on either side, give an empty string and no error.
        QCOMPARE(GetPassesCode_C(3), std::string());
        QCOMPARE(GetPassesCode_C(-1), std::string());
    }

    void alignWidths() {
        QTreeWidget header;
        QTreeWidget results;
        header.setColumnCount(3);
        results.setColumnCount(3);
        header.setColumnWidth(0, 50);
        results.setColumnWidth(0, 80);
        header.setColumnWidth(1, 90);
        results.setColumnWidth(1, 40);
        AlignListViewColumnWidths(&header, &results);
        // Each pair of columns takes the wider of its two widths, whichever list holds it: 50 and
        // 80 give 80, 90 and 40 give 90.
        QCOMPARE(header.columnWidth(0), 80);
        QCOMPARE(results.columnWidth(1), 90);
        QTreeWidget shorter;
        shorter.setColumnCount(2);
        shorter.setColumnWidth(0, 120);
        // The header has three columns and this list two, so the third has no partner and raises
        // the subscript error.
        QCOMPARE(RaisedErrorNumber([&] { AlignListViewColumnWidths(&header, &shorter); }),
                 basic::err::Subscript);
        // 120 is already the wider width for this column, against 80 in the header, so the failed
        // call leaves it as it was.
        QCOMPARE(shorter.columnWidth(0), 120);
    }

    void resultList() {
        ScriptedSink sink;
        ResetProgramState();
        SetAppPath(PROGRAM_DIR);
        GetAvailableUnitSystems();
        SetStringsForUnits();
        // A comma makes the cell texts independent of the machine's settings; the expected strings
        // below rely on it.
        g.gsDecimalSeparator.assign(1, ',');
        g.giUnitSystem = 0;  // SI

        ResultList list;
        list.resize(640, 220);
        list.setColumns({{"Model", -1, "", false},
                         {"Capacity", kCapacity, "0.0", false},
                         {"Tout", kTemperature, "0.00", false},
                         {"DP", kPressureDrop, "0.0", false},
                         {"rAlfa", kHeatTransferCoefficient, "0", true}});
        std::vector<int> selected;
        QObject::connect(&list, &ResultList::rowSelected, [&](int row) { selected.push_back(row); });
        list.addRow({ResultCell::text("CX 120"), ResultCell::value(125300), ResultCell::value(35),
                     ResultCell::value(42000), ResultCell::value(1850)});
        // -1E35f marks a value as unset; its cell is shown empty rather than as a number.
        list.addRow({ResultCell::text("CX 150"), ResultCell::value(150000), ResultCell::value(-1E35f),
                     ResultCell::value(38500), ResultCell::value(1900)});
        // A model without usable results: its "-" marks stand in the R&D column too.
        list.addRow({ResultCell::text("CX 180"), ResultCell::text("-"), ResultCell::text("-"),
                     ResultCell::text("-"), ResultCell::text("-")},
                    true);
        list.setCellStyle(1, 1, Qt::red, true);

        QCOMPARE(list.unitText(1), QString("kW"));
        QCOMPARE(list.unitText(2), QString("°C"));
        QCOMPARE(list.unitText(0), QString());
        // Values go in as SI base units and are converted for display: 125300 W becomes 125.3 kW,
        // and 42000 Pa becomes 42.0 kPa.
        QCOMPARE(list.cellText(0, 1), QString("125,3"));
        QCOMPARE(list.cellText(0, 3), QString("42,0"));
        QCOMPARE(list.cellText(1, 2), QString());  // unset
        // The value is held all the same: it appears below as 326 once R&D mode is on and the
        // units are updated.
        QCOMPARE(list.cellText(0, 4), QString());  // R&D column outside R&D mode
        QCOMPARE(list.cellText(2, 3), QString("-"));
        QCOMPARE(list.cellText(2, 4), QString("-"));
        QVERIFY(list.resultList()->topLevelItem(1)->font(1).bold());
        QCOMPARE(list.resultList()->topLevelItem(1)->foreground(1).color(), QColor(Qt::red));

        list.selectRow(1);
        // One call to selectRow sends exactly one rowSelected.
        QCOMPARE(selected, std::vector<int>{1});
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        frametest::SaveScreenshot(&list, "result_list_si");

        // A change to US units rewrites the unit row and every value; the selection stays.
        g.giUnitSystem = 2;
        // Set before updateUnits(), which writes the cells anew and so fills the R&D column as
        // well.
        g.gboRnDVersion = true;
        list.updateUnits();
        QCOMPARE(list.unitText(1), QString("Btu/h"));
        QCOMPARE(list.unitText(2), QString("°F"));
        QCOMPARE(list.unitText(3), QString("psi"));
        const double btu = 1055.05585262, foot = 0.3048;
        // One Btu/h is 1055.05585262 / 3600 = 0.29307 W, so 125300 W is about 427541 Btu/h.
        const double btuPerHour = 125300 / (btu / 3600);
        QVERIFY(std::fabs(list.cellText(0, 1).replace(',', '.').toDouble() - btuPerHour) <=
                0.05 + 1e-6 * btuPerHour);
        QVERIFY(list.cellText(0, 1).contains(',') && list.cellText(0, 1).section(',', 1).size() == 1);
        // 35 °C * 1.8 + 32 = 95 °F, with the two decimals of the column's format.
        QCOMPARE(list.cellText(0, 2), QString("95,00"));
        QCOMPARE(list.cellText(0, 3), QString("6,1"));  // 42 kPa = 6.09 psi
        QCOMPARE(list.cellText(0, 4), QString("326"));  // 1850 W/(m2 K) = 325.8 Btu/(h ft2 F)
        // Confirms the expected 326 from the base factors: 0.29307 W over 0.0929 m2 and 1 / 1.8 K
        // gives 5.678, and 1850 / 5.678 is 325.8.
        QVERIFY(std::fabs(1850 / (btu / 3600 / (foot * foot) * 1.8) - 326) < 0.5);
        QCOMPARE(list.selectedRow(), 1);
        // The header list and the result list are separate widgets, so their column widths must
        // still agree after the longer US texts are in.
        QCOMPARE(list.resultList()->columnWidth(1), list.headerList()->columnWidth(1));
        frametest::SaveScreenshot(&list, "result_list_us");
        // Nothing may have reached the sink in the whole run, neither for the unset value nor for
        // the "-" row.
        QCOMPARE(sink.log.size(), size_t(0));
    }
};

QTEST_MAIN(ListsTest)
#include "lists_test.moc"
