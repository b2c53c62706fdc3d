// The overall coefficient by name judges the duty and the log-mean difference before it divides:
// a duty below 0 or a difference not above 0 blocks naming its argument (W5594), where a zero
// difference once ended in a division by zero and a negative one answered a negative coefficient.
#include <gtest/gtest.h>

#include <cmath>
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
    };
    const Case cases[] = {
        {"50 kW at 5 K", 50000, 5, -1, 50000 / (kSurface * 5)},
        {"no duty", 0, 5, -1, 0},
        {"a thousandth of a kelvin", 50000, 1e-3, -1, 50000 / (kSurface * 1e-3)},
        {"negative duty", -5, 5, 0, -5},
        {"duty not given", -1e35, 5, 0, -1e35},
        {"no difference", 50000, 0, 1, 0},
        {"negative difference", 50000, -5, 1, -5},
        {"difference not given", 50000, -1e35, 1, -1e35},
    };
    automation::Object o = automation::CreateObjectFromDll(kModule, "cSTEvapInside");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double Q = c.Q, dtml = c.dtml, S = 0.05, L = 3.0, DL = 0.1, N = 120;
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
        EXPECT_DOUBLE_EQ(std::stod(f[1]), c.expected);
        EXPECT_EQ(f[2], "0");
        EXPECT_EQ(f[6], c.slot == 0 ? "at least" : "above");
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
