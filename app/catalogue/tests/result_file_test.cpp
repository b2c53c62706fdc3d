// The result-file writer both catalogue windows share: number forms, the line layout and the
// file written whole.
#include "catalogue/result_file.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <clocale>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "basic/run_error.h"
#include "catalogue/calculation_report.h"
#include "test_support.h"

namespace catalogue {
namespace {

using frametest::ReadAll;

// Three kinds of field: general writes the shortest form, with a two-digit exponent where needed,
// pattern writes a fixed number of decimals, and integer writes a whole number.
TEST(ResultLine, NumberForms) {
    // In "0.00#" two decimals are written in any case and the third only when it is not zero: 0.5
    // gives 0.50 and 0.0125 gives 0.013. The -999 marker is divided like any other value, so -999
    // / 1000 = -0.999 is rounded to -1.00.
    const struct {
        std::string written;
        const char* expected;
    } cases[] = {
        {ResultLine().general(81).str(), "81"},
        {ResultLine().general(0.1f).str(), "0.1"},
        {ResultLine().general(-1e35f).str(), "-1E+35"},
        {ResultLine().general(4.3e-5f).str(), "4.3E-05"},
        {ResultLine().pattern(300.0, "0.00").str(), "300.00"},
        {ResultLine().pattern(-999.0 / 1000, "0.00").str(), "-1.00"},
        {ResultLine().pattern(-999.0 / 100000, "0.000").str(), "-0.010"},
        {ResultLine().pattern(0.0125, "0.00#").str(), "0.013"},
        {ResultLine().pattern(0.5, "0.00#").str(), "0.50"},
        {ResultLine().pattern(0.000043, "0.000000").str(), "0.000043"},
        // The unset marker in a pattern: as big as it is, 36 digits before the point (the 32-bit
        // marker is -1.00000004E35).
        {ResultLine().pattern(static_cast<double>(-1e35f), "0.00").str(),
         "-100000004091848000000000000000000000.00"},
        // Formed in 64 bits: the product of an unset flow never overflows.
        {ResultLine().pattern(static_cast<double>(-1e35f) * 3600, "0.00").str(),
         "-360000014730652000000000000000000000000.00"},
        {ResultLine().integer(-1).str(), "-1"},
        {ResultLine().text("A").text("").text("B").str(), "A,,B"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.written, c.expected);
}

// An empty list and a list with one empty warning give the same line, so the column count does not
// depend on which of them a record carries. Commas and line breaks inside a warning are written as
// they are, without quotes.
TEST(ResultLine, WarningsFollowAnEmptyColumn) {
    EXPECT_EQ(ResultLine().text("M").warnings({""}).str(), "M,,");
    EXPECT_EQ(ResultLine().text("M").warnings({}).str(), "M,,");
    EXPECT_EQ(ResultLine().text("M").warnings({"[W1] a, b", "x\r\ny"}).str(), "M,,[W1] a, b,x\r\ny");
}

TEST(ResultFile, LayoutAndLocale) {
    // The parts come out in a fixed order: title, header lines, data lines, a blank line, trailer.
    ResultFileContent c;
    c.title = TitleLine({"Arvento", "1.0", "2026"});
    c.headerLines = {"Series,VKA", "Cfg,2P"};
    c.dataLines = {ResultLine().text("VKA323-2").pattern(0.5, "0.00").warnings({""}).str()};
    c.trailer = ToleranceLines("0.1", "0.05");
    const std::string expected =
        "Arvento 1.0 - 2026\r\nSeries,VKA\r\nCfg,2P\r\nVKA323-2,0.50,,\r\n\r\n"
        "Tolerance on capacity (%) = 0.1\r\nTolerance on brine DP (%) = 0.05\r\n";
    EXPECT_EQ(ResultFileText(c), expected);
    // A decimal comma in the user's locale changes nothing in the file.
    const char* before = std::setlocale(LC_NUMERIC, nullptr);
    // Copied into a string, because a later setlocale call may overwrite the text that the
    // returned pointer refers to.
    const std::string saved = before ? before : "C";
    // Either locale may be absent on the machine; if both are, this part is skipped and the test
    // still passes.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "it_IT.UTF-8")) {
        ResultFileContent again = c;
        // The line is formed again under the new locale, since its numbers become text in
        // ResultLine and not in ResultFileText.
        again.dataLines = {ResultLine().text("VKA323-2").pattern(0.5, "0.00").warnings({""}).str()};
        EXPECT_EQ(ResultFileText(again), expected);
    }
    // The locale belongs to the whole process, so it is put back for the tests that run after this
    // one.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(ResultFile, WrittenWholeOrNotAtAll) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid()) << folder.errorString().toStdString();
    const std::filesystem::path dir = folder.path().toStdString();
    ResultFileContent c;
    c.title = "T";
    c.headerLines = {"H"};
    const auto file = dir / "Pump_OUT.csv";
    // An older result is in place, so the write has to replace it and not append to it.
    std::ofstream(file, std::ios::binary) << "earlier";
    WriteResultFile(file, c);
    // Without data lines and trailer the blank line after the header is still written.
    EXPECT_EQ(ReadAll(file), "T\r\nH\r\n\r\n");
    // A missing folder raises; the earlier file elsewhere stays as it was.
    EXPECT_THROW(WriteResultFile(dir / "missing" / "Pump_OUT.csv", c), basic::RunError);
    EXPECT_EQ(ReadAll(file), "T\r\nH\r\n\r\n");
    // Only the result file is left: no temporary file stays behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()),
              1);
}

// A zero divisor gives -999, the same number the input files use for a value not given, instead of
// an infinity in the result file.
TEST(ResultFile, QuotientOfAZeroDivisorIsLeftOpen) {
    EXPECT_EQ(QuotientOrOpen(5, 0), -999.0);
    EXPECT_EQ(QuotientOrOpen(5, 2), 2.5);
}

// The status decides the line. At -1 the record is left out, at 0 it gets the sentence passed in,
// and above 0 it gets its first warning only: the "x" of record C does not appear.
TEST(CalculationReport, LinesOfTheRecordsThatSaySomething) {
    std::vector<frame::tResultRecord> records(4);
    records[0].sModel = "A";
    records[0].iStatus = -1;
    records[1].sModel = "B";
    records[1].iStatus = 0;
    records[2].sModel = "C";
    records[2].iStatus = 2;
    records[2].sWarnings = {"Error 11\r\nDivision by zero", "x"};
    records[3].sModel = "D";
    records[3].iStatus = 1;
    records[3].sWarnings = {"[W5001] blocked"};
    EXPECT_EQ(CalculationReport(records, "Warning (iErrLevel=0): possible convergence problems"),
              "Calculation Report:\r\nB - Warning (iErrLevel=0): possible convergence problems\r\n"
              "C - Error 11\r\nDivision by zero\r\nD - [W5001] blocked\r\n");
    // Only record A with status -1 is left. The report then equals that of an empty list: the
    // heading and a zero count, without a line end after it.
    records.resize(1);
    EXPECT_EQ(CalculationReport(records, "x"), "Calculation Report:\r\n0 errors - 0 warnings");
    EXPECT_EQ(CalculationReport({}, "x"), "Calculation Report:\r\n0 errors - 0 warnings");
}

}  // namespace
}  // namespace catalogue
