// Velocity, pressure-drop, tube-count and fouling checks of the ratings' results.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "basic/format.h"
#include "basic/number_text.h"
#include "result_checks.h"

namespace {

using namespace meridel;

const std::string kEarlier = "W0032_1_2_18/";

// The status pair a check leaves.
struct Outcome {
    int32_t lngErr;
    std::string sErrMsg;
    bool operator==(const Outcome&) const = default;
};
void PrintTo(const Outcome& o, std::ostream* os) {
    *os << o.lngErr << " \"" << o.sErrMsg << '"';
}

TEST(CheckRefrigerantVelocity, ThirdExcursionBlocks) {
    // 0.5 kg/s through 40 tubes in 2 passes of 12 / 14 mm: G = 0.5 / 20 / (0.013^2 pi/4).
    const double g = 0.5 / 20 / (0.013 * 0.013 * 3.1415926 / 4);
    auto velocity = [&](double density) { return g / density; };
    struct Step {
        double density;
        int16_t counterAfter;
        Outcome outcome;
    };
    // Window 2 to 12 m/s; density 200 gives about 0.94 m/s (low), 10 about 18.8 (high), 20 about 9.4.
    const double low = 200, high = 10, inside = 20;
    ASSERT_LT(velocity(low), 2);
    ASSERT_GT(velocity(high), 12);
    // The items carry the velocity as the module holds it, a Single's own digits.
    const std::string lowText = basic::SingleTextReadBack(static_cast<float>(velocity(low)));
    const std::string highText = basic::SingleTextReadBack(static_cast<float>(velocity(high)));
    const Step steps[] = {
        {low, 1, {0, kEarlier}},
        {inside, 1, {0, kEarlier}},
        {high, 2, {0, kEarlier}},
        {inside, 2, {0, kEarlier}},  // inside the window: nothing, whatever the counter
        {low, 3, {500000, "W5574_" + lowText + "_2_16/"}},
        {high, 4, {500000, "W5575_" + highText + "_12_16/"}},
    };
    int16_t counter = 0;
    for (const auto& s : steps) {
        int32_t lngErr = 9;
        std::string sErrMsg = kEarlier;
        CheckRefrigerantVelocity(0.5, 40, 2, 0.012, 0.014, s.density, 2, 12, lngErr, sErrMsg, false, counter);
        EXPECT_EQ(counter, s.counterAfter);
        EXPECT_EQ(lngErr, s.outcome.lngErr);
        EXPECT_EQ(sErrMsg, s.outcome.sErrMsg);
    }

    // Preset to 3 at the design point, the first excursion blocks, with the other code pair.
    counter = 3;
    int32_t lngErr = 0;
    std::string sErrMsg = kEarlier;
    CheckRefrigerantVelocity(0.5, 40, 2, 0.012, 0.014, low, 2, 12, lngErr, sErrMsg, true, counter);
    EXPECT_EQ(lngErr, 500000);
    EXPECT_EQ(sErrMsg, "W5534_" + lowText + "_2_16/");

    // A zero density is a division by zero, reported under the check's name.
    CheckRefrigerantVelocity(0.5, 40, 2, 0.012, 0.014, 0, 2, 12, lngErr, sErrMsg, true, counter);
    EXPECT_EQ(lngErr, 11);
    EXPECT_EQ(sErrMsg, "Division by zero\r\nCheckRefrigerantVelocity");
}

// A velocity is judged as the items write it, with two decimals against the limits 2 and 12 m/s
// as the check values give them: 1.996 and 12.004 are written 2.00 and 12.00, at the limits, and
// block nothing even where the counter stands at 3 (the iteration still counts them, on the
// numbers); 1.994 (1.99) and 12.006 (12.01) block.
TEST(CheckRefrigerantVelocity, AVelocityWrittenAsItsLimitIsAtIt) {
    const double g = 0.5 / 20 / (0.013 * 0.013 * 3.1415926 / 4);
    struct Case {
        double v;
        int16_t counterAfter;
        Outcome outcome;
    };
    const Case cases[] = {
        {1.996, 4, {0, kEarlier}},
        {12.004, 4, {0, kEarlier}},
        {1.994, 4, {500000, "W5534_1.994_2_16/"}},
        {12.006, 4, {500000, "W5535_12.006_12_16/"}},
    };
    for (const auto& c : cases) {
        int16_t counter = 3;
        int32_t lngErr = 9;
        std::string sErrMsg = kEarlier;
        CheckRefrigerantVelocity(0.5, 40, 2, 0.012, 0.014, g / c.v, 2, 12, lngErr, sErrMsg, true, counter);
        EXPECT_EQ(counter, c.counterAfter) << c.v;
        EXPECT_EQ(lngErr, c.outcome.lngErr) << c.v;
        EXPECT_EQ(sErrMsg, c.outcome.sErrMsg) << c.v;
    }
}

TEST(CheckRefrigerantMassVelocity, AmmoniaNeverWarns) {
    struct Case {
        double g, minimum;
        int32_t code;
        std::string expected;
    };
    const Case cases[] = {
        {42.25, 50, 81, kEarlier + "W0555_42.25_50.0_39/"},
        {50, 50, 81, kEarlier},  // at the limit
        {10, 50, 48, kEarlier},  // ammonia
    };
    for (const auto& c : cases) {
        int32_t lngErr = 3;
        std::string sErrMsg = kEarlier;
        CheckRefrigerantMassVelocity(c.g, c.minimum, c.code, lngErr, sErrMsg);
        EXPECT_EQ(lngErr, 0);
        EXPECT_EQ(sErrMsg, c.expected) << c.g << " " << c.code;
    }
}

TEST(VelocityWindows, FloodTubeAndShellCrossFlow) {
    struct Case {
        double v;
        Outcome flood;  // window 0.3 / 0.8 / 2.5 / 3.5
        Outcome cross;  // fixed window 0 / 0.4 / 1.6 / 999
    };
    const Case cases[] = {
        {-0.1, {500000, "W5720_-0.1_0.30_16/"}, {500000, "W5720_-0.1_0.00_16/"}},
        {0.2, {500000, "W5720_0.2_0.30_16/"}, {0, kEarlier + "W0037_0.2_0.40_16/"}},
        {0.3, {0, kEarlier + "W0037_0.3_0.80_16/"}, {0, kEarlier + "W0037_0.3_0.40_16/"}},
        {0.4, {0, kEarlier + "W0037_0.4_0.80_16/"}, {0, kEarlier}},  // limits pass
        {1.6, {0, kEarlier}, {0, kEarlier}},
        {1.61, {0, kEarlier}, {0, kEarlier + "W0038_1.61_1.60_16/"}},
        {3.0, {0, kEarlier + "W0038_3_2.50_16/"}, {0, kEarlier + "W0038_3_1.60_16/"}},
        {3.6, {500000, "W5019_3.6_3.50_16/"}, {0, kEarlier + "W0038_3.6_1.60_16/"}},
        {1000, {500000, "W5019_1000_3.50_16/"}, {500000, "W5019_1000_999.00_16/"}},
    };
    for (const auto& c : cases) {
        Outcome flood{0, kEarlier};
        CheckFloodTubeVelocityRange(0, c.v, 0.3, 0.8, 2.5, 3.5, flood.lngErr, flood.sErrMsg);
        EXPECT_EQ(flood.lngErr, c.flood.lngErr) << c.v;
        EXPECT_EQ(flood.sErrMsg, c.flood.sErrMsg) << c.v;
        Outcome cross{0, kEarlier};
        CheckShellCrossVelocity(c.v, cross.lngErr, cross.sErrMsg);
        EXPECT_EQ(cross.lngErr, c.cross.lngErr) << c.v;
        EXPECT_EQ(cross.sErrMsg, c.cross.sErrMsg) << c.v;
    }
}

TEST(NozzleVelocity, DefaultsAndLimits) {
    struct Case {
        double v, soft, hard;
        double softAfter, hardAfter;
        Outcome in, out;
    };
    const Case cases[] = {
        {1.85, 0, 0, 1.85, 999, {0, kEarlier}, {0, kEarlier}},
        {1.86,
         0,
         -1,
         1.85,
         999,
         {0, kEarlier + "W0820_1.86_1.85_16/"},
         {0, kEarlier + "W0821_1.86_1.85_16/"}},
        {1000, 0, 0, 1.85, 999, {500000, "W5820_1000_999.00_16/"}, {500000, "W5821_1000_999.00_16/"}},
        {2.5, 2, 3, 2, 3, {0, kEarlier + "W0820_2.5_2.00_16/"}, {0, kEarlier + "W0821_2.5_2.00_16/"}},
        {3.1, 2, 3, 2, 3, {500000, "W5820_3.1_3.00_16/"}, {500000, "W5821_3.1_3.00_16/"}},
    };
    for (const auto& c : cases) {
        for (bool inlet : {true, false}) {
            double soft = c.soft, hard = c.hard, notRead = 0;
            Outcome o{0, kEarlier};
            if (inlet)
                CheckNozzleInVelocity(c.v, o.lngErr, o.sErrMsg, notRead, notRead, soft, hard);
            else
                CheckNozzleOutVelocity(c.v, o.lngErr, o.sErrMsg, notRead, notRead, soft, hard);
            const Outcome& expected = inlet ? c.in : c.out;
            EXPECT_EQ(o, expected) << c.v;
            EXPECT_EQ(soft, c.softAfter);
            EXPECT_EQ(hard, c.hardAfter);
        }
    }
}

TEST(CheckVrefNominalConditions, AppendOrRestart) {
    struct Case {
        double v;
        bool warned;
        std::string appended, restarted;
    };
    const Case cases[] = {
        {1.234, true, kEarlier + "W0577_1.234_1.5_16/", "W0577_1.234_1.5_16/"},
        {1.5, false, kEarlier, kEarlier},
        {12, false, kEarlier, kEarlier},
        {12.5, true, kEarlier + "W0578_12.5_12_16/", "W0578_12.5_12_16/"},
        // judged as written with two decimals: 1.4951 (1.50) and 12.004 (12.00) are at the limits
        {1.4951, false, kEarlier, kEarlier},
        {1.494, true, kEarlier + "W0577_1.494_1.5_16/", "W0577_1.494_1.5_16/"},
        {12.004, false, kEarlier, kEarlier},
        {12.006, true, kEarlier + "W0578_12.006_12_16/", "W0578_12.006_12_16/"},
    };
    for (const auto& c : cases) {
        int32_t lngErr = 4;
        std::string sErrMsg = kEarlier;
        EXPECT_EQ(CheckVrefNominalConditions(c.v, 1.5, 12, lngErr, sErrMsg), c.warned);
        EXPECT_EQ(lngErr, 0);
        EXPECT_EQ(sErrMsg, c.appended);
        lngErr = 4;
        sErrMsg = kEarlier;
        EXPECT_EQ(CheckVrefNominalConditionsNEW(c.v, 1.5, 12, lngErr, sErrMsg), c.warned);
        EXPECT_EQ(lngErr, 0);  // the caller makes it blocking
        EXPECT_EQ(sErrMsg, c.restarted);
    }
}

TEST(CheckDpShell, Windows) {
    struct Case {
        double dp, t, passes;
        std::string expected;
    };
    const Case cases[] = {
        // below 0 degrees with one pass: 30000 to 75000 Pa
        {29999.94, -0.1, 1, kEarlier + "W0802_29999.94_30000.0_30/"},
        {30000, -0.1, 1, kEarlier},
        {75000, -0.1, 1, kEarlier},
        {75000.05, -0.1, 1, kEarlier + "W0825_75000.05_75000.0_30/"},
        // below 0 degrees with two passes: 15000 to 75000 Pa
        {20000, -0.1, 2, kEarlier},
        {14999, -0.1, 2, kEarlier + "W0802_14999_15000.0_30/"},
        // at 0 degrees and above: 15000 to 60000 Pa
        {20000, 0, 1, kEarlier},
        {60001, 0, 1, kEarlier + "W0825_60001_60000.0_30/"},
        {14999, 5, 1, kEarlier + "W0802_14999_15000.0_30/"},
    };
    for (const auto& c : cases) {
        int32_t lngErr = 2;
        std::string sErrMsg = kEarlier;
        CheckDpShell(c.dp, c.t, c.passes, lngErr, sErrMsg);
        EXPECT_EQ(lngErr, 0);
        EXPECT_EQ(sErrMsg, c.expected) << c.dp << " " << c.t << " " << c.passes;
    }
}

TEST(CheckTubeCount, IntegerPartsCompared) {
    // Ds 0.3 m, pitches 0.025 and 0.02165: Nmax = 0.09 x 0.78539815 / 0.000541250 = 130.6...
    const tShellPitch pitch{0.3, 0.025, 0.02165, 0.025};
    const double nMax = 0.3 * 0.3 * (3.1415926 / 4) / (0.025 * 0.02165);
    ASSERT_GT(nMax, 130);
    ASSERT_LT(nMax, 131);
    struct Case {
        double count;
        Outcome outcome;
    };
    const Case cases[] = {
        {130, {0, kEarlier}},
        {130.9, {0, kEarlier}},  // integer part 130
        {131, {500000, "W5013_131_130_18/"}},
    };
    for (const auto& c : cases) {
        Outcome o{0, kEarlier};
        CheckTubeCount(c.count, pitch, o.lngErr, o.sErrMsg);
        EXPECT_EQ(o, c.outcome) << c.count;
    }
}

// The oil heater's fouling as a percentage, minimum 3.0 and maximum 20.0 %, judged as the items
// write it with one decimal: a value written equal to its limit is at it.
TEST(CheckFoulingFactor, PercentagesWrittenEqualToTheirLimitsAreAtThem) {
    struct Case {
        double f;
        Outcome outcome;
    };
    const Case cases[] = {
        {2.98, {0, kEarlier}},  // below 0.997 x 3.0 = 2.991, but written 3.0
        {2.94, {0, kEarlier + "W0017_2.9_3.0_25/"}},
        {2.992, {0, kEarlier}},
        {20.04, {0, kEarlier}},  // written 20.0
        {20.06, {500000, "W5518_20.1_20.0_25/"}},
        {20.2, {500000, "W5518_20.2_20.0_25/"}},
    };
    for (const auto& c : cases) {
        Outcome o{0, kEarlier};
        CheckFoulingFactor(c.f, 3.0, 20.0, o.lngErr, o.sErrMsg, true);
        EXPECT_EQ(o, c.outcome) << c.f;
    }
}

TEST(CheckFoulingFactor, Limits) {
    struct Case {
        double f;
        bool formatted;
        Outcome outcome;
    };
    // minimum 0.00005, maximum 0.0005
    const Case cases[] = {
        {-0.00001, false, {500000, "W5517_-1.0E-05_0_22/"}},
        {-0.1, true, {500000, "W5517_-0.1_0.0_25/"}},
        {0.00005 * 0.997, false, {0, kEarlier}},
        {0.0000498, false, {0, kEarlier + "W0017_4.98E-05_5.0E-05_22/"}},
        {0.0005, false, {0, kEarlier}},
        {0.00051, false, {500000, "W5518_5.1E-04_5.0E-04_22/"}},
        // a value written as its limit is at it: 5.00001E-04 written 5.0E-04 at the maximum, and
        // -0.01 and -0.04 written 0.0 at the lowest fouling 0 (and at the minimum, also 0.0)
        {0.000500001, false, {0, kEarlier}},
        {0.000501, false, {500000, "W5518_5.01E-04_5.0E-04_22/"}},
        {-0.01, true, {0, kEarlier}},
        {-0.04, true, {0, kEarlier}},
        {-0.06, true, {500000, "W5517_-0.1_0.0_25/"}},
    };
    for (const auto& c : cases) {
        Outcome o{0, kEarlier};
        CheckFoulingFactor(c.f, 0.00005, 0.0005, o.lngErr, o.sErrMsg, c.formatted);
        EXPECT_EQ(o, c.outcome) << c.f;
    }
}

}  // namespace
