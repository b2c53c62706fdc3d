// The shell-side coefficient and pressure drop called by name judge every slot of their arrays
// before they compute: a slot outside its domain, alone or against the bundle's other slots, blocks
// with W5594 naming the slot and its range (the model's own checks, W5525 and W5544, where they
// judge it); a library fluid must be the one selected on the shell side, at a bulk temperature its
// table holds.  Never a run-time error from inside the correlations, nor a negative drop.  The
// fixture bundle (a 450 mm shell, 250 plain 19 mm tubes on a 25 mm pitch) with water from the
// library's tables, called as the main program would call the module.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "calc/slot_domain.h"
#include "calc/status.h"
#include "module_by_name.h"
#include "shell_by_name.h"

namespace {

using Array = std::vector<double>;
using shell_test::Bundle;

constexpr int32_t kWater = 1, kGlycol = 14;
const Bundle kBundle = shell_test::Plain(1);
// Water at 12.5 C on a wall at 10.5 C, 0.02 m3/s, one shell pass.
const shell_test::Duty kDuty{0.02, &shell_test::kWater, 12.5, 10.5, 1, 1};

Array Alfae() {
    return shell_test::AlfaeInput(kBundle, kDuty, 0);
}
Array Dpshell(double method) {
    return shell_test::DpshellInput(kBundle, kDuty, method, {});
}
// The same with the user-defined fluid of the water state given.
Array UserFluid(Array in, bool dp) {
    const shell_test::State& s = shell_test::kWater.at(12.5);
    in[1] = s.rho;
    if (dp) {
        in[2] = s.mu / 1000;
        in[38] = 9999;
    } else {
        in[2] = s.cp;
        in[3] = s.k;
        in[4] = s.mu / 1000;
        in[33] = 9999;
    }
    return in;
}

// The cut line as the Bell-Delaware geometry takes it: the gross window area over one tube's
// section bounds the window's tubes.
double WindowTubesBound(const Bundle& b) {
    const double lc = (b.ds - b.db) / 2 + b.hw;
    const double theta = 2 * std::acos(1 - 2 * lc / b.ds);
    const double gross = b.ds * b.ds * 0.125 * (theta - std::sin(theta));
    return gross / (b.dTip * b.dTip * shell_test::kPi / 4);
}

struct Case {
    const char* what;
    const char* method;
    Array in;
    std::function<void(Array&)> change;
    std::string start;  // of the list it blocks with; empty: it rates
};

class ShellSideByNameDomains : public module_test::ModuleByName {
  protected:
    ShellSideByNameDomains() : ModuleByName("libmeridel.so", "cSTEvapInside") {}
    void SetUp() override {
        ModuleByName::SetUp();
        Select(kWater, 1);
    }
    Array Call(const std::string& method, Array in) {
        Array out(26, -7.0);
        lngErr = 0;
        sErrMsg.clear();
        o.call(method, in, out, lngErr, sErrMsg);
        return out;
    }
    void Expect(const Case& c) {
        SCOPED_TRACE(std::string(c.method) + ": " + c.what);
        Array in = c.in;
        c.change(in);
        const Array out = Call(c.method, in);
        if (c.start.empty()) {
            EXPECT_EQ(lngErr, 0) << sErrMsg;
            if (std::string(c.method) == "CalculateALFAE")
                EXPECT_GT(out[0], 0);
            else
                EXPECT_GE(out[0], 0);
        } else {
            EXPECT_EQ(lngErr, calc::kBlocking) << sErrMsg;
            EXPECT_EQ(sErrMsg.substr(0, c.start.size()), c.start) << sErrMsg;
            EXPECT_EQ(out[0], -7.0);
        }
    }
};

TEST_F(ShellSideByNameDomains, SlotsAndTheirRelationsOutsideTheirDomainsBlockBeforeAnyQuestion) {
    const char* A = "CalculateALFAE";
    const char* D = "CalculateDPSHELL";
    const Array alfae = Alfae(), bd = Dpshell(0), wj = Dpshell(1);
    const Case cases[] = {
        {"the fixture", A, alfae, [](Array&) {}, ""},
        {"the fixture", D, bd, [](Array&) {}, ""},
        {"the fixture by the stream method", D, wj, [](Array&) {}, ""},
        {"no flow", A, alfae, [](Array& a) { a[0] = 0; },
         "W5594_0_0_40_3.40282346638529E+38_0_above_at most/"},
        {"a flow below 0", D, bd, [](Array& a) { a[0] = -1e-6; }, "W5594_-1E-06_0_40_"},
        {"fluid code 0", A, alfae, [](Array& a) { a[33] = 0; }, "W5594_0_1_18_3.40282346638529E+38_33_"},
        {"a user fluid without viscosity", A, UserFluid(alfae, false), [](Array& a) { a[4] = 0; },
         "W5594_0_0_5_3.40282346638529E+38_4_above_"},
        {"a user fluid of density -1", D, UserFluid(bd, true), [](Array& a) { a[1] = -1; }, "W5594_-1_0_2_"},
        {"a user fluid", D, UserFluid(wj, true), [](Array&) {}, ""},
        {"half a shell pass", A, alfae, [](Array& a) { a[8] = 0.5; }, "W5594_0.5_1_18_"},
        {"-1 sealing strip", D, bd, [](Array& a) { a[21] = -1; }, "W5594_-1_0_18_3.40282346638529E+38_21_"},
        {"-1 baffle", D, wj, [](Array& a) { a[25] = -1; }, "W5594_-1_1_18_3.40282346638529E+38_25_"},
        {"a negative half pass lane", D, bd, [](Array& a) { a[31] = -0.001; }, "W5594_-0.001_0_11_"},
        // The bundle's relations.
        {"a base wider than the tip", A, alfae, [](Array& a) { a[12] = 0.02; },
         "W5594_0.02_0_11_0.019_12_above_at most/"},
        {"a pitch as wide as the tube", D, bd, [](Array& a) { a[17] = 0.019; },
         "W5594_0.019_0.019_11_3.40282346638529E+38_17_above_at most/"},
        {"a bundle wider than the shell", A, alfae, [](Array& a) { a[19] = 0.46; },
         "W5594_0.46_0.019_11_0.45_19_above_at most/"},
        {"a baffle narrower than the bundle", D, bd, [](Array& a) { a[22] = 0.42; },
         "W5594_0.42_0.43_11_0.45_22_at least_at most/"},
        {"a baffle as wide as the shell", A, alfae, [](Array& a) { a[23] = 0.45; }, ""},
        {"a baffle as wide as the shell, the holes as the tubes", A, alfae,
         [](Array& a) {
             a[23] = 0.45;
             a[24] = 0.019;
         },
         "W5594_0.45_0.43_11_0.45_23_at least_below/"},
        {"a baffle as wide as the shell, stream method", D, wj, [](Array& a) { a[22] = 0.45; },
         "W5594_0.45_0.43_11_0.45_22_at least_below/"},
        // The cut from where it meets the centre circle of the outer tubes, (0.445 - 0.411) / 2, to
        // half the baffle: the lower end, computed a little above 0.017, is written to its 15th digit
        // inward, 0.0170000000000001, and taken where typed back.
        {"a window 0.016 high", A, alfae, [](Array& a) { a[25] = 0.016; }, "W5594_0.016_0.017"},
        {"a window half the baffle high", D, wj, [](Array& a) { a[24] = 0.2225; }, "W5594_0.2225_0.017"},
        {"a window 0.017 high", D, bd, [](Array& a) { a[24] = 0.017; },
         "W5594_0.017_0.0170000000000001_11_0.2225_24_at least_below/"},
        {"a window at the centre circle, none of its tubes", D, bd,
         [](Array& a) {
             a[24] = 0.0170000000000001;
             a[20] = 0;
         },
         ""},
        {"more window tubes than tubes", A, alfae, [](Array& a) { a[21] = 251; },
         "W5594_251_0_18_250_21_at least_at most/"},
        {"the stream method's baffle thickness 0", D, wj, [](Array& a) { a[32] = 0; },
         "W5594_0_0_11_0.25_32_above_below/"},
        {"a baffle thickness 0 where Bell-Delaware reads none", D, bd, [](Array& a) { a[32] = 0; }, ""},
        {"the stream method's hole as wide as the tube", D, wj, [](Array& a) { a[23] = 0.019; },
         "W5594_0.019_0.019_11_3.40282346638529E+38_23_above_at most/"},
        {"a hole narrower than the tube", D, wj, [](Array& a) { a[23] = 0.0189; }, "W5544_"},
        {"100 pass lanes", D, wj, [](Array& a) { a[39] = 100; }, "W5594_100_0_18_"},
        {"a total multiplier below 0", D, bd, [](Array& a) { a[35] = -0.5; }, "W5594_-0.5_0_18_"},
        {"a nozzle area ratio 1.5", D, bd, [](Array& a) { a[36] = 1.5; },
         "W5594_1.5_0_18_1_36_above_at most/"},
        {"a pass-turn loss -1", D, bd, [](Array& a) { a[37] = -1; }, "W5594_-1_0_18_"},
        {"a friction multiplier 0", D, wj, [](Array& a) { a[40] = 0; }, "W5594_0_0_18_"},
        // The outer surface at least the base's circumference, pi x 0.019 m.
        {"an outer surface of 0.0596", A, alfae, [](Array& a) { a[34] = 0.0596; },
         "W5594_0.0596_0.0596902594_18_3.40282346638529E+38_34_at least_"},
        {"fins thicker together than the tube is long", A,
         shell_test::AlfaeInput(shell_test::LowFinned(1), kDuty, 0), [](Array& a) { a[15] = 3334; },
         "W5594_3334_0_18_3333.33333333333_15_at least_at most/"},
        {"-1 baffle where the coefficient takes none", A, alfae, [](Array& a) { a[26] = -1; },
         "W5594_-1_0_18_"},
        {"no baffle where the pressure drop counts nb - 1 spaces", D, bd, [](Array& a) { a[25] = 0; },
         "W5594_0_1_18_3.40282346638529E+38_25_"},
        {"an end spacing narrower than the baffle", D, wj,
         [](Array& a) {
             a[26] = 0.001;
             a[27] = 0.001;
         },
         "W5594_0.001_0.005_14_"},
        {"two passes by the stream method", D, wj, [](Array& a) { a[6] = 2; }, "W5525_"},
    };
    for (const Case& c : cases) Expect(c);
}

TEST_F(ShellSideByNameDomains, WindowTubesWithinTheWindowsArea) {
    // The window's tubes leave it a flow area: their count below its gross area over one tube's
    // section, 83.06 tubes of the fixture's cut.
    const double bound = WindowTubesBound(kBundle);
    ASSERT_GT(bound, 83);
    ASSERT_LT(bound, 84);
    for (const char* method : {"CalculateALFAE", "CalculateDPSHELL"}) {
        SCOPED_TRACE(method);
        const bool dp = std::string(method) == "CalculateDPSHELL";
        const int slot = dp ? 20 : 21;
        Array in = dp ? Dpshell(0) : Alfae();
        in[slot] = 84;
        Call(method, in);
        const std::vector<std::string> f = module_test::OutsideDomainFields(lngErr, sErrMsg, slot);
        ASSERT_FALSE(f.empty());
        // Written to its 15th digit toward the inside, the end shown is taken.
        EXPECT_NEAR(std::stod(f[4]), bound, 1e-12 * bound) << sErrMsg;
        EXPECT_LE(std::stod(f[4]), bound) << sErrMsg;
        EXPECT_EQ(f[7], "at most");
        in[slot] = std::stod(f[4]);
        Call(method, in);
        EXPECT_EQ(lngErr, 0) << sErrMsg;
    }
}

// A bulk temperature the library refuses is named as the ratings name a secondary-fluid temperature
// beyond its table: water's table runs from 0.5 to 100 C (the library answers a band beyond its
// rows); above it the range held, at or below water's freezing point 0 C W5835 with that point.  At
// the hottest end named, and at the table's first row, the method rates.
TEST_F(ShellSideByNameDomains, BulkTemperatureBeyondTheTableIsNamedAsTheRatingsNameIt) {
    for (const char* method : {"CalculateALFAE", "CalculateDPSHELL"}) {
        SCOPED_TRACE(method);
        const bool dp = std::string(method) == "CalculateDPSHELL";
        const int slot = dp ? 3 : 5;
        Array in = dp ? Dpshell(0) : Alfae();
        in[slot] = in[slot + 1] = 120;
        Call(method, in);
        const std::vector<std::string> f = module_test::OutsideDomainFields(lngErr, sErrMsg, slot);
        ASSERT_FALSE(f.empty());
        EXPECT_EQ(f[3], "1");  // a temperature
        EXPECT_NEAR(std::stod(f[2]), 0.25, 0.26) << sErrMsg;
        const double upper = std::stod(f[4]);
        EXPECT_NEAR(upper, 100, 0.01) << sErrMsg;
        in[slot] = in[slot + 1] = upper;
        EXPECT_GT(Call(method, in)[0], 0);
        EXPECT_EQ(lngErr, 0) << "at " << upper << ": " << sErrMsg;

        in[slot] = in[slot + 1] = -5;
        Call(method, in);
        EXPECT_EQ(lngErr, calc::kBlocking);
        EXPECT_EQ(sErrMsg, "W5835_-5_0.00_1/");
        in[slot] = in[slot + 1] = 0.5;
        EXPECT_GT(Call(method, in)[0], 0);
        EXPECT_EQ(lngErr, 0) << sErrMsg;
    }
}

TEST_F(ShellSideByNameDomains, TheFluidNamedMustBeTheOneSelected) {
    // Water selected on the shell side: a call naming glycol blocks naming the code held.
    Array in = Alfae();
    in[33] = kGlycol;
    Call("CalculateALFAE", in);
    EXPECT_EQ(lngErr, calc::kBlocking);
    EXPECT_EQ(sErrMsg.rfind("W5594_14_", 0), 0u) << sErrMsg;
    // A refused selection leaves the side without a fluid.
    o.call("SetFluid_CAS", 1234, -1e35f, int16_t{1}, lngErr, sErrMsg);
    ASSERT_NE(lngErr, 0);
    Call("CalculateDPSHELL", Dpshell(0));
    EXPECT_EQ(lngErr, calc::kBlocking);
    EXPECT_EQ(sErrMsg, module_test::NoFluidItem(1));
}

}  // namespace
