// The steps between CALCULATE and the model loop with the real module object and the sample
// catalogue: the refusals in their order, the heat balance against the fluid tables, and the
// approval messages.
#include "desuperheater/run_preparation_d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "calc/status.h"
#include "desup_fixture.h"
#include "desuperheater/desup_run.h"
#include "fluid_limit_support.h"
#include "frame/number_format.h"
#include "frame/program_state.h"
#include "frame/quantity_codes.h"
#include "frame/startup.h"
#include "frame/unit_conversion.h"
#include "rating/input_check.h"
#include "rating/result_record.h"
#include "sample_database.h"
#include "unit_table_fixture.h"
#include "vapour_inlet_cases.h"

namespace desuperheater {
namespace {

using namespace sampledb;

const std::vector<float> kStored = {3000, 0.5f, 1.2f, 2,     2.5f, 0.00002f, 0.0005f, 20,   65,   -999, 140,
                                    0.8f, 0.5f, 5,    0.01f, 1,    3,        3.5f,    -999, -999, -999, 140};

// VKA, every model; water 40 -> 45 C at 14 m3/h, R407C at 20 bar from 85 C at 2.5 kg/s (SI
// column of the test units: the modules' own units).
DesupRunRequest Request() {
    DesupRunRequest r;
    DesupInputs& in = r.inputs;
    in.sTubeMaterial = "CU";
    in.sSeries = "VKA";
    in.brineCode = 1;
    in.refrigerantCode = 1004;
    in.sngBrineFlow = 14.0f / 3600;
    in.sngBrineTin = 40;
    in.sngBrineTout = 45;
    in.sngBrineFouling = 0.000043f;
    in.sngInletPressure = 2000000;
    in.sngDewTemp = 50;
    in.sngVaporTin = 85;
    in.sngRefMassFlow = 2.5f;
    r.sRefrigerant = "R407C";
    r.sBrine = "Water";
    r.modelCount = 8;
    r.texts = {"", "", "0.0038889", "40", "45", "0.43", "2000000", "50", "85", "", "2.5", "0.00"};
    r.storedCheckValues = kStored;
    r.unitSystem = -1;
    return r;
}

class RunPreparation : public ::testing::Test {
  protected:
    void SetUp() override {
        ratingtest::InstallUnitTable();
        SampleDatabase();
        module_.Select({"", 1004, "R407C", 2e6, 0, 0, 0, 0, 0});
    }
    void TearDown() override { frame::ResetProgramState(); }
    desup_test::DesupWindow module_;
};

TEST_F(RunPreparation, RefusalsBeforeTheBalance) {
    struct Case {
        const char* what;
        std::function<void(DesupRunRequest&)> change;
        std::string message;
        int focus;
    };
    const Case cases[] = {
        {"no model", [](DesupRunRequest& r) { r.modelCount = 0; },
         "No model is available! Select a series or check the database.", -1},
        {"ammonia in copper", [](DesupRunRequest& r) { r.inputs.refrigerantCode = 48; },
         "The selected refrigerant is not compatible with the selected tube material: change your "
         "input data!",
         -1},
        // The pressure is asked for before the dew box (not a number here) is read.
        {"no pressure",
         [](DesupRunRequest& r) {
             r.texts[6] = "";
             r.texts[7] = "x";
         },
         "You must enter the condensing pressure!", 6},
    };
    for (const Case& c : cases) {
        DesupRunRequest r = Request();
        c.change(r);
        KeptNotices kept;
        const DesupRunVerdict v = CheckBeforeBalance_D(r, module_.o, SampleDatabase(), kept.sink());
        EXPECT_FALSE(v.ok) << c.what;
        EXPECT_EQ(v.focusBox, c.focus) << c.what;
        ASSERT_FALSE(kept.notices.empty()) << c.what;
        EXPECT_EQ(kept.notices.back().text, c.message) << c.what;
    }
    KeptNotices kept;
    const DesupRunVerdict v = CheckBeforeBalance_D(Request(), module_.o, SampleDatabase(), kept.sink());
    EXPECT_TRUE(v.ok);
    EXPECT_GT(v.p, 0);
    EXPECT_EQ(v.sngCheckValue.size(), 26u);
}

// One rule for one limit, as in the condenser window: QA (120 C standard, 150 C High
// Temperature) takes a vapour inlet of 120.001 to 120.005 C in the standard version, where the
// version rule keeps it, and 120.0051 C in the High Temperature one; beyond 150.005 C no version
// is approved and the inlet is refused at the standard limit.  In degrees F: 248.005 F =
// 120.0028 C, 248.02 F = 120.0111 C, 302.02 F = 150.0111 C.
TEST_F(RunPreparation, VapourInletJudgedAsTheVersionJudgesIt) {
    const ratingtest::VapourInletCase cases[] = {
        {-1, "120.001", 120.001f, "", ""},
        {-1, "120.005", 120.005f, "", ""},
        {-1, "120.0051", 120.0051f, "T", ""},
        {-1, "150.01", 150.01f, "N/A", "Vapor inlet temperature must be lower than 120!"},
        {1, "248.005", 120.00278f, "", ""},
        {1, "248.02", 120.01111f, "T", ""},
        {1, "302.02", 150.01111f, "N/A", "Vapor inlet temperature must be lower than 248!"},
    };
    for (const ratingtest::VapourInletCase& c : cases) {
        DesupRunRequest r = Request();
        r.inputs.sSeries = "QA";
        r.unitSystem = c.unitSystem;
        if (c.unitSystem == 1) {
            r.texts[3] = "104";
            r.texts[4] = "113";
            r.texts[5] = "2.44";
            r.texts[7] = "122";
        }
        r.texts[8] = c.inlet;
        r.inputs.sngVaporTin = c.kept;
        KeptNotices kept;
        const DesupRunVerdict v = CheckBeforeBalance_D(r, module_.o, SampleDatabase(), kept.sink());
        ratingtest::ExpectInletVerdict(c, v, v.sApprovalVersion, kept, kRefBox + 2);
    }
}

// A vapour outlet between the dew temperature as the dew box shows it (two decimals) and the dew
// itself is refused by the window, never passed on to the balance: R134a at 12.34 bar (dew
// 47.404 C, shown 47.40) with the outlet 47.401 C, at 13.18 bar (dew 50.003 C) with 50.001 C, at
// 11.16448 bar (dew 43.535 C) with 43.532 C.  The dew lines of the R134a tables, linear between
// their rows: 47 + 0.5 x (1234000 - 1221305.14) / (1237023.72 - 1221305.14) = 47.4038, 50 + 0.5 x
// (1318000 - 1317905.49) / (1334546.54 - 1317905.49) = 50.0028, 43.5 + 0.5 x (1116448 - 1115429.8)
// / (1130116.39 - 1115429.8) = 43.5347.  The refusal shows the dew to the outlet's three decimals,
// which tell them apart; an outlet 0.01 K above the dew passes.
TEST_F(RunPreparation, VapourOutletBetweenTheShownDewAndTheDew) {
    struct Case {
        const char* pressure;  // Pa, the modules' units
        const char* outlet;
        double tableDew;  // degrees C
    };
    const Case cases[] = {
        {"1234000", "47.401", 47.4038},
        {"1318000", "50.001", 50.0028},
        {"1116448", "43.532", 43.5347},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressure);
        KeptNotices kept;
        const DewTemperature dew =
            UpdateDewTemperature_D(module_.o, 81, std::stof(c.pressure), 0, kept.sink());
        ASSERT_EQ(dew.outcome, DewTemperature::Computed);
        EXPECT_NEAR(dew.value, c.tableDew, 1e-3);
        EXPECT_GT(dew.value, std::stof(c.outlet));
        DesupRunRequest r = Request();
        r.inputs.refrigerantCode = 81;
        r.sRefrigerant = "R134a";
        r.inputs.sngInletPressure = std::stof(c.pressure);
        r.inputs.sngDewTemp = dew.value;
        r.inputs.sngVaporTin = 100;
        r.texts = {"50",  "",       "",         "30",
                   "40",  "0.43",   c.pressure, frame::FormatNumber(dew.value, "0.00"),
                   "100", c.outlet, "",         "0.00"};
        r.inputs.sngVaporTout = std::stof(c.outlet);
        const DesupRunVerdict refused = CheckBeforeBalance_D(r, module_.o, SampleDatabase(), kept.sink());
        EXPECT_FALSE(refused.ok);
        EXPECT_EQ(refused.focusBox, kRefBox + 3);
        char shownDew[32];
        std::snprintf(shownDew, sizeof shownDew, "%.3f", dew.value);
        ASSERT_EQ(kept.notices.size(), 1u);
        EXPECT_EQ(kept.notices.back().text,
                  "Vapor outlet temperature must be higher than " + std::string(shownDew) + "!");
        // Above the dew: passes to the balance.
        r.texts[9] = frame::LocalNumberText(dew.value + 0.01f);
        r.inputs.sngVaporTout = dew.value + 0.01f;
        KeptNotices passed;
        EXPECT_TRUE(CheckBeforeBalance_D(r, module_.o, SampleDatabase(), passed.sink()).ok);
        EXPECT_TRUE(passed.notices.empty());
    }
}

// The steps judge the values the window keeps, whatever its boxes show of them after a change of
// unit system or an opened job file: R407C at 20 bar as kept, the boxes showing the kept values at
// two decimals.  A vapour outlet 50.0025 C against a dew of 50.002 C is gas: in degrees F both
// boxes show 122.00 (49.99999 C read back, below the dew), and it passes in every system.  The
// design temperature is the kept dew at two decimals: a dew of 50.004 C designs at 50.00 C in every
// system (its US box shows 122.01, 50.00556 C read back, 50.01 C at two decimals), so the approval
// pressure is one in every system.  Below the lowest design temperature of 55 C every dew designs at
// 55 C; a dew of 60.004 C designs at 60.00 C in every system (its US box shows 140.01, 60.00556 C
// read back, 60.01 C at two decimals), where the box's text would give another pressure.
TEST_F(RunPreparation, KeptValuesJudgedWhateverTheBoxesShow) {
    struct Case {
        float dew, outlet;                    // degrees C, as kept
        std::array<const char*, 3> dewShown;  // SI, US, the third system
        std::array<const char*, 3> outletShown;
    };
    const Case cases[] = {
        {50.002f, 50.0025f, {"50.00", "122.00", "50.00"}, {"50.00", "122.00", "50.00"}},
        {50.004f, 50.0045f, {"50.00", "122.01", "50.00"}, {"50.00", "122.01", "50.00"}},
        {60.004f, 60.0045f, {"60.00", "140.01", "60.00"}, {"60.00", "140.01", "60.00"}},
    };
    for (const Case& c : cases) {
        std::array<float, 3> pressures{};
        for (int16_t units = 0; units <= 2; ++units) {
            SCOPED_TRACE(std::to_string(c.outlet) + " in system " + std::to_string(units));
            DesupRunRequest r = Request();
            const size_t u = static_cast<size_t>(units);
            r.unitSystem = units;
            r.inputs.sngDewTemp = c.dew;
            r.inputs.sngVaporTout = c.outlet;
            r.inputs.sngRefMassFlow = 0;
            r.texts[7] = c.dewShown[u];
            r.texts[9] = c.outletShown[u];
            r.texts[10] = "";  // the mass flow computed
            KeptNotices kept;
            const DesupRunVerdict v = CheckBeforeBalance_D(r, module_.o, SampleDatabase(), kept.sink());
            EXPECT_TRUE(v.ok);
            EXPECT_EQ(kept.texts(), std::vector<std::string>{});
            pressures[u] = v.p;
        }
        EXPECT_GT(pressures[0], 0);
        EXPECT_EQ(pressures[1], pressures[0]);
        EXPECT_EQ(pressures[2], pressures[0]);
    }
}

TEST_F(RunPreparation, SeaWaterDeratesTheNozzleLimits) {
    DesupRunRequest r = Request();
    r.inputs.sSeries = "VKB";
    r.inputs.sTubeMaterial = "CU/NI";
    r.inputs.brineCode = 10001;
    r.sBrine = "Sea water";
    KeptNotices kept;
    const DesupRunVerdict v = CheckBeforeBalance_D(r, module_.o, SampleDatabase(), kept.sink());
    ASSERT_EQ(v.sngCheckValue.size(), 26u);
    EXPECT_EQ(v.sngCheckValue[16], 3 * 0.8f);
    EXPECT_EQ(v.sngCheckValue[17], 3.5f * 0.8f);
}

TEST_F(RunPreparation, BalanceOfBothSides) {
    KeptNotices kept;
    const DesupRunVerdict v = CalculateThermalBalance_D(Request(), module_.o, kept.sink());
    ASSERT_TRUE(v.ok);
    EXPECT_EQ(v.balance.capacity, 1);
    EXPECT_EQ(v.balance.refBox, 3);
    EXPECT_EQ(v.balance.brineBox, 0);
    // Water at 42.5 C of the tables.
    const meridel::test::BrineTable water("Water", 0);
    const double q = 14.0 / 3600 * water.at(42.5, "rho") * water.at(42.5, "cp") * 5;
    EXPECT_NEAR(v.values.sngCapacity, q, q * 0.001);
    EXPECT_GT(v.values.sngVaporTout, 50);
    EXPECT_LT(v.values.sngVaporTout, 85);

    // A user-defined fluid brings its own density and heat capacity: never selected in the library.
    DesupRunRequest user = Request();
    user.inputs.brineCode = 9999;
    user.inputs.tUserFluid = {"Oil", true, 870, 2100, 0.13f, 0.012f, -20};
    const DesupRunVerdict oil = CalculateThermalBalance_D(user, module_.o, kept.sink());
    ASSERT_TRUE(oil.ok);
    EXPECT_NEAR(oil.values.sngCapacity, 14.0 / 3600 * 870 * 2100 * 5, 1);

    // An unexpected error answers no, with the routine's message.
    DesupRunRequest bad = Request();
    bad.inputs.sConcentration = "x";
    KeptNotices failed;
    EXPECT_FALSE(CalculateThermalBalance_D(bad, module_.o, failed.sink()).ok);
    ASSERT_EQ(failed.notices.size(), 1u);
    EXPECT_EQ(failed.notices[0].routine, "CalculateThermalBalance");
}

TEST_F(RunPreparation, ApprovalMessagesAfterTheBalance) {
    struct Case {
        const char* version;
        const char* message;
        bool rnd;
        bool ok;
        std::string shown;
    };
    const char* na = "This series is not approved at the required input conditions";
    const Case cases[] = {
        {"", "", false, true, ""},
        {"HP", "It is needed the High Pressure version with the selected refrigerant!", false, true,
         "It is needed the High Pressure version with the selected refrigerant!"},
        // The temperature case names the refrigerant as the pressure case does.
        {"N/A", na, false, false, std::string(na) + " with R407C!"},
        {"N/A", "This series is not approved at the required input conditions with ", true, true,
         std::string(na) + " with R407C!"},
    };
    for (const Case& c : cases) {
        DesupRunRequest r = Request();
        r.inputs.rndMode = c.rnd;
        r.inputs.sngCapacity = 20000;
        r.inputs.sngVaporTout = 60;
        DesupRunVerdict settled;
        settled.sngCheckValue = kStored;
        settled.sngCheckValue.resize(26);
        settled.sngCheckValue[19] = 65;
        settled.p = 2e6;
        settled.sApprovalVersion = c.version;
        settled.sApprovalMessage = c.message;
        KeptNotices kept;
        const DesupRunVerdict v = CheckAfterBalance_D(r, settled, {}, SampleDatabase(), kept.sink());
        EXPECT_EQ(v.ok, c.ok) << c.version << c.message;
        if (c.shown.empty()) {
            EXPECT_TRUE(kept.notices.empty());
        } else {
            ASSERT_EQ(kept.notices.size(), 1u);
            EXPECT_EQ(kept.notices[0].text, c.shown);
        }
    }
}

TEST_F(RunPreparation, DewTemperature) {
    KeptNotices kept;
    const DewTemperature none = UpdateDewTemperature_D(module_.o, 1004, std::nullopt, 0, kept.sink());
    EXPECT_EQ(none.outcome, DewTemperature::NoPressure);
    const DewTemperature dew = UpdateDewTemperature_D(module_.o, 1004, 2000000.0f, 0, kept.sink());
    ASSERT_EQ(dew.outcome, DewTemperature::Computed);
    // The dew line of the R407C tables at 20 bar: between 50 C (1987769 Pa) and 50.5 C (2012446 Pa).
    EXPECT_NEAR(dew.value, 50 + 0.5 * (2000000 - 1987768.66) / (2012445.56 - 1987768.66), 0.05);
    EXPECT_TRUE(kept.notices.empty());
}

// Typed secondary-fluid states the balance cannot hold get the window's refusal in the unit system
// shown, never the library's error: equal temperatures where the flow is computed, and a water
// outlet above the end of water's table (100 C = 212 F, fluxen/data/brines/Water.csv).  The
// capacity comes from the refrigerant side (R407C at 20 bar from 85 to 60 C at 2.5 kg/s).
TEST_F(RunPreparation, BalanceBeyondTheSecondaryFluidsTableIsRefusedByTheWindow) {
    struct Case {
        const char* what;
        float tin, tout;
        std::array<const char*, 2> refusal;  // SI, US
    };
    const Case cases[] = {
        // 9.9 C = 49.82 F.
        {"equal temperatures where the flow is computed",
         9.9f,
         9.9f,
         {"The brine inlet and outlet temperatures are equal (9.90 °C): the flow cannot be "
          "computed without a temperature change: change the input data!",
          "The brine inlet and outlet temperatures are equal (49.82 °F): the flow cannot be "
          "computed without a temperature change: change the input data!"}},
        // Water warmed from 95 to 110 C (230 F), its properties asked at the mean 102.5 C.
        {"water outlet above the table's end",
         95,
         110,
         {"The brine outlet temperature 110.00 °C is above the highest temperature the fluid "
          "library holds for the secondary fluid, 100.00 °C: change the input data!",
          "The brine outlet temperature 230.00 °F is above the highest temperature the fluid "
          "library holds for the secondary fluid, 212.00 °F: change the input data!"}},
    };
    for (const Case& c : cases)
        for (int16_t units : {int16_t{0}, int16_t{1}}) {
            SCOPED_TRACE(std::string(c.what) + (units == 0 ? " (SI)" : " (US)"));
            DesupRunRequest r = Request();
            r.unitSystem = units;
            r.inputs.sngBrineTin = c.tin;
            r.inputs.sngBrineTout = c.tout;
            r.inputs.sngVaporTout = 60;
            r.texts[kBrineBox + 2] = "";  // the flow computed
            r.texts[kRefBox + 3] = "60";  // the vapour outlet typed
            KeptNotices kept;
            const DesupRunVerdict v = CalculateThermalBalance_D(r, module_.o, kept.sink());
            EXPECT_FALSE(v.ok);
            ASSERT_EQ(kept.notices.size(), 1u);
            EXPECT_EQ(kept.notices[0].text, c.refusal[units == 0 ? 0 : 1]);
            EXPECT_EQ(kept.notices[0].style, 0);
        }
}

// An end the balance computes beyond what the fluid library holds gets the window's refusal naming
// that end, never the library's error, in SI, US and a third system in degrees C (as the
// metric-technical one shows temperatures); one the library holds is computed.
// - Water entering at 95 C at 2 m3/h takes the gas's duty from 85 to 60 C (R407C at 20 bar, 2.5
//   kg/s): about 2.5 x 25 K x 1.2 kJ/(kg K) = 75 kW, 32 K of water, an outlet near 127 C, beyond
//   the end of water's table at 100 C (fluxen/data/brines/Water.csv, 0.5 to 100 C).
// - R1234ze(E) at 8.3 bar leaving at 51.3 C takes 159.00 kW from water (41.375 m3/h, 33.2 -> 36.53
//   C, 994.078 kg/m3 and 4179.27 J/(kg K) at the mean) at 2.002 kg/s: 79.42 kJ/kg above the gas at
//   51.3 C.  The vapour table's isobars of 796534 and 864159 Pa give, linear in pressure,
//   h(51.3 C) = 420.34 kJ/kg and the inlet enthalpy 499.76 kJ/kg at 126.70 C, below the isobars'
//   end (145.92 to 145.98 C, 520.56 kJ/kg), though the balance's steps of 25 K from 101.3 C pass
//   it; the balance ends within 0.1 % of that enthalpy, 0.47 K at the gas's 1.07 kJ/(kg K).  At
//   1.0 kg/s the inlet enthalpy is 579.34 kJ/kg, beyond the end.
TEST_F(RunPreparation, AnEndTheBalanceComputesBeyondTheTablesIsRefusedByTheWindow) {
    struct System {
        int16_t units;
        const char* unit;
        double (*shown)(double);
    };
    const System systems[] = {{0, "°C", [](double t) { return t; }},
                              {1, "°F", [](double t) { return t * 1.8 + 32; }},
                              {2, "°C", [](double t) { return t; }}};
    for (const System& s : systems) {
        SCOPED_TRACE(s.units);
        auto text = [&](double t) { return frame::FormatNumber(static_cast<float>(s.shown(t)), "0.00"); };
        // The water outlet computed beyond the table's end.
        DesupRunRequest brine = Request();
        brine.unitSystem = s.units;
        brine.inputs.sngBrineFlow = 2.0f / 3600;
        brine.inputs.sngBrineTin = 95;
        brine.inputs.sngVaporTout = 60;
        brine.texts[kBrineBox + 2] = "2";
        brine.texts[kBrineBox + 3] = "95";
        brine.texts[kBrineBox + 4] = "";
        brine.texts[kRefBox + 3] = "60";
        KeptNotices kept;
        EXPECT_FALSE(CalculateThermalBalance_D(brine, module_.o, kept.sink()).ok);
        ASSERT_EQ(kept.notices.size(), 1u);
        EXPECT_EQ(kept.notices[0].style, 0);
        // Water is held from its freezing point, 0 C, on.
        EXPECT_EQ(kept.notices[0].text, "The fluid library holds the secondary fluid's properties from " +
                                            text(0) + " " + s.unit + " to " + text(100) + " " + s.unit +
                                            " only: the brine outlet temperature that the brine inlet "
                                            "temperature " +
                                            text(95) + " " + s.unit +
                                            " and the other entered values give lies beyond: change the "
                                            "input data!");

        // The vapour inlet computed: below the gas table's end at 2.002 kg/s, beyond it at 1 kg/s.
        module_.Select({"", 5130, "R1234ze(E)", 830000, 0, 0, 0, 0, 0});
        auto gas = [&](float massFlow) {
            DesupRunRequest r = Request();
            r.unitSystem = s.units;
            r.inputs.refrigerantCode = 5130;
            r.sRefrigerant = "R1234ze";
            r.inputs.sngBrineFlow = 41.375f / 3600;
            r.inputs.sngBrineTin = 33.2f;
            r.inputs.sngBrineTout = 36.53f;
            r.inputs.sngInletPressure = 830000;
            r.inputs.sngVaporTout = 51.3f;
            r.inputs.sngRefMassFlow = massFlow;
            r.texts = {"", "", "41.375", "33.2", "36.53", "0.65", "830000", "43.5", "", "51.3", "2", "0.00"};
            return r;
        };
        KeptNotices found;
        const DesupRunVerdict balanced = CalculateThermalBalance_D(gas(2.002f), module_.o, found.sink());
        EXPECT_TRUE(balanced.ok);
        EXPECT_TRUE(found.notices.empty()) << found.notices[0].text;
        EXPECT_EQ(balanced.balance.refBox, 2);
        EXPECT_NEAR(balanced.values.sngCapacity, 159001, 159);
        EXPECT_NEAR(balanced.values.sngVaporTin, 126.70, 0.47);

        const std::string head =
            "The fluid library holds the refrigerant's vapour under the inlet pressure "
            "entered up to ";
        const std::string tail = " " + std::string(s.unit) +
                                 " only: the vapour inlet temperature that the vapour outlet temperature " +
                                 text(51.3) + " " + s.unit +
                                 " and the other entered values give lies beyond: change the input data!";
        KeptNotices refused;
        EXPECT_FALSE(CalculateThermalBalance_D(gas(1.0f), module_.o, refused.sink()).ok);
        ASSERT_EQ(refused.notices.size(), 1u);
        const std::string& said = refused.notices[0].text;
        ASSERT_GT(said.size(), head.size() + tail.size());
        EXPECT_EQ(said.substr(0, head.size()), head);
        EXPECT_EQ(said.substr(said.size() - tail.size()), tail);
        // The gas table's end at 8.3 bar: between the ends of its isobars.
        const double end = std::stod(said.substr(head.size(), said.size() - head.size() - tail.size()));
        EXPECT_GE(end, std::floor(s.shown(145.922) * 100) / 100);
        EXPECT_LE(end, std::ceil(s.shown(145.978) * 100) / 100);
        module_.Select({"", 1004, "R407C", 2e6, 0, 0, 0, 0, 0});
    }
}

// A typed secondary-fluid temperature the fluid library does not hold is refused by the window
// though the balance, which asks the fluid at the mean of the ends only, holds it: R507A at 8.91
// bar cooled from 135 to 11.814 C, water -3 -> 3.5 C (mean 0.25 C) taking 114.926 kW; water is held
// from its freezing point, 0 C (32 F), on (fluxen/data/brines/Water.info).  -3 C = 26.60 F.
TEST_F(RunPreparation, TypedSecondaryFluidBeyondItsTableIsRefusedAfterTheBalance) {
    struct Case {
        const char* what;
        float tin, tout;
        std::array<const char*, 3> refusal;  // SI, US, metric-technical ("" where the window takes it)
    };
    const Case cases[] = {
        {"inlet below the freezing point",
         -3,
         3.5f,
         {"The brine inlet temperature -3.00 °C is below the secondary fluid's freezing point 0.00 °C: "
          "change the input data!",
          "The brine inlet temperature 26.60 °F is below the secondary fluid's freezing point 32.00 °F: "
          "change the input data!",
          "The brine inlet temperature -3.00 °C is below the secondary fluid's freezing point 0.00 °C: "
          "change the input data!"}},
        {"a step below the freezing point",
         -0.01f,
         3.5f,
         {"The brine inlet temperature -0.01 °C is below the secondary fluid's freezing point 0.00 °C: "
          "change the input data!",
          "The brine inlet temperature 31.98 °F is below the secondary fluid's freezing point 32.00 °F: "
          "change the input data!",
          "The brine inlet temperature -0.01 °C is below the secondary fluid's freezing point 0.00 °C: "
          "change the input data!"}},
        {"inlet at the freezing point", 0, 3.5f, {"", "", ""}},
    };
    module_.Select({"", 80, "R507A", 891000, 0, 0, 0, 0, 0});
    for (const Case& c : cases)
        for (int16_t units : {int16_t{0}, int16_t{1}, int16_t{2}}) {
            SCOPED_TRACE(std::string(c.what) + " in system " + std::to_string(units));
            DesupRunRequest r = Request();
            r.unitSystem = units;
            r.inputs.refrigerantCode = 80;
            r.sRefrigerant = "R507";
            r.inputs.sngCapacity = 114926;
            r.inputs.sngBrineTin = c.tin;
            r.inputs.sngBrineTout = c.tout;
            r.inputs.sngInletPressure = 891000;
            r.inputs.sngDewTemp = 11.81f;
            r.inputs.sngVaporTin = 135;
            r.inputs.sngVaporTout = 11.814f;
            r.texts = {"114.926", "",      "",    "-3",     "3.5", "4.22",
                       "891000",  "11.81", "135", "11.814", "",    "1.36"};
            KeptNotices kept;
            const DesupRunVerdict v = CalculateThermalBalance_D(r, module_.o, kept.sink());
            const std::string expected = c.refusal[static_cast<size_t>(units)];
            EXPECT_EQ(v.ok, expected.empty());
            std::vector<std::string> said;
            for (const auto& n : kept.notices) said.push_back(n.text);
            EXPECT_EQ(said,
                      expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected});
        }
    module_.Select({"", 1004, "R407C", 2e6, 0, 0, 0, 0, 0});
}

