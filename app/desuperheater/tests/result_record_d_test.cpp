// A rated desuperheater model stored as a result record: margin text, status from the status
// pair and the warning codes, catalogue fields; and the internal-results export of three records.
#include "desuperheater/result_record_d.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "calc/status.h"
#include "condenser/condenser_queries.h"
#include "desuperheater/internal_results_d.h"
#include "frame/program_state.h"
#include "sample_database.h"
#include "text_files.h"

namespace desuperheater {
namespace {

using namespace sampledb;

// The warning codes a customer may see. They also decide the status: a rating without error gets 0
// if its list holds one of them and -1 if not.
const std::vector<std::string> kCustomer = {"W0035", "W0037", "W0038", "W0017", "W0040", "W0041", "W0042"};

// The record is always the two-pass copper one; the configuration stored in a result comes from
// SaveResult_D's own argument.
frame::RecordSet Model(const std::string& series, const std::string& model) {
    KeptNotices kept;
    frame::RecordSet rs;
    EXPECT_TRUE(condenser::GetModelData_C(SampleDatabase(), series, model, "2P", "CU", rs, kept.sink()));
    return rs;
}

// Slot 68 holds the margin and the rest stay unset, so a test can change the margin alone.
std::vector<float> Outputs(float margin) {
    std::vector<float> out(201, calc::kUnset);
    out[68] = margin;
    return out;
}

// With 500000 the list is searched for a stop code of the desuperheater: found gives 2, not found
// gives 1. The first row has it only in second place, so the whole list is searched and not just
// its head. With 0 a customer code gives 0 and anything else -1, again wherever it stands. Another
// error such as 1020 gives 1 even with an empty list.
TEST(ClassifyWarningCode_D, StatusFromTheStatusPair) {
    struct Case {
        int32_t lngErr;
        const char* list;
        int16_t status;
    };
    const Case cases[] = {
        {500000, "W0040_1_2_0/W5603_1E+35_1_18", 2},
        {500000, "W5608_1_2_18", 1},
        {500000, "W5001_-1E+35_-1E+35_18", 2},
        {500000, "W5021_1_2_1", 2},
        {500000, "W5600_39.99_40_1", 2},  // a gas inlet at or below its dew: the same for every model
        {500000, "W5607", 2},
        {500000, "W5003_1_2_18", 1},  // a condenser stop code, not one of the desuperheater's
        {1020, "", 1},
        {0, "W0040_1_2_0", 0},
        {0, "W0580_26_-1E+35_18", -1},
        {0, "W0580_26_-1E+35_18/W0042_1_2_18", 0},
        {0, "W5603_1_2_18", -1},  // without a blocking status a stop code is not looked for
        {0, "", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClassifyWarningCode_D(c.lngErr, c.list, kCustomer), c.status) << c.lngErr << " " << c.list;
}

// A warning is shown if the status is 1 or 2, if the flag is set, or if the code in its brackets
// is in the customer list. With status -1, no flag and an empty list, even W0037 stays hidden.
TEST(IsWarningShown_D, CustomersSeeTheirCodes) {
    EXPECT_TRUE(IsWarningShown_D("Low velocity [W0037]", -1, false, kCustomer));
    EXPECT_FALSE(IsWarningShown_D("Iterations [W0580]", -1, false, kCustomer));
    EXPECT_TRUE(IsWarningShown_D("Iterations [W0580]", -1, true, kCustomer));
    EXPECT_TRUE(IsWarningShown_D("Iterations [W0580]", 1, false, kCustomer));
    EXPECT_TRUE(IsWarningShown_D("Iterations [W0580]", 2, false, kCustomer));
    EXPECT_FALSE(IsWarningShown_D("Low velocity [W0037]", -1, false, {}));
}

TEST(SaveResult_D, MarginTexts) {
    const std::pair<float, const char*> cases[] = {
        {12.34f, "+12.3"}, {-3.21f, "-3.2"}, {0.04f, "0.0"}, {-50, "-50.0"}};
    for (const auto& [margin, text] : cases) {
        std::vector<frame::tResultRecord> results;
        std::string list;
        SaveResult_D("2P", "", Model("QA", "QA 273-15"), 0, Outputs(margin), 0, list, results, kCustomer, 0);
        EXPECT_EQ(results[0].sMargin, text) << margin;
        EXPECT_TRUE(results[0].boMarginValid);
    }
    // Unset is recognised by a limit and not by equality, since -5E34 counts as unset as well as
    // calc::kUnset. The text is then "-999" and the valid flag is false; an ordinary negative
    // margin such as -50 stays valid.
    for (float unset : {calc::kUnset, -5E34f}) {
        std::vector<frame::tResultRecord> results;
        std::string list;
        SaveResult_D("2P", "", Model("QA", "QA 273-15"), 0, Outputs(unset), 0, list, results, kCustomer, 0);
        EXPECT_EQ(results[0].sMargin, "-999");
        EXPECT_FALSE(results[0].boMarginValid);
    }
}

TEST(SaveResult_D, SavesTheRatingAndTheModel) {
    // Three records exist before the call and index 1 is saved: the result list is cut to two, the
    // record before it stays, and the one behind it goes. In the margin tests the list starts
    // empty and grows instead.
    std::vector<frame::tResultRecord> results(3);
    results[0].sModel = "kept";
    // The slash at the end must not produce an empty second warning.
    std::string list = "W0040_1_2_0/";
    SaveResult_D("4P", "HP", Model("VKA", "VKA417-3"), 1, Outputs(8), 0, list, results, kCustomer, 0);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].sModel, "kept");
    const frame::tResultRecord& r = results[1];
    EXPECT_EQ(r.sSeries, "VKA");
    EXPECT_EQ(r.sModel, "VKA417-3");
    // "4P" is the argument; the record passed in is the two-pass one.
    EXPECT_EQ(r.sConfiguration, "4P");
    EXPECT_EQ(r.sVersion, "HP");
    EXPECT_EQ(r.sASME, "NA");
    // W0040 is a customer code and the rating has no error, so the status is 0.
    EXPECT_EQ(r.iStatus, 0);
    EXPECT_EQ(r.lngErrCode, 0);
    ASSERT_EQ(r.sWarnings.size(), 1u);
    // rfind with position 0 tests only the start of the text, so this asks for a text that begins
    // with its code in brackets.
    EXPECT_EQ(r.sWarnings[0].rfind("[W0040]", 0), 0u);
    EXPECT_EQ(r.sngResults, Outputs(8));
    frame::RecordSet own = sampledb::Select(
        "SELECT REFIN_String, REFOUT_String, refin, refout, BRINEIN, BRINEOUT_String, VolumeR, VolumeB, "
        "DEXT, Length, ASME FROM C_Models WHERE Model = 'VKA417-3' AND CFG = '2P' AND TubeMaterial = 'CU'");
    frame::DbError err;
    EXPECT_EQ(r.tConn.sRefInText, own.text("REFIN_String", err).toStdString());
    EXPECT_EQ(r.tConn.sRefOutText, own.text("REFOUT_String", err).toStdString());
    EXPECT_EQ(r.tConn.sngRefIn, static_cast<float>(own.number("refin", err)));
    EXPECT_EQ(r.tConn.sngRefOut, static_cast<float>(own.number("refout", err)));
    EXPECT_EQ(r.tConn.sngBrineIn, static_cast<float>(own.number("BRINEIN", err)));
    EXPECT_EQ(r.tConn.sBrineOutText, own.text("BRINEOUT_String", err).toStdString());
    EXPECT_FLOAT_EQ(r.sngVolumeR, static_cast<float>(own.number("VolumeR", err)));
    EXPECT_EQ(r.sngDEXT, static_cast<float>(own.number("DEXT", err)));
    EXPECT_EQ(r.sngLength, static_cast<float>(own.number("Length", err)));

