// The input and limit checks of the ratings, one table per check: what each test lets pass, the
// item it writes, and whether it blocks (status 500000, the list restarted) or appends.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "basic/number_text.h"
#include "basic/run_error.h"
#include "checks.h"
#include "declare.h"
#include "fluid_library_double.h"
#include "fluid_tables.h"
#include "fluxen/fluxen.h"

namespace {

constexpr double kPi = 3.1415926;
const std::string kEarlier = "W0039_1.00_-1E+35_0/";  // an item collected before the check

std::string Fixed1(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", x);
    return text;
}

struct Outcome {
    int32_t lngErr;
    std::string list;
};

// Check values: the highest vapour inlet temperature (10), the subcooling factor (11), the highest
// pressure (9) and the smallest gas-outlet approach (13).
std::vector<float> CheckValues() {
    std::vector<float> CV(20, 0.0f);
    CV[9] = 2.5e6f;
    CV[10] = 120;
    CV[11] = 0.5f;
    CV[13] = 2;
    return CV;
}

// The condenser inputs of a sound case: water 20 to 25, dew point 40, bubble point 36, subcooling
// 4, superheat 20, counter-current, the window of dew temperatures 20 to 60.
struct CondenserInputs {
    double Ti = 20, To = 25, Tdew = 40, Tbub = 36, subcooling = 4, superheat = 20, lowest = 20, highest = 60;
    bool counterCurrent = true;
};

Outcome RunCondenserCheck(bool final, const CondenserInputs& in) {
    Outcome o{0, kEarlier};
    (final ? folquin::CheckCondenserDataNEW : folquin::CheckCondenserData)(
        in.Ti, in.To, in.Tdew, in.Tbub, in.subcooling, in.superheat, in.lowest, in.highest, CheckValues(),
        in.counterCurrent, o.lngErr, o.list);
    return o;
}

TEST(CheckCondenserData, EveryTestInItsOrder) {
    struct Case {
        const char* what;
        void (*change)(CondenserInputs&);
        Outcome before, after;  // CheckCondenserData, CheckCondenserDataNEW
    };
    const std::string w0070 = "W0070_2_1_0/";
    const Case cases[] = {
        {"sound", [](CondenserInputs&) {}, {-1, kEarlier}, {-1, kEarlier}},
        {"dew point below the window",
         [](CondenserInputs& i) { i.Tdew = 19.99; },
         {500000, "W5015_19.99_20.00_1/"},
         {500000, "W5804_19.99_20.00_1/"}},
        {"dew point above the window",
         [](CondenserInputs& i) { i.Tdew = 60.5; },
         {500000, "W5016_60.5_60.00_1/"},
         {500000, "W5805_60.5_60.00_1/"}},
        {"vapour inlet above the check value",
         [](CondenserInputs& i) { i.superheat = 80.25; },
         {500000, "W5021_120.25_120.00_1/"},
         {500000, "W5021_120.25_120.00_1/"}},
        {"inlet exactly at the check value",
         [](CondenserInputs& i) { i.superheat = 80; },
         {-1, kEarlier},
         {-1, kEarlier}},
        {"subcooling below 1",
         [](CondenserInputs& i) { i.subcooling = 0.99; },
         {500000, "W5009_0.99_1_0/"},
         {500000, "W5009_0.99_1_0/"}},
        // Outside 3 to 5 K the warning is appended to what was there and the tests go on.
        {"subcooling of exactly 1",
         [](CondenserInputs& i) { i.subcooling = 1; },
         {-1, kEarlier + "W0070_1_1_0/"},
         {-1, kEarlier}},
        {"subcooling 2",
         [](CondenserInputs& i) { i.subcooling = 2; },
         {-1, kEarlier + w0070},
         {-1, kEarlier}},
        {"subcooling of exactly 3",
         [](CondenserInputs& i) { i.subcooling = 3; },
         {-1, kEarlier},
         {-1, kEarlier}},
        {"subcooling of exactly 5",
         [](CondenserInputs& i) { i.subcooling = 5; },
         {-1, kEarlier},
         {-1, kEarlier}},
        {"subcooling 6",
         [](CondenserInputs& i) { i.subcooling = 6; },
         {-1, kEarlier + "W0070_6_1_0/"},
         {-1, kEarlier}},
        // Only before the iterations: the secondary fluid must be warmed.
        {"outlet not above the inlet",
         [](CondenserInputs& i) { i.To = 20; },
         {500000, "W5008_20_20_1/"},
         {-1, kEarlier}},
        {"outlet below the inlet after the subcooling warning",
         [](CondenserInputs& i) { i.subcooling = 2, i.Ti = 36; },
         {500000, "W5008_25_36_1/"},
         {500000, "W5029_2_0.00_0/"}},
        // Counter-current: the dew point over the outlet, the tested difference reported.
        {"counter-current approach 0.4",
         [](CondenserInputs& i) { i.To = 39.6; },
         {500000, "W5011_0.4_0.50_0/"},
         {500000, "W5011_0.4_0.50_0/"}},
        {"counter-current approach exactly 0.5",
         [](CondenserInputs& i) { i.To = 39.5; },
         {-1, kEarlier},
         {-1, kEarlier}},
        {"counter-current, subcooling warned",
         [](CondenserInputs& i) { i.To = 39.6, i.subcooling = 2; },
         {500000, "W5011_0.4_0.50_0/"},
         {500000, "W5011_0.4_0.50_0/"}},
        // Co-current: the subcooled liquid over the outlet.
        {"co-current approach 0.4",
         [](CondenserInputs& i) { i.counterCurrent = false, i.To = 31.6; },
         {500000, "W5012_0.4_0.50_0/"},
         {500000, "W5012_0.4_0.50_0/"}},
        // The subcooling against CV(11) times Tbub - Ti (counter-current) or Tbub - To (co-current).
        {"subcooling above its limit",
         [](CondenserInputs& i) { i.Ti = 28.5, i.To = 30, i.subcooling = 3.8; },
         {500000, "W5022_3.8_3.75_0/"},
         {500000, "W5029_3.8_3.75_0/"}},
        {"subcooling at its limit",
         [](CondenserInputs& i) { i.Ti = 28, i.To = 30, i.subcooling = 4; },
         {-1, kEarlier},
         {-1, kEarlier}},
        {"co-current subcooling limit from the outlet",
         [](CondenserInputs& i) { i.counterCurrent = false, i.To = 30.5, i.Ti = 20, i.subcooling = 3; },
         {500000, "W5022_3_2.75_0/"},
         {500000, "W5029_3_2.75_0/"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CondenserInputs in;
        c.change(in);
        for (bool final : {false, true}) {
            const Outcome o = RunCondenserCheck(final, in);
            const Outcome& expected = final ? c.after : c.before;
            EXPECT_EQ(o.lngErr, expected.lngErr == -1 ? 0 : expected.lngErr) << (final ? "after" : "before");
            EXPECT_EQ(o.list, expected.list) << (final ? "after" : "before");
        }
    }
}

// The dew temperature against the model's design-pressure dew temperature: only above it does
// the model block, the list restarted with the one item.
TEST(CheckDewAtDesignPressure, BlocksAboveTheModelsLimitOnly) {
    const struct {
        double Tdew;
        Outcome expected;
    } cases[] = {
        {40, {0, kEarlier}},
        {53.46, {0, kEarlier}},   // at the limit
        {53.464, {0, kEarlier}},  // shown as the limit
        {53.466, {500000, "W5030_53.466_53.46_1/"}},
        {53.47, {500000, "W5030_53.47_53.46_1/"}},
        {63.2, {500000, "W5030_63.2_53.46_1/"}},
    };
    for (const auto& c : cases) {
        Outcome o{0, kEarlier};
        folquin::CheckDewAtDesignPressure(c.Tdew, 53.46, o.lngErr, o.list);
        EXPECT_EQ(o.lngErr, c.expected.lngErr) << c.Tdew;
        EXPECT_EQ(o.list, c.expected.list) << c.Tdew;
    }
}

// The approach warning is appended to the list of the earlier checks.
TEST(CheckTemperatureApproach, AppendsAboveTheMargin) {
    struct Case {
        double Ta, Tc, margin;
        std::string expected;
    };
    const Case cases[] = {{35, 37, 2, kEarlier}, {35, 37.01, 2, kEarlier + "W0830_37.01_37.00_1/"}};
    for (const auto& c : cases) {
        std::string list = kEarlier;
        folquin::CheckTemperatureApproach(c.Ta, c.Tc, c.margin, list);
        EXPECT_EQ(list, c.expected);
    }
    // After the subcooling warning both stand.
    int32_t lngErr = 0;  // as the rating leaves it
    std::string list;
    CondenserInputs in;
    in.subcooling = 2;
    folquin::CheckCondenserData(in.Ti, in.To, in.Tdew, in.Tbub, in.subcooling, in.superheat, in.lowest,
                                in.highest, CheckValues(), true, lngErr, list);
    folquin::CheckTemperatureApproach(35, 38, 2, list);
    EXPECT_EQ(lngErr, 0);
    EXPECT_EQ(list, "W0070_2_1_0/W0830_38_37.00_1/");
}

TEST(CheckDesupInputData, EveryTestInItsOrder) {
    struct Inputs {
        double Ti = 30, To = 40, flow = 0.002, Tdew = 40, Pin = 1.0e6, TgasIn = 90, TgasOut = 50, m = 0.5,
               capacity = 20000;
    };
    struct Case {
        const char* what;
        void (*change)(Inputs&);
        std::string expected;
    };
    const Case cases[] = {
        {"sound", [](Inputs&) {}, ""},
        {"secondary fluid not warmed", [](Inputs& i) { i.To = 30; }, "W5008_30_30_1/"},
        {"no secondary flow", [](Inputs& i) { i.flow = 0; }, "W5601_0.0E+00_-1E+35_24/"},
        {"no capacity", [](Inputs& i) { i.capacity = 0; }, "W5602_0_-1E+35_41/"},
        {"pressure above the check value", [](Inputs& i) { i.Pin = 2.6e6; }, "W5606_2600000_2500000.00_17/"},
        {"pressure at the check value", [](Inputs& i) { i.Pin = 2.5e6; }, ""},
        {"gas inlet above the check value", [](Inputs& i) { i.TgasIn = 121; }, "W5021_121_120.00_1/"},
        {"gas not cooled", [](Inputs& i) { i.TgasOut = 90; }, "W5603_90_90_1/"},
        {"gas outlet below the dew point", [](Inputs& i) { i.TgasOut = 39.5; }, "W5607_39.5_40_1/"},
        {"no refrigerant flow", [](Inputs& i) { i.m = -0.1; }, "W5604_-1.0E-01_-1E+35_6/"},
        {"approach below the check value", [](Inputs& i) { i.To = 48.5; }, "W5605_1.5_2.00_0/"},
        {"approach exactly at the check value", [](Inputs& i) { i.To = 48; }, ""},
        // At their equalities as the module meets them: a value a few last bits or a third of the
        // shown step off its limit passes, the next value shown apart blocks.  The pressure is
        // compared as 32-bit floats, whose step at 2.5E6 Pa is 0.25 Pa.
        {"pressure 0.1 Pa above", [](Inputs& i) { i.Pin = 2500000.1; }, ""},
        {"pressure a float step above", [](Inputs& i) { i.Pin = 2500000.25; },
         "W5606_2500000.2_2500000.00_17/"},
        {"gas inlet 120.004", [](Inputs& i) { i.TgasIn = 120.004; }, ""},
        {"gas inlet 120.006", [](Inputs& i) { i.TgasIn = 120.006; }, "W5021_120.006_120.00_1/"},
        // The gas outlet blocks at and below the dew, however close: the library has no vapour there.
        {"gas outlet 0.001 above the dew", [](Inputs& i) { i.Tdew = 49.999; }, ""},
        {"gas outlet at the dew", [](Inputs& i) { i.Tdew = 50; }, "W5607_50_50_1/"},
        {"gas outlet 0.004 below the dew", [](Inputs& i) { i.Tdew = 50.004; }, "W5607_50_50.004_1/"},
        {"gas outlet 0.006 below the dew", [](Inputs& i) { i.Tdew = 50.006; }, "W5607_50_50.006_1/"},
        // A secondary fluid not warmed and a gas not cooled block however close the two ends: the
        // flows of the capacity divide by their difference.
        {"secondary fluid 0.001 K cooled", [](Inputs& i) { i.To = 29.999; }, "W5008_29.999_30_1/"},
        {"gas 0.004 K warmed", [](Inputs& i) { i.TgasOut = 90.004; }, "W5603_90_90.004_1/"},
        {"approach 1.996", [](Inputs& i) { i.To = 48.004; }, ""},
        {"approach 1.994", [](Inputs& i) { i.To = 48.006; }, "W5605_1.994_2.00_0/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Inputs i;
        c.change(i);
        int32_t lngErr = 0;  // as the rating leaves it
        std::string list = kEarlier;
        folquin::CheckDesupInputData(i.Ti, i.To, i.flow, i.Tdew, i.Pin, i.TgasIn, i.TgasOut, i.m, i.capacity,
                                     CheckValues(), lngErr, list);
        EXPECT_EQ(lngErr, c.expected.empty() ? 0 : 500000);
        EXPECT_EQ(list, c.expected.empty() ? kEarlier : c.expected);
    }
}

// Every limit the windows also test, hit at its equality as the module meets it: a value a few last
// bits or a third of the shown step off its limit passes, as the window lets it pass, and the next
// value shown apart blocks with an item whose two values differ.  The condenser tests run before
// and after the iterations (W5015/W5804 and W5016/W5805 the window, W5022/W5029 the subcooling).
TEST(CheckCondenserData, ValuesShownEqualToTheirLimitsPass) {
    struct Case {
        const char* what;
        void (*change)(CondenserInputs&);
        std::string before, after;  // the item; empty: passes
    };
    const Case cases[] = {
        {"dew 0.004 below the window", [](CondenserInputs& i) { i.Tdew = 19.996, i.Ti = 10, i.To = 15; }, "",
         ""},
        {"dew 0.006 below the window", [](CondenserInputs& i) { i.Tdew = 19.994, i.Ti = 10, i.To = 15; },
         "W5015_19.994_20.00_1/", "W5804_19.994_20.00_1/"},
        {"dew 0.004 above the window", [](CondenserInputs& i) { i.Tdew = 60.004; }, "", ""},
        {"dew 0.006 above the window", [](CondenserInputs& i) { i.Tdew = 60.006; }, "W5016_60.006_60.00_1/",
         "W5805_60.006_60.00_1/"},
        {"vapour inlet 120.004", [](CondenserInputs& i) { i.superheat = 80.004; }, "", ""},
        {"vapour inlet 120.006", [](CondenserInputs& i) { i.superheat = 80.006; }, "W5021_120.006_120.00_1/",
         "W5021_120.006_120.00_1/"},
        // a subcooling of 1 a float step low, as a product of floats may leave it
        {"subcooling 1 a float step below", [](CondenserInputs& i) { i.subcooling = 0.99999994; },
         "W0070_0.99999994_1_0/", ""},
        {"subcooling 0.994", [](CondenserInputs& i) { i.subcooling = 0.994; }, "W5009_0.994_1_0/",
         "W5009_0.994_1_0/"},
        // the catalogue range 3 to 5 K, as the item writes the subcooling
        {"subcooling 2.999", [](CondenserInputs& i) { i.subcooling = 2.999; }, "", ""},
        {"subcooling 2.996", [](CondenserInputs& i) { i.subcooling = 2.996; }, "", ""},
        {"subcooling 2.994", [](CondenserInputs& i) { i.subcooling = 2.994; }, "W0070_2.994_1_0/", ""},
        {"subcooling 5.004", [](CondenserInputs& i) { i.subcooling = 5.004; }, "", ""},
        {"subcooling 5.006", [](CondenserInputs& i) { i.subcooling = 5.006; }, "W0070_5.006_1_0/", ""},
        {"counter-current approach 0.496", [](CondenserInputs& i) { i.To = 39.504; }, "", ""},
        {"counter-current approach 0.494", [](CondenserInputs& i) { i.To = 39.506; }, "W5011_0.494_0.50_0/",
         "W5011_0.494_0.50_0/"},
        // co-current: Tbub 36 - subcooling 4 - To
        // past the approach, the subcooling limit 0.5 x (36 - 31.504) = 2.248 blocks
        {"co-current approach 0.496", [](CondenserInputs& i) { i.counterCurrent = false, i.To = 31.504; },
         "W5022_4_2.25_0/", "W5029_4_2.25_0/"},
        {"co-current approach 0.494", [](CondenserInputs& i) { i.counterCurrent = false, i.To = 31.506; },
         "W5012_0.494_0.50_0/", "W5012_0.494_0.50_0/"},
        // 0.5 x (Tbub - Ti): a bubble temperature a hair below the dew of a pure fluid, 36 - 1E-6
        {"subcooling at a limit a hair lower",
         [](CondenserInputs& i) { i.Tbub = 36 - 1e-6, i.Ti = 28, i.To = 30; }, "", ""},
        {"subcooling 0.006 above its limit", [](CondenserInputs& i) { i.Ti = 28.012, i.To = 30; },
         "W5022_4_3.99_0/", "W5029_4_3.99_0/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CondenserInputs in;
        c.change(in);
        for (bool final : {false, true}) {
            const Outcome o = RunCondenserCheck(final, in);
            const std::string& item = final ? c.after : c.before;
            const bool blocks = item.rfind("W5", 0) == 0;
            EXPECT_EQ(o.lngErr, blocks ? 500000 : 0) << (final ? "after" : "before");
            EXPECT_EQ(o.list, blocks ? item : kEarlier + item) << (final ? "after" : "before");
        }
    }
}

TEST(CheckFoulingFactor, Bounds) {
    struct Case {
        double factor, minimum, maximum;
        int32_t lngErr;
        std::string expected;
    };
    const Case cases[] = {
        {0.00005, 0.00004, 0.0002, 0, kEarlier},
        {0.997 * 0.0001, 0.0001, 0.0002, 0, kEarlier},  // exactly 0.997 times the minimum passes
        {0.00009, 0.0001, 0.0002, 0, kEarlier + "W0017_9.0E-05_1.0E-04_22/"},
        {0.00009, 0.0001, 0.00005, 0, kEarlier + "W0017_9.0E-05_1.0E-04_22/"},  // and ends the check
        {-0.00001, 0.0001, 0.0002, 500000, "W5017_-1.0E-05_1.0E-04_22/"},
        {0.00025, 0.0001, 0.0002, 500000, "W5018_2.5E-04_2.0E-04_22/"},
        // 2.00004E-04 is written 2.0E-04, as the maximum: at the maximum, it passes; 2.001E-04 is
        // written apart from it and blocks
        {0.000200004, 0.0001, 0.0002, 0, kEarlier},
        {0.0002001, 0.0001, 0.0002, 500000, "W5018_2.001E-04_2.0E-04_22/"},
    };
    for (const auto& c : cases) {
        int32_t lngErr = -1;
        std::string list = kEarlier;
        folquin::CheckFoulingFactor(c.factor, c.minimum, c.maximum, lngErr, list);
        EXPECT_EQ(lngErr == -1 ? 0 : lngErr, c.lngErr) << c.factor;
        EXPECT_EQ(list, c.expected) << c.factor;
    }
}

// The tubes the subcooling zone needs against the 20 tubes of the lowest rows, both written to a
// tenth: a need up to the rows passes; any need beyond them blocks, however close (the level stands
// in the rows only), and the item tells the two apart where a tenth writes them alike.
TEST(BlockFloodedBeyondRows, ANeedBeyondTheRowsBlocksHoweverClose) {
    struct Case {
        double needed;
        std::string item;  // empty: passes
    };
    const Case cases[] = {
        {19.97, ""},
        {20, ""},
        {20.04, "W5014_20.04_20.00_18/"},
        {20.06, "W5014_20.1_20.0_18/"},
        {35, "W5014_35.0_20.0_18/"},
    };
    for (const Case& c : cases) {
        int32_t lngErr = -1;
        std::string list = kEarlier;
        EXPECT_EQ(folquin::BlockFloodedBeyondRows(c.needed, 20, lngErr, list), !c.item.empty()) << c.needed;
        EXPECT_EQ(lngErr, c.item.empty() ? -1 : 500000) << c.needed;
        EXPECT_EQ(list, c.item.empty() ? kEarlier : c.item) << c.needed;
    }
}

TEST(CheckTubeCount, WholeTubes) {
    // A shell of 0.3 m with pitches 0.02 x 0.0173: 204.3 tubes fit.
    const double fits = 0.3 * 0.3 * kPi / 4 / (0.0173 * 0.02);
    ASSERT_EQ(std::floor(fits), 204);
    struct Case {
        double tubes;
        std::string expected;
    };
    for (const Case& c : {Case{204, kEarlier}, Case{204.9, kEarlier}, Case{205, "W5013_205_204_18/"}}) {
        folquin::tShell shell;
        shell.DINT = 0.3;
        shell.HPitch = 0.02;
        shell.VPitch = 0.0173;
        shell.NTUBES = c.tubes;
        int32_t lngErr = -1;
        std::string list = kEarlier;
        folquin::CheckTubeCount(shell, lngErr, list);
        EXPECT_EQ(list, c.expected) << c.tubes;
        EXPECT_EQ(lngErr, c.expected == kEarlier ? -1 : 500000) << c.tubes;  // the check leaves a pass alone
    }
}

TEST(CheckTubeReynolds, GivenAndLibraryProperties) {
    // 0.002 m3/s of water (998, 0.8 mPa s) in 50 tubes of 16 mm, 2 passes.
    const double V = 0.002, Nt = 50, Np = 2, d = 0.016;
    const double Re = 998 * V / (d * d * kPi / 4 * Nt / Np) * d / 0.0008;
    struct Case {
        double rho, mu, minimum;
        std::string expected;
    };
    const Case cases[] = {
        {998, 0.0008, Re * 0.999, kEarlier},
        {998, 0.0008, 10000, "W5020_" + Fixed1(Re) + "_10000.0_18/"},
        {-1e35, 0, 10000, "W5020_" + Fixed1(Re) + "_10000.0_18/"},
    };
    ASSERT_LT(Re, 10000);
    ASSERT_GT(Re, 1000);
    folquin::gCalc = std::make_shared<meridel::test::RecordingCalculator>([](const auto& q, int) {
        EXPECT_EQ(q.T, 25.0f);
        EXPECT_EQ(q.iSide, 2);
        return q.property == 2 ? 998.0 : 0.8;
    });
    for (const auto& c : cases) {
        int32_t lngErr = -1;
        std::string list = kEarlier;
        folquin::CheckTubeReynolds(V, Nt, Np, d, 25, c.rho, c.mu, c.minimum, lngErr, list);
        EXPECT_EQ(list, c.expected);
    }
    folquin::gCalc.reset();
}

// Velocities of 0.01 m3/s in 16 mm tubes: 120 tubes in 2 passes of 70 and 50.
struct VelocityCase {
    const char* what;
    double lowBlock, lowWarn, highWarn, highBlock;
    int32_t lngErr;
    std::string expected;
    char result;  // 'l' the widest pass's velocity, 'h' the narrowest's, 'm' the shown velocity
};

TEST(CheckTubeVelocity, EveryRowIsTested) {
    const double V = 0.01, d = 0.016, A = d * d * kPi / 4;
    const folquin::PassCounts counts{70, 50, 0, 0};
    const double vmin = V / (A * 70), vmax = V / (A * 50);  // 0.711 and 0.995 m/s
    ASSERT_NEAR(vmin, 0.7105, 1e-4);
    ASSERT_NEAR(vmax, 0.9947, 1e-4);
    // The items restate the velocities as the module holds them: their Singles' own digits.
    const std::string low = basic::SingleTextReadBack(static_cast<float>(vmin));
    const std::string high = basic::SingleTextReadBack(static_cast<float>(vmax));
    const VelocityCase cases[] = {
        {"within every limit", 0.3, 0.5, 2.0, 3.0, 0, kEarlier, 'm'},
        {"slow: blocks", 0.8, 0.9, 2.0, 3.0, 500000, "W5023_" + low + "_0.80_16/", 'l'},
        {"slow: warns", 0.3, 0.8, 2.0, 3.0, 0, kEarlier + "W0037_" + low + "_0.80_16/", 'l'},
        // A warning of the widest pass never hides a blocking velocity of the narrowest.
        {"slow warning and fast block", 0.3, 0.8, 0.85, 0.9, 500000, "W5019_" + high + "_0.90_16/", 'h'},
        {"fast: warns", 0.3, 0.5, 0.9, 3.0, 0, kEarlier + "W0038_" + high + "_0.90_16/", 'h'},
        {"both warnings: the first row's velocity", 0.3, 0.8, 0.9, 3.0, 0,
         kEarlier + "W0037_" + low + "_0.80_16/W0038_" + high + "_0.90_16/", 'l'},
    };
    // The shown velocity: the straight line through (nmax vlo, vlo) and (nmin vhi, vhi) at the mean
    // velocity times the mean tubes per pass.
    const double u = V / (A * 60);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int32_t lngErr = -1;
        std::string list = kEarlier;
        const double v = folquin::CheckTubeVelocity(V, 120, counts, 2, d, c.lowBlock, c.lowWarn, c.highWarn,
                                                    c.highBlock, lngErr, list);
        EXPECT_EQ(lngErr == -1 ? 0 : lngErr, c.lngErr);
        EXPECT_EQ(list, c.expected);
        const double shown = c.lowWarn + (u * 60 - 70 * c.lowWarn) * (c.highWarn - c.lowWarn) /
                                             (50 * c.highWarn - 70 * c.lowWarn);
        EXPECT_NEAR(v, c.result == 'l' ? vmin : c.result == 'h' ? vmax : shown, 1e-12);
    }
    // One pass: the tube count is both the narrowest and the widest pass, the mean velocity shown.
    int32_t lngErr = -1;
    std::string list;
    EXPECT_NEAR(folquin::CheckTubeVelocity(V, 120, counts, 1, d, 0.01, 0.02, 5, 6, lngErr, list),
                V / (A * 120), 1e-12);
    EXPECT_EQ(list, "");
}

// The slow-pass warning judged as it writes the widest pass's velocity, 0.7105 m/s written 0.71:
// a warning velocity written 0.71 too passes, one written 0.72 warns.
TEST(CheckTubeVelocity, ASlowPassWrittenAtTheWarningVelocityPasses) {
    const double V = 0.01, d = 0.016;
    const folquin::PassCounts counts{70, 50, 0, 0};
    const double widest = V / (d * d * kPi / 4 * 70);
    ASSERT_NEAR(widest, 0.7105, 1e-4);
    const std::string written = basic::SingleTextReadBack(static_cast<float>(widest));
    const std::pair<double, std::string> cases[] = {
        {0.7106, kEarlier},  // above the velocity on the numbers
        {0.714, kEarlier},
        {0.7149, kEarlier},
        {0.716, kEarlier + "W0037_" + written + "_0.72_16/"},
        {0.8, kEarlier + "W0037_" + written + "_0.80_16/"},
    };
    for (const auto& [lowWarn, expected] : cases) {
        int32_t lngErr = -1;
        std::string list = kEarlier;
        folquin::CheckTubeVelocity(V, 120, counts, 2, d, 0.3, lowWarn, 2.0, 3.0, lngErr, list);
        EXPECT_EQ(lngErr, -1) << lowWarn;
        EXPECT_EQ(list, expected) << lowWarn;
    }
}

TEST(CheckNozzleVelocity, AppendsAboveTheLimit) {
    const double V = 0.01, D = 0.08, v = V / (D * D * kPi / 4);  // 1.99 m/s
    for (const auto& [limit, expected] : std::vector<std::pair<double, std::string>>{
             {v, kEarlier},
             {1.5, kEarlier + "W0804_" + basic::SingleTextReadBack(static_cast<float>(v)) + "_1.50_16/"}}) {
        std::string list = kEarlier;
        folquin::CheckNozzleVelocity(V, D, limit, list);
        EXPECT_EQ(list, expected);
    }
}

TEST(CheckMaxFlow, GivenOrDerivedMaximum) {
    const double d = 0.016, A = d * d * kPi / 4, Dn = 0.08, An = Dn * Dn * kPi / 4;
    struct Case {
        const char* what;
        double flow, given;
        folquin::PassCounts counts;
        double passes, expectedMax;
    };
    const Case cases[] = {
        {"given maximum", 0.01, 0.02, {70, 50, 0, 0}, 2, 0.02},
        {"narrowest pass of 50", 0.01, -1, {70, 50, 0, 0}, 2, A * 50 * 2.5},
        {"no counts: the mean pass", 0.01, -1, {0, 0, 0, 0}, 2, A * 60 * 2.5},  // c1 = 0 is missing
        {"one pass", 0.01, -1, {70, 50, 0, 0}, 1, A * 120 * 2.5},
        {"the nozzle is narrower", 0.01, -1, {0, 0, 0, 0}, 1, std::min(A * 120 * 2.5, An * 1.0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (double flow : {c.expectedMax * 0.999, c.expectedMax * 1.001}) {
            double maxFlow = -7;
            int32_t lngErr = -1;
            std::string list = kEarlier;
            const double nozzleLimit = std::string(c.what) == "the nozzle is narrower" ? 1.0 : 100.0;
            folquin::CheckMaxFlow(flow, c.given, maxFlow, 2.5, nozzleLimit, 120, c.counts, c.passes, d, Dn,
                                  lngErr, list);
            EXPECT_NEAR(maxFlow, c.expectedMax, 1e-15);
            if (flow < c.expectedMax) {
                EXPECT_EQ(list, kEarlier);
            } else {
                EXPECT_EQ(lngErr, 500000);
                EXPECT_EQ(list.substr(0, 6), "W5549_");
                EXPECT_EQ(list.substr(list.size() - 4), "_40/");
            }
        }
    }
}

// A flow above the maximum by less than the program can show in m³/h (228.3 m³/h against a maximum
// of 228.3 m³/h, one bit of a Single above it) is at the maximum and passes; a millionth above it
// (228.3002 m³/h) blocks.
TEST(CheckMaxFlow, AFlowAtTheMaximumAsShownPasses) {
    const double maximum = 228.3 / 3600;
    const double aBitAbove = std::nextafter(static_cast<float>(maximum), 1.0f);
    const double aMillionthAbove = 228.3002 / 3600;
    for (const auto& [flow, blocks] :
         std::vector<std::pair<double, bool>>{{aBitAbove, false}, {aMillionthAbove, true}}) {
        double maxFlow = 0;
        int32_t lngErr = 0;
        std::string list = kEarlier;
        folquin::CheckMaxFlow(flow, maximum, maxFlow, 2.5, 100, 120, {70, 50, 0, 0}, 2, 0.016, 0.08, lngErr,
                              list);
        EXPECT_EQ(lngErr, blocks ? 500000 : 0) << flow;
        EXPECT_EQ(list.substr(0, 6) == "W5549_", blocks) << list;
    }
}

TEST(CheckBrineFreezing, UserAndLibraryFreezingPoints) {
    folquin::gCalc = std::make_shared<meridel::test::RecordingCalculator>([](const auto& q, int) {
        EXPECT_EQ(q.property, 20);
        EXPECT_EQ(q.T, 0.0f);
        EXPECT_EQ(q.iSide, 2);
        return -12.5;
    });
    struct Case {
        double T;
        int32_t code;
        double userPoint;
        int16_t enabled;
        int32_t lngErr;
        std::string expected;
    };
    const Case cases[] = {
        {-12.5, 14, 0, 1, 500000, "W5835_-12.5_-12.50_1/"},
        {-12, 14, 0, 1, 0, kEarlier + "W0835_-12_-11.50_1/"},  // 0.5 K above: the point + 1 shown
        {-11.5, 14, 0, 1, 0, kEarlier},
        {-13, 14, 0, 0, 0, kEarlier},  // switched off
        {-3, 9999, -2.5, 1, 500000, "W5835_-3_-2.50_1/"},
        {-300, 9999, -280, 1, 0, kEarlier},  // no freezing point
    };
    for (const auto& c : cases) {
        int32_t lngErr = 0;
        std::string list = kEarlier;
        folquin::CheckBrineFreezing(c.T, c.code, c.userPoint, c.enabled, lngErr, list);
        EXPECT_EQ(lngErr, c.lngErr) << c.T;
        EXPECT_EQ(list, c.expected) << c.T;
    }
    folquin::gCalc.reset();
}

// A shell-side drop's outlet pressure below the lowest pressure of R1233zd(E)'s saturation table
// (603.451231 Pa at -70 C by its table): a stand-in library holds the dew temperature at any
// pressure it is asked, a Single, from that lowest pressure up and refuses it below.  The outlet is
// judged as the library takes it: one below the table's lowest by less than half a Single step is
// the Single the library holds, and passes; one below it by more than half a step is the Single
// below, and blocks with W5031, both pressures written.
TEST(BlockOutletBelowSaturationTable, TheOutletJudgedAsTheSingleTheLibraryTakes) {
    const fluid_tables::Refrigerant fluid(5127, "R1233zd(E)");
    const double lowest = fluid.sat.rows().front()[fluid.sat.column("p_dew")];
    ASSERT_EQ(lowest, 603.451231);
    // The lowest Single the library holds, and the step of the Singles there.
    float held = static_cast<float>(lowest);
    if (held < lowest) held = std::nextafter(held, std::numeric_limits<float>::max());
    const double step = double{held} - double{std::nextafter(held, 0.0f)};
    folquin::gCalc = std::make_shared<meridel::test::RecordingCalculator>([&](const auto& q, int) {
        EXPECT_EQ(q.property, 1);
        EXPECT_EQ(q.X, 1.0f);
        if (q.P < lowest) throw basic::RunError(fluxen::errc::InvalidProperty, "below the table");
        return 20.0;
    });
    const struct {
        const char* what;
        double Pout;
        bool blocks;
    } cases[] = {
        {"at the table's lowest", lowest, false},
        {"below it by a quarter of a Single step", lowest - 0.25 * step, false},
        {"below it by 0.45 of a step, short of the Single below", double{held} - 0.45 * step, false},
        {"below it by three quarters of a step", lowest - 0.75 * step, true},
        {"far below it", 500, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The case lies below the table's lowest pressure, except the first, which is at it.
        EXPECT_LE(c.Pout, lowest);
        int32_t lngErr = 0;
        std::string sErrMsg = kEarlier;
        folquin::BlockOutletBelowSaturationTable(1.0e5, c.Pout, lngErr, sErrMsg);
        if (!c.blocks) {
            EXPECT_EQ(lngErr, 0);
            EXPECT_EQ(sErrMsg, kEarlier);
            continue;
        }
        EXPECT_EQ(lngErr, 500000);
        ASSERT_EQ(sErrMsg.rfind("W5031_", 0), 0u) << sErrMsg;
        // The outlet as the library took it and the lowest Single it holds, to the pascal and
        // told apart where they read alike.
        const std::size_t second = sErrMsg.find('_', 6), third = sErrMsg.find('_', second + 1);
        const double out = std::stod(sErrMsg.substr(6, second - 6));
        const double low = std::stod(sErrMsg.substr(second + 1, third - second - 1));
        EXPECT_LT(out, low) << sErrMsg;
        EXPECT_NEAR(low, lowest, 0.5) << sErrMsg;
        EXPECT_NEAR(out, c.Pout, 0.5) << sErrMsg;
        EXPECT_EQ(sErrMsg.substr(third), "_17/") << sErrMsg;
    }
    folquin::gCalc.reset();
}

}  // namespace

// A dew search ended where the fluids would cross misses the capacity by its last deviation: W0043
// names the miss in size (a deviation of either sign) beside the tolerance, only when the miss is
// larger than the tolerance and only after a crossing.
TEST(WarnMissAtCrossing, TheMissInSizeBeyondTheTolerance) {
    const struct {
        bool crossed;
        double deviation, tolerance;
        const char* item;  // the item appended after the earlier one, "" none
    } cases[] = {
        {true, -0.5, 0.3, "W0043_0.50_0.30_18/"},
        {true, 0.5, 0.3, "W0043_0.50_0.30_18/"},
        {true, -12.345, 0.3, "W0043_12.35_0.30_18/"},
        {true, 0.3, 0.3, ""},
        {true, -0.29, 0.3, ""},
        {false, -0.5, 0.3, ""},
        {false, 7.0, 0.3, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.crossed << " " << c.deviation);
        std::string sErrMsg = kEarlier;
        folquin::WarnMissAtCrossing(c.crossed, c.deviation, c.tolerance, sErrMsg);
        EXPECT_EQ(sErrMsg, kEarlier + c.item);
    }
}
