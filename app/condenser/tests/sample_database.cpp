#include "sample_database.h"

#include <gtest/gtest.h>

namespace condenser::testing {

const frame::ProductDatabase& SampleDatabase() {
    static frame::ProductDatabase db;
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
