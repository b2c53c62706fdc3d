// The unit systems and unit files parse by the start-up reader's rules (47 records of four items,
// record i for quantity code i) and convert with published conversion factors.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "basic/parse.h"
#include "program_files.h"

namespace runtime_test {
namespace {

// One record of a unit file without its code, which is implied by the position in the vector. The
// factor is the size of the unit relative to the other units of the same quantity, so only ratios
// of factors matter.
struct Cell {
    std::string label;
    double factor = 0;
    std::string pattern;
};

// Reads one unit file into cells indexed by quantity code, checking each record on the way. The
// checks are EXPECT and not ASSERT because a fatal assertion can only be used in a function
// returning void; callers therefore may get a short vector.
std::vector<Cell> UnitFile(const std::string& name) {
    const std::vector<std::string> items = Items(ProgramFile("data/" + name));
    EXPECT_EQ(items.size(), 47u * 4) << name;
    std::vector<Cell> cells;
    // Items come in groups of four: code, label, factor, pattern. Item 68 opens record 17, so it
    // must read 17. The bound i + 3 leaves out an incomplete last record instead of reading past
    // the end.
    for (std::size_t i = 0; i + 3 < items.size(); i += 4) {
        EXPECT_EQ(items[i], std::to_string(i / 4)) << name << ": the code is the record's position";
        Cell c{items[i + 1], 0, items[i + 3]};
        EXPECT_TRUE(basic::ParseDouble(items[i + 2], c.factor)) << name << " " << items[i + 2];
        // Convert divides by factors, so a zero would give no usable result and a negative one
        // would flip signs.
        EXPECT_GT(c.factor, 0) << name << " quantity " << i / 4;
        EXPECT_FALSE(c.label.empty()) << name << " quantity " << i / 4;
        cells.push_back(c);
    }
    return cells;
}

// The unit systems in file order; the code of each is its position.
std::vector<std::string> UnitSystems() {
    const std::vector<std::string> items = Items(ProgramFile("data/UnitSystems.dat"));
    std::vector<std::string> names;
    // Items alternate between code and name, so item 2 is the code 1 and item 3 its name.
    for (std::size_t i = 0; i + 1 < items.size(); i += 2) {
        EXPECT_EQ(items[i], std::to_string(i / 2));
        names.push_back(items[i + 1]);
    }
    return names;
}

// Converts as the program does: temperature through kelvin by the letters of the labels, every
// other quantity by the ratio of the factors.
double Convert(double v, const Cell& from, const Cell& to, int quantity) {
    // Quantity 1 is a temperature reading, whose scales have different zero points. Quantity 0 is
    // a temperature difference and goes by the ratio like the rest: 1 K gives 1.8 F, with no 32
    // added.
    if (quantity != 1) return v * from.factor / to.factor;
    // C is looked for before K, and a label with neither is taken as Fahrenheit. For example 212 F
    // gives (212 - 32) / 1.8 + 273.15 = 373.15 K.
    const auto kelvin = [](const std::string& l, double x) {
        if (l.find('C') != std::string::npos) return x + 273.15;
        if (l.find('K') != std::string::npos) return x;
        return (x - 32) / 1.8 + 273.15;
    };
    const double t = kelvin(from.label, v);
    if (to.label.find('C') != std::string::npos) return t - 273.15;
    if (to.label.find('K') != std::string::npos) return t;
    // Reverse of the Fahrenheit step: 20 C is 293.15 K, and 20 * 1.8 + 32 = 68.
    return (t - 273.15) * 1.8 + 32;
}

TEST(UnitFiles, SystemsAreSiMetricTechnicalAndUsWithTheirFiles) {
    // The extra parentheses keep the commas of the braced list from being read as separate macro
    // arguments.
    EXPECT_EQ(UnitSystems(), (std::vector<std::string>{"SI", "Metric-technical", "US"}));
    for (const std::string& name : UnitSystems()) EXPECT_EQ(UnitFile(name + ".dat").size(), 47u) << name;
    EXPECT_EQ(UnitFile("dll.dat").size(), 47u);
}

// Convert picks the scale by these letters: a label with both C and K would pass for Celsius, and
// one with none of them for Fahrenheit.
TEST(UnitFiles, TemperatureLabelsHoldExactlyOneOfCKF) {
    std::vector<std::string> files = {"dll.dat"};
    for (const std::string& name : UnitSystems()) files.push_back(name + ".dat");
    for (const std::string& file : files) {
        // at() throws when the file gave fewer than two records, which the framework reports as a
        // failure of this test.
        const std::string label = UnitFile(file).at(1).label;
        int letters = 0;
        for (char c : label) letters += (c == 'C' || c == 'K' || c == 'F');
        EXPECT_EQ(letters, 1) << file << ": " << label;
    }
}

TEST(UnitFiles, ModuleColumnUsesTheModulesUnits) {
    const std::vector<Cell> dll = UnitFile("dll.dat");
    // Only the quantities listed here are pinned to a label; the others are checked just by the
    // rules in UnitFile.
    const std::map<int, std::string> expected = {
        {0, "K"},      {1, "°C"},   {2, "kg/m³"}, {5, "Pa·s"},  {6, "kg/s"},    {9, "m²"},    {11, "m"},
        {14, "m"},     {16, "m/s"}, {17, "Pa"},   {19, "J/kg"}, {22, "m²·K/W"}, {24, "m³/s"}, {30, "Pa"},
        {33, "kW/m²"}, {34, "m³"},  {36, "Pa"},   {40, "m³/s"}, {41, "W"},      {42, "m³"},   {46, "kW/m²"},
    };
    for (const auto& [q, label] : expected) EXPECT_EQ(dll.at(q).label, label) << "quantity " << q;
}

TEST(UnitFiles, ConversionsMatchPublishedFactors) {
    const std::vector<Cell> si = UnitFile("SI.dat"), mt = UnitFile("Metric-technical.dat"),
                            us = UnitFile("US.dat"), dll = UnitFile("dll.dat");
    // The pointers refer to the four vectors above, which live as long as the table. Each case
    // converts value from one file's unit to another's and compares with expected; the text in
    // what names the case in a failure.
    const struct {
        int quantity;
        const std::vector<Cell>* from;
        const std::vector<Cell>* to;
        double value, expected;
        const char* what;
    } cases[] = {
        {1, &dll, &us, 20, 68, "20 C = 68 F"},
        {1, &us, &si, 212, 100, "212 F = 100 C"},
        {0, &si, &us, 1, 1.8, "1 K = 1.8 F difference"},
        {17, &si, &us, 1, 14.50377, "1 bar in psi"},
        {17, &mt, &si, 1, 0.980665, "1 kgf/cm2 in bar"},
        {30, &si, &us, 1, 0.1450377, "1 kPa in psi"},
        {30, &si, &mt, 1, 0.1019716, "1 kPa in mH2O"},
        {36, &si, &us, 1, 0.3345526, "1 kPa in ftH2O"},
        {41, &si, &us, 1, 3412.142, "1 kW in Btu/h"},
        {41, &si, &mt, 1, 859.8452, "1 kW in kcal/h"},
        {40, &si, &us, 1, 4.402868, "1 m3/h in US gpm"},
        {40, &dll, &si, 0.001, 3.6, "1 l/s in m3/h"},
        {24, &si, &us, 1, 4.402868, "1 m3/h in US gpm"},
        {10, &si, &us, 1, 0.1761102, "1 W/(m2 K) in Btu/(h ft2 F)"},
        {10, &mt, &si, 1, 1.163, "1 kcal/(h m2 C) in W/(m2 K)"},
        {4, &si, &us, 1, 0.5777893, "1 W/(m K) in Btu/(h ft F)"},
        {3, &si, &us, 1, 0.2388459, "1 kJ/(kg K) in Btu/(lb F)"},
        {19, &si, &us, 1, 0.4299226, "1 kJ/kg in Btu/lb"},
        {2, &si, &us, 1, 0.06242796, "1 kg/m3 in lb/ft3"},
        {5, &si, &us, 1, 2.419088, "1 mPa s in lb/(ft h)"},
        {6, &si, &us, 1, 7936.641, "1 kg/s in lb/h"},
        {9, &si, &us, 1, 10.76391, "1 m2 in ft2"},
        {11, &si, &us, 1000, 39.37008, "1000 mm in inches"},
        {14, &si, &us, 1, 3.280840, "1 m in ft"},
        {16, &si, &us, 1, 3.280840, "1 m/s in ft/s"},
        {22, &si, &us, 1, 5.678263, "1 m2 K/W in h ft2 F/Btu"},
        {28, &si, &us, 1000, 0.06852178, "1 N/m in lbf/ft"},
        {33, &si, &us, 1, 316.9983, "1 kW/m2 in Btu/(h ft2)"},
        {46, &si, &us, 1, 316.9983, "1 kW/m2 in Btu/(h ft2)"},
        {34, &si, &us, 1, 0.2641720, "1 dm3 in US gal"},
        {39, &si, &us, 1, 737.3381, "1 kg/(m2 s) in lb/(ft2 h)"},
    };
    for (const auto& c : cases) {
        const double got = Convert(c.value, c.from->at(c.quantity), c.to->at(c.quantity), c.quantity);
        // The tolerance is relative because the results run from about 0.06 to nearly 8000. Most
        // expected values carry seven digits, whose rounding stays below 2e-6 of the value; for
        // 14.50377 the allowed gap is about 0.00003.
        EXPECT_NEAR(got, c.expected, std::abs(c.expected) * 2e-6) << c.what;
    }
}

}  // namespace
}  // namespace runtime_test
