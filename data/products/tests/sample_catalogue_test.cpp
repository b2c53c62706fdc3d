// The sample catalogue: marked as a sample, every series with 5 to 15 models growing in size,
// and the data each series rule of the rating windows needs.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <map>

#include "products.h"

namespace {

using products_test::RunQuery;

// One column of a table read straight through the connection (fixed texts, no input).
std::vector<QVariantList> Select(int version, const QString& sql) {
    QSqlQuery q(products_test::Database(version).connection());
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
    std::vector<QVariantList> rows;
    while (q.next()) {
        QVariantList row;
        for (int i = 0; i < q.record().count(); ++i) row << q.value(i);
        rows.push_back(row);
    }
    return rows;
}

class SampleCatalogue : public ::testing::TestWithParam<int> {};

TEST_P(SampleCatalogue, IsMarkedAsSampleAndCarriesItsApprovalCode) {
    const int version = GetParam();
    EXPECT_EQ(Select(version, "SELECT value FROM product_info WHERE name = 'catalogue'").at(0).at(0),
              "sample");
    EXPECT_EQ(Select(version, "SELECT value FROM product_info WHERE name = 'code'").at(0).at(0),
              products_test::kVersionName[version]);
    EXPECT_EQ(Select(version, "SELECT count(*) FROM C_Series WHERE SAMPLE <> 1").at(0).at(0), 0);
    EXPECT_EQ(Select(version, "SELECT count(*) FROM E_Series WHERE SAMPLE <> 1").at(0).at(0), 0);
    const auto approvals = Select(version, "SELECT DISTINCT ASME FROM E_Models");
    ASSERT_EQ(approvals.size(), 1u);
    EXPECT_EQ(approvals[0][0].toString() == "NA", version == 0);
}

TEST_P(SampleCatalogue, SeriesGrowFromModelToModel) {
    const int version = GetParam();
    for (const char* table : {"C_Models", "E_Models"}) {
        const auto rows = Select(version, QString("SELECT Series, count(DISTINCT Model), "
                                                  "min(\"Index\"), max(\"Index\") FROM %1 GROUP BY Series")
                                              .arg(table));
        for (const auto& r : rows) {
            EXPECT_GE(r[1].toInt(), 5) << r[0].toString().toStdString();
            EXPECT_LE(r[1].toInt(), 15) << r[0].toString().toStdString();
        }
    }
    // In rating order the tube count never falls and the shells stay between 200 and 900 mm
    // (the smallest evaporator shells 168 mm).
    const auto models = Select(version,
                               "SELECT Series || TubeMaterial, NTUBES, DEXT FROM C_Models WHERE CFG = '2P' "
                               "ORDER BY Series, TubeMaterial, \"Index\"");
    QString series;
    double previous = 0;
    for (const auto& m : models) {
        if (m[0].toString() != series) previous = 0;
        series = m[0].toString();
        EXPECT_GE(m[1].toDouble(), previous) << series.toStdString();
        previous = m[1].toDouble();
        EXPECT_GE(m[2].toDouble(), 0.2);
        EXPECT_LE(m[2].toDouble(), 0.9);
    }
}

TEST_P(SampleCatalogue, CapacityRangesInTheModulesUnit) {
    const int version = GetParam();
    frame::DbError err;
    frame::RecordSet series =
        RunQuery(version, "C_GetSeries", {{"[CFG?]", "2P"}, {"[BrineCode?]", -1}, {"[TubeMaterial?]", "CU"}});
    EXPECT_EQ(series.recordCount(), 6);  // VKB is built in copper-nickel only
    static const QRegularExpression range("^(\\d+)-(\\d+) W$");
    for (; !series.eof(); series.moveNext()) {
        const auto m = range.match(series.text("QRANGE", err));
        ASSERT_TRUE(m.hasMatch()) << series.text("QRANGE", err).toStdString();
        EXPECT_LT(m.captured(1).toLongLong(), m.captured(2).toLongLong());
    }
}

TEST_P(SampleCatalogue, DataForEverySeriesRule) {
    const int version = GetParam();
    auto count = [&](const QString& sql) { return Select(version, sql).at(0).at(0).toInt(); };
    // QA, QB: tubes on both sides of 2.15 m.
    EXPECT_GT(count("SELECT count(*) FROM C_Models WHERE Series IN ('QA','QB') AND LTUBE > 2.15"), 0);
    EXPECT_GT(count("SELECT count(*) FROM C_Models WHERE Series IN ('QA','QB') AND LTUBE <= 2.15"), 0);
    // VKA, VKB: shells on both sides of 0.458 m.
    for (const char* s : {"VKA", "VKB"}) {
        EXPECT_GT(count(QString("SELECT count(*) FROM C_Models WHERE Series = '%1' AND DEXT > 0.458").arg(s)),
                  0);
        EXPECT_GT(
            count(QString("SELECT count(*) FROM C_Models WHERE Series = '%1' AND DEXT <= 0.458").arg(s)), 0);
    }
    // QA outside copper takes the factors of VKA417-3.
    EXPECT_GT(count("SELECT count(*) FROM C_Models WHERE Series = 'QA' AND TubeMaterial <> 'CU'"), 0);
    EXPECT_GT(count("SELECT count(*) FROM C_CorrectiveFactors WHERE SERIES = 'VKA' AND MODEL = 'VKA417-3'"),
              0);
    // LUMAR and VQT exist for their refrigerant rules; every series has its design limits.
    EXPECT_EQ(count("SELECT count(*) FROM C_Series WHERE SERIES IN ('LUMAR', 'VQT', 'EF')"), 3);
    EXPECT_EQ(count("SELECT count(*) FROM C_Series WHERE SERIES NOT IN (SELECT SERIES FROM C_PMAX)"), 0);
    // YS: the 168 mm shell of the two-circuit rule, and larger ones.
    EXPECT_GT(count("SELECT count(*) FROM E_Models WHERE Series = 'YS' AND round(DEXT, 3) <= 0.168 AND NC "
                    "LIKE '%2%'"),
              0);
    EXPECT_GT(count("SELECT count(*) FROM E_Models WHERE Series = 'YS' AND DEXT > 0.168"), 0);
    // A model in one application only, in each direction.
    EXPECT_GT(count("SELECT count(*) FROM E_Models WHERE EVAP = 0 AND HEATPUMP = 1"), 0);
    EXPECT_GT(count("SELECT count(*) FROM E_Models WHERE EVAP = 1 AND HEATPUMP = 0"), 0);
    // Evaporator design pressures of 16/25 and 25/32 bar.
    EXPECT_GT(count("SELECT count(*) FROM E_Models WHERE PSMAX = 16 AND PSMAXHP = 25"), 0);
    EXPECT_GT(count("SELECT count(*) FROM E_Models WHERE PSMAX = 25 AND PSMAXHP = 32"), 0);
    // Series names of the reference-factor switch.
    EXPECT_EQ(count("SELECT count(*) FROM E_Series WHERE Series IN ('SELBAR2', 'SELBAR3', 'SELBAR-E')"), 3);
    // Model names with the pass placeholder.
    EXPECT_GT(count("SELECT count(*) FROM E_Models WHERE Model LIKE '%\\_%' ESCAPE '\\'"), 0);
}

// The rules the program applies to names, circuits and passes hold for every model: a YR name splits
// at "-" into series and size; the heat pumps of GLAVION and YR, which run co-current, have as many
// secondary-fluid passes as refrigerant passes; the series the evaporator window opens on (the
// third) has a one-circuit model in both applications.
TEST_P(SampleCatalogue, ModelsFollowTheProgramsRules) {
    const int version = GetParam();
    auto count = [&](const QString& sql) { return Select(version, sql).at(0).at(0).toInt(); };
    EXPECT_EQ(count("SELECT count(*) FROM E_Models WHERE Series = 'YR' AND Model NOT LIKE 'YR-%'"), 0);
    EXPECT_EQ(count("SELECT count(*) FROM E_Models WHERE Series IN ('GLAVION', 'YR') AND HEATPUMP = 1 AND "
                    "(NPRef IS NULL OR NPBRINE IS NULL OR NPRef <> NPBRINE)"),
              0);
    const auto series = Select(version, "SELECT Series FROM E_Series ORDER BY Series");
    ASSERT_GE(series.size(), 3u);
    for (const char* application : {"EVAP", "HEATPUMP"}) {
        const QString sql = "SELECT count(*) FROM E_Models WHERE Series = '" + series[2][0].toString() +
                            "' AND NC LIKE '%1%' AND " + application + " = 1";
        EXPECT_GT(count(sql), 0) << application;
    }
}

TEST_P(SampleCatalogue, CondenserDesignLimitsAndVelocityRanges) {
    const int version = GetParam();
    frame::DbError err;
    frame::RecordSet qa = RunQuery(version, "C_GetMaxPressure", {{"[SERIES?]", "qa"}});
    // About 30 bar g, high-pressure version about 45 bar g.
    EXPECT_DOUBLE_EQ(qa.number("DESIGNPRESSURE", err), 30);
    EXPECT_DOUBLE_EQ(qa.number("HIGHPRESSURE", err), 45);
    frame::RecordSet qb = RunQuery(version, "C_GetMaxPressure", {{"[SERIES?]", "QB"}});
    EXPECT_DOUBLE_EQ(qb.number("HIGHPRESSURE", err), 0);  // no high-pressure version
    // Every condenser tube of a model has a velocity range except the tube type left without.
    const auto missing = Select(version,
                                "SELECT DISTINCT m.ID_TUBE FROM C_Models m WHERE NOT EXISTS (SELECT 1 FROM "
                                "C_VELOCITY_RANGE v WHERE v.ID_TUBE = m.ID_TUBE AND v.CFG = m.CFG AND "
                                "v.TubeMaterial = m.TubeMaterial)");
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0][0].toInt(), 5);
    EXPECT_FALSE(err.failed());
}

