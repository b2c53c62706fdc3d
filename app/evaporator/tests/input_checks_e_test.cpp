// The checks of the evaporator and heat-pump inputs before a calculation, and of the balanced
// secondary-fluid set, in SI and US units.
#include "evaporator/input_checks_e.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "box_check_cases.h"
#include "evaporator/thermal_balance_e.h"
#include "evaporator/value_box_table.h"
#include "frame/entry_validation.h"
#include "frame/number_format.h"
#include "frame/program_state.h"
#include "frame/quantity_codes.h"
#include "frame/unit_conversion.h"
#include "unit_table_fixture.h"

namespace evaporator {
namespace {

class EvapChecks : public ratingtest::UnitTableTest {
  protected:
    // The default evaporator as the window keeps it: 100 kW, water 12 -> 7 degrees C, flow
    // computed (its box empty), fouling 2E-5 m2 K/W; liquid at 40 degrees C with 3 K subcooling,
    // dew temperature 2, superheating 5.
    static InputCheckData Complete() {
        InputCheckData d;
        d.refrigerantCode = 1004;
        d.sTubeMaterial = "Cu";
        d.filled = {true, false, false, true, true, true, true, true, true, false, false, true, true};
        d.required = {true, false, false, true, true, true, true, true, true, false, false, true, true};
        d.oilFilled = {true, true};
        d.minimumFouling = 0.00002f;
        d.sSeries = "SELBAR2";
        d.sngBrineTout = 7;
        d.sngBrineFouling = 0.00002f;
        d.refValues = {40, 3, 2, 0, 0, 5, 0};
        return d;
    }
    // The heat pump: water 40 -> 45 degrees C, vapour entering at 70, dew temperature 50.
    static InputCheckData HeatPump() {
        InputCheckData d = Complete();
        d.boEvaporator = false;
        d.filled = {true, false, false, true, true, true, true, false, true, false, false, false, true};
        d.required = {true, false, false, true, true, true, true, false, true, false, false, false, true};
        d.sngBrineTout = 45;
        d.refValues = {70, 0, 50, 0, 0, 0, 0};
        return d;
    }
};

TEST_F(EvapChecks, EvaporatorRefusalsInOrder) {
    const std::vector<ratingtest::BoxCheckCase<InputCheckData>> cases = {
        {"complete", [](InputCheckData&) {}, "", -1},
        {"steel-only refrigerant on copper", [](InputCheckData& d) { d.refrigerantCode = 48; }, "", -1},
        {"first missing box",
         [](InputCheckData& d) {
             d.filled[3] = false;
             d.filled[8] = false;
         },
         "Some input data is missing!", 3},
        {"missing refrigerant box", [](InputCheckData& d) { d.filled[11] = false; },
         "Some input data is missing!", 11},
        {"the computed box may be empty",
         [](InputCheckData& d) {
             d.filled[0] = false;
             d.required[0] = false;
         },
         "", -1},
        {"dew at the outlet temperature", [](InputCheckData& d) { d.refValues[ref::kTdew] = 7; },
         "The evaporating temperature must be lower than the outlet brine temperature!", 8},
        {"bubble at the dew temperature", [](InputCheckData& d) { d.refValues[ref::kTbubbleLiquid] = 2; },
         "The entered bubble point condensing temperature must be higher than the evaporating temperature!",
         6},
        {"negative subcooling", [](InputCheckData& d) { d.refValues[ref::kSubcooling] = -0.1f; },
         "DTsubc must be higher than 0!", 7},
        {"no subcooling", [](InputCheckData& d) { d.refValues[ref::kSubcooling] = 0; }, "", -1},
        {"subcooling the whole difference", [](InputCheckData& d) { d.refValues[ref::kSubcooling] = 38; },
         "DTsubc is not compatible with the entered condensing and evaporating temperatures: it must be "
         "lower than "
         "38.00 K",
         7},
        {"negative superheating", [](InputCheckData& d) { d.refValues[ref::kSuperheat] = -1; },
         "DTsuph must be higher than 0!", 11},
        {"no superheating", [](InputCheckData& d) { d.refValues[ref::kSuperheat] = 0; }, "", -1},
    };
    ratingtest::ExpectBoxChecks(
        cases, Complete(), [](const InputCheckData& d) { return CheckInputData(d); },
        [](const auto& c) { return std::string(c.what) == "steel-only refrigerant on copper"; });
    InputCheckData steel = Complete();
    steel.refrigerantCode = 5138;
    steel.sTubeMaterial = "StS";
    EXPECT_TRUE(CheckInputData(steel).ok);
}

// Each temperature test judges the kept numbers and refuses its limit itself, so that a value a
// hundredth or less from its limit gets the verdict of its number in every unit system, whatever
// the boxes show of it (two decimals in degrees C and F).  By hand: 44.61 F = 7.00556 C and 44.62 F
// = 7.01111 C, both shown 7.01 in degrees C; 100.004 C shown 100.00.
TEST_F(EvapChecks, TemperatureTestsJudgeTheKeptNumbers) {
    const std::string lowerThanOutlet =
        "The evaporating temperature must be lower than the outlet brine temperature!";
    const std::string bubble =
        "The entered bubble point condensing temperature must be higher than the evaporating temperature!";
    const std::string subcooling = "DTsubc must be higher than 0!";
    const std::string superheat = "DTsuph must be higher than 0!";
    const std::string compatible =
        "DTsubc is not compatible with the entered condensing and evaporating temperatures: it must be lower "
        "than ";
    struct Case {
        const char* what;
        std::function<void(InputCheckData&)> change;
        std::string message = "";  // "" passes
        int focus = -1;
        std::array<const char*, 3> limitShown = {};  // the compatible subcooling's text per unit system
    };
    const Case cases[] = {
        {"dew 44.61 F below the outlet 44.62 F",
         [](InputCheckData& d) {
             d.refValues[ref::kTdew] = (44.61f - 32) / 1.8f;
             d.sngBrineTout = (44.62f - 32) / 1.8f;
         }},
        {"dew 0.001 K below the outlet", [](InputCheckData& d) { d.refValues[ref::kTdew] = 6.999f; }},
        {"dew 0.001 K above the outlet", [](InputCheckData& d) { d.refValues[ref::kTdew] = 7.001f; },
         lowerThanOutlet, 8},
        {"bubble 0.004 K above the dew",
         [](InputCheckData& d) {
             d.refValues[ref::kTbubbleLiquid] = 2.004f;
             d.refValues[ref::kSubcooling] = 0;
         }},
        {"bubble 0.004 K below the dew", [](InputCheckData& d) { d.refValues[ref::kTbubbleLiquid] = 1.996f; },
         bubble, 6},
        {"subcooling -0.004 K", [](InputCheckData& d) { d.refValues[ref::kSubcooling] = -0.004f; },
         subcooling, 7},
        {"superheating -0.004 K", [](InputCheckData& d) { d.refValues[ref::kSuperheat] = -0.004f; },
         superheat, 11},
        // 40 - 2 = 38 K: 37.996 K is shown as 38.00 K and passes; 38.004 K does not, against the
        // difference written apart from it (38 K = 68.4 F).
        {"subcooling 0.004 K below the difference",
         [](InputCheckData& d) { d.refValues[ref::kSubcooling] = 37.996f; }},
        {"subcooling 0.004 K above the difference",
         [](InputCheckData& d) { d.refValues[ref::kSubcooling] = 38.004f; },
         compatible,
         7,
         {"38.000 K", "68.40 °F", "38.000 K"}},
    };
    for (const Case& c : cases)
        for (int16_t units : {0, 1, 2}) {
            const InputCheckVerdict v =
                ratingtest::VerdictInUnits(Complete(), units, c.change, CheckInputData);
            const std::string expected = c.limitShown[0] ? c.message + c.limitShown[units] : c.message;
            EXPECT_EQ(v.ok, expected.empty()) << c.what << " in system " << units;
            EXPECT_EQ(v.message, expected) << c.what << " in system " << units;
            EXPECT_EQ(v.focusBox, c.focus) << c.what << " in system " << units;
        }
}

TEST_F(EvapChecks, FoulingAdviceAndOilDefaults) {
    // The advice judges the kept factor against the minimum 2E-5 m2 K/W as the box writes both in
    // SI (times 10000, two decimals): 1.99E-5 and 1.996E-5 are written 0.20, as the minimum, and get
    // no advice in any unit system; 1.94E-5, written 0.19, gets it in every one.  The text shows the
    // minimum as the factor itself, six decimals: 0.000020 m2 K/W, 2E-5 / 0.1761102 = 1.1357E-4 h ft2
    // F/Btu.
    const std::string lower = "The entered shell side fouling factor is lower than the minimum suggested ";
    // The advice in each unit system (0 SI, 1 US, 2 metric-technical).
    const std::string advice[] = {lower + "0.000020 m²·K/W", lower + "0.000114 h·ft²·°F/Btu",
                                  lower + "0.000020 m²·K/W"};
    const struct {
        float fouling;
        bool advised;
    } cases[] = {{0.00001f, true},     {0.0000194f, true}, {0.0000199f, false},
                 {0.00001996f, false}, {0.00002f, false},  {0.0000201f, false}};
    for (const auto& c : cases)
        for (int16_t units = 0; units < 3; ++units) {
            InputCheckData d = Complete();
            d.sngBrineFouling = c.fouling;
            d.unitSystem = units;
            const InputCheckVerdict v = CheckInputData(d);
            EXPECT_TRUE(v.ok);
            EXPECT_EQ(v.notices, c.advised ? std::vector{advice[units]} : std::vector<std::string>{})
                << c.fouling << " in system " << units;
        }
    // An empty fouling box gets no advice (it is refused as missing when it is asked for).
    InputCheckData d = Complete();
    d.sngBrineFouling = 0;
    d.filled[kFoulingBox] = false;
    d.required[kFoulingBox] = false;
    EXPECT_TRUE(CheckInputData(d).notices.empty());

    // The empty oil boxes of an evaporator get their texts, filled ones keep theirs.
    d = Complete();
    d.oilFilled = {false, false};
    EXPECT_EQ(CheckInputData(d).oilTexts, (std::array<std::string, 2>{"0", "1"}));
    d.oilFilled = {true, false};
    EXPECT_EQ(CheckInputData(d).oilTexts, (std::array<std::string, 2>{"", "1"}));
    d = HeatPump();
    d.oilFilled = {false, false};
    EXPECT_EQ(CheckInputData(d).oilTexts, (std::array<std::string, 2>{"", ""}));
}

// The heat pump's vapour may enter at its dew temperature, never below it: 49.996 and 49.999 C
// against a dew of 50 C (both shown 50.00) are refused in every unit system.
TEST_F(EvapChecks, HeatPumpVapourAboveDew) {
    struct Case {
        float vapour;
        bool ok;
    };
    for (const Case& c : {Case{70, true}, Case{50, true}, Case{50.001f, true}, Case{49.999f, false},
                          Case{49.996f, false}, Case{49.9f, false}})
        for (int16_t units : {0, 1, 2}) {
            InputCheckData d = HeatPump();
            d.refValues[ref::kVapourInlet] = c.vapour;
            d.unitSystem = units;
            const InputCheckVerdict v = CheckInputData(d);
            EXPECT_EQ(v.ok, c.ok) << c.vapour << " in system " << units;
            EXPECT_EQ(v.message, c.ok ? "" : "DTsuph must be higher than 0!") << c.vapour;
            EXPECT_EQ(v.focusBox, c.ok ? -1 : 6) << c.vapour;
        }
    // The hidden boxes are not asked for.
    InputCheckData d = HeatPump();
    d.refValues[ref::kSubcooling] = -1;
    d.refValues[ref::kSuperheat] = -1;
    EXPECT_TRUE(CheckInputData(d).ok);
}

TEST_F(EvapChecks, SeriesLimits) {
    struct Case {
        const char* series;
        float tdew, tout;
        bool rnd;
        bool ok;
        float velocity;
        std::string message;
    };
    const std::string contact = "\r\nPlease, for special selections down to -40.0 °C contact HALVORN.";
    const Case cases[] = {
        {"GLAVION", 1, 1, false, true, 2, ""},
        // a wall at its limit 0 is within it
        {"GLAVION", -1, 1, false, true, 2, ""},
        {"GLAVION", -2, 1, false, false, 2,
         "The calculated wall temperature at nominal condition -0.5 °C is lower than the limit 0.0 °C of "
         "the GLAVION series.\r\nPlease, select YR series or check your input data."},
        {"YR", -1, 1, false, true, 3, ""},
        {"YR", -31, -29, false, true, 3, ""},
        {"YR", 0, 1, false, false, 2,
         "The calculated wall temperature at nominal condition 0.5 °C is higher than 0.0 °C.\r\nPlease, "
         "select Glavion "
         "series or check your input data."},
        {"YR", -31, -30, true, true, 2,
         "The calculated wall temperature at nominal condition -30.5 °C is lower than the lower validation "
         "limit of "
         "the YR series." +
             contact},
        {"YS", -20, 0, false, true, 2, ""},
        {"Ys", -20.1f, 0, false, false, 2,
         "The nominal evaporating temperature -20.1 °C is lower than the limit -20.0 °C of the Ys series." +
             contact},
        {"SELBAR2", -50, -50, false, true, 2, ""},
    };
    for (const Case& c : cases) {
        float velocity = 2;
        std::string message;
        EXPECT_EQ(CheckSeriesVSTMin(velocity, c.series, c.tdew, c.tout, c.rnd, 0, message), c.ok)
            << c.series << c.tdew;
        EXPECT_FLOAT_EQ(velocity, c.velocity) << c.series << c.tdew;
        EXPECT_EQ(message, c.message);
    }
    // Fahrenheit: the limits converted.
    float velocity = 2;
    std::string message;
    EXPECT_FALSE(CheckSeriesVSTMin(velocity, "GLAVION", -2, 1, false, 1, message));
    EXPECT_EQ(
        message,
        "The calculated wall temperature at nominal condition 31.1 °F is lower than the limit 32.0 °F of "
        "the GLAVION series.\r\nPlease, select YR series or check your input data.");
}

// The series limits judged by the one rule, in SI and US units: a wall or dew temperature written as
// its limit in SI (0.004 K from it) is within it, one written apart (0.006 K) is refused with the
// two temperatures shown apart, never "-0.0" and never alike.  The wall is the mean of the dew and
// the secondary-fluid outlet; by hand: (-2.008 + 2) / 2 = -0.004 C, (-2.012 + 2) / 2 = -0.006 C =
// 31.989 F, (-1.988 + 2) / 2 = 0.006 C = 32.011 F, (-62.012 + 2) / 2 = -30.006 C; the dew
// -20.006 C = -4.011 F; 0 C = 32 F, -20 C = -4 F.
TEST_F(EvapChecks, SeriesNoticesAtTheirLimits) {
    struct Case {
        const char* series;
        float tdew, tout;
        int16_t unitSystem;
        std::string said;  // "" within the limits
        float velocity;
    };
    const std::string glavion =
        " of the GLAVION series.\r\nPlease, select YR series or check your input data.";
    const std::string yr = ".\r\nPlease, select Glavion series or check your input data.";
    const std::string yrLow =
        " is lower than the lower validation limit of the YR series.\r\nPlease, for "
        "special selections down to -40.0 °C contact HALVORN.";
    const std::string ys = " of the YS series.\r\nPlease, for special selections down to ";
    const Case cases[] = {
        {"GLAVION", -2.008f, 2, 0, "", 2},
        {"GLAVION", -2.008f, 2, 1, "", 2},
        {"GLAVION", -2.012f, 2, 0, "-0.01 °C is lower than the limit 0.00 °C" + glavion, 2},
        {"GLAVION", -2.012f, 2, 1, "31.99 °F is lower than the limit 32.00 °F" + glavion, 2},
        {"GLAVION", -2.3f, 2.2f, 0, "-0.05 °C is lower than the limit 0.00 °C" + glavion, 2},
        // -17.8 C is -0.04 F: shown as the zero it rounds to, without a sign
        {"GLAVION", -20.6f, -15.0f, 1, "0.0 °F is lower than the limit 32.0 °F" + glavion, 2},
        {"YR", -1.992f, 2, 0, "", 3},
        {"YR", -1.988f, 2, 0, "0.01 °C is higher than 0.00 °C" + yr, 2},
        {"YR", -1.988f, 2, 1, "32.01 °F is higher than 32.00 °F" + yr, 2},
        {"YR", -6.9f, 7, 0, "0.05 °C is higher than 0.00 °C" + yr, 2},
        {"YR", -62.008f, 2, 0, "", 3},
        {"YR", -62.012f, 2, 0, "-30.0 °C" + yrLow, 2},
        {"YS", -20.004f, -15, 0, "", 2},
        {"YS", -20.006f, -15, 0,
         "-20.01 °C is lower than the limit -20.00 °C" + ys + "-40.0 °C contact HALVORN.", 2},
        {"YS", -20.006f, -15, 1,
         "-4.01 °F is lower than the limit -4.00 °F" + ys + "-40.0 °F contact HALVORN.", 2},
    };
    for (const Case& c : cases) {
        float velocity = 2;
        std::string message;
        EXPECT_EQ(CheckSeriesVSTMin(velocity, c.series, c.tdew, c.tout, false, c.unitSystem, message),
                  c.said.empty())
            << c.series << " " << c.tdew << " in system " << c.unitSystem;
        EXPECT_FLOAT_EQ(velocity, c.velocity) << c.series << " " << c.tdew;
        const std::string opening = c.series == std::string("YS") ? "The nominal evaporating temperature "
                                                                  : "The calculated wall temperature at "
                                                                    "nominal condition ";
        EXPECT_EQ(message, c.said.empty() ? "" : opening + c.said)
            << c.series << " " << c.tdew << " in system " << c.unitSystem;
    }
}

TEST_F(EvapChecks, SeriesLimitInTheInputChecks) {
    // The outlet box empty (the value computed): no series check.
    InputCheckData d = Complete();
    d.sSeries = "GLAVION";
    d.refValues[ref::kTdew] = -3;
    d.sngBrineTout = 2;
    InputCheckVerdict v = CheckInputData(d);
    EXPECT_FALSE(v.ok);
    EXPECT_EQ(v.message, "");
    ASSERT_EQ(v.notices.size(), 1u);
    d.filled[kOutletBox] = false;
    d.required[kOutletBox] = false;
    v = CheckInputData(d);
    EXPECT_TRUE(v.ok);
    EXPECT_TRUE(v.notices.empty());
    d = Complete();
    d.sSeries = "YR";
    d.refValues[ref::kTdew] = -3;
    d.sngBrineTout = 2;
    EXPECT_FLOAT_EQ(CheckInputData(d).vapourVelocityFactor, 1.5f);
}

// Check values of the balance checks: superheat factor 0.5 capped at 8 K, Twi-Tdew at most 20 K
// (evaporator) and 25 K (heat pump), heat-pump approach at least 2 K.
std::vector<float> BalanceCheckValues() {
    std::vector<float> cv(26, 0);
    cv[8] = 0.5f;
    cv[16] = 8;
    cv[15] = 20;
    cv[12] = 2;
    cv[14] = 25;
    return cv;
}

TEST_F(EvapChecks, BalancedSet) {
    std::vector<float> cv = BalanceCheckValues();
    struct Case {
        const char* what;
        bool evaporator;
        int flow;
        float tin, tout, tdew, tbubble, superheat;
        std::string message;
    };
    const Case cases[] = {
        {"W = 5 K, superheating 5", true, 0, 12, 7, 2, 0, 5, ""},
        {"W = 5 K, superheating 5.1", true, 0, 12, 7, 2, 0, 5.1f,
         "The entered superheating level (5.10 K) is higher than the maximum permitted 5.00 K: change the "
         "input data!"},
        {"co-current W = 2.5 K", true, 1, 12, 7, 2, 0, 2.6f,
         "The entered superheating level (2.60 K) is higher than the maximum permitted 2.50 K: change the "
         "input data!"},
        {"equal temperatures", true, 0, 12, 12, 2, 0, 0,
         "Brine Tout is higher than Tin: check the input data!"},
        {"inlet too far above the dew temperature", true, 0, 30, 7, 2, 0, 0,
         "The difference Twi-Tdew = 28.00 K is higher than the maximum permitted 20.00 K: change the input "
         "data!"},
        {"unset superheating", true, 0, 12, 7, 2, 0, -1E35f, ""},
        {"heat pump equal temperatures", false, 0, 40, 40, 50, 49, 0,
         "Brine Tout is lower than Tin: check the input data!"},
        {"heat pump approach exactly the limit", false, 0, 40, 45, 47, 46, 0, ""},
        // 32.1 - 30.1 is 1.9999981 in floats: the approach shown as 2.00 is the limit
        {"heat pump approach of two floats a step below the limit", false, 0, 25, 30.1f, 32.1f, 32, 0, ""},
        {"heat pump co-current approach of two floats a step below the limit", false, 1, 25, 30.1f, 33, 32.1f,
         0, ""},
        {"heat pump approach 1.99", false, 0, 40, 45, 46.99f, 46, 0,
         "The difference between the dew condensing temperature and the brine Tout (1.99) must be higher "
         "than 2.00 K: change the input data!"},
        {"heat pump approach too small", false, 0, 40, 45, 46.5f, 46, 0,
         "The difference between the dew condensing temperature and the brine Tout (1.50) must be higher "
         "than 2.00 K: "
         "change the input data!"},
        {"heat pump co-current: the bubble temperature", false, 1, 40, 45, 50, 46, 0,
         "The difference between the bubble condensing temperature and the brine Tout (1.00) must be higher "
         "than 2.00 "
         "K: change the input data!"},
        {"heat pump dew too far above the inlet", false, 0, 20, 45, 50, 49, 0,
         "The difference Twi-Tdew = 30.00 K is higher than the maximum permitted 25.00 K: change the input "
         "data!"},
    };
    for (const Case& c : cases) {
        EvaporatorInputs in;
        in.boEvaporator = c.evaporator;
        in.flowIndex = c.flow;
        in.sngBrineTin = c.tin;
        in.sngBrineTout = c.tout;
        in.sngRefValue[ref::kTdew] = c.tdew;
        in.sngRefValue[ref::kTstart] = c.tbubble;
        in.sngRefValue[ref::kSuperheat] = c.superheat;
        EXPECT_EQ(CheckBalanceInputData(in, cv, 0), c.message) << c.what;
    }
    cv[16] = 4;  // the cap
    EvaporatorInputs in;
    in.sngBrineTin = 12;
    in.sngBrineTout = 7;
    in.sngRefValue[ref::kTdew] = 2;
    in.sngRefValue[ref::kSuperheat] = 4.5f;
    EXPECT_EQ(CheckBalanceInputData(in, cv, 0),
              "The entered superheating level (4.50 K) is higher than the maximum permitted 4.00 K: change "
              "the input "
              "data!");
    // The superheat factor's product in floats a step below the typed superheat: 0.5 x (4.2 - 2) as
    // 32-bit floats is 1.0999999, shown as 1.10, the superheat typed.
    cv[16] = 8;
    in.sngBrineTin = 4.2f;
    in.sngBrineTout = 3;
    in.sngRefValue[ref::kSuperheat] = 1.1f;
    EXPECT_EQ(CheckBalanceInputData(in, cv, 0), "");
    // A superheat factor of 1 (the YR series) lets the superheat reach the whole difference at the
    // vapour outlet end, which leaves that end no temperature difference: refused as the module
    // blocks it.
    cv[8] = 1;
    in.sngBrineTin = 8;
    in.sngRefValue[ref::kSuperheat] = 6;
    EXPECT_EQ(
        CheckBalanceInputData(in, cv, 0),
        "The entered superheating level (6.00 K) reaches the difference 6.00 K between the brine and the "
        "dew temperature at the vapour outlet: change the input data!");
    in.sngRefValue[ref::kSuperheat] = 5.99f;
    EXPECT_EQ(CheckBalanceInputData(in, cv, 0), "");
    cv[8] = 0.5f;
    cv[16] = 4;
    in.sngBrineTin = 12;
    in.sngBrineTout = 7;
    in.sngRefValue[ref::kSuperheat] = 4.5f;
    // US units: differences by the factor, never as temperatures.
    EXPECT_EQ(CheckBalanceInputData(in, cv, 1),
              "The entered superheating level (8.10 °F) is higher than the maximum permitted 7.20 °F: change "
              "the input "
              "data!");
    // The approach judged on its SI number: heat pump, co-current, water 7.1 -> 12.331377 C, bubble
    // 14.326377 C: 14.326377 - 12.331377 is 1.995 (1.99499988555908 in floats), written 2.00 K, the
    // limit: it passes in SI and in degrees F alike (3.591 F against 3.60 F).
    in.boEvaporator = false;
    in.flowIndex = 1;
    in.sngBrineTin = 7.1f;
    in.sngBrineTout = 12.331377f;
    in.sngRefValue[ref::kTdew] = 26.3f;
    in.sngRefValue[ref::kTstart] = 14.326377f;
    EXPECT_EQ(CheckBalanceInputData(in, cv, 0), "");
    EXPECT_EQ(CheckBalanceInputData(in, cv, 1), "");
}

// Every balance check of the window gives one verdict in every unit system: the SI number judged at
// the two decimals its refusal shows in SI.  Each check at its limit L less 0.004 K (written as L:
// passes) and less 0.006 K (refused), in SI, US and the third system, whose refusals show the two
// values apart.
TEST_F(EvapChecks, BalanceChecksGiveOneVerdictInEveryUnitSystem) {
    std::vector<float> cv = BalanceCheckValues();
    struct Case {
        const char* what;
        bool evaporator;
        float tin, tout, tdew, superheat;
    };
    // Each case is at its limit; `off` moves the judged difference beyond it.
    struct Check {
        const char* what;
        std::function<Case(float off)> at;
    };
    const Check checks[] = {
        // superheating against W = 0.5 x (12 - 2) = 5 K
        {"superheating", [](float off) { return Case{"", true, 12, 7, 2, 5 + off}; }},
        // Twi - Tdew against 20 K
        {"evaporator Twi-Tdew", [](float off) { return Case{"", true, 22 + off, 7, 2, 0}; }},
        // heat pump approach Tdew - Tout against 2 K
        {"heat pump approach", [](float off) { return Case{"", false, 40, 45 + off, 47, 0}; }},
        // heat pump Tdew - Twi against 25 K
        {"heat pump Tdew-Twi", [](float off) { return Case{"", false, 20 - off, 30, 45, 0}; }},
    };
    for (const Check& check : checks)
        for (const float off : {0.004f, 0.006f}) {
            const Case c = check.at(off);
            EvaporatorInputs in;
            in.boEvaporator = c.evaporator;
            in.flowIndex = 0;
            in.sngBrineTin = c.tin;
            in.sngBrineTout = c.tout;
            in.sngRefValue[ref::kTdew] = c.tdew;
            in.sngRefValue[ref::kTstart] = c.tdew - 1;
            in.sngRefValue[ref::kSuperheat] = c.superheat;
            for (int16_t units = 0; units <= 2; ++units) {
                const std::string message = CheckBalanceInputData(in, cv, units);
                EXPECT_EQ(message.empty(), off < 0.005f)
                    << check.what << " " << off << " in system " << units;
                // a refusal never shows its two values alike
                std::vector<std::string> numbers;
                const std::regex number(R"(-?[0-9]+\.[0-9]+)");
                for (auto it = std::sregex_iterator(message.begin(), message.end(), number);
                     it != std::sregex_iterator(); ++it)
                    numbers.push_back(it->str());
                EXPECT_TRUE(message.empty() ? numbers.empty()
                                            : numbers.size() == 2 && numbers[0] != numbers[1])
                    << message;
            }
        }
}

}  // namespace
}  // namespace evaporator

