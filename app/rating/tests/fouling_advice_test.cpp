// The one fouling advice of the condenser, desuperheater and evaporator windows: judged on the kept
// factor as the fouling box writes it and the minimum in SI (times 10000, two decimals), written in
// the unit system shown, its minimum apart from the factor where the box would show both alike.
#include "rating/fouling_advice.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/program_state.h"
#include "frame/quantity_codes.h"
#include "unit_table_fixture.h"

namespace rating {
namespace {

class FoulingAdviceTest : public ratingtest::UnitTableTest {
  protected:
    void SetUp() override {
        UnitTableTest::SetUp();
        // Column 2 as the metric-technical system's: 1 h m2 C/kcal = 0.8598452 m2 K/W (data/units.txt).
        frame::g.gtUnitStrings.at(2, frame::kFoulingFactor) = {"h·m²·°C/kcal", 0.8598452f, ""};
    }
};

TEST_F(FoulingAdviceTest, OneVerdictForTheKeptFactorInEveryUnitSystem) {
    // The minimum 2E-5 m2 K/W.  SI: 0.20 (x 10000).  US (0.1761102): 1.1357 -> 1.14.  Metric-
    // technical: 0.23260 -> 0.23; 1.94E-5 there is 0.22562 -> 0.23 as well, so the minimum is
    // written 0.233 (the factor 0.226); as the factor itself: 0.0000233 (the factor 0.0000226).
    struct Case {
        float fouling;
        bool boxScale;
        int16_t units;
        const char* minimum;  // "" no advice
    };
    const Case cases[] = {
        {0.0000194f, true, 0, "0.20 m²·K/W"},
        {0.0000194f, true, 1, "1.14 h·ft²·°F/Btu"},
        {0.0000194f, true, 2, "0.233 h·m²·°C/kcal"},
        {0.0000194f, false, 0, "0.000020 m²·K/W"},
        {0.0000194f, false, 1, "0.000114 h·ft²·°F/Btu"},
        {0.0000194f, false, 2, "0.0000233 h·m²·°C/kcal"},
        // Written 0.20 in SI as the minimum: below it, but no advice in any unit system.
        {0.0000199f, true, 0, ""},
        {0.0000199f, true, 1, ""},
        {0.0000199f, true, 2, ""},
        {0.00001996f, true, 0, ""},
        {0.00001996f, false, 1, ""},
        {0.00001996f, false, 2, ""},
        {0.00002f, true, 0, ""},
        {0.00002f, false, 1, ""},
        {0.0000201f, true, 2, ""},
    };
    for (const Case& c : cases) {
        const std::string expected =
            *c.minimum
                ? std::string("The entered tube side fouling factor is lower than the minimum suggested ") +
                      c.minimum
                : "";
        EXPECT_EQ(FoulingAdvice(c.fouling, 0.00002f, {"tube", c.boxScale}, c.units), expected)
            << c.fouling << (c.boxScale ? " as the box shows it" : " as the factor") << " in system "
            << c.units;
    }
}

}  // namespace
}  // namespace rating
