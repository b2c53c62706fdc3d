// The evaporator and heat-pump result file, byte for byte against lines written here by hand:
// a normal record, one of unset and -999 values, and one whose warning holds "," and a line
// break; the two trailers; the same bytes under a decimal-comma locale.
#include "catalogue/evap_result_file.h"

#include <gtest/gtest.h>

#include <clocale>

#include "calc/status.h"
#include "catalogue/evap_catalogue_inputs.h"
#include "catalogue/result_file.h"
#include "catalogue_support.h"

namespace catalogue {
namespace {

// Puts the data lines behind a fixed nine-line header, CR LF after every line, and parses the text
// with the evaporator layout. A refusal is reported through a non-fatal EXPECT, so the caller goes
// on with whatever input came back. The header must keep its nine lines, because the whole-file
// test copies the first nine lines of the input as the header of the result.
CatalogueInput Input(const std::vector<std::string>& data) {
    std::string text =
        "Series,SELBAR-E\r\nNC,1\r\nTube,CU\r\nProp,0\r\nL4,x\r\nL5,x\r\nL6,x\r\nL7,x\r\nL8,x\r\n";
    for (const std::string& d : data) text += d + "\r\n";
    InputVerdict v = ParseInputText(text, kEvapLayout);
    EXPECT_TRUE(v.ok) << v.message;
    return v.input;
}

// The reference record whose expected text is kNormal. A value changed here has to be changed
// there too, since the expected columns are typed in and not computed.
frame::tResultRecord Normal() {
    frame::tResultRecord r;
    r.sModel = "SELBAR-E 90";
    r.iStatus = 0;
    // Slots run from 0 to 220, and those not listed below stay at zero.
    r.sngResults.assign(221, 0.0f);
    // The values show scaling and rounding at once: slot 4 is written in thousands, 69461.2
    // becoming 69.46; slot 5 is multiplied by 3600, 0.00555556 becoming 20.00; slot 38 is divided
    // by 100000, 21234 becoming 0.212; slot 20 loses its decimals, 2500.6 becoming 2501.
    const std::vector<std::pair<int, float>> outputs = {
        {1, 1},         {2, 30},       {3, 1004},    {4, 69461.2f}, {5, 0.00555556f}, {6, 12},
        {7, 10.5f},     {8, 5},        {9, 40},      {10, 3},       {12, 0.000043f},  {13, 0.00001f},
        {15, 1234.4f},  {20, 2500.6f}, {21, 150.2f}, {38, 21234},   {52, 35000},      {53, 3000.4f},
        {54, 4000.4f},  {56, 1500.4f}, {60, -1},     {61, 0},       {62, 69000},      {63, -0.66f},
        {65, 1400.4f},  {74, 500.24f}, {79, 600},    {80, 700},     {81, 9.02f},      {90, 1.234f},
        {97, 21000},    {111, 34000},  {112, 3100},  {113, 4100},   {115, 1600},      {118, 0.2345f},
        {120, -0.1f},   {121, 69400},  {122, 0.03f}, {124, 1450},   {129, 0.4567f},   {130, 123.4567f},
        {131, 1.06f},   {132, 0.92f},  {138, 0},     {156, 2},      {157, 0.05f},     {159, 0.0942f},
        {171, 0.0754f}, {194, 94},     {208, 5.18f}, {213, 0.45f},  {216, 0.0106111f}};
    for (auto [slot, value] : outputs) r.sngResults[static_cast<size_t>(slot)] = value;
    // The ten catalogue values fill columns 34 to 43 in this order, some of them scaled: 65000 is
    // written as 65.00, 23000 as 0.230 and 355.5 as 0.36.
    r.sngCatalogueValues = {65000, -6.42f, 23000, 15, 9.5f, 36000, 5.03f, 355.5f, 0.5f, 0.01f};
    // These facts fill columns 65 to 69, 71, 72 and 75; the outer diameter is written times 1000,
    // so 0.273 gives 273.
    cattest::SetModelFacts(r, {.connections = {"DN50", "DN65", "22 mm", "35 mm"},
                               .volumeR = 12.3f,
                               .volumeB = 45.25f,
                               .dext = 0.273f,
                               .length = 2345});
    // One empty warning is still a warning text: it adds a comma and nothing else, which is why
    // the expected line is kNormal with a "," at its end.
    r.sWarnings = {""};
    return r;
}

// Columns 1 to 76 of the normal record, by hand from the values above (catalogue drop 0.2 bar).
const std::vector<std::string> kNormal = {"SELBAR-E 90", "1004", "69.46", "12.00", "9.02", " ", "20.00",
                                          "0.200", "40.00", "3.00", "0.00", "-0.50", "5.00", "0.000010", "1",
                                          "30", "0.000043", "0", "69.40", "-0.10",
                                          // 10.5 x 0.0942 / 0.0754 = 13.118
                                          "13.12", "21.00", "34.00", "700.0", "600.0", "4100.0", "3100.0",
                                          "500.2", "1600.0", "1450.0", "0.2345", "0.4567", "123.4567",
                                          // catalogue values
                                          "65.00", "-6.42", "0.230", "15.00", "9.50", "0.360", "5.03", "0.36",
                                          "0.50", "0.01", "1.0600", "0.9200", "69.00", "-0.66", "0.212",
                                          // (0.21234 - 0.2) x 100 / 0.2 = 6.17
                                          "6.17", "0.45", "1.23", "0.350", "5.18", "-0.10", "0.03",
                                          // 69000 / ((2 - 0.05) x 94) / 1000 = 0.376
                                          "0.38", "2501", "150", "1234", "3000", "4000", "1500", "1400",
                                          // 0.0106111 x 3600 = 38.19996
                                          "38.20", "DN50", "DN65", "22 mm", "35 mm", "12.30", " ", "45.25",
                                          "273", "94", "2000", "2345", "Bell-Delaware"};

// The unset marker in the patterns: 15 significant digits of -1.00000004E35, then zeros.
const std::string kU = "-100000004091848000000000000000000000";
// Found where a slot is written in thousands, such as the capacity in column 3. Dividing the
// marker takes three zeros off and leaves its 15 leading digits alone.
const std::string kUk = "-100000004091848000000000000000000";        // / 1000
const std::string kUb = "-1000000040918480000000000000000";          // / 100000
// Used for the two columns that turn a value per second into one per hour, 7 and 64.
const std::string kUh = "-360000014730652000000000000000000000000";  // x 3600

// Has the sizes of Normal(), 221 slots and ten catalogue values, so both records go through the
// same columns. The status 2 comes back in column 18.
frame::tResultRecord Unset() {
    return cattest::UnsetRecord("SELBAR-E 130", 2, 221, 10);
}

// Columns 1 to 76 of the unset record, paired with a line whose catalogue drop is -999.
std::vector<std::string> UnsetColumns() {
    // Unset slots are not blanked: they go through the same scaling and decimals as real values.
    // Columns without a fixed number of decimals, such as 2 and 15, show the short form -1E+35
    // instead of the full digits.
    std::vector<std::string> c = {"SELBAR-E 130", "-1E+35", kUk + ".00", kU + ".00", kU + ".00", " ",
                                  kUh + ".00", "-999.000", kU + ".00", kU + ".00", kU + ".00", kU + ".00",
                                  kU + ".00", kU + ".000000", "-1E+35", kU, kU + ".000000", "2", kUk + ".00",
                                  kU + ".00",
                                  // 7 x 159 / 171 of three unset slots: the marker itself
                                  kU + ".00", kUk + ".00", kUk + ".00"};
    // Columns 24 to 30, one decimal each.
    for (int i = 0; i < 7; ++i) c.push_back(kU + ".0");
    // Columns 31 to 33, four decimals each.
    for (int i = 0; i < 3; ++i) c.push_back(kU + ".0000");
    // catalogue values at -999
    for (const char* v : {"-1.00", "-999.00", "-0.010", "-999.00", "-999.00", "-0.010", "-999.00", "-1.00",
                          "-999.00", "-999.00"})
        c.push_back(v);
    // Columns 44 to 56. The -999.00 in column 49 stands for a deviation that is not computed,
    // while the -1.00 in column 56 comes from the negative capacity of the unset slot.
    c.insert(c.end(), {kU + ".0000", kU + ".0000", kUk + ".00", kU + ".00", kUb + ".000",
                       // a catalogue drop not given: no deviation
                       "-999.00", kU + ".00", kU + ".00", kUb + ".000", kU + ".00", kU + ".00", kU + ".00",
                       // a negative capacity
                       "-1.00"});
    // Columns 57 to 63 are rounded to whole numbers, so the marker has no decimal point.
    for (int i = 0; i < 7; ++i) c.push_back(kU);
    // Columns 64 to 76. Column 74 is a slot times 1000, which turns -1E+35 into -1E+38. An unset
    // model slot gives "not known!".
    c.insert(c.end(),
             {kUh + ".00", "", "", "", "", "0.00", " ", "0.00", "0", "-1E+35", "-1E+38", "0", "not known!"});
    return c;
}

TEST(EvapResultFile, LinesByHand) {
    frame::tResultRecord warned = Normal();
    warned.sModel = "SELBAR-E 60";
    warned.iStatus = 1;
    warned.sngResults[138] = 1;
    warned.sngResults[171] = 0;  // no surface ratio: left open
    warned.sngResults[157] = 2;  // no effective length: left open
    warned.sWarnings = {"[W5534] Refrigerant velocity 1,5 is below the minimum 2.",
                        "Error 1012\r\nno, convergence"};
    // The lines differ in their eighth field, the catalogue drop: 0.2, -999 and 0 lead to a
    // deviation, to none for want of a value, and to none because it would divide by zero. The
    // model name in the result comes from the record: the second line says "%", yet its result
    // starts with "SELBAR-E 130".
    const CatalogueInput input = Input({"SELBAR-E 90,1004,100,12,7,0,20,0.2,40,3,2,-999,5,0,1,-999,0.000043",
                                        "%,1004,100,12,7,0,20,-999,40,3,2,-999,5,0,1,-999,0.000043",
                                        "SELBAR-E 60,1004,100,12,7,0,20,0,40,3,2,-999,5,0,1,-999,0.000043"});
    // The second argument gives, for each record, the index of its data line in the input.
    const std::vector<std::string> lines = EvapResultLines({Normal(), Unset(), warned}, {0, 1, 2}, input);
    // Fatal on purpose, because the checks below index three lines.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], cattest::CommaJoined(kNormal) + ",");
    EXPECT_EQ(lines[1], cattest::CommaJoined(UnsetColumns()) + ",");
    // Starts from the normal columns and replaces those that the changed slots and the zero drop
    // affect; an index here is the column number less one.
    std::vector<std::string> w = kNormal;
    w[0] = "SELBAR-E 60";
    w[7] = "0.000";  // catalogue drop 0: no deviation
    w[17] = "1";
    w[20] = "-999.00";  // external surface
    w[48] = "-999.00";  // deviation
    w[55] = "-999.00";  // specific capacity
    w[75] = "Wills-Johnston";
    // Warning texts are written as they are, without quotes, each after a comma. A comma or line
    // break inside one therefore stays in the file, and this record covers two physical lines.
    EXPECT_EQ(lines[2],
              cattest::CommaJoined(w) +
                  ",[W5534] Refrigerant velocity 1,5 is below the minimum 2.,Error 1012\r\nno, convergence");
    // Each record takes the catalogue drop of its own data line.
    EXPECT_EQ(EvapResultLines({Normal()}, {2}, input)[0].substr(0, 50),
              cattest::CommaJoined(kNormal).substr(0, 50).replace(
                  cattest::CommaJoined(kNormal).find(",0.200,"), 7, ",0.000,"));
}

TEST(EvapResultFile, WholeFileInBothApplicationsAndLocales) {
    const CatalogueInput input =
        Input({"SELBAR-E 90,1004,100,12,7,0,20,0.2,40,3,2,-999,5,0,1,-999,0.000043"});
    // Builds the complete text from the same record and input each time, so that only the
    // application and the locale can make a difference.
    auto file = [&](bool boEvap, bool excludeSize) {
        ResultFileContent c;
        c.title = TitleLine({"Arvento", "1.0", "2026"});
        c.headerLines.assign(input.lines.begin(), input.lines.begin() + 9);
        c.dataLines = EvapResultLines({Normal()}, {0}, input);
        c.trailer = ToleranceLines("0.05", "0.01");
        // The first argument comes back as the number after "Used polynomia"; the last one, false,
        // gives the "Included" wording for Te.
        for (const std::string& t : EvapTrailerLines(boEvap ? 0.0f : 1.0f, boEvap, excludeSize, false))
            c.trailer.push_back(t);
        return ResultFileText(c);
    };
    const std::string head =
        "Arvento 1.0 - "
        "2026\r\nSeries,SELBAR-E\r\nNC,1\r\nTube,CU\r\nProp,0\r\nL4,x\r\nL5,x\r\nL6,x\r\nL7,x\r\nL8,x\r\n" +
        cattest::CommaJoined(kNormal) +
        ",\r\n\r\nTolerance on capacity (%) = 0.05\r\nTolerance on brine DP (%) = 0.01\r\n";
    const std::string evaporator = head +
                                   "Used polynomia = 0\r\nExcluded corr. factor vs. size\r\n"
                                   "Included corr. factor vs. Te at low temperature (default)\r\n";
    // Size exclusion is passed as true here as well, but the heat pump has no correction lines in
    // its trailer.
    const std::string heatPump = head + "Used polynomia = 1\r\n";
    EXPECT_EQ(file(true, true), evaporator);
    EXPECT_EQ(file(false, true), heatPump);
    const char* before = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the string that the returned pointer
    // refers to.
    const std::string saved = before ? before : "C";
    // The second locale is tried only if the first is not installed. With neither on the machine
    // the comma checks are skipped and the test still passes.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "it_IT.UTF-8")) {
        EXPECT_EQ(file(true, true), evaporator);
        EXPECT_EQ(file(false, true), heatPump);
    }
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

// Only 0 and 1 have a name; any other value tried here, the unset marker included, gives the
// fallback text and no error.
TEST(EvapResultFile, PressureDropModelTexts) {
    EXPECT_EQ(PressureDropModelText(0), "Bell-Delaware");
    EXPECT_EQ(PressureDropModelText(1), "Wills-Johnston");
    EXPECT_EQ(PressureDropModelText(2), "not known!");
    EXPECT_EQ(PressureDropModelText(calc::kUnset), "not known!");
}

}  // namespace
}  // namespace catalogue
