// The check-value files parse by the start-up reader's rule (line i: index i, value) and hold
// limits under which each window's usual operating point passes its own checks and the module's.
#include <gtest/gtest.h>

#include <algorithm>

#include "basic/parse.h"
#include "program_files.h"

namespace runtime_test {
namespace {

constexpr float kNotSupplied = -999;

std::vector<float> CheckValues(const std::string& file) {
    std::vector<float> values;
    const std::vector<std::string> lines = ShiftFileLines("data/" + file);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::vector<std::string> f = SplitAt(lines[i], ',');
        EXPECT_EQ(f.size(), 2u) << file << ": " << lines[i];
        EXPECT_EQ(f[0], std::to_string(i)) << file << ": the index is the line's position";
        double v = 0;
        EXPECT_TRUE(f.size() == 2 && basic::ParseDouble(f[1], v)) << file << ": " << lines[i];
        values.push_back(static_cast<float>(v));
    }
    return values;
}

TEST(CheckValues, FilesHaveTheEditorsLengthAndFitTheWindowsArrays) {
    const struct {
        const char* file;
        std::size_t count;
    } files[] = {{"cchk.dat", 22},    {"dchk.dat", 22},    {"echk.dat", 20},   {"hchk.dat", 20},
                 {"cchkdef.dat", 22}, {"echkdef.dat", 20}, {"hchkdef.dat", 20}};
    for (const auto& f : files) {
        const std::vector<float> values = CheckValues(f.file);
        EXPECT_EQ(values.size(), f.count) << f.file;
        EXPECT_LE(values.size(), 26u) << f.file;  // the windows' arrays hold slots 0 to 25
    }
}

TEST(CheckValues, CondenserLimitsLetTheWindowDefaultsPass) {
    const std::vector<float> cv = CheckValues("cchk.dat");
    ASSERT_EQ(cv.size(), 22u);
    EXPECT_GT(cv[0], 0);                                                // minimum Reynolds number
    for (int i : {1, 2, 3, 4, 9}) EXPECT_EQ(cv[i], kNotSupplied) << i;  // from the product database
    EXPECT_TRUE(cv[5] > 0 && cv[5] < cv[6]);                            // fouling window
    for (int i : {12, 13, 14}) EXPECT_GT(cv[i], 0) << i;                // tolerances
    EXPECT_EQ(cv[15], 1);                                               // design pressure as listed
    EXPECT_TRUE(cv[16] > 0 && cv[16] <= cv[17]);                        // nozzle velocities
    // The window's built-in defaults (R134a, bubble = dew), two and four passes: water in and
    // out, dew temperature, vapour inlet 85 C, subcooling 3 K, fouling 0.000043.
    const struct { float tin, tout, dew; } defaults[] = {{29.4f, 35, 44.5f}, {15, 30, 39.6f}};
    for (const auto& d : defaults) {
        EXPECT_TRUE(cv[7] <= d.dew && d.dew <= cv[8]) << d.dew;
        EXPECT_GE(cv[11] * (d.dew - d.tin), 3) << d.dew;  // subcooling limit, counter-current
    }
    EXPECT_GE(cv[10], 85);
    EXPECT_GE(cv[21], 85);  // the same when check value 10 is unset
    EXPECT_TRUE(cv[5] <= 0.000043f && 0.000043f <= cv[6]);
}

TEST(CheckValues, DesuperheaterLimitsLetTheWindowDefaultsPass) {
    // Built-in defaults: water 40 (or 35) -> 45 C, vapour inlet 85 C at 20 bar, fouling
    // 0.000043; the vapour leaves above its dew temperature (R134a at 20 bar: about 67 C).
    const std::vector<float> cv = CheckValues("dchk.dat");
    ASSERT_EQ(cv.size(), 22u);
    EXPECT_TRUE(cv[1] <= cv[2] && cv[2] <= cv[3] && cv[3] <= cv[4]);
    EXPECT_TRUE(cv[5] <= 0.000043f && 0.000043f <= cv[6]);
    EXPECT_GE(cv[10], 85);
    EXPECT_LE(cv[13], 67 - 45);  // vapour outlet above the water outlet by at least this
    EXPECT_GT(cv[14], 0);
    EXPECT_EQ(cv[15], 1);
    EXPECT_GT(cv[17], 0);
    EXPECT_LT(cv[18], 0);  // maximum flow derived from the velocity limits
}

TEST(CheckValues, EvaporatorLimitsLetTheWindowDefaultsPass) {
    // The window's built-in defaults: brine 12 -> 7 C counter-current, dew 2.749994 C, superheat
    // 5 K, fouling 0.000043.
    const float tin = 12, tout = 7, dew = 2.749994f, superheat = 5;
    const std::vector<float> cv = CheckValues("echk.dat");
    ASSERT_EQ(cv.size(), 20u);
    EXPECT_TRUE(cv[0] <= 0.000043f && 0.000043f <= cv[1]);
    for (int i : {2, 3, 4}) EXPECT_GT(cv[i], 0) << i;
    EXPECT_GE(cv[5], 1);
    EXPECT_TRUE(cv[6] > 0 && cv[6] < cv[7]);
    EXPECT_GE(cv[8], 0.55f);
    EXPECT_GE(std::min(cv[8] * (tin - dew), cv[16]), superheat);
    EXPECT_GE(cv[15], tin - dew);
    EXPECT_GE(cv[16], 5);
    EXPECT_TRUE(cv[10] <= dew && dew <= cv[11]);
    EXPECT_LE(cv[12], tout - dew);
    EXPECT_LE(cv[14], (tout + dew) / 2);
    for (int i : {17, 18, 19}) EXPECT_EQ(cv[i], kNotSupplied) << i;
}

TEST(CheckValues, HeatPumpLimitsLetTheUsualPointPass) {
    // Water 40 -> 45 C, condensing dew 50 C, vapour inlet 80 C.
    const std::vector<float> cv = CheckValues("hchk.dat");
    ASSERT_EQ(cv.size(), 20u);
    EXPECT_TRUE(cv[0] > 0 && cv[0] < cv[1]);
    EXPECT_TRUE(cv[6] > 0 && cv[6] < cv[7]);
    EXPECT_TRUE(cv[10] <= 50 && 50 <= cv[11]);
    EXPECT_LE(cv[12], 50 - 45);
    EXPECT_GE(cv[13], 80);
    EXPECT_GE(cv[14], 50 - 40);
    EXPECT_GE(cv[14], 10);
    for (int i : {8, 15, 16}) EXPECT_EQ(cv[i], kNotSupplied) << i;  // not used by the heat pump
}

}  // namespace
}  // namespace runtime_test
