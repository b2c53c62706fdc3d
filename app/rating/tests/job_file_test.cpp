/*
 * Checks job files in both directions: values built in code become text that must match stored
 * golden files byte for byte, and that text is parsed back into the same values. A file is a stamp
 * line, a tag line and then the lines its format table calls for. Wrong stamps and tags come back
 * as outcomes, while faulty lines and values that cannot be saved raise a RunError. Saving must
 * leave the old file untouched when it fails. The later tests apply the text rules to the formats
 * of three windows and check the two default job files shipped in the program's data folder.
 */
#include "rating/job_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "basic/number_text.h"
#include "basic/run_error.h"
#include "condenser/job_lines.h"
#include "desuperheater/job_lines_d.h"
#include "evaporator/job_lines_e.h"
#include "scramble/text_lines.h"
#include "text_files.h"

namespace rating {
namespace {

namespace fs = std::filesystem;
using condenser::CondenserJobFormat;
using frametest::CrLfLines;
using frametest::ReadAll;
namespace cond_job = condenser::cond_job;
using L = cond_job::Line;

const std::string kStamp = "Arvento/4.0.2/December 2026";

std::string Golden(const std::string& name) {
    return ReadAll(fs::path(GOLDEN_DIR) / name);
}

// The reader's stamp check answers true to refuse, so false lets any stamp through and the tests
// can look at what comes after it.
bool AcceptAll(const std::string&) {
    return false;
}

// The values of a job over every model of series QA, written by hand from the line table.
std::vector<JobValue> AllModelsJob() {
    // One slot for each line of the table, including lines this job does not put in its file. The
    // user fluid's lines stay at their default here, and ExpectSameValues passes over lines that
    // are not present.
    std::vector<JobValue> v(cond_job::Count);
    v[L::BrineCode] = JobValue::Number(1);
    v[L::Configuration] = JobValue::Number(1);
    v[L::Flow] = JobValue::Number(0);
    v[L::TubeMaterial] = JobValue::Text("CU");
    v[L::Series] = JobValue::Text("QA");
    v[L::Model] = JobValue::Text("-- ALL --");
    // A flag of -1 marks the quantity to be computed, and the box of the same index is left Empty:
    // index 0 here, index 2 in UserFluidJob. Move the flag and the empty box together.
    for (size_t i = 0; i < 6; ++i) v[L::OptBrine0 + i] = JobValue::Number(i == 0 ? -1 : 0);
    v[L::BrineBox0] = JobValue::Empty();
    // This box is a text, unlike its neighbours: the other job holds "35.5" in it. When blank it
    // is therefore an empty Text and not an Empty number.
    v[L::BrineBox0 + 1] = JobValue::Text("");
    v[L::BrineBox0 + 2] = JobValue::Number(0.0125f);
    v[L::BrineBox0 + 3] = JobValue::Number(30);
    v[L::BrineBox0 + 4] = JobValue::Number(35);
    // Gives 0.000043, divided in single precision, so the value is already one that a Single holds
    // before it is written.
    v[L::BrineBox0 + 5] = JobValue::Number(0.43f / 10000);
    v[L::BrineCodeAgain] = JobValue::Number(1);
    v[L::RefCode] = JobValue::Number(81);
    const float ref[6] = {0, 40, 3, 0, 0, 0};
    // Boxes 0, 4 and 5 are blank, so the zeros at those places in ref are not used. Box 3 is
    // different: its 0 is a number that was given and is written as one.
    for (size_t i = 0; i < 6; ++i)
        v[L::RefBox0 + i] = (i == 0 || i >= 4) ? JobValue::Empty() : JobValue::Number(ref[i]);
    v[L::ChkSuph] = JobValue::Number(1);
    v[L::ChkSubc] = JobValue::Number(0);
    v[L::ChkResult] = JobValue::Number(1);
    v[L::CorrIndex] = JobValue::Number(1);
    v[L::ChkPhysProp] = JobValue::Number(0);
    for (size_t i = 0; i < 4; ++i) v[L::NozzleDin + i] = JobValue::Empty();
    return v;
}

// One model, customised nozzles and a user-defined fluid.
std::vector<JobValue> UserFluidJob() {
    // Starts from the other job, so whatever is not set below keeps its value there, such as boxes
    // 1 to 3 of the refrigerant (40, 3 and 0).
    std::vector<JobValue> v = AllModelsJob();
    // The fluid code stands twice in the table and both copies are set alike. Code 9999 goes with
    // the user-defined fluid whose lines are filled in below.
    v[L::BrineCode] = v[L::BrineCodeAgain] = JobValue::Number(9999);
    v[L::Configuration] = JobValue::Number(2);
    v[L::Flow] = JobValue::Number(1);
    v[L::TubeMaterial] = JobValue::Text("CU/NI");
    v[L::Model] = JobValue::Text("QA 323-20");
    for (size_t i = 0; i < 6; ++i) v[L::OptBrine0 + i] = JobValue::Number(i == 2 ? -1 : 0);
    v[L::BrineBox0] = JobValue::Number(125000);
    v[L::BrineBox0 + 1] = JobValue::Text("35.5");
    v[L::BrineBox0 + 2] = JobValue::Empty();
    // The fluid's own lines are addressed as offsets from this flag. The flag and the six lines
    // after it are the seven by which this job's file is longer than the other one.
    v[L::OtherFluidOK] = JobValue::Number(-1);
    v[L::OtherFluidOK + rating::user_fluid_line::Name] = JobValue::Text("Thermal oil");
    v[L::OtherFluidOK + rating::user_fluid_line::Density] = JobValue::Number(870);
    v[L::OtherFluidOK + rating::user_fluid_line::SpHeat] = JobValue::Number(2100);
    v[L::OtherFluidOK + rating::user_fluid_line::ThCond] = JobValue::Number(0.13f);
    v[L::OtherFluidOK + rating::user_fluid_line::Viscosity] = JobValue::Number(0.0035f);
    v[L::OtherFluidOK + rating::user_fluid_line::FPoint] = JobValue::Number(-1000);
    v[L::RefCode] = JobValue::Number(1004);
    v[L::RefBox0] = JobValue::Number(65.5);
    v[L::ChkSuph] = JobValue::Number(0);
    v[L::ChkSubc] = JobValue::Number(1);
    v[L::ChkResult] = JobValue::Number(0);
    v[L::CorrIndex] = JobValue::Number(3);
    v[L::ChkPhysProp] = JobValue::Number(1);
    const float nozzles[4] = {25, 2, 30, 1};
    for (size_t i = 0; i < 4; ++i) v[L::NozzleDin + i] = JobValue::Number(nozzles[i]);
    return v;
}

// Which lines count is decided by the values in a, so pass the expected job first. Lines it does
// not put in the file are skipped, because the reader has nothing to give back for them. The size
// check comes first because b is indexed by a's range.
void ExpectSameValues(const std::vector<JobValue>& a, const std::vector<JobValue>& b) {
    ASSERT_EQ(a.size(), b.size());
    const JobFormat& f = CondenserJobFormat();
    for (size_t i = 0; i < a.size(); ++i) {
        if (!JobLinePresent(f, a, i)) continue;
        EXPECT_EQ(a[i].text, b[i].text) << "line " << i + 3;
        EXPECT_EQ(a[i].empty, b[i].empty) << "line " << i + 3;
        // The number of an empty value means nothing and is not compared. The others are compared
        // as Singles within a few units in the last place, since a file holds Single digits and
        // not Doubles.
        if (!a[i].empty) {
            EXPECT_FLOAT_EQ(a[i].number, b[i].number) << "line " << i + 3;
        }
    }
}

// The job is given as a function, so each use builds a fresh copy. The line count is that of the
// whole file, stamp and tag included.
struct GoldenCase {
    const char* file;
    std::vector<JobValue> (*values)();
    int lines;
};

TEST(JobFile, WritesAndReadsTheHandWrittenGoldenFiles) {
    for (const GoldenCase& c : {GoldenCase{"cond_all_models.cal", AllModelsJob, 37},
                                GoldenCase{"cond_user_fluid.cal", UserFluidJob, 44}}) {
        SCOPED_TRACE(c.file);
        // The written text is held against a stored file and not only against what the reader
        // makes of it. A mistake shared by writer and reader would survive a plain round trip but
        // not this comparison.
        const std::string golden = Golden(c.file);
        const std::string written = JobFileText(CondenserJobFormat(), kStamp, c.values());
        EXPECT_EQ(written, golden);
        // The first job has 35 table lines, plus stamp and tag: 37. The user fluid adds 7, giving
        // 44. The last line ends with a line feed too, otherwise the count would be one less.
        EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), c.lines);
        const JobReadResult read = ParseJobFile(golden, CondenserJobFormat(), AcceptAll);
        ASSERT_EQ(read.outcome, JobReadOutcome::Read);
        ExpectSameValues(c.values(), read.values);
        // Read, write again: the same bytes.
        EXPECT_EQ(JobFileText(CondenserJobFormat(), kStamp, read.values), golden);
    }
}