    // ASME-code products name the model's approval.
    SaveResult_D("2P", "", Model("VKA", "VKA417-3"), 0, Outputs(8), 0, list, results, kCustomer, 1);
    // The last argument was 0 before, which gave "NA"; with 1 the approval is taken from the
    // record.
    EXPECT_EQ(results[0].sASME, own.text("ASME", err).toStdString());
}

TEST(SaveResult_D, ErrorsOfTheRatingAndOfTheRecord) {
    std::vector<frame::tResultRecord> results;
    // The same argument carries the warning list when the error code is 0 and the error's message
    // when it is not.
    std::string message = "Overflow in the shell";
    SaveResult_D("2P", "", Model("QA", "QA 273-15"), 0, Outputs(1), 1020, message, results, kCustomer, 0);
    // SaveResult_D stores 2 here, although ClassifyWarningCode_D gives 1 for the code 1020 with an
    // empty list.
    EXPECT_EQ(results[0].iStatus, 2);
    EXPECT_EQ(results[0].sWarnings, (std::vector<std::string>{"Error 1020\r\nOverflow in the shell"}));

    // A record without a field the result needs: status 2 with the error as the first text, so
    // the run stops once with it.
    std::string list;
    // The rating itself has no error; the Null VolumeB alone turns the result into a failed one.
    SaveResult_D("2P", "", sampledb::WithFields(Model("QA", "QA 273-15"), {{"VolumeB", QVariant()}}), 0,
                 Outputs(1), 0, list, results, kCustomer, 0);
    EXPECT_EQ(results[0].iStatus, 2);
    ASSERT_EQ(results[0].sWarnings.size(), 1u);
    EXPECT_EQ(results[0].sWarnings[0].rfind("Error ", 0), 0u);
}

// Splits at CR LF. Whatever follows the last line end lands in rest, which must be empty, so an
// unfinished last line is noticed.
std::vector<std::string> Lines(const std::filesystem::path& path) {
    std::string rest;
    const std::vector<std::string> lines = frametest::CrLfLines(frametest::ReadAll(path), &rest);
    EXPECT_EQ(rest, "") << "every line ends with CR LF";
    return lines;
}

// Counts commas plus one and knows no quoting; a comma inside a text would count as a field break.
size_t FieldCount(const std::string& line) {
    return static_cast<size_t>(std::count(line.begin(), line.end(), ',')) + 1;
}

// The export has three head lines, then one line per record. A record has 205 fields: number,
// model, status and margin, 200 outputs, and the warning list at the end.
TEST(SaveInternalResults_D, ThreeRecords) {
    frame::g.gsAppPath = PROGRAM_DIR;
    frame::g.gtPgmInfo = {"Arvento", "1.0", "2026-12-01"};
    std::vector<frame::tResultRecord> results(3);
    for (size_t i = 0; i < 3; ++i) {
        results[i].sModel = "M" + std::to_string(i);
        // Gives the statuses -1, 0 and 1, so the third column differs from the record number in
        // the first.
        results[i].iStatus = static_cast<int16_t>(i) - 1;
        results[i].sMargin = "+1.5";
        results[i].sngResults.assign(201, calc::kUnset);
        results[i].sngResults[67] = 20000.5f;
        results[i].sErrText = "W0040_1_2_0";
    }
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid()) << folder.errorString().toStdString();
    const std::filesystem::path path = folder.filePath("desup_internal.csv").toStdString();
    SaveInternalResults_D(results, path);
    const std::vector<std::string> lines = Lines(path);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "Arvento 1.0 - 2026-12-01");
    EXPECT_EQ(lines[1].rfind("N,Model,iErr,Margin,1,2,", 0), 0u);
    // The output titles run from 1 to 200, although the vector has 201 slots; slot 0 has no title.
    EXPECT_TRUE(lines[1].ends_with(",199,200,"));
    std::ifstream head(std::string(PROGRAM_DIR) + "data/d_head.dat");
    std::string headLine;
    std::getline(head, headLine);
    // std::getline removes only the LF; a CR left from the file would otherwise end up inside the
    // expected line.
    if (!headLine.empty() && headLine.back() == '\r') headLine.pop_back();
    EXPECT_EQ(lines[2], "-,-,-,%," + headLine);
    for (size_t i = 3; i < 6; ++i) EXPECT_EQ(FieldCount(lines[i]), 205u) << i;
    // An unset output is written as -1E+35, not as an empty field, which keeps the columns in
    // place.
    EXPECT_EQ(lines[3].rfind("0,M0,-1,+1.5,-1E+35,", 0), 0u);
    EXPECT_NE(lines[4].find(",20000.5,"), std::string::npos);
    EXPECT_TRUE(lines[5].ends_with(",-1E+35,W0040_1_2_0"));

    // Without the head file nothing is written: the old file stays.
    frame::g.gsAppPath = "/nonexistent/";
    // The head file has to be read before the output is opened for writing, or the failed call
    // would already have emptied the old export. Its six lines are counted again below.
    EXPECT_THROW(SaveInternalResults_D(results, path), std::exception);
    EXPECT_EQ(Lines(path).size(), 6u);
    // frame::g is shared by the whole test program, so the changed path and program details are
    // reset for the tests that run afterwards.
    frame::ResetProgramState();
}

}  // namespace
}  // namespace desuperheater
