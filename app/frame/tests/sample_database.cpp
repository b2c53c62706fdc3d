#include "sample_database.h"

#include <gtest/gtest.h>

#include <QFile>

#include "frame/program_state.h"
#include "frame/ui_sink.h"

namespace sampledb {

namespace {
// Opened on first use and closed when the test program ends its tests, before the static
// objects of the database driver go away.
frame::ProductDatabase& Sample() {
    static frame::ProductDatabase* db = new frame::ProductDatabase;
    return *db;
}

// Boxes a routine shows while a test runs are kept, never shown.
class KeptBoxes : public frame::UiSink {
  public:
    int messageBox(const frame::BoxRequest& r) override {
        boxes.push_back(r);
        return frame::answer::OK;
    }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return {}; }
    void beep() override {}
    int execDialog(QDialog&) override { return 0; }
    std::vector<frame::BoxRequest> boxes;
};

class CloseSampleDatabase : public ::testing::Environment {
  public:
    void SetUp() override { frame::SetUiSink(&boxes_); }
    void TearDown() override {
        frame::g.gdbProducts.reset();
        Sample().close();
        frame::SetUiSink(nullptr);
    }

  private:
    KeptBoxes boxes_;
};
[[maybe_unused]] ::testing::Environment* const kCloser =
    ::testing::AddGlobalTestEnvironment(new CloseSampleDatabase);
}  // namespace

const frame::ProductDatabase& SampleDatabase() {
    frame::ProductDatabase& db = Sample();
    if (!db.isOpen()) {
        const frame::DbError err =
            db.open(frame::ProductDatabase::defaultPath(QStringLiteral(PROGRAM_DIR), 0));
        EXPECT_FALSE(err.failed()) << err.description.toStdString();
    }
    // The program's routines (message texts, PED groups) read the one open connection, also after
    // an earlier test reset the program's state (which forgets it while the connection stays
    // open) and unless a changed copy is the database they read.
    if (!frame::g.gdbProducts)
        frame::g.gdbProducts = std::shared_ptr<frame::ProductDatabase>(&db, [](frame::ProductDatabase*) {});
    return db;
}

frame::RecordSet WithFields(const frame::RecordSet& rs,
                            const std::vector<std::pair<QString, QVariant>>& changes) {
    frame::DbError err;
    QVariantList values;
    for (int i = 0; i < rs.fieldCount(); ++i) values.push_back(rs.value(i, err));
    for (const auto& [field, value] : changes) {
        const int at = rs.fieldIndex(field);
        EXPECT_GE(at, 0) << field.toStdString();
        if (at >= 0) values[at] = value;
    }
    return frame::RecordSet(rs.fieldNames(), {values});
}

frame::RecordSet Select(const QString& sql) {
    frame::DbError err;
    const frame::ProductDatabase& sample = SampleDatabase();
    // A changed copy, while one lives, is the database the program's routines read.
    const frame::ProductDatabase& db = frame::g.gdbProducts ? *frame::g.gdbProducts : sample;
    frame::RecordSet rs = frame::fetchAll(db.connection(), sql, {}, err);
    EXPECT_FALSE(err.failed()) << err.description.toStdString();
    return rs;
}

ChangedSample::ChangedSample(const QStringList& sql, int productsVersion) {
    SampleDatabase();  // the program's tables and the one connection's driver
    const QString path = dir_.filePath(productsVersion == 0 ? "stgen.db" : "stgena.db");
    QFile::copy(frame::ProductDatabase::defaultPath(QStringLiteral(PROGRAM_DIR), productsVersion), path);
    const QString failure = samplecopy::ChangeDatabaseFile(path, sql);
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    db_ = std::make_shared<frame::ProductDatabase>();
    const frame::DbError err = db_->open(path);
    EXPECT_FALSE(err.failed()) << err.description.toStdString();
    saved_ = frame::g.gdbProducts;
    frame::g.gdbProducts = db_;
}

ChangedSample::~ChangedSample() {
    frame::g.gdbProducts = saved_;
    db_->close();
}

}  // namespace sampledb