// The pressure units of the program's table (data/units.txt): bar, psi and kgf/cm2.
void PressureUnits() {
    auto& table = frame::g.gtUnitStrings;
    table.at(-1, frame::kPressure) = {"Pa", 1, ""};
    table.at(0, frame::kPressure) = {"bar", 100000, ""};
    table.at(1, frame::kPressure) = {"psi", 6894.757f, ""};
    table.at(2, frame::kPressure) = {"kgf/cm²", 98066.5f, ""};
}

// An inlet pressure beyond the refrigerant's gas table is refused naming the pressure and the
// highest pressure at which the library holds the gas, in the units of the program's table
// (data/units.txt: bar, psi and kgf/cm2, decimals by magnitude).  R407C's gas table
// (fluxen/data/refrigerants/R407C.info) ends at the isobar of 4 407 339 Pa, 0.95 of the critical
// pressure: 44.07 bar, 639.2 psi, 44.94 kgf/cm2, the limit as the window writes it towards the held
// side; 45 bar = 652.7 psi = 45.89 kgf/cm2.  Typed as the refusal names it, the gas is held and
// cooled from 150 C by the water's duty.
TEST_F(RunPreparation, InletPressureAboveTheGasTableIsRefusedNamingTheHighest) {
    PressureUnits();
    struct Case {
        int16_t units;
        const char *value, *limit, *unit;
    };
    const Case cases[] = {
        {0, "45.00", "44.07", "bar"}, {1, "652.7", "639.2", "psi"}, {2, "45.89", "44.94", "kgf/cm²"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        DesupRunRequest above = Request();
        above.unitSystem = c.units;
        above.inputs.sngInletPressure = 4500000;
        above.inputs.sngDewTemp = 86.14f;
        above.inputs.sngVaporTin = 150;
        above.texts[kRefBox + 2] = "150";
        KeptNotices kept;
        EXPECT_FALSE(CalculateThermalBalance_D(above, module_.o, kept.sink()).ok);
        ASSERT_EQ(kept.notices.size(), 1u);
        EXPECT_EQ(kept.notices[0].text, "The inlet pressure " + std::string(c.value) + " " + c.unit +
                                            " is above the highest pressure at which the fluid library holds "
                                            "the refrigerant's vapour, " +
                                            c.limit + " " + c.unit + ": change the input data!");
        // At the limit as written the gas is held and the balance computes.
        DesupRunRequest atLimit = above;
        atLimit.inputs.sngInletPressure =
            frame::UnitCoversion(static_cast<float>(std::stod(c.limit)), c.units, -1, frame::kPressure);
        KeptNotices held;
        EXPECT_TRUE(CalculateThermalBalance_D(atLimit, module_.o, held.sink()).ok)
            << (held.notices.empty() ? "" : held.notices[0].text);
    }
}

// An inlet pressure below every dew pressure of the refrigerant's tables gets the window's refusal
// naming the lowest, never the library's error: R407C's saturation table starts at -70 C with the
// dew pressure 14 200.9512 Pa (fluxen/data/refrigerants/R407C.sat.csv), 0.1420 bar; the pressure
// box takes 0.1 bar.  The two are written with three decimals, the limit towards the held side,
// within one shown step of the table's.
TEST_F(RunPreparation, DewOfAnInletPressureBelowTheTablesIsRefusedNamingTheLowest) {
    PressureUnits();
    constexpr double kLowestDew = 14200.9512;  // Pa
    const std::string head =
        "The inlet pressure 0.100 bar is below the lowest pressure at which the fluid "
        "library holds the refrigerant's vapour, ";
    const std::string tail = " bar: change the input data!";
    KeptNotices kept;
    const DewTemperature dew = UpdateDewTemperature_D(module_.o, 1004, 10000.0f, 0, kept.sink());
    EXPECT_EQ(dew.outcome, DewTemperature::Failed);
    ASSERT_EQ(kept.notices.size(), 1u);
    const std::string& said = kept.notices[0].text;
    ASSERT_GT(said.size(), head.size() + tail.size()) << said;
    EXPECT_EQ(said.substr(0, head.size()), head) << said;
    EXPECT_EQ(said.substr(said.size() - tail.size()), tail) << said;
    const double lowest = std::stod(said.substr(head.size(), said.size() - head.size() - tail.size()));
    EXPECT_GE(lowest, kLowestDew / 1e5);
    EXPECT_LE(lowest, kLowestDew / 1e5 + 0.001);
    // At the pressure it names the dew is the table's first row.
    KeptNotices held;
    const DewTemperature atLowest =
        UpdateDewTemperature_D(module_.o, 1004, static_cast<float>(lowest * 1e5), 0, held.sink());
    ASSERT_EQ(atLowest.outcome, DewTemperature::Computed)
        << (held.notices.empty() ? "" : held.notices[0].text);
    EXPECT_NEAR(atLowest.value, -70, 0.5);
}

// The vapour outlet the balance computes from the typed inlet, where the water's duty takes more
// than the gas holds above its dew, is named as the outlet: water 14 m3/h warmed 40 -> 45 C takes
// about 14 / 3600 x 990 x 4180 x 5 = 80 kW; R407C at 20 bar entering at 85 C holds h(85 C) -
// h_vap = 469.9 - 426.1 = 43.8 kJ/kg above its dew (fluxen/data/refrigerants/R407C.vap.csv,
// .sat.csv), 43.8 kW at 1 kg/s (blocked, W5610), 110 kW at 2.5 kg/s (rated, the outlet above the dew).
TEST_F(RunPreparation, GasOutletBelowTheDewIsNamedTheOutlet) {
    for (const float massFlow : {1.0f, 2.5f}) {
        SCOPED_TRACE(massFlow);
        DesupRunRequest r = Request();
        r.inputs.sngRefMassFlow = massFlow;
        r.texts[10] = massFlow == 1.0f ? "1" : "2.5";
        KeptNotices kept;
        const DesupRunVerdict v = CalculateThermalBalance_D(r, module_.o, kept.sink());
        if (massFlow == 1.0f) {
            EXPECT_FALSE(v.ok);
            ASSERT_EQ(kept.notices.size(), 1u);
            EXPECT_EQ(kept.notices[0].text,
                      "[W5610]The refrigerant at the outlet is not superheated vapour.\r\n");
        } else {
            EXPECT_TRUE(v.ok) << (kept.notices.empty() ? "" : kept.notices[0].text);
            EXPECT_GT(v.values.sngVaporTout, 50.25f);
        }
    }
}

// The refrigerants of the desuperheater window's list, as the program's data file gives them.
std::vector<frame::tFluidEntry> DesupRefrigerants() {
    return ratingtest::ProgramFluidList("r_des.dat");
}

// Every refrigerant of the window's list at the highest inlet pressure its refusal names.  Water 5
// -> 10 C takes 50 kW; the inlet pressure typed at the box's bound, 48 bar, is refused where the
// refrigerant's vapour table ends below it, naming its top isobar (fluxen/data/refrigerants/*.info,
// p_max_table, 0.95 of the critical pressure) written towards the held side: R134a 3856312.56 Pa
// 38.56 bar, R407C 44.07, R410A 4656169.27 Pa 46.56, R404A 3548143.39 Pa 35.48, R507A 3519634.85
// Pa 35.19, R448A 4374921.88 Pa 43.74, R449A 4290691.85 Pa 42.90, R513A 3472339.3 Pa 34.72,
// R1234ze(E) 3453127 Pa 34.53, R290 4038607.06 Pa 40.38; R32 (5493512.84 Pa), R452B (4984002.23
// Pa), R454B and DR5 (5038903.9 Pa) and R744 (7008433.45 Pa) are held at 48 bar, ammonia takes no
// copper tube.  At the limit as written (or 48 bar) the gas 10 K above the dew enters 20 K hotter,
// at most at 120 C, the highest vapour inlet every version of QA takes: the steps take it and QA 273-15 rates
// or is blocked by a code; a last decimal beyond the limit is refused again.
TEST_F(RunPreparation, EveryRefrigerantOfTheListAtTheHighestInletPressureItsRefusalNames) {
    PressureUnits();
    const std::map<std::string, double> topIsobar = {
        {"R134a", 3856312.56}, {"R407C", 4407339.28}, {"R410A", 4656169.27}, {"R404A", 3548143.39},
        {"R507", 3519634.85},  {"R448A", 4374921.88}, {"R449A", 4290691.85}, {"R513A", 3472339.3},
        {"R1234ze", 3453127},  {"R290", 4038607.06},  {"R32", 5493512.84},   {"R452B", 4984002.23},
        {"R454B", 5038903.9},  {"DR5", 5038903.9},    {"CO2", 7008433.45}};
    const std::array<const char*, 3> unit = {"bar", "psi", "kgf/cm²"};
    const std::array<double, 3> factor = {100000, 6894.757, 98066.5};
    const std::vector<frame::tFluidEntry> refrigerants = DesupRefrigerants();
    ASSERT_EQ(refrigerants.size(), 16u);
    for (const frame::tFluidEntry& f : refrigerants)
        for (int16_t units : {int16_t{0}, int16_t{1}, int16_t{2}}) {
            SCOPED_TRACE(f.sName + " in " + unit[static_cast<size_t>(units)]);
            const size_t u = static_cast<size_t>(units);
            auto request = [&](float p, float dew) {
                DesupRunRequest r = Request();
                r.unitSystem = units;
                r.sRefrigerant = f.sName;
                r.inputs.sSeries = "QA";
                r.inputs.sModel = "QA 273-15";
                r.inputs.sConfigCode = "2P";
                r.inputs.modelIndex = 1;
                r.inputs.rndMode = true;
                r.inputs.refrigerantCode = f.sngCode;
                r.inputs.sngCapacity = 50000;
                r.inputs.sngBrineTin = 5;
                r.inputs.sngBrineTout = 10;
                r.inputs.sngInletPressure = p;
                r.inputs.sngDewTemp = dew;
                r.inputs.sngVaporTout = dew + 10;
                r.inputs.sngVaporTin = std::min(dew + 30, 120.0f);
                r.texts = {"50", "", "", "5", "10", "0.43", "p", "dew", "in", "out", "", "0.00"};
                return r;
            };
            if (f.sngCode == 48) {
                KeptNotices kept;
                EXPECT_FALSE(
                    CheckBeforeBalance_D(request(4800000, 50), module_.o, SampleDatabase(), kept.sink()).ok);
                continue;
            }
            ASSERT_EQ(topIsobar.count(f.sName), 1u);
            const double top = topIsobar.at(f.sName);
            std::string named;
            if (top < 4800000) {
                // The box's bound typed: refused naming the top isobar.
                KeptNotices atBound;
                const DesupRunVerdict bound =
                    CalculateThermalBalance_D(request(4800000, 60), module_.o, atBound.sink());
                EXPECT_FALSE(bound.ok);
                ASSERT_EQ(atBound.notices.size(), 1u);
                const std::string& text = atBound.notices[0].text;
                const std::string head = "The inlet pressure " +
                                         frame::FormatNumber(static_cast<float>(4800000 / factor[u]),
                                                             units == 1 ? "0.0" : "0.00") +
                                         " " + unit[u] +
                                         " is above the highest pressure at which the fluid library holds "
                                         "the refrigerant's vapour, ";
                const std::string tail = std::string(" ") + unit[u] + ": change the input data!";
                ASSERT_EQ(text.substr(0, head.size()), head) << text;
                ASSERT_GT(text.size(), head.size() + tail.size());
                EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
                named = text.substr(head.size(), text.size() - head.size() - tail.size());
                // The top isobar written towards the held side, to the last decimal shown.
                const double step = units == 1 ? 0.1 : 0.01;
                EXPECT_LE(std::stod(named), top / factor[u] + 1e-9);
                EXPECT_GT(std::stod(named), top / factor[u] - step - 1e-9);
                if (units == 0) {
                    char expected[32];
                    std::snprintf(expected, sizeof expected, "%.2f", std::floor(top / 1000) / 100);
                    EXPECT_EQ(named, expected);
                }
                // A last decimal beyond the limit is refused again.
                char beyond[32];
                std::snprintf(beyond, sizeof beyond, units == 1 ? "%.1f" : "%.2f", std::stod(named) + step);
                KeptNotices again;
                EXPECT_FALSE(CalculateThermalBalance_D(
                                 request(frame::UnitCoversion(static_cast<float>(std::stod(beyond)), units,
                                                              -1, frame::kPressure),
                                         60),
                                 module_.o, again.sink())
                                 .ok)
                    << beyond;
                ASSERT_EQ(again.notices.size(), 1u) << beyond;
                EXPECT_NE(again.notices[0].text.find("is above the highest pressure"), std::string::npos)
                    << again.notices[0].text;
            } else {
                // 48 bar as the box takes it, to the last decimal shown below the bound.
                char bound[32];
                std::snprintf(
                    bound, sizeof bound, units == 1 ? "%.1f" : "%.2f",
                    std::floor(4800000 / factor[u] * (units == 1 ? 10 : 100)) / (units == 1 ? 10 : 100));
                named = bound;
            }
            if (HasFatalFailure()) return;

            // Typed as named: the dew at that pressure, the gas 10 K above it, every step passes and
            // the model is rated or blocked by a code.
            KeptNotices kept;
            const float pressure =
                frame::UnitCoversion(static_cast<float>(std::stod(named)), units, -1, frame::kPressure);
            const DewTemperature dew = UpdateDewTemperature_D(module_.o, f.sngCode, pressure, 0, kept.sink());
            ASSERT_EQ(dew.outcome, DewTemperature::Computed);
            DesupRunRequest r = request(pressure, dew.value);
            const DesupRunVerdict before = CheckBeforeBalance_D(r, module_.o, SampleDatabase(), kept.sink());
            ASSERT_TRUE(before.ok) << (kept.notices.empty() ? "" : kept.notices.back().text);
            const DesupRunVerdict balanced = CalculateThermalBalance_D(r, module_.o, kept.sink());
            ASSERT_TRUE(balanced.ok) << (kept.notices.empty() ? "" : kept.notices.back().text);
            static_cast<DesupValues&>(r.inputs) = balanced.values;
            const DesupRunVerdict after =
                CheckAfterBalance_D(r, before, balanced.balance, SampleDatabase(), kept.sink());
            ASSERT_TRUE(after.ok) << (kept.notices.empty() ? "" : kept.notices.back().text);
            DesupInputs in = r.inputs;
            in.sngCheckValue = after.sngCheckValue;
            DesupRunHooks hooks;
            hooks.notify = kept.sink();
            const DesupRunResult run = RunDesupSeries(in, module_.o, SampleDatabase(), hooks);
            ASSERT_EQ(run.records.size(), 1u);
            EXPECT_EQ(run.records[0].sModel, "QA 273-15");
            EXPECT_TRUE(rating::IsWarningList(run.records[0].lngErrCode)) << run.records[0].sErrText;
            ratingtest::ExpectNoLibraryText(kept.texts());
            ratingtest::ExpectNoLibraryText({run.records[0].sErrText});
        }
}

// A vapour temperature the fluid library holds no gas properties of the refrigerant at, under the
// inlet pressure typed, gets the window's refusal.  R407C's isobars of 1 982 480 and 2 131 824 Pa
// (fluxen/data/refrigerants/R407C.vap.csv) end at 181.392 and 181.354 C: at 20 bar its hottest gas
// lies between.
TEST_F(RunPreparation, VapourBeyondTheRefrigerantsTableIsRefusedByTheWindow) {
    for (int16_t units : {int16_t{0}, int16_t{1}}) {
        SCOPED_TRACE(units == 0 ? "SI" : "US");
        // 20 bar, gas typed at 200 C (392 F), beyond the hot end of the table.
        DesupRunRequest hot = Request();
        hot.unitSystem = units;
        hot.inputs.sngVaporTin = 200;
        KeptNotices refused;
        EXPECT_FALSE(CalculateThermalBalance_D(hot, module_.o, refused.sink()).ok);
        ASSERT_EQ(refused.notices.size(), 1u);
        const std::string& text = refused.notices[0].text;
        const std::string head =
            std::string("The vapour inlet temperature ") + (units == 0 ? "200.00" : "392.00") +
            (units == 0 ? " °C" : " °F") +
            " is above the highest temperature the fluid library holds for the refrigerant's "
            "vapour under the inlet pressure entered, ";
        const std::string tail = std::string(units == 0 ? " °C" : " °F") + ": change the input data!";
        ASSERT_EQ(text.substr(0, head.size()), head);
        ASSERT_GT(text.size(), head.size() + tail.size());
        EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
        const double end = std::stod(text.substr(head.size(), text.size() - head.size() - tail.size()));
        const double low = units == 0 ? 181.35 : 181.35 * 1.8 + 32,
                     high = units == 0 ? 181.40 : 181.40 * 1.8 + 32;
        EXPECT_GE(end, low);
        EXPECT_LE(end, high);
        // Typed as the refusal names it, the vapour is held and the balance computes.
        const std::string named = text.substr(head.size(), text.size() - head.size() - tail.size());
        hot.texts[kRefBox + 2] = named;
        hot.inputs.sngVaporTin = ratingtest::KeptTemperature(named, units);
        KeptNotices atEnd;
        EXPECT_TRUE(CalculateThermalBalance_D(hot, module_.o, atEnd.sink()).ok)
            << (atEnd.notices.empty() ? "" : atEnd.notices[0].text);
    }
}

}  // namespace
}  // namespace desuperheater
