/*
 * Tests the condenser's database queries against the sample database: design limits, lists of
 * models, series and tube materials, velocity ranges, tube descriptions and nozzles. Results come
 * back through arguments, while failures go to a notice sink whose kept notices are checked at the
 * end of most tests. A missing record is in some queries an ordinary case with a default value and
 * no notice, in others a reported error, and the tests fix which is which.
 */
#include "condenser/condenser_queries.h"

#include <gtest/gtest.h>

#include "calc/fluid_selection.h"
#include "sample_database.h"

namespace condenser {
namespace {

using namespace sampledb;

TEST(CondenserQueries, DesignLimitsInPascalAbsolute) {
    KeptNotices kept;
    tDesignLimits limits;
    GetMaxPressure_C(SampleDatabase(), "QA", 1.0f, limits, kept.sink());
    // QA: 30 bar(g) design, 45 bar(g) high pressure, 30 bar(g) high temperature.
    EXPECT_EQ(limits.sngDesignPressure, 3100000.0f);
    EXPECT_EQ(limits.sngHPPressure, 4600000.0f);
    EXPECT_EQ(limits.sngHTPressure, 3100000.0f);
    EXPECT_EQ(limits.sngDesignTempShell, 120.0f);
    EXPECT_EQ(limits.sngDesignTempTubes, 65.0f);
    EXPECT_EQ(limits.sngHTTempShell, 150.0f);
    EXPECT_EQ(limits.sngHTTempTubes, 95.0f);
    GetMaxPressure_C(SampleDatabase(), "QA", 0.9f, limits, kept.sink());
    // The factor reduces only the gauge part: 1 + 30 x 0.9 = 28 bar, about 2800000 Pa. The
    // expected value is worked out in double and rounded to float once, because the comparison is
    // exact.
    EXPECT_EQ(limits.sngDesignPressure, static_cast<float>((1 + 30 * static_cast<double>(0.9f)) * 100000));

    tDesignLimits none;  // EF without its design-limit record
    const ChangedSample changed(kSeriesWithoutDesignLimits);
    GetMaxPressure_C(changed.db(), "EF", 1.0f, none, kept.sink());
    // Without a record the pressure falls back to a default but the temperatures are 0, so a
    // series like this is not approved at temperatures above zero.
    EXPECT_EQ(none.sngDesignPressure, kDefaultDesignPressure);
    EXPECT_EQ(none.sngDesignTempShell, 0.0f);
    EXPECT_EQ(none.sngHTTempTubes, 0.0f);
    EXPECT_TRUE(kept.notices.empty());
}

TEST(CondenserQueries, ModelsSeriesAndMaterials) {
    KeptNotices kept;
    frame::RecordSet rs;
    // "%" in place of a model name takes the whole series, here 7 models; a full name narrows the
    // list to one.
    ASSERT_TRUE(GetModelData_C(SampleDatabase(), "VKA", "%", "2P", "CU", rs, kept.sink()));
    EXPECT_EQ(rs.recordCount(), 7);
    frame::DbError err;
    EXPECT_EQ(rs.text("Model", err), "VKA323-2");
    ASSERT_TRUE(GetModelData_C(SampleDatabase(), "VKA", "VKA417-3", "2P", "CU", rs, kept.sink()));
    EXPECT_EQ(rs.recordCount(), 1);
    ASSERT_TRUE(GetModels_C(SampleDatabase(), rs, "4P", "QB", kept.sink()));
    EXPECT_EQ(rs.recordCount(), 6);
    ASSERT_TRUE(
        GetSeries_C(SampleDatabase(), rs, "2P", GetQueryBrineCode_C(calc::kSeaWater), "CU/NI", kept.sink()));
    // Sea water together with CU/NI tubes leaves a single series for two passes.
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.text("SERIES", err), "VKB");
    ASSERT_TRUE(GetTubeMaterials_C(SampleDatabase(), rs, "1P", GetQueryBrineCode_C(1), kept.sink()));
    EXPECT_EQ(rs.recordCount(), 2);  // CU and CU/NI of QA
    EXPECT_TRUE(kept.notices.empty());
}

TEST(CondenserQueries, MarineSeriesNeedsExactlyOneRecord) {
    KeptNotices kept;
    EXPECT_TRUE(IsMarineSeries(SampleDatabase(), "VKB", "2P", kept.sink()));
    EXPECT_FALSE(IsMarineSeries(SampleDatabase(), "VKA", "2P", kept.sink()));
    // The configuration counts as well: VKB is marine with 2P but not with 1P.
    EXPECT_FALSE(IsMarineSeries(SampleDatabase(), "VKB", "1P", kept.sink()));
}

TEST(CondenserQueries, QueryBrineCodeTellsOnlySeaWaterApart) {
    EXPECT_EQ(GetQueryBrineCode_C(10001), 10001.0f);
    // The neighbours 9999 and 10000 show that the code is matched exactly and not as a range.
    for (float code : {0.0f, 1.0f, 9999.0f, 10000.0f}) EXPECT_EQ(GetQueryBrineCode_C(code), -1.0f);
}

TEST(CondenserQueries, VelocityRangeAndItsFallback) {
    KeptNotices kept;
    // The fill of 7 shows that only slots 1 to 4 are written; slots 0 and 5 are checked for it at
    // the end.
    std::vector<float> cv(26, 7.0f);
    GetVelocityRange_C(SampleDatabase(), cv, 1, "2P", "CU/NI", kept.sink());
    EXPECT_EQ(cv[1], 0.6f);
    EXPECT_EQ(cv[4], 3.5f);
    // Brine code 5 gets the fallback range. The array still holds the first call's 0.6 and 3.5, so
    // the fallback has to overwrite them.
    GetVelocityRange_C(SampleDatabase(), cv, 5, "2P", "CU", kept.sink());
    EXPECT_EQ(cv[1], 0.5f);
    EXPECT_EQ(cv[2], 1.2f);
    EXPECT_EQ(cv[3], 2.0f);
    EXPECT_EQ(cv[4], 2.5f);
    EXPECT_EQ(cv[0], 7.0f);
    EXPECT_EQ(cv[5], 7.0f);
    EXPECT_TRUE(kept.notices.empty());
}

TEST(CondenserQueries, TubeDescriptionAndNozzles) {
    KeptNotices kept;
    std::string description;
    // An unknown tube number gives a fixed text instead of a notice.
    GetTubeDescription_C(SampleDatabase(), 99, "CU", description, kept.sink());
    EXPECT_EQ(description, "No description found");
    GetTubeDescription_C(SampleDatabase(), 3, "CU", description, kept.sink());
    EXPECT_EQ(description, "Low-finned tube 26 fpi, grooved inside - CU - DE=12.7mm");
    frame::DbError err;

    float in = 0, out = 0;
    int16_t cfg = 0;
    GetRefNozzle_C(SampleDatabase(), "VKA", "VKA417-3", in, out, cfg, kept.sink());
    // The expected diameters are read straight from the table, so the test follows the sample data
    // if they change.
    frame::RecordSet model = sampledb::Select("SELECT refin, refout FROM C_Models WHERE Model = 'VKA417-3'");
    EXPECT_EQ(in, static_cast<float>(model.number("refin", err)));
    EXPECT_EQ(out, static_cast<float>(model.number("refout", err)));
    EXPECT_EQ(cfg, 2);
    EXPECT_TRUE(kept.notices.empty());

    // No such model: the first record is missing; the caller's routine name goes with the message.
    GetRefNozzle_C(SampleDatabase(), "VKA", "none", in, out, cfg, kept.sink(), "ShowNozzles");
    // The same sink has been in use since the start of the test, so a count of one belongs to this
    // call alone.
    ASSERT_EQ(kept.notices.size(), 1u);
    EXPECT_EQ(kept.notices[0].style, 1);
    EXPECT_EQ(kept.notices[0].routine, "ShowNozzles");
    EXPECT_EQ(kept.notices[0].text.rfind("Error 3021\r\n", 0), 0u);
    EXPECT_EQ(cfg, 2);  // kept as it was
}

TEST(CondenserQueries, FailureOfAQueryIsReportedUnderTheRoutine) {
    KeptNotices kept;
    // This database is never opened, which makes both queries below fail.
    frame::ProductDatabase closed;
    frame::RecordSet rs;
    EXPECT_FALSE(GetSeries_C(closed, rs, "2P", -1, "CU", kept.sink()));
    // False is also the answer when the query fails; only the notice tells that apart from a
    // series that is not marine.
    EXPECT_FALSE(IsMarineSeries(closed, "VKB", "2P", kept.sink()));
    ASSERT_EQ(kept.notices.size(), 2u);
    // With no routine name passed in, the notice carries the query's own name, unlike
    // "ShowNozzles" above.
    EXPECT_EQ(kept.notices[0].routine, "GetSeries_C");
    EXPECT_EQ(kept.notices[0].title, "Warning!");
    EXPECT_EQ(kept.notices[1].routine, "IsMarineSeries");
}

}  // namespace
}  // namespace condenser
