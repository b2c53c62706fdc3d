/*
 * Checks the records saved from a rating: margin texts, status, warnings and connection data.
 * Outputs builds the module's answer, Model reads a catalogue record, and SaveResultNEW_C joins
 * both at a given index of the results vector. The warning list goes in as items joined by a
 * slash, or as plain error text when the rating failed. Other tests cover the program-wide decimal
 * separator, SaveResult_C and the version item that AddQAVersionWarning_C joins to the list.
 */
#include "condenser/result_record.h"

#include <gtest/gtest.h>

#include "calc/status.h"
#include "condenser/condenser_queries.h"
#include "frame/program_state.h"
#include "rating/margin_text.h"
#include "rating/notice.h"
#include "sample_database.h"

namespace condenser {
namespace {

const std::vector<std::string> kCustomerCodes = {"W0830"};

frame::RecordSet Model(const std::string& series, const std::string& model) {
    sampledb::KeptNotices kept;
    frame::RecordSet rs;
    EXPECT_TRUE(GetModelData_C(sampledb::SampleDatabase(), series, model, "2P", "CU", rs, kept.sink()));
    return rs;
}

// Slots 68 and 201 become the two margin texts, 110 is the dew temperature that can void a margin,
// and 164 and 165 give the diameters of custom nozzles. The other slots stay kUnset.
std::vector<float> Outputs(float margin, float dew, float margin2) {
    std::vector<float> out(202, calc::kUnset);
    out[68] = margin;
    out[110] = dew;
    out[201] = margin2;
    out[164] = 0.0421f;
    out[165] = 0.025f;
    return out;
}

TEST(ResultRecord, SavesTheRatingAndTheModel) {
    // Three entries saved to at index 1 must come back as two: the vector is cut to index + 1, and
    // entry 0 stays untouched.
    std::vector<frame::tResultRecord> results(3);
    results[0].sModel = "kept";
    // The trailing slash must not add an empty second warning.
    std::string list = "W0830_1_2_18/";
    SaveResultNEW_C("2P", "", Model("VKA", "VKA417-3"), 1, Outputs(12.34f, 40, -3.26f), "S", false, 0, list,
                    results, kCustomerCodes, 0);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].sModel, "kept");
    const frame::tResultRecord& r = results[1];
    EXPECT_EQ(r.sModel, "VKA417-3");
    EXPECT_EQ(r.sMargin, "+12.3");
    EXPECT_EQ(r.sMargin2, "-3.3");
    EXPECT_TRUE(r.boMarginValid);
    EXPECT_EQ(r.sASME, "NA");
    EXPECT_EQ(r.sStdMarker, "S");
    EXPECT_EQ(r.sConfiguration, "2P");
    EXPECT_EQ(r.iStatus, 0);
    ASSERT_EQ(r.sWarnings.size(), 1u);  // the text of the product database's message table
    EXPECT_EQ(r.sWarnings[0].rfind("[W0830]", 0), 0u);
    // The prefix [W0830] takes 7 characters, so a size above 8 means that a text follows it.
    EXPECT_GT(r.sWarnings[0].size(), 8u);
    EXPECT_EQ(r.sngResults.size(), 202u);
    frame::RecordSet own = sampledb::Select(
        "SELECT REFIN_String, BRINEIN, VolumeR FROM C_Models WHERE Model = 'VKA417-3' AND CFG = '2P'");
    frame::DbError err;
    EXPECT_EQ(r.tConn.sRefInText, own.text("REFIN_String", err).toStdString());
    EXPECT_EQ(r.tConn.sngBrineIn, static_cast<float>(own.number("BRINEIN", err)));
    EXPECT_FLOAT_EQ(r.sngVolumeR, static_cast<float>(own.number("VolumeR", err)));
}

