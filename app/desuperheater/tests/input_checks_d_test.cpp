// The checks of the desuperheater inputs before the heat balance and of the balanced values, and
// which quantity the balance computes.
#include "desuperheater/input_checks_d.h"

#include <gtest/gtest.h>

#include <array>

#include <functional>

#include "box_check_cases.h"
#include "desup_duty.h"
#include "unit_table_fixture.h"

namespace desuperheater {
namespace {

class DesupChecks : public ratingtest::UnitTableTest {
  protected:
    // SI: capacity 20 kW, water 40 -> 45 C (flow computed), fouling 0.000043, 20 bar, vapour 85 ->
    // 60 C (mass flow computed); dew temperature 50.25 C.
    static DesupCheckData Complete() {
        DesupCheckData d;
        d.brineCode = 1;
        d.filled = {true, false, false, true, true, true, true, true, true, true, false, true};
        d.brineFouling = 0.000043f;
        d.vapourInlet = 85;
        d.vapourOutlet = 60;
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
             d.filled[1] = true;
         },
         "", -1},
        {"secondary fouling", [](DesupCheckData& d) { d.filled[5] = false; },
         "You must enter the fouling factor!", 5},
        // The refrigerant fouling box is asked for only where the user sees it (R&D mode).
        {"refrigerant fouling hidden", [](DesupCheckData& d) { d.filled[11] = false; }, "", -1},
        {"refrigerant fouling shown",
         [](DesupCheckData& d) {
             d.filled[11] = false;
             d.refFoulingShown = true;
         },
         "You must enter the fouling factor!", 11},
        {"pressure", [](DesupCheckData& d) { d.filled[6] = false; },
         "You must enter the condensing pressure!", 6},
        {"four of seven",
         [](DesupCheckData& d) {
             d.filled[0] = false;
             d.filled[9] = false;
         },
         missing, -1},
        {"capacity with the secondary side complete", [](DesupCheckData& d) { d.filled[2] = true; },
         "If you enter the capacity, you can't enter the brine temperatures and the flow rate!", 3},
        {"capacity with the refrigerant side complete", [](DesupCheckData& d) { d.filled[10] = true; },
         "If you enter the capacity, you can't enter the refrigerant temperatures and the flow rate!", 10},
        {"six values without capacity",
         [](DesupCheckData& d) {
             d.filled[0] = false;
             d.filled[2] = true;
             d.filled[10] = true;
         },
         "Too many input data: delete one input data on refrigerant side or on brine side !", -1},
        {"capacity, secondary side and one more: too few",
         [](DesupCheckData& d) {
             d.filled[2] = true;
             d.filled[8] = false;
             d.filled[9] = false;
         },
         missing, -1},
        {"vapour inlet at the limit", [](DesupCheckData& d) { d.vapourInlet = 140; }, "", -1},
        {"vapour inlet above the limit", [](DesupCheckData& d) { d.vapourInlet = 140.01f; },
         "Vapor inlet temperature must be lower than 140!", 8},
        {"vapour inlet above the limit, its box empty",
         [](DesupCheckData& d) {
             d.vapourInlet = 140.01f;
             d.filled[8] = false;
             d.filled[10] = true;
         },
         "", -1},
        {"vapour outlet at the dew temperature", [](DesupCheckData& d) { d.vapourOutlet = 50.25f; },
         "Vapor outlet temperature must be higher than 50.25!", 9},
        {"vapour outlet just above", [](DesupCheckData& d) { d.vapourOutlet = 50.26f; }, "", -1},
    };
    ratingtest::ExpectBoxChecks(cases, Complete(),
                                [](const DesupCheckData& d) { return CheckInputData_D(d); });
}

TEST_F(DesupChecks, FoulingAdviceLetsTheChecksGoOn) {
    DesupCheckData d = Complete();
    d.brineFouling = 0.000019f;  // below 0.20 (x 10000), the minimum 0.000020 m2 K/W
    InputCheckVerdict v = CheckInputData_D(d);
    EXPECT_TRUE(v.ok);
    EXPECT_EQ(v.foulingAdvice,
              "The entered tube side fouling factor is lower than the minimum suggested 0.000020 m²·K/W");
    ratingtest::ExpectNoAdviceWrittenAtTheMinimum(
        d,
        [](DesupCheckData& data, float fouling, int16_t units) {
            data.brineFouling = fouling;
            data.unitSystem = units;
        },
        [](const DesupCheckData& data) { return CheckInputData_D(data).foulingAdvice; });
    // In degrees F the minimum reads 0.00002 / 0.1761102 = 0.000114.
    d.unitSystem = 1;
    d.brineFouling = 0.000019f;
    EXPECT_EQ(
        CheckInputData_D(d).foulingAdvice,
        "The entered tube side fouling factor is lower than the minimum suggested 0.000114 h·ft²·°F/Btu");
}

