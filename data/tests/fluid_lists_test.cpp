// The six fluid lists parse by the start-up reader's rules (name, code, concentration type,
// minimum, maximum) and name their fluids with the product's fluid codes.
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "basic/parse.h"
#include "program_files.h"

namespace runtime_test {
namespace {

// Reads the lists of refrigerants and secondary fluids into entries and checks their codes, names
// and concentration ranges. FluidList decodes one file and splits its lines, while FluidCodes
// builds the table of known codes from a Markdown file. The tests use these to check each entry by
// itself, then the names and codes that must be present, and last that each list holds the right
// kind of fluid.
struct Entry {
    std::string name;
    double code = 0, concType = 0, concMin = 0, concMax = 0;
};

// Reports a malformed line as a failure but still returns the other entries, so one bad line does
// not hide the rest of the file.
std::vector<Entry> FluidList(const std::string& file) {
    std::vector<Entry> list;
    for (const std::string& line : ShiftFileLines("data/" + file)) {
        const std::vector<std::string> f = SplitAt(line, ',');
        EXPECT_EQ(f.size(), 5u) << file << ": " << line;
        // EXPECT does not leave the function, so a short line must be skipped here before f[4] is
        // read.
        if (f.size() != 5) continue;
        Entry e{f[0]};
        // Parsing stops at the first bad number. The entry is still added, and the numbers not
        // reached keep their initial 0.
        EXPECT_TRUE(basic::ParseDouble(f[1], e.code) && basic::ParseDouble(f[2], e.concType) &&
                    basic::ParseDouble(f[3], e.concMin) && basic::ParseDouble(f[4], e.concMax))
            << file << ": " << line;
        list.push_back(e);
    }
    return list;
}

// Code -> name of the fluid code table that the fluid library also reads.
std::map<int, std::string> FluidCodes() {
    std::map<int, std::string> codes;
    // Takes the first two cells of a table row: "| 81 | R134a |" gives 81 and "R134a". Heading and
    // separator rows drop out because the first cell must be all digits.
    const std::regex row(R"(^\| (\d+) \| ([^|]+?) \|)");
    // The path is joined without a separator, so PROJECT_SOURCE_DIR has to end with one.
    for (const std::string& line : Lines(std::string(PROJECT_SOURCE_DIR) + "fluxen/data/CODES.md")) {
        std::smatch m;
        if (std::regex_search(line, m, row)) codes[std::stoi(m[1])] = m[2];
    }
    return codes;
}

const char* const kLists[] = {"r_con.dat", "b_con.dat", "r_eva.dat", "b_eva.dat", "r_des.dat", "b_des.dat"};

TEST(FluidLists, EveryLineParsesWithAKnownCodeAndAValidConcentrationRange) {
    const std::map<int, std::string> codes = FluidCodes();
    // Stops at once if the table was not read or its row format changed; otherwise every entry
    // would be reported as an unknown code.
    ASSERT_GT(codes.size(), 30u);
    for (const char* file : kLists) {
        const std::vector<Entry> list = FluidList(file);
        EXPECT_FALSE(list.empty()) << file;
        // Started anew for each file: a code may stand in several lists, as 81 does, but only once
        // in each.
        std::map<double, int> seen;
        for (const Entry& e : list) {
            // The code is parsed as a double, and the cast would turn 81.5 into 81 and let it pass
            // the lookup below.
            EXPECT_EQ(e.code, static_cast<int>(e.code)) << file << " " << e.name;
            EXPECT_TRUE(codes.count(static_cast<int>(e.code))) << file << " " << e.name;
            EXPECT_EQ(++seen[e.code], 1) << file << ": code listed twice " << e.code;
            EXPECT_FALSE(e.name.empty());
            // A positive type needs a real range within 0 to 100; otherwise both limits must be 0.
            if (e.concType > 0) {
                EXPECT_GE(e.concMin, 0) << file << " " << e.name;
                EXPECT_LT(e.concMin, e.concMax) << file << " " << e.name;
                EXPECT_LE(e.concMax, 100) << file << " " << e.name;  // percent, as the windows show it
            } else {
                EXPECT_EQ(e.concMin, 0) << file << " " << e.name;
                EXPECT_EQ(e.concMax, 0) << file << " " << e.name;
            }
        }
    }
}

TEST(FluidLists, NamesTheFluidsAsTheWindowRulesSpellThem) {
    // Names the windows' rules compare with, and the codes they must carry.
    const struct {
        const char* file;
        const char* name;
        double code;
    } expected[] = {
        {"r_con.dat", "R134a", 81},         {"r_eva.dat", "R134a", 81},
        {"r_des.dat", "R134a", 81},         {"r_con.dat", "R407C", 1004},
        {"r_eva.dat", "R407C", 1004},       {"r_con.dat", "NH3", 48},
        {"r_eva.dat", "NH3", 48},           {"r_eva.dat", "CO2", 5075},
        {"r_con.dat", "R507", 80},          {"r_con.dat", "R1234ze", 5130},
        {"r_con.dat", "R1233zdE", 5127},    {"r_eva.dat", "R1233zdE", 5127},
        {"r_con.dat", "DR5", 5145},         {"r_eva.dat", "DR5", 5145},
        {"b_con.dat", "Water", 1},          {"b_eva.dat", "Water", 1},
        {"b_des.dat", "Water", 1},          {"b_con.dat", "Sea water", 10001},
        {"b_des.dat", "Sea water", 10001},  {"b_con.dat", "Other fluid", 9999},
        {"b_eva.dat", "Other fluid", 9999}, {"b_des.dat", "Other fluid", 9999},
    };
    for (const auto& x : expected) {
        bool found = false;
        // Name and code must agree in the same entry, letter case included; "R134a" listed with 80
        // would not count.
        for (const Entry& e : FluidList(x.file)) found = found || (e.name == x.name && e.code == x.code);
        EXPECT_TRUE(found) << x.file << " lacks " << x.name << " = " << x.code;
    }
    // The condenser windows open on the reference refrigerant.
    EXPECT_EQ(FluidList("r_con.dat").front().name, "R134a");
    EXPECT_EQ(FluidList("b_con.dat").front().name, "Water");
}

TEST(FluidLists, RefrigerantListsHoldRefrigerantsAndBrineListsSecondaryFluids) {
    for (const char* file : {"r_con.dat", "r_eva.dat", "r_des.dat"})
        for (const Entry& e : FluidList(file)) {
            // Together with the brine check below this leaves codes 22 to 45 valid in neither kind
            // of list, and keeps 9999 and 10001 to the brine lists.
            EXPECT_TRUE(e.code >= 46 && e.code != 9999 && e.code != 10001) << file << " " << e.name;
            // With type 0, the first test also requires both concentration limits to be 0.
            EXPECT_EQ(e.concType, 0) << file << " " << e.name;
        }
    for (const char* file : {"b_con.dat", "b_eva.dat", "b_des.dat"})
        for (const Entry& e : FluidList(file))
            EXPECT_TRUE(e.code <= 21 || e.code == 9999 || e.code == 10001) << file << " " << e.name;
}

}  // namespace
}  // namespace runtime_test