namespace evaporator {
namespace {

// The bounds of the value boxes in either mode, as the user meets them (SI and US units).
TEST_F(EvapChecks, BoxBounds) {
    const std::vector<float> evapTable = {0.00002f, 0.0005f, 0.5f, 0.01f, 0.01f, 10,  2,  20, 0.6f,
                                          -999,     -30,     15,   2,     -10,   -30, 20, 10};
    const std::vector<float> hpTable = {0.00002f, 0.0004f, 0.5f, 0.01f, 0.01f, 10, 1, 20, -999, -999, 20, 65};
    frame::tFluidEntry brine;
    brine.sngConcMax = 60;
    BoxLimits limits{&evapTable, &hpTable, &brine};
    struct Case {
        BoxGroup group;
        int index;
        bool evaporator;
        int16_t unit;
        const char* text;
        std::string message;  // "" accepted; bounds written by magnitude as the range message does
    };
    const Case cases[] = {
        {BoxGroup::Brine, 0, true, 0, "0", "Input value must be higher than 0.000"},
        {BoxGroup::Brine, 0, true, 0, "3000", ""},  // kW: 3 000 000 W
        {BoxGroup::Brine, 0, true, 0, "3000.1", "Input value must be lower than or equal to 3000"},
        {BoxGroup::Brine, 1, true, 0, "60", ""},
        {BoxGroup::Brine, 1, true, 0, "60.1", "Input value must be lower than or equal to 60.00"},
        {BoxGroup::Brine, 2, false, 0, "0", "Input value must be higher than 0.000"},
        {BoxGroup::Brine, 3, true, 0, "-40", ""},
        {BoxGroup::Brine, 3, true, 0, "-40.5", "Input value must be higher than or equal to -40.00"},
        {BoxGroup::Brine, 4, false, 0, "130", ""},
        {BoxGroup::Brine, 4, false, 1, "266.1",
         "Input value must be lower than or equal to 266.0"},  // 130 C in F
        {BoxGroup::Brine, 5, true, 0, "5", ""},                // the largest fouling of the mode times 10000
        {BoxGroup::Brine, 5, false, 0, "4.5", "Input value must be lower than or equal to 4.00"},
        {BoxGroup::Ref, 0, true, 0, "-20.5", "Input value must be higher than or equal to -20.00"},
        {BoxGroup::Ref, 0, false, 0, "-0.1", "Input value must be higher than or equal to 0.000"},
        {BoxGroup::Ref, 0, false, 1, "0", ""},  // 0 in the unit shown: 0 F
        {BoxGroup::Ref, 0, false, 0, "150", ""},
        {BoxGroup::Ref, 1, true, 0, "45", ""},
        {BoxGroup::Ref, 1, true, 1, "81.1", "Input value must be lower than or equal to 81.00"},  // 45 K in F
        {BoxGroup::Ref, 1, false, 0, "-5", ""},  // hidden in heat-pump mode: no bounds
        {BoxGroup::Ref, 2, true, 0, "-30", ""},
        {BoxGroup::Ref, 2, true, 0, "15.1", "Input value must be lower than or equal to 15.00"},
        {BoxGroup::Ref, 2, false, 0, "19.9", "Input value must be higher than or equal to 20.00"},
        {BoxGroup::Ref, 2, false, 0, "65", ""},
        {BoxGroup::Ref, 5, true, 0, "10.1", "Input value must be lower than or equal to 10.00"},
        {BoxGroup::Ref, 3, true, 0, "-500", ""},
        {BoxGroup::Oil, 0, true, 0, "20.1", "Input value must be lower than or equal to 20.00"},
        {BoxGroup::Oil, 1, true, 0, "-0.1", "Input value must be higher than or equal to 0.000"},
    };
    for (const Case& c : cases) {
        int16_t error = 0;
        const frame::EntryVerdict v = frame::CheckEntry(
            c.text,
            rating::EntryRulesFor(
                ValueBoxesFor(c.evaporator, limits).of(c.group)[static_cast<size_t>(c.index)].definition,
                c.unit, error));
        std::string message;
        if (v.failure) message = frame::RangeMessageText(v.failure->mode, v.failure->bound, v.failure->value);
        EXPECT_EQ(v.accepted, c.message.empty()) << static_cast<int>(c.group) << c.index << " " << c.text;
        if (!c.message.empty()) {
            EXPECT_EQ(message, c.message) << static_cast<int>(c.group) << c.index << " " << c.text;
        }
    }
}

// Without an application chosen the refrigerant boxes take any number; the secondary-fluid
// boxes keep their bounds.
TEST_F(EvapChecks, RefrigerantBoxesUnboundedWithoutApplication) {
    const std::vector<float> table = {0.00002f, 0.0005f, 0.5f, 0.01f, 0.01f, 10,  2,  20, 0.6f,
                                      -999,     -30,     15,   2,     -10,   -30, 20, 10};
    frame::tFluidEntry brine;
    brine.sngConcMax = 60;
    BoxLimits limits{&table, &table, &brine, false};
    const EvaporatorValueBoxes boxes = ValueBoxesFor(true, limits);
    for (const EvapValueBox& box : boxes.ref) {
        EXPECT_FALSE(box.definition.lower);
        EXPECT_FALSE(box.definition.upper);
    }
    int16_t error = 0;
    EXPECT_TRUE(frame::CheckEntry("-500", rating::EntryRulesFor(boxes.ref[2].definition, 0, error)).accepted);
    EXPECT_FALSE(
        frame::CheckEntry("-40.5", rating::EntryRulesFor(boxes.brine[3].definition, 0, error)).accepted);
}

}  // namespace
}  // namespace evaporator
