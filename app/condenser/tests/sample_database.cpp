#include "sample_database.h"

#include <gtest/gtest.h>

namespace condenser::testing {

namespace {
// Opened on first use and closed when the test program ends its tests, before the static
// objects of the database driver go away.
frame::ProductDatabase& Sample() {
    static frame::ProductDatabase* db = new frame::ProductDatabase;
    return *db;
}

class CloseSampleDatabase : public ::testing::Environment {
  public:
    void TearDown() override { Sample().close(); }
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
    return db;
}

frame::RecordSet Select(const QString& sql) {
    frame::DbError err;
    frame::RecordSet rs = frame::fetchAll(SampleDatabase().connection(), sql, {}, err);
    EXPECT_FALSE(err.failed()) << err.description.toStdString();
    return rs;
}

}  // namespace condenser::testing
