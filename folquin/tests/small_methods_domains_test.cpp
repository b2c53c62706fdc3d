// The small by-name methods of the condenser module judge their arguments before they compute or ask
// the fluid library: the nozzle velocities, the pressures of the dew-temperature drop, the state
// of the library test and the tube-side pressure drop's inputs, each named with its argument, value
// and range (W5594) or with a code of the module's own (W5831, W5835, W5002, W5024).  Ends of ranges
// are taken from the reference tables of R134a, water and ethylene glycol.
#include <gtest/gtest.h>

#include <array>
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

// The library test's state, as the evaporator module's; a temperature no number ends in Overflow.
TEST_F(SmallMethodsDomains, LibraryTestState) {
    Select(R134a().code, kRefSide);
    ExpectTestStateNamed(R134a(), [&](float T, float X, std::vector<float>& result) {
        o.call("Test_CAS", T, X, result, lngErr, sErrMsg);
    });
    float T = std::nanf(""), X = 0;
    std::vector<float> result;
    o.call("Test_CAS", T, X, result, lngErr, sErrMsg);
    EXPECT_EQ(lngErr, 6);
}

// The tube-side pressure drop's 20 inputs: 120 helically ribbed tubes (friction method 1) of 16.5 mm
// at the rib root in 2 passes, 3 m long, triangular layout; water's density and viscosity given.
constexpr std::array<double, 20> kRibbedTubes = {0.02, 120, 2,   30,  1,   1,      0.0165, 30,  0.0005, 40,
                                                 3,    0.7, 0.1, 0.1, 996, 0.0008, 1.1,    0.3, 1.5,    1.05};
constexpr int kMethodSlot = 5, kTemperatureSlot = 3, kDensitySlot = 14, kViscositySlot = 15;
constexpr double kLargest = std::numeric_limits<float>::max();
constexpr double kSmallestSingle = std::numeric_limits<float>::denorm_min();
// The kinds by which the program shows the values: a volume flow, a diameter, a length, an angle,
// a density, a viscosity, a plain number.
constexpr int kFlow = 40, kDiameter = 11, kLength = 14, kAngle = 37, kDensity = 2, kViscosity = 5,
              kNumber = 18;

class TubeDropDomains : public SmallMethodsDomains {
  protected:
    // CalculateDPTUBE of `in`, its 13 outputs preset to -7.
    std::array<double, 13> Call(std::array<double, 20> in) {
        std::array<double, 13> out;
        out.fill(-7);
        sErrMsg = "W0032_1_2_18/";
        o.call("CalculateDPTUBE", in[0], in[1], in[2], in[3], in[4], in[5], in[6], in[7], in[8], in[9],
               in[10], in[11], in[12], in[13], in[14], in[15], in[16], in[17], in[18], in[19], out[0], out[1],
               out[2], out[3], out[4], out[5], out[6], out[7], out[8], out[9], out[10], out[11], out[12],
               lngErr, sErrMsg);
        return out;
    }
    static void ExpectUntouched(const std::array<double, 13>& out) {
        for (double x : out) EXPECT_EQ(x, -7);
    }
    static void ExpectRated(const std::array<double, 13>& out) {
        for (double x : out) EXPECT_TRUE(std::isfinite(x) && x != -7) << x;
    }
};

