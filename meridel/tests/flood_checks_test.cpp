// Limit checks of the flooded evaporator: each member against its soft and hard limit, the
// follow-up items and the approach check.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "flood_checks.h"

namespace {

using namespace meridel;

using Check = std::function<void(double, double, double, int32_t&, std::string&)>;

void NozzleIn(double v, double soft, double hard, int32_t& e, std::string& m) {
    CheckFloodNozzleInVelocity(v, {soft, hard}, e, m);
}
void NozzleOut(double v, double soft, double hard, int32_t& e, std::string& m) {
    CheckFloodNozzleOutVelocity(v, {soft, hard}, e, m);
}

const std::string kEarlier = "W0037_0.20_0.30_16/";

TEST(FloodLimitChecks, EachMemberAtAndBeyondItsLimits) {
    struct Member {
        const char* name;
        Check check;
        std::string warned;   // list after a value above the soft limit (1.5), 2 and kEarlier before
        std::string blocked;  // list after a value above the hard limit (2.5)
    };
    const Member members[] = {
        {"VelVert", CheckFloodVelVert, "W0702_2.5_1.50_16/W0712_-1E+35_-1E+35_18/",
         "W5704_3.25_2.50_16/W5718_-1E+35_-1E+35_18/"},
        {"VelHBSP", CheckFloodVelHBSP, "W0703_2.5_1.50_16/W0712_-1E+35_-1E+35_18/",
         "W5705_3.25_2.50_16/W5718_-1E+35_-1E+35_18/"},
        {"VelAve", CheckFloodVelAve, "W0709_2.5_1.50_16/W0712_-1E+35_-1E+35_18/",
         "W5711_3.25_2.50_16/W5718_-1E+35_-1E+35_18/"},
        {"Entrainment", CheckFloodEntrainment, "W0705_2.5_1.500_45/W0712_-1E+35_-1E+35_18/",
         "W5707_3.25_2.500_45/W5718_-1E+35_-1E+35_18/"},
        {"VelSH", CheckFloodVelSH, "W0706_2.5_1.50_16/W0712_-1E+35_-1E+35_18/",
         "W5708_3.25_2.50_16/W5718_-1E+35_-1E+35_18/"},
        {"VelHASP", CheckFloodVelHASP, "W0707_2.5_1.50_16/W0712_-1E+35_-1E+35_18/",
         "W5709_3.25_2.50_16/W5718_-1E+35_-1E+35_18/"},
        {"VelDH", CheckFloodVelDH, "W0708_2.5_1.50_16/", "W5710_3.25_2.50_16/W5719_-1E+35_-1E+35_18/"},
        {"NozzleIn", NozzleIn, "W0710_2.5_1.50_16/", "W5712_3.25_2.50_16/"},
        {"NozzleOut", NozzleOut, "W0711_2.5_1.50_16/", "W5713_3.25_2.50_16/"},
    };
    const double soft = 1.5, hard = 2.5;
    for (const Member& m : members) {
        SCOPED_TRACE(m.name);
        struct Step {
            double value;
            int32_t lngErr;
            std::string list;
        };
        const Step steps[] = {
            {1.5, 0, kEarlier},             // equal to the soft limit: nothing
            {2.5, 0, kEarlier + m.warned},  // equal to the hard limit: only the warning
            {3.25, 500000, m.blocked},      // beyond it: a new list, earlier items gone
        };
        for (const Step& s : steps) {
            int32_t lngErr = 0;
            std::string list = kEarlier;
            m.check(s.value, soft, hard, lngErr, list);
            EXPECT_EQ(lngErr, s.lngErr) << s.value;
            EXPECT_EQ(list, s.list) << s.value;
        }
    }
}

// A value is judged as its item writes it (two decimals, three for the entrainment): one written
// equal to its limit is at that limit.  At the hard limit it is still above the soft one (1.5)
// and warns; at the soft limit it passes.  One hundredth beyond the limit as written raises the
// item, its two texts apart.
TEST(FloodLimitChecks, ValuesWrittenEqualToALimitAreAtIt) {
    const double fewStepsAboveHard = std::nextafter(std::nextafter(std::nextafter(2.5, 3.0), 3.0), 3.0);
    struct Case {
        const char* name;
        Check check;
        double value;
        int32_t lngErr;
        std::string list;
    };
    const Case cases[] = {
        {"VelVert three steps above the hard limit", CheckFloodVelVert, fewStepsAboveHard, 0,
         kEarlier + "W0702_2.5_1.50_16/W0712_-1E+35_-1E+35_18/"},
        {"VelVert 2.504 written 2.50", CheckFloodVelVert, 2.504, 0,
         kEarlier + "W0702_2.504_1.50_16/W0712_-1E+35_-1E+35_18/"},
        {"VelVert 2.506 written 2.51", CheckFloodVelVert, 2.506, 500000,
         "W5704_2.506_2.50_16/W5718_-1E+35_-1E+35_18/"},
        {"NozzleOut 2.5049 written 2.50", NozzleOut, 2.5049, 0, kEarlier + "W0711_2.5049_1.50_16/"},
        {"VelAve 1.5049 written 1.50", CheckFloodVelAve, 1.5049, 0, kEarlier},
        {"VelAve 1.5051 written 1.51", CheckFloodVelAve, 1.5051, 0,
         kEarlier + "W0709_1.5051_1.50_16/W0712_-1E+35_-1E+35_18/"},
        {"Entrainment 1.5004 written 1.500", CheckFloodEntrainment, 1.5004, 0, kEarlier},
        {"Entrainment 1.5006 written 1.501", CheckFloodEntrainment, 1.5006, 0,
         kEarlier + "W0705_1.5006_1.500_45/W0712_-1E+35_-1E+35_18/"},
    };
    for (const Case& c : cases) {
        int32_t lngErr = 0;
        std::string list = kEarlier;
        c.check(c.value, 1.5, 2.5, lngErr, list);
        EXPECT_EQ(lngErr, c.lngErr) << c.name;
        EXPECT_EQ(list, c.list) << c.name;
    }
}

TEST(FloodLimitChecks, SharedCodesAreListedOnce) {
    int32_t lngErr = 0;
    std::string list;
    CheckFloodVelVert(2, 1, 3, lngErr, list);
    CheckFloodVelSH(2, 1, 3, lngErr, list);  // W0712 is in the list already
    EXPECT_EQ(list, "W0702_2_1.00_16/W0712_-1E+35_-1E+35_18/W0706_2_1.00_16/");

    // The mean velocity and the distributor warn with codes of their own: both are listed.
    list.clear();
    CheckFloodVelAve(2, 1, 3, lngErr, list);
    CheckFloodVelHBDP(5, 4, list);
    EXPECT_EQ(list, "W0709_2_1.00_16/W0712_-1E+35_-1E+35_18/W0713_5_4.00_16/");
    EXPECT_EQ(lngErr, 0);

    list.clear();
    CheckFloodVelHBDP(4, 4, list);
    EXPECT_EQ(list, "");
    CheckFloodVelHBDP(4.5, 4, list);
    EXPECT_EQ(list, "W0713_4.5_4.00_16/");

    CheckFloodEntrainment(0.12, 0.1, 0.5, lngErr, list);
    EXPECT_EQ(list, "W0713_4.5_4.00_16/W0705_0.12_0.100_45/W0712_-1E+35_-1E+35_18/");
    EXPECT_EQ(lngErr, 0);
}

TEST(FloodLimitChecks, Approach) {
    struct Case {
        double first, second, minimum;
        int32_t lngErr;
        std::string list;
    };
    const Case cases[] = {
        {6.0, 4.0, 2.5, 500000, "W5721_2_2.50_0/W5722_-1E+35_-1E+35_18/"},
        {6.5, 4.0, 2.5, 0, kEarlier},     // equal to the minimum passes
        {6.4951, 4.0, 2.5, 0, kEarlier},  // 2.4951 written 2.50: at the minimum
        {6.494, 4.0, 2.5, 500000, "W5721_2.494_2.50_0/W5722_-1E+35_-1E+35_18/"},
        {7.0, 4.0, 2.5, 0, kEarlier},
    };
    for (const Case& c : cases) {
        int32_t lngErr = 0;
        std::string list = kEarlier;
        CheckFloodApproach(c.first, c.second, c.minimum, lngErr, list);
        EXPECT_EQ(lngErr, c.lngErr);
        EXPECT_EQ(list, c.list);
    }
}

}  // namespace
