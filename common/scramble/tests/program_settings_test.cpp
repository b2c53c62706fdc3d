/*
 * Checks ReadProgramSettings on real files: one good text, the shipped settings file and copies of
 * the good text with a single edit each. The edited copies must all fail with the same error
 * number and leave the caller's settings as they were.
 */
#include "scramble/program_settings.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace scramble {
namespace {

using test::TempFolder;
using test::WriteBytes;

// Covers a comment, a blank line, an entry without blanks around "=", one CR LF line end and an
// unknown name. The edits further down search this text word for word, so a change here must be
// carried over to them.
const std::string kGood =
    "# comment\n"
    "release_seed_key = 24817\n"
    "release_range_key = 7\n"
    "\n"
    "rnd_seed_key=13093\r\n"
    "rnd_range_key = 5\n"
    "data_shift = 7\n"
    "rnd_code_word = ABCDEFGH\n"
    "oil_heater_code_word = 61verdol3852\n"
    "technical_information_url = https://www.example.com/x\n"
    "some_later_setting = kept for later\n";

TEST(ProgramSettings, ReadsEveryValue) {
    TempFolder dir;
    WriteBytes(dir / "arvento.cfg", kGood);
    ProgramSettings s;
    ASSERT_EQ(ReadProgramSettings(dir / "arvento.cfg", s).number, 0);
    EXPECT_EQ(s.releaseSeedKey, "24817");
    EXPECT_EQ(s.releaseRangeKey, "7");
    EXPECT_EQ(s.rndSeedKey, "13093");
    EXPECT_EQ(s.rndRangeKey, "5");
    EXPECT_EQ(s.dataShift, 7);
    EXPECT_EQ(s.rndCodeWord, "ABCDEFGH");
    EXPECT_EQ(s.oilHeaterCodeWord, "61verdol3852");
    EXPECT_EQ(s.technicalInformationUrl, "https://www.example.com/x");
}

TEST(ProgramSettings, ShippedFileHoldsTheOilHeaterWordAndValidKeys) {
    ProgramSettings s;
    // The folder and the file name are joined as plain text, so SOURCE_DATA_DIR has to end with a
    // path separator.
    ASSERT_EQ(ReadProgramSettings(std::string(SOURCE_DATA_DIR) + "arvento.cfg", s).number, 0);
    EXPECT_EQ(s.oilHeaterCodeWord, "61verdol3852");
    EXPECT_EQ(s.rndCodeWord.size(), 8u);
}

TEST(ProgramSettings, RefusesFilesWithoutTheirFormAndLeavesTheSettings) {
    const struct {
        const char* from;
        const char* to;
    } edits[] = {
        {"release_seed_key = 24817", "release_seed_key = 2481"},
        {"release_range_key = 7", "release_range_key = 0"},
        {"rnd_seed_key=13093", "rnd_seed_key=40000"},
        {"data_shift = 7", "data_shift = 0"},
        {"data_shift = 7", "data_shift = 200"},
        {"data_shift = 7", "data_shift = -3"},
        {"rnd_code_word = ABCDEFGH", "rnd_code_word = ABCdEFGH"},
        {"rnd_code_word = ABCDEFGH", "rnd_code_word = ABCDEFG"},
        {"oil_heater_code_word = 61verdol3852", "oil_heater_code_word ="},
        {"technical_information_url = https://www.example.com/x\n", ""},
        {"# comment", "no equals sign"},
    };
    for (const auto& e : edits) {
        std::string text = kGood;
        // If the searched text is absent, find gives npos and replace throws, so an edit that no
        // longer matches kGood fails the test instead of passing unnoticed.
        text.replace(text.find(e.from), std::string(e.from).size(), e.to);
        TempFolder dir;
        WriteBytes(dir / "arvento.cfg", text);
        ProgramSettings s;
        // 42 is neither the default 0 nor the 7 of the file, so a reset or a partly filled result
        // would both show.
        s.dataShift = 42;
        const basic::ErrorInfo failure = ReadProgramSettings(dir / "arvento.cfg", s);
        EXPECT_EQ(failure.number, basic::err::InvalidCall) << e.to;
        EXPECT_EQ(s.dataShift, 42) << e.to;
    }
    TempFolder dir;
    ProgramSettings s;
    // A missing file has its own number, apart from the one for faulty content.
    EXPECT_EQ(ReadProgramSettings(dir / "none.cfg", s).number, basic::err::FileNotFound);
}

}  // namespace
}  // namespace scramble