// Each slot drawn outside its domain blocks naming it, its value and its range before anything is
// computed; one value inside rates.  A value above 0 so small that a Single holds none is named with
// the smallest Single above 0: the flow's area or Reynolds number once rounded to 0 (Division by
// zero); a negative enhancement, bend or correction factor once answered a negative drop.
TEST_F(TubeDropDomains, EachSlotOutsideItsDomainIsNamed) {
    struct Domain {
        int slot;
        double lower, upper;
        const char* words;  // the item's words for its ends
        int kind;
        std::vector<double> outside;
        double inside;
        double method = 1;  // the friction method: 1 reads the ribs, 0 does not
    };
    const double radius = kRibbedTubes[6] / 2;
    const Domain domains[] = {
        {0, 0, kLargest, "above_at most", kFlow, {0, -0.02, 1e39}, 0.03},
        {0, kSmallestSingle, kLargest, "at least_at most", kFlow, {1e-300}, 0.03},
        {1, 1, kLargest, "at least_at most", kNumber, {0.5, 1e39}, 121},
        {2, 1, 120, "at least_at most", kNumber, {0.5, 121}, 4},
        {6, 0, kLargest, "above_at most", kDiameter, {1e39}, 0.02},
        {6, kSmallestSingle, kLargest, "at least_at most", kDiameter, {1e-300}, 0.02},
        {7, 1, kLargest, "at least_at most", kNumber, {0, -1, 0.5}, 1},
        {7, 0, kLargest, "at least_at most", kNumber, {-1}, 0, 0},
        {8, 0, radius, "above_below", kDiameter, {0, -0.0005, radius, 0.01}, 0.0008},
        {8, 0, radius, "at least_below", kDiameter, {-0.0005, radius}, 0, 0},
        {9, 0, 90, "above_below", kAngle, {0, -40, 90, 120}, 45},
        {9, 0, 90, "at least_below", kAngle, {-40, 90}, 0, 0},
        {10, 0, kLargest, "above_at most", kLength, {1e39}, 2},
        {11, 0, 1, "at least_below", kNumber, {-0.7, 1, 1.2}, 0},
        {12, 0, kLargest, "above_at most", kDiameter, {1e39}, 0.08},
        {12, kSmallestSingle, kLargest, "at least_at most", kDiameter, {1e-300}, 0.08},
        {13, 0, kLargest, "above_at most", kDiameter, {1e39}, 0.08},
        {13, kSmallestSingle, kLargest, "at least_at most", kDiameter, {1e-300}, 0.08},
        {14, 0, kLargest, "above_at most", kDensity, {0, -5, -5e34, 1e39}, 1000},
        {14, kSmallestSingle, kLargest, "at least_at most", kDensity, {1e-300}, 1000},
        {15, 0, kLargest, "above_at most", kViscosity, {0, -0.001, -1e35, 1e39}, 0.001},
        {15, kSmallestSingle, kLargest, "at least_at most", kViscosity, {1e-300}, 0.001},
        {16, 0, kLargest, "above_at most", kNumber, {0, -1.1, 1e39}, 1},
        {17, 0, 1, "at least_at most", kNumber, {-0.3, 1.01}, 1},
        {18, 0, kLargest, "at least_at most", kNumber, {-1.5, 1e39}, 0},
        {19, 0, kLargest, "at least_at most", kNumber, {-1, 1e39}, 0},
    };
    for (const Domain& d : domains) {
        std::array<double, 20> in = kRibbedTubes;
        in[kMethodSlot] = d.method;
        for (double value : d.outside) {
            SCOPED_TRACE("slot " + std::to_string(d.slot) + " at " + std::to_string(value));
            in[static_cast<size_t>(d.slot)] = value;
            const std::array<double, 13> out = Call(in);
            const std::vector<std::string> f = module_test::OutsideDomainFields(lngErr, sErrMsg, d.slot);
            if (f.empty()) continue;
            EXPECT_EQ(std::stod(f[1]), value);
            EXPECT_NEAR(std::stod(f[2]), d.lower, d.lower * 1e-14);
            EXPECT_EQ(std::stoi(f[3]), d.kind);
            EXPECT_NEAR(std::stod(f[4]), d.upper, d.upper * 1e-14);
            EXPECT_EQ(f[6] + "_" + f[7], d.words);
            ExpectUntouched(out);
        }
        SCOPED_TRACE("slot " + std::to_string(d.slot) + " inside at " + std::to_string(d.inside));
        in[static_cast<size_t>(d.slot)] = d.inside;
        const std::array<double, 13> out = Call(in);
        EXPECT_EQ(lngErr, 0) << sErrMsg;
        ExpectRated(out);
    }
}

