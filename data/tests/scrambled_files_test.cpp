// Every scrambled file of the program folder reads back, with the keys of the settings file, to
// the plain source it was made from.
#include <gtest/gtest.h>

#include "program_files.h"
#include "scramble/stream_scheme.h"

namespace runtime_test {
namespace {

TEST(ScrambledFiles, ShiftFilesReadBackToTheirSources) {
    // Each shipped file is paired with its plain source. The cchkdef, echkdef and hchkdef files
    // share the source of cchk, echk and hchk, so both copies must unscramble to the same lines;
    // dchk has no such second copy in the table.
    const struct {
        const char* shipped;
        const char* source;
    } files[] = {
        {"data/r_con.dat", "lists/r_con.txt"},   {"data/b_con.dat", "lists/b_con.txt"},
        {"data/r_eva.dat", "lists/r_eva.txt"},   {"data/b_eva.dat", "lists/b_eva.txt"},
        {"data/r_des.dat", "lists/r_des.txt"},   {"data/b_des.dat", "lists/b_des.txt"},
        {"data/cchk.dat", "checks/cchk.txt"},    {"data/echk.dat", "checks/echk.txt"},
        {"data/hchk.dat", "checks/hchk.txt"},    {"data/dchk.dat", "checks/dchk.txt"},
        {"data/cchkdef.dat", "checks/cchk.txt"}, {"data/echkdef.dat", "checks/echk.txt"},
        {"data/hchkdef.dat", "checks/hchk.txt"},
    };
    // Whole line lists are compared, so a missing, extra or reordered line fails as well as a
    // changed character.
    for (const auto& f : files)
        EXPECT_EQ(ShiftFileLines(f.shipped), Lines(SourceFile(f.source))) << f.shipped;
}

TEST(ScrambledFiles, ShiftFilesAreNotPlainText) {
    // The file is read here without unscrambling, so the search runs over the stored characters.
    const std::vector<std::string> stored = Lines(ProgramFile("data/r_con.dat"));
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored.front().find("R134a"), std::string::npos);
}

TEST(ScrambledFiles, ReleaseFileReadsBackToNameVersionAndDate) {
    // The keys come from the same settings that data_prepare writes with; a file built with other
    // keys would not read back to the source.
    const scramble::ProgramSettings settings = Settings();
    std::vector<std::string> lines;
    const basic::ErrorInfo e = scramble::ReadStreamFile(
        ProgramFile("data/arvento_rel.dat"), settings.releaseSeedKey, settings.releaseRangeKey, lines);
    // A failed read ends the test here, so the comparisons below do not report a second,
    // misleading failure.
    ASSERT_EQ(e.number, 0) << e.description;
    EXPECT_EQ(lines, Lines(SourceFile("release.txt")));
    ASSERT_GE(lines.size(), 3u);
    // No line may contain a slash: a date such as 1/2 would add a piece when the stamp is split.
    for (const std::string& line : lines)
        EXPECT_EQ(line.find('/'), std::string::npos) << "a job stamp splits at /";
}

TEST(ScrambledFiles, RndFileLiesBesideTheProgramFolderAndHoldsTheCodeWord) {
    // The file must be absent from the program folder; it is read from the separate path RND_FILE
    // instead.
    EXPECT_FALSE(std::filesystem::exists(ProgramFile("data/arvento_rd.dat")));
    const scramble::ProgramSettings settings = Settings();
    std::vector<std::string> lines;
    const basic::ErrorInfo e =
        scramble::ReadStreamFile(RND_FILE, settings.rndSeedKey, settings.rndRangeKey, lines);
    ASSERT_EQ(e.number, 0) << e.description;
    // Exactly one line is expected, the code word; a further line would fail the comparison too.
    EXPECT_EQ(lines, std::vector<std::string>{settings.rndCodeWord});
}

TEST(ScrambledFiles, OilHeaterSwitchIsNotShipped) {
    // The test fails as soon as a file of this name turns up in the program folder's data.
    EXPECT_FALSE(std::filesystem::exists(ProgramFile("data/OH.dat")));
}

}  // namespace
}  // namespace runtime_test
