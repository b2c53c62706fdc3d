#pragma once
// The sample product database of the build's program folder, opened once per test program,
// and a sink that keeps the messages a routine hands back.

#include <vector>

#include "database/product_database.h"
#include "rating/notice.h"

namespace condenser::testing {

const frame::ProductDatabase& SampleDatabase();

struct KeptNotices {
    std::vector<rating::Notice> notices;
    rating::NoticeSink sink() {
        return [this](const rating::Notice& n) { notices.push_back(n); };
    }
};

// Runs SQL of the test's own on the sample database.
frame::RecordSet Select(const QString& sql);

}  // namespace condenser::testing
