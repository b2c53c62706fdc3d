// The overall coefficient by name judges the duty and the log-mean difference before it divides:
// a duty below 0 or a difference not above 0 blocks naming its argument (W5594), where a zero
// difference once ended in a division by zero and a negative one answered a negative coefficient;
// a difference or a surface above 0 but below the smallest Single above 0 (1.4E-45) blocks naming it
// with that end, where a difference of 1E-310 K once overflowed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "automation/create_object.h"
#include "module_by_name.h"

namespace {

const std::string kModule = std::string(PROGRAM_DIR) + "libmeridel.so";

TEST(CalculateOHTCByName, DutyAndMeanDifferenceJudgedFirst) {
    // 3.0 m tubes with 0.1 m dead length, 0.05 m2/m, 120 tubes: 17.4 m2 of surface.
    constexpr double kSurface = (3.0 - 0.1) * 0.05 * 120;
    struct Case {
        const char* what;
        double Q, dtml;
        int slot;         // -1: rated
        double expected;  // the coefficient, or the value the item names
        double S = 0.05;
        double lower = 0;  // the lower end the item names
    };
    const double kTiny = std::numeric_limits<float>::denorm_min();
    const Case cases[] = {
        {"50 kW at 5 K", 50000, 5, -1, 50000 / (kSurface * 5)},
        {"no duty", 0, 5, -1, 0},
        {"a thousandth of a kelvin", 50000, 1e-3, -1, 50000 / (kSurface * 1e-3)},
        {"negative duty", -5, 5, 0, -5},
        {"duty not given", -1e35, 5, 0, -1e35},
        {"no difference", 50000, 0, 1, 0},
        {"negative difference", 50000, -5, 1, -5},
        {"difference not given", 50000, -1e35, 1, -1e35},
        {"a difference of 1E-310 K", 50000, 1e-310, 1, 1e-310, 0.05, kTiny},
        {"a surface of 1E-300 m2/m", 50000, 5, 2, 1e-300, 1e-300, kTiny},
        {"the smallest Single's difference", 50000, kTiny, -1, 50000 / (kSurface * kTiny)},
    };
    automation::Object o = automation::CreateObjectFromDll(kModule, "cSTEvapInside");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double Q = c.Q, dtml = c.dtml, S = c.S, L = 3.0, DL = 0.1, N = 120;
        int32_t lngErr = -1;
        std::string sErrMsg = "W0032_1_2_18/";
        const double U = o.call("CalculateOHTC", Q, dtml, S, L, DL, N, lngErr, sErrMsg).toDouble();
        if (c.slot < 0) {
            EXPECT_EQ(lngErr, 0) << sErrMsg;
            EXPECT_NEAR(U, c.expected, 1e-9 * c.expected);
            continue;
        }
        EXPECT_EQ(U, 0);
        const std::vector<std::string> f = module_test::OutsideDomainFields(lngErr, sErrMsg, c.slot);
        ASSERT_EQ(f.size(), 8u);
        // strtod reads a denormal text (stod refuses it).
        EXPECT_DOUBLE_EQ(std::strtod(f[1].c_str(), nullptr), c.expected);
        // The end is written toward the inside at its 15 digits.
        const double lower = std::strtod(f[2].c_str(), nullptr);
        EXPECT_GE(lower, c.lower);
        EXPECT_NEAR(lower, c.lower, 1e-14 * c.lower);
        EXPECT_EQ(f[6], c.slot == 0 || c.lower > 0 ? "at least" : "above");
    }
    // A difference that is no number is left to the arithmetic, as before.
    double Q = 50000, dtml = std::nan(""), S = 0.05, L = 3.0, DL = 0.1, N = 120;
    int32_t lngErr = -1;
    std::string sErrMsg;
    o.call("CalculateOHTC", Q, dtml, S, L, DL, N, lngErr, sErrMsg);
    EXPECT_EQ(lngErr, 6);
    EXPECT_EQ(sErrMsg, "Overflow\r\nCalculateOHTC");
}

}  // namespace
