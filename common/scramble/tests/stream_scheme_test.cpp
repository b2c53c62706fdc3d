/*
 * Tests the stream scheme from the inside out: first the generator against values worked out by
 * hand, then the transform on lines in memory, then the key parser, and last the file reader and
 * writer. The file tests rely on the known first draws of seed 1 to place a byte where its stored
 * form turns into a line end.
 */
#include "scramble/stream_scheme.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace scramble {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

TEST(DrawSequence, FirstDrawsFollowTheGeneratorByHand) {
    // Start 0x2A5F31; seed 1 gives (0x2A5F31 & 0xFF00FF) ^ (1 << 4) = 0x2A0021; each draw is
    // state = (state * 0x43FD43FD + 0xC39EC3) mod 2^24, value state / 2^24.
    DrawSequence draws;
    draws.Seed(1);
    EXPECT_FLOAT_EQ(draws.Next(), 15426144.0f / 16777216.0f);
    EXPECT_FLOAT_EQ(draws.Next(), 194467.0f / 16777216.0f);
    EXPECT_FLOAT_EQ(draws.Next(), 10027994.0f / 16777216.0f);
    // Seeding alone would build on the state left by three draws and give another first value.
    draws.Restart();
    draws.Seed(1);
    EXPECT_FLOAT_EQ(draws.Next(), 15426144.0f / 16777216.0f);
}

TEST(StreamScheme, CombinesEachByteWithTheRoundedDraw) {
    // Range 7: draws 0.9195, 0.0116, 0.5977 give 6, 0, 4; "A" ^ 6 = "G", "B" ^ 0 = "B", "C" ^ 4 = "G".
    EXPECT_EQ(StreamTransform({"ABC"}, 1, 7), std::vector<std::string>{"GBG"});
}

TEST(StreamScheme, StreamRunsOnAcrossLinesAndEmptyLinesDrawNothing) {
    // The five letters take the same five draws in both calls, so the joined pieces must match
    // byte for byte. A draw spent on the empty line would shift "cde" by one.
    const auto split = StreamTransform({"ab", "", "cde"}, 24817, 7);
    const auto joined = StreamTransform({"abcde"}, 24817, 7);
    ASSERT_EQ(split.size(), 3u);
    EXPECT_EQ(split[0] + split[1] + split[2], joined[0]);
    EXPECT_EQ(split[1], "");
}

TEST(StreamScheme, IsItsOwnInverseAndFilesReadBack) {
    const std::vector<std::string> plain = {"Arvento", "4.0.2", "2026",
                                            "\xC2\xB0"
                                            "C and spaces  "};
    // Uses the lowest seed and the highest range that the keys allow.
    EXPECT_EQ(StreamTransform(StreamTransform(plain, -32768, 9), -32768, 9), plain);
    TempFolder dir;
    ASSERT_EQ(WriteStreamFile(dir / "rel.dat", "24817", "7", plain).number, 0);
    // Guards against a writer that stores plain text, which would still read back correctly.
    EXPECT_NE(ReadBytes(dir / "rel.dat").substr(0, 7), "Arvento");
    std::vector<std::string> read;
    ASSERT_EQ(ReadStreamFile(dir / "rel.dat", "24817", "7", read).number, 0);
    EXPECT_EQ(read, plain);
    // Other keys give other text.
    ASSERT_EQ(ReadStreamFile(dir / "rel.dat", "24818", "7", read).number, 0);
    // The read itself reported success, so a wrong key shows only in the text.
    EXPECT_NE(read, plain);
}

TEST(StreamScheme, KeysMustHaveTheirForm) {
    int32_t seed = 0, range = 0;
    EXPECT_TRUE(ParseStreamKeys("32767", "9", seed, range));
    EXPECT_EQ(seed, 32767);
    EXPECT_EQ(range, 9);
    EXPECT_TRUE(ParseStreamKeys("-1234", "1", seed, range));
    EXPECT_EQ(seed, -1234);
    // The first four pairs spoil the seed key: one past the top of the range, too short, too long
    // and a letter inside. The other four keep a good seed key and spoil the range key.
    for (auto [s, r] : {std::pair{"32768", "5"},
                        {"1234", "5"},
                        {"123456", "5"},
                        {"12a45", "5"},
                        {"12345", "0"},
                        {"12345", "12"},
                        {"12345", ""},
                        {"12345", "x"}}) {
        // 99 matches none of the keys. The pairs with a good seed key would leave 12345 here if
        // the seed were stored before the range key was judged.
        seed = range = 99;
        EXPECT_FALSE(ParseStreamKeys(s, r, seed, range)) << s << " " << r;
        EXPECT_EQ(seed, 99);
    }
}

TEST(StreamScheme, ReadFailuresGiveTheirNumbers) {
    TempFolder dir;
    // The old entry must be gone after the first failure, though no file was found.
    std::vector<std::string> read = {"stale"};
    EXPECT_EQ(ReadStreamFile(dir / "none.dat", "24817", "7", read).number, basic::err::FileNotFound);
    EXPECT_TRUE(read.empty());
    WriteBytes(dir / "empty.dat", "");
    EXPECT_EQ(ReadStreamFile(dir / "empty.dat", "24817", "7", read).number, basic::err::InputPastEnd);
    WriteBytes(dir / "one.dat", "x\r\n");
    // The file is readable and holds a line, so the number can come only from the four-character
    // seed key.
    EXPECT_EQ(ReadStreamFile(dir / "one.dat", "2481", "7", read).number, basic::err::InvalidCall);
}

TEST(StreamScheme, WriterRefusesWhatWouldNotReadBackAndKeepsTheOldFile) {
    TempFolder dir;
    ASSERT_EQ(WriteStreamFile(dir / "f.dat", "24817", "7", {"old"}).number, 0);
    const std::string before = ReadBytes(dir / "f.dat");
    // An empty list is refused as well, because a file without lines would fail on reading.
    for (const std::vector<std::string>& lines : {std::vector<std::string>{}, {"a\nb"}, {"a\rb"}}) {
        EXPECT_EQ(WriteStreamFile(dir / "f.dat", "24817", "7", lines).number, basic::err::InvalidCall);
        EXPECT_EQ(ReadBytes(dir / "f.dat"), before);
    }
    // Seed 1, range 7 draws 6, 0, 4 first: a tab (9) third in a line would be stored as
    // 9 ^ 4 = 13, a carriage return, and is refused; a tab first is stored as 9 ^ 6 = 15.
    EXPECT_EQ(WriteStreamFile(dir / "tab.dat", "00001", "7", {"ab\t"}).number, basic::err::InvalidCall);
    // The check comes before any writing, so a refusal does not create the file.
    EXPECT_FALSE(std::filesystem::exists(dir / "tab.dat"));
    // With the draws 6, 0 and 4 the line is stored as code 15, "a" and "f", none of them a line
    // end.
    ASSERT_EQ(WriteStreamFile(dir / "tab.dat", "00001", "7", {"\tab"}).number, 0);
    std::vector<std::string> read;
    ASSERT_EQ(ReadStreamFile(dir / "tab.dat", "00001", "7", read).number, 0);
    EXPECT_EQ(read, std::vector<std::string>{"\tab"});
}

}  // namespace
}  // namespace scramble
