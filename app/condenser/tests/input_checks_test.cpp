// The checks of the condenser inputs before a calculation, in two unit systems.
#include "condenser/input_checks.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "box_check_cases.h"
#include "calc/status.h"
#include "rating/brine_balance.h"
#include "unit_table_fixture.h"

namespace condenser {
namespace {

class InputChecks : public ratingtest::UnitTableTest {
  protected:
    // Complete inputs of the default window (SI): capacity 300 kW, flow computed; water 30 -> 35 C,
    // fouling 0.000043, vapour 85 C, dew 44.5 C, subcooling 3 K.
    static InputCheckData Complete() {
        InputCheckData d;
        d.brineCode = 1;
        d.filled = {true, false, false, true, true, true, true, true, true, true, true, true};
        d.required = {true, false, false, true, true, true, true, true, true, false, false, false};
        d.brineFouling = 0.000043f;
        d.vapourInlet = 85;
        d.dewTemperature = 44.5f;
        d.subcooling = 3;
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
        {"capacity missing", [](InputCheckData& d) { d.filled[0] = false; }, "Some input data is missing!",
         0},
        {"first missing box is named",
         [](InputCheckData& d) {
             d.filled[4] = false;
             d.filled[7] = false;
         },
         "Some input data is missing!", 4},
        {"a box not asked for may be empty", [](InputCheckData& d) { d.filled[9] = false; }, "", -1},
        {"vapour inlet at the limit", [](InputCheckData& d) { d.vapourInlet = 120; }, "", -1},
        {"vapour inlet 0.01 above", [](InputCheckData& d) { d.vapourInlet = 120.01f; },
         "Vapor inlet temperature must be lower than 120!", 6},
        // A limit of more decimals than the item writes (a check value edited so): 120.004 C and
        // 119.996 C are both written 120.00, though they differ by 0.008 K, which two decimals
        // would round to 0.01; 120.006 C is written 120.01, beyond it.
        {"vapour inlet written at a limit of three decimals",
         [](InputCheckData& d) {
             d.maxVapourInlet = 119.996f;
             d.vapourInlet = 120.004f;
         },
         "", -1},
        {"vapour inlet written beyond a limit of three decimals",
         [](InputCheckData& d) {
             d.maxVapourInlet = 119.996f;
             d.vapourInlet = 120.006f;
         },
         "Vapor inlet temperature must be lower than 120!", 6},
        {"limit unset: the second one",
         [](InputCheckData& d) {
             d.maxVapourInlet = calc::kUnset;
             d.vapourInlet = 150.5f;
         },
         "Vapor inlet temperature must be lower than 150!", 6},
        {"subcooling 0.99", [](InputCheckData& d) { d.subcooling = 0.99f; },
         "DTsubc must be at least equal to 1.00!", 8},
        {"subcooling 1", [](InputCheckData& d) { d.subcooling = 1; }, "", -1},
        {"no superheating", [](InputCheckData& d) { d.vapourInlet = 44.5f; }, "", -1},
        {"vapour 0.1 below dew", [](InputCheckData& d) { d.vapourInlet = 44.4f; },
         "DTsuph must be higher than 0!", 6},
    };
    ratingtest::ExpectBoxChecks(cases, Complete(), [](const InputCheckData& d) { return CheckInputData(d); });
}

TEST_F(InputChecks, FoulingAdviceAndOtherUnits) {
    InputCheckData d = Complete();
    d.brineFouling = 0.000042f;
    const InputCheckVerdict low = CheckInputData(d);
    EXPECT_TRUE(low.ok);  // the checks go on
    EXPECT_EQ(low.foulingAdvice,
              "The entered tube side fouling factor is lower than the minimum suggested 0.000043 m²·K/W");
    d.brineFouling = 0.000043f;
    EXPECT_EQ(CheckInputData(d).foulingAdvice, "");
    ratingtest::ExpectNoAdviceWrittenAtTheMinimum(
        d,
        [](InputCheckData& data, float fouling, int16_t units) {
            data.minimumFouling = 0.00002f;
            data.brineFouling = fouling;
            data.unitSystem = units;
        },
        [](const InputCheckData& data) { return CheckInputData(data).foulingAdvice; });
    d.brineFouling = 0.000042f;
    d.filled[5] = false;  // a box not asked for, left empty: no advice
    d.required[5] = false;
    EXPECT_EQ(CheckInputData(d).foulingAdvice, "");
    // Degrees F: the limit 120 C reads 248, the least subcooling 1.80.
    d = Complete();
    d.unitSystem = 1;
    d.subcooling = 0.9444f;  // 1.7 F
    EXPECT_EQ(CheckInputData(d).message, "DTsubc must be at least equal to 1.80!");
    d.subcooling = 3;
    d.vapourInlet = 120.2778f;  // 248.5 F
    EXPECT_EQ(CheckInputData(d).message, "Vapor inlet temperature must be lower than 248!");
}

// The checks judge the values the window keeps, in SI, by the one rule: what a unit system shows
// of them plays no part.  Each value gets one verdict in SI, US and the third system, and the
// messages speak in the unit system shown.
//  - vapour inlet against 120 C: 120.004 C is written 120.00 in SI, at the limit, and passes
//    (in degrees F its box shows 248.01, 120.0056 C read back, which the box's text would refuse);
//    120.006 C is written 120.01 and is refused;
//  - subcooling against 1 K: 0.9951 K and 0.995 K (0.99500000 as a float) are written 1.00 K and
//    pass (in degrees F the box of 0.9951 K shows 1.79, 0.9944 K read back); 0.9949 K is written
//    0.99 K and is refused;
//  - superheat: the vapour 0.004 K and 0.0001 K below the dew is no gas and is refused, though
//    its box shows the dew's own text in every system; the vapour at the dew passes;
//  - fouling against the minimum 0.000043 m2 K/W: 0.0000426 is written 0.43 (times 10000) in SI,
//    the minimum, and gets no advice (its US box shows 2.42 against a minimum 2.44 h ft2 F/Btu
//    times 10000); 0.0000424 is written 0.42 and gets the advice.
TEST_F(InputChecks, OneVerdictInEveryUnitSystem) {
    struct Case {
        const char* what;
        std::function<void(InputCheckData&)> change;
        std::array<std::string, 3> messages;  // SI, US, the third system
        bool advised;
    };
    const std::string inlet = "Vapor inlet temperature must be lower than ";
    const std::string subcooling = "DTsubc must be at least equal to ";
    const std::string superheat = "DTsuph must be higher than 0!";
    const Case cases[] = {
        {"vapour inlet 120.004", [](InputCheckData& d) { d.vapourInlet = 120.004f; }, {"", "", ""}, false},
        {"vapour inlet 120.006",
         [](InputCheckData& d) { d.vapourInlet = 120.006f; },
         {inlet + "120!", inlet + "248!", inlet + "120!"},
         false},
        {"subcooling 0.9951", [](InputCheckData& d) { d.subcooling = 0.9951f; }, {"", "", ""}, false},
        {"subcooling 0.995", [](InputCheckData& d) { d.subcooling = 0.995f; }, {"", "", ""}, false},
        {"subcooling 0.9949",
         [](InputCheckData& d) { d.subcooling = 0.9949f; },
         {subcooling + "1.00!", subcooling + "1.80!", subcooling + "1.00!"},
         false},
        {"vapour 0.004 K below the dew",
         [](InputCheckData& d) { d.vapourInlet = 44.496f; },
         {superheat, superheat, superheat},
         false},
        {"vapour 0.0001 K below the dew",
         [](InputCheckData& d) { d.vapourInlet = 44.4999f; },
         {superheat, superheat, superheat},
         false},
        {"vapour at the dew", [](InputCheckData& d) { d.vapourInlet = 44.5f; }, {"", "", ""}, false},
        {"fouling 0.0000426", [](InputCheckData& d) { d.brineFouling = 0.0000426f; }, {"", "", ""}, false},
        {"fouling 0.0000424", [](InputCheckData& d) { d.brineFouling = 0.0000424f; }, {"", "", ""}, true},
    };
    for (const Case& c : cases)
        for (int16_t units = 0; units <= 2; ++units) {
            const InputCheckVerdict v =
                ratingtest::VerdictInUnits(Complete(), units, c.change, CheckInputData);
            const std::string& message = c.messages[static_cast<size_t>(units)];
            EXPECT_EQ(v.message, message) << c.what << " in system " << units;
            EXPECT_EQ(v.ok, message.empty()) << c.what << " in system " << units;
            EXPECT_EQ(!v.foulingAdvice.empty(), c.advised) << c.what << " in system " << units;
        }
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
