// The program's database routines on the real product databases: opening by products version,
// failures with their messages, and filling a combo box from a saved query's recordset.
#include <QComboBox>
#include <QtTest>

#include "database/product_database.h"
#include "frame/db_routines.h"
#include "frame/form_events.h"
#include "frame/program_state.h"
#include "frame/startup.h"
#include "test_support.h"

using namespace frame;
using frametest::ScriptedSink;
using frametest::TempProgram;

namespace {

// The query error is dropped here, so the caller must check the record count before it relies on
// the records. The sort fixes which value stands last, and the combo test uses that one as its
// earlier choice.
RecordSet seriesCodes(ProductDatabase& db) {
    DbError e;
    return fetchAll(db.connection(), "SELECT SERIES FROM C_Series ORDER BY SERIES", {}, e);
}

// Reads the entries in index order, so one comparison covers their number, their order and a first
// item placed before the values.
QStringList items(const QComboBox& combo) {
    QStringList list;
    for (int i = 0; i < combo.count(); ++i) list << combo.itemText(i);
    return list;
}

}  // namespace

// The tests share the program state `g`, which the database routines read and write. A test sets
// the path and version there, calls the routine, then checks the state, the widget and the
// messages caught by its sink.
class DbRoutinesTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test runs this before each test function and each data row. A failure here keeps that
    // test body from running, so missing databases are reported once per test instead of as
    // misleading comparisons.
    void init() {
        if (!frametest::DatabasesBuilt()) QFAIL("the product databases are not built");
    }
    // Runs after a failed test too, so a version, path or file name left in `g` does not reach the
    // next test.
    void cleanup() { ResetProgramState(); }

    void openingByProductsVersion() {
        TempProgram program;
        program.copyDatabases();
        ScriptedSink sink;
        sink.strict = true;
        // With an empty path the version picks the file: 0 gives data/stgen.db and 1 gives
        // data/stgena.db. The reset comes before the path and version are set, so the second pass
        // does not start from the first one's state.
        for (int16_t version : {0, 1}) {
            ResetProgramState();
            SetAppPath(program.path());
            g.giProductsVersion = version;
            ProductDatabase db;
            bool failed = false;
            OpenDBConnection(db, failed, {});
            QVERIFY(!failed && db.isOpen());
            // The joined path shows that the program path already ends with its separator.
            QCOMPARE(g.gsDBFile, program.path() + (version ? "data/stgena.db" : "data/stgen.db"));
        }
        // A given path is used as it stands.
        ProductDatabase db;
        bool failed = false;
        OpenDBConnection(db, failed, program.path() + "data/stgena.db");
        QVERIFY(!failed);
        QCOMPARE(g.gsDBFile, program.path() + "data/stgena.db");
        QCOMPARE(sink.log.size(), size_t(0));
    }

    void aMissingFileFailsWithOneMessage() {
        TempProgram program;
        ScriptedSink sink;
        ResetProgramState();
        SetAppPath(program.path());
        ProductDatabase db;
        bool failed = false;
        OpenDBConnection(db, failed, program.path() + "data/none.db");
        QVERIFY(failed);
        QVERIFY(!db.isOpen());
        // One failure must give one message, not one from the open and another from the caller.
        QCOMPARE(sink.boxes().size(), size_t(1));
        QCOMPARE(sink.boxes()[0].title, QString("Error in OpenDBConnection"));
        QCOMPARE(sink.boxes()[0].icon, BoxIcon::Critical);
        QVERIFY(sink.boxes()[0].text.contains(" : "));
        // Opening must not create the file: an empty database left behind would make the next
        // attempt look like a success.
        QVERIFY(!QFile::exists(QString::fromStdString(program.path() + "data/none.db")));
    }

    void fillingAComboFromARecordset() {
        TempProgram program;
        program.copyDatabases();
        ResetProgramState();
        SetAppPath(program.path());
        ProductDatabase db;
        bool failed = false;
        OpenDBConnection(db, failed, {});
        QVERIFY(!failed);
        RecordSet rs = seriesCodes(db);
        QVERIFY(rs.recordCount() >= 2);
        DbError e;
        // The recordset is deliberately left on its last record. The fill has to go back to the
        // first one by itself, or the count checked below would fall short.
        rs.moveLast();
        const QString last = rs.text("SERIES", e);
        QWidget form;
        QComboBox combo(&form);
        FormEvents events(&form);
        // Counts the runs of the combo's handler. Passing the same helper to the fill lets it run
        // that handler: once for the whole fill, not once per added value.
        int clicks = 0;
        events.onComboClick(&combo, [&] { ++clicks; });
        ScriptedSink sink;
        sink.strict = true;
        // Field found without regard to case; no first item: the first value.
        FillComboFromRecordset(rs, "series", &combo, {}, false, &events);
        QCOMPARE(combo.count(), rs.recordCount());
        QCOMPARE(combo.currentIndex(), 0);
        QCOMPARE(clicks, 1);
        QCOMPARE(rs.absolutePosition(), 1);  // left on its first record
        // A previous choice among the new values stays selected.
        combo.setCurrentIndex(combo.count() - 1);
        FillComboFromRecordset(rs, "SERIES", &combo, "-- ALL --", false, &events);
        QCOMPARE(combo.itemText(0), QString("-- ALL --"));
        // The first item moves each value down by one, so the earlier choice is found again by its
        // text, not by its old index.
        QCOMPARE(combo.currentText(), last);
        QCOMPARE(clicks, 2);
        // The first item chosen before stays chosen.
        combo.setCurrentIndex(0);
        FillComboFromRecordset(rs, "SERIES", &combo, "-- ALL --", false, &events);
        QCOMPARE(combo.currentIndex(), 0);
        QCOMPARE(sink.log.size(), size_t(0));
    }

    // The column `previous` is the choice before the fill, `keep` tells whether the old entries
    // stay, and `selected` is the index expected afterwards.
    void fillingTableOfCases_data() {
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("firstItem");
        QTest::addColumn<bool>("keep");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("selected");
        QTest::newRow("choice gone: first value") << "ZZ"
                                                  << "" << false << QStringList{"CU", "CUNI", "SS"} << 0;
        QTest::newRow("choice gone: first item")
            << "ZZ"
            << "-- ALL --" << false << QStringList{"-- ALL --", "CU", "CUNI", "SS"} << 0;
        QTest::newRow("equal to the first item")
            << "-- ALL --"
            << "-- ALL --" << false << QStringList{"-- ALL --", "CU", "CUNI", "SS"} << 0;
        QTest::newRow("last equal record wins") << "SS"
                                                << "" << false << QStringList{"CU", "CUNI", "SS"} << 2;
        // The kept "ZZ" holds index 0, so "CUNI", the second record, is expected at 2 and not at
        // 1.
        QTest::newRow("kept items counted") << "CUNI"
                                            << "" << true << QStringList{"ZZ", "CU", "CUNI", "SS"} << 2;
    }
    void fillingTableOfCases() {
        QFETCH(QString, previous);
        QFETCH(QString, firstItem);
        QFETCH(bool, keep);
        QFETCH(QStringList, expected);
        QFETCH(int, selected);
        // A recordset can be built from field names and rows alone, so these cases open no
        // database.
        RecordSet rs({"TubeMaterial"}, {{"CU"}, {"CUNI"}, {"SS"}});
        QComboBox combo;
        if (keep) {  // an item kept from before, the choice typed into the box
            combo.setEditable(true);
            combo.addItem("ZZ");
            // The box holds only "ZZ", so the choice exists just as edit text. The fill must read
            // the text shown, not the selected entry.
            combo.setEditText(previous);
        } else {
            // A combo box selects the first entry added to it, which makes this the current
            // choice.
            combo.addItem(previous);
        }
        ScriptedSink sink;
        sink.strict = true;
        FillComboFromRecordset(rs, "TubeMaterial", &combo, firstItem, keep);
        QCOMPARE(items(combo), expected);
        QCOMPARE(combo.currentIndex(), selected);
        QCOMPARE(sink.log.size(), size_t(0));
    }

    void emptyRecordsetOrUnknownField() {
        ScriptedSink sink;
        QComboBox combo;
        combo.addItem("old");
        RecordSet empty({"MODEL"}, {});
        // With no records even the given first item is left out: the old entry goes, the box stays
        // empty and error 3021 is shown.
        FillComboFromRecordset(empty, "MODEL", &combo, "-- ALL --", false);
        QCOMPARE(combo.count(), 0);
        QCOMPARE(sink.boxes().size(), size_t(1));
        QCOMPARE(sink.boxes()[0].text,
                 QString("Error 3021\r\nNo record found!\r\nROUTINE: FillComboFromRecordset"));
        QCOMPARE(sink.boxes()[0].icon, BoxIcon::Critical);
        RecordSet rs({"MODEL"}, {{"A"}});
        // The field is missing from a recordset that does have a record, so the message is error
        // 3265 instead. It is the second box in the sink, hence index 1 below.
        FillComboFromRecordset(rs, "SERIES", &combo, {}, false);
        QCOMPARE(combo.count(), 0);
        QVERIFY(sink.boxes()[1].text.startsWith("Error 3265\r\n"));
    }
};

// Supplies the main function with the QApplication that widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(DbRoutinesTest)
#include "db_routines_test.moc"
