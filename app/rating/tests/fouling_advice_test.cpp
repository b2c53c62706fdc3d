// The one fouling advice of the condenser, desuperheater and evaporator windows: judged on the kept
// factor as the fouling box writes it and the minimum in SI (times 10000, two decimals), the
// minimum written as the factor itself in the unit system shown, apart from the factor where six
// decimals would show both alike.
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
    // The minimum 2E-5 m2 K/W, judged as the box writes it in SI (x 10000, two decimals: 0.20) and
    // written as the factor itself with six decimals and its unit.  SI: 0.000020.  US (0.1761102):
    // 1.1357E-4 -> 0.000114.  Metric-technical: 2.3260E-5 -> 0.000023; 1.94E-5 there is 2.2562E-5
    // -> 0.000023 as well, so the minimum is written 0.0000233 (the factor 0.0000226); 1E-5 is
    // 1.163E-5 -> 0.000012, apart at six decimals.
    struct Case {
        float fouling;
        int16_t units;
        const char* minimum;  // "" no advice
    };
    const Case cases[] = {
        {0.0000194f, 0, "0.000020 m²·K/W"},
        {0.0000194f, 1, "0.000114 h·ft²·°F/Btu"},
        {0.0000194f, 2, "0.0000233 h·m²·°C/kcal"},
        {0.00001f, 0, "0.000020 m²·K/W"},
        {0.00001f, 1, "0.000114 h·ft²·°F/Btu"},
        {0.00001f, 2, "0.000023 h·m²·°C/kcal"},
        // Written 0.20 in SI as the minimum: below it, but no advice in any unit system.
        {0.0000199f, 0, ""},
        {0.0000199f, 1, ""},
        {0.0000199f, 2, ""},
        {0.00001996f, 0, ""},
        {0.00001996f, 1, ""},
        {0.00001996f, 2, ""},
        {0.00002f, 0, ""},
        {0.00002f, 1, ""},
        {0.0000201f, 2, ""},
    };
    for (const Case& c : cases) {
        const std::string expected =
            *c.minimum
                ? std::string("The entered tube side fouling factor is lower than the minimum suggested ") +
                      c.minimum
                : "";
        EXPECT_EQ(FoulingAdvice(c.fouling, 0.00002f, "tube", c.units), expected)
            << c.fouling << " in system " << c.units;
    }
}

}  // namespace
}  // namespace rating
