#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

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

// Another program on the same file: a connection that gives up at once when the file is locked.
class OtherProgram {
  public:
    explicit OtherProgram(const QString& path) {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", kName);
        db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=0");
        db.setDatabaseName(path);
        db.open();
    }
    ~OtherProgram() {
        QSqlDatabase::database(kName, false).close();
        QSqlDatabase::removeDatabase(kName);
    }
    bool exec(const QString& statement) {
        return QSqlQuery(QSqlDatabase::database(kName, false)).exec(statement);
    }

  private:
    static constexpr const char* kName = "other-program";
};

// The fixture file, open in this program and in another one.
class SharedFile : public ::testing::Test {
  protected:
    void SetUp() override {
        path = dir.filePath("p.db");
        ASSERT_TRUE(testing::makeDatabase(path, kFixture));
        ASSERT_FALSE(db.open(path).failed());
        other = std::make_unique<OtherProgram>(path);
    }

    QTemporaryDir dir;
    QString path;
    ProductDatabase db;
    std::unique_ptr<OtherProgram> other;
};

QStringList modelsOf(const ProductDatabase& db, const char* series, DbError& err) {
    RecordSet rs = db.runSavedQuery("GetModels", {{"[Model?]", "%"}, {"[SERIES?]", series}}, err);
    QStringList models;
    for (; !rs.eof(); rs.moveNext()) models << rs.text("Model", err);
    return models;
}

// A read scope keeps the file's shared lock from its first read to its end, so another program
// cannot write in between; the lock goes with the outermost scope, and the reads after it see the
// other program's change.
TEST_F(SharedFile, ReadScopeHoldsTheLockUntilItEnds) {
    DbError err;
    {
        ReadScope run(db);
        EXPECT_EQ(modelsOf(db, "QA", err), (QStringList{"QA112", "QA_12"}));
        {
            ReadScope inner(db);
            EXPECT_EQ(modelsOf(db, "QB", err), QStringList{"QB20"});
        }
        EXPECT_FALSE(other->exec("UPDATE M SET Series = 'QA' WHERE Model = 'QB20'"));
        EXPECT_EQ(modelsOf(db, "QA", err), (QStringList{"QA112", "QA_12"}));
    }
    EXPECT_TRUE(other->exec("UPDATE M SET Series = 'QA' WHERE Model = 'QB20'"));
    EXPECT_EQ(modelsOf(db, "QA", err), (QStringList{"QA112", "QA_12", "QB20"}));
    {
        // A scope over a closed database, and a database closed inside a scope, leave no lock.
        ProductDatabase closed;
        ReadScope none(closed);
        ReadScope run(db);
        EXPECT_EQ(modelsOf(db, "QB", err), QStringList{});
        db.close();
        EXPECT_TRUE(other->exec("UPDATE M SET Series = 'QB' WHERE Model = 'QB20'"));
    }
    EXPECT_FALSE(err.failed()) << err.description.toStdString();
}

// A run that waits for the user between two reads (a message box's event loop) holds no lock
// meanwhile: another program can write, and the run's next read takes the lock again.
TEST_F(SharedFile, ReadScopeLetsGoWhileWaitingForEvents) {
    int argc = 1;
    char program[] = "frame_database_tests";
    char* argv[] = {program, nullptr};
    QCoreApplication app(argc, argv);
    DbError err;
    ReadScope run(db);
    EXPECT_EQ(modelsOf(db, "QB", err), QStringList{"QB20"});
    EXPECT_FALSE(other->exec("UPDATE M SET Series = 'QA' WHERE Model = 'QB20'"));
    QEventLoop wait;
    QTimer::singleShot(20, &wait, &QEventLoop::quit);
    wait.exec();
    EXPECT_TRUE(other->exec("UPDATE M SET Series = 'QA' WHERE Model = 'QB20'"));
    EXPECT_EQ(modelsOf(db, "QB", err), QStringList{});
    EXPECT_FALSE(other->exec("UPDATE M SET Series = 'QB' WHERE Model = 'QB20'"));
    EXPECT_FALSE(err.failed()) << err.description.toStdString();
}

// A saved query is run as its stored text stands at the time, even when the text changes while
// the database is open.
TEST_F(SharedFile, ChangedSavedQueriesAreReadAfresh) {
    DbError err;
    EXPECT_EQ(modelsOf(db, "QA", err), (QStringList{"QA112", "QA_12"}));
    ASSERT_TRUE(
        other->exec("UPDATE saved_queries SET sql = replace(sql, 'ORDER BY Model', "
                    "'ORDER BY Model DESC') WHERE name = 'GetModels'"));
    EXPECT_EQ(modelsOf(db, "QA", err), (QStringList{"QA_12", "QA112"}));
    // The same between two runs, each holding a read scope.
    {
        ReadScope run(db);
        EXPECT_EQ(modelsOf(db, "QA", err), (QStringList{"QA_12", "QA112"}));
    }
    ASSERT_TRUE(
        other->exec("UPDATE saved_queries SET sql = replace(sql, ' DESC', '') WHERE name = 'GetModels'"));
    {
        ReadScope run(db);
        EXPECT_EQ(modelsOf(db, "QA", err), (QStringList{"QA112", "QA_12"}));
        EXPECT_EQ(modelsOf(db, "QA", err), (QStringList{"QA112", "QA_12"}));
    }
    EXPECT_FALSE(err.failed());

    ASSERT_TRUE(
        other->exec("UPDATE saved_queries SET sql = 'PARAMETERS [Model?] Text, [SERIES?] Text "
                    "SELECT Model FROM M' WHERE name = 'GetModels'"));
    for (int i = 0; i < 2; ++i) {
        DbError broken;
        modelsOf(db, "QA", broken);
        EXPECT_EQ(broken.number, dberr::kCommandFailed);
        EXPECT_TRUE(broken.description.contains("without ';'"));
        EXPECT_EQ(db.savedQuery("GetModels", broken).name, "GetModels");  // read as far as it goes
    }
    ASSERT_TRUE(other->exec("DELETE FROM saved_queries"));
    DbError gone;
    modelsOf(db, "QA", gone);
    EXPECT_EQ(gone.number, dberr::kQueryNotFound);
}

}  // namespace
}  // namespace frame