TEST(JobFile, FileRoundTripGoesThroughATemporaryNameAndKeepsTheOldFileOnFailure) {
    const fs::path dir = fs::path(testing::TempDir()) / "job_file_round_trip";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path path = dir / "job.cal";
    WriteJobFile(path, CondenserJobFormat(), kStamp, UserFluidJob());
    const JobReadResult read = ReadJobFile(path, CondenserJobFormat(), AcceptAll);
    ASSERT_EQ(read.outcome, JobReadOutcome::Read);
    ExpectSameValues(UserFluidJob(), read.values);
    // Only job.cal may be left in the folder: a temporary file that was not renamed or removed
    // would make this 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

    // A name holding a comma is refused before anything is written: the old file stays.
    std::vector<JobValue> bad = UserFluidJob();
    bad[L::OtherFluidOK + rating::user_fluid_line::Name] = JobValue::Text("oil, light");
    EXPECT_THROW(WriteJobFile(path, CondenserJobFormat(), kStamp, bad), basic::RunError);
    // The stored golden file serves as the old contents, because the first save wrote the same
    // job. The refused save must not have changed a byte of it.
    EXPECT_EQ(ReadAll(path), Golden("cond_user_fluid.cal"));
    // The folder "missing" does not exist, so this save fails on the file system and not on the
    // job's values. It must surface as the same error type.
    EXPECT_THROW(WriteJobFile(dir / "missing" / "job.cal", CondenserJobFormat(), kStamp, AllModelsJob()),
                 basic::RunError);
    fs::remove_all(dir);
}

