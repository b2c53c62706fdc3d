/*
 * Tests reading, changing and resetting the limit tables, each on its own copy of the built
 * database, so a test may drop or damage tables without touching the others. The helpers take
 * snapshots and row ids through readLimitTable; the tests then act through updateLimitTable or
 * resetLimitTable, or through plain SQL on the same connection, and compare with a new read. Row
 * ids link the two sides: a read hands them out as ROW_ID and a change names its row by one.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "database/limit_tables.h"
#include "test_database.h"

namespace frame {
namespace {

// A private copy of the built product database: the tests change it.
class LimitTables : public ::testing::Test {
  protected:
    // A failed ASSERT here keeps the test body from running, so no test works on a missing or
    // unopened copy.
    void SetUp() override {
        path = dir.filePath("stgen.db");
        ASSERT_TRUE(QFile::copy(testing::builtProductDatabase(0), path));
        ASSERT_FALSE(db.open(path).failed());
    }
    // Two snapshots are equal when field values and row order agree, whatever ids the rows carry.
    // That lets a table be compared with its factory copy.
    std::vector<QVariantList> rows(LimitTable table, bool factory) {
        DbError err;
        RecordSet rs = readLimitTable(db, table, factory, err);
        EXPECT_FALSE(err.failed()) << err.description.toStdString();
        std::vector<QVariantList> all;
        for (; !rs.eof(); rs.moveNext()) {
            QVariantList row;
            // Stopping one short drops ROW_ID only because the read puts it last, which
            // ReadInTheEditorsOrder checks.
            for (int i = 0; i < rs.fieldCount() - 1; ++i) row << rs.value(i, err);  // ROW_ID aside
            all.push_back(row);
        }
        return all;
    }
    // The position counts from 1 in the order of readLimitTable, not in the order of the ids.
    qint64 rowIdOf(LimitTable table, int position) {
        DbError err;
        RecordSet rs = readLimitTable(db, table, false, err);
        rs.setAbsolutePosition(position);
        return static_cast<qint64>(rs.number("ROW_ID", err));
    }

    // Declared before db and so destroyed after it: the directory is removed only once db is gone.
    QTemporaryDir dir;
    QString path;
    ProductDatabase db;
};

TEST_F(LimitTables, ReadInTheEditorsOrder) {
    DbError err;
    RecordSet vel = readLimitTable(db, LimitTable::VelocityRange, false, err);
    ASSERT_FALSE(err.failed());
    EXPECT_EQ(vel.fieldNames().mid(0, 7), limitTableFields(LimitTable::VelocityRange));
    EXPECT_EQ(vel.fieldNames().last(), "ROW_ID");
    QString previous;
    for (; !vel.eof(); vel.moveNext()) {
        // The tube id is padded to four digits so that comparing text agrees with comparing
        // numbers: 5 and 12 give "0005" < "0012", while "5" would sort after "12".
        const QString key = vel.text("CFG", err) +
                            QString("%1").arg(vel.number("ID_TUBE", err), 4, 'f', 0, '0') +
                            vel.text("TubeMaterial", err);
        EXPECT_LE(previous, key);
        previous = key;
    }
    // The design limits of the former sample, without EF, whose first series is LUMAR.
    ASSERT_TRUE(QSqlQuery(db.connection()).exec("DELETE FROM C_PMAX_DEFAULT WHERE SERIES = 'EF'"));
    RecordSet pre = readLimitTable(db, LimitTable::DesignPressure, true, err);
    // The read gives the editor's fields and ROW_ID, not the whole table: C_PMAX itself takes
    // eight values in the reset test below.
    EXPECT_EQ(pre.fieldNames(), (QStringList{"SERIES", "DESIGNPRESSURE", "ROW_ID"}));
    EXPECT_EQ(pre.text("SERIES", err), "LUMAR");
    EXPECT_FALSE(err.failed());
}

TEST_F(LimitTables, RefusedValuesUndoTheWholeBatch) {
    const auto before = rows(LimitTable::VelocityRange, false);
    const qint64 first = rowIdOf(LimitTable::VelocityRange, 1);
    const qint64 second = rowIdOf(LimitTable::VelocityRange, 2);
    // A batch may fail at a later change: in the first case the refused value is in the second
    // row, so the first row's new Vmin1 has to be undone too. An unknown field and an unknown row
    // id have error numbers of their own.
    struct Case {
        std::vector<LimitChange> changes;
        int32_t number;
    } cases[] = {
        {{{first, "Vmin1", 0.4}, {second, "Vmax1", 9.0}}, dberr::kIntegrity},  // Vmax1 > Vmax2
        {{{first, "Vmin1", -0.1}}, dberr::kIntegrity},
        {{{first, "Vmin2", 0.3}}, dberr::kIntegrity},         // below Vmin1
        {{{first, "Vmin1", QVariant()}}, dberr::kIntegrity},  // Null
        {{{first, "Bogus", 1}}, dberr::kItemNotFound},
        {{{9999, "Vmin1", 0.4}}, dberr::kNoCurrentRecord},
    };
    // The cases share one database; since each must leave the table equal to the first snapshot,
    // none can influence the next.
    for (const Case& c : cases) {
        EXPECT_EQ(updateLimitTable(db, LimitTable::VelocityRange, c.changes).number, c.number);
        EXPECT_EQ(rows(LimitTable::VelocityRange, false), before);
    }
    const qint64 series = rowIdOf(LimitTable::DesignPressure, 1);
    EXPECT_EQ(updateLimitTable(db, LimitTable::DesignPressure, {{series, "DESIGNPRESSURE", 0}}).number,
              dberr::kIntegrity);
}

TEST_F(LimitTables, ChangesOfOneRowAreWrittenTogether) {
    const qint64 first = rowIdOf(LimitTable::VelocityRange, 1);
    // Raising both maxima: Vmax1 alone above the old Vmax2 would be refused.
    ASSERT_FALSE(
        updateLimitTable(db, LimitTable::VelocityRange, {{first, "vmax1", 3.2}, {first, "Vmax2", 3.6}})
            .failed());
    DbError err;
    RecordSet rs = readLimitTable(db, LimitTable::VelocityRange, false, err);
    // The changed fields are not part of the sort key, so the first record is still the row that
    // was changed.
    EXPECT_DOUBLE_EQ(rs.number("Vmax1", err), 3.2);
    EXPECT_DOUBLE_EQ(rs.number("Vmax2", err), 3.6);
}

// A change made while a read scope is open (a run's reads) is committed at once: another program
// on the file sees it before the scope ends, and the scope's reads go on.
TEST_F(LimitTables, ChangesInsideAReadScopeAreCommittedAtOnce) {
    const qint64 series = rowIdOf(LimitTable::DesignPressure, 1);
    const QString name = QStringLiteral("other-program");
    {
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", name);
        other.setDatabaseName(path);
        ASSERT_TRUE(other.open());
        {
            ReadScope run(db);
            DbError err;
            // The scope takes its lock with its first read; without this one the update would not
            // meet an open read.
            readLimitTable(db, LimitTable::DesignPressure, false, err);
            ASSERT_FALSE(updateLimitTable(db, LimitTable::DesignPressure, {{series, "DESIGNPRESSURE", 27.5}})
                             .failed());
            // A separate connection sees committed data only, so finding 27.5 here proves the
            // commit happened inside the scope.
            QSqlQuery seen(other);
            ASSERT_TRUE(seen.exec(QString("SELECT DESIGNPRESSURE FROM C_PMAX WHERE rowid = %1").arg(series)));
            ASSERT_TRUE(seen.next());
            EXPECT_DOUBLE_EQ(seen.value(0).toDouble(), 27.5);
            // Ends the other connection's read, so that it keeps no lock on the file during the
            // reads that follow.
            seen.finish();
            RecordSet rs = readLimitTable(db, LimitTable::DesignPressure, false, err);
            EXPECT_DOUBLE_EQ(rs.number("DESIGNPRESSURE", err), 27.5);
            EXPECT_FALSE(err.failed());
        }
        other.close();
    }
    // Qt wants every QSqlDatabase and QSqlQuery of a connection gone before it is removed, hence
    // the block around them.
    QSqlDatabase::removeDatabase(name);
}

TEST_F(LimitTables, ResetMakesTheTableEqualToItsFactoryCopy) {
    for (LimitTable table : {LimitTable::VelocityRange, LimitTable::DesignPressure}) {
        const auto factory = rows(table, true);
        ASSERT_FALSE(factory.empty());
        const QString name = limitTableName(table, false);
        QSqlQuery change(db.connection());
        // A changed row, a removed row and an added one.
        const QString field = limitTableFields(table).last() == "TubeMaterial" ? "Vmax2" : "DESIGNPRESSURE";
        // Vmax2 is the upper bound of its pair, so adding 1 keeps Vmax1 <= Vmax2 and the row is
        // still accepted.
        ASSERT_TRUE(change.exec(QString("UPDATE %1 SET %2 = %2 + 1").arg(name, field)));
        ASSERT_TRUE(
            change.exec(QString("DELETE FROM %1 WHERE rowid = (SELECT min(rowid) FROM %1)").arg(name)));
        if (table == LimitTable::DesignPressure) {
            ASSERT_TRUE(change.exec("INSERT INTO C_PMAX VALUES('ZZ', 10, 100, 60, 0, 0, 0, 0)"));
        }
        // Makes sure the edits took effect; otherwise the equality below would hold even if the
        // reset did nothing.
        ASSERT_NE(rows(table, false), factory);
        ASSERT_FALSE(resetLimitTable(db, table).failed());
        EXPECT_EQ(rows(table, false), factory);
    }
}

TEST_F(LimitTables, FailedResetLeavesTheTableAsItWas) {
    QSqlQuery change(db.connection());
    ASSERT_TRUE(change.exec("DROP TABLE C_PMAX_DEFAULT"));
    ASSERT_TRUE(change.exec("UPDATE C_PMAX SET DESIGNPRESSURE = 25 WHERE SERIES = 'QA'"));
    // Taken after the update, so the snapshot holds the edited 25: a failed reset must keep the
    // user's values, not just leave some rows behind.
    const auto before = rows(LimitTable::DesignPressure, false);
    EXPECT_TRUE(resetLimitTable(db, LimitTable::DesignPressure).failed());
    EXPECT_EQ(rows(LimitTable::DesignPressure, false), before);
}

}  // namespace
}  // namespace frame
