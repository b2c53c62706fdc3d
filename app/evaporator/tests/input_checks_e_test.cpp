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

// The checks with the refrigerant values the window keeps as their boxes are left: the typed texts
// read in the unit system shown.
InputCheckVerdict Checked(InputCheckData d) {
    const auto typed = [&](size_t i, int16_t quantity) {
        const std::string& text = d.texts[static_cast<size_t>(kRefBox) + i];
        return text.empty() ? 0.0f
                            : frame::UnitCoversion(static_cast<float>(frame::LocalNumber(text)), d.unitSystem,
                                                   -1, quantity);
    };
    d.refValues[ref::kTbubbleLiquid] = typed(ref::kTbubbleLiquid, frame::kTemperature);
    d.refValues[ref::kSubcooling] = typed(ref::kSubcooling, frame::kTemperatureDifference);
    d.refValues[ref::kTdew] = typed(ref::kTdew, frame::kTemperature);
    return CheckInputData(d);
}

class EvapChecks : public ratingtest::UnitTableTest {
  protected:
    // The default evaporator (SI): 100 kW, water 12 -> 7 degrees C, flow computed; liquid at 40
    // degrees C with 3 K subcooling, dew temperature 2, superheating 5.
    static InputCheckData Complete() {
        InputCheckData d;
        d.refrigerantCode = 1004;
        d.sTubeMaterial = "Cu";
        d.texts = {"100", "", "", "12", "7", "0.20", "40", "3", "2", "", "", "5", "0.00"};
        d.required = {true, false, false, true, true, true, true, true, true, false, false, true, true};
        d.minimumFouling = 0.00002f;
        d.sSeries = "SELBAR2";
        d.sngTdew = 2;
        d.sngBrineTout = 7;
        return d;
    }
};

TEST_F(EvapChecks, EvaporatorRefusalsInOrder) {
    const std::vector<ratingtest::BoxCheckCase<InputCheckData>> cases = {
        {"complete", [](InputCheckData&) {}, "", -1},
        {"steel-only refrigerant on copper", [](InputCheckData& d) { d.refrigerantCode = 48; }, "", -1},
        {"first missing box",
         [](InputCheckData& d) {
             d.texts[3] = "";
             d.texts[8] = "";
         },
         "Some input data is missing!", 3},
        {"missing refrigerant box", [](InputCheckData& d) { d.texts[11] = ""; },
         "Some input data is missing!", 11},
        {"the computed box may be empty",
         [](InputCheckData& d) {
             d.texts[0] = "";
             d.required[0] = false;
         },
         "", -1},
        {"dew at the outlet temperature", [](InputCheckData& d) { d.texts[8] = "7"; },
         "The evaporating temperature must be lower than the outlet brine temperature!", 8},
        {"bubble at the dew temperature", [](InputCheckData& d) { d.texts[6] = "2"; },
         "The entered bubble point condensing temperature must be higher than the evaporating temperature!",
         6},
        {"negative subcooling", [](InputCheckData& d) { d.texts[7] = "-0.1"; },
         "DTsubc must be higher than 0!", 7},
        {"no subcooling", [](InputCheckData& d) { d.texts[7] = "0"; }, "", -1},
        {"subcooling the whole difference", [](InputCheckData& d) { d.texts[7] = "38"; },
         "DTsubc is not compatible with the entered condensing and evaporating temperatures: it must be "
         "lower than "
         "38.00 K",
         7},
        {"negative superheating", [](InputCheckData& d) { d.texts[11] = "-1"; },
         "DTsuph must be higher than 0!", 11},
        {"no superheating", [](InputCheckData& d) { d.texts[11] = "0"; }, "", -1},
    };
    ratingtest::ExpectBoxChecks(
        cases, Complete(), [](const InputCheckData& d) { return Checked(d); },
        [](const auto& c) { return std::string(c.what) == "steel-only refrigerant on copper"; });
    InputCheckData steel = Complete();
    steel.refrigerantCode = 5138;
    steel.sTubeMaterial = "StS";
    EXPECT_TRUE(Checked(steel).ok);
}

TEST_F(EvapChecks, FoulingAdviceAndOilDefaults) {
    InputCheckData d = Complete();
    d.texts[5] = "0.10";  // below 0.20 (2E-5 m2 K/W times 10000)
    InputCheckVerdict v = Checked(d);
    EXPECT_TRUE(v.ok);
    EXPECT_EQ(v.notices,
              std::vector<std::string>{
                  "The entered shell side fouling factor is lower than the minimum suggested 0.20 m²·K/W"});
    EXPECT_EQ(v.oilTexts, (std::array<std::string, 2>{"0", "1"}));
    d.oilTexts = {"2", "30"};
    EXPECT_EQ(Checked(d).oilTexts, (std::array<std::string, 2>{"2", "30"}));
    d.boEvaporator = false;
    d.oilTexts = {"", ""};
    EXPECT_EQ(Checked(d).oilTexts, (std::array<std::string, 2>{"", ""}));
}

