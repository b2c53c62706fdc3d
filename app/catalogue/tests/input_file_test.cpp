// The catalogue input file: what it accepts, what it refuses before anything is used, and the
// result path made from it.
#include "catalogue/input_file.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

namespace catalogue {
namespace {

// The condenser's layout: 16 fields, header lines 2 and 3 numbers.
const InputLayout kCond{16, {}, {2, 3}};
// A layout with an unread field, as the evaporator's field 5.
const InputLayout kEvap{17, {5}, {}};

std::string Header(const std::string& eol = "\r\n") {
    return "Series,VKA" + eol + "Configuration,2P" + eol + "Suph treated,1" + eol + "Subc treated,1" + eol +
           "Phys prop,0" + eol + "Tube material,CU" + eol + "Note,sample" + eol + "," + eol + "," + eol;
}

// Sixteen fields, as kCond needs. The tests index them from 0 while the messages count from 1, so
// 0.45 is value(7) here and would be called field 8 in a refusal.
const std::string kLine = "VKA323-2,81,300,30,35,-999,-999,0.45,60,3,40,-999,0.00002,1,-999,0.000043";

InputVerdict Parse(const std::string& text, const InputLayout& layout = kCond) {
    return ParseInputText(text, layout);
}

TEST(InputFile, ReadsHeaderAndDataLines) {
    const InputVerdict v =
        Parse(Header() + kLine + "\r\n" + "1,81,-999,30,35,1.5,-999,0.3,60,3,40,-999,0,1,-999,0");
    // An ASSERT, because the checks below index into data, which a refusal leaves empty.
    ASSERT_TRUE(v.ok) << v.message;
    // Nine header lines and two data lines; the second data line counts although no line end
    // follows it.
    EXPECT_EQ(v.input.lines.size(), 11u);
    EXPECT_EQ(v.input.header[0], "VKA");
    EXPECT_EQ(v.input.header[5], "CU");
    EXPECT_EQ(v.input.header[7], "");
    // Index 2 is the line "Suph treated,1", one of the two header lines kCond lists as numbers.
    EXPECT_EQ(v.input.headerNumber(2), 1.0f);
    ASSERT_EQ(v.input.data.size(), 2u);
    const DataLine& first = v.input.data[0];
    EXPECT_EQ(first.fileLine, 9u);
    EXPECT_EQ(first.model, "VKA323-2");
    EXPECT_FALSE(first.everyModel);
    EXPECT_EQ(first.value(1), 81.0f);
    // The field's text is -999, so the marker has to equal that number exactly once it is read as
    // a float.
    EXPECT_EQ(first.value(5), kNotGiven);
    EXPECT_EQ(first.value(7), 0.45f);
    EXPECT_EQ(first.value(15), 0.000043f);
    // The second line has "1" in its model field, which selects every model instead of naming one.
    EXPECT_TRUE(v.input.data[1].everyModel);
    EXPECT_EQ(v.input.data[1].fileLine, 10u);
}

// Line ends, blanks, a byte-order mark, spreadsheet leftovers: all read the same numbers.
TEST(InputFile, AcceptedForms) {
    // Each text holds the same header and one data line with the same values, so a single set of
    // checks in the loop serves the whole table.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"LF line ends", Header("\n") + kLine + "\n"},
        {"CR CR LF line ends", Header("\r\r\n") + kLine + "\r\r\n"},
        {"CRs at the end of the last line", Header() + kLine + "\r\r"},
        {"no end on the last line", Header() + kLine},
        {"blanks around fields",
         Header() + " VKA323-2 , 81,300 ,30,35,-999,-999,0.45,60,3,40,-999,2e-5,1,-999,4.3E-05"},
        {"trailing blank lines", Header() + kLine + "\r\n\r\n  \r\n,,,,\r\n"},
        {"empty fields after the last", Header() + kLine + ",,,\r\n"},
        {"byte-order mark", "\xEF\xBB\xBF" + Header() + kLine},
    };
    for (const auto& c : cases) {
        const InputVerdict v = Parse(c.text);
        ASSERT_TRUE(v.ok) << c.name << ": " << v.message;
        ASSERT_EQ(v.input.data.size(), 1u) << c.name;
        EXPECT_EQ(v.input.data[0].model, "VKA323-2") << c.name;
        EXPECT_EQ(v.input.data[0].value(2), 300.0f) << c.name;
        // Written as 0.00002 in most cases and as 2e-5 in the one with blanks; both must give the
        // same float.
        EXPECT_EQ(v.input.data[0].value(12), 0.00002f) << c.name;
        // Nine header lines and one data line. Blank and comma-only lines at the end of the file
        // are dropped, not stored; the same lines between data lines are refused in RefusedFiles.
        ASSERT_EQ(v.input.lines.size(), 10u) << c.name;
        EXPECT_EQ(v.input.header[0], "VKA") << c.name;
        // The lines the result file copies keep no CR.
        for (const std::string& line : v.input.lines) EXPECT_EQ(line.find('\r'), std::string::npos) << c.name;
        EXPECT_EQ(v.input.lines[6], "Note,sample") << c.name;
    }
}

// Each refusal names where the fault is.
TEST(InputFile, RefusedFiles) {
    // The good line without its last field, which leaves 15 of the 16.
    const std::string shortLine = "VKA323-2,81,300,30,35,-999,-999,0.45,60,3,40,-999,0.00002,1,-999";
    const struct {
        const char* name;
        std::string text;
        const char* says;
    } cases[] = {
        {"empty file", "", "fewer than the 9 header lines"},
        {"header only", Header(), "no data line"},
        {"header short", "Series,VKA\r\nConfiguration,2P\r\n", "fewer than the 9 header lines"},
        {"blank between data lines", Header() + kLine + "\r\n\r\n" + kLine, "line 11 is blank"},
        {"comma-only line between", Header() + kLine + "\r\n,,,\r\n" + kLine, "line 11 is blank"},
        {"short line", Header() + shortLine, "line 10 holds 15 fields; 16 are needed"},
        {"decimal comma",
         Header() + "VKA323-2,81,300,30,35,-999,-999,0,45,60,3,40,-999,0.00002,1,-999,0.000043",
         "line 10, field 17"},
        {"text in a number",
         Header() + "VKA323-2,81,abc,30,35,-999,-999,0.45,60,3,40,-999,0.00002,1,-999,0.000043",
         "line 10, field 3 (\"abc\") is not a number"},
        {"empty number", Header() + "VKA323-2,81,,30,35,-999,-999,0.45,60,3,40,-999,0.00002,1,-999,0.000043",
         "line 10, field 3 (\"\") is not a number"},
        {"nan", Header() + "VKA323-2,81,nan,30,35,-999,-999,0.45,60,3,40,-999,0.00002,1,-999,0.000043",
         "field 3 (\"nan\")"},
        {"inf", Header() + "VKA323-2,81,300,-inf,35,-999,-999,0.45,60,3,40,-999,0.00002,1,-999,0.000043",
         "field 4 (\"-inf\")"},
        {"beyond a float", Header() + "VKA323-2,81,300,30,1e39,-999,-999,0.45,60,3,40,-999,0.00002,1,-999,0",
         "field 5 (\"1e39\")"},
        {"comma decimal in a number",
         Header() + "VKA323-2,81,300;5,30,35,-999,-999,0.45,60,3,40,-999,0,1,-999,0", "field 3"},
        {"no model", Header() + ",81,300,30,35,-999,-999,0.45,60,3,40,-999,0.00002,1,-999,0.000043",
         "line 10, field 1 holds no model"},
        {"header flag not a number",
         "Series,VKA\r\nConfiguration,2P\r\nSuph treated,yes\r\n" + Header().substr(Header().find("Subc")) +
             kLine,
         "line 3, field 2 (\"yes\")"},
        {"CR-only line ends", "Series,VKA\rConfiguration,2P\rSuph,1\rSubc,1\rP,0\rT,CU\r,\r,\r,\r" + kLine,
         "fewer than the 9 header lines"},
        {"CR inside a header line",
         "Series,VKA\r\nConfiguration,2P\rX\r\n" + Header().substr(Header().find("Suph")) + kLine,
         "line 2 holds a carriage return inside it"},
        {"CR inside a data line",
         Header() + kLine + "\r\n" + "VKA323-2,81\r,300,30,35,-999,-999,0.45,60,3,40,-999,0,1,-999,0",
         "line 11 holds a carriage return inside it"},
        {"control characters shown",
         Header() + "VKA,81,3" + std::string(1, '\0') + "0,30,35,-999,-999,0.45,60,3,40,-999,0,1,-999,0",
         "(\"3?0\")"},
    };
    for (const auto& c : cases) {
        const InputVerdict v = Parse(c.text);
        EXPECT_FALSE(v.ok) << c.name;
        // A refusal hands back neither lines nor data, so a caller cannot go on with the part that
        // was read before the fault.
        EXPECT_TRUE(v.input.data.empty() && v.input.lines.empty()) << c.name;
        EXPECT_NE(v.message.find("The input file cannot be used:"), std::string::npos) << c.name;
        // Only a part of the message is compared, so its wording may change around the line and
        // field numbers.
        EXPECT_NE(v.message.find(c.says), std::string::npos) << c.name << ": " << v.message;
    }
}

// Field 5, counted from 0, is the unread one of kEvap: its text "n/a" would be refused in a
// numeric field. The text is kept in fields, and value(5) gives 0, not the -999 marker.
TEST(InputFile, UnreadFieldsAreNotChecked) {
    const std::string line = "EVA 10,81,20,12,7,n/a,3.5,0.3,40,2,-999,-999,5,0,1,-999,0.00002";
    const InputVerdict v = Parse(Header() + line, kEvap);
    ASSERT_TRUE(v.ok) << v.message;
    EXPECT_EQ(v.input.data[0].fields[5], "n/a");
    EXPECT_EQ(v.input.data[0].value(5), 0.0f);
    EXPECT_EQ(v.input.data[0].value(16), 0.00002f);
    // An unread field gives no room for a surplus one: with ",1" the line holds 18 fields where 17
    // are allowed.
    EXPECT_FALSE(Parse(Header() + line + ",1", kEvap).ok);
}

TEST(InputFile, ReadsAFileAndNamesAMissingOne) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid()) << folder.errorString().toStdString();
    const std::filesystem::path dir = folder.path().toStdString();
    const auto file = dir / "Pump_IN.csv";
    // Binary mode keeps the CR LF as written. The stream is a temporary that closes at the end of
    // this statement, so the file is complete before it is read.
    std::ofstream(file, std::ios::binary) << Header() << kLine << "\r\n";
    const InputVerdict v = ReadInputFile(file, kCond);
    ASSERT_TRUE(v.ok) << v.message;
    EXPECT_EQ(v.input.path, file);
    const InputVerdict missing = ReadInputFile(dir / "None_IN.csv", kCond);
    EXPECT_FALSE(missing.ok);
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // message begins with the error number and its text.
    EXPECT_EQ(missing.message.rfind("Error 53\r\nFile not found", 0), 0u) << missing.message;
    // A folder exists but is not a readable input file, so it has to be refused as well.
    EXPECT_FALSE(ReadInputFile(dir, kCond).ok);
}