// What the writer writes its reader reads: a kept number that a Single holds, from the smallest
// to the largest, is written with the digits that give it back; one that no Single holds (beyond
// 3.4028235E+38 by more than half a step, infinite, not a number) would be written "1.#INF" or
// "1.#QNAN", which the reader refuses: the job is refused before anything is written, with the line
// and the number named, and the old file stays.
TEST(JobFile, WhatTheWriterWritesItsReaderReads) {
    const float largest = std::numeric_limits<float>::max();
    const size_t line = L::RefBox0 + 1;  // the dew temperature, a Real line
    // The values are Doubles, as a JobValue keeps them, while the file only carries Singles.
    // Literals with an f are Singles widened exactly. The others must come back as the nearest
    // Single, which is why both sides are cast before an exact comparison.
    const double taken[] = {40,
                            0.1f,
                            -273.15f,
                            largest,
                            -largest,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::min(),
                            3.40282356e38,  // above the largest Single by less than half a step
                            1e-50};         // below the smallest: a Single holds it as 0
    for (const double x : taken) {
        std::vector<JobValue> v = AllModelsJob();
        v[line] = JobValue::Number(x);
        std::string text;
        ASSERT_NO_THROW(text = JobFileText(CondenserJobFormat(), kStamp, v)) << x;
        const JobReadResult read = ParseJobFile(text, CondenserJobFormat(), AcceptAll);
        ASSERT_EQ(read.outcome, JobReadOutcome::Read);
        EXPECT_EQ(static_cast<float>(read.values[line].number), static_cast<float>(x)) << x;
    }
    // Turns a table index into the line number the error message names, counted from 1. It starts
    // at 2 for stamp and tag and adds 1 for each line present up to and including this one, so
    // index 0 would give 3. Lines absent from the job must not be counted.
    size_t fileLine = 2;
    for (size_t i = 0; i <= line; ++i) fileLine += JobLinePresent(CondenserJobFormat(), AllModelsJob(), i);
    const fs::path dir = fs::path(testing::TempDir()) / "job_file_beyond_a_single";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path path = dir / "job.cal";
    // This is the old file that each refused save below has to leave as it is.
    WriteJobFile(path, CondenserJobFormat(), kStamp, AllModelsJob());
    const double inf = std::numeric_limits<double>::infinity();
    // Half a step above the largest Single lies at about 3.4028235678E+38. The 3.40282356E+38
    // taken above is under it and rounds down to the largest Single, while 3.40282357E+38 is over
    // it and would round to infinity.
    for (const double x : {1e39, -1e39, 3.40282357e38, inf, -inf, std::numeric_limits<double>::quiet_NaN()}) {
        std::vector<JobValue> v = AllModelsJob();
        v[line] = JobValue::Number(x);
        try {
            WriteJobFile(path, CondenserJobFormat(), kStamp, v);
            ADD_FAILURE() << "written: " << x;
        } catch (const basic::RunError& e) {
            // The error is caught by hand, not with EXPECT_THROW, because the number and the
            // wording, which names the line and the value, are checked as well.
            EXPECT_EQ(e.number(), basic::err::Overflow) << x;
            EXPECT_EQ(e.description(), "Line " + std::to_string(fileLine) + " of the job holds " +
                                           basic::DoubleText(x) +
                                           ", a number a job file cannot hold: the job is not saved.");
        }
        EXPECT_EQ(ReadAll(path), Golden("cond_all_models.cal")) << x;
    }
    fs::remove_all(dir);
}