TEST_F(DesupChecks, TemperaturesInAnotherUnitSystem) {
    // US column: degrees F.  The dew temperature 50.25 C is 122.45 F; the limit 140 C is 284 F.
    DesupCheckData d = Complete();
    d.unitSystem = 1;
    d.vapourOutlet = 50.25f;
    InputCheckVerdict v = CheckInputData_D(d);
    EXPECT_EQ(v.message, "Vapor outlet temperature must be higher than 122.45!");
    d.vapourOutlet = 50.25556f;  // 122.46 F
    EXPECT_TRUE(CheckInputData_D(d).ok);
    d.vapourInlet = 140.00556f;  // 284.01 F
    EXPECT_EQ(CheckInputData_D(d).message, "Vapor inlet temperature must be lower than 284!");
}

// A vapour outlet at or below the dew temperature itself is refused, however close to it: between
// the dew as the dew box shows it (two decimals) and the dew there is no gas.  The refusal shows
// the dew with the decimals that tell it apart from the outlet in the unit shown, and an outlet at
// the dew as the dew.  US column: 47.4023 C = 117.32414 F; the outlet 47.40111 C = 117.322 F,
// 47.38889 C = 117.3 F, 47.40278 C = 117.325 F; 50.0029 C = 122.00522 F, the outlet 50.0025 C =
// 122.0045 F, 50.00333 C = 122.006 F.
TEST_F(DesupChecks, VapourOutletAtOrBelowTheDew) {
    struct Case {
        float dew;  // degrees C
        int16_t unitSystem;
        float outlet;         // degrees C, as the window keeps it
        std::string message;  // empty: accepted
    };
    const std::string refusal = "Vapor outlet temperature must be higher than ";
    const Case cases[] = {
        {47.40419f, 0, 47.401f, refusal + "47.404!"},
        {47.40419f, 0, 47.404f, refusal + "47.4042!"},
        {47.40419f, 0, 47.40419f, refusal + "47.40419!"},
        {47.40419f, 0, 47.4042f, ""},
        {50.0029f, 0, 50.001f, refusal + "50.003!"},
        {50.0029f, 0, 50, refusal + "50.003!"},
        {50.0029f, 0, 50.01f, ""},
        {47.4023f, 1, 47.40111f, refusal + "117.324!"},
        {47.4023f, 1, 47.38889f, refusal + "117.32!"},
        {47.4023f, 1, 47.40278f, ""},
        {50.0029f, 1, 50.0025f, refusal + "122.01!"},
        {50.0029f, 1, 50.00333f, ""},
    };
    for (const Case& c : cases) {
        DesupCheckData d = Complete();
        d.unitSystem = c.unitSystem;
        d.dewTemperature = c.dew;
        d.vapourOutlet = c.outlet;
        const InputCheckVerdict v = CheckInputData_D(d);
        EXPECT_EQ(v.message, c.message) << c.outlet << " in system " << c.unitSystem;
        EXPECT_EQ(v.ok, c.message.empty()) << c.outlet;
        EXPECT_EQ(v.focusBox, c.message.empty() ? -1 : 9) << c.outlet;
    }
}

// The checks judge the values the window keeps, in SI, by the one rule: one verdict in SI, US and
// the third system, the messages in the unit shown.
//  - the vapour outlet 50.0025 C against a dew of 50.002 C is gas and passes (its US box shows
//    122.00 F, 49.99999 C read back, below the dew 122.0036 F);
//  - the vapour inlet 140.004 C is written 140.00, the limit 140 C: it passes (US box 284.01 F);
//  - the fouling 0.0000196 is written 0.20 (times 10000), the minimum 0.00002: no advice (its US box
//    shows 1.11 against the minimum's 1.14); 0.0000194 is written 0.19 and gets the advice.
TEST_F(DesupChecks, OneVerdictInEveryUnitSystem) {
    struct Case {
        const char* what;
        std::function<void(DesupCheckData&)> change;
        bool ok;
        bool advised;
    };
    const Case cases[] = {
        {"outlet just above the dew",
         [](DesupCheckData& d) {
             d.dewTemperature = 50.002f;
             d.vapourOutlet = 50.0025f;
         },
         true, false},
        {"outlet at the dew",
         [](DesupCheckData& d) {
             d.dewTemperature = 50.002f;
             d.vapourOutlet = 50.002f;
         },
         false, false},
        {"inlet 140.004", [](DesupCheckData& d) { d.vapourInlet = 140.004f; }, true, false},
        {"inlet 140.006", [](DesupCheckData& d) { d.vapourInlet = 140.006f; }, false, false},
        {"fouling 0.0000196", [](DesupCheckData& d) { d.brineFouling = 0.0000196f; }, true, false},
        {"fouling 0.0000194", [](DesupCheckData& d) { d.brineFouling = 0.0000194f; }, true, true},
    };
    for (const Case& c : cases)
        for (int16_t units = 0; units <= 2; ++units) {
            const InputCheckVerdict v =
                ratingtest::VerdictInUnits(Complete(), units, c.change, CheckInputData_D);
            EXPECT_EQ(v.ok, c.ok) << c.what << " in system " << units << ": " << v.message;
            EXPECT_EQ(!v.foulingAdvice.empty(), c.advised) << c.what << " in system " << units;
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
