#pragma once
// The sample product database of the build's program folder, opened once per test program,
// and a sink that keeps the messages a routine hands back.

#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "database/product_database.h"
#include "former_sample.h"
#include "rating/notice.h"

namespace sampledb {

const frame::ProductDatabase& SampleDatabase();

struct KeptNotices {
    std::vector<rating::Notice> notices;
    rating::NoticeSink sink() {
        return [this](const rating::Notice& n) { notices.push_back(n); };
    }
    // The texts of the kept notices, in their order.
    std::vector<std::string> texts() const {
        std::vector<std::string> t;
        for (const rating::Notice& n : notices) t.push_back(n.text);
        return t;
    }
};

// The record (its current row) with some fields replaced; a field the record lacks fails the test.
frame::RecordSet WithFields(const frame::RecordSet& rs,
                            const std::vector<std::pair<QString, QVariant>>& changes);

// Runs SQL of the test's own on the sample database, or on the changed copy of it that lives.
frame::RecordSet Select(const QString& sql);

// A copy of the sample database (products version 0 or 1) in a temporary folder with the test's
// own SQL run on it: the rows a case needs that the shipped sample does not hold.  The program's
// routines (message texts, PED groups) read the copy while it lives.
class ChangedSample {
  public:
    explicit ChangedSample(const QStringList& sql, int productsVersion = 0);
    ~ChangedSample();
    ChangedSample(const ChangedSample&) = delete;
    ChangedSample& operator=(const ChangedSample&) = delete;
    const frame::ProductDatabase& db() const { return *db_; }

  private:
    QTemporaryDir dir_;
    std::shared_ptr<frame::ProductDatabase> db_;
    std::shared_ptr<frame::ProductDatabase> saved_;
};

// A series without design limits (EF of an earlier sample): its rows of C_PMAX removed.
inline const QStringList kSeriesWithoutDesignLimits = {"DELETE FROM C_PMAX WHERE SERIES = 'EF'",
                                                       "DELETE FROM C_PMAX_DEFAULT WHERE SERIES = 'EF'"};

}  // namespace sampledb