std::string ReplaceLine(std::string text, int lineNumber, const std::string& line) {
    size_t start = 0;
    for (int i = 1; i < lineNumber; ++i) start = text.find("\r\n", start) + 2;
    const size_t end = text.find("\r\n", start);
    return text.replace(start, end - start, line);
}

TEST(JobFile, StampAndTagDecideBeforeAnyLineIsRead) {
    const std::string golden = Golden("cond_all_models.cal");
    std::string stampSeen;
    // Refuses whatever it is given but keeps it, which shows that the reader hands over the stamp
    // without its line end.
    const auto refuse = [&](const std::string& s) {
        stampSeen = s;
        return true;
    };
    EXPECT_EQ(ParseJobFile(golden, CondenserJobFormat(), refuse).outcome, JobReadOutcome::BadStamp);
    EXPECT_EQ(stampSeen, kStamp);
    struct TagCase {
        const char* tag;
        JobReadOutcome outcome;
    };
    // The tag is compared without regard to case, so "condout" and "CONDOUT" are both read.
    // Another window's tag is an outcome for the caller to handle, not an exception.
    for (const TagCase& c :
         {TagCase{"EvapHP", JobReadOutcome::BadTag}, TagCase{"Desup", JobReadOutcome::BadTag},
          TagCase{"condout", JobReadOutcome::Read}, TagCase{"CONDOUT", JobReadOutcome::Read}}) {
        EXPECT_EQ(ParseJobFile(ReplaceLine(golden, 2, c.tag), CondenserJobFormat(), AcceptAll).outcome,
                  c.outcome)
            << c.tag;
    }
}

TEST(JobFile, ItemRulesAndLineEndsOfTheReader) {
    struct ItemCase {
        const char* line;
        const char* item;
    };
    // Without quotes an item ends at the first comma, so "35,5" yields "35". In quotes the comma
    // belongs to the item and what follows the closing quote is dropped. These are the rules for a
    // bare item; ParseJobFile is stricter on Text lines, as a later test shows.
    for (const ItemCase& c :
         {ItemCase{"  QA 323-20  ", "QA 323-20"}, ItemCase{"35,5", "35"},
          ItemCase{"\"Oil, light\" tail", "Oil, light"}, ItemCase{"", ""}, ItemCase{"\t-1 ", "-1"}})
        EXPECT_EQ(JobLineItem(c.line), c.item) << c.line;

    // LF alone is read as well as CR LF.
    std::string lf = Golden("cond_user_fluid.cal");
    std::erase(lf, '\r');
    const JobReadResult read = ParseJobFile(lf, CondenserJobFormat(), AcceptAll);
    ASSERT_EQ(read.outcome, JobReadOutcome::Read);
    ExpectSameValues(UserFluidJob(), read.values);
}

