// The checks of the condenser inputs before a calculation, in two unit systems.
#include "condenser/input_checks.h"

#include <gtest/gtest.h>

#include "box_check_cases.h"
#include "calc/status.h"
#include "rating/brine_balance.h"
#include "unit_table_fixture.h"

namespace condenser {
namespace {

class InputChecks : public ratingtest::UnitTableTest {
  protected:
    // Complete inputs of the default window (SI): capacity 300 kW, flow computed.
    static InputCheckData Complete() {
        InputCheckData d;
        d.brineCode = 1;
        d.texts = {"300", "", "", "30", "35", "0.43", "85", "44.5", "3", "0.00", "44.5", "44.5"};
        d.required = {true, false, false, true, true, true, true, true, true, false, false, false};
        d.minimumFouling = 0.000043f;
        d.maxVapourInlet = 120;
        d.maxVapourInletSecond = 150;
        return d;
    }
};

TEST_F(InputChecks, RefusalsInOrder) {
    const std::vector<ratingtest::BoxCheckCase<InputCheckData>> cases = {
        {"complete", [](InputCheckData&) {}, "", -1},
        {"sea water, series not marine",
         [](InputCheckData& d) {
             d.brineCode = 10001;
             d.isMarineSeries = [] { return false; };
         },
         "You can't use the selected series with sea water!\r\nSelect a marine series or change the brine",
         -1},
        {"sea water, marine series",
         [](InputCheckData& d) {
             d.brineCode = 10001;
             d.isMarineSeries = [] { return true; };
         },
         "", -1},
        {"capacity missing", [](InputCheckData& d) { d.texts[0] = ""; }, "Some input data is missing!", 0},
        {"first missing box is named",
         [](InputCheckData& d) {
             d.texts[4] = "";
             d.texts[7] = "";
         },
         "Some input data is missing!", 4},
        {"a box not asked for may be empty", [](InputCheckData& d) { d.texts[9] = ""; }, "", -1},
        {"vapour inlet at the limit", [](InputCheckData& d) { d.texts[6] = "120"; }, "", -1},
        {"vapour inlet 0.01 above", [](InputCheckData& d) { d.texts[6] = "120.01"; },
         "Vapor inlet temperature must be lower than 120!", 6},
        {"limit unset: the second one",
         [](InputCheckData& d) {
             d.maxVapourInlet = calc::kUnset;
             d.texts[6] = "150.5";
         },
         "Vapor inlet temperature must be lower than 150!", 6},
        {"subcooling 0.99", [](InputCheckData& d) { d.texts[8] = "0.99"; },
         "DTsubc must be at least equal to 1.00!", 8},
        {"subcooling 1", [](InputCheckData& d) { d.texts[8] = "1"; }, "", -1},
        {"no superheating", [](InputCheckData& d) { d.texts[6] = "44.5"; }, "", -1},
        {"vapour 0.1 below dew", [](InputCheckData& d) { d.texts[6] = "44.4"; },
         "DTsuph must be higher than 0!", 6},
    };
    ratingtest::ExpectBoxChecks(cases, Complete(), [](const InputCheckData& d) { return CheckInputData(d); });
}

TEST_F(InputChecks, FoulingAdviceAndOtherUnits) {
    InputCheckData d = Complete();
    d.texts[5] = "0.42";
    const InputCheckVerdict low = CheckInputData(d);
    EXPECT_TRUE(low.ok);  // the checks go on
    EXPECT_EQ(low.foulingAdvice,
              "The entered tube side fouling factor is lower than the minimum suggested 0.000043 m²·K/W");
    d.texts[5] = "0.43";
    EXPECT_EQ(CheckInputData(d).foulingAdvice, "");
    // Degrees F: the limit 120 C reads 248, the least subcooling 1.80.
    d = Complete();
    d.unitSystem = 1;
    d.texts = {"1000000", "", "", "86", "95", "2.44", "185", "112.1", "1.7", "0.00", "", ""};
    EXPECT_EQ(CheckInputData(d).message, "DTsubc must be at least equal to 1.80!");
    d.texts[8] = "5.4";
    d.texts[6] = "248.5";
    EXPECT_EQ(CheckInputData(d).message, "Vapor inlet temperature must be lower than 248!");
}

TEST_F(InputChecks, BalancedTemperatures) {
    EXPECT_EQ(CheckBalanceInputData(30, 30, 40, true, 0),
              "Brine Tout is lower than Tin: check the input data!");
    EXPECT_EQ(CheckBalanceInputData(30, 29, 40, false, 0),
              "Brine Tout is lower than Tin: check the input data!");
    EXPECT_EQ(
        CheckBalanceInputData(30, 35, 35.4f, true, 0),
        "The difference between the dew condensing temperature and the brine Tout (0.40) must be higher than "
        "0.50 K: change the input data!");
    EXPECT_EQ(
        CheckBalanceInputData(30, 35, 35.4f, true, 1),
        "The difference between the dew condensing temperature and the brine Tout (0.72) must be higher than "
        "0.90 °F: change the input data!");
    EXPECT_EQ(CheckBalanceInputData(30, 35, 35.5f, true, 0), "");  // exactly 0.5 K
    // 32.1 - 31.6 is 0.4999981 in floats: the difference shown as 0.50 is the limit
    EXPECT_EQ(CheckBalanceInputData(30, 31.6f, 32.1f, true, 0), "");
    EXPECT_EQ(
        CheckBalanceInputData(30, 35, 35.49f, true, 0),
        "The difference between the dew condensing temperature and the brine Tout (0.49) must be higher than "
        "0.50 K: change the input data!");
    EXPECT_EQ(CheckBalanceInputData(30, 35, 35.4f, false, 0), "");  // co-current
}

// The dew margin is judged on its SI number at the two decimals its refusal shows in SI, whatever
// unit system is shown.  -0.498 - (-0.993) is 0.49499997 in floats, whose own seven digits 0.495
// write 0.50, the limit: it passes (a double 0.4949999749 would write 0.49).  0.496 K passes and
// 0.494 K is refused, in SI, US and the third system alike.
TEST_F(InputChecks, DewMarginOneVerdictInEveryUnitSystem) {
    struct Case {
        float brineOut, dew;
        bool refused;
    };
    const Case cases[] = {{-0.993f, -0.498f, false}, {35, 35.496f, false}, {35, 35.494f, true}};
    for (const Case& c : cases)
        for (int16_t units = 0; units <= 2; ++units) {
            const std::string message = CheckBalanceInputData(c.brineOut - 5, c.brineOut, c.dew, true, units);
            EXPECT_EQ(!message.empty(), c.refused) << c.dew << " in system " << units << ": " << message;
        }
    EXPECT_EQ(
        CheckBalanceInputData(30, 35, 35.494f, true, 1),
        "The difference between the dew condensing temperature and the brine Tout (0.89) must be higher than "
        "0.90 °F: change the input data!");
}

TEST(BalanceCases, ByComputedQuantity) {
    EXPECT_EQ(rating::BalanceCase(0), 4);
    EXPECT_EQ(rating::BalanceCase(2), 3);
    EXPECT_EQ(rating::BalanceCase(3), 1);
    EXPECT_EQ(rating::BalanceCase(4), 2);
    EXPECT_EQ(rating::BalanceCase(1), 0);
    EXPECT_EQ(rating::BalanceCase(-1), 0);
}

}  // namespace
}  // namespace condenser
