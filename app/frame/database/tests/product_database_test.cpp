#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "database/product_database.h"
#include "test_database.h"

namespace frame {
namespace {

const QStringList kFixture = {
    "CREATE TABLE saved_queries(name TEXT PRIMARY KEY COLLATE NOCASE, sql TEXT NOT NULL)",
    "CREATE TABLE M(Series TEXT COLLATE NOCASE, Model TEXT COLLATE NOCASE, Flow REAL)",
    "INSERT INTO M VALUES('QA','QA_12',1.5),('QA','QA112',2.5),('QB','QB20',NULL)",
    "INSERT INTO saved_queries VALUES('GetModels', 'PARAMETERS [Model?] Text, [SERIES?] Text; "
    "SELECT Model, Flow FROM M WHERE Series = [SERIES?] AND ([Model?] = ''%'' OR Model = [Model?]) "
    "ORDER BY Model')",
};

TEST(ProductDatabase, DefaultFileByProductsVersion) {
    EXPECT_EQ(ProductDatabase::defaultPath("/opt/arvento/", 0), "/opt/arvento/data/stgen.db");
    EXPECT_EQ(ProductDatabase::defaultPath("/opt/arvento/", 1), "/opt/arvento/data/stgena.db");
}

TEST(ProductDatabase, OpeningNeverCreatesAFile) {
    QTemporaryDir dir;
    const QString missing = dir.filePath("stgen.db");
    ProductDatabase db;
    const DbError err = db.open(missing);
    EXPECT_EQ(err.number, dberr::kUnspecified);
    EXPECT_TRUE(err.description.contains("stgen.db"));
    EXPECT_FALSE(db.isOpen());
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    EXPECT_TRUE(db.open("").failed());
}

TEST(ProductDatabase, RefusesFilesWithoutTheSchema) {
    QTemporaryDir dir;
    const QString text = dir.filePath("notes.db");
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const QByteArray content = "not a database at all, just some text that is long enough to have a header\n";
    f.write(content);
    f.close();
    const QString other = dir.filePath("other.db");
    ASSERT_TRUE(testing::makeDatabase(other, {"CREATE TABLE x(a)"}));
    for (const QString& path : {text, other}) {
        ProductDatabase db;
        EXPECT_EQ(db.open(path).number, dberr::kUnspecified) << path.toStdString();
        EXPECT_FALSE(db.isOpen());
    }
    EXPECT_EQ(QFile(text).size(), content.size());  // left untouched
}

TEST(ProductDatabase, RunsSavedQueriesWithBoundValues) {
    QTemporaryDir dir;
    const QString path = dir.filePath("p.db");
    ASSERT_TRUE(testing::makeDatabase(path, kFixture));
    ProductDatabase db;
    ASSERT_FALSE(db.open(path).failed());

    struct Case {
        const char* model;
        const char* series;
        int count;
    } cases[] = {
        {"%", "qa", 2},      // every model; series ignoring case
        {"qa112", "QA", 1},  // exact name ignoring case
        {"QA_12", "QA", 1},  // "_" is a letter of the name, not a wildcard
        {"QA%", "QA", 0},    // "%" only means every model when it stands alone
        {"QA_1_", "QA", 0}, {"x' OR '1'='1", "QA", 0},
    };
    for (const Case& c : cases) {
        DbError err;
        RecordSet rs = db.runSavedQuery("GetModels", {{"[Model?]", c.model}, {"[SERIES?]", c.series}}, err);
        EXPECT_FALSE(err.failed()) << err.description.toStdString();
        EXPECT_EQ(rs.recordCount(), c.count) << c.model;
    }

    DbError err;
    RecordSet qb = db.runSavedQuery("getmodels", {{"[Model?]", "%"}, {"[SERIES?]", "QB"}}, err);
    EXPECT_TRUE(qb.isNull("Flow", err));
    EXPECT_FALSE(err.failed());

    DbError missing;
    db.runSavedQuery("NoSuchQuery", {}, missing);
    EXPECT_EQ(missing.number, dberr::kQueryNotFound);
    DbError wrong;
    db.runSavedQuery("GetModels", {{"[SERIES?]", "QA"}, {"[Model?]", "%"}}, wrong);
    EXPECT_EQ(wrong.number, dberr::kParameters);

    DbError names;
    EXPECT_EQ(db.savedQueryNames(names), QStringList{"GetModels"});
    db.close();
    DbError closed;
    db.runSavedQuery("GetModels", {}, closed);
    EXPECT_EQ(closed.number, dberr::kNotOpen);
}

}  // namespace
}  // namespace frame