TEST_F(EvapChecks, HeatPumpVapourAboveDew) {
    InputCheckData d = Complete();
    d.boEvaporator = false;
    d.texts = {"100", "", "", "40", "45", "0.20", "70", "", "50", "", "", "", "0.00"};
    d.required = {true, false, false, true, true, true, true, false, true, false, false, false, true};
    EXPECT_TRUE(Checked(d).ok);  // the hidden boxes are not asked for
    d.texts[6] = "49.9";
    const InputCheckVerdict v = Checked(d);
    EXPECT_EQ(v.message, "DTsuph must be higher than 0!");
    EXPECT_EQ(v.focusBox, 6);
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
        {"GLAVION", -1, 1, false, false, 2,
         "The calculated wall temperature at nominal condition 0.0 °C is not above the limit 0.0 °C of "
         "the "
         "GLAVION series.\r\nPlease, select YR series or check your input data."},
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
    EXPECT_FALSE(CheckSeriesVSTMin(velocity, "GLAVION", -1, 1, false, 1, message));
    EXPECT_EQ(
        message,
        "The calculated wall temperature at nominal condition 32.0 °F is not above the limit 32.0 °F of the "
        "GLAVION series.\r\nPlease, select YR series or check your input data.");
}

// The series notices at their limits, in SI and US units: a wall or dew temperature that "0.0"
// shows as its limit gets the decimals that tell them apart, never "-0.0", and one exactly at the
// limit is "not above" it.  The wall is the mean of the dew and the secondary-fluid outlet; by
// hand: (-2.3 + 2.3) / 2 = 0, (-2.3 + 2.2) / 2 = -0.05 C = 31.91 F, (-6.9 + 7) / 2 = 0.05 C =
// 32.09 F; the dew -20.04 C = -4.072 F; 0 C = 32 F, -20 C = -4 F.
TEST_F(EvapChecks, SeriesNoticesAtTheirLimits) {
    struct Case {
        const char* series;
        float tdew, tout;
        int16_t unitSystem;
        std::string said;
    };
    const std::string glavion =
        " of the GLAVION series.\r\nPlease, select YR series or check your input data.";
    const std::string yr = ".\r\nPlease, select Glavion series or check your input data.";
    const std::string ys = " of the YS series.\r\nPlease, for special selections down to ";
    const Case cases[] = {
        {"GLAVION", -2.3f, 2.3f, 0, "0.0 °C is not above the limit 0.0 °C" + glavion},
        {"GLAVION", -2.3f, 2.3f, 1, "32.0 °F is not above the limit 32.0 °F" + glavion},
        {"GLAVION", -2.3f, 2.2f, 0, "-0.05 °C is lower than the limit 0.00 °C" + glavion},
        {"GLAVION", -2.3f, 2.2f, 1, "31.9 °F is lower than the limit 32.0 °F" + glavion},
        // -17.8 C is -0.04 F: shown as the zero it rounds to, without a sign
        {"GLAVION", -20.6f, -15.0f, 1, "0.0 °F is lower than the limit 32.0 °F" + glavion},
        {"YR", -6.9f, 7, 0, "0.05 °C is higher than 0.00 °C" + yr},
        {"YR", -6.9f, 7, 1, "32.1 °F is higher than 32.0 °F" + yr},
        {"YS", -20.04f, -15, 0,
         "-20.04 °C is lower than the limit -20.00 °C" + ys + "-40.0 °C contact HALVORN."},
        {"YS", -20.04f, -15, 1, "-4.1 °F is lower than the limit -4.0 °F" + ys + "-40.0 °F contact HALVORN."},
    };
    for (const Case& c : cases) {
        float velocity = 2;
        std::string message;
        EXPECT_FALSE(CheckSeriesVSTMin(velocity, c.series, c.tdew, c.tout, false, c.unitSystem, message));
        const std::string opening = c.series == std::string("YS") ? "The nominal evaporating temperature "
                                                                  : "The calculated wall temperature at "
                                                                    "nominal condition ";
        EXPECT_EQ(message, opening + c.said) << c.series << " " << c.tout << " in system " << c.unitSystem;
    }
}

TEST_F(EvapChecks, SeriesLimitInTheInputChecks) {
    // The outlet box empty (the value computed): no series check.
    InputCheckData d = Complete();
    d.sSeries = "GLAVION";
    d.sngTdew = -3;
    d.sngBrineTout = 2;
    d.texts[8] = "-3";
    InputCheckVerdict v = Checked(d);
    EXPECT_FALSE(v.ok);
    EXPECT_EQ(v.message, "");
    ASSERT_EQ(v.notices.size(), 1u);
    d.texts[4] = "";
    d.required[4] = false;
    v = Checked(d);
    EXPECT_TRUE(v.ok);
    EXPECT_TRUE(v.notices.empty());
    d = Complete();
    d.sSeries = "YR";
    d.sngTdew = -3;
    d.sngBrineTout = 2;
    EXPECT_FLOAT_EQ(Checked(d).vapourVelocityFactor, 1.5f);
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
    BoxLimits limits{&evapTable, &hpTable, 0, 60};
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
    BoxLimits limits{&table, &table, 0, 60, false};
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
