// The condenser result file byte for byte against a file written by hand: a normal record, a
// record of unset slots and catalogue values not set, and a record whose warnings hold "," and a
// line break, under the "." and the "," decimal symbol of the user.
#include <gtest/gtest.h>

#include <QLocale>

#include "basic/run_error.h"
#include "calc/status.h"
#include "catalogue/cond_catalogue_run.h"
#include "catalogue/cond_result_file.h"
#include "catalogue/result_file.h"
#include "catalogue_support.h"
#include "frame/program_state.h"

namespace catalogue {
namespace {

// A count of 0 gives an empty list, so a run of equal columns can be written as one term of a sum.
std::vector<std::string> Repeat(const std::string& text, size_t n) {
    return std::vector<std::string>(n, text);
}

// Takes the left list by value, so each step of a chain appends to its own copy. A bare braced
// list cannot be an operand of +, which is why the sums below spell out the vector type.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Slots not assigned here stay 0. The values are chosen so that a wrong slot, unit or number of
// decimals shows in the text.
frame::tResultRecord Normal() {
    frame::tResultRecord r;
    r.sModel = "VKA323-2";
    r.iStatus = -1;
    r.sngResults.assign(202, 0.0f);
    auto& o = r.sngResults;
    // Units change on the way to the file: o[4] = 300000 is written as 300.00 (divided by 1000)
    // and o[5] = 0.0125 as 45.00 (times 3600).
    o[3] = 81, o[4] = 300000, o[6] = 30, o[88] = 35, o[94] = 1.5f, o[5] = 0.0125f, o[43] = 60, o[9] = 3;
    // o[44] and o[46] also give a mean, (40 + 39) / 2 = 39.50, and o[67] fills two columns, both
    // 301.23.
    o[44] = 40, o[46] = 39, o[181] = 0.00002f, o[1] = 1, o[2] = 0, o[190] = 0.000043f, o[67] = 301234.5f;
    o[110] = 39.8f, o[112] = 38.8f, o[7] = 31.36f, o[109] = 58, o[111] = 1016000, o[113] = 1005000;
    o[114] = 35.5f, o[115] = 1.9876f, o[97] = 1.2f, o[99] = 1.1f, o[106] = 45000, o[123] = 12346;
    // 2500.25 is exact in binary and lies halfway between two decimals; the expected 2500.3 fixes
    // rounding away from zero, where rounding half to even would give 2500.2. Both o[60] and o[61]
    // appear again further on as whole numbers, 2500 and 5000.
    o[116] = 10, o[118] = 0.5f, o[13] = 900, o[14] = 3000, o[60] = 2500.25f, o[61] = 5000.04f;
    o[195] = 1.0382f, o[196] = 0.95f, o[68] = 0.01f, o[40] = 45000, o[134] = 0.02f, o[62] = 1200;
    o[70] = 1100, o[127] = 5100, o[126] = 2600, o[128] = 1250, o[136] = 1150, o[135] = 7.1234f;
    // The last two are lengths in metres, written as 2500 and 50 mm. Their difference is the
    // effective tube length: 301.2345 / (80 * (2.5 - 0.05)) gives the 1.54 of the expected line.
    o[83] = 0.0456f, o[84] = 12.4f, o[154] = 80, o[156] = 2.5f, o[157] = 0.05f;
    // The first and sixth values are divided by 1000 (290.00 and 2.50), the third by 100000 (44000
    // becomes 0.440); the others keep their unit.
    r.sngCatalogueValues = {290000, 3.5f, 44000, -2.2222f, 35.1f, 2500, 40.1f, 0.2f};
    cattest::SetModelFacts(r, {.connections = {"DN70", "DN70", "DN65", "DN35"},
                               .volumeR = 80.5f,
                               .reserveR = 16.125f,
                               .volumeB = 25.1f,
                               .dext = 0.323f});
    // One empty warning still takes a field, so the expected line ends with two empty fields.
    r.sWarnings = {""};
    return r;
}

frame::tResultRecord Unset() {
    return cattest::UnsetRecord("VKA356-2", -1, 202, 8);
}

// Nearly all zeros, to fix how a zero looks in each column format and what a quotient with a zero
// divisor becomes: with no effective length the column expects -999.00.
frame::tResultRecord Warned() {
    frame::tResultRecord r;
    r.sModel = "VKA417-3";
    r.iStatus = 0;
    r.sngResults.assign(202, 0.0f);
    r.sngResults[67] = 1000;
    r.sngResults[154] = 80;
    r.sngResults[156] = 0.05f;  // no effective tube length
    r.sngResults[157] = 0.05f;
    r.sngCatalogueValues.assign(8, 0.0f);
    // Each warning gets a field of its own at the end, so this line has one field more than the
    // other two.
    r.sWarnings = {"[W0037] velocity, low", "Error 5\r\nsecond line"};
    return r;
}

// The three lines as written by hand from the column table.
std::string Expected() {
    // The float nearest to the marker, with 15 significant digits and then zeros. Columns in
    // general format show the same value as -1E+35.
    const std::string u36 = "-100000004091848000000000000000000000";  // the unset marker, -1.00000004E35
    const std::string u33 = "-100000004091848000000000000000000";     // divided by 1000
    const std::string normal = cattest::CommaJoined(
        {"VKA323-2", "81",     "300.00", "30.00",    "35.00",   "1.50",  "45.00",    "0.450", "60.00",
         "3.00",     "40.00",  "39.50",  "0.000020", "1",       "0",     "0.000043", "-1",    "301.23",
         "39.80",    "39.30",  "31.36",  "58.00",    "1016000", "38.80", "1005000",  "35.50", "1.9876",
         "1.50",     "1.20",   "1.10",   "45.00",    "12.35",   "10.00", "0.50",     "900.0", "3000.0",
         "2500.3",   "5000.0", "290.00", "3.50",     "0.440",   "-2.22", "35.10",    "2.50",  "40.10",
         "0.20",     "31.36",  "1.0382", "0.9500",   "301.23",  "0.01",  "0.450",    "0.00",  "39.80",
         "0.02",     "1.54",   "5000",   "2500",     "1200",    "1100",  "5100",     "2600",  "1250",
         "1150",     "7.1234", "0.0456", "12",       "DN70",    "DN70",  "DN65",     "DN35",  "80.50",
         "16.125",   "25.10",  "323",    "80",       "2500",    "50",    "",         ""});
    // Unset slots are converted like real values. The marker times 3600 is about -3.6E38, beyond
    // the range of a float, so that product needs double precision. Catalogue values not set are
    // -999, hence -1.00 after division by 1000 and -0.010 after division by 100000.
    const std::string unset = cattest::CommaJoined(
        std::vector<std::string>{"VKA356-2", "-1E+35", u33 + ".00"} + Repeat(u36 + ".00", 3) +
        std::vector<std::string>{"-360000014730652000000000000000000000000.00", "0.000"} +
        Repeat(u36 + ".00", 4) +
        std::vector<std::string>{u36 + ".000000", "-1E+35", u36, u36 + ".000000", "-1", u33 + ".00"} +
        Repeat(u36 + ".00", 4) + std::vector<std::string>{u36, u36 + ".00", u36, u36 + ".00", u36 + ".0000"} +
        Repeat(u36 + ".00", 3) + Repeat(u33 + ".00", 2) + Repeat(u36 + ".00", 2) + Repeat(u36 + ".0", 4) +
        std::vector<std::string>{"-1.00", "-999.00", "-0.010", "-999.00", "-999.00", "-1.00", "-999.00",
                                 "-999.00", u36 + ".00", u36 + ".0000", u36 + ".0000", u33 + ".00",
                                 u36 + ".00", "-1000000040918480000000000000000.000", "-999.00", u36 + ".00",
                                 u36 + ".00", "-1.00"} +
        Repeat(u36, 8) + std::vector<std::string>{u36 + ".0000", u36 + ".0000", u36} + Repeat("", 4) +
        std::vector<std::string>{"0.00", "0.00", "0.00", "0", "-1E+35", "-1E+38", "-1E+38", "", ""});
    // The -100.00 is the deviation of a zero pressure drop from the catalogue's 0.5.
    const std::string warned = cattest::CommaJoined(
        std::vector<std::string>{"VKA417-3", "0"} + Repeat("0.00", 5) + std::vector<std::string>{"0.500"} +
        Repeat("0.00", 4) + std::vector<std::string>{"0.000000", "0", "0", "0.000000", "0", "1.00"} +
        Repeat("0.00", 4) + std::vector<std::string>{"0", "0.00", "0", "0.00", "0.0000"} + Repeat("0.00", 7) +
        Repeat("0.0", 4) + Repeat("0.00", 2) + std::vector<std::string>{"0.000"} + Repeat("0.00", 6) +
        std::vector<std::string>{"0.0000", "0.0000", "1.00", "0.00", "0.000", "-100.00", "0.00", "0.00",
                                 "-999.00"} +
        Repeat("0", 8) + std::vector<std::string>{"0.0000", "0.0000", "0"} + Repeat("", 4) +
        std::vector<std::string>{"0.00", "0.00", "0.00", "0", "80", "50", "50", "", "[W0037] velocity, low",
                                 "Error 5\r\nsecond line"});
    return normal + "\r\n" + unset + "\r\n" + warned + "\r\n";
}

std::string Written() {
    using cattest::CondenserLine;
    // The lines differ only in the model and the catalogue pressure drop: 0.45, 0 and 0.5. The 0
    // is a divisor of the deviation, which is then expected as -999.00. The unset record shows
    // that the other quantities come from the record, since its line does give them.
    const CatalogueInput file = cattest::CondenserFile(
        cattest::CondenserHeader(),
        {CondenserLine("VKA323-2",
                       {81, 300, 30, 35, -999, -999, 0.45, 60, 3, 40, -999, 0.00002, 1, -999, 4.3e-5}),
         CondenserLine("VKA356-2",
                       {81, 300, 30, 35, -999, -999, 0, 60, 3, 40, -999, 0.00002, 1, -999, 4.3e-5}),
         CondenserLine("VKA417-3",
                       {81, 300, 30, 35, -999, -999, 0.5, 60, 3, 40, -999, 0.00002, 1, -999, 4.3e-5})});
    ResultFileContent content;
    // The second argument names the data line of each record, counted from 0.
    content.dataLines = CondenserResultLines({Normal(), Unset(), Warned()}, {0, 1, 2}, file);
    std::string text = ResultFileText(content);
    // The title and the empty line around the data lines.
    return text.substr(2, text.size() - 4);
}

TEST(CondenserResultFile, ByteForByteUnderEitherDecimalSymbol) {
    // Checked first under the settings in force, then with "," in both the program's own symbol
    // and Qt's default locale, as either could leak into the numbers.
    EXPECT_EQ(Written(), Expected());
    frame::g.gsDecimalSeparator = ",";
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    EXPECT_EQ(Written(), Expected());
    // Both settings are global to the process and must be put back for later tests. EXPECT rather
    // than ASSERT above lets a mismatch still reach these lines.
    frame::g.gsDecimalSeparator = ".";
    QLocale::setDefault(QLocale::c());
}

TEST(CondenserResultFile, RecordsPairWithTheirOwnDataLine) {
    using cattest::CondenserLine;
    const CatalogueInput file = cattest::CondenserFile(
        cattest::CondenserHeader(),
        {CondenserLine("1", {81, 300, 30, 35, -999, -999, 0.25, 60, 3, 40, -999, 0.00002, 1, -999, 4.3e-5}),
         CondenserLine("VKA417-3",
                       {81, 300, 30, 35, -999, -999, 0.5, 60, 3, 40, -999, 0.00002, 1, -999, 4.3e-5})});
    // Three models of the first line, one of the second.
    const std::vector<frame::tResultRecord> records(4, Normal());
    // Field 7 is the catalogue pressure drop, taken from the data line and not from the record, so
    // it tells which line each of the four identical records was paired with.
    const auto lines = CondenserResultLines(records, {0, 0, 0, 1}, file);
    ASSERT_EQ(lines.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(SplitFields(lines[i])[7], i < 3 ? "0.250" : "0.500") << i;
    // Without the lines of the records, the index (or the last line) pairs them.
    const auto byIndex = CondenserResultLines(records, {}, file);
    EXPECT_EQ(SplitFields(byIndex[0])[7], "0.250");
    EXPECT_EQ(SplitFields(byIndex[3])[7], "0.500");
}

// An array too short for the columns must raise an error instead of being read past its end. Seven
// catalogue values lack the eighth; 190 results end at index 189, before slots 190, 195 and 196,
// which the line needs.
TEST(CondenserResultFile, ShortArraysRaise) {
    frame::tResultRecord r = Normal();
    r.sngCatalogueValues.resize(7);
    EXPECT_THROW(CondenserResultLine(r, 0.45f), basic::RunError);
    // Starts again from a full record, so that only the results are short in the second check.
    r = Normal();
    r.sngResults.resize(190);
    EXPECT_THROW(CondenserResultLine(r, 0.45f), basic::RunError);
}

}  // namespace
}  // namespace catalogue