// A tube layout and a friction method the model does not know block with the model's own items,
// before the velocity is computed; a number that is not finite is refused by the call itself
// (Overflow), as before.
TEST_F(TubeDropDomains, UnknownCodesAndNumbersThatAreNotFinite) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct Case {
        int slot;
        double value;
        int32_t status;
        std::string item;  // the start of the list
    };
    const Case cases[] = {
        {4, 0, 500000, "W5024_0.0_-1E+35_18/"},
        {4, 5, 500000, "W5024_5.0_-1E+35_18/"},
        {4, -1, 500000, "W5024_-1.0_-1E+35_18/"},
        {4, 4, 0, "W0032_1_2_18/"},
        {5, 4, 500000, "W5002_4.0_-1E+35_18/"},
        {5, -1, 500000, "W5002_-1.0_-1E+35_18/"},
        {5, 0.5, 500000, "W5002_0.5_-1E+35_18/"},
        {5, 3, 0, "W0032_1_2_18/"},
        {0, kNaN, 6, "Overflow"},
        {14, kInf, 6, "Overflow"},
        {9, -kInf, 6, "Overflow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot) + " at " + std::to_string(c.value));
        std::array<double, 20> in = kRibbedTubes;
        in[static_cast<size_t>(c.slot)] = c.value;
        const std::array<double, 13> out = Call(in);
        EXPECT_EQ(lngErr, c.status);
        EXPECT_EQ(sErrMsg.substr(0, c.item.size()), c.item);
        if (c.status == 0)
            ExpectRated(out);
        else
            ExpectUntouched(out);
    }
}

// Without a density given the library is asked at the temperature: one beyond what it holds of the
// fluid is named as the fluid's property method names it, before anything is computed, where it once
// ended in the library's failure (1020): at or below the freezing point W5835 with that point (water
// 0 C; ethylene glycol 30 %, its table's freezing point), above the table's last row (100 C) the
// domain item naming the temperature (slot 3); a temperature beyond any Single with the Single's range.
TEST_F(TubeDropDomains, ATemperatureBeyondTheFluidsTableIsNamedAsItsPropertiesAre) {
    const Table meg(kTables + "brines/MEG.csv");
    const double meg30Freezing = meg.at("concentration", 0.3, "T_freeze");
    constexpr int32_t kWater = 1, kGlycol = 14;
    struct Case {
        int32_t code;
        float concentration;
        double T;
        const char* code5;  // the item's code; nullptr: rated
        double limit;       // W5835's freezing point, the domain item's highest
    };
    const Case cases[] = {
        {kWater, -1e35f, 30, nullptr, 0},
        {kWater, -1e35f, -5, "W5835", 0},
        {kWater, -1e35f, -0.001, "W5835", 0},
        {kWater, -1e35f, -1e35, "W5835", 0},
        {kWater, -1e35f, 100.01, "W5594", 100},
        {kGlycol, 30, -14.57, nullptr, 0},
        {kGlycol, 30, -14.58, "W5835", meg30Freezing},
        {kGlycol, 30, -40, "W5835", meg30Freezing},
        {kWater, -1e35f, 1e300, "W5594", kLargest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " at " + std::to_string(c.T));
        Select(c.code, 2, c.concentration);
        std::array<double, 20> in = kRibbedTubes;
        in[kTemperatureSlot] = c.T;
        in[kDensitySlot] = in[kViscositySlot] = -1e35;
        const std::array<double, 13> out = Call(in);
        if (!c.code5) {
            EXPECT_EQ(lngErr, 0) << sErrMsg;
            ExpectRated(out);
            continue;
        }
        EXPECT_EQ(lngErr, calc::kBlocking) << sErrMsg;
        ExpectUntouched(out);
        const std::vector<std::string> f = module_test::ItemFields(sErrMsg);
        ASSERT_GE(f.size(), 4u) << sErrMsg;
        EXPECT_EQ(f[0], c.code5);
        const bool domain = std::string(c.code5) == "W5594";
        // Written to two decimals at least.
        EXPECT_NEAR(std::stod(f[domain ? 4 : 2]), c.limit, 0.005 + c.limit * 1e-14) << sErrMsg;
        if (domain) {
            EXPECT_EQ(f.at(5), "3") << sErrMsg;
        }
        if (std::fabs(c.T) > kLargest) continue;
        // The fluid's property method names the same temperature alike, as its argument 0.
        std::vector<float> res;
        std::string itsList;
        int32_t itsStatus = 0;
        o.call("CalculateBrineProperties", static_cast<float>(c.T), res, itsStatus, itsList);
        std::vector<std::string> its = module_test::ItemFields(itsList);
        if (domain && its.size() > 5) its[5] = "3";
        EXPECT_EQ(its, f) << itsList;
    }
}

}  // namespace
