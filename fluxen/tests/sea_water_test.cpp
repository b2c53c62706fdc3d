// Sea water's freezing point: the UNESCO formula against its published values, and the library
// answering sea water from its freezing point up, as it answers every other brine.
#include "sea_water.h"

#include <gtest/gtest.h>

#include <cmath>

#include "errors.h"
#include "test_support.h"

namespace fluxen::test {
namespace {

TEST(SeaWater, FreezingPointOfTheUnescoFormula) {
    const struct {
        double S, p, expected, tolerance;
        const char* source;
    } cases[] = {
        // The check value that UNESCO Technical Papers in Marine Science 44 (Fofonoff and Millard
        // 1983) gives for the formula.
        {40, 500, -2.588567, 1e-6, "UNESCO check value"},
        // The freezing point of standard sea water at the surface, tabulated to 1 mK.
        {35, 0, -1.922, 5e-4, "S = 35 at the surface"},
        {0, 0, 0, 0, "fresh water"},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(detail::seaWaterFreezingPoint(c.S, c.p), c.expected, c.tolerance) << c.source;
    // 35.16504 g/kg of salt is practical salinity 35 by definition of the reference composition.
    EXPECT_NEAR(detail::practicalSalinity(0.03516504), 35, 1e-9);
}

// Sea water of 3.5 % salt: practical salinity 35 x 35 / 35.16504 = 34.83573, and by the formula
// (-0.0575 + 1.710523E-3 x 34.83573^0.5 - 2.154996E-4 x 34.83573) x 34.83573 = -1.912874 C.
TEST(SeaWater, LibraryAnswersItsFreezingPoint) {
    Library lib;
    lib.set(1, 10001);
    EXPECT_NEAR(lib.get(20, 10, N, 0, 1), -1.912874, 1e-5);
    lib.set(2, 10001, 0);
    EXPECT_NEAR(lib.get(20, N, N, N, 2), -1.912874, 1e-5);
}

// The thermal oils and the refrigerants have no freezing point; filling sea water's leaves every
// other table as it was.
TEST(SeaWater, OtherTablesKeepTheirFreezingPoints) {
    for (const char* name : {"T66", "MEG", "Water"}) {
        detail::BrineTables t = detail::readBrineText(kTables + "brines", name);
        const auto before = t.freezing;
        const bool had = t.hasFreezingPoint;
        EXPECT_FALSE(detail::fillSeaWaterFreezingPoint(t)) << name;
        EXPECT_EQ(t.hasFreezingPoint, had) << name;
        ASSERT_EQ(t.freezing.size(), before.size()) << name;
        for (std::size_t i = 0; i < before.size(); ++i)
            EXPECT_TRUE(t.freezing[i] == before[i] || (std::isnan(t.freezing[i]) && std::isnan(before[i])))
                << name;
    }
    detail::BrineTables sea = detail::readBrineText(kTables + "brines", detail::kSeaWaterTable);
    ASSERT_FALSE(sea.hasFreezingPoint);
    ASSERT_TRUE(detail::fillSeaWaterFreezingPoint(sea));
    ASSERT_EQ(sea.freezing.size(), sea.curves.key.size());
    EXPECT_EQ(sea.freezing.front(), 0.0);  // no salt: the freezing point of water
    for (std::size_t i = 1; i < sea.freezing.size(); ++i) EXPECT_LT(sea.freezing[i], sea.freezing[i - 1]);
}

}  // namespace
}  // namespace fluxen::test
