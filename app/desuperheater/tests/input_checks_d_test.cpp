// The checks of the desuperheater inputs before the heat balance and of the balanced values, and
// which quantity the balance computes.
#include "desuperheater/input_checks_d.h"

#include <gtest/gtest.h>

#include <array>

#include <functional>

#include "basic/run_error.h"
#include "box_check_cases.h"
#include "desup_duty.h"
#include "rating/input_check.h"
#include "unit_table_fixture.h"

namespace desuperheater {
namespace {

// The checks with the vapour temperatures the window keeps as their boxes are left: the typed texts
// read in the unit system shown.
InputCheckVerdict Checked(DesupCheckData d) {
    const auto kept = [&](size_t box) {
        return d.texts[box].empty() ? 0.0f : rating::TypedTemperature(d.texts[box], d.unitSystem);
    };
    d.vapourInlet = kept(8);
    d.vapourOutlet = kept(9);
    return CheckInputData_D(d);
}

class DesupChecks : public ratingtest::UnitTableTest {
  protected:
    // SI: capacity 20 kW, water 40 -> 45 C (flow computed), 20 bar, vapour 85 -> 60 C (mass flow
    // computed); dew temperature 50.25 C.
    static DesupCheckData Complete() {
        DesupCheckData d;
        d.brineCode = 1;
        d.texts = {"20", "", "", "40", "45", "0.43", "20", "50.25", "85", "60", "", "0.00"};
        d.minimumFouling = 0.00002f;
        d.maxVapourInlet = 140;
        d.dewTemperature = 50.25f;
        return d;
    }
};

TEST_F(DesupChecks, RefusalsInOrder) {
    const std::string missing = "Some thermal data is missing: check brine and refrigerant side data!";
    const std::vector<ratingtest::BoxCheckCase<DesupCheckData>> cases = {
        {"complete", [](DesupCheckData&) {}, "", -1},
        {"sea water, series not marine",
         [](DesupCheckData& d) {
             d.brineCode = 10001;
             d.isMarineSeries = [] { return false; };
         },
         "You can't use the selected series with sea water!\r\nSelect a marine series or change the brine",
         -1},
        {"sea water, marine series",
         [](DesupCheckData& d) {
             d.brineCode = 10001;
             d.isMarineSeries = [] { return true; };
         },
         "", -1},
        {"concentration asked", [](DesupCheckData& d) { d.concentrationEnabled = true; },
         "You must enter the brine concentration!", 1},
        {"concentration given",
         [](DesupCheckData& d) {
             d.concentrationEnabled = true;
             d.texts[1] = "30";
         },
         "", -1},
        {"secondary fouling", [](DesupCheckData& d) { d.texts[5] = ""; },
         "You must enter the fouling factor!", 5},
        // The refrigerant fouling box is asked for only where the user sees it (R&D mode).
        {"refrigerant fouling hidden", [](DesupCheckData& d) { d.texts[11] = ""; }, "", -1},
        {"refrigerant fouling shown",
         [](DesupCheckData& d) {
             d.texts[11] = "";
             d.refFoulingShown = true;
         },
         "You must enter the fouling factor!", 11},
        {"pressure", [](DesupCheckData& d) { d.texts[6] = ""; }, "You must enter the condensing pressure!",
         6},
        {"four of seven",
         [](DesupCheckData& d) {
             d.texts[0] = "";
             d.texts[9] = "";
         },
         missing, -1},
        {"capacity with the secondary side complete", [](DesupCheckData& d) { d.texts[2] = "3.4"; },
         "If you enter the capacity, you can't enter the brine temperatures and the flow rate!", 3},
        {"capacity with the refrigerant side complete", [](DesupCheckData& d) { d.texts[10] = "0.4"; },
         "If you enter the capacity, you can't enter the refrigerant temperatures and the flow rate!", 10},
        {"six values without capacity",
         [](DesupCheckData& d) {
             d.texts[0] = "";
             d.texts[2] = "3.4";
             d.texts[10] = "0.4";
         },
         "Too many input data: delete one input data on refrigerant side or on brine side !", -1},
        {"capacity, secondary side and one more: too few",
         [](DesupCheckData& d) {
             d.texts[2] = "3.4";
             d.texts[8] = "";
             d.texts[9] = "";
         },
         missing, -1},
        {"vapour inlet at the limit", [](DesupCheckData& d) { d.texts[8] = "140"; }, "", -1},
        {"vapour inlet above the limit", [](DesupCheckData& d) { d.texts[8] = "140.01"; },
         "Vapor inlet temperature must be lower than 140!", 8},
        {"vapour outlet at the dew temperature", [](DesupCheckData& d) { d.texts[9] = "50.25"; },
         "Vapor outlet temperature must be higher than 50.25!", 9},
        {"vapour outlet just above", [](DesupCheckData& d) { d.texts[9] = "50.26"; }, "", -1},
    };
    ratingtest::ExpectBoxChecks(cases, Complete(), [](const DesupCheckData& d) { return Checked(d); });
}

TEST_F(DesupChecks, FoulingAdviceLetsTheChecksGoOn) {
    DesupCheckData d = Complete();
    d.texts[5] = "0.19";  // below 0.2 (x 10000)
    InputCheckVerdict v = Checked(d);
    EXPECT_TRUE(v.ok);
    EXPECT_EQ(v.foulingAdvice,
              "The entered tube side fouling factor is lower than the minimum suggested 0.20 m²·K/W");
    d.texts[5] = "0.20";
    EXPECT_EQ(Checked(d).foulingAdvice, "");
    d.texts[5] = "x";
    EXPECT_THROW(Checked(d), basic::RunError);
}

TEST_F(DesupChecks, TemperaturesInAnotherUnitSystem) {
    // US column: degrees F.  The dew temperature 50.25 C is 122.45 F; the limit 140 C is 284 F.
    DesupCheckData d = Complete();
    d.unitSystem = 1;
    d.texts = {"68000", "", "", "104", "113", "2.44", "290", "122.45", "185", "122.45", "", "0.00"};
    d.minimumFouling = 0.00002f;
    InputCheckVerdict v = Checked(d);
    EXPECT_EQ(v.message, "Vapor outlet temperature must be higher than 122.45!");
    d.texts[9] = "122.46";
    EXPECT_TRUE(Checked(d).ok);
    d.texts[8] = "284.01";
    EXPECT_EQ(Checked(d).message, "Vapor inlet temperature must be lower than 284!");
}

// A vapour outlet at or below the dew temperature itself is refused, however close to it: between
// the dew as the dew box shows it (two decimals) and the dew there is no gas.  The refusal shows
// the dew with the decimals that tell it apart from the outlet typed, and an outlet typed as the
// dew as the dew.  US column: 47.4023 C = 117.32414 F (shown 117.32: 117.322 F, 47.40111 C, was
// let through); 50.0029 C = 122.00522 F (shown 122.01: 122.006 F, 50.00333 C, was refused).
TEST_F(DesupChecks, VapourOutletAtOrBelowTheDew) {
    struct Case {
        float dew;  // degrees C
        int16_t unitSystem;
        const char* outlet;
        std::string message;  // empty: accepted
    };
    const std::string refusal = "Vapor outlet temperature must be higher than ";
    const Case cases[] = {
        {47.40419f, 0, "47.401", refusal + "47.404!"},
        {47.40419f, 0, "47.404", refusal + "47.4042!"},
        {47.40419f, 0, "47.40419", refusal + "47.40419!"},
        {47.40419f, 0, "47.4042", ""},
        {50.0029f, 0, "50.001", refusal + "50.003!"},
        {50.0029f, 0, "50", refusal + "50.003!"},
        {50.0029f, 0, "50.01", ""},
        {47.4023f, 1, "117.322", refusal + "117.324!"},
        {47.4023f, 1, "117.3", refusal + "117.32!"},
        {47.4023f, 1, "117.325", ""},
        {50.0029f, 1, "122.005", refusal + "122.01!"},
        {50.0029f, 1, "122.006", ""},
    };
    for (const Case& c : cases) {
        DesupCheckData d = Complete();
        d.unitSystem = c.unitSystem;
        if (c.unitSystem == 1)
            d.texts = {"68000", "", "", "104", "113", "2.44", "290", "122.45", "185", "", "", "0.00"};
        d.dewTemperature = c.dew;
        d.texts[9] = c.outlet;
        const InputCheckVerdict v = Checked(d);
        EXPECT_EQ(v.message, c.message) << c.outlet << " in system " << c.unitSystem;
        EXPECT_EQ(v.ok, c.message.empty()) << c.outlet;
        EXPECT_EQ(v.focusBox, c.message.empty() ? -1 : 9) << c.outlet;
    }
}

TEST_F(DesupChecks, BalancedValues) {
    struct Case {
        const char* what;
        std::function<void(DesupValues&)> change;
        std::string message;
    };
    const Case cases[] = {
        {"plausible", [](DesupValues&) {}, ""},
        {"secondary outlet at the inlet", [](DesupValues& v) { v.sngBrineTout = 40; },
         "Brine Tout is lower than Tin: check the input data!"},
        {"no flow", [](DesupValues& v) { v.sngBrineFlow = 0; },
         "The brine flow rate must be higher than 0: check the input data!"},
        {"no capacity", [](DesupValues& v) { v.sngCapacity = -1; },
         "The required capacity must be higher than 0: check the input data!"},
        {"vapour not cooled", [](DesupValues& v) { v.sngVaporTout = 85; },
         "The refrigerant inlet temperature must be higher than the outlet temperature: check the input "
         "data!"},
        {"no mass flow", [](DesupValues& v) { v.sngRefMassFlow = 0; },
         "The refrigerant flow rate must be higher than 0: check the input data!"},
        {"approach equal to check value 13", [](DesupValues& v) { v.sngVaporTout = 50; }, ""},
        // 64.2 - 59.2 is 4.9999981 in floats: the approach shown as 5.00 is the limit
        {"approach of two floats a step below the check value",
         [](DesupValues& v) { v.sngBrineTout = 59.2f, v.sngVaporTout = 64.2f; }, ""},
        {"approach 4.99", [](DesupValues& v) { v.sngVaporTout = 49.99f; },
         "The difference between the outlet refrigerant temperature and the brine Tout (4.99) must be higher "
         "than 5.00 K: change the input data!"},
        {"approach below", [](DesupValues& v) { v.sngVaporTout = 49.5f; },
         "The difference between the outlet refrigerant temperature and the brine Tout (4.50) must be higher "
         "than 5.00 K: change the input data!"},
    };
    for (const Case& c : cases) {
        DesupValues v = test::BalancedDuty();
        c.change(v);
        EXPECT_EQ(CheckBalanceInputData_D(v, 5, 0), c.message) << c.what;
    }
    // In degrees F the difference and the minimum are shown as differences: 4.5 K = 8.10 F.
    DesupValues v = test::BalancedDuty();
    v.sngVaporTout = 49.5f;
    EXPECT_EQ(
        CheckBalanceInputData_D(v, 5, 1),
        "The difference between the outlet refrigerant temperature and the brine Tout (8.10) must be higher "
        "than 9.00 °F: change the input data!");
}

// The approach is judged on its SI number at the two decimals its refusal shows in SI, whatever
// unit system is shown: one job, one verdict.  Vapour 30 -> 8.3 C: the secondary fluid at 3.304 C
// leaves 4.996 K, written 5.00 K, the minimum: it passes in every system (in degrees F it is
// 8.993 F against 9.00 F); at 3.306 C it leaves 4.994 K, written 4.99 K: refused in every system,
// with the two values apart in the unit shown.
TEST_F(DesupChecks, ApproachJudgedOnTheSINumber) {
    struct Case {
        float brineOut;
        std::array<std::string, 3> messages;  // SI, US, the third system (kelvin)
    };
    const std::string opening =
        "The difference between the outlet refrigerant temperature and the brine Tout (";
    const Case cases[] = {
        {3.304f, {"", "", ""}},
        {3.305f, {"", "", ""}},
        {3.306f,
         {opening + "4.99) must be higher than 5.00 K: change the input data!",
          opening + "8.99) must be higher than 9.00 °F: change the input data!",
          opening + "4.99) must be higher than 5.00 K: change the input data!"}},
    };
    for (const Case& c : cases)
        for (int16_t units = 0; units <= 2; ++units) {
            DesupValues v = test::BalancedDuty();
            v.sngBrineTin = 0;
            v.sngVaporTin = 30;
            v.sngVaporTout = 8.3f;
            v.sngBrineTout = c.brineOut;
            EXPECT_EQ(CheckBalanceInputData_D(v, 5, units), c.messages[static_cast<size_t>(units)])
                << c.brineOut << " in system " << units;
        }
}

TEST(BalanceCase, WhatTheBalanceComputes) {
    struct Case {
        std::array<bool, 3> brine, ref;  // boxes 2, 3, 4 filled
        int16_t capacity, brineBox, refBox;
    };
    const Case cases[] = {
        {{true, true, true}, {true, true, false}, 1, 0, 4},   // capacity from the water, mass flow
        {{true, true, true}, {true, false, true}, 1, 0, 3},   // capacity from the water, vapour outlet
        {{false, true, true}, {true, true, true}, 2, 2, 0},   // capacity from the vapour, water flow
        {{true, true, false}, {false, true, true}, 0, 4, 2},  // capacity given
        {{true, true, true}, {true, true, true}, 2, 0, 0},    // the refrigerant side wins
    };
    for (const Case& c : cases) {
        const BalanceCase b = BalanceCaseOf(c.brine, c.ref);
        EXPECT_EQ(b.capacity, c.capacity);
        EXPECT_EQ(b.brineBox, c.brineBox);
        EXPECT_EQ(b.refBox, c.refBox);
    }
}

}  // namespace
}  // namespace desuperheater
