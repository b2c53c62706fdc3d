/*
 * Tests the shift scheme through files in a fresh folder. Lines are written and read back, stored
 * bytes are compared literally, and hand-made files lead the reader into its failures. The
 * writer's refusals are tried over an existing file, to show that its bytes survive.
 */
#include "scramble/shift_scheme.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace scramble {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// The byte values chosen below depend on this shift, among them the literal stored text and the
// codes meant to land on CR and LF, so they must change with it.
constexpr int kShift = 7;

// Plain text lowered by 7, as a file stores it: "*" (42) -> "#" (35), "," (44) -> "%" (37).
std::string Stored(const std::string& plain) {
    std::string out = plain;
    for (char& c : out) c = static_cast<char>(static_cast<unsigned char>(c) - kShift);
    return out;
}

TEST(ShiftScheme, WrittenLinesReadBackUnchanged) {
    TempFolder dir;
    // The samples include blanks at both ends, a "*" inside a line and two bytes above 127. The
    // degree-sign literal is split before "C" because "C" is a hex digit and would be taken into
    // the escape.
    const std::vector<std::string> lines = {"R134a,81,0,0,0",
                                            "Water,1,0,0,0",
                                            "0,2.5",
                                            " spaced ",
                                            "Temperature \xC2\xB0"
                                            "C",
                                            "~!@#$%^&()_+{}|:<>?"};
    ASSERT_EQ(WriteShiftFile(dir / "f.dat", kShift, lines).number, 0);
    std::vector<std::string> read;
    ASSERT_EQ(ReadShiftFile(dir / "f.dat", kShift, read).number, 0);
    EXPECT_EQ(read, lines);
}

TEST(ShiftScheme, FileEndsWithOneTerminatorAndEveryLineWithCrLf) {
    TempFolder dir;
    ASSERT_EQ(WriteShiftFile(dir / "f.dat", kShift, {"AB", "1"}).number, 0);
    // "A" 65 -> 58 ":", "B" 66 -> 59 ";", "1" 49 -> 42 "*" (a stored "*" is no terminator).
    EXPECT_EQ(ReadBytes(dir / "f.dat"), ":;\r\n*\r\n#%#\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "f.dat.tmp"));
}

TEST(ShiftScheme, ReaderStopsAtTheFirstTerminatorAndAcceptsLfAlone) {
    TempFolder dir;
    // Built with Stored rather than the writer, which would refuse "*x" and write CR LF
    // throughout. The empty line does no harm here because it lies behind the first end mark.
    WriteBytes(dir / "f.dat", Stored("one") + "\n" + Stored("two") + "\r\n" + Stored("*x") + "\n" +
                                  Stored("after") + "\n" + "\n" + Stored("*,*") + "\r\n");
    std::vector<std::string> read;
    ASSERT_EQ(ReadShiftFile(dir / "f.dat", kShift, read).number, 0);
    EXPECT_EQ(read, (std::vector<std::string>{"one", "two"}));
}

TEST(ShiftScheme, ReaderFailuresGiveNumberAndNoLines) {
    // In the last case 0xFA is 250, and 250 + 7 = 257 no longer fits a byte.
    const struct {
        const char* name;
        std::string bytes;  // empty name of bytes: the file is not created
        int32_t number;
    } cases[] = {
        {"missing file", "", basic::err::FileNotFound},
        {"no terminator", Stored("a") + "\r\n" + Stored("b") + "\r\n", basic::err::InputPastEnd},
        {"empty file", "-", basic::err::InputPastEnd},
        {"empty line before terminator", Stored("a") + "\r\n\r\n" + Stored("*,*") + "\r\n",
         basic::err::InvalidCall},
        {"terminator first", Stored("*,*") + "\r\n" + Stored("a") + "\r\n", basic::err::Subscript},
        {"byte raised past 255", Stored("a") + "\xFA\r\n" + Stored("*,*") + "\r\n", basic::err::InvalidCall},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        // "-" stands for a file that exists but holds no bytes, while empty text means no file at
        // all; the two must give different numbers.
        if (c.bytes == "-")
            WriteBytes(dir / "f.dat", "");
        else if (!c.bytes.empty())
            WriteBytes(dir / "f.dat", c.bytes);
        // The old entry proves that the reader empties the list even when it fails.
        std::vector<std::string> read = {"stale"};
        const basic::ErrorInfo failure = ReadShiftFile(dir / "f.dat", kShift, read);
        EXPECT_EQ(failure.number, c.number) << c.name;
        EXPECT_FALSE(failure.description.empty()) << c.name;
        EXPECT_TRUE(read.empty()) << c.name;
    }
}

TEST(ShiftScheme, WriterRefusesLinesThatWouldNotReadBackAndKeepsTheOldFile) {
    // Lowered by 7, code 3 would become -4, 0x11 (17) becomes 10, which is LF, and 0x14 (20)
    // becomes 13, which is CR.
    const struct {
        const char* name;
        std::vector<std::string> lines;
    } cases[] = {
        {"no lines", {}},
        {"empty line", {"a", ""}},
        {"begins with *", {"*a"}},
        {"holds CR", {"a\rb"}},
        {"holds LF", {"a\nb"}},
        {"byte below the shift", {"a\x03"}},
        {"byte lowered onto LF", {"a\x11"}},
        {"byte lowered onto CR", {"a\x14"}},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        // A valid file must be in place first, or there would be nothing to compare after the
        // refusal.
        ASSERT_EQ(WriteShiftFile(dir / "f.dat", kShift, {"old"}).number, 0);
        const std::string before = ReadBytes(dir / "f.dat");
        const basic::ErrorInfo failure = WriteShiftFile(dir / "f.dat", kShift, c.lines);
        EXPECT_EQ(failure.number, basic::err::InvalidCall) << c.name;
        EXPECT_EQ(ReadBytes(dir / "f.dat"), before) << c.name;
        // One entry in the folder means that no temporary file was left beside the old one.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << c.name;
    }
    EXPECT_EQ(ShiftLineProblem("a*b", kShift), "");  // "*" counts only at the start
}

TEST(ShiftScheme, WriterIntoAMissingFolderFailsWithPathNotFound) {
    // The subfolder "none" is not created, so the failure concerns the path and not the file.
    TempFolder dir;
    EXPECT_EQ(WriteShiftFile(dir / "none" / "f.dat", kShift, {"a"}).number, basic::err::PathNotFound);
}

TEST(ShiftScheme, ShiftOutsideItsRangeIsRefused) {
    TempFolder dir;
    std::vector<std::string> read;
    // 0 and 128 lie just outside the allowed range. As f.dat is never created, the reader's
    // InvalidCall also shows that the shift is judged before the file is looked for; otherwise it
    // would be FileNotFound.
    for (int shift : {0, -1, 128}) {
        EXPECT_EQ(WriteShiftFile(dir / "f.dat", shift, {"a"}).number, basic::err::InvalidCall) << shift;
        EXPECT_EQ(ReadShiftFile(dir / "f.dat", shift, read).number, basic::err::InvalidCall) << shift;
    }
}

}  // namespace
}  // namespace scramble