TEST(JobFile, AFaultyFileIsRefusedWholeWithItsError) {
    const std::string golden = Golden("cond_all_models.cal");
    struct FaultCase {
        std::string text;
        int32_t error;
    };
    // Cuts the file just before its last "-1 " line, so the table still calls for a line when the
    // text has run out.
    const std::string shortFile = golden.substr(0, golden.rfind("-1 \r\n"));
    // "3O" ends in the letter O and must be refused whole, not read as 3. 40000 and 1E+39 are
    // well-formed numbers that are too large, beyond 32767 and beyond the largest Single, so they
    // give Overflow and not TypeMismatch. An empty text fails already for want of a first line.
    for (const FaultCase& c : {FaultCase{shortFile, basic::err::InputPastEnd},
                               FaultCase{ReplaceLine(golden, 4, "two"), basic::err::TypeMismatch},
                               FaultCase{ReplaceLine(golden, 18, "3O"), basic::err::TypeMismatch},
                               FaultCase{ReplaceLine(golden, 4, "40000"), basic::err::Overflow},
                               FaultCase{ReplaceLine(golden, 22, "1E+39"), basic::err::Overflow},
                               FaultCase{"", basic::err::InputPastEnd}}) {
        try {
            ParseJobFile(c.text, CondenserJobFormat(), AcceptAll);
            ADD_FAILURE() << "no error " << c.error;
        } catch (const basic::RunError& e) {
            EXPECT_EQ(e.number(), c.error);
        }
    }
    try {
        ReadJobFile(fs::path(testing::TempDir()) / "no_such_job.cal", CondenserJobFormat(), AcceptAll);
        ADD_FAILURE() << "a missing file was read";
    } catch (const basic::RunError& e) {
        EXPECT_EQ(e.number(), basic::err::FileNotFound);
    }
}

// The file lines (from 0) of the Text lines of a file that holds every line of its table.
std::vector<size_t> TextLines(const JobFormat& format, const std::vector<JobValue>& values) {
    std::vector<size_t> found;
    // Counts from 0, to index a vector of lines: stamp and tag are 0 and 1, so the first table
    // line is 2. An absent line takes no place in the file and does not advance the count.
    size_t fileLine = 2;
    for (size_t i = 0; i < format.lines.size(); ++i) {
        if (!JobLinePresent(format, values, i)) continue;
        if (format.lines[i].kind == JobLineKind::Text) found.push_back(fileLine);
        ++fileLine;
    }
    return found;
}

std::string CrLfText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// A text line of every window's job file holds neither a comma nor a double quote, quoted or
// not: such a file is refused whole, as the writer refuses such a text.  A text line the reader
// takes is written back as it was read, so import, export, import gives the same bytes.
TEST(JobFile, TextLinesHoldNeitherCommasNorQuotesInEveryWindowsFiles) {
    const fs::path golden(GOLDEN_DIR);
    struct FormatCase {
        const JobFormat& format;
        fs::path file;
    };
    const FormatCase formats[] = {
        {CondenserJobFormat(), golden / "cond_user_fluid.cal"},
        {CondenserJobFormat(), golden / "cond_all_models.cal"},
        {evaporator::EvaporatorJobFormat(), golden / "../../../evaporator/tests/golden/evap_user_fluid.cal"},
        {evaporator::EvaporatorJobFormat(), golden / "../../../evaporator/tests/golden/evap_heat_pump.cal"},
        {desuperheater::DesupJobFormat(),
         golden / "../../../desuperheater/tests/golden/desup_user_fluid.cal"},
        {desuperheater::DesupJobFormat(),
         golden / "../../../desuperheater/tests/golden/desup_all_models.cal"},
    };
    // Reads a text and writes it again, always with kStamp and not the stamp it read, so an
    // unchanged result also requires the file to carry that stamp. It returns a string, so it uses
    // EXPECT_EQ: the ASSERT macros work only in functions that return nothing.
    const auto exported = [](const JobFormat& format, const std::string& text) {
        const JobReadResult read = ParseJobFile(text, format, AcceptAll);
        EXPECT_EQ(read.outcome, JobReadOutcome::Read);
        return JobFileText(format, kStamp, read.values);
    };
    for (const FormatCase& f : formats) {
        SCOPED_TRACE(f.file.filename().string());
        const std::string original = ReadAll(f.file);
        ASSERT_FALSE(original.empty());
        const std::vector<std::string> lines = CrLfLines(original);
        const std::vector<size_t> textLines =
            TextLines(f.format, ParseJobFile(original, f.format, AcceptAll).values);
        // Keeps the loop below from passing without having tested anything, should a table lose
        // its Text lines.
        ASSERT_GE(textLines.size(), 4u);
        // The file itself: import, export, import, export keeps its bytes.
        EXPECT_EQ(exported(f.format, original), original);
        EXPECT_EQ(exported(f.format, exported(f.format, original)), original);
        for (const size_t n : textLines) {
            const std::string& text = lines[n];
            SCOPED_TRACE("line " + std::to_string(n + 1) + " \"" + text + "\"");
            // For the text QA these include "QA, x" and "QA" in quotes, QA,x bare and QA with a
            // stray closing quote. The bare item rules would turn QA,x into QA and strip the
            // quotes, so the export would differ from the import without notice. They must give
            // TypeMismatch instead.
            for (const std::string& refused :
                 {"\"" + text + ", x\"", std::string("\"Oil \"\"A\"\"\""), text + ",x", "\"" + text + "\"",
                  text + "\"", std::string("\"Thermal, oil\"")}) {
                // Each variant starts from a fresh copy, so just one line is at fault when the
                // reader refuses the file.
                std::vector<std::string> changed = lines;
                changed[n] = refused;
                try {
                    ParseJobFile(CrLfText(changed), f.format, AcceptAll);
                    ADD_FAILURE() << "read: " << refused;
                } catch (const basic::RunError& e) {
                    EXPECT_EQ(e.number(), basic::err::TypeMismatch) << refused;
                }
            }
            // Blanks around a text are no part of it: the export is the original file.
            std::vector<std::string> padded = lines;
            padded[n] = "  " + text + " \t";
            const std::string once = exported(f.format, CrLfText(padded));
            EXPECT_EQ(once, original);
            // A second pass must change nothing more, so the blanks are gone after one export.
            EXPECT_EQ(exported(f.format, once), once);
        }
    }
}