TEST(ResultRecord, MarginsAndStatus) {
    struct Case {
        float margin, dew;
        int32_t lngErr;
        std::string list;
        std::string sMargin;
        int16_t status;
    };
    // An unset margin or a dew temperature of -300 gives the text -999. A margin of 0.04 rounds to
    // 0.0 and has status -1 as well, though it still counts as valid. With the same code 500000
    // the item decides: W5034 gives status 1 and W5015 gives 2. Code 1000 with plain text gives 2.
    const Case cases[] = {
        {calc::kUnset, 40, 0, "", "-999", -1},
        {10, -300, 0, "", "-999", -1},
        {0.04f, 40, 0, "", "0.0", -1},
        {5, 40, 500000, "W5034_1_2_18", "+5.0", 1},
        {5, 40, 500000, "W5015_1_2_18", "+5.0", 2},
        {5, 40, 1000, "Fluid library failure", "+5.0", 2},
    };
    for (const Case& c : cases) {
        std::vector<frame::tResultRecord> results;
        std::string list = c.list;
        SaveResultNEW_C("2P", "", Model("VKA", "VKA417-3"), 0, Outputs(c.margin, c.dew, 1), "", false,
                        c.lngErr, list, results, kCustomerCodes, 0);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].sMargin, c.sMargin) << c.margin;
        EXPECT_EQ(results[0].boMarginValid, c.sMargin != "-999");
        EXPECT_EQ(results[0].iStatus, c.status) << c.list;
        EXPECT_EQ(results[0].lngErrCode, c.lngErr);
    }
    // Text that is not a warning item is kept whole, behind the error number and a line break.
    std::vector<frame::tResultRecord> results;
    std::string list = "Fluid library failure";
    SaveResultNEW_C("2P", "", Model("VKA", "VKA417-3"), 0, Outputs(5, 40, 1), "", false, 1000, list, results,
                    kCustomerCodes, 0);
    EXPECT_EQ(results[0].sWarnings, std::vector<std::string>{"Error 1000\r\nFluid library failure"});
}

// The margin texts take the user's decimal separator; the "+" goes before every text above 0
// read with either separator (0.3 with "," was once read as 0 and lost its sign).
TEST(ResultRecord, MarginTextsTakeTheDecimalSeparator) {
    const struct {
        std::string separator;
        float margin;
        std::string text;
    } cases[] = {{".", 14.2f, "+14.2"}, {",", 14.2f, "+14,2"}, {",", 0.3f, "+0,3"},    {",", -3.26f, "-3,3"},
                 {",", 0.04f, "0,0"},   {".", 0.3f, "+0.3"},   {",", 99.96f, "+100,0"}};
    const std::string kept = frame::g.gsDecimalSeparator;
    for (const auto& c : cases) {
        frame::g.gsDecimalSeparator = c.separator;
        EXPECT_EQ(rating::MarginText(c.margin), c.text) << c.separator << " " << c.margin;
    }
    frame::g.gsDecimalSeparator = ",";
    std::vector<frame::tResultRecord> results;
    std::string list;
    SaveResultNEW_C("2P", "", Model("VKA", "VKA417-3"), 0, Outputs(12.34f, 40, -3.26f), "", false, 0, list,
                    results, kCustomerCodes, 0);
    // Restored before ASSERT_EQ, which returns from the test when it fails and would leave the
    // comma set for later tests.
    frame::g.gsDecimalSeparator = kept;
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].sMargin, "+12,3");
    EXPECT_EQ(results[0].sMargin2, "-3,3");
}

TEST(ResultRecord, CustomNozzlesAndTheCatalogueVariant) {
    std::vector<frame::tResultRecord> results;
    std::string list;
    SaveResultNEW_C("2P", "HP", Model("VKA", "VKA417-3"), 0, Outputs(5, 40, 1), "S", true, 0, list, results,
                    kCustomerCodes, 0);
    // With the custom flag set, the connection texts are built from slots 164 and 165 instead of
    // the record's own text.
    EXPECT_EQ(results[0].tConn.sRefInText, "Din_i_0.0421");
    EXPECT_EQ(results[0].tConn.sRefOutText, "Dout_i_0.025");
    EXPECT_EQ(results[0].tConn.sngRefIn, 0.0421f);
    EXPECT_EQ(results[0].sVersion, "HP");

    std::vector<frame::tResultRecord> catalogue;
    list.clear();
    // The dew temperature of -400 does not void the margin here, as -300 does in SaveResultNEW_C.
    // Slot 201 holds 1, yet the second margin text stays empty.
    SaveResult_C("2P", Model("VKA", "VKA417-3"), 0, Outputs(5, -400, 1), 0, list, catalogue, kCustomerCodes,
                 0);
    EXPECT_EQ(catalogue[0].sMargin, "+5.0");  // the dew temperature is not tested
    EXPECT_EQ(catalogue[0].sMargin2, "");
    EXPECT_EQ(catalogue[0].sVersion, "");
    // rfind from position 0 can match at the start alone, so this asks for a text that begins with
    // DN.
    EXPECT_NE(catalogue[0].tConn.sRefInText.rfind("DN", 0), std::string::npos);
}

