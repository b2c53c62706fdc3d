#pragma once
// The two built product databases, opened once per test program (read only by the tests).

#include <QString>
#include <stdexcept>
#include <vector>

#include "database/product_database.h"

namespace products_test {

inline const char* kVersionName[] = {"CE", "ASME"};

// The database of products version 0 (CE) or 1 (ASME) in the program folder.
inline frame::ProductDatabase& Database(int productsVersion) {
    // Kept open to the end of the program and never destroyed: the connection must not be
    // closed after the database driver has gone at exit.
    static frame::ProductDatabase* open[2] = {nullptr, nullptr};
    if (!open[productsVersion]) {
        open[productsVersion] = new frame::ProductDatabase;
        open[productsVersion]->open(frame::ProductDatabase::defaultPath(PROGRAM_DIR, productsVersion));
    }
    return *open[productsVersion];
}

inline frame::RecordSet RunQuery(int productsVersion, const QString& query,
                                 const std::vector<frame::QueryParameter>& parameters) {
    frame::DbError err;
    frame::RecordSet rs = Database(productsVersion).runSavedQuery(query, parameters, err);
    if (err.failed()) throw std::runtime_error((query + ": " + err.description).toStdString());
    return rs;
}

}  // namespace products_test
