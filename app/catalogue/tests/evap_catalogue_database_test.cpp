// The evaporator catalogue run on a copy of the sample database changed for the case: a
// refrigerant without a reference-refrigerant factor (its information said once per refrigerant,
// not per model), and models with carbon-steel "CS" tubes (their baffle hole).  The ratings are the
// scripted stand-in's.
#include <gtest/gtest.h>

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "catalogue/evap_catalogue_run.h"
#include "evap_catalogue_support.h"
#include "frame/program_state.h"

namespace catalogue {
namespace {

// A copy of the sample database: no general reference-factor row for the evaporator, and SELBAR-E
// 90 also with "CS" tubes.
class ChangedDatabase {
  public:
    ChangedDatabase() {
        evapcat::Products();  // the program's tables
        const QString path = dir_.filePath("stgen.db");
        QFile::copy(frame::ProductDatabase::defaultPath(PROGRAM_DIR, 0), path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        db_ = std::make_shared<frame::ProductDatabase>();
        db_->open(path);
        QSqlQuery q(db_->connection());
        q.exec("DELETE FROM E_CorrFactorsRef WHERE APP = 'E' AND \"ALL\" = 1");
        q.exec("CREATE TEMP TABLE copy AS SELECT * FROM E_Models WHERE Model = 'SELBAR-E 90'");
        q.exec("UPDATE copy SET TubeMaterial = 'CS', \"Index\" = \"Index\" + 1000");
        q.exec("INSERT INTO E_Models SELECT * FROM copy");
        saved_ = frame::g.gdbProducts;
        frame::g.gdbProducts = db_;  // the message texts of the records
    }
    ~ChangedDatabase() {
        frame::g.gdbProducts = saved_;
        db_->close();
    }
    const frame::ProductDatabase& db() const { return *db_; }

  private:
    QTemporaryDir dir_;
    std::shared_ptr<frame::ProductDatabase> db_;
    std::shared_ptr<frame::ProductDatabase> saved_;
};

struct RunOn {
    std::vector<rating::Notice> notices;
    std::vector<std::vector<float>> inputs;
    CatalogueRun result;
    RunOn(const ChangedDatabase& changed, const std::string& tube, const std::vector<std::string>& data) {
        automation::Object module = evapcat::NewStandIn();
        evapcat::Script().rate = [](std::vector<float>& i, std::vector<float>& o, int32_t&, std::string&) {
            o[62] = i[11];
            o[63] = 0;
            o[38] = 20000;
        };
        EvapCatalogueInputs in;
        in.input = evapcat::Parsed(evapcat::Catalogue("SELBAR-E", "1", tube, "0", data));
        EvapCatalogueHooks hooks;
        hooks.notify = [this](const rating::Notice& n) { notices.push_back(n); };
        hooks.beforeRating = [this](const std::vector<float>& i, const std::vector<float>&) {
            inputs.push_back(i);
        };
        result = RunEvapCatalogue(in, module, changed.db(), hooks);
    }
};

std::string PointLine(const std::string& model, double refrigerant) {
    return evapcat::Line(model,
                         {refrigerant, 100, 12, 7, 0, -999, 0.2, 40, 3, 2, -999, 5, 0, 1, -999, 0.000043});
}

TEST(EvapCatalogueDatabase, ReferenceFactorMissingIsSaidOncePerRefrigerant) {
    ChangedDatabase changed;
    // R32 (145) and R407A (1005) have no row: every model of two lines of R32, then one of R407A.
    RunOn run(changed, "CU", {PointLine("1", 145), PointLine("1", 145), PointLine("SELBAR-E 90", 1005)});
    ASSERT_TRUE(run.result.completed) << run.result.message;
    EXPECT_EQ(run.result.records.size(), 11u);
    std::vector<std::string> texts;
    for (const rating::Notice& n : run.notices) texts.push_back(n.text);
    const std::string missing =
        "The correction factor related with the selected refrigerant is missing from the database. "
        "Calculated "
        "performances are theoretical and not validated.";
    EXPECT_EQ(texts, (std::vector<std::string>{missing, missing}));
    for (const auto& i : run.inputs) EXPECT_EQ(i[101], 1.0f);
}

TEST(EvapCatalogueDatabase, CarbonSteelTubesTakeTheirBaffleHole) {
    ChangedDatabase changed;
    struct Case {
        const char* tube;
        bool carbonSteel;
    };
    for (const Case c : {Case{"CS", true}, Case{"cs", false}}) {
        RunOn run(changed, c.tube, {PointLine("SELBAR-E 90", 1004)});
        ASSERT_TRUE(run.result.completed) << c.tube << ": " << run.result.message;
        ASSERT_FALSE(run.inputs.empty()) << c.tube;
        if (c.carbonSteel) {
            EXPECT_EQ(run.inputs.front()[79], 0.0102f) << c.tube;
        } else {
            EXPECT_NE(run.inputs.front()[79], 0.0102f) << c.tube;  // the model's DHOLE, as it stands
        }
    }
}

}  // namespace
}  // namespace catalogue