// The stamp of a default file is accepted when its version and date stand in data/version.dat.
bool StampRefusedByVersionFile(const std::string& stamp) {
    // The stamp must have exactly three parts between slashes. The second and third are joined
    // with ";" and looked up as a whole line of the version file; the first part is not checked.
    const std::vector<std::string> parts = scramble::SplitText(stamp, '/');
    if (parts.size() != 3) return true;
    std::vector<std::string> accepted;
    // A version file that cannot be read refuses the stamp, as true means refused here.
    if (scramble::ReadTextLines(std::string(PROGRAM_DIR) + "data/version.dat", accepted).number != 0)
        return true;
    return std::find(accepted.begin(), accepted.end(), parts[1] + ";" + parts[2]) == accepted.end();
}

TEST(DefaultJobFiles, BothAreJobFilesOfThisReleaseWithInputsToRateTheirSeries) {
    struct DefaultCase {
        const char* file;
        const char* series;
    };
    for (const DefaultCase& c : {DefaultCase{"c_default.dat", "QA"}, DefaultCase{"c_usadef.dat", "VKA"}}) {
        SCOPED_TRACE(c.file);
        const fs::path path = fs::path(PROGRAM_DIR) / "data" / c.file;
        const std::string text = ReadAll(path);
        // 37 is the length without a user-defined fluid: stamp, tag and 35 table lines. Counting
        // both characters also catches a file saved with line feeds alone.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 37);
        EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 37);
        // Uses the version file's check where the other tests accept any stamp, so a default file
        // whose version and date are not listed there fails here.
        const JobReadResult read = ReadJobFile(path, CondenserJobFormat(), StampRefusedByVersionFile);
        ASSERT_EQ(read.outcome, JobReadOutcome::Read);
        const std::vector<JobValue>& v = read.values;
        EXPECT_EQ(v[L::BrineCode].number, 1);  // water
        EXPECT_EQ(v[L::RefCode].number, 81);   // R134a
        EXPECT_EQ(v[L::Series].text, c.series);
        EXPECT_EQ(v[L::Model].text, "-- ALL --");
        // The flow is the computed quantity, the only one; capacity and both water temperatures
        // are given.
        for (size_t i = 0; i < 6; ++i) EXPECT_EQ(v[L::OptBrine0 + i].number, i == 2 ? -1 : 0) << i;
        EXPECT_GT(v[L::BrineBox0].number, 0);
        EXPECT_FLOAT_EQ(v[L::BrineBox0 + 3].number, 29.4f);
        EXPECT_FLOAT_EQ(v[L::BrineBox0 + 4].number, 35.0f);
        EXPECT_FLOAT_EQ(v[L::RefBox0 + 1].number, 44.5f);
    }
}

}  // namespace
}  // namespace rating
