// The other runtime files: settings, release list, printout headers, result-export headers,
// pictures, job folders and the validation samples.
#include <gtest/gtest.h>

#include <algorithm>

#include "basic/parse.h"
#include "program_files.h"

namespace runtime_test {
namespace {

// Each of the two files must hold exactly one line; ASSERT_EQ ends the test on another count, so
// lines[0] is not read from an empty list.
TEST(RuntimeFiles, ProductVersionAndUnitSystemAreSingleIntegers) {
    for (const char* file : {"data/pver.dat", "data/smu.dat"}) {
        const std::vector<std::string> lines = Lines(ProgramFile(file));
        ASSERT_EQ(lines.size(), 1u) << file;
        EXPECT_EQ(lines[0], "0") << file;
    }
}

// Passes when one line of the version list pairs the second and third lines of release.txt, the
// version and the date. A version listed with another date does not count, since both fields must
// match on the same line.
TEST(RuntimeFiles, VersionListAcceptsTheShippedRelease) {
    const std::vector<std::string> release = Lines(SourceFile("release.txt"));
    // Guards the reads of release[1] and release[2] below.
    ASSERT_GE(release.size(), 3u);
    bool listed = false;
    for (const std::string& line : Lines(ProgramFile("data/version.dat"))) {
        const std::vector<std::string> f = SplitAt(line, ';');
        ASSERT_EQ(f.size(), 2u) << line;
        listed = listed || (f[0] == release[1] && f[1] == release[2]);
    }
    EXPECT_TRUE(listed);
}

TEST(RuntimeFiles, PrintoutHeadersHaveNineLines) {
    for (const char* file : {"data/myinfo.dat", "data/myinfoUSA.dat"})
        EXPECT_EQ(Lines(ProgramFile(file)).size(), 9u) << file;
}

TEST(RuntimeFiles, ExportHeadersLabelEveryOutputSlot) {
    // Slots is the number of comma-separated labels expected in the first line of each header
    // file.
    const struct {
        const char* file;
        std::size_t slots;
    } heads[] = {{"data/e_head.dat", 220}, {"data/h_head.dat", 220}, {"data/d_head.dat", 200}};
    for (const auto& h : heads) {
        const std::vector<std::string> lines = Lines(ProgramFile(h.file));
        ASSERT_FALSE(lines.empty()) << h.file;
        // Only the first line carries the labels; the rest of the file is not checked here.
        const std::vector<std::string> labels = SplitAt(lines[0], ',');
        EXPECT_EQ(labels.size(), h.slots) << h.file;
        // The message adds 1 to the index because slots are counted from 1, so labels[3] is
        // reported as slot 4.
        for (std::size_t i = 0; i < labels.size(); ++i)
            EXPECT_FALSE(labels[i].empty()) << h.file << " slot " << i + 1;
    }
    // Spot checks against the slot layouts: capacity, temperatures, pressure drops.
    const std::vector<std::string> e = SplitAt(Lines(ProgramFile("data/e_head.dat"))[0], ',');
    // Indexes are written as slot number minus one, which keeps the one-based slot readable: e[38
    // - 1] is slot 38. A label inserted or dropped early in the line shifts the later ones and
    // shows up here.
    EXPECT_EQ(e[4 - 1], "W");
    EXPECT_EQ(e[6 - 1], "°C");
    EXPECT_EQ(e[38 - 1], "Pa");
    EXPECT_EQ(e[218 - 1], "W/m²");
    const std::vector<std::string> d = SplitAt(Lines(ProgramFile("data/d_head.dat"))[0], ',');
    EXPECT_EQ(d[12 - 1], "Pa");
    EXPECT_EQ(d[60 - 1], "W/(m²·K)");
}

TEST(RuntimeFiles, PicturesAndJobFoldersArePresent) {
    for (const char* file : {"draw/logo.ico", "draw/arvento.jpg", "draw/logo.jpg", "draw/preview.bmp",
                             "draw/print.bmp", "draw/prnset.bmp", "draw/save.bmp"}) {
        std::error_code ec;
        EXPECT_GT(std::filesystem::file_size(ProgramFile(file), ec), 100u) << file;
    }
    const std::vector<std::string> bmp = Lines(ProgramFile("draw/print.bmp"));
    ASSERT_FALSE(bmp.empty());
    // A Windows bitmap starts with the two bytes BM, so a file of another format under the .bmp
    // name fails here.
    EXPECT_EQ(bmp[0].substr(0, 2), "BM");
    for (const char* folder : {"jobs/c_cat", "jobs/e_cat", "jobs/h_cat"})
        EXPECT_TRUE(std::filesystem::is_directory(ProgramFile(folder))) << folder;
}

TEST(RuntimeFiles, ValidationSamplesHaveTheFieldsTheRunReads) {
    // The model file comes first because its names are collected for checking the test file
    // further down.
    const std::vector<std::string> models = Lines(ProgramFile("desuph/DesupDatiModelli_test.csv"));
    ASSERT_GT(models.size(), 3u);
    std::vector<std::string> names;
    // Models start at the fourth line, index 3; the size check above makes sure there is at least
    // one, so the loop cannot pass by doing nothing.
    for (std::size_t i = 3; i < models.size(); ++i) {
        const std::vector<std::string> f = SplitAt(models[i], ',');
        // Field 0 is the model's name and fields 1 to 100 are its slots, hence at least 101
        // fields. Only the first 20 characters go into the message because the lines are long.
        ASSERT_GE(f.size(), 101u) << models[i].substr(0, 20);
        for (std::size_t k = 1; k <= 100; ++k) {
            double v = 0;
            EXPECT_TRUE(basic::ParseDouble(f[k], v)) << f[0] << " slot " << k;
        }
        names.push_back(f[0]);
    }
    const std::vector<std::string> tests = Lines(ProgramFile("desuph/DesupPrestazioni_test.csv"));
    ASSERT_GT(tests.size(), 1u);
    // The first line is skipped and each later one is a test record. The highest field read is 18,
    // so 19 fields are needed.
    for (std::size_t i = 1; i < tests.size(); ++i) {
        const std::vector<std::string> f = SplitAt(tests[i], ',');
        ASSERT_GE(f.size(), 19u) << tests[i];
        // Field 3 must equal the first field of some model line exactly; a difference in case or
        // blanks counts as an unknown model.
        EXPECT_NE(std::find(names.begin(), names.end(), f[3]), names.end()) << "unknown model " << f[3];
        // Only these fields have to parse as numbers. Fields 0, 2, 4, 5 and 15 may hold anything,
        // and field 3 is the name looked up above.
        for (std::size_t k : {1, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18}) {
            double v = 0;
            EXPECT_TRUE(basic::ParseDouble(f[k], v)) << tests[i] << " field " << k;
        }
    }
}

}  // namespace
}  // namespace runtime_test