// Only the file name is searched, in either case of letters, and its last "_IN" is replaced:
// A_INLET_IN.csv becomes A_INLET_OUT.csv, and the folder A_INPUT stays. A name without "_IN" gives
// an empty path, even when the folder has one.
TEST(InputFile, OutputPathReplacesTheLastInOfTheName) {
    const struct {
        const char* input;
        const char* output;
    } cases[] = {
        {"/jobs/c_cat/Pump_IN.csv", "/jobs/c_cat/Pump_OUT.csv"},
        {"/jobs/A_INPUT/Pump_IN.csv", "/jobs/A_INPUT/Pump_OUT.csv"},
        {"/jobs/A_INLET_IN.csv", "/jobs/A_INLET_OUT.csv"},
        {"/jobs/pump_in.csv", "/jobs/pump_OUT.csv"},
        {"/jobs/_IN_IN/Pump.csv", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(OutputPathFor(c.input).string(), c.output) << c.input;
}

TEST(InputFile, OutputPathProblems) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid()) << folder.errorString().toStdString();
    const std::filesystem::path dir = folder.path().toStdString();
    const auto input = dir / "Pump_IN.csv";
    // The content does not matter; the file must exist so that it can be compared with the result
    // path.
    std::ofstream(input) << "x";
    // An empty says marks a path that must be accepted. The path through "." is spelled
    // differently from the input but leads to the same file, so comparing the two strings would
    // not be enough.
    const struct {
        std::string output;
        const char* says;
    } cases[] = {
        {"", "No result file is given"},
        {"   ", "No result file is given"},
        {(dir / "missing" / "Pump_OUT.csv").string(), "The folder of the result file does not exist"},
        {input.string(), "must not be the input file"},
        {(dir / "." / "Pump_IN.csv").string(), "must not be the input file"},
        {dir.string(), "is a folder"},
        {(dir / "Pump_OUT.csv").string(), ""},
    };
    for (const auto& c : cases) {
        const std::string problem = OutputPathProblem(c.output, input);
        // The accepted case needs its own comparison: searching for an empty string succeeds in
        // any text, so the check below would pass whatever the problem said.
        if (std::string(c.says).empty())
            EXPECT_EQ(problem, "") << c.output;
        else
            EXPECT_NE(problem.find(c.says), std::string::npos) << c.output << ": " << problem;
    }
}

}  // namespace
}  // namespace catalogue
