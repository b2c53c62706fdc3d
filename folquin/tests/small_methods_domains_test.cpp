// The small by-name methods of the condenser module judge their arguments before they compute or ask
// the fluid library: the nozzle velocities, the pressures of the dew-temperature drop and the state
// of the library test, each named with its argument, value and range (W5594) or with the pressure
// limit's own code (W5831).  Ends of ranges are taken from the reference tables of R134a.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "fluid_tables.h"
#include "module_by_name.h"

namespace {

using namespace fluid_tables;

constexpr int16_t kRefSide = 1;
constexpr int kRated = -1;

class SmallMethodsDomains : public module_test::ModuleByName {
  protected:
    SmallMethodsDomains() : ModuleByName("libfolquin.so", "cSTCondOutside") {}

    // The item's value and its range's ends, where the call blocked naming `slot`.
    void ExpectNamed(int slot, double value, double lower, double upper, double tolerance) {
        const std::vector<std::string> f = module_test::OutsideDomainFields(lngErr, sErrMsg, slot);
        ASSERT_EQ(f.size(), 8u);
        EXPECT_NEAR(std::stod(f[1]), value, std::fabs(value) * 1e-6);
        EXPECT_NEAR(std::stod(f[2]), lower, tolerance);
        EXPECT_NEAR(std::stod(f[4]), upper, upper * 1e-6 + tolerance);
    }
};

// A velocity is a speed of 0 or more; one beyond the Single range the item restates once ended in
// Overflow.
TEST_F(SmallMethodsDomains, NozzleVelocities) {
    struct Case {
        double in, out;
        int slot;
    };
    const Case cases[] = {
        {0, 0, kRated}, {-5, 5, 0}, {5, -0.5, 1}, {-1e35, 5, 0}, {1e300, 5, 0}, {5, 1e300, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.in) + " " + std::to_string(c.out));
        double in = c.in, out = c.out;
        std::string sWin = "W0050", sWout = "W0051";
        sErrMsg = "W0032_1_2_18/";
        o.call("CheckVelocityInOut", in, out, sWin, sWout, lngErr, sErrMsg);
        if (c.slot == kRated) {
            EXPECT_EQ(lngErr, 0);
            EXPECT_EQ(sErrMsg, "W0032_1_2_18/");
        } else {
            ExpectNamed(c.slot, c.slot == 0 ? c.in : c.out, 0, std::numeric_limits<float>::max(), 0);
        }
    }
    double in = std::nan(""), out = 5;
    std::string sWin = "W0050", sWout = "W0051";
    o.call("CheckVelocityInOut", in, out, sWin, sWout, lngErr, sErrMsg);
    EXPECT_EQ(lngErr, 6);
}

// The pressures of the drop: above 0, within the saturation table's lowest pressure (its first row,
// -70 C), where the library once failed (1020), and below the critical pressure (W5831), beyond
// which the library answered a drop from a saturation it does not hold.
TEST_F(SmallMethodsDomains, DewTemperatureDropPressures) {
    const Refrigerant& r134a = R134a();
    Select(r134a.code, kRefSide);
    const double pMin = r134a.number("p_min_table"), pCrit = r134a.number("p_crit");
    const double kMax = std::numeric_limits<float>::max();
    struct Case {
        double Pin, Pout;
        int slot;
        double value, lower, upper, tolerance;
    };
    const Case cases[] = {
        {1e6, 0.9e6, kRated, 0, 0, 0, 0},       {0, 0.9e6, 0, 0, 0, kMax, 0},
        {1e6, -5, 1, -5, 0, kMax, 0},           {-1e35, 0.9e6, 0, -1e35, 0, kMax, 0},
        {3.5e38, 0.9e6, 0, 3.5e38, 0, kMax, 0}, {5000, 0.9e6, 0, 5000, pMin, kMax, 0.01},
        {1e6, 7000, 1, 7000, pMin, kMax, 0.01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Pin) + " " + std::to_string(c.Pout));
        double Pin = c.Pin, Pout = c.Pout;
        std::string sWar = "W0039";
        sErrMsg = "";
        o.call("CheckTdrop", Pin, Pout, sWar, lngErr, sErrMsg);
        if (c.slot == kRated)
            EXPECT_EQ(lngErr, 0) << sErrMsg;
        else
            ExpectNamed(c.slot, c.value, c.lower, c.upper, c.tolerance);
    }
    for (double beyond : {4.06e6, 1e35}) {
        double Pin = beyond, Pout = 0.9e6;
        std::string sWar = "W0039";
        o.call("CheckTdrop", Pin, Pout, sWar, lngErr, sErrMsg);
        EXPECT_EQ(lngErr, 500000);
        const std::vector<std::string> f = module_test::ItemFields(sErrMsg);
        ASSERT_EQ(f.size(), 4u) << sErrMsg;
        EXPECT_EQ(f[0], "W5831");
        EXPECT_NEAR(std::stod(f[2]), pCrit, 1);
    }
    double Pin = std::nan(""), Pout = 0.9e6;
    std::string sWar = "W0039";
    o.call("CheckTdrop", Pin, Pout, sWar, lngErr, sErrMsg);
    EXPECT_EQ(lngErr, 6);
}

// The library test's state: a quality from 0 to 1 where given, a temperature within the saturation
// table (-70 C to its last row, 100 C), a temperature not given named with that range; each once
// ended in the library's failure (1020).
TEST_F(SmallMethodsDomains, LibraryTestState) {
    const Refrigerant& r134a = R134a();
    Select(r134a.code, kRefSide);
    const double coldest = r134a.number("T_min_table");
    const double hottest = r134a.sat.rows().back().at(0);
    struct Case {
        float T, X;
        int slot;
        double value, lower, upper;
    };
    const Case cases[] = {
        {20, 0, kRated, 0, 0, 0},           {20, 1, kRated, 0, 0, 0},
        {20, -1e35f, kRated, 0, 0, 0},      {20, -0.1f, 1, -0.1f, 0, 1},
        {20, 1.5f, 1, 1.5f, 0, 1},          {-80, 0, 0, -80, coldest, hottest},
        {101, 0, 0, 101, coldest, hottest}, {-1e35f, 0, 0, -1e35f, coldest, hottest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.T) + " " + std::to_string(c.X));
        float T = c.T, X = c.X;
        std::vector<float> result;
        o.call("Test_CAS", T, X, result, lngErr, sErrMsg);
        if (c.slot == kRated)
            EXPECT_EQ(lngErr, 0) << sErrMsg;
        else
            ExpectNamed(c.slot, c.value, c.lower, c.upper, 0.01);
    }
    float T = std::nanf(""), X = 0;
    std::vector<float> result;
    o.call("Test_CAS", T, X, result, lngErr, sErrMsg);
    EXPECT_EQ(lngErr, 6);
}

}  // namespace