// The capacity range of a condenser series brackets the duty of its models: water warmed by
// 5 K (density 995 kg/m3, specific heat 4178 J/(kg K) near 32 C) flowing at the middle of the
// warning window of the tube's velocity range (the program's 1.2 to 2.0 m/s without one)
// through the tubes of one pass.
TEST_P(SampleCatalogue, CapacityRangesBracketTheModels) {
    const int version = GetParam();
    frame::DbError err;
    std::map<QString, std::pair<double, double>> duty;
    for (const char* cfg : {"1P", "2P", "4P"}) {
        for (const char* material : {"CU", "CU/NI"}) {
            frame::RecordSet series =
                RunQuery(version, "C_GetSeries",
                         {{"[CFG?]", cfg}, {"[BrineCode?]", -1}, {"[TubeMaterial?]", material}});
            for (; !series.eof(); series.moveNext()) {
                const QString name = series.text("SERIES", err);
                frame::RecordSet m = RunQuery(
                    version, "C_CollectModelData",
                    {{"[Model?]", "%"}, {"[Series?]", name}, {"[CFG?]", cfg}, {"[TubeMaterial?]", material}});
                for (; !m.eof(); m.moveNext()) {
                    frame::RecordSet v = RunQuery(version, "C_GetVelocityRange",
                                                  {{"[ID_TUBE?]", m.number("ID_TUBE", err)},
                                                   {"[CFG?]", cfg},
                                                   {"[TubeMaterial?]", material}});
                    const double mid =
                        v.recordCount() > 0 ? (v.number("Vmin2", err) + v.number("Vmax1", err)) / 2 : 1.6;
                    const double di = m.number("DIbase", err);
                    const double q = mid * m.number("NTUBES", err) / m.number("NPASSES", err) * 3.1415926 /
                                     4 * di * di * 995 * 4178 * 5;
                    auto [it, fresh] = duty.emplace(name, std::make_pair(q, q));
                    it->second.first = std::min(it->second.first, q);
                    it->second.second = std::max(it->second.second, q);
                }
            }
        }
    }
    ASSERT_EQ(duty.size(), 7u);
    static const QRegularExpression range("^(\\d+)-(\\d+) W$");
    for (const auto& [name, span] : duty) {
        frame::RecordSet s = RunQuery(version, "C_GetSeries",
                                      {{"[CFG?]", "2P"},
                                       {"[BrineCode?]", name == "VKB" ? 10001 : -1},
                                       {"[TubeMaterial?]", name == "VKB" ? "CU/NI" : "CU"}});
        QString text;
        for (; !s.eof(); s.moveNext()) {
            if (s.text("SERIES", err) == name) text = s.text("QRANGE", err);
        }
        const auto m = range.match(text);
        ASSERT_TRUE(m.hasMatch()) << name.toStdString();
        // Rounded to 10 kW.
        EXPECT_NEAR(m.captured(1).toDouble(), span.first, 10000) << name.toStdString();
        EXPECT_NEAR(m.captured(2).toDouble(), span.second, 10000) << name.toStdString();
    }
    EXPECT_FALSE(err.failed());
}

INSTANTIATE_TEST_SUITE_P(BothDatabases, SampleCatalogue, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(products_test::kVersionName[info.param]);
                         });

}  // namespace