TEST(ResultRecord, AFaultyRecordStopsTheRunWithItsMessage) {
    // The record set has just two columns, so reading another field fails with 3265, item not
    // found. The failure must end up as a record with status 2, not leave SaveResultNEW_C as an
    // exception.
    frame::RecordSet broken(QStringList{"Series", "Model"}, {QVariantList{"VKA", "VKA417-3"}});
    std::vector<frame::tResultRecord> results;
    std::string list;
    SaveResultNEW_C("2P", "", broken, 0, Outputs(5, 40, 1), "", false, 0, list, results, kCustomerCodes, 0);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].iStatus, 2);
    ASSERT_EQ(results[0].sWarnings.size(), 1u);
    EXPECT_EQ(results[0].sWarnings[0].rfind("Error 3265\r\n", 0), 0u);
}

// A QA model whose rating the fluid library failed, in each version: the record shows the error as
// the module gave it, with no version item joined to it.
TEST(ResultRecord, AFailedQARatingKeepsItsErrorText) {
    const std::string failure = "[FLUXEN.DLL] You try to get an invalid property!\r\nMakeRatingNEW";
    // HP and T add an item to a good QA rating, so with them a wrongly joined item would show up
    // in the text.
    for (const char* version : {"", "HP", "T"}) {
        std::vector<frame::tResultRecord> results;
        std::string list = failure;
        SaveResultNEW_C("1P", version, Model("QA", "QA 273-15"), 0,
                        Outputs(calc::kUnset, 99.5f, calc::kUnset), "", false, 1020, list, results,
                        kCustomerCodes, 0);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].iStatus, 2) << version;
        ASSERT_EQ(results[0].sWarnings.size(), 1u) << version;
        EXPECT_EQ(results[0].sWarnings[0], rating::ErrorText(1020, failure)) << version;
        EXPECT_EQ(results[0].sErrText, failure) << version;
    }
}

TEST(ResultRecord, QAVersionWarning) {
    // The tail of an added item: two values of -1E+35, then 18.
    const std::string unsetItem = "_-1E+35_-1E+35_18";
    // The error text of a rating the fluid library failed.
    const std::string failure = "[FLUXEN.DLL] You try to get an invalid property!\r\nMakeRatingNEW";
    struct Case {
        std::string series, version;
        int32_t lngErr;
        std::string list, expected;
    };
    // For QA, HP adds W0045 and T adds W0046, after a slash when the list has text. A W0046
    // already there is not added twice, but the slash is still expected. The empty version drops
    // both items and keeps W0010; VKA is left as it is. The code kBlocking still takes the item,
    // while 1020 leaves the error text alone.
    const Case cases[] = {
        {"QA", "HP", 0, "", "W0045" + unsetItem},
        {"QA", "T", 0, "W0010_1_2_18", "W0010_1_2_18/W0046" + unsetItem},
        {"QA", "T", 0, "W0046_1_2_18", "W0046_1_2_18/"},
        {"QA", "", 0, "W0045_1_2_18/W0010_1_2_18/W0046_3_4_18", "W0010_1_2_18/"},
        {"VKA", "HP", 0, "W0010_1_2_18", "W0010_1_2_18"},
        {"QA", "HP", calc::kBlocking, "W5016_1_2_1", "W5016_1_2_1/W0045" + unsetItem},
        {"QA", "HP", 1020, failure, failure},
        {"QA", "T", 1020, failure, failure},
        {"QA", "", 1020, failure, failure},
    };
    for (const Case& c : cases) {
        std::string list = c.list;
        AddQAVersionWarning_C(c.series, c.version, c.lngErr, list);
        EXPECT_EQ(list, c.expected) << c.series << " " << c.version << " " << c.lngErr;
    }
}

}  // namespace
}  // namespace condenser
